#pragma once
// A new player's name as registered: normalised to NFC, refused when it starts or ends with a
// space, holds two spaces in a row, or an invisible or direction-changing character (Unicode's
// format and control categories), then held to the 2-20 rule. Two names are the same name when
// their keys are equal: ICU's spoof-checker skeleton of the NFKC-case-folded name, so "Ala" and
// "ala", Cyrillic "А" and Latin "A", fullwidth and plain letters all meet.
#include <string>
#include <string_view>

namespace zorvik::scores {

struct NewName {
    // The NFC form, when accepted.
    std::string name;
    // Why it is refused (at most 200 characters, shown by the game as it is); empty when accepted.
    std::string_view refusal;
};

NewName normaliseNewName(std::string_view sent);

// The key under which names collide; the text of a name that is not valid UTF-8 is its own key.
std::string nameKey(std::string_view name);

}  // namespace zorvik::scores
