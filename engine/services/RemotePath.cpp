/*
 * Joins two path parts by trimming the slashes where they meet.
 */
#include "engine/services/RemotePath.hpp"

namespace engine {

std::string joinRemote(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    while (a.size() > 1 && a.ends_with('/') && a[a.size() - 2] == '/') a.remove_suffix(1);
    // A lone "/" survives the trimming: "/" and "/b" give "/b", "a//" and "//b" give "a/b".
    bool slashA = a.ends_with('/');
    std::size_t lead = b.find_first_not_of('/');
    b.remove_prefix(lead == std::string_view::npos ? b.size() : lead);
    return std::string(a) + (slashA ? "" : "/") + std::string(b);
}

}  // namespace engine
