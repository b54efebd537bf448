/*
 * Ties each stored name to its value type, so that a call such as get(matchNumber) picks the
 * matching PlayerPrefs call at compile time. The macro list creates the constants, and the four
 * small functions at the end do the reading and writing. The constants match/store/PrefKeys.h
 * declares in this same namespace share many of these names but have other types, so one source
 * file can't include both headers.
 */
#pragma once
// Typed keys for the match's saved progress, over PlayerPrefs. Kept local to the match until
// the shared key register is in place; the names are the store's keys letter for letter.
#include <string_view>

#include "platform/PlayerPrefs.h"

namespace zg::prefs {

// T takes no storage; it only makes Key<int> and Key<float> distinct types for the overloads
// below. A key of another type would find no get or set and fail to compile.
template <class T>
struct Key {
    // A view, not a copy, so the text must outlive the key; string literals do.
    std::string_view name;
};

// The expansion brings its own semicolon, so the list lines have none. Identifier and text are
// separate arguments because stored names such as "2v2" can't be C++ identifiers.
#define ZG_MATCH_KEY(type, id, text) inline constexpr Key<type> id{text};
ZG_MATCH_KEY(int, matchNumber, "matchNumber")
ZG_MATCH_KEY(int, playerWins, "playerWins")
ZG_MATCH_KEY(int, enemyWins, "enemyWins")
ZG_MATCH_KEY(int, totalGames, "totalGames")
ZG_MATCH_KEY(int, playerTournamentPosition, "playerTournamentPosition")
ZG_MATCH_KEY(int, totalEnemiesToDefeat, "totalEnemiesToDefeat")
ZG_MATCH_KEY(int, totalTournamentsWon, "totalTournamentsWon")
ZG_MATCH_KEY(int, hardnessLevel, "hardnessLevel")
ZG_MATCH_KEY(int, lossess, "lossess")
ZG_MATCH_KEY(int, totalWins, "totalWins")
ZG_MATCH_KEY(int, totalWins1000, "totalWins1000")
ZG_MATCH_KEY(float, absoluteWins, "absoluteWins")
ZG_MATCH_KEY(int, smatches, "smatches")
ZG_MATCH_KEY(int, totalJumps, "totalJumps")
ZG_MATCH_KEY(int, currencyDollars, "currencyDollars")
ZG_MATCH_KEY(int, dollarsInThisGame, "dollarsInThisGame")
ZG_MATCH_KEY(int, allowHaptic, "allowHaptic")
ZG_MATCH_KEY(int, allowSoundEffect, "allowSoundEffect")
ZG_MATCH_KEY(int, courtIndex, "courtIndex")
ZG_MATCH_KEY(int, currentGameBackgroundColor, "currentGameBackgroundColor")
ZG_MATCH_KEY(int, newTournament, "newTournament")
ZG_MATCH_KEY(int, extraPanel, "extraPanel")
ZG_MATCH_KEY(int, offerShownSkin, "offerShownSkin")
ZG_MATCH_KEY(int, aftetTournament, "aftetTournament")
ZG_MATCH_KEY(int, randomSkinRV, "randomSkinRV")
ZG_MATCH_KEY(int, currencyOn, "currencyOn")
ZG_MATCH_KEY(int, fiveMatchAds, "5matchAds")
ZG_MATCH_KEY(int, totalMatchAdsWon, "totalMatchAdsWon")
ZG_MATCH_KEY(int, realisticCrowd, "realisticCrowd")
ZG_MATCH_KEY(int, leaderBoard, "leaderBoard")
ZG_MATCH_KEY(int, twoVsTwo, "2v2")
ZG_MATCH_KEY(int, twoVsOne, "2v1")
ZG_MATCH_KEY(int, isDebug, "isDebug")
ZG_MATCH_KEY(int, cantWin, "cantWin")
ZG_MATCH_KEY(int, cantLose, "cantLose")
ZG_MATCH_KEY(int, hideCanvasScore, "hideCanvasScore")
#undef ZG_MATCH_KEY

inline int get(Key<int> k) { return PlayerPrefs::GetInt(k.name); }
inline float get(Key<float> k) { return PlayerPrefs::GetFloat(k.name); }
inline void set(Key<int> k, int v) { PlayerPrefs::SetInt(k.name, v); }
// The key decides the overload, so set(absoluteWins, 3) stores 3.0f.
inline void set(Key<float> k, float v) { PlayerPrefs::SetFloat(k.name, v); }

}  // namespace zg::prefs
