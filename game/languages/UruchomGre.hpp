#pragma once
// The boot scene: makes sure a text language is chosen, then hands over to the menu.
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace zorvik {

// The first language column for a system language (the boot scene's own table).
int bootLanguageColumn(std::string_view systemLanguage);

class UruchomGre : public engine::BehaviourOf<UruchomGre> {
public:
    void start() override;
};

}  // namespace zorvik
