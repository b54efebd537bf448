/*
 * Recolours both score chips and updates the fade once per frame, from LateUpdate. Each side's
 * model leads through its Shirt cache to a torso renderer, whose colour paint copies to the chip
 * and uses to choose the text colour. The ball's position projected onto the canvas then decides
 * which alpha the whole panel moves towards.
 */
#include "match/ScoreSides.h"

#include <algorithm>

#include "courtplay/KickBall.h"
#include "match/GameManager.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg {

namespace {

constexpr glm::vec4 kLightText{1, 1, 1, 1};
constexpr glm::vec4 kDarkText{0.08f, 0.08f, 0.12f, 1};

}  // namespace

// The cached renderer is reused only while the model and the hierarchy revision are unchanged and
// the renderer is alive. Otherwise the path is searched again and all three fields are renewed
// together, so they keep describing the same search.
const MeshRenderer* ScoreSides::Shirt::of(GameObject* m) {
    if (!m) return nullptr;
    const unsigned long long now = m->world().hierarchyRevision();
    if (model.id() == m->id() && revision == now)
        if (MeshRenderer* r = renderer.get(); r && !r->engineState().destroyed) return r;
    // The path is relative to the model's root, so a model with other bone names yields no shirt.
    Transform* torso = m->transform().find("Armature/Hips/Torso");
    MeshRenderer* r = torso ? torso->gameObject().getComponent<MeshRenderer>() : nullptr;
    model = m;
    revision = now;
    renderer = r;
    return r;
}

void ScoreSides::paint(const Ref<Image>& chip, std::initializer_list<const Ref<Text>*> labels,
                       GameObject* model, Shirt& shirtOf) {
    const MeshRenderer* shirt = shirtOf.of(model);
    Image* image = chip.get();
    // Without a shirt or chip nothing is touched, so chip and labels keep their last colours.
    if (!shirt || !image) return;
    image->color = {glm::vec3(shirt->color), image->color.a};
    const glm::vec3 c(shirt->color);
    // The Rec. 709 luminance weights. Pure green gives 0.7152, above 0.6, so it gets dark text
    // with no shadow; pure red gives 0.2126 and gets light text with a shadow.
    const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    for (const Ref<Text>* label : labels)
        if (Text* t = label->get()) {
            t->color = luminance > 0.6f ? kDarkText : kLightText;
            t->shadowColor.a = luminance > 0.6f ? 0.0f : 0.45f;
        }
}

bool ScoreSides::ballBehindBoard() const {
    GameObject* b = ball.get();
    RectTransform* r = board.get();
    if (!b || !r || !b->activeInHierarchy()) return false;
    Canvas* canvas = r->rootCanvas();
    Camera* view = Camera::top(world());
    if (!canvas || !view) return false;
    const glm::vec3 screen = view->worldToScreenPoint(b->transform().position());
    // A point at or behind the camera plane can still project to screen coordinates, so it is
    // ruled out first.
    if (screen.z <= 0) return false;
    const glm::vec2 p = canvas->screenToCanvas({screen.x, screen.y});
    Rect area = r->canvasRect();
    // The origin moves by one margin and the size grows by two, which widens the area evenly: a
    // board 200 wide is tested as 280.
    area.x -= kBallMargin;
    area.y -= kBallMargin;
    area.width += 2 * kBallMargin;
    area.height += 2 * kBallMargin;
    return area.contains(p);
}

void ScoreSides::LateUpdate() {
    // The wardrobe may have dressed the player in another model since the scene was built.
    GameObject* player = playerModel.get();
    // The scene's own reference comes first; the game manager's model is only the fallback.
    if (!player)
        if (GameManager* gm = GameManager::_theGamemanagerInstance.get())
            player = gm->PlayerAnim.get();
    paint(playerChip, {&playerName, &playerScore}, player, playerShirt_);
    GameObject* enemy = nullptr;
    if (KickBall* k = opponent.get()) enemy = k->EnemyAnim.get();
    paint(enemyChip, {&enemyName, &enemyScore}, enemy, enemyShirt_);
    // Compared first, so the label is set only when the opponent's name changes.
    if (Text* t = enemyName.get())
        if (enemy && t->text != enemy->name()) t->setText(enemy->name());

    const float target = ballBehindBoard() ? kCoveredAlpha : 1.0f;
    // Sized so the full range of 0.8 takes 0.12 seconds: a frame of 0.03 seconds moves alpha by
    // 0.2.
    const float step = world().time().unscaledDeltaTime() / kFadeSeconds * (1 - kCoveredAlpha);
    // min and max stop the step at the target, so alpha can't overshoot and flicker around it.
    alpha_ = alpha_ < target ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step);
    CanvasGroup* group = getComponent<CanvasGroup>();
    if (!group) group = &gameObject().addComponent<CanvasGroup>();
    group->alpha = alpha_;
}

}  // namespace zg
