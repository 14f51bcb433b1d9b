#pragma once
// A reference to a component that can be checked: null once its object is destroyed or the
// component removed, so input state kept across frames never dangles.
#include "engine/core/GameObject.hpp"

namespace engine {

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(T& component) : object_(component.gameObject()), component_(&component) {}

    T* get() const {
        GameObject* o = object_.get();
        if (!o) return nullptr;
        for (const auto& c : o->components())
            if (c.get() == component_) return c->removed() ? nullptr : component_;
        return nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    ObjectRef object_;
    T* component_ = nullptr;
};

}  // namespace engine
