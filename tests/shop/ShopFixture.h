/*
 * Builds a ShopManager in code and gives tests ways to read what it did. SetUp points the global
 * preferences and log at the fixture's members, and TearDown undoes this because that state
 * outlives a test. A test adjusts skinRules, the counts or the store, then calls build(), which
 * fills the catalogue, wires the controls and steps a frame. restart() destroys the scene and
 * builds it again over the same store, so progress carries over only through stored keys. The
 * query helpers answer from the object tree and the captured log.
 */
#pragma once
// A bare shop on an in-memory store: a small catalogue whose models are named empty objects (so
// a test can see what is on stage), the controls of every kind as named objects, labels with
// their localization component, and no match controller (counters come from the store).
#include <string>

#include <gtest/gtest.h>

#include "courtplay/PlayerStuff.h"
#include "localization/LocalizationUIText.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "services/ads/AnalyticsManager.h"
#include "shop/ShopManager.h"

namespace zg::test {

class ShopFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        PlayerPrefs::setStore(&store);
        // Handlers are held statically, so one registered by an earlier test could otherwise
        // outlast its shop.
        AnalyticsManager::clearRewardHandlers();
        // events() counts log lines, so the level is lowered to Info here; TearDown puts it back
        // to Warning.
        Log::setMinLevel(LogLevel::Info);
        // The sink captures this fixture, so TearDown must restore the previous one before the
        // fixture is gone. Each line is copied because a string_view does not own its text.
        previousSink = Log::setSink([this](LogLevel, std::string_view l) { log.emplace_back(l); });
    }
    void TearDown() override {
        Log::setSink(std::move(previousSink));
        Log::setMinLevel(LogLevel::Warning);
        // Removes any time a test has set, so the next test does not start on a false clock.
        deviceclock::set(std::nullopt);
        PlayerPrefs::setStore(nullptr);
    }

    // A character model with the attachment points the wardrobe uses.
    static ObjectTemplate character(const std::string& name) {
        // The name is captured by value because the template runs later, when the shop needs the
        // model and the argument is gone.
        return [name](World& w) -> GameObject& {
            GameObject& root = w.createObject(name);
            auto& stuff = root.addComponent<PlayerStuff>();
            // worn() searches under these two anchors, so a character without them could not be
            // queried.
            stuff.hatsParent = w.createObject("hatsParent", &root);
            stuff.glassesParent = w.createObject("glassesParent", &root);
            return root;
        };
    }
    static ObjectTemplate thing(const std::string& name) {
        return [name](World& w) -> GameObject& { return w.createObject(name); };
    }

    Ref<GameObject> control(const std::string& name) {
        GameObject& o = world.createObject(name);
        // Starts hidden, so shown() turns true only after something activates the control.
        o.setActive(false);
        return o;
    }
    Ref<Text> label(const std::string& name) {
        GameObject& o = world.createObject(name);
        // Text and localization sit on the same object, which lets a test go from a label to its
        // key.
        o.addComponent<LocalizationUIText>();
        return o.addComponent<Text>();
    }

    // Skins: 0 owned; more with `skinRules` (rule, locked). Four custom models, five hats,
    // four glasses (0 = none), three balls.
    ShopManager& build() {
        // The shop component is added before its lists are filled, so the batch stays open until
        // everything is wired.
        world.beginBatch();
        GameObject& stage = world.createObject("skinParent");
        GameObject& obj = world.createObject("ShopManager");
        ShopManager& s = obj.addComponent<ShopManager>();
        s.skinParent = stage;
        for (size_t i = 0; i < skinRules.size(); ++i) {
            ShopSkinsInfo info;
            info.playerModel = character("skin" + std::to_string(i));
            info.playerName = "Skin" + std::to_string(i);
            info.needToUnlock = skinRules[i].second;
            info.unlockType = skinRules[i].first;
            info.unlockRuleText = std::string(ruleName(skinRules[i].first));
            // Each skin gets a price, whatever its rule, so a test can change a rule without
            // setting one.
            info.skinCurrencyUnlock = 100;
            s.skinModels.push_back(info);
        }
        for (int i = 0; i < customCount; ++i) {
            CustomSkinInfo c;
            c.playerModel = character("custom" + std::to_string(i));
            c.playerName = "Custom" + std::to_string(i);
            // Entries 0 and 1 are owned and the rest locked, so raising customCount appends locked
            // ones.
            c.needToUnlock = i >= 2;
            c.unlockType =
                i >= 2 ? CustomSkinInfo::UnlockWay::UnlockRV : CustomSkinInfo::UnlockWay::Owned;
            s.customSkinModels.push_back(c);
        }
        for (int i = 0; i < hatCount; ++i) {
            CustomHatsInfo h;
            h.hatModel = thing("hat" + std::to_string(i));
            h.hatName = "Hat" + std::to_string(i);
            h.needToUnlock = i >= 2;
            // Hats 0 and 1 are owned, hat 4 costs currency and the others unlock by video. With
            // hatCount raised to 6, hat 5 is a locked video hat.
            h.unlockType = i == 4   ? CustomHatsInfo::UnlockWay::CurrencyUnlock
                           : i >= 2 ? CustomHatsInfo::UnlockWay::UnlockRV
                                    : CustomHatsInfo::UnlockWay::Owned;
            h.unlockRuleText = "Buy for";
            h.skinCurrencyUnlock = 250;
            s.customHatsModels.push_back(h);
        }
        for (int i = 0; i < 4; ++i) {
            CustomGlassesInfo g;
            g.glassesModel = thing("glasses" + std::to_string(i));
            g.glassesName = "Glasses" + std::to_string(i);
            g.needToUnlock = i >= 2;
            g.unlockType = i >= 2 ? CustomGlassesInfo::UnlockWay::UnlockRV
                                  : CustomGlassesInfo::UnlockWay::Owned;
            s.customGlassesModels.push_back(g);
        }
        for (int i = 0; i < 3; ++i) {
            BallInfo b;
            // Balls are objects already in the world, while skins, hats and glasses are templates
            // that create theirs on demand.
            b.ballModel = world.createObject("ball" + std::to_string(i));
            b.ballFeverModel = world.createObject("fever" + std::to_string(i));
            b.ballName = "Ball" + std::to_string(i);
            b.needToUnlock = i >= 1;
            // One ball per case: 0 is owned, 1 unlocks by video and 2 costs currency.
            b.unlockType = i == 2   ? BallInfo::UnlockWay::CurrencyUnlock
                           : i == 1 ? BallInfo::UnlockWay::UnlockRV
                                    : BallInfo::UnlockWay::Owned;
            b.skinCurrencyUnlock = 40;
            s.ballSkins.push_back(b);
        }
        s.notificationIcon = control("notificationIcon");
        s.noMoneyPanel = control("noMoneyPanel");
        s.playerName = label("playerName");
        s.progressionText = label("progressionText");
        s.unlockRuleText = label("unlockRuleText");
        s.dollarUnlockTextWithPrice = label("dollarUnlockTextWithPrice");
        s.unlockDollarsHatsDescription = label("unlockDollarsHatsDescription");
        s.unlockRuleTextcustomHatsModels = label("unlockRuleTextcustomHatsModels");
        // The short names are what tests pass to shown(); the member on the left decides what the
        // shop uses the control for.
        s.selectCharacterButton = control("select");
        s.selectedCharacterButton = control("worn");
        s.unlockButtonCharacter = control("locked");
        s.watchRVButton = control("watch");
        s.unlockButtonCharacterSkinModelsPaid = control("buy");
        s.selectcustomHatsModelsButton = control("hatSelect");
        s.selectedcustomHatsModelsButton = control("hatWorn");
        s.unlockButtoncustomHatsModels = control("hatLocked");
        s.watchRVcustomHatsModelsButton = control("hatWatch");
        s.unlockButtonHatModelsPaid = control("hatBuy");
        s.selectcustomSkinModelsButton = control("customSelect");
        s.selectedcustomSkinModelsButton = control("customWorn");
        s.unlockButtoncustomSkinModels = control("customLocked");
        s.watchRVBallcustomSkinModels = control("customWatch");
        world.endBatch();
        // Runs the first frame here, so callers get a shop that has already loaded from the store.
        world.step(kFrame);
        shop = s;
        return s;
    }
    // The scene again, as the next point's load would make it.
    ShopManager& restart() {
        // Walks a copy of the roots, since destroying objects may change the world's own list
        // during the loop.
        for (GameObject* r : std::vector<GameObject*>(world.roots())) world.destroy(*r);
        // Lets the destruction finish before objects with the same names are made; otherwise a
        // lookup by name could find an old one.
        world.step(kFrame);
        return build();
    }

    bool shown(const char* name) {
        GameObject* o = world.findIncludingInactive(name);
        return o && o->activeSelf();
    }
    // The active model under the stage.
    std::string onStage() {
        // Gives the first active child, or an empty string when nothing is on stage. Inactive
        // models left there are skipped.
        GameObject* stage = world.findIncludingInactive("skinParent");
        for (Transform* c : stage->transform().children())
            if (c->gameObject().activeSelf()) return c->gameObject().name();
        return "";
    }
    std::string worn(bool hat) {
        ShopManager& s = *shop;
        GameObject* model = s.currentCharacter.get();
        // No current character gives an empty string, the same answer as an anchor without an
        // active child. A character must carry PlayerStuff, which models from character() do.
        if (!model) return "";
        auto* stuff = model->getComponent<PlayerStuff>();
        GameObject* anchor = (hat ? stuff->hatsParent : stuff->glassesParent).get();
        for (Transform* c : anchor->transform().children())
            if (c->gameObject().activeSelf()) return c->gameObject().name();
        return "";
    }
    // Counts log lines that begin with the prefix, so "achievement_unlocked" covers all skins, and
    // a name ending in Skin1 would also match Skin10. The log is kept across restart(), so a test
    // clears it to count from there.
    int events(const std::string& prefix) {
        int n = 0;
        for (const std::string& l : log)
            if (l.rfind("shop event " + prefix, 0) == 0) ++n;
        return n;
    }
    void advance(double seconds) {
        // The added 0.5 rounds to the nearest frame. One second gives 60 steps even if the
        // division lands slightly below 60, where plain truncation would give 59.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.step(kFrame);
    }

    using W = ShopSkinsInfo::UnlockWay;
    // The position is the skin's ID in store keys: needToUnlock2 belongs to the Win10matches
    // entry. Tests replace or extend the list before build() or restart().
    std::vector<std::pair<W, bool>> skinRules{
        {W::Owned, false}, {W::UnlockRV, true}, {W::Win10matches, true}, {W::CurrencyUnlock, true}};
    int customCount = 4;
    int hatCount = 5;
    // Outlives each scene built by the fixture, which is what makes restart() behave like a later
    // run of the game.
    MemoryPrefStore store;
    World world;
    Ref<ShopManager> shop;
    std::vector<std::string> log;
    Log::Sink previousSink;
};

}  // namespace zg::test
