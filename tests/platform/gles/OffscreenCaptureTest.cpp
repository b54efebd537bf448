// Screenshots are written only into folders that exist.
#include "platform/gles/FontFace.h"
#include "platform/gles/OffscreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "support/TempDir.h"

using zg::OffscreenCapture;

// The first half writes a 2 x 2 frame into the temporary folder, which exists. The second asks for
// a folder two levels deep that does not, and looks for the outer level, so even a half-made path
// would show.
TEST(OffscreenCapture, APngGoesIntoAnExistingFolderAndNeverMakesOne) {
    zg::test::TempDir dir;
    OffscreenCapture::Frame frame;
    frame.width = frame.height = 2;
    // Four pixels of four bytes each fill the 16 bytes.
    frame.rgba.assign(16, 200);
    EXPECT_TRUE(OffscreenCapture::writePng((dir / "shot.png").string(), frame));
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));

    zg::test::LogCapture log;
    const auto missing = dir / "no" / "such";
    EXPECT_FALSE(OffscreenCapture::writePng((missing / "shot.png").string(), frame));
    EXPECT_FALSE(std::filesystem::exists(dir / "no")) << "no folder made";
    EXPECT_TRUE(log.contains("no folder"));
}

// ZG_FONT naming a folder used to ask for a 2^63-byte buffer.
TEST(FontFace, AFolderIsNoFont) {
    zg::test::TempDir dir;
    zg::test::LogCapture log;
    EXPECT_EQ(zg::FontFace::load(dir.path().string()), nullptr);
    EXPECT_TRUE(log.contains("is not a file"));
}
