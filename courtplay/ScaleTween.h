#pragma once
// The scale tween the small behaviours share: from the object's local scale at the start toward
// `to` over `seconds` of game time, one step a frame, blending by elapsed / seconds. It ends when
// the time is up without a last step onto `to`. `running`, when given, is set while it runs; it
// must outlive the tween (a field of the owning component). Start it with StartCoroutine.
#include <glm/glm.hpp>

#include "platform/Coroutine.h"
#include "platform/GameObject.h"

namespace zg {

Co ScaleTween(Ref<GameObject> object, glm::vec3 to, float seconds, bool* running = nullptr);

}  // namespace zg
