/*
 * Builds the shop and the court chooser the first time their buttons are pressed, then leaves them
 * in the scene for later visits. The work here is wiring: lists of picture cells, a marker over
 * each list, button groups and two showroom cameras are made, then handed to the shop's manager,
 * its menu and the court marker through their fields. While a list is shown, its tracker compares
 * the marker's centre with the cells and passes a change on to the handlers on the marker, so
 * browsing is driven by scrolling. The order of building matters: a list's cells exist before its
 * starting place is set, and the manager sets up its buttons after the fields that hold them are
 * filled. Callbacks hold Refs and check them, so one that outlives its target does nothing.
 */
#include "scenes/ShopScreenBuilder.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "localization/LocalizationUIText.h"
#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/BoxCollider.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody.h"
#include "platform/ScrollRect.h"
#include "platform/SphereCollider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/HideWhileShown.h"
#include "scenes/MatchTuning.h"
#include "scenes/ShopCatalogue.h"
#include "scenes/StickerAlbumBuilder.h"
#include "scenes/UiKit.h"
#include "services/consent/Consent.h"
#include "shop/CoursCollider.h"
#include "shop/ShopItems.h"
#include "shop/ShopManager.h"
#include "shop/ShopMenu.h"

namespace zg {

namespace {

// Cells are 150 wide and 170 apart, which leaves a gap of 20. The spacing is also the scroll step:
// tracker, cell placing and startAt all use it, so a cell's index and the content's offset agree
// only while they share this value.
constexpr float kCell = 150, kSpacing = 170, kListY = -185, kListHeight = 190;
// The lists' band is wider than any screen the game lays out for (20:9 at 720 is 1600), so it
// runs to both edges; the first cell starts under the marker at its middle.
constexpr float kStripWidth = 2400;
// Translucent, so the showroom stays visible behind a list.
constexpr glm::vec4 kPanelColour{0.06f, 0.08f, 0.2f, 0.78f};
// Used both when a cell is built and when CellLock repaints it; the two places must agree on the
// colours.
constexpr glm::vec4 kCellColour{0.96f, 0.97f, 1.0f, 1}, kCellLocked{0.72f, 0.74f, 0.8f, 1};

// The showrooms' floors hang under their cameras (shown and hidden with them) but stand level.
const glm::quat kLevel{1, 0, 0, 0};
// The ground's push (500) turns this ball round when it meets it at half of 10 m/s. A little
// air drag settles the bounce at about a metre and a half; without it the heights wander apart
// (one high, one low) until the ball leaves the view.
constexpr float kShowroomBallMass = 50;
// Applied to the showroom ball's body, whose material gives back full bounce, so the drag is what
// takes speed away between bounces.
constexpr float kShowroomBallDrag = 0.3f;
constexpr float kShowroomDrop = 2.0f;

// The list's marker meets the cell whose rectangle holds its centre, as a 2D trigger would:
// entering calls the marker's handler and grows the cell, leaving shrinks it. A cell tapped is
// scrolled under the marker; a released list settles with the nearest cell under it.
class ShopListMarker : public Component {
public:
    // Set by list() after the component is added. Update does nothing until both the scroll with
    // its content and the marker can be reached.
    Ref<ScrollRect> scroll;
    Ref<GameObject> marker;
    // In index order: a cell's position here is the number centre() takes and the one kept in
    // `met`, so cells must be appended in the order they are laid out.
    std::vector<Ref<GameObject>> cells;
    // Index of the cell under the marker, -1 for none. Starting at -1 makes the first Update
    // report the cell the list opens on as a fresh entry.
    int met = -1;

    // Only notes the goal; Update does the moving over the next frames. A second tap before
    // arrival simply replaces the goal.
    void centre(int i) { target_ = i; }
    // Runs in two steps: first moves the content toward a tapped cell, if there is one, then looks
    // for the cell under the marker. Since the search follows the move, it sees this frame's
    // position, whether the list was dragged or eased.
    void Update() override {
        ScrollRect* s = scroll.get();
        GameObject* m = marker.get();
        if (!s || !m || !s->content) return;
        RectTransform& content = *s->content;
        if (target_ >= 0) {
            // The content starts with cell 0 under the marker, so cell i comes there when the
            // content is shifted left by i spacings: cell 3 wants -510.
            const float want = -kSpacing * static_cast<float>(target_);
            glm::vec2 p = content.anchoredPosition();
            // Covers a share of the remaining distance each frame: at 60 frames a second 12/60 =
            // 0.2, so from 170 away the first step is 34. The cap at 1 keeps a frame longer than
            // 1/12 second from overshooting. Unscaled time lets the list move while the game's
            // clock is slowed or stopped.
            p.x += (want - p.x) * std::min(1.0f, 12.0f * world().time().unscaledDeltaTime());
            // The easing only ever closes part of the gap, so the last unit is jumped. Clearing
            // the target then gives the list back to the player's finger.
            if (std::abs(want - p.x) < 1) {
                p.x = want;
                target_ = -1;
            }
            // The scroll's leftover glide would pull against the easing, so it is cancelled for as
            // long as a target is set.
            s->setVelocity({0, 0});
            content.setAnchoredPosition(p);
        }
        // Marker and cells hang under different parents, the panel and the moving content, so they
        // are compared in canvas coordinates.
        const glm::vec2 at = RectTransform::of(*m).canvasRect().center();
        int now = -1;
        // If two rectangles held the point, the later cell would win. In the gap between two cells
        // nothing holds it and `now` stays -1.
        for (size_t i = 0; i < cells.size(); ++i)
            if (GameObject* c = cells[i].get())
                if (RectTransform::of(*c).canvasRect().contains(at)) now = static_cast<int>(i);
        // Handlers hear about changes, not every frame. A list at rest over one cell reports it
        // once.
        if (now == met) return;
        // The old cell shrinks before the new one grows. Only the cell's scale hears of the
        // leaving; the marker's handlers get no exit call. The marker must carry a BoxCollider2D,
        // since it is dereferenced here without a check; list() and ensureCourts both see to that.
        if (met >= 0)
            if (GameObject* old = cells[static_cast<size_t>(met)].get())
                if (auto* scale = old->getComponent<ShopItemScale>())
                    scale->OnTriggerExit2D(*m->getComponent<BoxCollider2D>());
        // Recorded before the early returns below, so moving into a gap counts as a change and
        // returning to the same cell reports it again.
        met = now;
        if (now < 0) return;
        GameObject* cell = cells[static_cast<size_t>(now)].get();
        // A cell without a box is neither grown nor reported, because the box is what the handlers
        // receive as the thing they met.
        auto* box = cell ? cell->getComponent<BoxCollider2D>() : nullptr;
        if (!box) return;
        if (auto* scale = cell->getComponent<ShopItemScale>())
            scale->OnTriggerEnter2D(*m->getComponent<BoxCollider2D>());
        // Goes to every component on the marker object, so a handler such as ShopCollider or
        // CoursCollider needs only to sit there. Skipping `this` guards against a loop back into
        // the tracker if it were put on the marker itself; list() puts it on the panel.
        for (Component* c : m->getComponents<Component>())
            if (c != this) c->OnTriggerEnter2D(*box);
    }

private:
    int target_ = -1;
};

// A canvas the shop switched off while it is open.
class RestoreOnClose : public Component {
public:
    // Added to the ShopMenu object by the shop button when it switches a canvas off, and removed
    // by the Close button after switching it on again. Its presence is the record that there is
    // something to restore.
    Ref<Canvas> canvas;
};

// A cell's padlock follows its entry, so an unlock made in the open shop (a video, dollars)
// takes it off at once rather than at the next build of the shop.
class CellLock : public Component {
public:
    // Asked every frame while the cell is active, so it should stay cheap. If empty, the cell is
    // left as it is.
    std::function<bool()> locked;
    Ref<GameObject> badge;
    void OnEnable() override { Update(); }  // a list shown again after an unlock elsewhere
    // Acts only when badge and entry disagree. After an unlock locked() gives false while the
    // badge is still on, so the badge goes off and the cell takes its light colour; the next frame
    // finds the two in step and returns. It works the same way in the other direction.
    void Update() override {
        GameObject* b = badge.get();
        if (!b || !locked || locked() == b->activeSelf()) return;
        b->setActive(!b->activeSelf());
        if (auto* cell = gameObject().getComponent<Image>())
            cell->color = b->activeSelf() ? kCellLocked : kCellColour;
    }
};

// Makes the question a cell's padlock asks: is entry i of this list still locked? The list is
// named by a member pointer and looked up on every call, so the answer follows the manager's
// current records even if the vector is refilled or moved.
template <class Record>
std::function<bool()> lockOf(ShopManager& shop, std::vector<Record> ShopManager::*list, int i) {
    return [s = Ref<ShopManager>(shop), list, i] {
        const ShopManager* m = s.get();
        // A manager that is gone or an index outside the list counts as not locked, so no padlock
        // is shown for an entry that cannot be read.
        if (!m || i < 0 || static_cast<size_t>(i) >= (m->*list).size()) return false;
        return static_cast<bool>((m->*list)[static_cast<size_t>(i)].needToUnlock);
    };
}

// The showroom ball wears the look of the ball being browsed or worn.
class ShowroomBallLook : public Component {
public:
    Ref<ShopManager> shop;
    // Position in this list is the ball's index, as compared with currentBallID, so the order from
    // showroomLooks() must be kept.
    std::vector<Ref<GameObject>> looks;
    // Polls the manager instead of being told, so browsing and selecting need no knowledge of the
    // showroom. Looks are switched only when their state is wrong; if currentBallID matches no
    // look, all of them end up hidden.
    void Update() override {
        ShopManager* s = shop.get();
        if (!s) return;
        for (size_t i = 0; i < looks.size(); ++i)
            if (GameObject* l = looks[i].get())
                if (l->activeSelf() != (static_cast<int>(i) == s->currentBallID))
                    l->setActive(static_cast<int>(i) == s->currentBallID);
    }
};

// Turns a menu method into a button callback. The Ref is checked at the time of the press, so a
// button that outlives the menu does nothing.
std::function<void()> call(Ref<ShopMenu> menu, void (ShopMenu::*op)()) {
    return [menu, op] {
        if (ShopMenu* m = menu.get()) (m->*op)();
    };
}
// The same for methods of the shop's manager.
std::function<void()> call(Ref<ShopManager> shop, void (ShopManager::*op)()) {
    return [shop, op] {
        if (ShopManager* s = shop.get()) (s->*op)();
    };
}

// Makes a child centred on its parent, with `pos` counted from the parent's middle. Callers that
// need another anchor pin the result afterwards.
GameObject& at(World& w, GameObject& parent, const std::string& name, glm::vec2 pos,
               glm::vec2 size) {
    GameObject& o = w.createObject(name, &parent);
    RectTransform::of(o).setFixed({0.5f, 0.5f}, size, pos);
    return o;
}

// --- Pictures ----------------------------------------------------------------------------------
// Each cell's picture is drawn from its entry's look: shape first, colour second.

using Px = glm::vec4;
// Signed distance in pixels: negative inside, 0 on the rim, positive outside. The pictures combine
// such distances: std::max keeps what two shapes share, subtracting a number grows a shape, and
// abs(d) - t leaves an outline 2t wide.
float circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
// Signed distance to a box with half size h. With h {18, 24}, a point 20 to the right of the
// centre gives q = (2, -24) and so 2 outside. The first term measures outside the box, the second
// inside, and one of them is always 0. Subtracting r from the result also rounds the corners by r.
float boxd(glm::vec2 p, glm::vec2 c, glm::vec2 h) {
    const glm::vec2 q = glm::abs(p - c) - h;
    return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f);
}
// Lays one shape over what is drawn so far. Coverage falls from 1 at half a pixel inside the edge
// to 0 at half a pixel outside, which gives a smooth edge one pixel wide. Colour is weighted by
// coverage: an opaque shape at distance 0 over nothing leaves half its colour and alpha 0.5.
Px over(Px under, Px top, float dist) {
    const float a = std::clamp(0.5f - dist, 0.0f, 1.0f) * top.a;
    return under * (1 - a) + Px(glm::vec3(top), 1) * a;
}

// Draws a small front view from the same look record that describes the character, so proportions
// and colours follow it. The look is captured by value and need not outlive the call. Later shapes
// cover earlier ones, so the order below is body, head, hair, gear, face.
std::shared_ptr<const Sprite> characterPicture(const std::string& id,
                                               const tuning::CharacterLook& l) {
    return Sprite::draw("shop-" + id, 96, 96, [l](int x, int y) {
        const glm::vec2 p(x + 0.5f, y + 0.5f);
        Px c(0);
        // With all three factors at 1 the torso is 30 high with a half width of 20, before
        // rounding, and the head has radius 16.
        const float body = 20 * l.bulk, tall = 30 * l.tall, head = 16 * l.headScale;
        // Stands on y = 8, with y counted upward. Subtracting 6 rounds the torso and also grows it
        // by 6 on each side.
        c = over(c, l.shirt, boxd(p, {48, 8 + tall * 0.5f}, {body, tall * 0.5f}) - 6);
        c = over(c, l.trim, boxd(p, {48, 10}, {body, 4}));
        // The head rests just above the torso whatever their sizes: with factors of 1 the centre
        // is at 8 + 30 + 16 + 2 = 56. Hair, gear and face are placed from this point in parts of
        // the head's radius, so they scale with it.
        const glm::vec2 hc{48, 8 + tall + head + 2};
        c = over(c, l.skin, circle(p, hc, head));
        using tuning::Hair;
        // std::max cuts a circle one pixel larger than the head by a level line, keeping the part
        // above 0.3 of the radius. For a head of 16 at y = 56 the cap starts at about y = 61.
        if (l.hair == Hair::Cap)
            c = over(c, l.hairColour, std::max(circle(p, hc, head + 1), hc.y + head * 0.3f - p.y));
        // Five dots side by side, 0.4 of a radius apart: for a head of 16 they run from 12.8 left
        // of the middle to 12.8 right of it.
        if (l.hair == Hair::Spikes)
            for (int i = -2; i <= 2; ++i)
                c = over(c, l.hairColour,
                         circle(p, hc + glm::vec2(i * head * 0.4f, head * 0.95f), 4));
        if (l.hair == Hair::Bun)
            c = over(c, l.hairColour, circle(p, hc + glm::vec2(0, head * 1.05f), head * 0.45f));
        if (l.hair == Hair::Mohawk)
            c = over(c, l.hairColour, boxd(p, hc + glm::vec2(0, head * 0.9f), {3, head * 0.4f}));
        // Gear is a set of flags, unlike hair and face, so the crown and the horns are tested
        // separately and can appear together.
        if (l.gear & tuning::kGearCrown)
            c = over(c, tuning::kTrophyColour,
                     boxd(p, hc + glm::vec2(0, head * 1.15f), {head * 0.6f, 4}));
        if (l.gear & tuning::kGearHorns)
            for (float s : {-1.0f, 1.0f})
                c = over(c, {0.95f, 0.9f, 0.78f, 1},
                         circle(p, hc + glm::vec2(s * head * 0.8f, head * 0.9f), 4));
        const Px dark{0.08f, 0.08f, 0.1f, 1};
        // Shades and mask share one bar across the eyes and differ in colour alone; any other face
        // gets two dots for eyes. This comes last so that hair cannot cover the face.
        if (l.face == tuning::Face::Shades || l.face == tuning::Face::Mask)
            c = over(c, l.face == tuning::Face::Mask ? l.trim : dark,
                     boxd(p, hc + glm::vec2(0, 2), {head * 0.8f, 3}));
        else
            for (float s : {-1.0f, 1.0f})
                c = over(c, dark, circle(p, hc + glm::vec2(s * head * 0.38f, 2), 2.2f));
        return c;
    });
}

// Draws the picture of a hat, a pair of glasses, a ball or a court, in that order for `kind` 0 to
// 3. The icon's shape number means something different for each kind, so it must come from the
// matching catalogue function.
std::shared_ptr<const Sprite> iconPicture(const std::string& id, int kind,
                                          const catalogue::Icon& ic) {
    return Sprite::draw("shop-" + id, 96, 96, [kind, ic](int x, int y) {
        const glm::vec2 p(x + 0.5f, y + 0.5f);
        Px c(0);
        const Px m = ic.main, a = ic.accent;
        switch (kind) {
            case 0:  // hats
                switch (ic.shape) {
                    case 0:
                        // The circle is cut at y = 40 by std::max, leaving the dome above that
                        // line. The other domed hats are cut the same way at their own heights.
                        c = over(c, m, std::max(circle(p, {48, 40}, 28), 40 - p.y));
                        // The factor darkens the colour but also lowers its alpha to 0.8, so where
                        // the peak crosses the dome a fifth of the dome's colour remains.
                        c = over(c, m * 0.8f, boxd(p, {66, 40}, {22, 4}));
                        break;
                    case 1:
                        c = over(c, m, boxd(p, {48, 58}, {18, 24}));
                        c = over(c, m, boxd(p, {48, 34}, {34, 4}));
                        c = over(c, a, boxd(p, {48, 42}, {18, 4}));
                        break;
                    case 2:
                        c = over(c, m, boxd(p, {48, 40}, {28, 10}));
                        for (int i = 0; i < 5; ++i)
                            c = over(c, m, circle(p, {20.0f + 14 * i, 56}, 6));
                        c = over(c, a, circle(p, {48, 40}, 5));
                        break;
                    case 3:
                        // Six layers, each 9 higher and 4 narrower per side than the one below.
                        // Half a height of 4.5 makes neighbours just touch. The half widths run
                        // 26, 22, 18, 14, 10, 6 and the accent colour comes first, at the bottom.
                        for (int i = 0; i < 6; ++i)
                            c = over(c, i % 2 ? m : a,
                                     boxd(p, {48, 26.0f + 9 * i}, {26.0f - 4 * i, 4.5f}));
                        c = over(c, tuning::kTrophyColour, circle(p, {48, 82}, 6));
                        break;
                    case 4:
                        c = over(c, m, boxd(p, {48, 36}, {40, 5}));
                        c = over(c, m, boxd(p, {48, 52}, {18, 14}) - 4);
                        c = over(c, a, boxd(p, {48, 42}, {19, 3}));
                        break;
                    case 5:
                        c = over(c, m, std::max(circle(p, {48, 36}, 28), 30 - p.y));
                        c = over(c, a, boxd(p, {48, 32}, {29, 5}));
                        c = over(c, a, circle(p, {48, 70}, 9));
                        break;
                    case 6:
                        c = over(c, m, std::max(circle(p, {48, 36}, 26), 32 - p.y));
                        for (float s : {-1.0f, 1.0f})
                            c = over(c, a, circle(p, {48 + s * 32, 58}, 7));
                        break;
                    default:
                        c = over(c, m, std::max(circle(p, {48, 36}, 26), 36 - p.y));
                        c = over(c, Px{0.2f, 0.2f, 0.2f, 1}, boxd(p, {48, 66}, {2, 6}));
                        c = over(c, a, boxd(p, {48, 74}, {30, 3}));
                        break;
                }
                break;
            case 1:  // glasses
                switch (ic.shape) {
                    case 0:
                        // Drawn in a fixed grey, without the entry's colours: a ring 6 pixels
                        // thick with a thin outlined bar inside.
                        c = over(c, Px{0.6f, 0.6f, 0.65f, 1},
                                 std::abs(circle(p, {48, 48}, 24)) - 3);
                        c = over(c, Px{0.6f, 0.6f, 0.65f, 1},
                                 std::abs(boxd(p, {48, 48}, {16, 2})) - 1);
                        break;
                    case 1:
                        for (float s : {-1.0f, 1.0f})
                            c = over(c, m, std::abs(circle(p, {48 + s * 20, 48}, 14)) - 2.5f);
                        break;
                    case 2:
                        for (float s : {-1.0f, 1.0f})
                            c = over(c, m, boxd(p, {48 + s * 20, 46}, {15, 10}));
                        break;
                    case 3:
                        for (float s : {-1.0f, 1.0f}) {
                            c = over(c, m, boxd(p, {48 + s * 20, 48}, {10, 10}));
                            // A second square, turned 45 degrees, over the first gives an
                            // eight-pointed star. The point is turned instead of the box, and
                            // 0.7071 keeps its length: 13 to the right of the centre becomes about
                            // (9.2, 9.2), inside the turned square of half size 10 though outside
                            // the upright one.
                            const glm::vec2 q = p - glm::vec2(48 + s * 20, 48);
                            c = over(
                                c, m,
                                boxd(glm::vec2(q.x + q.y, q.x - q.y) * 0.7071f, {0, 0}, {10, 10}));
                        }
                        break;
                    case 4:
                        c = over(c, m, boxd(p, {48, 48}, {38, 9}));
                        break;
                    default:
                        c = over(c, m, std::abs(circle(p, {56, 52}, 16)) - 3);
                        c = over(c, m, boxd(p, {66, 26}, {1.5f, 12}));
                        break;
                }
                // The bridge between two lenses. Shapes 0 and 5 are single rings and have nothing
                // to join.
                if (ic.shape != 0 && ic.shape != 5) c = over(c, m, boxd(p, {48, 50}, {6, 2}));
                break;
            case 2: {  // balls
                const float d = circle(p, {48, 48}, 34);
                c = over(c, m, d);
                // Patterns are confined to the disc and assigned outright, not blended through
                // over(), so the borders between their colours are hard.
                if (d < 0) {
                    const glm::vec2 q = p - glm::vec2(48, 48);
                    switch (ic.shape) {
                        case 0:
                            // A band tilted along a slope of 0.3, 12 pixels high at any given x.
                            if (std::abs(q.y - 0.3f * q.x) < 6) c = a;
                            break;
                        case 1: {
                            const float ang = std::atan2(q.y, q.x);
                            // Splits the full turn into six wedges of 60 degrees. The two rounded
                            // constants keep the number within 0 to 5 even at the ends of atan2's
                            // range.
                            const int seg = static_cast<int>((ang + 3.1416f) / 1.0472f);
                            // Odd wedges keep the main colour. Of the even ones, 0 takes the
                            // accent and 2 and 4 take the blue, since 2 % 3 and 4 % 3 are not 0.
                            if (seg % 2 == 0) c = seg % 3 == 0 ? a : Px{0.15f, 0.45f, 0.95f, 1};
                        } break;
                        case 4:
                            // Stripes 8 wide. Inside the disc q.x lies between -34 and 34, so
                            // adding 40 keeps the quotient positive; without it the cast would
                            // round toward zero from both sides and make the middle stripe twice
                            // as wide.
                            if (static_cast<int>((q.x + 40) / 8) % 2 == 0) c = a;
                            break;
                        default:
                            break;
                    }
                }
                // These two shapes reach beyond the disc and so are drawn outside the d < 0 block.
                // This one is a flat outline 46 to each side of the centre, while the ball's
                // radius is 34.
                if (ic.shape == 2) c = over(c, a, std::abs(boxd(p, {48, 48}, {46, 4})) - 1);
                if (ic.shape == 3)
                    for (int i = 0; i < 8; ++i) {
                        // About 45 degrees per step. With centres 38 from the middle and radius 5,
                        // the dots cover 33 to 43 and so straddle the ball's rim at 34.
                        const float ang = 0.785f * i;
                        c = over(
                            c, a,
                            circle(p, glm::vec2(48 + std::cos(ang) * 38, 48 + std::sin(ang) * 38),
                                   5));
                    }
                break;
            }
            default: {  // courts
                // Surroundings in the accent colour, the playing area in the main colour, and a
                // white line across its middle.
                c = over(c, a, boxd(p, {48, 48}, {46, 46}) - 2);
                c = over(c, m, boxd(p, {48, 40}, {38, 20}));
                c = over(c, Px{1, 1, 1, 1}, boxd(p, {48, 40}, {1.5f, 20}));
                break;
            }
        }
        return c;
    });
}

std::shared_ptr<const Sprite> lockPicture() {
    // Drawn once and shared by all padlock badges, as it depends on no entry.
    static auto s = Sprite::draw("shop-lock", 40, 40, [](int x, int y) {
        const glm::vec2 p(x + 0.5f, y + 0.5f);
        Px c = over(Px(0), Px{0.1f, 0.1f, 0.15f, 0.9f}, circle(p, {20, 20}, 19));
        c = over(c, Px{1, 0.85f, 0.2f, 1}, boxd(p, {20, 15}, {9, 7}));
        // The shackle is a ring whose lower part is removed: below y = 22 the added term raises
        // the distance quickly. That line is the top of the lock's body, at 15 + 7.
        c = over(c, Px{1, 0.85f, 0.2f, 1},
                 std::abs(circle(p, {20, 24}, 7)) - 2 + std::max(0.0f, 22 - p.y));
        return c;
    });
    return s;
}

// The selection marker: a rounded frame round the cell under it.
std::shared_ptr<const Sprite> markerRing() {
    static auto s = Sprite::draw("shop-marker", 166, 166, [](int x, int y) {
        // The box of 61 grown by 20 reaches 81 from the centre, two pixels inside the 166 picture.
        // The next line keeps distances from -7 to 0, a frame 7 wide. It is drawn in white,
        // leaving the colour to the Image that shows it.
        const float d = boxd(glm::vec2(x + 0.5f, y + 0.5f), {83, 83}, {61, 61}) - 20;
        return over(Px(0), Px(1), std::abs(d + 3.5f) - 3.5f);
    });
    return s;
}

// --- Lists ---------------------------------------------------------------------------------------

struct List {
    // Plain pointers for the builder to wire up while it runs. They own nothing; whatever must
    // last is stored in a Ref field.
    GameObject* panel;
    GameObject* marker;
    ShopListMarker* tracker;
};

// A panel holding a horizontal list of `count` cells under a marker.
List list(World& w, GameObject& canvas, const std::string& panelName, const std::string& markerName,
          const std::string& cellPrefix, int count,
          const std::function<void(GameObject&, int)>& dress) {
    GameObject& panel = ui::panel(w, canvas, panelName, false);
    GameObject& strip = at(w, panel, panelName + "Strip", {0, kListY}, {kStripWidth, kListHeight});
    strip.addComponent<Image>().color = kPanelColour;
    ui::pinTo(strip, {0.5f, 0});
    auto& scroll = strip.addComponent<ScrollRect>();
    scroll.vertical = false;
    GameObject& content = w.createObject(panelName + "Content", &strip);
    auto& crt = RectTransform::of(content);
    // Exactly enough travel to bring the first and the last cell under the marker. With 8 cells
    // the width is 2400 + 7 * 170 = 3590, so the content can move 1190, seven steps.
    const float width = kStripWidth + kSpacing * static_cast<float>(count - 1);
    crt.setAnchors({0, 0.5f}, {0, 0.5f});
    // With anchor and pivot both at the left, the anchored x is the position of the content's left
    // edge. The offsets of -kSpacing * i in the tracker and in startAt rely on this.
    crt.setPivot({0, 0.5f});
    crt.setSizeDelta({width, kListHeight});
    crt.setAnchoredPosition({0, 0});
    scroll.content = crt;
    // A child of the panel and not of the content, so it stays put while the cells pass beneath.
    // Its size matches the ring's picture, 150 + 16 = 166.
    GameObject& marker = at(w, panel, markerName, {0, kListY}, {kCell + 16, kCell + 16});
    ui::pinTo(marker, {0.5f, 0});
    auto& frame = marker.addComponent<Image>();
    frame.sprite = markerRing();
    frame.color = {1.0f, 0.8f, 0.2f, 1};
    // The marker lies over the chosen cell and would otherwise catch the taps and drags meant for
    // it.
    frame.raycastTarget = false;
    marker.addComponent<BoxCollider2D>().setIsTrigger(true);
    auto& tracker = panel.addComponent<ShopListMarker>();
    tracker.scroll = scroll;
    tracker.marker = marker;
    for (int i = 0; i < count; ++i) {
        GameObject& cell = w.createObject(cellPrefix + std::to_string(i), &content);
        auto& rt = RectTransform::of(cell);
        rt.setAnchors({0, 0.5f}, {0, 0.5f});
        rt.setSizeDelta({kCell, kCell});
        // Cell 0 is at 1200, the middle of the strip. Cell 2 is at 1540, and a content offset of
        // -340 brings it back to 1200.
        rt.setAnchoredPosition({kStripWidth * 0.5f + kSpacing * static_cast<float>(i), 0});
        auto& bg = cell.addComponent<Image>();
        bg.sprite = ui::roundedBox(150, 150, 20);
        bg.color = kCellColour;
        cell.addComponent<ShopID>().shopMyID = i;
        cell.addComponent<ShopItemScale>();
        // Required by the tracker, which hands this box to the marker's handlers and passes over a
        // cell that has none.
        cell.addComponent<BoxCollider2D>().setSize({kCell, kCell});
        auto& press = cell.addComponent<Button>();
        Ref<ShopListMarker> t(tracker);
        // A tap only starts the scroll. The entry is reported once the marker meets its cell, so
        // tapping and dragging take the same path.
        press.onClick.addListener([t, i] {
            if (ShopListMarker* m = t.get()) m->centre(i);
        });
        // Runs after the cell has its Image and ShopID, because picture() fetches both without a
        // check.
        dress(cell, i);
        tracker.cells.push_back(cell);
    }
    // The marker's frame is drawn over the cells.
    marker.transform().setAsLastSibling();
    return {&panel, &marker, &tracker};
}

// `locked` empty: the cell never shows a padlock.
void picture(World& w, GameObject& cell, std::shared_ptr<const Sprite> sprite,
             std::function<bool()> locked) {
    GameObject& icon = at(w, cell, "imageOfMe", {0, 8}, {112, 112});
    auto& img = icon.addComponent<Image>();
    img.sprite = std::move(sprite);
    img.raycastTarget = false;
    // Kept where others can find the picture again: ensureCourts resizes it and passes it to the
    // court marker.
    cell.getComponent<ShopID>()->imageOfMe = img;
    // Asked once at build time: an entry already open gets neither badge nor follower. CellLock
    // takes over the question afterwards, which is why it is moved only after this call.
    if (locked && locked()) {
        cell.getComponent<Image>()->color = kCellLocked;
        GameObject& lock = at(w, cell, "lockBadge", {48, -48}, {40, 40});
        auto& l = lock.addComponent<Image>();
        l.sprite = lockPicture();
        l.raycastTarget = false;
        auto& follow = cell.addComponent<CellLock>();
        follow.locked = std::move(locked);
        follow.badge = lock;
    }
}

Text& sideLabel(World& w, GameObject& parent, const std::string& name, glm::vec2 pos) {
    Text& t = ui::label(w, parent, name, "", pos, {380, 50});
    ui::pinTo(t.gameObject(), {1, 0.5f});
    return t;
}

// A control or label of a kind's group: its name and the field of the owner it fills, if any.
template <class Owner>
struct Field {
    // No name means the control is not made at all. A name without a field means it is made, but
    // nobody is given a Ref to it.
    const char* name = nullptr;
    Ref<GameObject> Owner::*field = nullptr;
};
template <class Owner>
struct LabelField {
    const char* name;
    // Unlike a control's field this one is not optional: controlGroup writes through it unchecked.
    Ref<Text> Owner::*field;
    glm::vec2 pos;
};
// The shop's controls are named as the fields that hold them.
// clang-format off
#define ZG_SHOP_FIELD(f) Field<ShopManager>{#f, &ShopManager::f}
#define ZG_SHOP_LABEL(f, x, y) LabelField<ShopManager>{#f, &ShopManager::f, {x, y}}
// clang-format on

// One kind's controls on the right of the showroom: select, the worn mark, the locked mark,
// watch a video, buy (a kind without one gives no name), then its labels.
template <class Owner>
GameObject& controlGroup(World& w, GameObject& canvas, Owner& owner, const std::string& name,
                         const std::array<Field<Owner>, 5>& fields,
                         std::initializer_list<LabelField<Owner>> labels,
                         std::function<void()> onSelect, std::function<void()> onWatch,
                         std::function<void()> onBuy) {
    // The template lets the shop's manager and the court marker share one layout: the member
    // pointers say where in the owner each control is stored. The index into `fields` fixes a
    // control's caption, callback, colour and place, so callers must keep the order.
    GameObject& g = ui::panel(w, canvas, name, false);
    GameObject& card = ui::card(w, g, name + "Card", {420, 300}, {420, 100});
    ui::pinTo(card, {1, 0.5f});
    const std::pair<const char*, std::function<void()>> actions[] = {{"Select", onSelect},
                                                                     {"Selected", nullptr},
                                                                     {"LOCKED", nullptr},
                                                                     {"Watch", onWatch},
                                                                     {"Buy", onBuy}};
    for (int i = 0; i < 5; ++i) {
        const Field<Owner>& f = fields[static_cast<size_t>(i)];
        // A skipped control leaves no gap for the others to fill, as places depend on the index
        // and not on a count.
        if (!f.name) continue;
        // Watch sits under select: a try-on shows both.
        const bool second = i == 3 && fields[0].name;
        Button& b = ui::button(w, g, f.name, actions[i].first, actions[i].second,
                               {420, second ? 10.0f : 90.0f}, {300, 70});
        ui::pinTo(b.gameObject(), {1, 0.5f});
        auto* img = b.gameObject().getComponent<Image>();
        if (i == 1 && img) img->color = {0.2f, 0.7f, 0.35f, 1};    // worn: green, a mark
        if (i == 2 && img) img->color = {0.35f, 0.35f, 0.42f, 1};  // locked: grey, a mark
        if (i == 3 && img) img->color = {0.95f, 0.55f, 0.1f, 1};
        if (i == 4 && img) img->color = {0.15f, 0.65f, 0.3f, 1};
        // The two marks are built as buttons for the same look but cannot be pressed.
        if (i == 1 || i == 2) b.interactable = false;
        // Hidden from the start. Most of the controls share the place at y = 90, so it is up to
        // the owner, through the fields filled below, to show those that fit the entry's state.
        b.gameObject().setActive(false);
        if (f.field) owner.*f.field = b.gameObject();
    }
    for (const LabelField<Owner>& l : labels) owner.*l.field = sideLabel(w, g, l.name, l.pos);
    return g;
}

// Shows the lists' starting places: the worn entry under each marker.
void startAt(ShopListMarker& m, int i) {
    // Moves the content at once, without easing: entry 4 gives -680. The handlers are not called
    // here; the tracker's first Update finds the cell and reports it. The index is not limited, so
    // a negative one shifts the first cell away and nothing is met.
    if (ScrollRect* s = m.scroll.get())
        if (s->content) s->content->setAnchoredPosition({-kSpacing * static_cast<float>(i), 0});
}

// The tabs down the left edge, one under another with a gap.
constexpr glm::vec2 kTabSize{180, 60};

// The privacy corner entry lies under the game's screens; a screen that shows the court behind
// it instead of a backdrop hides the entry, or its close control would sit on a ghost of it.
HideWhileShown& coverPrivacyEntry(World& w, GameObject& screen) {
    auto& cover = screen.addComponent<HideWhileShown>();
    // Consent is searched for among inactive objects too. If it or its settings entry does not
    // exist, the component simply starts with no targets, and the caller may still add its own.
    if (Consent* consent = w.findObjectOfType<Consent>(true); consent && consent->settings)
        cover.targets.push_back(consent->settings);
    return cover;
}

GameObject& showroomCamera(World& w, const char* name, glm::vec3 from, glm::vec3 to, float depth) {
    GameObject& o = w.createObject(name);
    o.transform().setPosition(from);
    // Aims from the camera's place at `to`, which leaves the camera tilted. Children meant to
    // stand level therefore need their own world rotation.
    o.transform().setRotation(math::lookRotation(to - from));
    Camera& cam = o.addComponent<Camera>();
    cam.clearFlags = Camera::ClearFlags::SolidColor;
    cam.backgroundColor = {0.55f, 0.75f, 0.95f, 1};
    cam.fieldOfView = 40;
    cam.depth = depth;
    // Off until the menu shows it. What hangs beneath, such as the stage, the floor and the ball,
    // is inactive along with it, so the showroom ball does not move while out of view.
    o.setActive(false);
    return o;
}

}  // namespace

// Runs while the match scene is set up and builds only the entrances. The screens behind them are
// made on the first press, so a match in which nobody opens them does not pay for them.
void ShopScreenBuilder::buttons(World& w, GameManager& gm, GameObject& controls) {
    Ref<GameManager> self(gm);
    GameObject* shopButton = gm.shopButtonObject.get();
    if (shopButton) {
        if (auto* b = shopButton->getComponent<Button>())
            b->onClick.addListener([self] {
                GameManager* g = self.get();
                if (!g || g->gameStarted) return;  // the shop is for between rallies
                // Does nothing if the shop already exists. It can also decline to build, which is
                // why the menu is looked up and checked next.
                ensureShop(g->world(), *g);
                // The search includes inactive objects, so the menu is found whatever its state.
                if (ShopMenu* m = g->world().findObjectOfType<ShopMenu>(true)) {
                    // The next point's prompt waits under the shop, not over it.
                    if (GameObject* between = g->canvasBetweenRounds.get())
                        if (auto* c = between->getComponent<Canvas>(); c && c->enabled()) {
                            // Only a canvas that was enabled is switched off and recorded. One
                            // already off for another reason leaves no record, so closing the shop
                            // will not turn it on.
                            c->setEnabled(false);
                            m->gameObject().addComponent<RestoreOnClose>().canvas = *c;
                        }
                    // The shop opens first and then goes to the skins, so each visit starts on the
                    // same page whatever was shown last.
                    g->ShowShop();
                    m->ShowShopCharacter();
                }
            });
        // The badge marks something new in the shop.
        GameObject& badge = at(w, *shopButton, "notificationIcon", {62, 26}, {30, 30});
        auto& dot = badge.addComponent<Image>();
        dot.sprite = ui::roundedBox(30, 30, 15);
        dot.color = {0.95f, 0.15f, 0.2f, 1};
        dot.raycastTarget = false;
        badge.setActive(false);
        // Hidden until the manager, which gets the badge here, decides to show it. Without a
        // manager it stays hidden.
        if (ShopManager* s = gm._shopManager.get()) s->notificationIcon = badge;
    }
    // Works like the shop button: ignored during a rally, and the panel is built before the
    // manager is asked to show it, since ensureCourts is what fills courtsProgressionsPanel.
    Button& courts = ui::button(w, controls, "courtsButton", "Courts",
                                [self] {
                                    GameManager* g = self.get();
                                    if (!g || g->gameStarted) return;
                                    ensureCourts(g->world(), *g);
                                    g->ShowCourtsPanel();
                                },
                                {-550, -150}, {150, 70});
    ui::pinTo(courts.gameObject(), {0, 0.5f});
    gm.courtsButton = courts.gameObject();
}

void ShopScreenBuilder::ensureShop(World& w, GameManager& gm) {
    // The canvas doubles as the sign that the shop is built. It is created switched off, so the
    // search has to include inactive objects or every press would build another.
    if (w.findIncludingInactive("ShopCanvas")) return;
    ShopManager* shopPtr = gm._shopManager.get();
    // Checked before anything is created, so a press without a manager leaves no half-built canvas
    // and a later one can still succeed.
    if (!shopPtr) return;
    ShopManager& shop = *shopPtr;
    Ref<ShopManager> s(shop);

    GameObject& canvas = ui::rootCanvas(w, "ShopCanvas", 30);
    // Switched off before it is filled, so components added to it below do not start running on a
    // half-built screen.
    canvas.setActive(false);
    coverPrivacyEntry(w, canvas);
    // On its own object: its opening sequence runs while the shop screen is still hidden.
    auto& menu = w.createObject("ShopMenu").addComponent<ShopMenu>();
    Ref<ShopMenu> m(menu);
    shop._shopMenu = menu;
    menu.ShopCanvas = canvas;
    menu.MainCanvas = w.findIncludingInactive("MatchCanvas");

    // The showroom: the player's own character on a stage, framed from the net side.
    glm::vec3 player{7, 0, 0};
    // Follows the player's rig when there is one; otherwise the default place is used. Multiplying
    // by (1, 0, 1) drops the height, so the stage lies on the ground even if the rig is above it.
    if (GameObject* rig = gm.playerParentObject.get())
        player = rig->transform().position() * glm::vec3(1, 0, 1);
    // Wide enough for the whole figure between the top bar and the list, so neither hides what
    // is being tried on.
    GameObject& cc = showroomCamera(w, "CharacterCamera", player + glm::vec3(-6.4f, 2.2f, -0.6f),
                                    player + glm::vec3(0, 1.1f, -2.3f), 20);
    // Replaces the 40 degrees set by showroomCamera. The aim point is 2.3 to the side of the
    // player, so the figure stands off the middle of the view.
    cc.getComponent<Camera>()->fieldOfView = 70;
    GameObject& stage = w.createObject("showroomStage", &cc);
    stage.transform().setPosition(player + glm::vec3(0, 0.02f, 0));
    stage.transform().setRotation(kLevel);
    stage.addComponent<MeshRenderer>(PrimitiveMesh::Cylinder, glm::vec3{3.2f, 0.04f, 3.2f},
                                     glm::vec4{1.0f, 0.8f, 0.25f, 1});
    GameObject& ring = w.createObject("showroomRing", &cc);
    // A hundredth higher than the stage and smaller: both discs are 0.04 thick, so their tops lie
    // at 0.04 and 0.05. At equal height the two surfaces would flicker through each other.
    ring.transform().setPosition(player + glm::vec3(0, 0.03f, 0));
    ring.transform().setRotation(kLevel);
    ring.addComponent<MeshRenderer>(PrimitiveMesh::Cylinder, glm::vec3{2.6f, 0.04f, 2.6f},
                                    glm::vec4{1.0f, 0.95f, 0.8f, 1});
    menu.CharacterCamera = cc;

    // The ball's showroom, well away from the court: a floor it bounces on, level although it
    // rides with the camera. Floor and ball are lively: whatever speed is left after the
    // ground's push comes back, so the ball never settles. The camera looks the way the sunlight
    // goes, so the side of the ball it sees is the lit one, with the court behind it.
    const glm::vec3 room{0, 0, 70};
    GameObject& bc = showroomCamera(w, "BallCamera", room + glm::vec3(-2.5f, 2.6f, -8),
                                    room + glm::vec3(1.2f, 0.4f, 0), 20);
    // One material for floor and ball, so both sides of the contact have full bounciness.
    auto lively = std::make_shared<PhysicMaterial>();
    lively->bounciness = 1;
    GameObject& floor = w.createObject("BallShopGround", &bc);
    floor.setTag("BallShopGround");
    floor.transform().setPosition(room);
    floor.transform().setRotation(kLevel);
    auto& ground = floor.addComponent<BoxCollider>();
    // Wider than the drawn disc of 7, so the ball still lands on something solid right up to the
    // disc's edge.
    ground.setSize({8, 0.4f, 8});
    ground.setMaterial(lively);
    floor.addComponent<MeshRenderer>(PrimitiveMesh::Cylinder, glm::vec3{7, 0.4f, 7},
                                     glm::vec4{1.0f, 0.8f, 0.25f, 1});
    GameObject& ballObj = w.createObject("ShopBall", &bc);
    ballObj.transform().setPosition(room + glm::vec3(0, kShowroomDrop, 0));
    auto& body = ballObj.addComponent<Rigidbody>();
    body.setMass(kShowroomBallMass);
    body.setDrag(kShowroomBallDrag);
    auto& shell = ballObj.addComponent<SphereCollider>();
    shell.setRadius(tuning::kBallRadius);
    shell.setMaterial(lively);
    GameObject& feel = w.createObject("ShopBallTrigger", &ballObj);
    auto& trigger = feel.addComponent<SphereCollider>();
    // Reaches a tenth of the radius beyond the solid shell, so the trigger meets the floor shortly
    // before the ball itself touches it.
    trigger.setRadius(tuning::kBallRadius * 1.1f);
    trigger.setIsTrigger(true);
    // The looks below draw the ball; without these the renderer would show its colliders,
    // the trigger as a tinted film over the look.
    for (GameObject* o : {&ballObj, &feel})
        o->addComponent<MeshRenderer>(PrimitiveMesh::Sphere, glm::vec3(tuning::kBallRadius * 2))
            .visible = false;
    ballObj.addComponent<ShopBall>();
    auto& look = ballObj.addComponent<ShowroomBallLook>();
    look.shop = shop;
    // The looks arrive hidden and in ball order; ShowroomBallLook shows the right one at its first
    // Update.
    for (GameObject* l : catalogue::showroomLooks(w, ballObj)) look.looks.push_back(*l);
    menu.BallCamera = bc;

    // Top bar: close, the kinds, the name of what is browsed.
    GameObject& bar = ui::panel(w, canvas, "shopTopBar");
    Button& close = ui::button(w, bar, "HideShop", "Close", nullptr, {-540, 300}, {180, 70});
    close.onClick.addListener([m] {
        ShopMenu* mm = m.get();
        if (!mm) return;
        // The shop is hidden before the covered canvas returns, so the two do not overlap. The
        // record is then destroyed; if it stayed, the next Close would find it and enable that
        // canvas again, even if it had been off when the shop opened.
        mm->HideShop();
        if (auto* r = mm->gameObject().getComponent<RestoreOnClose>()) {
            if (Canvas* c = r->canvas.get()) c->setEnabled(true);
            mm->world().destroy(*r);
        }
    });
    ui::pinTo(close.gameObject(), {0, 1});
    ui::pinTo(
        StickerAlbumBuilder::addOpener(w, bar, "ShowStickerAlbum_Shop", {330, 300}, {180, 60}),
        {1, 1});
    Button& skinsTab = ui::button(w, bar, "ShowShopCharacter", "Skins",
                                  call(m, &ShopMenu::ShowShopCharacter), {-540, 205}, kTabSize);
    Button& ballsTab = ui::button(w, bar, "ShowShopBall", "Balls", call(m, &ShopMenu::ShowShopBall),
                                  {-540, 140}, kTabSize);
    for (Button* b : {&skinsTab, &ballsTab}) ui::pinTo(b->gameObject(), {0, 0.5f});
    // This table, the captions and tabSlots are read with the same index, so an entry added to one
    // needs its partner in the others.
    const std::pair<const char*, void (ShopMenu::*)()> customTabs[] = {
        {"genderButton", &ShopMenu::ShowCustomCharactersPanel},
        {"hatsButton", &ShopMenu::ShowHatPanel},
        {"glassesButton", &ShopMenu::ShowGlassessPanel}};
    const char* captions[] = {"Characters", "Hats", "Glasses"};
    Ref<GameObject>* tabSlots[] = {&menu.genderButton, &menu.hatsButton, &menu.glassesButton};
    for (int i = 0; i < 3; ++i) {
        Button& b = ui::button(w, bar, customTabs[i].first, captions[i],
                               call(m, customTabs[i].second), {-540, 70.0f - 58 * i}, {180, 50});
        b.gameObject().getComponent<Image>()->color = {0.55f, 0.3f, 0.85f, 1};
        ui::pinTo(b.gameObject(), {0, 0.5f});
        // The menu receives these through its fields and decides when they are shown.
        b.gameObject().setActive(false);
        *tabSlots[i] = b.gameObject();
    }
    GameObject& nameHolder = ui::panel(w, canvas, "nameSelectedSKin");
    // Right of the figure's head, so a tall hat stands clear of it.
    GameObject& nameCard = ui::card(w, nameHolder, "nameCard", {340, 74}, {50, 300});
    ui::pinTo(nameCard, {0.5f, 1});
    Text& name = ui::label(w, nameHolder, "playerName", "", {50, 300}, {320, 64});
    ui::pinTo(name.gameObject(), {0.5f, 1});
    // Created empty; the manager writes the name of the browsed entry through this field.
    shop.playerName = name;
    GameObject& dollars = ui::panel(w, canvas, "shopDollars");
    Text& balance = ui::label(w, dollars, "shopDollarsText",
                              "$ " + std::to_string(gm.currencyDollars), {520, 300}, {200, 60});
    ui::pinTo(balance.gameObject(), {1, 1});
    GameObject& noMoney = ui::panel(w, canvas, "noMoneyPanel", false);
    ui::card(w, noMoney, "noMoneyCard", {460, 110}, {0, 40}, {0.55f, 0.08f, 0.1f, 0.9f});
    ui::staticLabel(w, noMoney, "noMoneyText", "Not enough money", {0, 40}, {440, 70});
    shop.noMoneyPanel = noMoney;

    // The five lists, each with its marker and controls.
    const auto& skinLooks = catalogue::skinLooks();
    const auto& customLooks = catalogue::customLooks();
    List skins =
        list(w, canvas, "skinPanel", "skinTrigger", "skinCell_",
             static_cast<int>(shop.skinModels.size()), [&](GameObject& cell, int i) {
                 // Skin 0 wears the chosen custom model, so its cell borrows the first custom
                 // model's look. The remainder keeps the index valid if the shop has more skins
                 // than there are looks, in which case the looks repeat.
                 const auto& look =
                     i == 0 ? customLooks[0] : skinLooks[static_cast<size_t>(i) % skinLooks.size()];
                 picture(w, cell, characterPicture("skin" + std::to_string(i), look),
                         lockOf(shop, &ShopManager::skinModels, i));
             });
    // ShopCollider is the handler the tracker calls. The flag tells it which of the five lists it
    // serves, so each marker sets exactly one.
    skins.marker->addComponent<ShopCollider>().activateSkins = true;
    List customs =
        list(w, canvas, "customCharacterPanel", "customCharacterTrigger", "customCell_",
             static_cast<int>(shop.customSkinModels.size()), [&](GameObject& cell, int i) {
                 picture(w, cell,
                         characterPicture("custom" + std::to_string(i),
                                          customLooks[static_cast<size_t>(i) % customLooks.size()]),
                         lockOf(shop, &ShopManager::customSkinModels, i));
             });
    customs.marker->addComponent<ShopCollider>().customSkinTrigger = true;
    List hats =
        list(w, canvas, "hatPanel", "hatTrigger", "hatCell_",
             static_cast<int>(shop.customHatsModels.size()), [&](GameObject& cell, int i) {
                 picture(w, cell, iconPicture("hat" + std::to_string(i), 0, catalogue::hatIcon(i)),
                         lockOf(shop, &ShopManager::customHatsModels, i));
             });
    hats.marker->addComponent<ShopCollider>().hatsTrigger = true;
    List glasses =
        list(w, canvas, "glassessPanel", "glassesTrigger", "glassesCell_",
             static_cast<int>(shop.customGlassesModels.size()), [&](GameObject& cell, int i) {
                 picture(w, cell,
                         iconPicture("glasses" + std::to_string(i), 1, catalogue::glassesIcon(i)),
                         lockOf(shop, &ShopManager::customGlassesModels, i));
             });
    glasses.marker->addComponent<ShopCollider>().glassesTrigger = true;
    List balls = list(
        w, canvas, "ballPanel", "ballTrigger", "ballCell_", static_cast<int>(shop.ballSkins.size()),
        [&](GameObject& cell, int i) {
            picture(w, cell, iconPicture("ball" + std::to_string(i), 2, catalogue::ballIcon(i)),
                    lockOf(shop, &ShopManager::ballSkins, i));
        });
    balls.marker->addComponent<ShopCollider>().ballTrigger = true;
    // Skins, custom models and balls start from the manager's fields, hats and glasses from the
    // stored preferences. The cells must exist by now, because the first Update looks for the one
    // under the marker.
    startAt(*skins.tracker, shop.currentCharaterSkin);
    startAt(*customs.tracker, shop.currentCustomCharacterSkin);
    startAt(*hats.tracker, prefs::get(prefs::currentCustomHat));
    startAt(*glasses.tracker, prefs::get(prefs::currentCustomGlasses));
    startAt(*balls.tracker, shop.currentBallID);
    menu.skinPanel = *skins.panel;
    menu.customCharacterPanel = *customs.panel;
    menu.hatPanel = *hats.panel;
    menu.glassessPanel = *glasses.panel;
    menu.ballPanel = *balls.panel;
    menu.skinTrigger = *skins.marker;
    menu.customCharacterTrigger = *customs.marker;
    menu.hatTrigger = *hats.marker;
    menu.glassesTrigger = *glasses.marker;
    menu.ballTrigger = *balls.marker;

    auto selectSkin = [s] {
        if (ShopManager* sh = s.get()) {
            sh->SetupCharacter();
            sh->SelectCharacter();
            sh->SetupButtons();
        }
    };
    menu.skinButtons = controlGroup(
        w, canvas, shop, "skinButtons",
        {ZG_SHOP_FIELD(selectCharacterButton), ZG_SHOP_FIELD(selectedCharacterButton),
         ZG_SHOP_FIELD(unlockButtonCharacter), ZG_SHOP_FIELD(watchRVButton),
         ZG_SHOP_FIELD(unlockButtonCharacterSkinModelsPaid)},
        {ZG_SHOP_LABEL(unlockRuleText, 420, 210), ZG_SHOP_LABEL(progressionText, 420, 160),
         ZG_SHOP_LABEL(dollarUnlockTextWithPrice, 420, -25)},
        selectSkin, call(s, &ShopManager::GorblinWatchRewardVideoToUnlock),
        call(s, &ShopManager::UnlockCharacter));
    // The empty fifth field means custom models have no Buy button, hence the null callback at the
    // end.
    menu.customCharacterButtons = controlGroup(
        w, canvas, shop, "customCharacterButtons",
        {ZG_SHOP_FIELD(selectcustomSkinModelsButton),
         ZG_SHOP_FIELD(selectedcustomSkinModelsButton),
         ZG_SHOP_FIELD(unlockButtoncustomSkinModels),
         ZG_SHOP_FIELD(watchRVBallcustomSkinModels),
         {}},
        {ZG_SHOP_LABEL(unlockRuleTextcustomSkinModels, 420, 200)},
        [s] {
            if (ShopManager* sh = s.get()) {
                // Here selecting comes before setting up the character, the reverse of the skins'
                // callback, and hat and glasses are enabled after the model has been set up.
                sh->SelectCustomCharacter();
                sh->SetupCharacter();
                sh->EnableHat();
                sh->EnableGlasses();
            }
        },
        call(s, &ShopManager::GorblinWatchRewardVideoToUnlockCustomSkin), nullptr);
    menu.hatButtons = controlGroup(
        w, canvas, shop, "hatButtons",
        {ZG_SHOP_FIELD(selectcustomHatsModelsButton), ZG_SHOP_FIELD(selectedcustomHatsModelsButton),
         ZG_SHOP_FIELD(unlockButtoncustomHatsModels), ZG_SHOP_FIELD(watchRVcustomHatsModelsButton),
         ZG_SHOP_FIELD(unlockButtonHatModelsPaid)},
        {ZG_SHOP_LABEL(unlockRuleTextcustomHatsModels, 420, 200),
         ZG_SHOP_LABEL(unlockDollarsHatsDescription, 420, 150)},
        call(s, &ShopManager::SelectHat),
        call(s, &ShopManager::GorblinWatchRewardVideoToUnlockCustomSkinHat),
        call(s, &ShopManager::UnlockHatWithDollar));
    menu.glassesButtons =
        controlGroup(w, canvas, shop, "glassesButtons",
                     {ZG_SHOP_FIELD(selectcustomGlassesModelsButton),
                      ZG_SHOP_FIELD(selectedcustomGlassesModelsButton),
                      ZG_SHOP_FIELD(unlockButtoncustomGlassesModels),
                      ZG_SHOP_FIELD(watchRVcustomGlassesModelsButton),
                      ZG_SHOP_FIELD(unlockButtonGlassesModelsPaid)},
                     {ZG_SHOP_LABEL(unlockRuleTextcustomGlassesModels, 420, 200),
                      ZG_SHOP_LABEL(unlockDollarsGlassesDescription, 420, 150)},
                     call(s, &ShopManager::SelectGlasses),
                     call(s, &ShopManager::GorblinWatchRewardVideoToUnlockCustomSkinGlasses),
                     call(s, &ShopManager::UnlockGlasseslWithDollar));
    menu.ballButtons =
        controlGroup(w, canvas, shop, "ballButtons",
                     {ZG_SHOP_FIELD(selectBallButton), ZG_SHOP_FIELD(selectedBallButton),
                      ZG_SHOP_FIELD(unlockButtonBallr), ZG_SHOP_FIELD(watchRVBallButton),
                      ZG_SHOP_FIELD(unlockButtonBallModelsPaid)},
                     {ZG_SHOP_LABEL(unlockRuleTextBall, 420, 200),
                      ZG_SHOP_LABEL(unlockBallDollarTextRule, 420, 150)},
                     call(s, &ShopManager::SelectBall),
                     call(s, &ShopManager::GorblinWatchRewardVideoToUnlockBall),
                     call(s, &ShopManager::UnlockBallWithDollar));
#undef ZG_SHOP_FIELD
#undef ZG_SHOP_LABEL
    // Siblings created later are drawn on top. The message was made before the lists and controls,
    // so it is moved to the end to appear over them.
    noMoney.transform().setAsLastSibling();
    // Has to wait until the control groups above have filled the manager's fields, as their
    // buttons start hidden and are reached through those fields.
    shop.SetupButtons();
}

void ShopScreenBuilder::ensureCourts(World& w, GameManager& gm) {
    // The panel's name is the sign that the screen is built. As in ensureShop, the requirements
    // are checked before the first object is created.
    if (w.findIncludingInactive("courtsProgressionsPanel")) return;
    CoursCollider* marker = gm.coursCollider.get();
    GameObject* hud = w.findIncludingInactive("MatchCanvas");
    if (!marker || !hud) return;
    Ref<GameManager> self(gm);
    // Order 25 puts it beneath the shop's canvas, which uses 30.
    GameObject& canvas = ui::rootCanvas(w, "CourtsCanvas", 25);
    GameObject& panel = ui::panel(w, canvas, "courtsProgressionsPanel", false);
    // The court shows through the panel, the match's prompts, board and side controls do not:
    // they would read through its cards and list.
    HideWhileShown& cover = coverPrivacyEntry(w, panel);
    hideMatchOverlays(cover, gm);
    // Optional: if the match screen has no such child, the other covers still apply.
    if (Transform* controls = hud->transform().find("MatchControls"))
        cover.targets.emplace_back(controls->gameObject());
    panel.addComponent<Image>().color = {0.02f, 0.03f, 0.08f, 0.35f};
    GameObject& title = ui::card(w, panel, "courtsTitleCard", {360, 74}, {0, 300});
    ui::pinTo(title, {0.5f, 1});
    Text& heading = ui::staticLabel(w, panel, "courtsTitle", "Courts", {0, 300}, {340, 64});
    ui::pinTo(heading.gameObject(), {0.5f, 1});
    Button& close = ui::button(w, panel, "HideCourtsPanel", "Close",
                               [self] {
                                   if (GameManager* g = self.get()) g->HideCourtsPanel();
                               },
                               {-540, 300}, {180, 70});
    ui::pinTo(close.gameObject(), {0, 1});
    List courts =
        list(w, panel, "courtsList", "CoursColliderMarker", "courtCell_", catalogue::kCourts,
             [&](GameObject& cell, int i) {
                 picture(w, cell,
                         iconPicture("court" + std::to_string(i), 3, catalogue::courtIcon(i)), {});
                 // The name stays inside the cell, so the marker's ring round the grown cell leaves
                 // it readable; the picture makes room above it.
                 RectTransform::of(cell.getComponent<ShopID>()->imageOfMe->gameObject())
                     .setFixed({0.5f, 0.5f}, {96, 96}, {0, 16});
                 Text& n = ui::staticLabel(w, cell, "courtName", catalogue::courtName(i), {0, -50},
                                           {146, 28});
                 n.fontSize = 20;
                 n.color = {0.12f, 0.14f, 0.22f, 1};  // dark on the light cell
             });
    // The shop's menu switches its lists by tab. This screen has a single list, so it is turned on
    // for good and shows whenever the panel does.
    courts.panel->setActive(true);
    // The marker's handler lives on the scene's CoursCollider: the list reports to it.
    courts.tracker->marker = marker->gameObject();
    RectTransform::of(marker->gameObject());
    GameObject& markerObj = marker->gameObject();
    markerObj.transform().setParent(&courts.panel->transform(), false);
    // Half of the 720 high layout is 360, so 360 - 185 = 175 above the panel's bottom edge. That
    // is where the visible marker is pinned; if kListY changes, both move together.
    RectTransform::of(markerObj).setFixed({0.5f, 0}, {kCell + 16, kCell + 16}, {0, 360 + kListY});
    // The tracker passes this box to the cells and does not check for it. A box the scene already
    // provided is kept as it is.
    if (!markerObj.getComponent<BoxCollider2D>())
        markerObj.addComponent<BoxCollider2D>().setIsTrigger(true);
    // Appended in cell order, so a picture's position matches its court's index.
    for (size_t i = 0; i < courts.tracker->cells.size(); ++i)
        if (GameObject* cell = courts.tracker->cells[i].get())
            marker->selectablImages.push_back(cell->getComponent<ShopID>()->imageOfMe);
    using C = CoursCollider;
    // Courts have no Buy button. Since there is a select control, the unlock button takes the
    // lower place, at y = 10, and both can be seen together.
    GameObject& controls = controlGroup<C>(
        w, panel, *marker, "courtControls",
        {{{"SelectNewCourt", &C::equip},
          {"selected", &C::selected},
          {"locked"},
          {"unlock", &C::unlock},
          {}}},
        {},
        [m = Ref<CoursCollider>(*marker)] {
            if (CoursCollider* c = m.get()) c->SelectNewCourt();
        },
        [m = Ref<CoursCollider>(*marker)] {
            if (CoursCollider* c = m.get()) c->ShowRewardVideoToUnlockCourtID();
        },
        nullptr);
    // Turns on the group as a whole. The buttons inside remain hidden until the marker shows them
    // through its fields.
    controls.setActive(true);
    marker->whiteColor = {1, 1, 1, 1};
    marker->selectedColor = {1.0f, 0.85f, 0.35f, 1};
    // Comes after the pictures, both colours and the button fields are set, so that it has
    // everything it may need to mark the court in use.
    marker->SetupSelected();
    startAt(*courts.tracker, prefs::get(prefs::courtIndex));
    // Stored last, so the manager gets hold of a finished panel; the courts button asks it to show
    // the panel right after this function returns.
    gm.courtsProgressionsPanel = panel;
}

}  // namespace zg
