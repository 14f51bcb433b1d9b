#pragma once
// Percent-decoding of paths and of form-encoded text ("a=1&b=J%C3%B3zef+K").
#include <string>
#include <string_view>

#include "server/http/HttpMessage.hpp"

namespace zorvik::scores {

// "%41" -> "A"; with `plusIsSpace` (form fields) "+" -> " ". A broken escape is kept as it is.
std::string decodeUrl(std::string_view text, bool plusIsSpace);

// Adds the fields of a form-encoded text; a field without "=" has an empty value.
void parseForm(std::string_view text, FormFields& fields);

}  // namespace zorvik::scores
