#include <gtest/gtest.h>

#include "platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep test output readable: only warnings and errors reach standard error.
    zg::Log::setMinLevel(zg::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
