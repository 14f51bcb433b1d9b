#pragma once
// The panels of the menu scene, each built at its camera position and wired into the controller.
#include "game/scenes/menu/MenuWidgets.hpp"

namespace zorvik {
class LadowanieDanychZBazyDanych;
class Przycisk2;
}

namespace zorvik::menuscene {

void buildMainPanel(MenuBuild& b, Przycisk2& menu);
void buildSettingsPanel(MenuBuild& b, Przycisk2& menu);
void buildShopPanel(MenuBuild& b, Przycisk2& menu);
void buildDetectorsPanel(MenuBuild& b, Przycisk2& menu);
void buildInventoryPanels(MenuBuild& b, Przycisk2& menu);
void buildCodesAndSupportPanels(MenuBuild& b);
void buildScorePanels(MenuBuild& b, Przycisk2& menu, LadowanieDanychZBazyDanych& scores);
void buildQuestionPanels(MenuBuild& b);
void buildLoadingAndShutDown(MenuBuild& b, Przycisk2& menu);
void buildHouseAdvert(MenuBuild& b, Przycisk2& menu);
// Over everything, so built last: the picture asking to turn a tall screen sideways.
// The keyboard focus of `keyFocus` waits while it shows.
void buildTurnRequest(engine::Scene& scene, engine::GameObject& keyFocus);

}  // namespace zorvik::menuscene
