#include "scenes/CourtBuilder.h"

#include "courtplay/BallConstantForce.h"
#include "courtplay/ConstrainToBox.h"
#include "courtplay/FollowBallSmoothly.h"
#include "courtplay/KickBall.h"
#include "courtplay/LookAtBall.h"
#include "courtplay/PlayerJump.h"
#include "courtplay/RandomEnemyRotation.h"
#include "courtplay/Rotate.h"
#include "match/BallOutOfPlay.h"
#include "match/GameManager.h"
#include "match/ScorePoint.h"
#include "match/store/PrefKeys.h"
#include "platform/BoxCollider.h"
#include "platform/ConstantForce.h"
#include "platform/MeshRenderer.h"
#include "platform/PhysicMaterial.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "scenes/BallAndOpponentBuilder.h"
#include "scenes/BreakableCourtBuilder.h"
#include "scenes/CharacterModels.h"
#include "scenes/CourtParts.h"
#include "scenes/CourtScenery.h"
#include "scenes/MatchTuning.h"
#include "scenes/PlayerRigBuilder.h"

namespace zg {

namespace {

GameObject& box(World& w, const char* name, const glm::vec3& center, const glm::vec3& size,
                bool trigger, GameObject* parent = nullptr) {
    GameObject& obj = w.createObject(name, parent);
    obj.transform().setPosition(center);
    auto& c = obj.addComponent<BoxCollider>();
    c.setSize(size);
    c.setIsTrigger(trigger);
    return obj;
}

GameObject& scoreVolume(World& w, const char* name, const glm::vec3& center, int playerID) {
    GameObject& obj = box(w, name, center, tuning::kHalfVolumeSize, true);
    obj.addComponent<ScorePoint>().playerID = playerID;
    // A volume is not seen; the hidden mesh keeps the renderer from drawing its box.
    obj.addComponent<MeshRenderer>(PrimitiveMesh::Box, tuning::kHalfVolumeSize).visible = false;
    return obj;
}

}  // namespace

GameObject& CourtBuilder::realisticCrowd(World& w) {
    const float half = tuning::kStandsLength * 0.5f;
    GameObject& crowd = CourtScenery::crowd(w, "crowdInBackground1ABTEST", -half, half, 2);
    crowd.setActive(false);
    return crowd;
}

void CourtBuilder::build(World& w, GameManager& gm) {
    GameObject& ground = box(w, "Ground", tuning::kGroundCenter, tuning::kGroundSize, false);
    ground.setTag("Ground");
    ground.addComponent<MeshRenderer>(PrimitiveMesh::Box, tuning::kGroundSize,
                                      tuning::kGroundColour);
    GameObject& court = box(w, "court", tuning::kCourtCenter, tuning::kCourtSize, false);
    court.setTag("Court");
    // Its look is a child, so that a breaking court can swap it for the cracked one.
    GameObject& lost =
        box(w, "BallOutOfPlay", tuning::kOutOfPlayCenter, tuning::kOutOfPlaySize, true);
    lost.addComponent<BallOutOfPlay>();
    lost.addComponent<MeshRenderer>(PrimitiveMesh::Box, tuning::kOutOfPlaySize).visible = false;
    CourtScenery::lines(w, court);
    CourtParts parts;
    parts.ground = ground;
    parts.court = court;
    parts.ballOutOfPlay = lost;
    parts.net = CourtScenery::net(w);
    CourtScenery::stands(w, parts);
    gm.court = court.getComponent<Collider>();

    // The ball landing on a half gives the point to the other side.
    gm.playerField = scoreVolume(w, "playerField", tuning::kPlayerHalfCenter, 0);
    gm.playerField->setTag("PlayerField");
    gm.enemyField = scoreVolume(w, "enemyField", tuning::kEnemyHalfCenter, 1);
    gm.enemyField->setTag("EnemyField");

    BallAndOpponentBuilder::ball(w, gm, parts);

    BallAndOpponentBuilder::opponent(w, gm, parts);
    PlayerRigBuilder::build(w, gm, parts);

    GameObject& referee = w.createObject("refereeObject");
    referee.transform().setPosition(tuning::kReferee);
    referee.transform().setEulerAngles(tuning::kRefereeHeading);
    referee.addComponent<LookAtBall>();
    gm.refereeObject = referee;
    gm.RefereeAnim = CharacterModels::referee(w, referee);

    GameObject& camTrigger = w.createObject("cameraTrigger");
    camTrigger.setActive(false);
    GameObject& camTrigger2D = w.createObject("cameraTrigger2D");
    camTrigger2D.setActive(false);
    gm.cameraTrigger = camTrigger;
    gm.cameraTrigger2D = camTrigger2D;

    gm.FieldBounderiesOriginal = w.createObject("FieldBounderiesOriginal");
    GameObject& bounds2 = w.createObject("FieldBounderies2vs2");
    bounds2.setActive(false);
    gm.FieldBounderies2vs2 = bounds2;
    // The second characters of the two-character variants, shown by the match when it plays one.
    // Most loads play neither variant: then they are left to the controller's start, which makes
    // them only if a variant's key was set after this build.
    auto secondCharacters = [&w, self = Ref<GameManager>(gm), parts] {
        GameManager* g = self.get();
        if (!g) return;
        w.beginBatch();
        g->player2v2rb = PlayerRigBuilder::secondPlayer(w, *g).getComponent<Rigidbody>();
        g->enemy2v2rb =
            BallAndOpponentBuilder::secondOpponent(w, *g, parts).getComponent<Rigidbody>();
        w.endBatch();
    };
    if (prefs::get(prefs::k2v2) == 1 || prefs::get(prefs::k2v1) == 1)
        secondCharacters();
    else
        gm.buildSecondCharacters = std::move(secondCharacters);

    const float half = tuning::kStandsLength * 0.5f;
    gm.crowdInBackground1 = CourtScenery::crowd(w, "crowdInBackground1", -half, 0, 0);
    gm.crowdInBackground2 = CourtScenery::crowd(w, "crowdInBackground2", 0, half, 1);
    // The alternative crowd only where its key shows it (else BreakableCourtBuilder leaves its
    // builder to the controller's start).
    if (prefs::get(prefs::realisticCrowd) == 1) gm.crowdInBackground1ABTEST = realisticCrowd(w);
    BallAndOpponentBuilder::wire(w, gm, parts);
    BreakableCourtBuilder::build(w, gm, parts);
}

}  // namespace zg
