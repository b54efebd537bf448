#pragma once
// The register of every saved-progress key: one named constant per key or key family, with its
// kind, and typed accessors over PlayerPrefs (so the installed store is used). Game code reads
// and writes saved values only through these; an absent key reads as 0, 0.0 or "".
//
// Constants carry the key's own text as their name where it is a valid identifier; the others
// are noted beside them. Per-entry families are a prefix followed by the entry's decimal index
// ("needToUnlock" + 12 is "needToUnlock12"); indices are 0 or more.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/PrefStore.h"

namespace zg::prefs {

struct IntKey {
    std::string_view name;
};
struct FloatKey {
    std::string_view name;
};
struct StringKey {
    std::string_view name;
};
// prefix + decimal index.
struct IntFamily {
    std::string_view prefix;
    std::string key(int i) const;
};
struct StringFamily {
    std::string_view prefix;
    std::string key(int i) const;
};
// Keys whose presence alone matters: prefix + name + suffix, holding a value of `kind` that is
// never read (int 1, or the string "1").
struct PresenceFamily {
    std::string_view prefix;
    std::string_view suffix;
    PrefKind kind;
    std::string key(std::string_view name) const;
};

// Match state and career totals.
constexpr IntKey matchNumber{"matchNumber"};
constexpr IntKey playerWins{"playerWins"};
constexpr IntKey enemyWins{"enemyWins"};
constexpr IntKey totalGames{"totalGames"};
constexpr IntKey lossess{"lossess"};
constexpr IntKey totalWins{"totalWins"};
constexpr IntKey totalWins1000{"totalWins1000"};
constexpr FloatKey absoluteWins{"absoluteWins"};
constexpr IntKey smatches{"smatches"};
constexpr IntKey totalJumps{"totalJumps"};
constexpr IntKey hardnessLevel{"hardnessLevel"};
constexpr IntKey extraPanel{"extraPanel"};
constexpr IntKey offerShownSkin{"offerShownSkin"};

// Tournament ladder.
constexpr IntKey playerTournamentPosition{"playerTournamentPosition"};
constexpr IntKey totalEnemiesToDefeat{"totalEnemiesToDefeat"};
constexpr IntKey totalTournamentsWon{"totalTournamentsWon"};
constexpr IntKey aftetTournament{"aftetTournament"};
constexpr IntKey prepareForWin{"prepareForWin"};
constexpr IntKey trophyNumber{"trophyNumber"};
constexpr IntKey newTournament{"newTournament"};  // never written by the game

// Currency.
constexpr IntKey currencyDollars{"currencyDollars"};
constexpr IntKey dollarsInThisGame{"dollarsInThisGame"};

// Settings. Note the opposite senses: allowSoundEffect 1 = sound on (absent: off);
// allowHaptic 0 = haptics on (absent: on).
constexpr IntKey allowSoundEffect{"allowSoundEffect"};
constexpr IntKey allowHaptic{"allowHaptic"};
constexpr IntKey courtIndex{"courtIndex"};
constexpr IntKey currentGameBackgroundColor{"currentGameBackgroundColor"};
constexpr IntKey userSetsLanguage{"userSetsLanguage"};
constexpr IntKey currentLanguageID{"currentLanguageID"};

// Debug and tuning.
constexpr IntKey isDebug{"isDebug"};
constexpr IntKey iGnoreDebugColor{"iGnoreDebugColor"};
constexpr StringKey setHexBackgroundColor{"setHexBackgroundColor"};
constexpr FloatKey cameraF{"cameraF"};
constexpr FloatKey cameraFEnemy{"cameraFEnemy"};
constexpr IntKey cantWin{"cantWin"};
constexpr IntKey cantLose{"cantLose"};
constexpr IntKey showSmile{"showSmile"};
constexpr IntKey showBigEmoji{"showBigEmoji"};
constexpr IntKey hideReferee{"hideReferee"};
constexpr IntKey hideCrowd{"hideCrowd"};
constexpr IntKey hideCanvasScore{"hideCanvasScore"};
constexpr IntKey hideCameraControll{"hideCameraControll"};
constexpr FloatKey cameraControllPitch{"cameraControllPitch"};        // never written
constexpr FloatKey cameraControllYaw{"cameraControllYaw"};            // never written
constexpr FloatKey cameraControllDistance{"cameraControllDistance"};  // never written

// Variant switches, never written by the game: 0 (absent) is the ordinary variant.
constexpr IntKey k2v2{"2v2"};
constexpr IntKey k2v1{"2v1"};
constexpr IntKey k5matchAds{"5matchAds"};
constexpr IntKey totalMatchAdsWon{"totalMatchAdsWon"};
constexpr IntKey realisticCrowd{"realisticCrowd"};
constexpr IntKey leaderBoard{"leaderBoard"};
constexpr IntKey randomSkinRV{"randomSkinRV"};
constexpr IntKey currencyOn{"currencyOn"};
constexpr IntKey colorChange{"colorChange"};
constexpr IntKey doubleTapSmash{"doubleTapSmash"};
constexpr IntKey crumblingCourts{"crumblingCourts"};
constexpr IntKey skinreceivedfromrv{"skinreceivedfromrv"};
constexpr IntKey reftrue{"reftrue"};

// Cosmetic catalogue, per entry of each catalogue list.
constexpr IntFamily needToUnlock{"needToUnlock"};
constexpr StringFamily unlockType{"unlockType"};
constexpr StringFamily unlockRuleText{"unlockRuleText"};
constexpr IntFamily skinCurrencyUnlock{"skinCurrencyUnlock"};
constexpr IntFamily ballSkinsneedToUnlock{"ballSkinsneedToUnlock"};
constexpr StringFamily ballSkinsunlockType{"ballSkinsunlockType"};
constexpr StringFamily ballSkinsunlockRuleText{"ballSkinsunlockRuleText"};
constexpr IntFamily ballCurrencyUnlock{"ballCurrencyUnlock"};
constexpr IntFamily customSkinModelsneedToUnlock{"customSkinModelsneedToUnlock"};
constexpr StringFamily customSkinModelsunlockType{"customSkinModelsunlockType"};
constexpr StringFamily customSkinModelsunlockRuleText{"customSkinModelsunlockRuleText"};
constexpr IntFamily customHatsModelsneedToUnlock{"customHatsModelsneedToUnlock"};
constexpr StringFamily customHatsModelsunlockType{"customHatsModelsunlockType"};
constexpr StringFamily customHatsModelsunlockRuleText{"customHatsModelsunlockRuleText"};
constexpr IntFamily hatsCurrencyUnlock{"hatsCurrencyUnlock"};
constexpr IntFamily customGlassesModelsneedToUnlock{"customGlassesModelsneedToUnlock"};
constexpr StringFamily customGlassesModelsunlockType{"customGlassesModelsunlockType"};
constexpr StringFamily customGlassesModelsunlockRuleText{"customGlassesModelsunlockRuleText"};
constexpr IntFamily glassesCurrencyUnlock{"glassesCurrencyUnlock"};
constexpr IntKey currentCharaterSkin{"currentCharaterSkin"};
constexpr IntKey currentCustomCharacterSkin{"currentCustomCharacterSkin"};
constexpr IntKey currentCustomHat{"currentCustomHat"};
constexpr IntKey currentCustomGlasses{"currentCustomGlasses"};
constexpr IntKey currentBallID{"currentBallID"};
constexpr IntKey unlockingNextSkingRandom{"unlockingNextSkingRandom"};
constexpr IntKey justUnlocked{"justUnlocked"};
constexpr IntKey unlockedcurrentCharaterSkin{"unlockedcurrentCharaterSkin"};
constexpr IntKey shopNotification{"shopNotification"};
constexpr IntKey firstTime{"firstTime"};  // seconds since 1970-01-01 UTC
constexpr IntKey newUpdate1_7{"newUpdate1.7"};

// Courts.
constexpr IntKey playingCourstsFirstTime{"playingCourstsFirstTime"};
constexpr IntFamily courtUnlocked_{"courtUnlocked_"};

// Paged item shop.
constexpr PresenceFamily shopItem_{"shopItem_", "", PrefKind::Int};  // "shopItem_" + item name
constexpr StringKey selectedShopItem{"selectedShopItem"};            // item "_" page

// Services.
constexpr StringKey rewardVideoType{"rewardVideoType"};
constexpr IntKey userIDset{"userIDset"};
constexpr StringKey userName{"userName"};
constexpr IntKey cpSettingsVersion{"cp settings version"};
// promoted game's name + " clicked"
constexpr PresenceFamily promotedGameClicked{"", " clicked", PrefKind::String};
constexpr StringKey todaydownloadedvideo{"todaydownloadedvideo"};
constexpr IntKey todaydownloadedvideo_id{"todaydownloadedvideo_id"};
constexpr StringKey androidLink{"android link"};
constexpr StringKey iosLink{"ios link"};

// Accessors.
int get(IntKey k);
void set(IntKey k, int v);
float get(FloatKey k);
void set(FloatKey k, float v);
std::string get(StringKey k);
void set(StringKey k, std::string_view v);
int get(IntFamily f, int i);
void set(IntFamily f, int i, int v);
std::string get(StringFamily f, int i);
void set(StringFamily f, int i, std::string_view v);

bool has(IntKey k);
bool has(FloatKey k);
bool has(StringKey k);
bool has(IntFamily f, int i);
bool has(StringFamily f, int i);
bool has(PresenceFamily f, std::string_view name);
// Stores the presence key for `name`.
void mark(PresenceFamily f, std::string_view name);

void erase(IntKey k);
void erase(FloatKey k);
void erase(StringKey k);
void erase(IntFamily f, int i);
void erase(StringFamily f, int i);
void erase(PresenceFamily f, std::string_view name);
// Deletes every key in the store (the debug erase).
void eraseAll();

// The register as data, for tests and debug tools.
enum class KeyForm {
    Single,       // text is the key
    IndexFamily,  // text + decimal index
    NamePrefix,   // text + a name (presence)
    NameSuffix,   // a name + text (presence)
};
struct KeyInfo {
    std::string_view text;
    PrefKind kind;
    KeyForm form;
    bool writtenByGame;  // false: read only, set by nothing in the game
};
// Every registered key and family, in register order. Lives for the whole program.
std::span<const KeyInfo> registeredKeys();
// The entry a stored key belongs to ("needToUnlock12" -> needToUnlock), or nullptr when the
// key is not registered. Exact keys win over families.
const KeyInfo* lookup(std::string_view storedKey);
std::optional<PrefKind> kindOf(std::string_view storedKey);

}  // namespace zg::prefs
