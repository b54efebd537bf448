/*
 * Loads the cosmetic catalogue, applies the achievement rules and writes the progress label. Start
 * loads the stored state through SetupModels before it places the ball and character, then
 * registers the video rewards. SetupModels seeds entries never stored, loads each one and compares
 * its rule with elapsed time, wins, smashes or jumps; a rule that is met goes to
 * AchievementUnlockCheck, which stores the ownership and loads the catalogue again. The in-memory
 * lists are thus a copy of the scene's catalogue brought up to date from the store, and a change
 * has to be stored before a reload.
 */
#include "shop/ShopManager.h"

#include <limits>

#include "courtplay/BallConstantForce.h"
#include "localization/LocalizationUIText.h"
#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/Animator.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "services/ads/AnalyticsManager.h"
#include "shop/ShopMenu.h"
#include "shop/ShopStore.h"

namespace zg {

namespace {

// May be null; the helpers below that call it test for that, and the counters then read the stored
// value.
GameManager* gameManager() { return GameManager::_theGamemanagerInstance.get(); }

constexpr int kDay = 86400;

// Elapsed-time rules: unlocked strictly after the number of whole days.
int dayThreshold(int days) { return days * kDay + 1; }

// The counter a skin's achievement rule tests and its threshold; false for rules without one.
struct Achievement {
    // Elapsed is measured in seconds by GetTime, while the other three are plain running totals.
    enum Counter { Elapsed, Wins, Smashes, Jumps } counter;
    // Inclusive: the rule is met once the counter equals this value.
    int threshold;
};
std::optional<Achievement> achievementOf(ShopSkinsInfo::UnlockWay rule) {
    using W = ShopSkinsInfo::UnlockWay;
    switch (rule) {
        // One day gives 1 * 86400 + 1 = 86401, so exactly 86400 elapsed seconds still leaves the
        // skin locked.
        case W::Day1:
            return Achievement{Achievement::Elapsed, dayThreshold(1)};
        case W::Day7:
            return Achievement{Achievement::Elapsed, dayThreshold(7)};
        case W::Day14:
            return Achievement{Achievement::Elapsed, dayThreshold(14)};
        case W::Win10matches:
            return Achievement{Achievement::Wins, 10};
        case W::Win20matches:
            return Achievement{Achievement::Wins, 20};
        case W::Win50matches:
            return Achievement{Achievement::Wins, 50};
        case W::Win100matches:
            return Achievement{Achievement::Wins, 97};
        case W::UseSuperSmash50times:
            return Achievement{Achievement::Smashes, 50};
        case W::UseSuperSmash100times:
            return Achievement{Achievement::Smashes, 100};
        case W::UseSuperSmash200times:
            return Achievement{Achievement::Smashes, 200};
        // The Defeat rules have no counter of their own; the total of wins stands for the opponent
        // beaten, here 14 wins.
        case W::DefeatSmash:
            return Achievement{Achievement::Wins, 14};
        case W::DefeatZanthemia:
            return Achievement{Achievement::Wins, 34};
        case W::DefeatThunder:
            return Achievement{Achievement::Wins, 58};
        case W::DefeatAllOpponents:
            return Achievement{Achievement::Wins, 98};
        case W::Jump500times:
            return Achievement{Achievement::Jumps, 500};
        case W::Jump2000times:
            return Achievement{Achievement::Jumps, 2000};
        // Rules that no counter can satisfy, such as UnlockRV, end here, and SetupModels then
        // leaves the entry as it was loaded.
        default:
            return std::nullopt;
    }
}

// The label shows the text for `key` in the player's language.
void setKeyed(const Ref<Text>& label, const std::string& key) {
    Text* t = label.get();
    if (!t) return;
    t->setText(key);
    // A label gets its translation once the shop first writes a key into it.
    auto* loc = t->gameObject().getComponent<LocalizationUIText>();
    if (!loc) loc = &t->gameObject().addComponent<LocalizationUIText>();
    loc->key = key;
    loc->SetNewText();
}

}  // namespace

// --- Lifecycle -----------------------------------------------------------------------------------

void ShopManager::Awake() {}

void ShopManager::Start() {
    // A random scene only places its character; the catalogue load, the stored selection and the
    // badge belong to the normal shop.
    if (randomScene) {
        SpawnRandomSceneCurrentCharacter();
    } else {
        currentCharaterSkin = prefs::get(prefs::currentCharaterSkin);
        if (GameObject* model = currentCharacter.get())
            currentAnimator = model->getComponent<Animator>();
        currentBallID = prefs::get(prefs::currentBallID);
        // Brings back a badge that showBadge stored earlier, so it outlasts a scene reload.
        if (prefs::get(prefs::shopNotification) == 1) links::show(notificationIcon, true);
        SetupModels();
        LoadBall();
        LoadCharacter();
    }
    // Changes the width alone and keeps the height the scene gave; an area that is missing or has
    // no RectTransform is skipped.
    auto widen = [](const Ref<GameObject>& area, float width) {
        if (GameObject* o = area.get())
            if (auto* rt = o->getComponent<RectTransform>())
                rt->setSizeDelta({width, rt->sizeDelta().y});
    };
    widen(scrollIndexCharaters, 9050);
    widen(scrollIndexBall, 3750);
    widen(scrollIndexGlasses, 4300);
    widen(scrollIndexHats, 7500);

    // The grants run only while this controller lives; the next scene's shop replaces them.
    Ref<Object> self(this);
    const std::pair<std::string_view, void (ShopManager::*)()> grants[] = {
        {"UnlockVideoWatched", &ShopManager::WatchEdAdToUnlock},
        {"UnlockCustomSkinVideoWatched", &ShopManager::WatchEdAdToUnlockCustomSkin},
        {"UnlockHatVideoWatched", &ShopManager::WatchEdAdToUnlockHat},
        {"UnlockGlassesVideoWatched", &ShopManager::WatchEdAdToUnlockGlasses},
        {"UnlockBallVideoWatched", &ShopManager::WatchEdAdToUnlockBall},
        {"UnlockRandomCharacterVideoWatched", &ShopManager::WathedVideoForRandomCharacterUnlock}};
    // The capture copies the member pointer into the handler, because the grants array is local
    // and gone by the time a reward arrives.
    for (const auto& [type, grant] : grants)
        AnalyticsManager::registerRewardHandler(type, self, [this, g = grant] { (this->*g)(); });
}

void ShopManager::Update() {
    // Unlocking everything rewrites the player's progress: a development key only.
    if (!world().input().keyDown('B')) return;
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    // When a match controller exists it alone decides whether the key works; the input's own
    // development setting counts only without one.
    if (gm ? gm->progressKeysActive() : world().input().devKeys()) UnlockEverything();
}

// --- Helpers -------------------------------------------------------------------------------------

const char* ShopManager::kindName(Kind kind) {
    // The order must follow the Kind enumerators, since the enum value is the index; Count has no
    // name here and must not be passed.
    static constexpr const char* kNames[] = {"skin", "custom model", "hat", "glasses", "ball"};
    return kNames[static_cast<int>(kind)];
}

int ShopManager::checked(Kind kind, int i, size_t size) {
    if (size == 0) return -1;
    if (i >= 0 && static_cast<size_t>(i) < size) return i;
    // A reference into warned_, so setting it below silences later warnings of this kind for the
    // life of this controller.
    bool& warned = warned_[static_cast<int>(kind)];
    if (!warned) {
        Log::warning(cat("shop: ", kindName(kind), " index ", i, " is outside the catalogue (",
                         size, " entries); entry 0 is used"));
        warned = true;
    }
    return 0;
}

int ShopManager::totalWins() const {
    GameManager* gm = gameManager();
    return gm ? gm->totalWins : prefs::get(prefs::totalWins);
}
int ShopManager::smatches() const {
    GameManager* gm = gameManager();
    return gm ? gm->smatches : prefs::get(prefs::smatches);
}
int ShopManager::totalJumps() const {
    GameManager* gm = gameManager();
    return gm ? gm->totalJumps : prefs::get(prefs::totalJumps);
}

void ShopManager::showBadge() {
    links::show(notificationIcon, true);
    // Stored as well as shown, because Start reads the flag to show the badge again.
    prefs::set(prefs::shopNotification, 1);
}

void ShopManager::track(const std::string& event) {
    // The log line is written even when no controller or analytics manager is there to take the
    // event.
    Log::info("shop event " + event);
    if (GameManager* gm = gameManager())
        if (AnalyticsManager* a = gm->_analyticsManager.get()) a->TrackCustomEvent(event);
}

// --- Seeding and loading -------------------------------------------------------------------------

void ShopManager::SaveDefaults() { seed(false); }

// Covers all five lists whichever one had the missing entry, so a single call fills the gaps in
// the others too.
void ShopManager::seed(bool resave) {
    shopstore::seed(skinModels, resave);
    shopstore::seed(ballSkins, resave);
    shopstore::seed(customSkinModels, resave);
    shopstore::seed(customHatsModels, resave);
    shopstore::seed(customGlassesModels, resave);
}

void ShopManager::SetupModels() {
    for (size_t n = 0; n < skinModels.size(); ++n) {
        const int i = static_cast<int>(n);
        // GetTime comes along with the seeding so that the first-start date exists from the first
        // run on; the day rules count from it.
        if (!shopstore::stored<ShopSkinsInfo>(i)) {
            GetTime();
            SaveDefaults();
        }
        ShopSkinsInfo& s = skinModels[n];
        // Loading comes before the rule test, so that the test sees the stored state and not just
        // the scene's defaults.
        shopstore::load(s, i);
        if (auto a = achievementOf(s.unlockType)) {
            int value = 0;
            switch (a->counter) {
                case Achievement::Elapsed:
                    GetTime();
                    value = diference;
                    break;
                case Achievement::Wins:
                    value = totalWins();
                    break;
                case Achievement::Smashes:
                    value = smatches();
                    break;
                case Achievement::Jumps:
                    value = totalJumps();
                    break;
            }
            // This call runs SetupModels again from inside the loop. The nesting ends only if
            // markOwned leaves the entry, once reloaded, with a rule that achievementOf no longer
            // matches; otherwise the same skin would qualify again on each pass.
            if (value >= a->threshold) AchievementUnlockCheck(i);
        }
        // Balls share the skins' loop and index, so a ball beyond the length of skinModels would
        // never be loaded; ballSkins must not be the longer list.
        if (n < ballSkins.size()) shopstore::load(ballSkins[n], i);
    }
    // Runs once per device, as the flag is stored before the work. It stands ahead of the hats and
    // glasses so that they load the rules this pass rewrites.
    if (prefs::get(prefs::newUpdate1_7) == 0) {
        prefs::set(prefs::newUpdate1_7, 1);
        seed(true);
    }
    SetupModelCustomCharacters();
    SetupHats();
    SetupGlasses();
}

namespace {
// A list loaded after the skins and balls; an entry never stored starts a seeding.
template <class Record>
void loadList(ShopManager& shop, std::vector<Record>& list) {
    for (size_t n = 0; n < list.size(); ++n) {
        const int i = static_cast<int>(n);
        // Goes through the public SaveDefaults because this free function cannot reach the private
        // seed; that call fills the later gaps as well.
        if (!shopstore::stored<Record>(i)) shop.SaveDefaults();
        shopstore::load(list[n], i);
    }
}
}  // namespace

void ShopManager::SetupModelCustomCharacters() { loadList(*this, customSkinModels); }
void ShopManager::SetupHats() { loadList(*this, customHatsModels); }
void ShopManager::SetupGlasses() { loadList(*this, customGlassesModels); }

void ShopManager::GetTime() {
    const int64_t now = deviceclock::now();
    // The stored date is a 32-bit count; a clock beyond it is clamped rather than wrapped.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    currentDate = static_cast<int>(now > kMax ? kMax : now < kMin ? kMin : now);
    oldDate = prefs::get(prefs::firstTime);
    // Zero means no date is stored yet; the current time becomes the first start and the elapsed
    // time comes out as 0.
    if (oldDate == 0) {
        prefs::set(prefs::firstTime, currentDate);
        oldDate = currentDate;
    }
    // The subtraction is done in 64 bits, as two 32-bit dates can differ by more than an int
    // holds. A first start at 1000000 and a clock at 1090000 give 90000, enough for Day1; a clock
    // set back an hour behind the first start gives -3600, which meets no day rule.
    diference = static_cast<int>(static_cast<int64_t>(currentDate) - oldDate);
}

// Tests no rule itself: callers compare the counter with the threshold first. Ownership is marked
// before SetupModels, which reloads the entries from the store, and the controls are refreshed
// after that so they reflect the new state.
void ShopManager::AchievementUnlockCheck(int ID) {
    const int id = checked(Kind::Skin, ID, skinModels.size());
    if (id < 0) return;
    shopstore::markOwned(skinModels[static_cast<size_t>(id)], id);
    showBadge();
    SetupModels();
    SetupButtons();
    track("achievement_unlocked_for_skin_ID_" + skinModels[static_cast<size_t>(id)].playerName);
}

void ShopManager::SetupProgress(int i) {
    const int id = checked(Kind::Skin, i, skinModels.size());
    if (id < 0) return;
    // The rule is read by name from the store, not from the loaded record, so the text follows
    // what was last saved for this skin.
    const std::string rule = prefs::get(prefs::unlockType, id);
    auto fraction = [](int have, int of) {
        return std::to_string(have) + "/" + std::to_string(of);
    };
    // Doubles as the fallback: a branch that finds nothing to count leaves it, and the end of the
    // method then shows the translated word.
    std::string text = "LOCKED";
    // Shows whole days only. For Day7, 200000 seconds give 200000 / 86400 = 2 and the text 2/7;
    // less than a day, or a negative time, gives 0/7; from 604800 seconds on neither branch
    // applies and LOCKED stays.
    auto days = [&](int of) {
        GetTime();
        if (diference < kDay)
            text = fraction(0, of);
        else if (diference / kDay < of)
            text = fraction(diference / kDay, of);
    };
    using W = ShopSkinsInfo::UnlockWay;
    // Counted rules: the count and the text's denominator, shown while the count is below the
    // limit.
    const struct {
        std::string_view rule;
        int have, of, limit;
    } counted[] = {{"Win10matches", totalWins(), 10, 10},
                   {"Win20matches", totalWins(), 20, 20},
                   {"Win50matches", totalWins(), 50, 50},
                   {"Win100matches", totalWins(), 100, 100},
                   {"DefeatAllOpponents", totalWins(), 100, 99},
                   {"UseSuperSmash50times", smatches(), 50, 50},
                   {"UseSuperSmash100times", smatches(), 100, 100},
                   {"UseSuperSmash200times", smatches(), 200, 200},
                   {"Jump500times", totalJumps(), 500, 500},
                   {"Jump2000times", totalJumps(), 2000, 2000}};
    // An empty optional equals none of the rules compared below, so *named is read only when it
    // holds a value.
    const std::optional<W> named = ruleNamed<W>(rule);
    // Single-step rules have no partial progress, so no counter is read for them.
    if (rule == "Day1" || rule == "UnlockRV") {
        text = "0/1";
    } else if (rule == "Day7") {
        days(7);
    } else if (rule == "Day14") {
        days(14);
    } else if (named == W::DefeatSmash || named == W::DefeatZanthemia ||
               named == W::DefeatThunder) {
        // Shown locked; the beaten opponent's wins are tested here as well as at a load.
        skinModels[static_cast<size_t>(id)].unlockType = *named;
        // achievementOf has a case for each of the three Defeat rules, so its result can be
        // dereferenced here. With DefeatSmash, 14 wins unlock the skin on the spot, while the text
        // of this call still says LOCKED.
        if (totalWins() >= achievementOf(*named)->threshold) AchievementUnlockCheck(id);
    } else {
        // The rule names in the table differ, so at most one row applies. Under Win20matches 12
        // wins show 12/20; at 20 the row no longer applies and LOCKED stays.
        for (const auto& c : counted)
            if (rule == c.rule && c.have < c.limit) text = fraction(c.have, c.of);
    }
    if (text == "LOCKED") {
        setKeyed(progressionText, "LOCKED");
    } else if (Text* t = progressionText.get()) {
        t->setText(text);
        // Drops the key an earlier LOCKED left on the label, which now holds digits instead of a
        // translated text; the next setKeyed call writes the key again.
        if (auto* loc = t->gameObject().getComponent<LocalizationUIText>()) loc->key.clear();
    }
}

void ShopManager::CheckIfThereAreSkinsToUnlock() {
    availableSkins.clear();
    for (size_t n = 0; n < skinModels.size(); ++n) {
        // Tests the stored flag, where 1 marks a skin still to be unlocked, while IsTHereSkinForRv
        // reads the loaded records. The list was cleared first, so each index appears once.
        if (prefs::get(prefs::needToUnlock, static_cast<int>(n)) != 1) continue;
        availableSkins.push_back({static_cast<int>(n)});
        freeSkinsCount += 1;
    }
}

void ShopManager::IsTHereSkinForRv() {
    // Starts from zero so that repeated calls do not add up; the result is only as current as the
    // last load of skinModels.
    count = 0;
    for (const ShopSkinsInfo& s : skinModels)
        if (s.needToUnlock) ++count;
}

}  // namespace zg
