#pragma once
// Words the platform's own screens show (the desktop SDK's adverts and dialogs, the desktop
// leaderboard panel) and texts the game hands to a platform service (the reminder). Back ends
// cannot reach the game's language tables, so the game installs a translator; without one, or
// for a text the translator does not know, the key itself shows (the English wording, or the
// text a caller passed).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zg::platformtexts {

// The keys the back ends ask for; every language table holds them.
inline constexpr std::string_view kAdvert = "Ad";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kInterstitial = "Interstitial ad";
inline constexpr std::string_view kRewardedVideo = "Rewarded video";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kLeaderboard = "Leaderboard";
inline constexpr std::string_view kNoScores = "No scores yet";
inline constexpr std::string_view kQuitQuestion = "Quit the game?";
inline constexpr std::string_view kQuit = "Quit";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::array kKeys{kAdvert,      kClose,    kInterstitial, kRewardedVideo, kOk,
                                  kLeaderboard, kNoScores, kQuitQuestion, kQuit,          kCancel};

// None: the text is not known (its key shows).
using Translator = std::function<std::optional<std::string>(std::string_view key)>;

// Main thread only, as the screens that ask are built there. An empty translator removes it.
void setTranslator(Translator translator);
std::string text(std::string_view key);

// The language changed: screens that stay up (the advert banner) compare the revision and
// take their words again.
void languageChanged();
unsigned revision();

}  // namespace zg::platformtexts
