/*
 * Parses header values as comma-separated lists, cutting one item at a time off the front of a
 * view, so the header itself is not copied.
 */
#include "server/http/HeaderValues.hpp"

#include <cctype>
#include <cstdlib>
#include <string>

namespace zorvik::scores {

std::string lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for a negative char, hence the step through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The first gzip item decides. For "br, gzip;q=0.5", "br" is passed over, then the text after "q="
// reads as 0.5, which is above 0, so gzip is accepted. Without a q the item accepts; "*" is not
// taken for gzip.
bool acceptsGzip(std::string_view header) {
    while (!header.empty()) {
        const std::size_t comma = header.find(',');
        std::string_view item = header.substr(0, comma);
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        const std::size_t semicolon = item.find(';');
        const std::string coding = lowered(trimmed(item.substr(0, semicolon)));
        if (coding != "gzip" && coding != "x-gzip") continue;
        if (semicolon == std::string_view::npos) return true;
        const std::string params = lowered(item.substr(semicolon + 1));
        const std::size_t q = params.find("q=");
        if (q == std::string::npos) return true;
        return std::strtod(params.c_str() + q + 2, nullptr) > 0;
    }
    return false;
}

bool matchesTag(std::string_view header, std::string_view tag) {
    while (!header.empty()) {
        const std::size_t comma = header.find(',');
        std::string_view item = trimmed(header.substr(0, comma));
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        // Only the header's item loses its weak mark, so `tag` has to come without one.
        if (item.starts_with("W/")) item.remove_prefix(2);
        if (item == tag || item == "*") return true;
    }
    return false;
}

}  // namespace zorvik::scores
