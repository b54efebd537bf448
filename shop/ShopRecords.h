#pragma once
// The five catalogue records and the random-unlock pool entry. Plain records filled by the
// scene; every rule is stored in the preference store by its value's name (ruleName), and read
// back by the loads in ShopManager, each of which maps names its own way.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace zg {

struct ShopSkinsInfo {
    enum class UnlockWay : int32_t {
        Owned,
        UnlockRV,
        Day1,
        Day7,
        Day14,
        Win10matches,
        Win20matches,
        Win50matches,
        Win100matches,
        UseSuperSmash50times,
        UseSuperSmash100times,
        UseSuperSmash200times,
        DefeatSmash,
        DefeatThunder,
        DefeatZanthemia,
        DefeatAllOpponents,
        Jump500times,
        Jump2000times,
        CurrencyUnlock,
    };
    ObjectTemplate playerModel;
    std::string playerName;
    bool needToUnlock = false;
    UnlockWay unlockType = UnlockWay::Owned;
    std::string unlockRuleText;
    int32_t skinCurrencyUnlock = 0;
};

// A custom character model; worn while skin 0 is.
struct CustomSkinInfo {
    enum class UnlockWay : int32_t { Owned, UnlockRV, CurrencyUnlock };
    ObjectTemplate playerModel;
    std::string playerName;
    bool needToUnlock = false;
    UnlockWay unlockType = UnlockWay::Owned;
    std::string unlockRuleText;
    int32_t skinCurrencyUnlock = 0;
};

struct CustomHatsInfo {
    enum class UnlockWay : int32_t { Owned, UnlockRV, CurrencyUnlock };
    ObjectTemplate hatModel;
    std::string hatName;
    bool needToUnlock = false;
    UnlockWay unlockType = UnlockWay::Owned;
    std::string unlockRuleText;
    int32_t skinCurrencyUnlock = 0;
};

struct CustomGlassesInfo {
    enum class UnlockWay : int32_t { Owned, UnlockRV, CurrencyUnlock };
    ObjectTemplate glassesModel;
    std::string glassesName;
    bool needToUnlock = false;
    UnlockWay unlockType = UnlockWay::Owned;
    std::string unlockRuleText;
    int32_t skinCurrencyUnlock = 0;
};

// The ball's two looks are objects of the scene, switched on and off, never instantiated.
struct BallInfo {
    enum class UnlockWay : int32_t { Owned, UnlockRV, Win50matches, Win100matches, CurrencyUnlock };
    Ref<GameObject> ballModel;
    Ref<GameObject> ballFeverModel;
    bool needToUnlock = false;
    UnlockWay unlockType = UnlockWay::Owned;
    std::string unlockRuleText;
    std::string ballName;
    int32_t skinCurrencyUnlock = 0;
};

struct RandomRewarCustomSkins {
    int skinID = 0;
};

// Value names in declared order, as stored.
inline constexpr std::array<std::string_view, 19> kSkinRuleNames{"Owned",
                                                                 "UnlockRV",
                                                                 "Day1",
                                                                 "Day7",
                                                                 "Day14",
                                                                 "Win10matches",
                                                                 "Win20matches",
                                                                 "Win50matches",
                                                                 "Win100matches",
                                                                 "UseSuperSmash50times",
                                                                 "UseSuperSmash100times",
                                                                 "UseSuperSmash200times",
                                                                 "DefeatSmash",
                                                                 "DefeatThunder",
                                                                 "DefeatZanthemia",
                                                                 "DefeatAllOpponents",
                                                                 "Jump500times",
                                                                 "Jump2000times",
                                                                 "CurrencyUnlock"};
inline constexpr std::array<std::string_view, 5> kBallRuleNames{"Owned", "UnlockRV", "Win50matches",
                                                                "Win100matches", "CurrencyUnlock"};
inline constexpr std::array<std::string_view, 3> kAccessoryRuleNames{"Owned", "UnlockRV",
                                                                     "CurrencyUnlock"};

inline std::string_view ruleName(ShopSkinsInfo::UnlockWay w) {
    return kSkinRuleNames[static_cast<size_t>(w)];
}
inline std::string_view ruleName(BallInfo::UnlockWay w) {
    return kBallRuleNames[static_cast<size_t>(w)];
}
template <class Way>
requires(std::is_same_v<Way, CustomSkinInfo::UnlockWay> ||
         std::is_same_v<Way, CustomHatsInfo::UnlockWay> ||
         std::is_same_v<Way, CustomGlassesInfo::UnlockWay>) std::string_view ruleName(Way w) {
    return kAccessoryRuleNames[static_cast<size_t>(w)];
}

// The skin rule with exactly this name (letter case counts), or nullopt.
inline std::optional<ShopSkinsInfo::UnlockWay> skinRuleNamed(std::string_view name) {
    for (size_t i = 0; i < kSkinRuleNames.size(); ++i)
        if (kSkinRuleNames[i] == name) return static_cast<ShopSkinsInfo::UnlockWay>(i);
    return std::nullopt;
}

}  // namespace zg
