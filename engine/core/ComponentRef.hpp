#pragma once
// A reference to a component that can be checked, beside ObjectRef: it reads as empty once the
// component's object is destroyed (from the destroy call on) or the component removed, so a
// behaviour may keep one to a component of another object that can go away.
#include <cstdint>

#include "engine/core/GameObject.hpp"

namespace engine {

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T& component)
        : object_(component.gameObject()), component_(&component), serial_(component.serial()) {}
    ComponentRef(T* component) : ComponentRef(component ? ComponentRef(*component) : ComponentRef()) {}

    T* get() const {
        GameObject* o = object_.get();
        if (!o) return nullptr;
        for (const auto& c : o->components())
            if (c.get() == component_ && c->serial() == serial_) return c->removed() ? nullptr : component_;
        return nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    ObjectRef object_;
    T* component_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
