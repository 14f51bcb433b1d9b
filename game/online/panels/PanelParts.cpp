// What the leaderboard panels share: status rows and the icon, the registration's two controls,
// and the name field.
#include "engine/assets/Resources.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"

namespace zorvik {

void LadowanieDanychZBazyDanych::showRow(const engine::ObjectRef& element, int row) {
    if (engine::GameObject* o = element.get()) sendMessage(*o, "UstawTextNaElement", row);
}

void LadowanieDanychZBazyDanych::showIcon(std::string_view sprite) {
    if (engine::GameObject* o = IkonkaStanu.get())
        if (auto* image = o->getComponent<engine::UiImage>()) image->sprite = resources().sprite(sprite);
}

void LadowanieDanychZBazyDanych::enableRegistration(bool nameField, bool button) {
    if (engine::GameObject* o = PoleNazwaU.get())
        if (auto* field = o->getComponent<engine::UiInputField>()) field->interactable = nameField;
    setRegisterButton(button);
}

void LadowanieDanychZBazyDanych::setRegisterButton(bool enabled) {
    if (engine::GameObject* o = RejestracjaPrzycisk.get())
        if (auto* b = o->getComponent<engine::UiButton>()) b->interactable = enabled;
}

std::string LadowanieDanychZBazyDanych::typedName() const {
    engine::GameObject* o = PoleNazwaU.get();
    auto* field = o ? o->getComponent<engine::UiInputField>() : nullptr;
    return field ? field->text : std::string();
}

void LadowanieDanychZBazyDanych::hookNameField() {
    engine::GameObject* o = PoleNazwaU.get();
    auto* field = o ? o->getComponent<engine::UiInputField>() : nullptr;
    if (!field) return;
    // Through the client's object, which may be gone by the time the field is edited.
    field->onValueChanged = [self = engine::ObjectRef(gameObject())](const std::string&) {
        if (engine::GameObject* menu = self.get())
            if (auto* client = menu->getComponent<LadowanieDanychZBazyDanych>()) client->nameEdited();
    };
}

// A name checked free is no longer the one typed: it must be checked again before it is posted.
void LadowanieDanychZBazyDanych::nameEdited() {
    if (typedName() == checkedName_) return;
    checkedName_.clear();
    setRegisterButton(false);
}

}  // namespace zorvik
