/*
 * Normalises and checks the name a new player sends, and derives the key that tells whether two
 * names are the same. normaliseNewName() goes from the UTF-8 check to NFC, then spacing, then
 * checkName(), and the first refusal ends it. nameKey() refuses nothing: where it cannot work out
 * a key it returns the name unchanged.
 */
#include "server/names/PlayerName.hpp"

#include <memory>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "server/rules/PlayerRules.hpp"
#include "common/text/Utf8.hpp"

namespace zorvik::scores {
namespace {

// NewName::refusal is only a view, so the texts behind it must outlive the call.
constexpr std::string_view kInvisible = "A name may not contain invisible or direction-changing characters.";
constexpr std::string_view kEdgeSpace = "A name may not begin or end with a space.";
constexpr std::string_view kSpaceRun = "A name may not contain two spaces in a row.";

std::string utf8Of(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Covers Unicode's whole space-separator category, such as the no-break space, but not tab, which
// is a control character.
bool isSpace(UChar32 c) { return u_charType(c) == U_SPACE_SEPARATOR; }

// Control characters are refused by the older rule, with its own text.
bool isInvisible(UChar32 c) { return u_charType(c) == U_FORMAT_CHAR; }

std::string_view spacingProblem(const icu::UnicodeString& name) {
    bool lastWasSpace = false;
    // Steps by code point, as a character outside the basic plane takes two UTF-16 units.
    for (int32_t i = 0; i < name.length(); i = name.moveIndex32(i, 1)) {
        const UChar32 c = name.char32At(i);
        if (isInvisible(c)) return kInvisible;
        const bool space = isSpace(c);
        if (space && (i == 0 || lastWasSpace)) return i == 0 ? kEdgeSpace : kSpaceRun;
        lastWasSpace = space;
    }
    // A single trailing space shows only once the loop is over. An empty name has no spacing
    // problem and is left to checkName().
    return lastWasSpace ? kEdgeSpace : std::string_view();
}

// One checker for every thread: ICU's checking functions may be called at once once it is set up.
const USpoofChecker* spoofChecker() {
    static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)>(uspoof_open(&status), uspoof_close);
    }();
    return checker.get();
}

}  // namespace

NewName normaliseNewName(std::string_view sent) {
    if (!text::codePointCount(sent)) return {{}, refusalText(NameProblem::Encoding)};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    const icu::UnicodeString name =
        nfc->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(sent.data(), static_cast<int32_t>(sent.size()))),
                       status);
    if (U_FAILURE(status)) return {{}, refusalText(NameProblem::Encoding)};
    if (const std::string_view problem = spacingProblem(name); !problem.empty()) return {{}, problem};
    std::string text = utf8Of(name);
    if (const NameProblem problem = checkName(text); problem != NameProblem::None) return {{}, refusalText(problem)};
    return {std::move(text), {}};
}

std::string nameKey(std::string_view name) {
    if (!text::codePointCount(name)) return std::string(name);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    const icu::UnicodeString folded = folding->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size()))), status);
    icu::UnicodeString skeleton;
    // Case is folded first because the skeleton is there to join look-alikes, not cases. The
    // result is for comparing, not for showing.
    uspoof_getSkeletonUnicodeString(spoofChecker(), 0, folded, skeleton, &status);
    // One check is enough: ICU calls do nothing once the status they are passed holds a failure.
    if (U_FAILURE(status)) return std::string(name);
    return utf8Of(skeleton);
}

}  // namespace zorvik::scores
