/*
 * Builds a trigger box and a hidden box mesh of the same size on one object, and returns the
 * collider for further set-up.
 */
#include "scenes/VolumeKit.h"

#include "platform/BoxCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/World.h"

namespace zg::kit {

BoxCollider& hiddenVolume(World& w, const char* name, const char* tag, glm::vec3 center,
                          glm::vec3 size, GameObject* parent) {
    GameObject& o = w.createObject(name, parent);
    o.setTag(tag);
    o.transform().setPosition(center);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
    // The size goes to the collider and mesh directly, leaving the object's scale alone.
    o.addComponent<MeshRenderer>(PrimitiveMesh::Box, size).visible = false;
    return box;
}

}  // namespace zg::kit
