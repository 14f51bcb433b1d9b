/*
 * Builds the form body by escaping names and values separately, so the "=" and "&" put between
 * them stay the only bare ones.
 */
#include "engine/platform/services/FormBody.hpp"

namespace engine {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string escaped(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, since a negative char would index outside kHex; a space (0x20) becomes "%20".
    for (unsigned char c : text) {
        if (unreserved(c)) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string formBody(const std::vector<FormField>& fields) {
    std::string body;
    for (const FormField& f : fields) {
        // Each field adds at least "=", so only the first finds the body empty.
        if (!body.empty()) body += '&';
        body += escaped(f.name) + '=' + escaped(f.value);
    }
    return body;
}

}  // namespace engine
