#pragma once
// The shop's item cells and showroom pieces: the cell's index and picture (ShopID), the cell
// that grows under the marker (ShopItemScale), the wardrobe's selection marker (ShopCollider),
// the showroom ball (ShopBall) and the scene's list of custom models for the random-scene
// mode (RandomRewardSpawnManagerScene).
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "shop/ShopRecords.h"

namespace zg {

class Image;
class Rigidbody;

class ShopID : public Component {
public:
    int shopMyID = 0;
    Ref<Image> imageOfMe;
};

class ShopItemScale : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

class ShopCollider : public Component {
public:
    bool activateSkins = false, ballTrigger = false, hatsTrigger = false, customSkinTrigger = false,
         glassesTrigger = false;
    ObjectTemplate selectedItem;
    Ref<GameObject> currentSpawnedItem;
    Ref<GameObject> currentObject;  // the cell last met
    int theID = 0;

    void OnTriggerEnter2D(Collider2D& other) override;
    void SpawnBackground();
};

class ShopBall : public Component {
public:
    static constexpr float kImpulse = 500;
    Ref<Rigidbody> rb;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

class RandomRewardSpawnManagerScene : public Component {
public:
    std::vector<CustomSkinInfo> customSkinModels;
};

}  // namespace zg
