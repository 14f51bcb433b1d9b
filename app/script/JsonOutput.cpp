#include "app/script/JsonOutput.hpp"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

namespace zorvik::app {

std::optional<std::string> writeJson(const nlohmann::ordered_json& json, const std::optional<std::string>& file) {
    // A text that is not valid UTF-8 must not end the run: it is shown with replacement marks.
    std::string text = json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (!file) {
        std::cout << text << std::flush;
        return {};
    }
    std::ofstream out(*file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return "could not write " + *file;
    return {};
}

}  // namespace zorvik::app
