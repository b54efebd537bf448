/*
 * Gives typed access to saved values and keeps a table describing the known keys. The accessors
 * turn a key constant, plus an index or name for families, into the stored text and pass it
 * straight to PlayerPrefs without consulting the table. The table serves registeredKeys, lookup
 * and kindOf, which work on key texts alone. A constant added to the header therefore reads and
 * writes at once, but these three know it only after it gets an entry in kRegister.
 */
#include "match/store/PrefKeys.h"

#include <algorithm>
#include <array>

#include "platform/PlayerPrefs.h"

namespace zg::prefs {

// The index is written without padding, so 7 gives "needToUnlock7". A negative index would put a
// minus sign in the key, which lookup doesn't accept as a family member.
std::string IntFamily::key(int i) const { return std::string(prefix) + std::to_string(i); }
std::string StringFamily::key(int i) const { return std::string(prefix) + std::to_string(i); }
// Either end may be empty: shopItem_ with "hat" gives "shopItem_hat", and promotedGameClicked with
// "Foo" gives "Foo clicked". The name goes in unchanged, so has, mark and erase must be given the
// same spelling.
std::string PresenceFamily::key(std::string_view name) const {
    std::string k;
    k.reserve(prefix.size() + name.size() + suffix.size());
    k.append(prefix).append(name).append(suffix);
    return k;
}

int get(IntKey k) { return PlayerPrefs::GetInt(k.name); }
void set(IntKey k, int v) { PlayerPrefs::SetInt(k.name, v); }
float get(FloatKey k) { return PlayerPrefs::GetFloat(k.name); }
void set(FloatKey k, float v) { PlayerPrefs::SetFloat(k.name, v); }
std::string get(StringKey k) { return PlayerPrefs::GetString(k.name); }
void set(StringKey k, std::string_view v) { PlayerPrefs::SetString(k.name, v); }
// Family accessors build the full key on each call: get(needToUnlock, 12) reads "needToUnlock12".
int get(IntFamily f, int i) { return PlayerPrefs::GetInt(f.key(i)); }
void set(IntFamily f, int i, int v) { PlayerPrefs::SetInt(f.key(i), v); }
std::string get(StringFamily f, int i) { return PlayerPrefs::GetString(f.key(i)); }
void set(StringFamily f, int i, std::string_view v) { PlayerPrefs::SetString(f.key(i), v); }

// Tells a stored 0 or empty string from an absent key, which get reports alike.
bool has(IntKey k) { return PlayerPrefs::HasKey(k.name); }
bool has(FloatKey k) { return PlayerPrefs::HasKey(k.name); }
bool has(StringKey k) { return PlayerPrefs::HasKey(k.name); }
bool has(IntFamily f, int i) { return PlayerPrefs::HasKey(f.key(i)); }
bool has(StringFamily f, int i) { return PlayerPrefs::HasKey(f.key(i)); }
bool has(PresenceFamily f, std::string_view name) { return PlayerPrefs::HasKey(f.key(name)); }

void mark(PresenceFamily f, std::string_view name) {
    // has tests only for presence, so the value doesn't matter to it; the type follows the
    // family's kind so that kindOf agrees with what is stored.
    if (f.kind == PrefKind::String)
        PlayerPrefs::SetString(f.key(name), "1");
    else
        PlayerPrefs::SetInt(f.key(name), 1);
}

void erase(IntKey k) { PlayerPrefs::DeleteKey(k.name); }
void erase(FloatKey k) { PlayerPrefs::DeleteKey(k.name); }
void erase(StringKey k) { PlayerPrefs::DeleteKey(k.name); }
// Removes one entry; clearing a whole family takes a call per index.
void erase(IntFamily f, int i) { PlayerPrefs::DeleteKey(f.key(i)); }
void erase(StringFamily f, int i) { PlayerPrefs::DeleteKey(f.key(i)); }
// Deleting is the only way to unmark a name, since storing 0 would still leave the key present.
void erase(PresenceFamily f, std::string_view name) { PlayerPrefs::DeleteKey(f.key(name)); }
void eraseAll() { PlayerPrefs::DeleteAll(); }

namespace {

// Passed as `written` to the entry functions, for keys the game reads but doesn't set.
constexpr bool kReadOnly = false;

// The entry overloads derive kind and form from the constant's own type, so a register line can't
// contradict the key it describes.
constexpr KeyInfo entry(IntKey k, bool written = true) {
    return {k.name, PrefKind::Int, KeyForm::Single, written};
}
constexpr KeyInfo entry(FloatKey k, bool written = true) {
    return {k.name, PrefKind::Float, KeyForm::Single, written};
}
constexpr KeyInfo entry(StringKey k, bool written = true) {
    return {k.name, PrefKind::String, KeyForm::Single, written};
}
// text holds only the prefix; familyMatch checks the index part.
constexpr KeyInfo entry(IntFamily f) {
    return {f.prefix, PrefKind::Int, KeyForm::IndexFamily, true};
}
constexpr KeyInfo entry(StringFamily f) {
    return {f.prefix, PrefKind::String, KeyForm::IndexFamily, true};
}
// KeyInfo has room for one text, so a presence family is filed under its suffix if it has one,
// else under its prefix. shopItem_ becomes a NamePrefix entry and promotedGameClicked a NameSuffix
// entry. A family with both parts would be recognised by its suffix alone.
constexpr KeyInfo entry(PresenceFamily f) {
    return f.suffix.empty() ? KeyInfo{f.prefix, f.kind, KeyForm::NamePrefix, true}
                            : KeyInfo{f.suffix, f.kind, KeyForm::NameSuffix, true};
}

// to_array works out the length, so adding a key takes just one more line. Order shows in
// registeredKeys and settles ties between equally long family matches, where the earlier entry
// wins.
constexpr auto kRegister = std::to_array<KeyInfo>({
    entry(matchNumber),
    entry(playerWins),
    entry(enemyWins),
    entry(totalGames),
    entry(lossess),
    entry(totalWins),
    entry(totalWins1000),
    entry(absoluteWins),
    entry(smatches),
    entry(totalJumps),
    entry(hardnessLevel),
    entry(extraPanel),
    entry(offerShownSkin),

    entry(playerTournamentPosition),
    entry(totalEnemiesToDefeat),
    entry(totalTournamentsWon),
    entry(aftetTournament),
    entry(prepareForWin),
    entry(trophyNumber),
    entry(newTournament, kReadOnly),

    entry(currencyDollars),
    entry(dollarsInThisGame),

    entry(allowSoundEffect),
    entry(allowHaptic),
    entry(courtIndex),
    entry(currentGameBackgroundColor),
    entry(userSetsLanguage),
    entry(currentLanguageID),

    entry(isDebug),
    entry(iGnoreDebugColor),
    entry(setHexBackgroundColor),
    entry(cameraF),
    entry(cameraFEnemy),
    entry(cantWin),
    entry(cantLose),
    entry(showSmile),
    entry(showBigEmoji),
    entry(hideReferee),
    entry(hideCrowd),
    entry(hideCanvasScore),
    entry(hideCameraControll),
    entry(cameraControllPitch, kReadOnly),
    entry(cameraControllYaw, kReadOnly),
    entry(cameraControllDistance, kReadOnly),

    entry(k2v2, kReadOnly),
    entry(k2v1, kReadOnly),
    entry(k5matchAds, kReadOnly),
    entry(totalMatchAdsWon, kReadOnly),
    entry(realisticCrowd, kReadOnly),
    entry(leaderBoard, kReadOnly),
    entry(randomSkinRV, kReadOnly),
    entry(currencyOn, kReadOnly),
    entry(colorChange, kReadOnly),
    entry(doubleTapSmash, kReadOnly),
    entry(crumblingCourts, kReadOnly),
    entry(skinreceivedfromrv, kReadOnly),
    entry(reftrue, kReadOnly),

    entry(needToUnlock),
    entry(unlockType),
    entry(unlockRuleText),
    entry(skinCurrencyUnlock),
    entry(ballSkinsneedToUnlock),
    entry(ballSkinsunlockType),
    entry(ballSkinsunlockRuleText),
    entry(ballCurrencyUnlock),
    entry(customSkinModelsneedToUnlock),
    entry(customSkinModelsunlockType),
    entry(customSkinModelsunlockRuleText),
    entry(customHatsModelsneedToUnlock),
    entry(customHatsModelsunlockType),
    entry(customHatsModelsunlockRuleText),
    entry(hatsCurrencyUnlock),
    entry(customGlassesModelsneedToUnlock),
    entry(customGlassesModelsunlockType),
    entry(customGlassesModelsunlockRuleText),
    entry(glassesCurrencyUnlock),
    entry(currentCharaterSkin),
    entry(currentCustomCharacterSkin),
    entry(currentCustomHat),
    entry(currentCustomGlasses),
    entry(currentBallID),
    entry(unlockingNextSkingRandom),
    entry(justUnlocked),
    entry(unlockedcurrentCharaterSkin),
    entry(shopNotification),
    entry(firstTime),
    entry(newUpdate1_7),

    entry(playingCourstsFirstTime),
    entry(courtUnlocked_),

    entry(shopItem_),
    entry(selectedShopItem),

    entry(rewardVideoType),
    entry(userIDset),
    entry(userName),
    entry(cpSettingsVersion),
    entry(promotedGameClicked),
    entry(todaydownloadedvideo),
    entry(todaydownloadedvideo_id),
    entry(androidLink),
    entry(iosLink),
});

// Rejects the empty string, so a bare prefix doesn't count as an index. Comparing with '0' and '9'
// directly keeps the test independent of the locale.
bool allDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// How much of `key` the family entry accounts for, or 0 when the key is not one of its members.
std::size_t familyMatch(const KeyInfo& e, std::string_view key) {
    // A member must have at least one character beyond the family's text, so "shopItem_" alone
    // matches nothing.
    if (key.size() <= e.text.size()) return 0;
    switch (e.form) {
        // Single keys match only as a whole, which lookup tests itself.
        case KeyForm::Single:
            return 0;
        case KeyForm::IndexFamily:
            // The digit test keeps apart names that merely share a prefix: "needToUnlock12"
            // matches, "needToUnlockAll" doesn't.
            return key.starts_with(e.text) && allDigits(key.substr(e.text.size())) ? e.text.size()
                                                                                   : 0;
        case KeyForm::NamePrefix:
            return key.starts_with(e.text) ? e.text.size() : 0;
        case KeyForm::NameSuffix:
            return key.ends_with(e.text) ? e.text.size() : 0;
    }
    // Reached only if form holds a value outside the four enumerators.
    return 0;
}

}  // namespace

// The span points into the constant table and copies nothing.
std::span<const KeyInfo> registeredKeys() { return kRegister; }

// Scans the register once, remembering the longest family match, while an exact single key returns
// at once even if a family matched earlier.
const KeyInfo* lookup(std::string_view storedKey) {
    const KeyInfo* best = nullptr;
    std::size_t bestLength = 0;
    for (const KeyInfo& e : kRegister) {
        if (e.form == KeyForm::Single && e.text == storedKey) return &e;
        std::size_t n = familyMatch(e, storedKey);
        // The longer text wins as the more specific one: "shopItem_X clicked" fits both
        // "shopItem_" (9 characters) and " clicked" (8), so it goes to shopItem_. With bestLength
        // starting at 0, a family that returns 0 is never chosen.
        if (n > bestLength) {
            best = &e;
            bestLength = n;
        }
    }
    return best;
}

// An unregistered key gives nullopt rather than a default kind, so callers must check before using
// the result.
std::optional<PrefKind> kindOf(std::string_view storedKey) {
    const KeyInfo* e = lookup(storedKey);
    return e ? std::optional<PrefKind>(e->kind) : std::nullopt;
}

}  // namespace zg::prefs
