/*
 * Builds the path of each script in the table once, then finds requests by exact match.
 */
#include "server/protocol/Scripts.hpp"

namespace zorvik::scores {

std::string pathOf(const ScriptInfo& info, std::string_view suffix) {
    std::string path = "/";
    path.append(info.baseName);
    if (info.isProtected) path.append(suffix);
    return path.append(".php");
}

ScriptPaths::ScriptPaths(std::string_view suffix) {
    // The stored pointers lead into the constant table kScripts, which outlives every ScriptPaths.
    for (const ScriptInfo& info : kScripts) byPath_.emplace(pathOf(info, suffix), &info);
}

const ScriptInfo* ScriptPaths::find(const std::string& path) const {
    const auto found = byPath_.find(path);
    return found == byPath_.end() ? nullptr : found->second;
}

}  // namespace zorvik::scores
