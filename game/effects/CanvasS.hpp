#pragma once
// The overlay canvas of a scene: clones the overlays of the round's screens on request, each
// placed by the camera or by the detector and kept under the canvas; and shows the menu's two
// fading notices, one of each kind at a time.
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

namespace zorvik {

class CanvasS : public engine::BehaviourOf<CanvasS> {
public:
    engine::ObjectRef Kamera;  // the main camera's object, found at start
    const engine::GameObject* TLO = nullptr;                 // screen backdrop
    const engine::GameObject* TloPrzedmiotu = nullptr;       // backdrop behind a dug find
    const engine::GameObject* TloOpisuPrzedmiotu = nullptr;  // backdrop of a description
    const engine::GameObject* NapisKoniec = nullptr;         // end-of-round caption
    const engine::GameObject* NapisPauza = nullptr;          // pause caption
    const engine::GameObject* NapisOpis = nullptr;           // description text
    const engine::GameObject* NapisIloscPrzedmiotu = nullptr;
    const engine::GameObject* PrzyciskKoniecGry = nullptr;   // the control that finishes the round
    engine::ObjectRef Zorvik;  // the detector: most overlays are placed by it
    const engine::GameObject* InfoOWideoBlad = nullptr;           // "no video is ready", a text
    const engine::GameObject* InfoOBledzieOkienkaBlad = nullptr;  // "the consent window failed", a text
    bool InfoOWideoZajete = false;           // a video notice is on screen
    bool InfoOBledzieOkienkaZajete = false;  // a consent notice is on screen

    void start() override;
    const engine::MessageTable& messages() const override;

    void WklejTlo();
    void WklejTloPrzedmiotu();
    void WklejTloOpisuPrzedmiotu();
    void WklejNapisKoniecGry();
    void WklejNapisPauza();
    void WklejOpisPrzedmiotu();
    void WklejPrzyciskKoniecGry();
    void WklejNapisIloscPrzedmiotu(std::string nazwa);
    engine::Routine WyswietlInfoOVideoBlad();
    engine::Routine WyswietlInfoOBledzieOkienkaZgody();

private:
    void startVideoNotice();
    void startConsentNotice();
    // Fades a notice in over the camera, holds it, fades it out and removes it; `busy` drops a
    // second request while one is up.
    engine::Routine fadingNotice(const engine::GameObject* original, bool& busy, float hold);
    engine::Vector3 camera() const;
    engine::Vector3 detector() const;
    void paste(const engine::GameObject* original, engine::Vector3 at);
};

}  // namespace zorvik
