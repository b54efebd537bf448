/*
 * Turns the active graphics of a world into batches of textured triangles on the current
 * framebuffer. draw() sets the GL state, notes each control's state colour, then walks the drawing
 * order, and for each graphic settles the clip before image() or text() queues its quads. Those
 * reach the shared vertex batch through use(), which flushes when the texture or mode changes, so
 * drawing order is kept while neighbours share one draw call. flush() relies on the program,
 * vertex array and buffer that draw() bound, so the queueing methods work only inside draw().
 */
#include "platform/gles/UiPass.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Selectable.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/gles/FontFace.h"
#include "platform/gles/GlyphAtlas.h"
#include "platform/gles/TextLayout.h"

namespace zg {
namespace {

// Pixels become clip space with y up: on a screen 1080 wide, x = 270 gives 270 / 1080 * 2 - 1 =
// -0.5.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uCoverage;  // single-channel glyph coverage instead of colour
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uCoverage ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

constexpr float kPi = 3.14159265358979f;
constexpr float kItalicShear = 0.2f;  // x offset per pixel above the baseline

}  // namespace

// When the shader fails to build, no GL object is made and draw() stops at its ready() check.
UiPass::UiPass() {
    if (!program_.build("ui", kVertex, kFragment)) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // A vertex is eight floats, 32 bytes: position at byte 0, texture coordinate at 8, colour at
    // 16. A change to Vertex has to be matched here and in the shader's locations.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    // One white texel lets plain colours go through the same shader as sprites, since multiplying
    // by white leaves the vertex colour as it is.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps; a texture with one level would be incomplete
    // without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Needs the GL context current. After a failed build the names are still 0, which the checks pass
// over.
UiPass::~UiPass() {
    atlas_.reset();
    for (auto& [key, s] : sprites_) glDeleteTextures(1, &s.texture);
    if (white_) glDeleteTextures(1, &white_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiPass::draw(World& world, glm::ivec2 screen) {
    screenWidth_ = static_cast<float>(screen.x);
    if (!ready()) return;
    // Runs while the batch is empty, so no queued quad can refer to a texture deleted here.
    pruneSprites();
    program_.use();
    glUniform2f(program_.uniform("uScreen"), static_cast<float>(screen.x),
                static_cast<float>(screen.y));
    glUniform1i(program_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's alpha adds up as coverage: 0.5 over an opaque
    // pixel gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA for both would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array's state, and flush() uploads to
    // whatever is bound, so it is bound here as well.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);

    // The colour each control's state multiplies its target graphic by.
    std::unordered_map<const Graphic*, glm::vec4> tints;
    // Collected before drawing because a control's target may be any graphic, wherever it comes in
    // the order. If two controls share a target, the later one's colour stands.
    for (const auto& obj : world.objects()) {
        if (obj->destroyPending() || !obj->activeInHierarchy()) continue;
        for (const Selectable* sel : obj->getComponents<Selectable>())
            if (const Graphic* target = sel->graphic()) tints[target] = sel->stateColor();
    }

    // Must agree with the real scissor state, which is expected to be off on entry; the end of
    // draw() switches it off again.
    scissored_ = false;
    for (Graphic* g : EventSystem::drawOrder(world)) {
        if (!g->isActiveAndEnabled()) continue;
        RectTransform& rt = g->rectTransform();
        Canvas* root = rt.rootCanvas();
        if (!root) continue;
        const float alpha = g->drawnAlpha();
        if (alpha <= 0.0f) continue;
        glm::vec4 tint(1, 1, 1, alpha);
        // The state colour's alpha counts too: a drawn alpha of 0.8 and a state alpha of 0.5 leave
        // 0.4.
        if (auto it = tints.find(g); it != tints.end()) tint *= it->second;
        const float s = root->scaleFactor();
        const Rect c = g->canvasRect();
        // Canvas units times the root canvas's scale factor give screen pixels, the unit of
        // everything below.
        const Rect r{c.x * s, c.y * s, c.width * s, c.height * s};
        clip(*g, screen);
        if (const auto* img = dynamic_cast<const Image*>(g)) {
            image(*img, r, tint);
        } else if (const auto* label = dynamic_cast<const Text*>(g)) {
            text(*label, r, s * rt.canvasScale().y, tint);
        }
    }
    // The last batch has to go out while its scissor, blending and vertex array are still set.
    flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Compares the wanted clip with the one in force and returns early when they match, so graphics in
// the same viewport stay in one batch.
void UiPass::clip(const Graphic& g, glm::ivec2 screen) {
    Rect area{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    const std::optional<Rect> port = ScrollRect::clipAreaOf(g);
    const bool clipped = port.has_value();
    if (clipped) area = area.intersect(*port);
    if (clipped == scissored_ &&
        (!clipped || (area.x == scissor_.x && area.y == scissor_.y &&
                      area.width == scissor_.width && area.height == scissor_.height)))
        return;
    // Quads already queued belong to the old clip and must be drawn before it changes.
    flush();
    scissored_ = clipped;
    scissor_ = area;
    if (!clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards to whole pixels so that partly covered edge pixels are kept: 10.4 to 20.2
    // becomes x = 10 and width 21 - 10 = 11. An empty area is held at 0 because glScissor rejects
    // negative sizes.
    const int x = static_cast<int>(std::floor(area.x)), y = static_cast<int>(std::floor(area.y));
    glScissor(x, y, std::max(0, static_cast<int>(std::ceil(area.xMax())) - x),
              std::max(0, static_cast<int>(std::ceil(area.yMax())) - y));
}

void UiPass::image(const Image& img, const Rect& r0, glm::vec4 tint) {
    glm::vec4 color = img.color * tint;
    // Alpha comes from the tint alone; the product above would also multiply in the image colour's
    // own alpha.
    color.a = tint.a;
    Rect r = r0;
    unsigned texture = white_;
    if (const auto& sprite = img.sprite) {
        // A solid sprite needs no texture of its own: it tints the white texel and can share a
        // batch with plain images.
        if (sprite->isSolid())
            color *= sprite->solidColor();
        else
            texture = spriteTexture(sprite);
        if (img.preserveAspect && sprite->width() > 0 && sprite->height() > 0 && r.width > 0 &&
            r.height > 0) {
            // Fits the sprite inside the rectangle and centres it: a 200 x 100 sprite (aspect 2)
            // in a 100 x 100 box becomes 100 x 50, starting 25 above the box's bottom.
            const float aspect = static_cast<float>(sprite->width()) / sprite->height();
            const glm::vec2 size = aspect > r.width / r.height
                                       ? glm::vec2(r.width, r.width / aspect)
                                       : glm::vec2(r.height * aspect, r.height);
            r = {r.center().x - size.x / 2, r.center().y - size.y / 2, size.x, size.y};
        }
    }
    if (color.a <= 0.0f) return;
    use(texture, Mode::Colour);
    const float fill = img.type == Image::Type::Filled ? img.fillAmount() : 1.0f;
    if (fill <= 0.0f) return;
    // A partial fill cuts the texture coordinates by the same share as the rectangle, so the
    // picture is cropped, not squeezed. A full fill takes this branch whatever its method.
    if (fill >= 1.0f || img.fillMethod == Image::FillMethod::Horizontal) {
        quad({r.x, r.y, r.width * fill, r.height}, {0, 0}, {fill, 1}, color);
    } else if (img.fillMethod == Image::FillMethod::Vertical) {
        quad({r.x, r.y, r.width, r.height * fill}, {0, 0}, {1, fill}, color);
    } else {
        // Radial: clockwise from the bottom, as a fan of the rectangle's edge points.
        const glm::vec2 centre = r.center(), half = r.size() * 0.5f;
        // Finds where a ray from the centre leaves the rectangle by taking the nearer of the two
        // side distances. With half sizes 50 and 30 at 45 degrees these are 70.7 and 42.4, so the
        // ray ends on the top side. The 1e9 stands in for a side the ray runs parallel to,
        // avoiding a division by zero.
        auto edge = [&](float angle) {
            const glm::vec2 d(std::cos(angle), std::sin(angle));
            const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                                     std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
            const glm::vec2 p = centre + d * t;
            const glm::vec2 uv = (p - r.min()) / glm::max(r.size(), glm::vec2(1e-6f));
            return Vertex{p.x, p.y, uv.x, uv.y, color.r, color.g, color.b, color.a};
        };
        const Vertex mid{centre.x, centre.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a};
        const int steps = std::max(4, static_cast<int>(std::ceil(64 * fill)));
        // With y up, -pi/2 points straight down and a negative sweep runs clockwise. A fill of
        // 0.25 goes from the bottom to the left side in 16 triangles.
        const float start = -kPi / 2, sweep = -2 * kPi * fill;
        for (int i = 0; i < steps; ++i)
            triangle(mid, edge(start + sweep * i / steps), edge(start + sweep * (i + 1) / steps));
    }
}

void UiPass::text(const Text& label, const Rect& r, float scale, glm::vec4 tint) {
    // The font is loaded at the first label drawn and tried only once; without a face, labels are
    // left out and images still draw.
    if (!atlas_ && !atlasTried_) {
        atlasTried_ = true;
        if (auto face = FontFace::defaultFace()) {
            atlas_ = std::make_unique<GlyphAtlas>(std::move(face));
            // Queued quads hold coordinates into the atlas, so they are drawn before its contents
            // go.
            atlas_->beforeClear = [this] { flush(); };
        }
    }
    if (!atlas_ || label.text.empty()) return;
    TextLayout::Style style;
    style.size = label.fontSize;
    style.scale = scale;
    style.alignment = label.alignment;
    style.fontStyle = label.fontStyle;
    style.wordWrap = label.wordWrap;
    style.richText = label.richText;
    style.color = label.color * tint;
    style.color.a = tint.a;
    if (label.keepOnScreen) {
        // Clear of the side by the outline or shadow drawn round the glyphs.
        const float rim = label.outlineColor.a > 0.0f ? label.outlineWidth : label.fontSize / 12;
        // A 36-unit label without an outline at scale 1 has a rim of 3 and a margin of 4, so on a
        // 1080-pixel screen its lines are kept between 4 and 1076.
        const float margin = rim * scale + 1.0f;
        style.keepWithin = true;
        style.within = {margin, 0, std::max(0.0f, screenWidth_ - 2 * margin), 0};
    }
    const TextLayoutResult laid = TextLayout::layout(atlas_->face(), label.text, r, style);
    // Judged from the label's base colour, not from colour tags inside the text. Only bright text
    // gets the shadow: white gives 1.0, while mid grey at 0.5 stays below the limit.
    const float luminance = glm::dot(glm::vec3(style.color), glm::vec3(0.3f, 0.59f, 0.11f));
    if (label.outlineColor.a > 0.0f) {
        const glm::vec4 outline = label.outlineColor * glm::vec4(1, 1, 1, tint.a);
        const float d = std::max(1.0f, label.outlineWidth * scale);
        for (int i = 0; i < 8; ++i) {
            // Rounding keeps the copies on whole pixels: at distance 2 the diagonal offset of 1.41
            // becomes 1.
            const float a = static_cast<float>(i) * 0.785398f;  // eight ways round
            glyphs(laid, {std::round(std::cos(a) * d), std::round(std::sin(a) * d)}, &outline);
        }
    } else if (label.shadowColor.a > 0.0f && luminance > 0.6f) {
        const glm::vec4 shadow = label.shadowColor;
        const float d = std::max(1.0f, std::round(label.fontSize * scale / 12.0f));
        glyphs(laid, {d, -d}, &shadow);
    }
    // Drawn last so that the text lies over its outline or shadow.
    glyphs(laid, {0, 0}, nullptr);
}

// Draws laid-out glyphs moved by `offset` pixels, in `color` when given, else their own.
void UiPass::glyphs(const TextLayoutResult& laid, glm::vec2 offset, const glm::vec4* color) {
    for (const PlacedGlyph& pg0 : laid.glyphs) {
        PlacedGlyph pg = pg0;
        pg.pen += offset;
        // The glyph's own alpha is kept in the product, so see-through text has an equally faded
        // outline or shadow.
        if (color) pg.color = glm::vec4(glm::vec3(*color), color->a * pg0.color.a);
        const int px = static_cast<int>(std::lround(pg.size));
        // This lookup can flush the batch through beforeClear, so it comes before this glyph's
        // quad is queued.
        const GlyphAtlas::Glyph& g = atlas_->glyph(pg.codepoint, px);
        if (g.width == 0) continue;
        use(atlas_->texture(), Mode::Coverage);
        // The pen is snapped to the nearest whole pixel, 10.6 to 11, before the bitmap's offset is
        // added.
        const float x = std::floor(pg.pen.x + 0.5f) + g.left;
        const float top = std::floor(pg.pen.y + 0.5f) - g.top;
        const Rect q{x, top - g.height, static_cast<float>(g.width), static_cast<float>(g.height)};
        const float shear = pg.italic ? kItalicShear : 0.0f;
        // Makes the slant pivot on the baseline, not on the bitmap's bottom: a glyph reaching 5
        // pixels below it gets a shift of 1, so its lower edge moves 1 pixel left.
        const float baseShift = pg.italic ? -kItalicShear * (q.y - pg.pen.y) : 0.0f;
        const Rect qs{q.x - baseShift, q.y, q.width, q.height};
        // The v coordinates are swapped because quad() takes the lower-left corner first, while
        // the glyph's uv0.y belongs to its top.
        quad(qs, {g.uv0.x, g.uv1.y}, {g.uv1.x, g.uv0.y}, pg.color, shear);
        // Bold is a second copy moved right by a 24th of the size, at least one pixel: 2 pixels at
        // size 48.
        if (pg.bold)
            quad({qs.x + std::max(1.0f, pg.size / 24), qs.y, qs.width, qs.height},
                 {g.uv0.x, g.uv1.y}, {g.uv1.x, g.uv0.y}, pg.color, shear);
    }
}

void UiPass::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    batch_.insert(batch_.end(), {a, b, c});
}

// uv0 is the texture coordinate of the lower-left corner, uv1 of the upper-right; shear moves
// the top edge right by shear * height (italic).
void UiPass::quad(const Rect& r, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 c, float shear) {
    const float dx = shear * r.height;
    const Vertex a{r.x, r.y, uv0.x, uv0.y, c.r, c.g, c.b, c.a};
    const Vertex b{r.xMax(), r.y, uv1.x, uv0.y, c.r, c.g, c.b, c.a};
    const Vertex d{r.xMax() + dx, r.yMax(), uv1.x, uv1.y, c.r, c.g, c.b, c.a};
    const Vertex e{r.x + dx, r.yMax(), uv0.x, uv1.y, c.r, c.g, c.b, c.a};
    triangle(a, b, d);
    triangle(a, d, e);
}

// Must be called before queueing quads for a texture, since a whole batch is drawn with a single
// texture and mode.
void UiPass::use(unsigned texture, Mode mode) {
    if (texture == batchTexture_ && mode == batchMode_) return;
    flush();
    batchTexture_ = texture;
    batchMode_ = mode;
}

// Also runs in the middle of text() through the atlas callback, so it must leave the batch empty
// and ready for more.
void UiPass::flush() {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glUniform1i(program_.uniform("uCoverage"), batchMode_ == Mode::Coverage ? 1 : 0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                 batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}

unsigned UiPass::spriteTexture(const std::shared_ptr<const Sprite>& sprite) {
    SpriteTexture& entry = sprites_[sprite.get()];
    // A new sprite may be allocated at a dead one's address. The weak pointer tells them apart,
    // and the pixels are then uploaded again into the same texture name. For a sprite still alive,
    // later pixel changes are not picked up.
    if (entry.texture && entry.sprite.lock() == sprite) return entry.texture;
    if (!entry.texture) glGenTextures(1, &entry.texture);
    entry.sprite = sprite;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sprite rows start at the bottom, as GL's texture rows do.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width(), sprite->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, sprite->pixels()->data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, linear filtering at the border would blend in texels from the opposite
    // side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return entry.texture;
}

void UiPass::pruneSprites() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zg
