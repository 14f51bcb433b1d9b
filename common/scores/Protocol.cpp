/*
 * Checks the form of the two shared secrets: an exact length and ASCII characters only.
 */
#include "common/scores/Protocol.hpp"

#include <algorithm>

namespace zorvik::scores {
namespace {

// Plain ranges instead of isalpha, so the locale has no say and bytes above 127 fail.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLetterOrDigit(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool isScriptSuffixForm(std::string_view text) {
    return text.size() == kScriptSuffixLength && std::all_of(text.begin(), text.end(), isLetterOrDigit);
}

bool isAccessCodeForm(std::string_view text) {
    return text.size() == kAccessCodeLength && std::all_of(text.begin(), text.end(), isLetter);
}

}  // namespace zorvik::scores
