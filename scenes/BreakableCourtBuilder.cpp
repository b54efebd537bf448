#include "scenes/BreakableCourtBuilder.h"

#include <cmath>
#include <string>

#include "courtplay/CellingNextFloor.h"
#include "courtplay/CourtDebreeDestroy.h"
#include "courtplay/CourtDestruction.h"
#include "courtplay/DestroyCourt.h"
#include "courtplay/RandomForce.h"
#include "courtplay/pointerFollow.h"
#include "match/BallOutOfPlay.h"
#include "match/GameManager.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/PhysicMaterial.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"
#include "scenes/CourtBuilder.h"
#include "scenes/CourtKit.h"
#include "scenes/CourtParts.h"
#include "scenes/CourtScenery.h"
#include "scenes/MatchTuning.h"

namespace zg {

namespace {

using namespace tuning;
using breakable::kLowerFloorDrop;

constexpr glm::vec3 kDown{0, -kLowerFloorDrop, 0};

// Moves a part of the upper court under `holder`, keeping where it is.
void adopt(GameObject& holder, const Ref<GameObject>& part, const char* name) {
    GameObject* o = part.get();
    if (!o) {
        Log::warning(cat("BreakableCourtBuilder: no \"", name, "\" to regroup"));
        return;
    }
    o->transform().setParent(&holder.transform(), true);
}

// A holder the drop moves to `low`: it starts kLowerFloorDrop above it, so whatever hangs under
// it lands on the lower floor just where it stood on the upper one.
GameObject& dropHolder(World& w, const char* name, glm::vec3 low) {
    GameObject& h = w.createObject(name);
    h.transform().setPosition(low - kDown);
    return h;
}

GameObject& solid(World& w, const char* name, const char* tag, glm::vec3 center, glm::vec3 size,
                  glm::vec4 colour, bool seen, GameObject& parent) {
    GameObject& o = w.createObject(name, &parent);
    o.setTag(tag);
    o.transform().setPosition(center);
    o.addComponent<BoxCollider>().setSize(size);
    o.addComponent<MeshRenderer>(PrimitiveMesh::Box, size, colour).visible = seen;
    return o;
}

GameObject& drawn(World& w, const char* name, GameObject& parent, glm::vec3 pos, glm::vec3 size,
                  glm::vec4 colour, float yaw = 0) {
    GameObject& o = w.createObject(name, &parent);
    o.transform().setPosition(pos);
    o.transform().setLocalEulerAngles({0, yaw, 0});
    o.addComponent<MeshRenderer>(PrimitiveMesh::Box, size, colour);
    return o;
}

// One flat, unlit line on the court's face from `from` along `yaw` degrees (a turn about y
// from +x); returns where it ends.
glm::vec3 crackSegment(World& w, GameObject& cracked, const std::string& name, glm::vec3 from,
                       float yaw, float length, float width) {
    const float a = glm::radians(yaw);
    const glm::vec3 dir{std::cos(a), 0, -std::sin(a)};
    GameObject& o =
        drawn(w, name.c_str(), cracked, from + dir * (length * 0.5f),
              {length + width, breakable::kCrackThickness, width}, breakable::kCrackColour, yaw);
    o.getComponent<MeshRenderer>()->lit = false;
    return from + dir * length;
}

// A jagged crack of a few segments that narrow as they run, with short side branches.
void crack(World& w, GameObject& cracked, int index, glm::vec3 at, float heading) {
    const std::string base = "Crack" + std::to_string(index + 1);
    const float bends[] = {0, 24, -30, 18};
    const float lengths[] = {1.1f, 0.9f, 1.2f, 0.8f};
    glm::vec3 p = at;
    float yaw = heading;
    for (int seg = 0; seg < 4; ++seg) {
        yaw += bends[seg] * (index % 2 ? -1.0f : 1.0f);
        const float width = breakable::kCrackWidth * (1.0f - 0.15f * seg);
        const glm::vec3 joint = p;
        p = crackSegment(w, cracked, base + "_" + std::to_string(seg + 1), p, yaw, lengths[seg],
                         width);
        if (seg == 1 || seg == 2) {
            // A branch leaves the joint to one side and forks once more.
            const float side = seg == 1 ? 40.0f : -45.0f;
            const glm::vec3 q = crackSegment(w, cracked, base + "Branch" + std::to_string(seg),
                                             joint, yaw + side, 0.7f, width * 0.6f);
            crackSegment(w, cracked, base + "Twig" + std::to_string(seg), q, yaw + side * 0.4f,
                         0.45f, width * 0.45f);
        }
    }
}

// The court's top face as its own look, so the crack can take its place.
void courtLooks(World& w, GameObject& court) {
    GameObject& normal = w.createObject("normalCourt", &court);
    normal.transform().setLocalPosition({0, 0, 0});
    normal.addComponent<MeshRenderer>(PrimitiveMesh::Box, kCourtSize, kCourtColour);

    // The same face, a shade duller, with hairline cracks lying on it and a puff of flat grit at
    // each crack's start that fades away.
    GameObject& cracked = w.createObject("destroyedCourtLow", &court);
    cracked.addComponent<MeshRenderer>(PrimitiveMesh::Box, kCourtSize,
                                       kCourtColour * 0.95f + glm::vec4(0, 0, 0, 0.05f));
    const float top = kCourtCenter.y + kCourtSize.y * 0.5f + breakable::kCrackThickness;
    const float headings[] = {25, -140, 70, -15, 200};
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 at{-9.0f + 4.5f * i, top, (i % 2 ? 1.5f : -1.2f)};
        crack(w, cracked, i, at, headings[i]);
        GameObject& chip =
            drawn(w, ("Chip" + std::to_string(i + 1)).c_str(), cracked, at,
                  {0.5f, breakable::kCrackThickness, 0.5f}, breakable::kCrackColour, headings[i]);
        chip.getComponent<MeshRenderer>()->lit = false;
        auto& shrink = chip.addComponent<CourtDebreeDestroy>();
        shrink.LerpTime = breakable::kChipSeconds;
        shrink.ScaleTo = glm::vec3(breakable::kChipEndScale);
    }
    cracked.setActive(false);

    // Just above the court's face, where a landing ball crashes in.
    BoxCollider& volume = kit::hiddenVolume(w, "courtBreakVolume", "Untagged", {0, 0.15f, 0},
                                            {kCourtSize.x, 0.3f, kCourtSize.z});
    auto& breaks = volume.gameObject().addComponent<CourtDestruction>();
    breaks.normalCourt = normal;
    breaks.destroyedCourtLow = cracked;
}

// The upper floor once broken: a ring of slabs round a hole, loose pieces flung off, and the
// torn net.
GameObject& brokenCourt(World& w) {
    GameObject& broken = w.createObject("breakedCourt");
    const float y = kCourtCenter.y;
    const glm::vec3 slab{5.0f, kCourtSize.y, 2.0f};
    for (int i = 0; i < 4; ++i) {
        const float x = -9.0f + 6.0f * i;
        drawn(w, ("BrokenSlab" + std::to_string(2 * i + 1)).c_str(), broken, {x, y, -4.0f}, slab,
              kCourtColour, 8.0f * (i % 2 ? 1 : -1));
        drawn(w, ("BrokenSlab" + std::to_string(2 * i + 2)).c_str(), broken, {x + 1.5f, y, 4.0f},
              slab, kCourtColour, -6.0f * (i % 2 ? 1 : -1));
    }
    for (int i = 0; i < 10; ++i) {
        const glm::vec3 at{-10.0f + 2.2f * i, y, (i % 3 - 1) * 2.0f};
        GameObject& piece =
            drawn(w, ("LoosePiece" + std::to_string(i + 1)).c_str(), broken, at,
                  glm::vec3(0.6f, 0.4f, 0.6f), i % 2 ? kCourtColour : kGroundColour, 37.0f * i);
        // A body without a collider: it flies and falls but never meets the ball or a gm.
        piece.addComponent<Rigidbody>().setMass(5);
        piece.addComponent<RandomForce>();
        auto& grow = piece.addComponent<CourtDebreeDestroy>();
        grow.LerpTime = breakable::kDebrisSeconds;
        grow.ScaleTo = glm::vec3(breakable::kDebrisEndScale);
    }
    GameObject& torn = w.createObject("netsCrumbleDown", &broken);
    for (int i = 0; i < 3; ++i)
        drawn(w, ("TornNet" + std::to_string(i + 1)).c_str(), torn,
              {0.2f * (i - 1), kNetTop - 1.4f - 0.5f * i, -3.0f + 3.0f * i},
              {0.06f, kNetDepth, 2.6f}, kNetColour, 20.0f * (i - 1));
    broken.setActive(false);
    return broken;
}

void lowerWalls(World& w, GameObject& floor) {
    const float h = walls::kHeight;
    const float lengthX = walls::kEndX * 2 + walls::kThickness;
    const glm::vec3 endSize{walls::kThickness, h, walls::kSideZ * 2};
    struct Wall {
        const char* name;
        glm::vec3 center, size;
        bool seen;
    } const list[] = {
        {"WallNearLow", {0, h * 0.5f, -walls::kSideZ}, {lengthX, h, walls::kThickness}, false},
        {"WallFarLow", {0, h * 0.5f, walls::kSideZ}, {lengthX, h, walls::kThickness}, true},
        {"WallEnemyEndLow", {-walls::kEndX, h * 0.5f, 0}, endSize, true},
        {"WallPlayerEndLow", {walls::kEndX, h * 0.5f, 0}, endSize, true},
    };
    for (const Wall& wl : list) {
        GameObject& o = solid(w, wl.name, "Walls", wl.center + kDown, wl.size, walls::kGlassColour,
                              wl.seen, floor);
        auto m = std::make_shared<PhysicMaterial>();
        m->bounciness = walls::kBounciness;
        o.getComponent<BoxCollider>()->setMaterial(m);
    }
}

GameObject& lowerFloor(World& w) {
    GameObject& floor = w.createObject("nextCourt");
    solid(w, "GroundLow", "Ground", kGroundCenter + kDown, kGroundSize, kGroundColour, true, floor);
    GameObject& court =
        solid(w, "courtLow", "Court", kCourtCenter + kDown, kCourtSize, kCourtColour, true, floor);
    CourtScenery::lines(w, court);
    kit::hiddenVolume(w, "CourtSurfaceLow", "Court", glm::vec3{0, -0.03f, 0} + kDown,
                      {kCourtSize.x, 0.1f, kCourtSize.z}, &floor);
    kit::hiddenVolume(w, "GroundVolumeLow", "Ground", kGroundVolumeCenter + kDown,
                      kGroundVolumeSize, &floor);
    lowerWalls(w, floor);
    // A lid over the lower arena, closed once the ball has come down onto the lower court, so it
    // cannot fly back up through the hole. It closes that late so that no character still
    // falling can be caught on it.
    const glm::vec3 arena{walls::kEndX * 2, walls::kHeight, walls::kSideZ * 2};
    GameObject& lid =
        solid(w, "cellingCollider", "Walls", glm::vec3{0, walls::kHeight, 0} + kDown,
              {arena.x, walls::kThickness, arena.z}, walls::kGlassColour, false, floor);
    lid.setActive(false);
    BoxCollider& touchdown =
        kit::hiddenVolume(w, "CellingNextFloor", "Untagged", glm::vec3{0, 0.5f, 0} + kDown,
                          {kCourtSize.x, 1.0f, kCourtSize.z}, &floor);
    touchdown.gameObject().addComponent<CellingNextFloor>().cellingCollider = lid;
    BoxCollider& lost = kit::hiddenVolume(w, "BallOutOfPlayLow", "Untagged",
                                          kOutOfPlayCenter + kDown, kOutOfPlaySize, &floor);
    lost.gameObject().addComponent<BallOutOfPlay>();
    floor.setActive(false);
    return floor;
}

}  // namespace

void BreakableCourtBuilder::build(World& w, GameManager& gm, const CourtParts& parts) {
    GameObject& intact = w.createObject("currentCourt");
    adopt(intact, parts.ground, "Ground");
    adopt(intact, parts.court, "court");
    adopt(intact, parts.courtSurface, "CourtSurface");
    adopt(intact, parts.groundVolume, "GroundVolume");
    adopt(intact, parts.ballOutOfPlay, "BallOutOfPlay");
    if (GameObject* court = parts.court.get()) courtLooks(w, *court);

    // Each half's scoring volume is its holder; its follow volume (and the opponent's turning
    // zones) hang under it.
    GameObject* halves[] = {gm.playerField.get(), gm.enemyField.get()};
    const glm::vec3 lows[] = {DestroyCourt::kPlayerFieldLow, DestroyCourt::kEnemyFieldLow};
    for (int i = 0; i < 2; ++i) {
        GameObject* half = halves[i];
        if (!half) continue;
        const glm::vec3 was = half->transform().position();
        half->transform().setPosition(lows[i] - kDown);
        if (auto* box = half->getComponent<BoxCollider>())
            box->setCenter(was - half->transform().position());
    }
    if (GameObject* p = gm.playerField.get()) adopt(*p, parts.playerFieldArea, "PlayerFieldArea");
    if (GameObject* e = gm.enemyField.get()) {
        adopt(*e, parts.enemyFieldArea, "EnemyFieldArea");
        adopt(*e, parts.rotateTo, "RotateTo");
        adopt(*e, parts.rotateBack, "RotateBack");
    }
    GameObject& nets = dropHolder(w, "nets", DestroyCourt::kNetsLow);
    adopt(nets, parts.net, "net");
    adopt(nets, parts.netCollider, "NetCollider");
    adopt(nets, parts.netsArea, "NetsArea");
    adopt(nets, parts.netsAreaEnemy, "NetsAreaEnemy");
    GameObject& aim = dropHolder(w, "smashPoint", DestroyCourt::kSmashPointLow);
    adopt(aim, parts.playerSmashPoint, "PlayerSmashPoint");
    adopt(aim, parts.playerSmashPointFlipped, "PlayerSmashPointFlipped");
    adopt(aim, parts.smashPointStart, "smashPointStart");
    adopt(aim, parts.smashPointEnd, "smashPointEnd");
    GameObject& crowd = w.createObject("crowd");
    adopt(crowd, parts.stands, "Stands");
    adopt(crowd, parts.backWall, "BackWall");
    adopt(crowd, gm.crowdInBackground1, "crowdInBackground1");
    adopt(crowd, gm.crowdInBackground2, "crowdInBackground2");
    if (gm.crowdInBackground1ABTEST) {
        adopt(crowd, gm.crowdInBackground1ABTEST, "crowdInBackground1ABTEST");
    } else {
        // Last under the holder, where the scene puts it when its key is set at the build.
        gm.buildRealisticCrowd = [&w, self = Ref<GameManager>(gm),
                                  holder = Ref<GameObject>(crowd)] {
            GameManager* g = self.get();
            GameObject* h = holder.get();
            if (!g || !h) return;
            w.beginBatch();
            GameObject& abCrowd = CourtBuilder::realisticCrowd(w);
            abCrowd.transform().setParent(&h->transform(), true);
            g->crowdInBackground1ABTEST = abCrowd;
            w.endBatch();
        };
    }

    GameObject& marker = w.createObject("pointerFollow");
    marker.transform().setPosition({kPlayerRig.x, 0.02f, kPlayerRig.z});
    marker.addComponent<MeshRenderer>(PrimitiveMesh::Cylinder, glm::vec3{1.4f, 0.02f, 1.4f},
                                      glm::vec4{0, 0, 0, 0.25f});
    marker.addComponent<pointerFollow>().player = gm.playerParentObject;

    GameObject& track = w.createObject("cameraDollyTrack");
    for (int i = 0; i < 6; ++i)
        drawn(w, ("DollyRail" + std::to_string(i + 1)).c_str(), track,
              {-10.0f + 4.0f * i, 0.1f, -14.0f}, {3.6f, 0.1f, 0.3f}, kNetPostColour);
    track.setActive(false);

    GameObject& drop = w.createObject("_destroyCourt");
    auto& destroy = drop.addComponent<DestroyCourt>();
    destroy.currentCourt = intact;
    // Only the development key drops the court: most points never show these floors.
    destroy.buildDropCourts = [&w, self = Ref<DestroyCourt>(destroy)] {
        DestroyCourt* d = self.get();
        if (!d) return;
        w.beginBatch();
        GameObject& broken = brokenCourt(w);
        d->breakedCourt = broken;
        d->netsCrumbleDown = kit::requiredChild(broken, "netsCrumbleDown").gameObject();
        d->nextCourt = lowerFloor(w);
        w.endBatch();
    };
    destroy.crowd = crowd;
    destroy.referee = gm.refereeObject;
    destroy.playerField = gm.playerField;
    destroy.enemyField = gm.enemyField;
    destroy.smashPoint = aim;
    destroy.nets = nets;
    destroy.pointerFollow = marker;
    destroy.cameraCollider = gm.cameraTrigger;
    // The camera's volume rests where the drop's fixed place lies one floor up, so the drop moves
    // it (and the views that follow it) straight down by the floors' distance.
    if (GameObject* volume = gm.cameraTrigger.get())
        volume->transform().setPosition(DestroyCourt::kCameraColliderLow - kDown);
    destroy.cameraDollyTrack = track;
    gm._destroyCourt = destroy;
}

}  // namespace zg
