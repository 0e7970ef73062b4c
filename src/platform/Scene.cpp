// Scene: object list and lookup by name.
#include "platform/Scene.h"

namespace pellmark {

// Objects are kept behind unique pointers in the order they were added, so a returned reference
// survives later additions and Find gives the first of equal names.
SceneObject& Scene::AddObject(std::string name, std::unique_ptr<IAudioSource> audio) {
    m_objects.push_back(std::make_unique<SceneObject>(std::move(name), std::move(audio)));
    return *m_objects.back();
}

SceneObject* Scene::Find(const std::string& name) const {
    for (const auto& object : m_objects) {
        if (object->Name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

}  // namespace pellmark
