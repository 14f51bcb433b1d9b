#pragma once
// The body of a form POST, shared by every HTTP client of the platform.
#include <string>
#include <vector>

#include "engine/services/Http.hpp"

namespace engine {

// The fields as one application/x-www-form-urlencoded body, in their order: every byte but
// letters, digits and "-._~" is sent as %XX.
std::string formBody(const std::vector<FormField>& fields);

}  // namespace engine
