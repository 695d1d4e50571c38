// Content metrics for common screen shapes and the desktop command line.
#include "platform/Device.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The expected rows follow one formula: the scale is the larger of w/1024 and h/768, and the
// viewable size is the screen divided by it. For 1920x1080 that is max(1.875, 1.406) = 1.875,
// giving 1024x576; for 800x800 the height wins with 800/768, so both sides come out at 768.
TEST(Metrics, UniformScaleFillsCropsAndAlignsTopLeft) {
    const struct {
        int w, h;
        double scale, viewable_w, viewable_h;
    } cases[] = {
        {1024, 768,  1.0,          1024, 768               }, // 4:3
        {2048, 1536, 2.0,          1024, 768               }, // 4:3, denser
        {960,  640,  960.0 / 1024, 1024, 640 * 1024.0 / 960}, // 3:2: 682.67 high
        {1920, 1080, 1.875,        1024, 576               }, // 16:9
        {800,  800,  800.0 / 768,  768,  768               }, // taller than 4:3: crops the width
    };
    for (const auto& c : cases) {
        auto m = platform::Metrics::for_screen(c.w, c.h);
        EXPECT_DOUBLE_EQ(m.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(m.viewable_width, c.viewable_w) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(m.viewable_height, c.viewable_h) << c.w << "x" << c.h;
    }
}

// Puts a program name in front, since argv[0] is not an option; the vector is taken by value, so
// the caller's list stays as it was.
platform::Options parse(std::vector<const char*> args) {
    args.insert(args.begin(), "mothership");
    return platform::parse_options(int(args.size()), args.data());
}

TEST(Options, DeviceClassModelWindowAndFolders) {
    auto tablet = parse({});
    EXPECT_TRUE(tablet.error.empty());
    EXPECT_EQ(tablet.config.device.model, "iPad");
    EXPECT_EQ(tablet.config.window_width, 1024);
    EXPECT_EQ(tablet.config.window_height, 768);
    EXPECT_FALSE(tablet.frames);

    auto phone =
        parse({"--device", "phone", "--frames", "120", "--documents", "/tmp/d", "--resources", "/tmp/r"});
    EXPECT_TRUE(phone.error.empty());
    EXPECT_EQ(phone.config.device.model, "iPhone");
    // Checks the shape rather than an exact size: a 4:3 window would show 768 units, and less than
    // 700 needs a width over about 1.46 times the height.
    EXPECT_LT(
        platform::Metrics::for_screen(phone.config.window_width, phone.config.window_height).viewable_height,
        700);
    EXPECT_EQ(phone.frames, 120);
    EXPECT_EQ(phone.config.documents_dir, "/tmp/d");
    EXPECT_EQ(phone.config.resource_dir, "/tmp/r");

    auto custom = parse({"--model", "iPod touch", "--window", "1280x800", "--platform", "Android"});
    EXPECT_EQ(custom.config.device.model, "iPod touch");
    EXPECT_EQ(custom.config.device.platform_name, "Android");
    EXPECT_EQ(custom.config.window_width, 1280);
    EXPECT_EQ(custom.config.window_height, 800);
}

TEST(Options, BadInputIsRefusedWithOneLine) {
    // "10x10" is well formed and still refused, "3x" has a valid start with trailing text, and
    // "--model" lacks its value.
    for (auto args : std::vector<std::vector<const char*>>{
             {"--window", "big"},
             {"--window",          "10x10"},
             {"--device","watch"},
             {"--frames", "0"},
             {"--frames",          "3x"},
             {"--model"      },
             {"--whatever"}
    }) {
        auto o = parse(args);
        EXPECT_FALSE(o.error.empty()) << args[0];
        // The message must fit on one line, so a line break anywhere in it fails, even at the end.
        EXPECT_EQ(o.error.find('\n'), std::string::npos);
    }
}

} // namespace
