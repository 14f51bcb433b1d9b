#pragma once
// An object kept outside any scene, with its children, for scenes to clone. Its components are not
// live: they get their creation calls only in the clones.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class ObjectTemplate {
public:
    explicit ObjectTemplate(std::string name);
    ~ObjectTemplate();
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    GameObject& root() const { return *objects_.front(); }
    // A child under `parent` (the root when null), at the parent's origin.
    GameObject& createChild(std::string name, GameObject* parent = nullptr);

private:
    std::vector<std::shared_ptr<GameObject>> objects_;  // the root first
};

using TemplateBuilder = std::function<void(ObjectTemplate&)>;

}  // namespace engine
