#pragma once
// The trophy room's series: each visit shows the next trophy, cycling back to the first after
// the last; the saved "trophyNumber" is the one the next visit shows.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace zg {

class TrophyList : public Component {
public:
    std::vector<Ref<GameObject>> trophyList;  // in order, all hidden in the scene
    int trophyNumber = 0;
    Ref<GameObject> trophyParent;  // not used

    void Start() override;
};

}  // namespace zg
