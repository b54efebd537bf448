#pragma once
// Puts the selected court into the match scene. Stand-in until the courts land: records the
// index it was asked for; the plain court stays.
#include "platform/Component.h"

namespace zg {

class RandomCourt : public Component {
public:
    int shownCourt = -1;

    void NewCourt(int courtIndex) { shownCourt = courtIndex; }
};

}  // namespace zg
