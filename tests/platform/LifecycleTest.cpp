#include <gtest/gtest.h>

#include "platform/World.h"

using namespace zg;

TEST(Lifecycle, Smoke) {
    World w;
    auto& o = w.createObject("a");
    EXPECT_EQ(w.find("a"), &o);
}
