// The back key closes the panel in view, innermost first; on the main menu it is the exit.
#include <cmath>

#include "engine/core/Scene.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/support/SupportNames.hpp"
#include "game/support/WyslijPlik.hpp"

namespace zorvik {

namespace {
bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }
}  // namespace

// A view beside the column is in view while the camera stands on its side; otherwise the deepest
// open panel is, and of two as deep the one opened last. A place without a flag is open while the
// camera stands at its height.
const menu::MenuPanel& Przycisk2::panelInView(engine::Vector3 at) const {
    const menu::MenuPanel* inView = &menu::panelOf(menu::Panel::Main);
    auto openedAt = [this](const menu::MenuPanel& p) { return openedAt_[static_cast<std::size_t>(p.panel)]; };
    for (const menu::MenuPanel& p : menu::menuPanels()) {
        if (p.panel == menu::Panel::Main) continue;
        if (!p.flag && p.camera.x != 0) {
            if ((p.camera.x > 0 && at.x > 0) || (p.camera.x < 0 && at.x < 0)) return p;
            continue;
        }
        const bool open = p.flag ? this->*p.flag : near(at.y, p.camera.y);
        if (!open) continue;
        const int depth = menu::depthOf(p), deepest = menu::depthOf(*inView);
        if (depth > deepest || (depth == deepest && p.flag && openedAt(p) > openedAt(*inView))) inView = &p;
    }
    return *inView;
}

void Przycisk2::closePanelInView() {
    engine::GameObject* camera = kamera.get();
    if (!camera || handingOver_ || exiting_) return;
    // A support upload or a code check is running: the panels wait for it.
    if (engine::GameObject* support = find(support::kSupportObject))
        if (auto* w = support->getComponent<WyslijPlik>(); w && w->zajete()) return;
    const menu::MenuPanel& panel = panelInView(camera->transform().position());
    switch (panel.closing) {
        case menu::Closing::Nothing: return;
        case menu::Closing::TellController:
            sendMessage(gameObject(), panel.close);
            if (!panel.alsoClose.empty()) sendMessage(gameObject(), panel.alsoClose);
            return;
        case menu::Closing::TellSupport:
            if (engine::GameObject* support = find(support::kSupportObject)) sendMessage(*support, panel.close);
            return;
        case menu::Closing::PictureBack:
            for (engine::GameObject* picture : findAllWithTag(menu::kInventoryTag))
                if (auto* p = picture->getComponent<SkalowaniePrzedmiotowWEkwipunku>(); p && p->powieksz)
                    return p->onPressDown();
            return;
    }
}

}  // namespace zorvik
