#include "game/effects/CanvasS.hpp"

#include <algorithm>

#include "engine/core/EngineContext.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/effects/EffectNames.hpp"
#include "game/languages/LanguageNames.hpp"

namespace zorvik {

using engine::Vector3;

// The description and its backdrop lie 50 to the right of the detector: the enlarged view of a
// picture moves the detector, and the camera with it, there.
namespace {
constexpr float kDescriptionOffset = 50.0f;
constexpr int kFadeSteps = 25;
constexpr float kFadePerStep = 10.0f / 255.0f, kFadeStepWait = 0.005f;
constexpr float kVideoNoticeHold = 0.5f, kConsentNoticeHold = 1.5f, kNoticeLinger = 0.05f;
// The finishing control's place right of the camera, and half its width (with a margin).
constexpr float kFinishButtonRight = 8.0f, kFinishButtonHalfWidth = 2.4f;
// The end-of-round caption: its height over the camera, and the half width it may take.
constexpr float kEndCaptionY = 6.1f, kEndCaptionHalfWidth = 3.6f;
// How far above the caption the finishing control goes when the view is too narrow for it beside.
constexpr float kAboveEndCaption = 1.9f;

// Notices are texts, on a world or a screen canvas, with the backdrop pictures under them.
void addToNoticeAlpha(engine::GameObject& o, float change) {
    if (auto* mesh = o.getComponent<engine::TextMesh>()) mesh->color.a += change;
    if (auto* widget = o.getComponent<engine::UiText>()) widget->color.a += change;
    for (engine::Transform* child : o.transform().children())
        if (auto* backdrop = child->gameObject().getComponent<engine::UiImage>()) backdrop->color.a += change;
}
}  // namespace

const engine::MessageTable& CanvasS::messages() const {
    // Built on the first call and shared by all instances. The two notices are bound to the
    // methods that hand their routines to startRoutine().
    static const engine::MessageTable table = engine::MessageTable{}
        .on(effects::kWklejTlo, &CanvasS::WklejTlo)
        .on(effects::kWklejTloPrzedmiotu, &CanvasS::WklejTloPrzedmiotu)
        .on(effects::kWklejTloOpisuPrzedmiotu, &CanvasS::WklejTloOpisuPrzedmiotu)
        .on(effects::kWklejNapisKoniecGry, &CanvasS::WklejNapisKoniecGry)
        .on(effects::kWklejNapisPauza, &CanvasS::WklejNapisPauza)
        .on(effects::kWklejOpisPrzedmiotu, &CanvasS::WklejOpisPrzedmiotu)
        .on(effects::kWklejPrzyciskKoniecGry, &CanvasS::WklejPrzyciskKoniecGry)
        .on(effects::kWklejNapisIloscPrzedmiotu, &CanvasS::WklejNapisIloscPrzedmiotu)
        .on(effects::kWyswietlInfoOVideoBlad, &CanvasS::startVideoNotice)
        .on(effects::kWyswietlInfoOBledzieOkienkaZgody, &CanvasS::startConsentNotice);
    return table;
}

void CanvasS::start() {
    if (engine::Camera* c = engine::Camera::main(*scene())) Kamera = c->gameObject();
}

Vector3 CanvasS::camera() const { return Kamera ? Kamera->transform().position() : Vector3{}; }

Vector3 CanvasS::detector() const { return Zorvik ? Zorvik->transform().position() : Vector3{}; }

void CanvasS::paste(const engine::GameObject* original, Vector3 at) {
    if (!original) return;
    engine::GameObject& clone = instantiate(*original, at, engine::Quaternion::identity());
    clone.transform().setParent(&transform(), true);
}

void CanvasS::WklejTlo() { paste(TLO, {camera().x, camera().y, -3}); }

void CanvasS::WklejTloPrzedmiotu() { paste(TloPrzedmiotu, {detector().x, detector().y, -2}); }

void CanvasS::WklejTloOpisuPrzedmiotu() {
    paste(TloOpisuPrzedmiotu, {detector().x + kDescriptionOffset, detector().y, -1});
}

void CanvasS::WklejNapisKoniecGry() { paste(NapisKoniec, {detector().x, detector().y + kEndCaptionY, -2}); }

void CanvasS::WklejNapisPauza() { paste(NapisPauza, {detector().x, detector().y + 5.5f, -2}); }

void CanvasS::WklejOpisPrzedmiotu() {
    // Shares the offset of its backdrop, so the two stay together; z -7 against -1 keeps them at
    // different depths.
    paste(NapisOpis, {detector().x + kDescriptionOffset, detector().y - 3, -7});
}

// 8 to the right of the camera, or less where the view is narrower: the finishing control is the
// only way on, so it never leaves the screen. Where the view is too narrow for it beside the
// caption (a phone held upright) it goes above the caption, over the grid.
void CanvasS::WklejPrzyciskKoniecGry() {
    float right = kFinishButtonRight;
    const engine::ScreenSize screen = engine().screenSize();
    if (const engine::Camera* c = Kamera ? Kamera->getComponent<engine::Camera>() : nullptr; c && screen.height > 0)
        right = std::clamp(c->size * float(screen.width) / float(screen.height) - kFinishButtonHalfWidth, 0.0f, right);
    if (right - kFinishButtonHalfWidth < kEndCaptionHalfWidth)
        paste(PrzyciskKoniecGry, {camera().x, camera().y + kEndCaptionY + kAboveEndCaption, -2});
    else
        paste(PrzyciskKoniecGry, {camera().x + right, camera().y + kEndCaptionY, -2});
}

void CanvasS::WklejNapisIloscPrzedmiotu(std::string nazwa) {
    if (!NapisIloscPrzedmiotu) return;
    // Unlike the pasted things, the label gets a fixed place and the caller's name.
    engine::GameObject& label = instantiate(*NapisIloscPrzedmiotu, {0, 0, -10}, engine::Quaternion::identity());
    label.transform().setParent(&transform(), false);
    label.setName(std::move(nazwa));
}

void CanvasS::startVideoNotice() { startRoutine(WyswietlInfoOVideoBlad()); }

void CanvasS::startConsentNotice() { startRoutine(WyswietlInfoOBledzieOkienkaZgody()); }

engine::Routine CanvasS::WyswietlInfoOVideoBlad() {
    return fadingNotice(InfoOWideoBlad, InfoOWideoZajete, kVideoNoticeHold);
}

engine::Routine CanvasS::WyswietlInfoOBledzieOkienkaZgody() {
    return fadingNotice(InfoOBledzieOkienkaBlad, InfoOBledzieOkienkaZajete, kConsentNoticeHold);
}

engine::Routine CanvasS::fadingNotice(const engine::GameObject* original, bool& busy, float hold) {
    if (busy || !original) co_return;
    busy = true;
    engine::ObjectRef notice = instantiate(*original, {camera().x, camera().y, 0}, engine::Quaternion::identity());
    sendMessage(*notice.get(), languages::kZmienJezykMessage, std::string());
    notice->transform().setParent(&transform(), true);
    // It rides with the camera while it fades in.
    for (int i = 0; i < kFadeSteps && notice; ++i) {
        Vector3 p = notice->transform().position();
        notice->transform().setPosition({camera().x, camera().y, p.z});
        addToNoticeAlpha(*notice.get(), kFadePerStep);
        co_await engine::Wait{kFadeStepWait};
    }
    co_await engine::Wait{hold};
    for (int i = 0; i < kFadeSteps && notice; ++i) {
        addToNoticeAlpha(*notice.get(), -kFadePerStep);
        co_await engine::Wait{kFadeStepWait};
    }
    busy = false;
    co_await engine::Wait{kNoticeLinger};
    if (engine::GameObject* o = notice.get()) destroy(*o);
}

}  // namespace zorvik
