/*
 * Puts together the match's surroundings from simple boxes, capsules, spheres and cylinders. Each
 * mesh goes through one helper that places it relative to its parent, so a group moves and hides
 * with its root. The lines hang from the court and follow it, while the net, the stands, the wall
 * and the crowd sets are roots of their own. The stands and the crowd work from the same tier
 * constants, which is what keeps the figures standing on the steps.
 */
#include "scenes/CourtScenery.h"

#include <array>

#include "platform/MeshRenderer.h"
#include "platform/World.h"
#include "scenes/CharacterTuning.h"
#include "scenes/CourtParts.h"
#include "scenes/MatchTuning.h"

namespace zg {

namespace {

using namespace tuning;

// With a null parent the local position is the world position; the back wall is placed that way.
GameObject& drawn(World& w, const std::string& name, GameObject* parent, glm::vec3 localPos,
                  PrimitiveMesh kind, glm::vec3 size, glm::vec4 colour) {
    GameObject& o = w.createObject(name, parent);
    o.transform().setLocalPosition(localPos);
    o.addComponent<MeshRenderer>(kind, size, colour);
    return o;
}

// No yellow (the ball's colour) and no strong blue (the player's): the ball and the player stand
// out from the stands.
constexpr std::array<glm::vec4, 8> kShirts{{{0.90f, 0.25f, 0.25f, 1},
                                            {0.92f, 0.48f, 0.68f, 1},
                                            {0.20f, 0.62f, 0.60f, 1},
                                            {0.30f, 0.72f, 0.40f, 1},
                                            {0.62f, 0.40f, 0.80f, 1},
                                            {0.88f, 0.50f, 0.22f, 1},
                                            {0.95f, 0.95f, 0.95f, 1},
                                            {0.20f, 0.20f, 0.25f, 1}}};
constexpr std::array<glm::vec4, 3> kSkins{{kSkinLight, kSkinTan, kSkinDark}};

}  // namespace

void CourtScenery::lines(World& w, GameObject& court) {
    // The court's origin is the middle of its box; its top face is half a height above.
    const float top = kCourtSize.y * 0.5f + 0.01f;
    // Half extents: negative x is the opponent's end and positive x the player's, negative z the
    // near side and positive z the far one.
    const float hx = kCourtSize.x * 0.5f, hz = kCourtSize.z * 0.5f;
    // The slabs are 0.02 high and centred 0.01 above the court, so they rest on its top face and
    // their upper faces stand clear of it instead of flickering in the same plane.
    const glm::vec3 alongX{kCourtSize.x, 0.02f, kLineWidth},
        alongZ{kLineWidth, 0.02f, kCourtSize.z};
    drawn(w, "SideLineNear", &court, {0, top, -hz}, PrimitiveMesh::Box, alongX, kLineColour);
    drawn(w, "SideLineFar", &court, {0, top, hz}, PrimitiveMesh::Box, alongX, kLineColour);
    drawn(w, "EndLineEnemy", &court, {-hx, top, 0}, PrimitiveMesh::Box, alongZ, kLineColour);
    drawn(w, "EndLinePlayer", &court, {hx, top, 0}, PrimitiveMesh::Box, alongZ, kLineColour);
    drawn(w, "CentreLine", &court, {0, top, 0}, PrimitiveMesh::Box, alongZ, kLineColour);
}

GameObject& CourtScenery::net(World& w) {
    GameObject& net = w.createObject("net");
    // The extra 0.8 puts each post 0.4 outside its side line.
    const float span = kCourtSize.z + 0.8f;
    // Centred half its depth under kNetTop, so a change of depth moves only the lower edge.
    drawn(w, "NetMesh", &net, {0, kNetTop - kNetDepth * 0.5f, 0}, PrimitiveMesh::Box,
          {0.05f, kNetDepth, span}, kNetColour);
    drawn(w, "NetBand", &net, {0, kNetTop, 0}, PrimitiveMesh::Box, {0.08f, 0.14f, span},
          kNetBandColour);
    for (float side : {-1.0f, 1.0f})
        drawn(w, side < 0 ? "NetPostNear" : "NetPostFar", &net,
              {0, kNetTop * 0.5f, side * span * 0.5f}, PrimitiveMesh::Cylinder,
              {kNetPostRadius * 2, kNetTop, kNetPostRadius * 2}, kNetPostColour);
    return net;
}

void CourtScenery::stands(World& w, CourtParts& parts) {
    GameObject& stands = w.createObject("Stands");
    for (int r = 0; r < kCrowdRows; ++r) {
        // Each tier is a solid box from the ground up, not a slab: the second is twice as high as
        // the first, and centring at h / 2 keeps its base at y = 0.
        const float h = kTierRise * static_cast<float>(r + 1);
        drawn(w, "StandsTier" + std::to_string(r + 1), &stands,
              {0, h * 0.5f, kStandsZ + kTierDepth * (static_cast<float>(r) + 0.5f)},
              PrimitiveMesh::Box, {kStandsLength, h, kTierDepth}, kStandsColour);
    }
    GameObject& wall = drawn(w, "BackWall", nullptr, kBackWall, PrimitiveMesh::Box, kBackWallSize,
                             kBackWallColour);
    // Offsets are from the wall's centre: 0.5 under its top edge, on the face turned to the court.
    drawn(w, "BackWallStripe", &wall, {0, kBackWallSize.y * 0.5f - 0.5f, -kBackWallSize.z * 0.5f},
          PrimitiveMesh::Box, {kBackWallSize.x, 0.35f, 0.05f}, kBackWallStripeColour);
    parts.stands = stands;
    parts.backWall = wall;
}

GameObject& CourtScenery::crowd(World& w, const std::string& name, float xFrom, float xTo,
                                int palette) {
    GameObject& crowd = w.createObject(name);
    for (int r = 0; r < kCrowdRows; ++r) {
        for (int i = 0; i < kCrowdPerRow; ++i) {
            const int n = r * kCrowdPerRow + i;
            // Fans stand in the middle of equal slots: with 10 per row t runs from 0.05 to 0.95,
            // so two sets of equal width that meet at x = 0 keep the same spacing across the join.
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(kCrowdPerRow);
            // Alternate rows are shifted half a seat so heads do not line up.
            const float x = xFrom + (xTo - xFrom) * (t + (r % 2 ? 0.25f / kCrowdPerRow : 0.0f));
            // The same height and depth sums as in stands(); change them together or the feet
            // leave the steps.
            const glm::vec3 feet{x, kTierRise * static_cast<float>(r + 1),
                                 kStandsZ + kTierDepth * (static_cast<float>(r) + 0.5f)};
            // 5 shares no factor with the 8 shirts, so neighbours differ and a row uses all eight
            // before repeating: palette 0 starts its first row with shirts 0, 5 and 2.
            const auto idx = static_cast<size_t>(n * 5 + palette * 3 + r);
            const std::string fan = name + "Fan" + std::to_string(n + 1);
            GameObject& body = drawn(
                w, fan, &crowd, feet + glm::vec3{0, kFanHeight * 0.5f, 0}, PrimitiveMesh::Capsule,
                {kFanRadius * 2, kFanHeight, kFanRadius * 2}, kShirts[idx % kShirts.size()]);
            // The head hangs from the body's middle; 0.8 of its radius sinks it slightly into the
            // capsule, leaving no gap.
            drawn(w, fan + "Head", &body, {0, kFanHeight * 0.5f + kFanHeadRadius * 0.8f, 0},
                  PrimitiveMesh::Sphere, glm::vec3(kFanHeadRadius * 2),
                  kSkins[(idx / 2) % kSkins.size()]);
        }
    }
    return crowd;
}

}  // namespace zg
