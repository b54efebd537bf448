#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <SDL2/SDL.h>
#include <stb/stb_image.h>

#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LineRenderer.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "support/TempDir.h"

using namespace zg;

namespace {

constexpr int kWidth = 320, kHeight = 240;  // canvas scale 240 / 720 = 1/3
const glm::vec4 kSky{0, 0, 1, 1};

// Set once the software GL driver is loaded in this process.
bool gGlDriverLoaded = false;

}  // namespace

// The leak checker's exit pass stops every thread to scan them, and the software GL driver's
// worker threads have crashed that pass under ctest; the driver's own allocations would be its
// only finds anyway. Only processes that loaded the driver skip it (ctest runs one test each).
extern "C" int __lsan_is_turned_off() { return gGlDriverLoaded ? 1 : 0; }

namespace {

// One offscreen window for the whole process, never closed: the GL driver it loads keeps
// allocations that closing it would leave behind (the leak checker's noise, not ours).
class GlesRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (window) return;
        gGlDriverLoaded = true;
        SdlWindow::Config c;
        c.width = kWidth;
        c.height = kHeight;
        c.offscreen = true;
        window = new SdlWindow(c);
    }
    void SetUp() override {
        if (!window->isOpen()) GTEST_SKIP() << "no GL ES 3.0 context offscreen on this machine";
        renderer = std::make_unique<GlesRenderer>(*window);
        if (!renderer->ready()) GTEST_SKIP() << "the GL ES renderer cannot start here";
        world = std::make_unique<World>();
        world->attachSystem(*renderer);
        world->input().setScreenSize({kWidth, kHeight});

        GameObject& cam = world->createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -5});
        Camera& c = cam.addComponent<Camera>();
        c.backgroundColor = kSky;
    }
    void TearDown() override {
        world.reset();
        renderer.reset();
    }
    GameObject& uiRoot() {
        GameObject& root = world->createObject("Canvas");
        root.addComponent<Canvas>();
        RectTransform::of(root);
        return root;
    }
    OffscreenCapture::Frame frame() {
        world->step(1.0 / 60.0);
        return renderer->readFrame();
    }

    static SdlWindow* window;
    std::unique_ptr<GlesRenderer> renderer;
    std::unique_ptr<World> world;
};
SdlWindow* GlesRendererTest::window = nullptr;

glm::ivec4 rgba(glm::u8vec4 p) { return glm::ivec4(p); }

}  // namespace

TEST_F(GlesRendererTest, ClearsToTheCameraColourAndDrawsAMeshInFront) {
    GameObject& box = world->createObject("RedBox");
    MeshRenderer& m =
        box.addComponent<MeshRenderer>(PrimitiveMesh::Box, glm::vec3(1), glm::vec4(1, 0, 0, 1));
    m.lit = false;  // exact colour, no shading
    // Off to the right of the camera: 2 m at 5 m with a 60 degree view.
    GameObject& right = world->createObject("Right");
    right.transform().setPosition({2, 0, 0});
    right.addComponent<MeshRenderer>(PrimitiveMesh::Sphere, glm::vec3(0.5f), glm::vec4(0, 1, 0, 1))
        .lit = false;

    OffscreenCapture::Frame f = frame();
    ASSERT_EQ(f.width, kWidth);
    ASSERT_EQ(f.height, kHeight);
    EXPECT_EQ(rgba(f.pixel(kWidth / 2, kHeight / 2)), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(rgba(f.pixel(5, 5)), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(rgba(f.pixel(kWidth - 5, kHeight - 5)), glm::ivec4(0, 0, 255, 255));
    // x = 2 m at 5 m: ndc 2 / (5 tan 30 * 4/3) = 0.52, pixel 160 + 0.52 * 160 = 243.
    EXPECT_EQ(rgba(f.pixel(243, kHeight / 2)), glm::ivec4(0, 255, 0, 255));
    // The box is 1 m: about 21 px each side of the centre, so 40 px off it is sky.
    EXPECT_EQ(rgba(f.pixel(kWidth / 2, kHeight / 2 + 40)), glm::ivec4(0, 0, 255, 255));

    // Hidden, it is gone.
    m.visible = false;
    EXPECT_EQ(rgba(frame().pixel(kWidth / 2, kHeight / 2)), glm::ivec4(0, 0, 255, 255));
}

TEST_F(GlesRendererTest, OnDemandDrawsOnlyTheFrameThatIsRead) {
    world.reset();  // the fixture's renderer leaves; an on-demand one takes the world
    renderer.reset();
    GlesRenderer::Options o;
    o.onDemand = true;
    renderer = std::make_unique<GlesRenderer>(*window, o);
    world = std::make_unique<World>();
    world->attachSystem(*renderer);
    world->input().setScreenSize({kWidth, kHeight});
    GameObject& cam = world->createObject("Camera");
    cam.transform().setPosition({0, 0, -5});
    cam.addComponent<Camera>().backgroundColor = {1, 0, 0, 1};

    EXPECT_FALSE(renderer->saveScreenshot("/tmp/never-written.png")) << "no world given yet";
    world->step(1.0 / 60.0);
    cam.getComponent<Camera>()->backgroundColor = {0, 1, 0, 1};  // after the step, before the read
    EXPECT_EQ(rgba(renderer->readFrame().pixel(5, 5)), glm::ivec4(0, 255, 0, 255));
}

TEST_F(GlesRendererTest, CollidersWithoutMeshesAreDrawnAsStandIns) {
    GameObject& solid = world->createObject("Solid");
    solid.addComponent<BoxCollider>();
    glm::ivec4 c = rgba(frame().pixel(kWidth / 2, kHeight / 2));
    EXPECT_NE(c, glm::ivec4(0, 0, 255, 255)) << "the collider should be drawn";

    // A mesh on the object takes over from its collider.
    solid.addComponent<MeshRenderer>().visible = false;
    EXPECT_EQ(rgba(frame().pixel(kWidth / 2, kHeight / 2)), glm::ivec4(0, 0, 255, 255));
}

TEST_F(GlesRendererTest, DrawsUiImagesAndTextOverTheScene) {
    GameObject& root = uiRoot();
    GameObject& white = world->createObject("White", &root);
    // Canvas pixels (30..180, 30..180) are screen pixels (10..60, 10..60).
    RectTransform::of(white).setFixed({0, 0}, {150, 150}, {105, 105});
    white.addComponent<Image>();

    GameObject& half = world->createObject("Half", &root);
    RectTransform::of(half).setFixed({0, 0}, {150, 150}, {405, 105});  // screen 110..160
    Image& bar = half.addComponent<Image>();
    bar.color = {1, 1, 0, 1};
    bar.type = Image::Type::Filled;
    bar.setFillAmount(0.5f);

    GameObject& label = world->createObject("Label", &root);
    // Screen 160..320 x 160..240 (the upper right quarter, above everything else).
    RectTransform::of(label).setFixed({0, 0}, {480, 240}, {720, 600});
    Text& t = label.addComponent<Text>();
    t.text = "客服信息";
    t.fontSize = 60;  // 20 screen pixels
    t.color = {0, 1, 0, 1};

    OffscreenCapture::Frame f = frame();
    EXPECT_EQ(rgba(f.pixel(35, 35)), glm::ivec4(255, 255, 255, 255));
    EXPECT_EQ(rgba(f.pixel(5, 35)), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(rgba(f.pixel(120, 35)), glm::ivec4(255, 255, 0, 255));  // filled half
    EXPECT_EQ(rgba(f.pixel(150, 35)), glm::ivec4(0, 0, 255, 255));    // empty half

    int inked = 0, stray = 0;
    for (int y = 160; y < kHeight; ++y)
        for (int x = 160; x < kWidth; ++x) {
            const glm::ivec4 p = rgba(f.pixel(x, y));
            if (p.g > 128 && p.b < 128) ++inked;
            const bool nearText = x > 190 && x < 290 && y > 180 && y < 220;
            if (!nearText && p != glm::ivec4(0, 0, 255, 255)) ++stray;
        }
    // Four glyphs of 20 px draw a few hundred pixels, all in the middle of the label's rect.
    EXPECT_GT(inked, 150);
    EXPECT_EQ(stray, 0);

    // A hidden canvas draws nothing.
    root.getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(rgba(frame().pixel(35, 35)), glm::ivec4(0, 0, 255, 255));
}

TEST_F(GlesRendererTest, PressedControlsDarkenAndScrollContentShowsAndAnswersOnlyInItsViewport) {
    GameObject& root = uiRoot();
    GameObject& play = world->createObject("Play", &root);
    RectTransform::of(play).setFixed({0, 0}, {150, 150}, {105, 105});  // screen 10..60
    play.addComponent<Image>();
    Button& b = play.addComponent<Button>();
    EXPECT_EQ(rgba(frame().pixel(35, 35)), glm::ivec4(255, 255, 255, 255));
    world->input().queuePointerDown({35, 35});
    const glm::ivec4 pressed = rgba(frame().pixel(35, 35));
    EXPECT_EQ(b.state(), Selectable::State::Pressed);
    EXPECT_NEAR(pressed.r, 255 * b.pressedColor.r, 2);
    world->input().queuePointerUp({35, 35});
    EXPECT_EQ(rgba(frame().pixel(35, 35)), glm::ivec4(255, 255, 255, 255));

    // A viewport at screen x 100..200 whose content runs on to x 300.
    GameObject& view = world->createObject("View", &root);
    RectTransform::of(view).setFixed({0, 0}, {300, 300}, {300, 30}, {0, 0});
    view.addComponent<ScrollRect>();
    GameObject& content = world->createObject("Content", &view);
    RectTransform::of(content).setFixed({0, 0}, {600, 300}, {0, 0}, {0, 0});
    Image& strip = content.addComponent<Image>();
    strip.color = {0, 1, 0, 1};
    OffscreenCapture::Frame f = frame();
    EXPECT_EQ(rgba(f.pixel(150, 50)), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(rgba(f.pixel(250, 50)), glm::ivec4(0, 0, 255, 255)) << "clipped by the viewport";
    EXPECT_EQ(EventSystem::raycast(*world, {150, 50}), &strip);
    EXPECT_EQ(EventSystem::raycast(*world, {250, 50}), nullptr);
    // Outside the view the rest of the screen is drawn as before.
    EXPECT_EQ(rgba(f.pixel(35, 35)), glm::ivec4(255, 255, 255, 255));
}

TEST_F(GlesRendererTest, ParticlesAndLinesAreDrawn) {
    GameObject& fx = world->createObject("Sparks");
    auto& ps = fx.addComponent<ParticleSystem>();
    ps.startColor = {1, 0, 0, 1};
    ps.startSize = 0.6f;
    ps.emit(1);  // at the origin, in front of the camera
    EXPECT_EQ(rgba(frame().pixel(kWidth / 2, kHeight / 2)), glm::ivec4(255, 0, 0, 255));
    ps.clear();

    GameObject& rope = world->createObject("Rope");
    auto& line = rope.addComponent<LineRenderer>();
    line.width = 0.2f;
    line.color = {1, 1, 0, 1};
    line.setPositionCount(2);
    line.setPosition(0, {-1, 0.5f, 0});
    line.setPosition(1, {1, 0.5f, 0});
    OffscreenCapture::Frame f = frame();
    // y = 0.5 m at 5 m: 0.5 / (5 tan 30) * 120 = 21 px above the centre.
    const glm::ivec4 lit = rgba(f.pixel(kWidth / 2, kHeight / 2 + 21));
    EXPECT_GT(lit.r, 100);
    EXPECT_GT(lit.g, 100);
    EXPECT_LT(lit.b, 60);
    EXPECT_EQ(rgba(f.pixel(kWidth / 2, kHeight / 2)), glm::ivec4(0, 0, 255, 255));
}

namespace {
struct PauseLog : Component {
    std::vector<bool> pauses, focus;
    void OnApplicationPause(bool p) override { pauses.push_back(p); }
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
};
void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}
}  // namespace

// The window's events as the game sees them: focus and minimise pause once and resume once all
// are over; the back key is Escape; the left button (touch arrives as it) is the pointer; typed
// text goes to the focused text box.
TEST_F(GlesRendererTest, WindowEventsBecomePauseFocusBackKeyPointerAndText) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    PauseLog& log = world->createObject("Log").addComponent<PauseLog>();
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->pumpEvents(*world);
    EXPECT_EQ(log.pauses, std::vector<bool>{true});
    EXPECT_EQ(log.focus, (std::vector<bool>{false, true}));
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    window->pumpEvents(*world);
    EXPECT_EQ(log.pauses, (std::vector<bool>{true, false}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&key);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;  // not the pointer
    SDL_PushEvent(&press);
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;
    SDL_PushEvent(&press);
    window->pumpEvents(*world);
    world->step(1.0 / 60.0);
    EXPECT_TRUE(world->input().backKeyDown());
    EXPECT_TRUE(world->input().pointerDown());
    // Window pixels from the top-left become screen points from the lower-left.
    EXPECT_EQ(world->input().pointerPosition(), glm::vec2(10, kHeight - 20));
    press.type = SDL_MOUSEBUTTONUP;  // leave the shared window with the pointer up
    SDL_PushEvent(&press);
    window->pumpEvents(*world);

    // Typing reaches the focused text box, and its letters are not keys.
    GameObject& root = uiRoot();
    GameObject& box = world->createObject("Hex", &root);
    RectTransform::of(box).setFixed({0, 0}, {300, 60}, {150, 30});
    box.addComponent<Image>();
    InputField& field = box.addComponent<InputField>();
    world->step(1.0 / 60.0);
    ASSERT_TRUE(field.click());
    ASSERT_TRUE(field.isFocused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "#ffw");
    SDL_PushEvent(&text);
    SDL_Event letter{};
    letter.type = SDL_KEYDOWN;
    letter.key.keysym.sym = SDLK_w;
    SDL_PushEvent(&letter);
    letter.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&letter);
    window->pumpEvents(*world);
    world->step(1.0 / 60.0);
    EXPECT_EQ(field.text(), "#ff");
    EXPECT_FALSE(world->input().keyDown('W'));
}

TEST_F(GlesRendererTest, ScreenshotIsAPngWithTheTopRowFirst) {
    GameObject& root = uiRoot();
    GameObject& white = world->createObject("White", &root);
    RectTransform::of(white).setFixed({0, 0}, {150, 150}, {105, 105});  // lower-left corner
    white.addComponent<Image>();
    frame();

    test::TempDir dir;
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(renderer->saveScreenshot(path));
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    auto at = [&](int x, int row) {
        return glm::ivec3(px[(row * w + x) * 4], px[(row * w + x) * 4 + 1],
                          px[(row * w + x) * 4 + 2]);
    };
    EXPECT_EQ(at(35, kHeight - 1 - 35), glm::ivec3(255, 255, 255));  // near the bottom of the file
    EXPECT_EQ(at(35, 35), glm::ivec3(0, 0, 255));
    stbi_image_free(px);

    // Under a plain file no folder can be made.
    std::FILE* blocker = std::fopen((dir / "blocker").string().c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    EXPECT_FALSE(renderer->saveScreenshot((dir / "blocker").string() + "/x.png"));
}
