// Icons: PNG decoded bottom row first; a header claiming a huge size is refused before any
// pixel is decoded; anything else is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/stbimage/StbImageDecoder.h"
#include "support/PromoServer.h"

using namespace zg;

namespace {
std::string bytes(const std::string& name) {
    std::ifstream in(test::promoSample(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
std::span<const uint8_t> span(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
}  // namespace

TEST(StbImageDecoder, DecodesAPngAndRefusesBombsAndStrangers) {
    StbImageDecoder d;
    const std::string blue = bytes("icon_blue.png");
    auto img = d.decode(span(blue));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 16);
    EXPECT_EQ(img->height, 16);
    EXPECT_EQ(img->rgba[2], 220);             // (30, 60, 220)
    EXPECT_FALSE(d.decode(span(blue), 100));  // 256 pixels over a cap of 100

    const std::string huge = bytes("icon_huge.png");  // 69 bytes claiming 60000 x 60000
    EXPECT_FALSE(d.decode(span(huge)));
    const std::string html = "<html>404</html>";
    EXPECT_FALSE(d.decode(span(html)));
    EXPECT_FALSE(d.decode(span(blue.substr(0, 30))));  // cut short
    EXPECT_FALSE(d.decode({}));
}
