/*
 * Retries a failing save on a timer and shows or hides the notice to match the store's state.
 * addSaveNotice builds the objects and links them to the watch, whose update then does the rest.
 */
#include "game/effects/SaveNotice.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ui/Canvas.hpp"
#include "engine/render/ui/ScreenAnchor.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/LanguageNames.hpp"
#include "game/languages/ObslugaJezykow.hpp"

namespace zorvik {

void SaveNotice::update() {
    engine::GameObject* shown = notice.get();
    engine::StoredSettings& s = settings();
    if (s.saveFailing()) {
        // The countdown runs only while saves fail and keeps its remainder when they recover, so a
        // later failure may be retried in under 2 seconds.
        untilRetry_ -= engine::Time::delta();
        if (untilRetry_ <= 0) {
            untilRetry_ = kRetrySeconds;
            s.save();
        }
    }
    // The state is read again after the retry, and only a change goes further, so the text is sent
    // once per showing.
    if (!shown || shown->activeSelf() == s.saveFailing()) return;
    shown->setActive(s.saveFailing());
    if (engine::GameObject* line = text.get(); line && s.saveFailing())
        sendMessage(*line, languages::kUstawTextNaElement, kSaveFailsRow);
}

void addSaveNotice(engine::Scene& scene) {
    engine::GameObject& canvas = scene.createObject(std::string(kSaveNotice));
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& top = scene.createObject(std::string(kSaveNoticeBand), &canvas);
    top.addComponent<engine::ScreenAnchor>().anchor = {0.5f, 0.9f};
    auto& band = top.addComponent<engine::UiImage>();
    band.color = {0.12f, 0.02f, 0.02f, 0.96f};
    band.width = 38;
    band.height = 4.4f;
    engine::GameObject& line = scene.createObject(std::string(kSaveNoticeText), &top);
    auto& text = line.addComponent<engine::UiText>();
    text.width = 36;
    text.height = 4;
    text.fontSize = 1.3f;
    text.bold = true;
    text.color = {1, 0.93f, 0.82f, 1};
    text.alignment = engine::TextAlign::Center;
    text.verticalAlignment = engine::VerticalAlign::Middle;
    text.fit = true;
    line.addComponent<ObslugaJezykow>().Element = kSaveFailsRow;
    // On the canvas rather than the band: hiding the band must not stop the watch that shows it
    // again.
    auto& watch = canvas.addComponent<SaveNotice>();
    watch.notice = engine::ObjectRef(top);
    watch.text = engine::ObjectRef(line);
    top.setActive(false);
}

}  // namespace zorvik
