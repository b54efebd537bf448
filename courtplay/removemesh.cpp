/*
 * Disables the MeshRenderer found on this object; without one, nothing happens.
 */
#include "courtplay/removemesh.h"

#include "platform/MeshRenderer.h"

namespace zg {

void removemesh::Start() {
    if (auto* mesh = getComponent<MeshRenderer>()) mesh->setEnabled(false);
}

}  // namespace zg
