// The battery's set-up (it waits for the network time) and its save. The charge is kept as the
// seconds still missing to a full battery; the score server's clock measures time away.
#include <array>

#include "engine/assets/Resources.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/storage/StoredKeys.hpp"

namespace zorvik {

namespace {

// "Proszę czekać..." on the status text while the time is asked for.
constexpr int kPleaseWaitRow = 88;

void setInteractable(const engine::ObjectRef& button, bool on) {
    if (engine::GameObject* o = button.get())
        if (auto* b = o->getComponent<engine::UiButton>()) b->interactable = on;
}

}  // namespace

void Przycisk2::UstawStanBaterii() {
    engine::StoredSettings& s = settings();
    T = 0;
    wczytanoCzas = false;
    OdswierzajCzas = false;
    if (engine::GameObject* status = CzasLadowaniaBateriiTEXT.get())
        sendMessage(*status, menu::msg::kUstawTextNaElement, kPleaseWaitRow);
    if (s.hasKey(kPierwszyRazWGrze)) {
        FirstGame = false;
        for (const engine::ObjectRef* b : {&ReklamaPrzycisk, &PrzyciskStartu, &PrzyciskStartuSamouczka})
            setInteractable(*b, false);
        // Waiting: every other segment lit.
        constexpr std::array<bool, 5> kWaiting = {false, true, false, true, false};
        for (std::size_t i = 0; i < WskaznikBaterie.size() && i < kWaiting.size(); ++i)
            if (engine::GameObject* o = WskaznikBaterie[i].get())
                if (auto* image = o->getComponent<engine::UiImage>())
                    image->sprite = resources().sprite(kWaiting[i] ? menu::kSegmentFull : menu::kSegmentEmpty);
    } else {
        s.setString(kPierwszyRazWGrze, "N");
        FirstGame = true;
        MozliweWykonaniePauzy = false;
        setInteractable(PrzyciskStartu, true);
        setInteractable(PrzyciskStartuSamouczka, true);
        setInteractable(ReklamaPrzycisk, false);
    }
    sendMessage(gameObject(), menu::msg::kCzas);
}

void Przycisk2::ZapiszStanBaterii() {
    // Before any answer the charge is unknown: a stored charge is never overwritten then.
    if (!wczytanoCzas) return;
    engine::StoredSettings& s = settings();
    s.setInt(kOstatniCzas, WymaganyCzas - PozostalyCzas);
    if (CzasInternetowy != 0)
        s.setInt(kOstatniCzasWyjscia, CzasInternetowy + TIME);
    else
        s.deleteKey(kOstatniCzasWyjscia);
    s.save();
}

}  // namespace zorvik
