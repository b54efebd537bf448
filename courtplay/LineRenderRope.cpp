/*
 * Lays the line's vertices on the objects in points each frame, in list order. The vertex count is
 * set only in Start, so the list must be filled by then and not grow.
 */
#include "courtplay/LineRenderRope.h"

#include "platform/LineRenderer.h"

namespace zg {

void LineRenderRope::Start() {
    if (LineRenderer* line = lineRenderer.get())
        line->setPositionCount(static_cast<int>(points.size()));
}

void LineRenderRope::Update() {
    LineRenderer* line = lineRenderer.get();
    if (!line) return;
    // An empty handle is passed over without shifting the others, since each vertex keeps the
    // index of its point.
    for (size_t i = 0; i < points.size(); ++i)
        if (GameObject* p = points[i].get())
            line->setPosition(static_cast<int>(i), p->transform().position());
}

}  // namespace zg
