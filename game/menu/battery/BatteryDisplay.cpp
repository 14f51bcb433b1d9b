// The battery on screen, every frame: the menu clock, the countdown, the start threshold with its
// two text styles, and the five segments.
#include "engine/assets/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "game/languages/ElementText.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/menu/battery/BatteryRules.hpp"

namespace zorvik {

namespace {

// The status text: dark red, bold italic while the round cannot start; near black, bold, when it can.
constexpr engine::Color kRefusedColour{0.6823f, 0.0117f, 0.0117f, 1};
constexpr engine::Color kReadyColour{0.0745f, 0.0745f, 0.0745f, 1};

void setButton(const engine::ObjectRef& button, bool on) {
    if (engine::GameObject* o = button.get())
        if (auto* b = o->getComponent<engine::UiButton>()) b->interactable = on;
}

// A template because UiText and TextMesh are separate types that share these three member names.
template <class Text>
void style(Text& text, bool ready) {
    text.bold = true;
    text.italic = !ready;
    text.color = ready ? kReadyColour : kRefusedColour;
}

}  // namespace

void Przycisk2::update() {
    refreshVideoReadiness();
    // The clock runs even before the time answer arrives, so seconds spent waiting for it count as
    // charge.
    T += float(engine::Time::delta());
    TIME = clockSeconds(T);
    // Until WczytajCzas() sets this, StartowyCzas has not been worked out for the current set-up,
    // and the waiting pattern must stay on screen.
    if (!OdswierzajCzas) return;
    // The narrowing loses nothing, as the result lies within 0..WymaganyCzas.
    PozostalyCzas = std::int32_t(missingNow(StartowyCzas, TIME, WymaganyCzas));
    showCountdown();
    // With a full charge of 600 s and a 10-minute round, up to 360 s may be missing.
    const bool ready = enoughForRound(PozostalyCzas, WymaganyCzas, CzasTrwRundy);
    setStartButtons(ready);
    showStatusStyle(ready);
    // With 250 of 600 s missing, the limits are 480, 360, 240, 120 and 0, so segments 0 and 1 show
    // full.
    for (int i = 0; i < kBatterySegments; ++i) showSegment(i, segmentFull(i, PozostalyCzas, WymaganyCzas));
}

void Przycisk2::showCountdown() {
    engine::GameObject* status = CzasLadowaniaBateriiTEXT.get();
    // A full battery has nothing left to charge, so the text is blanked and the video button
    // switched off.
    if (PozostalyCzas <= 0) {
        if (status) setElementText(*status, "");
        setVideoButton(false);
        return;
    }
    if (status) sendMessage(*status, languages::kZmienJezykMessage, countdownSuffix(PozostalyCzas));
    setVideoButton(true);
}

void Przycisk2::showStatusStyle(bool ready) {
    engine::GameObject* status = CzasLadowaniaBateriiTEXT.get();
    if (!status) return;
    // The status object may carry either kind of text, so both are tried.
    if (auto* text = status->getComponent<engine::UiText>()) style(*text, ready);
    if (auto* text = status->getComponent<engine::TextMesh>()) style(*text, ready);
}

void Przycisk2::showStatusRow(int row) {
    if (engine::GameObject* status = CzasLadowaniaBateriiTEXT.get())
        sendMessage(*status, languages::kUstawTextNaElement, row);
}

void Przycisk2::showSegment(int index, bool full) {
    // The scene may supply fewer images than there are segments; the surplus ones are skipped.
    if (index < 0 || std::size_t(index) >= WskaznikBaterie.size()) return;
    if (engine::GameObject* o = WskaznikBaterie[std::size_t(index)].get())
        if (auto* image = o->getComponent<engine::UiImage>())
            image->sprite = resources().sprite(full ? menu::kSegmentFull : menu::kSegmentEmpty);
}

// Both start buttons change together, so the tutorial cannot be started on a charge that refuses
// the round.
void Przycisk2::setStartButtons(bool on) {
    setButton(PrzyciskStartu, on);
    setButton(PrzyciskStartuSamouczka, on);
}

void Przycisk2::setVideoButton(bool on) { setButton(ReklamaPrzycisk, on); }

}  // namespace zorvik
