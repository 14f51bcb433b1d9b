/*
 * Makes the text that names an installation and turns such a text into one folder name. The label
 * is fixed by the device kind and a time; the folder name is derived from it byte by byte, with
 * the device id standing in for an empty label.
 */
#include "game/support/InstallationLabel.hpp"

#include <cstdio>

namespace zorvik {

std::string supportTimeStamp(const std::tm& t) {
    char text[80];  // room for six whole numbers of any size
    // std::tm counts months from 0 and years from 1900, hence the two additions.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d--%02d:%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string deviceKindLetter(std::string_view kind) {
    if (kind == "Desktop") return "D";
    if (kind.empty()) return "Nieznany rodzaj urządzenia";
    return "M";
}

std::string installationLabel(std::string_view deviceKind, const std::tm& local) {
    return "(" + deviceKindLetter(deviceKind) + ") UZYTKOWNIK ZAREJESTROWANY " + supportTimeStamp(local);
}

std::string installationFolderName(std::string_view label, std::string_view deviceId) {
    std::string source(label.empty() ? "URZADZENIE " + std::string(deviceId) : std::string(label));
    std::string out;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control bytes.
        unsigned char c = static_cast<unsigned char>(source[i]);
        // Both dots are consumed at once: "a../b" becomes "a___b", while the single dot in "a.b"
        // stays.
        if (source.compare(i, 2, "..") == 0) {
            out += "__";
            ++i;
        } else if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || (i == 0 && c == '.')) {
            out += '_';
        } else {
            out += char(c);
        }
    }
    return out.empty() ? "_" : out;
}

}  // namespace zorvik
