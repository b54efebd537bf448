#pragma once
// The shop's catalogue as the scene holds it: 19 character skins (one per unlock rule; 0 wears
// the chosen custom model), 6 custom models, 8 hats, 6 glasses (0 = none), 5 balls (one per
// ball rule) and 6 courts. Models are templates (functions), so a point builds only what it
// wears; the balls' looks are objects on the ball, switched on and off; a court's scenery is
// built the first time it is shown. Display names are localization keys.
#include <vector>

#include <glm/glm.hpp>

#include "platform/World.h"
#include "scenes/CharacterTuning.h"
#include "shop/ShopRecords.h"

namespace zg {

class BallConstantForce;
class GameObject;
class RandomCourt;
class ShopManager;

namespace catalogue {

inline constexpr int kCourts = 6;

// How a cell pictures its entry.
struct Icon {
    glm::vec4 main, accent;
    int shape;  // per kind
};

// Fills the shop's five lists. `ball` is the match ball (its looks are added to it) and
// `normal`/`fever` its existing looks, which become ball 0.
void fill(World& w, ShopManager& shop, GameObject& ball, GameObject& normal, GameObject& fever);
// The court sceneries, one holder per court; court 0 is the plain court the scene already has.
void courts(World& w, RandomCourt& courts);

// The wardrobe's lists as fill() gives them to the shop; the scenes between matches dress the
// player from them without a shop.
std::vector<ShopSkinsInfo> skins();
std::vector<CustomSkinInfo> customModels();
std::vector<CustomHatsInfo> hats();
std::vector<CustomGlassesInfo> glasses();

// The balls' looks again, on the showroom ball (by ball index, all hidden).
std::vector<GameObject*> showroomLooks(World& w, GameObject& ball);

// For the cells.
const std::vector<tuning::CharacterLook>& skinLooks();  // 0: the custom model's stand-in
const std::vector<tuning::CharacterLook>& customLooks();
Icon hatIcon(int i);
Icon glassesIcon(int i);
Icon ballIcon(int i);
Icon courtIcon(int i);
const char* courtName(int i);

}  // namespace catalogue
}  // namespace zg
