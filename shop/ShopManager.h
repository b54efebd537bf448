#pragma once
// The shop controller: the cosmetic catalogue and its unlock rules, the wardrobe (browsing,
// wearing, the controls of each kind) and the unlock actions (video, dollars, random, debug).
// One lives in the match scene; GameManager._shopManager holds it. The catalogue comes from the
// scene; only progress and choices are stored, under the keys of match/store/PrefKeys.h.
//
// Indices that reach the shop from the store or from a cell and lie outside their list fall
// back to entry 0 (logged once per list); an empty list makes the operation do nothing.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "shop/ShopRecords.h"

namespace zg {

class Animator;
class BallConstantForce;
class ShopMenu;
class Text;

class ShopManager : public Component {
public:
    // --- Catalogue (scene) ---------------------------------------------------------------------
    std::vector<ShopSkinsInfo> skinModels;  // 0 = wear the chosen custom model
    std::vector<CustomSkinInfo> customSkinModels;
    std::vector<CustomHatsInfo> customHatsModels;
    std::vector<CustomGlassesInfo> customGlassesModels;  // 0 = none
    std::vector<BallInfo> ballSkins;                     // no longer than skinModels
    std::vector<RandomRewarCustomSkins> availableSkins;
    int count = 0;           // locked skins, set by IsTHereSkinForRv
    int freeSkinsCount = 0;  // raised by CheckIfThereAreSkinsToUnlock
    int currentDate = 0;     // seconds since 1970 UTC at the last GetTime
    int oldDate = 0;         // stored first start
    int diference = 0;       // elapsed play time, seconds
    Ref<GameObject> notificationIcon;

    // --- Selection ---------------------------------------------------------------------------
    int currentCharaterSkin = 0, nextCharacterSkin = 0;
    int currentCustomCharacterSkin = 0, nextCustomCharacterSkin = 0;
    int currentCustomHat = 0, nextCustomHat = 0;
    int currentCustomGlasses = 0, nextCustomGlasses = 0;
    int currentBallID = 0, nextBallSKinID = 0;

    // --- Stage (scene) -----------------------------------------------------------------------
    Ref<GameObject> skinParent;
    Ref<GameObject> currentCharacter;  // the player's character in the match
    Ref<Animator> currentAnimator;
    Ref<BallConstantForce> ballForceScript;
    Ref<Text> playerName;  // name label shared by all kinds
    bool randomScene = false;
    Ref<GameObject> randomParent;
    Ref<ShopMenu> _shopMenu;
    Ref<GameObject> scrollIndexCharaters, scrollIndexBall, scrollIndexGlasses, scrollIndexHats;
    Ref<GameObject> currentCharacter2;

    // --- Controls (scene), by kind: select, worn, locked, watch, buy; labels ---------------------
    Ref<GameObject> selectCharacterButton, selectedCharacterButton, unlockButtonCharacter,
        watchRVButton, unlockButtonCharacterSkinModelsPaid;
    Ref<Text> unlockRuleText, dollarUnlockTextWithPrice, progressionText;
    Ref<GameObject> selectcustomSkinModelsButton, selectedcustomSkinModelsButton,
        unlockButtoncustomSkinModels, watchRVBallcustomSkinModels;
    Ref<Text> unlockRuleTextcustomSkinModels;
    Ref<GameObject> selectcustomHatsModelsButton, selectedcustomHatsModelsButton,
        unlockButtoncustomHatsModels, watchRVcustomHatsModelsButton, unlockButtonHatModelsPaid;
    Ref<Text> unlockRuleTextcustomHatsModels, unlockDollarsHatsDescription;
    Ref<GameObject> selectcustomGlassesModelsButton, selectedcustomGlassesModelsButton,
        unlockButtoncustomGlassesModels, watchRVcustomGlassesModelsButton,
        unlockButtonGlassesModelsPaid;
    Ref<Text> unlockRuleTextcustomGlassesModels, unlockDollarsGlassesDescription;
    Ref<GameObject> selectBallButton, selectedBallButton, unlockButtonBallr, watchRVBallButton,
        unlockButtonBallModelsPaid;
    Ref<Text> unlockRuleTextBall, unlockBallDollarTextRule;
    Ref<GameObject> noMoneyPanel;

    // The catalogue loads before the match controller starts, so the match hands the model
    // the shop placed to the jump control and reads a loaded catalogue for its offers.
    int executionOrder() const override { return -50; }
    void Awake() override;
    void Start() override;
    void Update() override;

    // --- Catalogue and rules -----------------------------------------------------------------
    void SaveDefaults();
    void SetupModels();
    void SetupModelCustomCharacters();
    void SetupHats();
    void SetupGlasses();
    void GetTime();
    void AchievementUnlockCheck(int ID);
    void SetupProgress(int i);
    void CheckIfThereAreSkinsToUnlock();
    void IsTHereSkinForRv();

    // --- Wardrobe ----------------------------------------------------------------------------
    void LoadCharacter();
    void LoadBall();
    void SpawnRandomSceneCurrentCharacter();
    void NextCharacter(int ID);
    void NextCustomSkin(int ID);
    void NextHat(int ID);
    void NextGlasses(int ID);
    void NextBall(int ID);
    void SetupButtons();
    void SetPlayerName(int ID);
    void SelectCharacter();
    void SelectCustomCharacter();
    void SelectHat();
    void SelectGlasses();
    void SelectBall();
    void SetupCharacter();
    void EnableHat();
    void EnableGlasses();
    // Puts `model` (a hat, or glasses) on the character's anchor for it in place of what it wore
    // there, as the wardrobe wears it; `none` only takes the old one off.
    static void wearAccessory(World& w, GameObject& character, const ObjectTemplate& model,
                              bool hat, bool none);
    // Dresses `character`, a custom model, in the stored hat and glasses of these lists as the
    // match does (an index outside a list wears its entry 0; glasses 0 are none). The scenes
    // between matches dress the player with it, so the player looks the same everywhere.
    static void wearStoredAccessories(World& w, GameObject& character,
                                      const std::vector<CustomHatsInfo>& hats,
                                      const std::vector<CustomGlassesInfo>& glasses);
    void TrackWhichBallIsUsed();
    void LoadNextScene();

    // --- Unlock actions ----------------------------------------------------------------------
    void GorblinWatchRewardVideoToUnlock();
    void GorblinWatchRewardVideoToUnlockCustomSkin();
    void GorblinWatchRewardVideoToUnlockCustomSkinHat();
    void GorblinWatchRewardVideoToUnlockCustomSkinGlasses();
    void GorblinWatchRewardVideoToUnlockBall();
    void GorblinWatchRewardVideoToUnlockRandomCharacter();
    void WatchEdAdToUnlock();
    void WatchEdAdToUnlockCustomSkin();
    void WatchEdAdToUnlockHat();
    void WatchEdAdToUnlockGlasses();
    void WatchEdAdToUnlockBall();
    void WathedVideoForRandomCharacterUnlock();
    void UnlockCharacter();
    void UnlockedSkinWithCash();
    void UnlockBallWithDollar();
    void UnlockBallWithDollarFinal();
    void UnlockHatWithDollar();
    void UnlockGlasseslWithDollar();
    void DebugUnlock();
    void UnlockEverything();
    void UnlockAllBalls();
    void UnlockAllSkins();
    void UnlockAllCustomSkins();
    void SetupCharacterAfterRewardedVideoAd();

private:
    enum class Kind { Skin, CustomModel, Hat, Glasses, Ball, Count };

    Co HideNoMOney();
    // Writes defaults for entries with no stored state; with `resave`, also stores a
    // "CurrencyUnlock" rule of a skin, ball, hat or glasses entry as "UnlockRV".
    void seed(bool resave);
    // `i` when it names an entry of a list of `size`, else 0 (logged once per kind), or -1
    // when the list is empty.
    int checked(Kind kind, int i, size_t size);
    static const char* kindName(Kind kind);
    // The match controller's counter, or its stored value before the controller has loaded.
    int totalWins() const;
    int smatches() const;
    int totalJumps() const;
    void track(const std::string& event);
    bool pay(int price);

    // Places a character model under skinParent; returns it.
    GameObject* placeCharacter(const ObjectTemplate& model);
    void placeAccessory(const ObjectTemplate& model, bool hat, bool none);
    // Browsing a hat or glasses entry; `worn` is the stored choice of the kind.
    template <class Record>
    void browseAccessory(const std::vector<Record>& list, Kind kind, int ID, int& next, int worn);
    void showBall(int id);
    void nameLabel(const std::string& key);
    // The badge on the shop button, shown until the shop is opened.
    void showBadge();

    // Marks the browsed entry of a kind owned, makes it the chosen one, runs `show` and tracks
    // `event` + its name (no event when null); false when the list is empty.
    template <class Record>
    bool unlockBrowsed(std::vector<Record>& list, Kind kind, int browsed, int& chosen,
                       void (ShopManager::*show)(), const char* event);
    // Takes the browsed entry's price from the balance; false (the notice shown) when short.
    template <class Record>
    bool paidFor(const std::vector<Record>& list, Kind kind, int browsed);
    void wearUnlockedSkin();
    void wearUnlockedCustomModel();
    void chooseUnlockedHat();
    void chooseUnlockedGlasses();
    void wearUnlockedBall();
    // A video for a kind nothing was browsed of in this controller (logged).
    bool refused(Kind kind) const;

    // Which kinds were browsed in this controller: a video that completes after a reload
    // finds a fresh controller that browsed nothing, and grants nothing rather than entry 0.
    bool browsed_[static_cast<int>(Kind::Count)] = {};
    bool warned_[static_cast<int>(Kind::Count)] = {};
    bool loading_ = false;
};

}  // namespace zg
