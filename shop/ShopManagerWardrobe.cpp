// The wardrobe: putting models on the stage, browsing and wearing, and the controls of each
// kind.
#include "courtplay/BallConstantForce.h"
#include "courtplay/PlayerStuff.h"
#include "localization/LocalizationUIText.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/Animator.h"
#include "platform/MathUtil.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "shop/ShopManager.h"
#include "shop/ShopMenu.h"

namespace zg {

namespace {

constexpr glm::vec3 kCharacterPosition{-6.34f, -0.88f, -2.57f};
constexpr glm::vec3 kCharacterEuler{90, 0, 0};
constexpr glm::vec3 kAccessoryEuler{-90, 0, -90};

// Hidden at once so it is not drawn in the frame before the deferred destroy.
void remove(World& w, GameObject* o) {
    if (!o) return;
    o->setActive(false);
    w.destroy(*o);
}

void removeChildren(World& w, GameObject* parent) {
    if (!parent) return;
    const std::vector<Transform*> children = parent->transform().children();
    for (Transform* c : children) remove(w, &c->gameObject());
}

void show(const Ref<GameObject>& o, bool shown) { links::show(o, shown); }

void localize(const Ref<Text>& label) {
    if (Text* t = label.get())
        if (auto* loc = t->gameObject().getComponent<LocalizationUIText>()) loc->SetNewText();
}

void setText(const Ref<Text>& label, const std::string& text, bool asKey) {
    Text* t = label.get();
    if (!t) return;
    t->setText(text);
    auto* loc = t->gameObject().getComponent<LocalizationUIText>();
    if (!loc && asKey) loc = &t->gameObject().addComponent<LocalizationUIText>();
    if (!loc) return;
    loc->key = asKey ? text : std::string();
    if (asKey) loc->SetNewText();
}

// Whole dollars in the platform's currency format without decimals ("$1,250").
std::string currencyC0(int amount) {
    const long long magnitude = amount < 0 ? -static_cast<long long>(amount) : amount;
    std::string digits = std::to_string(magnitude);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return (amount < 0 ? "-$" : "$") + digits;
}
template <class Record>
std::string priceText(const Record& r) {
    return r.unlockRuleText + " " + currencyC0(r.skinCurrencyUnlock);
}

enum class EntryState { Owned, Video, Dollars, OtherLocked };
template <class Record>
EntryState stateOf(const Record& r) {
    using W = typename Record::UnlockWay;
    if (!r.needToUnlock) return EntryState::Owned;
    if (r.unlockType == W::UnlockRV) return EntryState::Video;
    if (r.unlockType == W::CurrencyUnlock) return EntryState::Dollars;
    return EntryState::OtherLocked;
}

// One kind's controls; any may be empty.
struct Controls {
    Ref<GameObject> select, worn, locked, watch, buy;
    void set(std::initializer_list<const Ref<GameObject>*> shown,
             std::initializer_list<const Ref<GameObject>*> hidden) const {
        for (auto* o : shown) links::show(*o, true);
        for (auto* o : hidden) links::show(*o, false);
    }
};

}  // namespace

GameObject* ShopManager::placeCharacter(const ObjectTemplate& model) {
    GameObject* parent = skinParent.get();
    // Without a model to put there the one on stage stays, so the match keeps a character.
    if (!model || !parent) return nullptr;
    remove(world(), currentCharacter.get());
    GameObject& o = world().instantiate(model, parent);
    o.transform().setLocalPosition(kCharacterPosition);
    o.transform().setLocalRotation(
        math::euler(kCharacterEuler.x, kCharacterEuler.y, kCharacterEuler.z));
    o.transform().setLocalScale({1, 1, 1});
    o.setActive(true);
    currentCharacter = o;
    currentAnimator = o.getComponent<Animator>();
    return &o;
}

void ShopManager::placeAccessory(const ObjectTemplate& model, bool hat, bool none) {
    GameObject* character = currentCharacter.get();
    PlayerStuff* stuff = character ? character->getComponent<PlayerStuff>() : nullptr;
    GameObject* anchor = stuff ? (hat ? stuff->hatsParent : stuff->glassesParent).get() : nullptr;
    if (!anchor) return;
    removeChildren(world(), anchor);
    if (none || !model) return;
    GameObject& o = world().instantiate(model, anchor);
    // The template's own position is kept as the local one.
    o.transform().setLocalPosition(o.transform().localPosition());
    o.transform().setLocalRotation(
        math::euler(kAccessoryEuler.x, kAccessoryEuler.y, kAccessoryEuler.z));
    o.transform().setLocalScale({1, 1, 1});
    o.setActive(true);
}

void ShopManager::nameLabel(const std::string& key) { setText(playerName, key, true); }

void ShopManager::showBall(int id) {
    for (size_t n = 0; n < ballSkins.size(); ++n) {
        BallInfo& b = ballSkins[n];
        if (static_cast<int>(n) == id) {
            if (BallConstantForce* f = ballForceScript.get()) {
                f->normalBall = b.ballModel;
                f->fireBall = b.ballFeverModel;
            }
            show(b.ballModel, true);
        } else {
            show(b.ballModel, false);
        }
        show(b.ballFeverModel, false);
    }
}

// --- Start, loads ----------------------------------------------------------------------------

void ShopManager::SpawnRandomSceneCurrentCharacter() {
    currentCharaterSkin = prefs::get(prefs::currentCharaterSkin);
    currentCustomCharacterSkin = prefs::get(prefs::currentCustomCharacterSkin);
    const int id = checked(Kind::Skin, currentCharaterSkin, skinModels.size());
    GameObject* parent = randomParent.get();
    if (id < 0 || !parent || !skinModels[static_cast<size_t>(id)].playerModel) return;
    GameObject& o = world().instantiate(skinModels[static_cast<size_t>(id)].playerModel, parent);
    o.transform().setLocalPosition({-4.7f, -0.6f, -2.57f});
    o.transform().setLocalScale({0.7f, 0.7f, 0.7f});
    o.setActive(true);
}

void ShopManager::LoadBall() {
    currentBallID = prefs::get(prefs::currentBallID);
    const int id = checked(Kind::Ball, currentBallID, ballSkins.size());
    if (id >= 0) currentBallID = id;
    SetupButtons();
    if (id < 0) return;
    showBall(id);
    track("game_played_with_ball_" + ballSkins[static_cast<size_t>(id)].ballName);
}

void ShopManager::LoadCharacter() {
    currentCharaterSkin = prefs::get(prefs::currentCharaterSkin);
    currentCustomCharacterSkin = prefs::get(prefs::currentCustomCharacterSkin);
    const int skin = checked(Kind::Skin, currentCharaterSkin, skinModels.size());
    if (skin < 0) return;
    currentCharaterSkin = skin;
    int custom = -1;
    if (skin == 0) {
        custom = checked(Kind::CustomModel, currentCustomCharacterSkin, customSkinModels.size());
        if (custom < 0) return;
        currentCustomCharacterSkin = custom;
        nameLabel(customSkinModels[static_cast<size_t>(custom)].playerName);
        placeCharacter(customSkinModels[static_cast<size_t>(custom)].playerModel);
    } else {
        placeCharacter(skinModels[static_cast<size_t>(skin)].playerModel);
    }
    prefs::set(prefs::currentCharaterSkin, currentCharaterSkin);
    SetupButtons();
    if (skin != 0) {
        SetPlayerName(skin);
        track("game_played_with_skin_" + skinModels[static_cast<size_t>(skin)].playerName);
    } else {
        nameLabel(customSkinModels[static_cast<size_t>(custom)].playerName);
        track("game_played_with_custom_skin_" +
              customSkinModels[static_cast<size_t>(custom)].playerName);
        EnableHat();
        EnableGlasses();
        if (ShopMenu* m = _shopMenu.get()) m->ShowCustomCharacterButtons();
    }
}

void ShopManager::EnableHat() {
    const int id = checked(Kind::Hat, prefs::get(prefs::currentCustomHat), customHatsModels.size());
    if (id < 0) return;
    placeAccessory(customHatsModels[static_cast<size_t>(id)].hatModel, true, false);
}

void ShopManager::EnableGlasses() {
    const int id =
        checked(Kind::Glasses, prefs::get(prefs::currentCustomGlasses), customGlassesModels.size());
    if (id < 0) return;
    placeAccessory(customGlassesModels[static_cast<size_t>(id)].glassesModel, false, id == 0);
}

void ShopManager::SetPlayerName(int ID) {
    if (ID != 0) {
        const int id = checked(Kind::Skin, ID, skinModels.size());
        if (id >= 0) nameLabel(skinModels[static_cast<size_t>(id)].playerName);
        return;
    }
    const int custom =
        checked(Kind::CustomModel, currentCustomCharacterSkin, customSkinModels.size());
    if (custom >= 0) nameLabel(customSkinModels[static_cast<size_t>(custom)].playerName);
}

// --- Browsing ----------------------------------------------------------------------------------

void ShopManager::NextCharacter(int ID) {
    const int id = checked(Kind::Skin, ID, skinModels.size());
    if (id < 0) return;
    browsed_[static_cast<int>(Kind::Skin)] = true;
    nextCharacterSkin = id;
    if (id != 0) {
        placeCharacter(skinModels[static_cast<size_t>(id)].playerModel);
    } else {
        currentCustomCharacterSkin =
            checked(Kind::CustomModel, prefs::get(prefs::currentCustomCharacterSkin),
                    customSkinModels.size());
        if (currentCustomCharacterSkin >= 0)
            placeCharacter(
                customSkinModels[static_cast<size_t>(currentCustomCharacterSkin)].playerModel);
        else
            currentCustomCharacterSkin = 0;
    }
    SetPlayerName(id);

    const ShopSkinsInfo& s = skinModels[static_cast<size_t>(id)];
    const Controls c{selectCharacterButton, selectedCharacterButton, unlockButtonCharacter,
                     watchRVButton, unlockButtonCharacterSkinModelsPaid};
    switch (stateOf(s)) {
        case EntryState::Dollars:
            c.set({&c.buy}, {&c.locked, &c.watch, &c.select, &c.worn});
            setText(unlockRuleText, s.unlockRuleText, true);
            setText(dollarUnlockTextWithPrice, priceText(s), false);
            SetupProgress(id);
            break;
        case EntryState::OtherLocked:
            c.set({&c.locked}, {&c.watch, &c.select, &c.worn, &c.buy});
            setText(unlockRuleText, s.unlockRuleText, true);
            SetupProgress(id);
            break;
        case EntryState::Owned:
            c.set({&c.select}, {&c.locked, &c.watch, &c.worn, &c.buy});
            break;
        case EntryState::Video:
            c.set({&c.watch}, {&c.select, &c.locked, &c.worn, &c.buy});
            break;
    }
    if (prefs::get(prefs::currentCharaterSkin) == id) show(selectedCharacterButton, true);
    if (id != 0) {
        if (ShopMenu* m = _shopMenu.get()) m->HideCustomCharacterButtons();
    } else {
        if (ShopMenu* m = _shopMenu.get()) m->ShowCustomCharacterButtons();
        EnableHat();
        EnableGlasses();
    }
    localize(unlockRuleText);
}

void ShopManager::NextCustomSkin(int ID) {
    const int id = checked(Kind::CustomModel, ID, customSkinModels.size());
    if (id < 0) return;
    browsed_[static_cast<int>(Kind::CustomModel)] = true;
    nextCustomCharacterSkin = id;
    const CustomSkinInfo& m = customSkinModels[static_cast<size_t>(id)];
    placeCharacter(m.playerModel);
    const Controls c{selectcustomSkinModelsButton,
                     selectedcustomSkinModelsButton,
                     unlockButtoncustomSkinModels,
                     watchRVBallcustomSkinModels,
                     {}};
    switch (stateOf(m)) {
        case EntryState::Dollars:
        case EntryState::OtherLocked:
            c.set({&c.locked}, {&c.watch, &c.select, &c.worn});
            setText(unlockRuleTextcustomSkinModels, m.unlockRuleText, false);
            break;
        case EntryState::Owned:
            c.set({&c.select}, {&c.locked, &c.watch, &c.worn});
            break;
        case EntryState::Video:
            c.set({&c.select, &c.watch}, {&c.locked, &c.worn});
            break;
    }
    if (prefs::get(prefs::currentCustomCharacterSkin) == id)
        c.set({&c.worn}, {&c.select, &c.locked, &c.watch});
    nameLabel(m.playerName);
    EnableHat();
    EnableGlasses();
}

namespace {
// Hats and glasses share one control table.
template <class Record>
void accessoryControls(const Record& r, bool worn, const Controls& c, const Ref<Text>& rule,
                       const Ref<Text>& price) {
    switch (stateOf(r)) {
        case EntryState::Dollars:
        case EntryState::OtherLocked:
            c.set({&c.buy}, {&c.locked, &c.watch, &c.select, &c.worn});
            setText(rule, "", false);
            setText(price, priceText(r), false);
            break;
        case EntryState::Owned:
            c.set({&c.select}, {&c.locked, &c.watch, &c.worn, &c.buy});
            break;
        case EntryState::Video:
            c.set({&c.select, &c.watch}, {&c.locked, &c.worn, &c.buy});
            break;
    }
    if (worn) c.set({&c.worn}, {&c.select, &c.locked, &c.watch, &c.buy});
}
}  // namespace

void ShopManager::NextHat(int ID) {
    const int id = checked(Kind::Hat, ID, customHatsModels.size());
    if (id < 0) return;
    browsed_[static_cast<int>(Kind::Hat)] = true;
    const CustomHatsInfo& h = customHatsModels[static_cast<size_t>(id)];
    placeAccessory(h.hatModel, true, false);
    nextCustomHat = id;
    accessoryControls(
        h, prefs::get(prefs::currentCustomHat) == id,
        {selectcustomHatsModelsButton, selectedcustomHatsModelsButton, unlockButtoncustomHatsModels,
         watchRVcustomHatsModelsButton, unlockButtonHatModelsPaid},
        unlockRuleTextcustomHatsModels, unlockDollarsHatsDescription);
    nameLabel(h.hatName);
}

void ShopManager::NextGlasses(int ID) {
    const int id = checked(Kind::Glasses, ID, customGlassesModels.size());
    if (id < 0) return;
    browsed_[static_cast<int>(Kind::Glasses)] = true;
    const CustomGlassesInfo& g = customGlassesModels[static_cast<size_t>(id)];
    placeAccessory(g.glassesModel, false, id == 0);
    nextCustomGlasses = id;
    accessoryControls(g, prefs::get(prefs::currentCustomGlasses) == id,
                      {selectcustomGlassesModelsButton, selectedcustomGlassesModelsButton,
                       unlockButtoncustomGlassesModels, watchRVcustomGlassesModelsButton,
                       unlockButtonGlassesModelsPaid},
                      unlockRuleTextcustomGlassesModels, unlockDollarsGlassesDescription);
    nameLabel(g.glassesName);
}

void ShopManager::NextBall(int ID) {
    const int id = checked(Kind::Ball, ID, ballSkins.size());
    if (id < 0) return;
    browsed_[static_cast<int>(Kind::Ball)] = true;
    currentBallID = id;
    nextBallSKinID = id;
    showBall(id);
    nameLabel(ballSkins[static_cast<size_t>(id)].ballName);
    SetupButtons();
}

// --- Controls ------------------------------------------------------------------------------------

void ShopManager::SetupButtons() {
    if (!skinModels.empty()) {
        const ShopSkinsInfo& s = skinModels[static_cast<size_t>(
            checked(Kind::Skin, currentCharaterSkin, skinModels.size()))];
        const Controls c{selectCharacterButton, selectedCharacterButton, unlockButtonCharacter,
                         watchRVButton, unlockButtonCharacterSkinModelsPaid};
        switch (stateOf(s)) {
            case EntryState::Dollars:
                c.set({&c.buy}, {&c.watch, &c.select, &c.locked});
                setText(dollarUnlockTextWithPrice, priceText(s), false);
                break;
            case EntryState::OtherLocked:
                c.set({&c.locked}, {&c.watch, &c.select, &c.buy});
                break;
            case EntryState::Owned:
                c.set({&c.select}, {&c.locked, &c.watch});
                break;
            case EntryState::Video:
                c.set({&c.watch}, {&c.select, &c.locked});
                break;
        }
        if (prefs::get(prefs::currentCharaterSkin) == nextCharacterSkin) {
            c.set({&c.worn}, {&c.select, &c.locked, &c.watch});
            setText(dollarUnlockTextWithPrice, "", false);
        }
    }
    if (!ballSkins.empty()) {
        const BallInfo& b =
            ballSkins[static_cast<size_t>(checked(Kind::Ball, currentBallID, ballSkins.size()))];
        const Controls c{selectBallButton, selectedBallButton, unlockButtonBallr, watchRVBallButton,
                         unlockButtonBallModelsPaid};
        switch (stateOf(b)) {
            case EntryState::Dollars:
                c.set({&c.buy}, {&c.select, &c.locked, &c.watch});
                setText(unlockRuleTextBall, "", false);
                setText(unlockBallDollarTextRule, priceText(b), false);
                break;
            case EntryState::OtherLocked:
                c.set({&c.locked}, {&c.select, &c.watch, &c.buy});
                setText(unlockRuleTextBall, "", false);
                break;
            case EntryState::Owned:
                c.set({&c.select}, {&c.locked, &c.watch, &c.buy});
                setText(unlockRuleTextBall, "", false);
                break;
            case EntryState::Video:
                c.set({&c.watch}, {&c.select, &c.locked, &c.buy});
                setText(unlockRuleTextBall, b.unlockRuleText, false);
                break;
        }
        if (prefs::get(prefs::currentBallID) == nextBallSKinID)
            c.set({&c.worn}, {&c.select, &c.locked, &c.watch, &c.buy});
        else
            c.set({}, {&c.worn});
    }
    if (!customSkinModels.empty()) {
        const CustomSkinInfo& m = customSkinModels[static_cast<size_t>(
            checked(Kind::CustomModel, currentCustomCharacterSkin, customSkinModels.size()))];
        const Controls c{selectcustomSkinModelsButton,
                         selectedcustomSkinModelsButton,
                         unlockButtoncustomSkinModels,
                         watchRVBallcustomSkinModels,
                         {}};
        switch (stateOf(m)) {
            case EntryState::Dollars:
            case EntryState::OtherLocked:
                c.set({&c.locked}, {&c.watch, &c.select});
                break;
            case EntryState::Owned:
                c.set({&c.select}, {&c.locked, &c.watch});
                break;
            case EntryState::Video:
                c.set({&c.watch}, {&c.select, &c.locked});
                break;
        }
        if (prefs::get(prefs::currentCustomCharacterSkin) == nextCustomCharacterSkin)
            c.set({&c.worn}, {&c.select, &c.locked, &c.watch});
    }
    if (!customHatsModels.empty()) {
        const CustomHatsInfo& h = customHatsModels[static_cast<size_t>(
            checked(Kind::Hat, currentCustomHat, customHatsModels.size()))];
        const Controls c{selectcustomHatsModelsButton, selectedcustomHatsModelsButton,
                         unlockButtoncustomHatsModels, watchRVcustomHatsModelsButton,
                         unlockButtonHatModelsPaid};
        switch (stateOf(h)) {
            case EntryState::Dollars:
                c.set({&c.buy}, {&c.locked, &c.watch, &c.select});
                setText(unlockRuleTextcustomHatsModels, "", false);
                break;
            case EntryState::OtherLocked:
                c.set({&c.locked}, {&c.watch, &c.select, &c.buy});
                break;
            case EntryState::Owned:
                c.set({&c.select}, {&c.locked, &c.watch});
                break;
            case EntryState::Video:
                c.set({&c.select, &c.watch}, {&c.locked});
                break;
        }
        if (prefs::get(prefs::currentCustomHat) == nextCustomHat)
            c.set({&c.worn}, {&c.select, &c.locked, &c.watch});
    }
    if (!customGlassesModels.empty()) {
        const CustomGlassesInfo& g = customGlassesModels[static_cast<size_t>(
            checked(Kind::Glasses, currentCustomGlasses, customGlassesModels.size()))];
        const Controls c{selectcustomGlassesModelsButton, selectedcustomGlassesModelsButton,
                         unlockButtoncustomGlassesModels, watchRVcustomGlassesModelsButton,
                         unlockButtonGlassesModelsPaid};
        switch (stateOf(g)) {
            case EntryState::Dollars:
                c.set({&c.buy}, {&c.locked, &c.watch, &c.select});
                setText(unlockRuleTextcustomGlassesModels, "", false);
                setText(unlockDollarsGlassesDescription, priceText(g), false);
                break;
            case EntryState::OtherLocked:
                c.set({&c.locked}, {&c.watch, &c.select, &c.buy});
                break;
            case EntryState::Owned:
                c.set({&c.select}, {&c.locked, &c.watch});
                break;
            case EntryState::Video:
                c.set({&c.watch}, {&c.select, &c.locked});
                break;
        }
        if (prefs::get(prefs::currentCustomGlasses) == nextCustomGlasses)
            c.set({&c.worn}, {&c.select, &c.locked, &c.watch});
    }
}

// --- Selecting and wearing -------------------------------------------------------------------

void ShopManager::SelectCharacter() { prefs::set(prefs::currentCharaterSkin, currentCharaterSkin); }

void ShopManager::SelectCustomCharacter() {
    prefs::set(prefs::currentCustomCharacterSkin, nextCustomCharacterSkin);
    SetupButtons();
}

void ShopManager::SelectHat() {
    prefs::set(prefs::currentCustomHat, nextCustomHat);
    SetupButtons();
}

void ShopManager::SelectGlasses() {
    prefs::set(prefs::currentCustomGlasses, nextCustomGlasses);
    SetupButtons();
}

void ShopManager::SelectBall() {
    prefs::set(prefs::currentBallID, currentBallID);
    LoadBall();
}

void ShopManager::SetupCharacter() {
    const int next = checked(Kind::Skin, nextCharacterSkin, skinModels.size());
    if (next < 0) return;
    currentCharaterSkin = next;
    if (next != 0) {
        prefs::set(prefs::currentCharaterSkin, next);
        SetPlayerName(next);
        placeCharacter(skinModels[static_cast<size_t>(next)].playerModel);
    } else {
        const int custom = checked(Kind::CustomModel, prefs::get(prefs::currentCustomCharacterSkin),
                                   customSkinModels.size());
        prefs::set(prefs::currentCharaterSkin, 0);
        if (custom >= 0) {
            currentCustomCharacterSkin = custom;
            const CustomSkinInfo& m = customSkinModels[static_cast<size_t>(custom)];
            nameLabel(m.playerName);
            placeCharacter(m.playerModel);
        }
    }
    SetupButtons();
}

void ShopManager::TrackWhichBallIsUsed() {
    const int id = checked(Kind::Ball, currentBallID, ballSkins.size());
    if (id >= 0) track("game_played_with_ball_" + ballSkins[static_cast<size_t>(id)].ballName);
}

void ShopManager::LoadNextScene() { world().scenes().loadSceneInBackground(1); }

}  // namespace zg
