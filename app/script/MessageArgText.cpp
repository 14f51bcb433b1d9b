/*
 * Turns one word of a script into a typed message argument or an error to show. Quoting is decided
 * first, then the prefix before the first colon picks a reader for the rest, and a word without a
 * known prefix goes whole to `bare`, which tries bool, whole number and decimal in that order.
 * Floats and vector parts share `single`, so both refuse a number too large for a float.
 */
#include "app/script/MessageArgText.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/text/Numbers.hpp"

namespace zorvik::app {
namespace {

using Result = std::variant<engine::MessageArg, ArgError>;

// Parses at 64 bits and then checks the range of T, so `short:40000` is refused and does not wrap
// to a negative number.
template <class T>
Result whole(std::string_view text, const char* kind) {
    std::optional<std::int64_t> v = text::parseWhole<std::int64_t>(text);
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max())
        return ArgError{"\"" + std::string(text) + "\" is not a " + kind};
    // `std::int64_t` is `long` on some platforms; the cast hands over a `long long` on those too.
    if constexpr (std::is_same_v<T, std::int64_t>) return engine::MessageArg(static_cast<long long>(*v));
    else return engine::MessageArg(static_cast<T>(*v));
}

std::optional<float> single(std::string_view text) {
    std::optional<double> v = text::parseDecimalDouble(text);
    // 1e39 fits a double but is infinite as a float.
    if (!v || !std::isfinite(float(*v))) return std::nullopt;
    return float(*v);
}

Result decimal(std::string_view text) {
    if (std::optional<float> f = single(text)) return engine::MessageArg(*f);
    return ArgError{"\"" + std::string(text) + "\" is not a float"};
}

Result boolean(std::string_view text) {
    if (text == "true") return engine::MessageArg(true);
    if (text == "false") return engine::MessageArg(false);
    return ArgError{"\"" + std::string(text) + "\" is not a bool (true or false)"};
}

Result vector(std::string_view text) {
    std::vector<float> parts;
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(',', start);
        std::optional<float> f = single(text.substr(start, comma - start));
        if (f) parts.push_back(*f);
        if (!f || comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // A part that cannot be read ends the loop early and leaves fewer parts than commas plus one:
    // `1,2,x` gives 2 against 3. Without this count it would pass as a vector of two.
    bool complete = parts.size() == std::size_t(std::count(text.begin(), text.end(), ',')) + 1;
    if (!complete || parts.size() < 2 || parts.size() > 3)
        return ArgError{"\"" + std::string(text) + "\" is not a vector (vec:X,Y or vec:X,Y,Z)"};
    return engine::MessageArg(engine::Vector3{parts[0], parts[1], parts.size() == 3 ? parts[2] : 0.0f});
}

Result bare(std::string_view text) {
    if (text == "true" || text == "false") return boolean(text);
    // Must come before the decimal test, which would make 5 a float. 3000000000 also stops here,
    // with the hint to write `long:`, and does not silently become a float.
    if (text::parseWhole<std::int64_t>(text)) return whole<int>(text, "32-bit int (write long:N for larger)");
    if (text::parseDecimalDouble(text)) return decimal(text);
    return ArgError{"\"" + std::string(text) + "\" has no type: quote a text (\"" + std::string(text) +
                    "\") or use int:, short:, long:, float:, bool:, str: or vec:"};
}

}  // namespace

std::variant<engine::MessageArg, ArgError> parseMessageArg(const Token& token) {
    if (token.quoted) return engine::MessageArg(token.text);
    std::string_view text = token.text;
    std::size_t colon = text.find(':');
    // Without a colon the prefix is empty and matches none of the kinds. Only the first colon
    // splits, so `str:a:b` is the text `a:b`.
    std::string_view kind = text.substr(0, colon == std::string_view::npos ? 0 : colon);
    std::string_view value = colon == std::string_view::npos ? text : text.substr(colon + 1);
    if (kind == "str") return engine::MessageArg(std::string(value));
    if (kind == "int") return whole<int>(value, "32-bit int");
    if (kind == "short") return whole<short>(value, "16-bit short");
    if (kind == "long") return whole<std::int64_t>(value, "64-bit long");
    if (kind == "float") return decimal(value);
    if (kind == "bool") return boolean(value);
    if (kind == "vec") return vector(value);
    return bare(text);
}

}  // namespace zorvik::app
