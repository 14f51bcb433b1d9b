#include "engine/assets/ObjectTemplate.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name) { objects_.push_back(std::make_shared<GameObject>(std::move(name))); }

ObjectTemplate::~ObjectTemplate() {
    // Children first, so that no object outlives the parent it points to.
    while (!objects_.empty()) objects_.pop_back();
}

GameObject& ObjectTemplate::createChild(std::string name, GameObject* parent) {
    auto child = std::make_shared<GameObject>(std::move(name));
    child->transform().setParent(&(parent ? *parent : root()).transform(), false);
    objects_.push_back(std::move(child));
    return *objects_.back();
}

}  // namespace engine
