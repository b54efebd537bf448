#pragma once
// Draws a rope through a row of scene objects: the line gets one point per entry of `points`
// before the first frame, and each frame point i takes the world position of points[i].
// Holds the objects and the line by handle; an entry that is gone keeps its last position.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class LineRenderer;

class LineRenderRope : public Component {
public:
    std::vector<Ref<GameObject>> points;  // their transforms are read
    Ref<LineRenderer> lineRenderer;

    void Start() override;
    void Update() override;
};

}  // namespace zg
