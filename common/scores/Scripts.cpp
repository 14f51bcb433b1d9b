/*
 * Builds the scripts' addresses from their rows and the suffix, and finds a row by its exact path.
 */
#include "common/scores/Scripts.hpp"

namespace zorvik::scores {

std::string fileNameOf(const ScriptInfo& info, std::string_view suffix) {
    std::string name(info.baseName);
    if (info.isProtected) name.append(suffix);
    return name.append(".php");
}

std::string pathOf(const ScriptInfo& info, std::string_view suffix) { return "/" + fileNameOf(info, suffix); }

ScriptPaths::ScriptPaths(std::string_view suffix) {
    // The map points into kScripts, which lives as long as the program, so found rows stay valid.
    for (const ScriptInfo& info : kScripts) byPath_.emplace(pathOf(info, suffix), &info);
}

const ScriptInfo* ScriptPaths::find(const std::string& path) const {
    const auto found = byPath_.find(path);
    return found == byPath_.end() ? nullptr : found->second;
}

}  // namespace zorvik::scores
