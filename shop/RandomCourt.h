#pragma once
// Switches the court scenery: one scenery per court number in objectPool.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class RandomCourt : public Component {
public:
    std::vector<Ref<GameObject>> objectPool;
    Ref<GameObject> defaultCourt;
    int currentIndex = 0;  // unused

    // Shows court `index` and hides the others; an index outside the pool hides all.
    void NewCourt(int index);
    void NewRandomCourt(int index);
};

}  // namespace zg
