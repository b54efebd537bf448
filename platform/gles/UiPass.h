#pragma once
// The user-interface pass: every graphic of the enabled canvases in drawing order
// (EventSystem::drawOrder), in screen pixels over the whole frame. Images draw as rectangles of
// their colour, or their sprite as a texture (tinted, fill amount and preserve-aspect applied);
// labels draw through TextLayout and a glyph atlas of the default font, with their drop shadow.
// A control's target graphic is tinted by its state (pressed, disabled); graphics inside a scroll
// view are clipped to its viewport. Quads are batched until the texture or the clip changes. Needs
// a current GL ES 3.0 context for its whole life; owned by GlesRenderer.
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Rect.h"
#include "platform/gles/GlesProgram.h"

namespace zg {

class GlyphAtlas;
class Graphic;
class Image;
class Sprite;
class Text;
class World;
struct TextLayoutResult;

class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool ready() const { return program_.id() != 0; }
    void draw(World& world, glm::ivec2 screen);

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    enum class Mode { Colour, Coverage };
    struct SpriteTexture {
        std::weak_ptr<const Sprite> sprite;
        unsigned texture = 0;
    };

    void image(const Image& img, const Rect& r, glm::vec4 tint);
    void text(const Text& label, const Rect& r, float scale, glm::vec4 tint);
    void glyphs(const TextLayoutResult& laid, glm::vec2 offset, const glm::vec4* color);
    // Screen rectangle of the scroll views' viewports around a graphic (nullopt: unclipped).
    void clip(const Graphic& g, glm::ivec2 screen);
    void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void quad(const Rect& r, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color, float shear = 0);
    void use(unsigned texture, Mode mode);
    void flush();
    unsigned spriteTexture(const std::shared_ptr<const Sprite>& sprite);
    void pruneSprites();

    GlesProgram program_;
    unsigned vao_ = 0, vbo_ = 0, white_ = 0;
    std::vector<Vertex> batch_;
    unsigned batchTexture_ = 0;
    Mode batchMode_ = Mode::Colour;
    std::unordered_map<const Sprite*, SpriteTexture> sprites_;
    std::unique_ptr<GlyphAtlas> atlas_;
    bool atlasTried_ = false;
    Rect scissor_{};
    bool scissored_ = false;
    float screenWidth_ = 0;  // of the frame being drawn
};

}  // namespace zg
