#pragma once
// Messages by name: a behaviour lists its receivers in one table; senders name them as text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "engine/core/Math.hpp"

namespace engine {

class Behaviour;

// The one argument a message may carry.
using MessageArg = std::variant<std::monostate, bool, int, short, long long, float, std::string, Vector3>;

std::string describeArg(const MessageArg& arg);

// Reads an argument as the receiver's parameter type. Numbers convert among the numeric kinds;
// texts, booleans and vectors must match exactly. Returns false when the kinds do not fit.
template <class P>
bool convertArg(const MessageArg& arg, P& out) {
    if constexpr (std::is_same_v<P, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) { out = *s; return true; }
        return false;
    } else if constexpr (std::is_same_v<P, Vector3>) {
        if (auto* v = std::get_if<Vector3>(&arg)) { out = *v; return true; }
        return false;
    } else if constexpr (std::is_same_v<P, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) { out = *b; return true; }
        return false;
    } else {
        static_assert(std::is_arithmetic_v<P>, "message parameters are numbers, bool, string or Vector3");
        return std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
                    out = static_cast<P>(v);
                    return true;
                }
                return false;
            },
            arg);
    }
}

// A receiver returns false when the argument does not fit its parameter.
using MessageReceiver = std::function<bool(Behaviour&, const MessageArg&)>;

class MessageTable {
public:
    const MessageReceiver* find(std::string_view name) const;
    bool empty() const { return receivers_.empty(); }

    template <class T>
    MessageTable& on(std::string_view name, void (T::*method)()) {
        receivers_[std::string(name)] = [method](Behaviour& b, const MessageArg&) {
            (static_cast<T&>(b).*method)();
            return true;
        };
        return *this;
    }

    template <class T, class A>
    MessageTable& on(std::string_view name, void (T::*method)(A)) {
        receivers_[std::string(name)] = [method](Behaviour& b, const MessageArg& arg) {
            std::decay_t<A> value{};
            if (!convertArg(arg, value)) return false;
            (static_cast<T&>(b).*method)(value);
            return true;
        };
        return *this;
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, MessageReceiver, TextHash, std::equal_to<>> receivers_;
};

}  // namespace engine
