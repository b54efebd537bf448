#include "platform/Log.h"
#include "platform/World.h"

int main() {
    zg::World world;
    world.step(1.0 / 60);
    zg::Log::info("ok");
    return 0;
}
