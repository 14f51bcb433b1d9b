/*
 * Finds a message's receiver by name and writes an argument out as text.
 */
#include "engine/core/Message.hpp"

#include <sstream>

namespace engine {

const MessageReceiver* MessageTable::find(std::string_view name) const {
    auto it = receivers_.find(name);
    // Points into the table, so it lasts only as long as the entry does.
    return it == receivers_.end() ? nullptr : &it->second;
}

std::string describeArg(const MessageArg& arg) {
    std::ostringstream out;
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // These kinds have no stream operator; if constexpr keeps the last branch from being
            // compiled for them.
            if constexpr (std::is_same_v<V, std::monostate>) out << "none";
            else if constexpr (std::is_same_v<V, Vector3>) out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
            else if constexpr (std::is_same_v<V, std::string>) out << '"' << v << '"';
            else out << v;
        },
        arg);
    return out.str();
}

}  // namespace engine
