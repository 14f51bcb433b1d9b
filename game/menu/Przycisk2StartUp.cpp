// The menu's start-up: defaults, language, battery set-up, the April-fool day, first refresh.
#include "engine/core/FileSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/services/Services.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/menu/MenuRules.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/storage/RoundLength.hpp"

namespace zorvik {

namespace {
// Left behind by sharing a screenshot.
constexpr const char* kShareScreenshot = "ShareScreenshot.png";
}  // namespace

engine::Routine Przycisk2::StartUp() {
    engine::StoredSettings& s = settings();
    if (engine::GameObject* advert = MojaReklama.get()) advert->setActive(false);
    if (!s.hasKey(kWybranyJezyk)) s.setInt(kWybranyJezyk, menuLanguageColumn(engine().services().systemLanguage()));
    WymaganyCzas = s.hasKey(kUlepszenieCzasuLadowania)
                       ? chargeTimeAtLevel(PoczatkowyWymaganyCzas, clampLevel(s.getInt(kUlepszenieCzasuLadowania), Kup3MaxLVL))
                       : PoczatkowyWymaganyCzas;
    MozliweWykonaniePauzy = true;
    UstawStanBaterii();
    if (engine::Camera* camera = engine::Camera::main(*scene())) kamera = camera->gameObject();
    writeMissingDefaults(s);
    CzasTrwRundy = storedRoundLength(s, kCzasTrwania);
    // On that one day the menu speaks its joke column, and keeps it until the player picks another.
    if (todayDayMonth() == dataPrimaAprillis) s.setInt(kWybranyJezyk, kAprilFoolColumn);
    AktualizacjaJezyka();
    engine::FileSystem& files = engine().files();
    if (files.exists(kShareScreenshot)) files.remove(kShareScreenshot);
    s.save();
    // Off the field the screen may dim again after the device's own time-out.
    engine().services().keepScreenOn(false);
    co_await engine::Wait{0.2f};
}

std::string Przycisk2::todayDayMonth() const { return dayMonth(engine().services().today()); }

}  // namespace zorvik
