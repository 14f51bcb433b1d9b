// The back key closes whatever the camera shows, innermost first; on the main menu it is the exit.
#include <cmath>

#include "engine/core/Scene.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/SkalowaniePrzedmiotowWEkwipunku.hpp"
#include "game/support/SupportNames.hpp"
#include "game/support/WyslijPlik.hpp"

namespace zorvik {

namespace {
bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }
}  // namespace

void Przycisk2::Wstecz() {
    engine::GameObject* camera = kamera.get();
    if (!camera || handingOver_ || exiting_) return;
    // A support upload or a code check is running: the panels wait for it.
    if (engine::GameObject* support = find(support::kSupportObject))
        if (auto* w = support->getComponent<WyslijPlik>(); w && w->zajete()) return;
    engine::Vector3 at = camera->transform().position();
    namespace msg = menu::msg;
    if (at.x > 0) {
        // The detail view: the enlarged picture goes back to the grid.
        for (engine::GameObject* picture : findAllWithTag(menu::kInventoryTag))
            if (auto* p = picture->getComponent<SkalowaniePrzedmiotowWEkwipunku>(); p && p->powieksz)
                return p->onPressDown();
        return;
    }
    if (at.x < 0) return sendMessage(gameObject(), msg::kWyjdzZMojejAutorskiejReklamy);
    if (Spotwierdzenie) return sendMessage(gameObject(), msg::kZapytanieSprzedaj);
    if (Potwarte) return sendMessage(gameObject(), msg::kOtworzZamknijPrzedmioty);
    if (near(at.y, menu::panel::kSupport)) {
        if (engine::GameObject* support = find(support::kSupportObject))
            sendMessage(*support, support::msg::kZapytanieSlij);
        return;
    }
    if (near(at.y, menu::panel::kSupportWaiting)) return;  // an upload is running
    if (Wpotwierdzenie) return ZapytanieWyjdz();
    if (Rpotwierdzenie) return ZapytanieReset();
    if (Wotwarte) return OtworzZamknijWykrywaczeMetali();
    if (Kotwarte) return OtworzZamknijKody();
    // As the panels' close buttons do.
    if (RejestrOtwarte) {
        OtworzZamknijRejestracje();
        return sendMessage(gameObject(), online::kDeinteraktywujPrzyciskiRejestracji);
    }
    if (WszystkieWynikiOtwarte) {
        OtworzZamknijWszystkieWyniki();
        return sendMessage(gameObject(), online::kWyczyscWszystkieWyniki);
    }
    if (StatOtwarte) return OtworzZamknijStatystyki();
    if (Uotwarte && (!Sotwarte || settingsOverShop_)) return OtworzZamknijUstawienia();
    if (Sotwarte) return OtworzZamknijSklep();
    ZapytanieWyjdz();
}

}  // namespace zorvik
