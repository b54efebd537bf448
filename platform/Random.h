#pragma once
// The one seedable random source. Integer ranges exclude the upper bound; float ranges include
// both ends. Same seed, same draws.
#include <cstdint>
#include <random>

namespace zg {

class Random {
public:
    explicit Random(uint32_t seed = 1) : engine_(seed) {}
    void seed(uint32_t s) { engine_.seed(s); }

    // [min, max); returns min when max <= min.
    int range(int min, int max);
    // [min, max]
    float range(float min, float max);
    float value();  // [0, 1]

private:
    std::mt19937 engine_;
};

}  // namespace zg
