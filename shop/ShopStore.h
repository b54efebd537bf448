#pragma once
// Where the entries of each kind keep their state in the store, and the steps all five kinds
// share: seeding an entry, reading it back and marking it owned.
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "match/store/PrefKeys.h"
#include "shop/ShopRecords.h"

namespace zg::shopstore {

struct Keys {
    prefs::IntFamily lock;
    prefs::StringFamily rule;
    prefs::StringFamily text;
    std::optional<prefs::IntFamily> price;  // written, never read back; custom models have none
};

template <class Record>
constexpr Keys keysOf() {
    namespace p = prefs;
    if constexpr (std::is_same_v<Record, ShopSkinsInfo>)
        return {p::needToUnlock, p::unlockType, p::unlockRuleText, p::skinCurrencyUnlock};
    else if constexpr (std::is_same_v<Record, BallInfo>)
        return {p::ballSkinsneedToUnlock, p::ballSkinsunlockType, p::ballSkinsunlockRuleText,
                p::ballCurrencyUnlock};
    else if constexpr (std::is_same_v<Record, CustomSkinInfo>)
        return {p::customSkinModelsneedToUnlock, p::customSkinModelsunlockType,
                p::customSkinModelsunlockRuleText, std::nullopt};
    else if constexpr (std::is_same_v<Record, CustomHatsInfo>)
        return {p::customHatsModelsneedToUnlock, p::customHatsModelsunlockType,
                p::customHatsModelsunlockRuleText, p::hatsCurrencyUnlock};
    else
        return {p::customGlassesModelsneedToUnlock, p::customGlassesModelsunlockType,
                p::customGlassesModelsunlockRuleText, p::glassesCurrencyUnlock};
}

// A stored "CurrencyUnlock" is offered for a video (and re-saved once as "UnlockRV"); a custom
// model loads it as owned and keeps it as stored.
template <class Record>
constexpr bool kCurrencyIsVideo = !std::is_same_v<Record, CustomSkinInfo>;

// The rule an entry takes from its stored name; nullopt keeps the scene's rule (a ball whose
// name is unknown or names a rule no load may give it).
template <class Record>
std::optional<typename Record::UnlockWay> loadedRule(std::string_view name) {
    using W = typename Record::UnlockWay;
    const std::optional<W> rule = ruleNamed<W>(name);
    if (rule == W::CurrencyUnlock) return kCurrencyIsVideo<Record> ? W::UnlockRV : W::Owned;
    if constexpr (std::is_same_v<Record, BallInfo>)
        if (rule != W::Owned && rule != W::UnlockRV) return std::nullopt;
    return rule.value_or(W::Owned);
}

// Writes the scene's values only for entries the store has never seen: a seeding in the middle
// of a load must not put back the defaults of entries it has not read yet. `resave` also turns
// a stored "CurrencyUnlock" into "UnlockRV" where that is how it loads.
template <class Record>
void seed(const std::vector<Record>& list, bool resave) {
    constexpr Keys k = keysOf<Record>();
    for (size_t n = 0; n < list.size(); ++n) {
        const int i = static_cast<int>(n);
        const Record& r = list[n];
        if (!prefs::has(k.rule, i)) {
            prefs::set(k.lock, i, r.needToUnlock ? 1 : 0);
            prefs::set(k.rule, i, ruleName(r.unlockType));
            prefs::set(k.text, i, r.unlockRuleText);
        }
        if (resave && kCurrencyIsVideo<Record> && prefs::get(k.rule, i) == "CurrencyUnlock")
            prefs::set(k.rule, i, "UnlockRV");
        if (k.price) prefs::set(*k.price, i, r.skinCurrencyUnlock);
    }
}

template <class Record>
bool stored(int i) {
    return !prefs::get(keysOf<Record>().rule, i).empty();
}

template <class Record>
void load(Record& r, int i) {
    constexpr Keys k = keysOf<Record>();
    r.needToUnlock = prefs::get(k.lock, i) != 0;
    r.unlockRuleText = prefs::get(k.text, i);
    if (auto rule = loadedRule<Record>(prefs::get(k.rule, i))) r.unlockType = *rule;
}

template <class Record>
void markOwned(Record& r, int i) {
    constexpr Keys k = keysOf<Record>();
    r.unlockType = Record::UnlockWay::Owned;
    prefs::set(k.rule, i, "Owned");
    prefs::set(k.lock, i, 0);
    r.needToUnlock = false;
}

template <class Record>
void markAllOwned(std::vector<Record>& list) {
    for (size_t n = 0; n < list.size(); ++n) markOwned(list[n], static_cast<int>(n));
}

}  // namespace zg::shopstore
