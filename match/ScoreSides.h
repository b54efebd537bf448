#pragma once
// The score display's two sides: each side's chip takes the shirt colour of its character (the
// player's model and the opponent the match loaded, skins included), the opponent's side shows
// its name, and the text on a chip turns dark on a light shirt. While the ball is behind the
// display (at the top of a high arc) the whole display fades, so the ball never disappears under
// it. Runs late, on real time, so it also fades during the slow-motion finish. Owned by the score
// panel.
#include <initializer_list>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class GameObject;
class Image;
class KickBall;
class MeshRenderer;
class RectTransform;
class Text;

class ScoreSides : public Component {
public:
    Ref<GameObject> playerModel;
    Ref<KickBall> opponent;  // the opponent's controls, holding its model
    Ref<Image> playerChip, enemyChip;
    Ref<Text> playerName, enemyName, playerScore, enemyScore;
    Ref<GameObject> ball;
    Ref<RectTransform> board;  // where the ball must not be hidden
    static constexpr float kCoveredAlpha = 0.2f;
    static constexpr float kFadeSeconds = 0.12f;  // real time, to either end
    static constexpr float kBallMargin = 40.0f;   // canvas pixels round the board

    void LateUpdate() override;

    // Whether the ball is behind the board in the view shown now.
    bool ballBehindBoard() const;

private:
    // A model's shirt, found by path again only when the model or the hierarchy changes.
    struct Shirt {
        Ref<GameObject> model;
        unsigned long long revision = 0;
        Ref<MeshRenderer> renderer;
        const MeshRenderer* of(GameObject* m);
    };
    void paint(const Ref<Image>& chip, std::initializer_list<const Ref<Text>*> labels,
               GameObject* model, Shirt& shirt);
    float alpha_ = 1.0f;
    Shirt playerShirt_, enemyShirt_;
};

}  // namespace zg
