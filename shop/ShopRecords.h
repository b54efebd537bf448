#pragma once
// The five catalogue records and the random-unlock pool entry. Plain records filled by the
// scene; every rule is stored in the preference store by its value's name (ruleName) and read
// back through shop/ShopStore.h.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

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

// The stored names of one record type's rules, in declared order.
template <class Way>
constexpr std::span<const std::string_view> ruleNames() {
    if constexpr (std::is_same_v<Way, ShopSkinsInfo::UnlockWay>)
        return kSkinRuleNames;
    else if constexpr (std::is_same_v<Way, BallInfo::UnlockWay>)
        return kBallRuleNames;
    else {
        static_assert(std::is_same_v<Way, CustomSkinInfo::UnlockWay> ||
                      std::is_same_v<Way, CustomHatsInfo::UnlockWay> ||
                      std::is_same_v<Way, CustomGlassesInfo::UnlockWay>);
        return kAccessoryRuleNames;
    }
}

template <class Way>
std::string_view ruleName(Way w) {
    return ruleNames<Way>()[static_cast<size_t>(w)];
}

// The rule with exactly this name (letter case counts), or nullopt.
template <class Way>
std::optional<Way> ruleNamed(std::string_view name) {
    const auto names = ruleNames<Way>();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<Way>(i);
    return std::nullopt;
}

// The model a character, hat or glasses entry places, whichever field the record keeps it in.
template <class Record>
const ObjectTemplate& modelOf(const Record& r) {
    if constexpr (requires { r.playerModel; })
        return r.playerModel;
    else if constexpr (requires { r.hatModel; })
        return r.hatModel;
    else
        return r.glassesModel;
}

// The entry's display name, whichever field the record keeps it in.
template <class Record>
const std::string& displayName(const Record& r) {
    if constexpr (requires { r.playerName; })
        return r.playerName;
    else if constexpr (requires { r.hatName; })
        return r.hatName;
    else if constexpr (requires { r.glassesName; })
        return r.glassesName;
    else
        return r.ballName;
}

}  // namespace zg
