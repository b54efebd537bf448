/*
 * Picks one advertised game from a downloaded list, fetches one of its videos and plays it in the
 * ad holder. ShowPromo first tries the video recorded in the preferences; without one, and with no
 * video ready, it starts a chain of coroutines: connection check, settings, ads list, video
 * download, playback. Each link starts the next only when it succeeded. The links pass their
 * results through members such as gettedJson, adsList, currentAD and pickedVideo, so overlapping
 * chains share them. HidePromo blocks showing but does not stop a fetch that is under way.
 */
#include "services/crosspromo/CrossPromo.h"

#include <functional>

#include "match/store/PrefKeys.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/VideoPlayer.h"
#include "platform/World.h"
#include "platform/WorldLocal.h"
#include "services/crosspromo/CrossPromoCache.h"
#include "services/crosspromo/CrossPromoChances.h"
#include "services/crosspromo/CrossPromoDebugger.h"
#include "services/crosspromo/CrossPromoJson.h"
#include "services/crosspromo/GameList.h"
#include "services/crosspromo/StoreLink.h"

namespace zg {
namespace {

using namespace crosspromo;

// Pauses between polls, in real seconds, so a finished request may be noticed up to one interval
// late, for example 0.7 s for the ads list.
constexpr double kSettingsPoll = 0.3;
constexpr double kAdsPoll = 0.7;
constexpr double kVideoPoll = 0.5;
constexpr double kPlayRetry = 0.5;

// Errors that say the device is offline rather than that the server sent something wrong.
bool looksOffline(HttpError e) { return e == HttpError::Network || e == HttpError::Timeout; }

// An MP4 file starts with a box whose type is "ftyp"; an error page or a cut body does not.
bool looksLikeMp4(const std::string& bytes) {
    // The box type follows a four-byte size, hence offset 4. The length test comes first so that
    // the compare always has its four bytes.
    return bytes.size() >= 12 && bytes.compare(4, 4, "ftyp") == 0;
}

size_t listHash(const std::vector<CrossPromoAd>& ads) {
    // Covers the number of ads, their order, names and icon links. A change in priority or video
    // links alone gives the same hash and does not rebuild the cards. The newline keeps a name and
    // link split at different places from producing the same text.
    size_t h = ads.size();
    for (const CrossPromoAd& ad : ads)
        h = h * 1000003u ^ std::hash<std::string>{}(ad.appName + '\n' + ad.linkToIcon);
    return h;
}

}  // namespace

CrossPromoSettings& CrossPromoSettings::current() {
    static WorldFallback<CrossPromoSettings> settings;  // set up with the world's services
    return settings.get();
}

void CrossPromo::OnEnable() {
    // An empty currentAD makes OnClick ignore taps until a game is chosen, unless a recorded video
    // is being shown.
    currentAD = CrossPromoAd{};
    if (GameObject* h = adHolder.get()) h->setActive(false);
}

// With the name gone, the next run's ShowPromo skips the recorded video. The index can stay,
// because it is read only when the name exists.
void CrossPromo::OnApplicationQuit() { prefs::erase(prefs::todaydownloadedvideo); }

void CrossPromo::showNoInternet(bool shown) {
    if (GameObject* p = noInternetPanel.get()) p->setActive(shown);
}

Co CrossPromo::TryToGetJson() {
    Log::info(cat("cross promo: checking the connection at ", linkToCheck));
    ++fetchesStarted_;
    // Only the success of this request matters; its body is not read.
    auto check = HttpClient::current().get(linkToCheck, documentLimits());
    while (!check->isDone()) co_await NextFrame();
    if (!check->succeeded()) {
        Log::info(cat("cross promo: offline (", toString(check->error()), ")"));
        showNoInternet(true);
        co_return;
    }
    showNoInternet(false);
    StartCoroutine(GetSettings());
}

Co CrossPromo::GetSettings() {
    auto doc = HttpClient::current().get(linkToSettings, documentLimits());
    while (!doc->isDone()) co_await WaitForSecondsRealtime(kSettingsPoll);
    if (!doc->succeeded()) {
        Log::warning(cat("cross promo: settings document ", linkToSettings, ": ",
                         toString(doc->error()), " (", doc->errorText(), ")"));
        // The panel is for connection trouble only. Any other error is logged and ends the chain,
        // leaving the panel as it was.
        if (looksOffline(doc->error())) showNoInternet(true);
        co_return;
    }
    // Both documents use this member. Parsing follows without a co_await between, so another chain
    // cannot replace the text before it is read.
    gettedJson = doc->body();
    ParseSettings();
}

void CrossPromo::ParseSettings() {
    std::string why;
    auto parsed = parseSettings(gettedJson, &why);
    if (!parsed) {
        Log::warning(cat("cross promo: settings document refused: ", why));
        return;
    }
    settingsList = std::move(*parsed);
    const auto remote = settingsVersion(settingsList);
    if (!remote) {
        Log::warning(settingsList.empty() ? "cross promo: settings document is empty"
                                          : "cross promo: first settings value is not an integer");
        return;
    }
    const int stored = prefs::get(prefs::cpSettingsVersion);
    // The comparison must precede the store below. With 3 stored and 4 received this is true; a
    // later fetch that again receives 4 finds 4 stored and gets false. A lower remote version is
    // stored too, but causes no reset.
    isResetDay = stored < *remote;
    prefs::set(prefs::cpSettingsVersion, *remote);
    StartCoroutine(GetJson());
}

Co CrossPromo::GetJson() {
    auto doc = HttpClient::current().get(linkToAdsList, documentLimits());
    while (!doc->isDone()) co_await WaitForSecondsRealtime(kAdsPoll);
    if (!doc->succeeded()) {
        Log::warning(cat("cross promo: ads list ", linkToAdsList, ": ", toString(doc->error()),
                         " (", doc->errorText(), ")"));
        if (looksOffline(doc->error())) showNoInternet(true);
        co_return;
    }
    gettedJson = doc->body();
    ParseJson();
}

void CrossPromo::ParseJson() {
    std::string why;
    auto parsed = parseAdsList(gettedJson, &why);
    if (!parsed) {
        Log::warning(cat("cross promo: ads list refused: ", why));
        return;
    }
    adsList = std::move(*parsed);
    // Has to run before ClearWatchedList, which removes this app and the clicked games from
    // adsList; their old videos would otherwise be left on disk after a reset.
    CheckAndDeleteVideos();
    ClearWatchedList();
}

void CrossPromo::CheckAndDeleteVideos() {
    // Files are found by game name and link index, so only videos within the newly received list
    // are deleted.
    if (!isResetDay) return;
    for (const CrossPromoAd& ad : adsList)
        for (size_t i = 0; i < ad.linksToVideo.size(); ++i)
            DeleteVideos(videoFilePath(ad.appName, static_cast<int>(i)));
}

void CrossPromo::DeleteVideos(const std::string& pathToFile) {
    if (deleteFile(pathToFile)) Log::info(cat("cross promo: deleted ", pathToFile));
}

void CrossPromo::ClearWatchedList() {
    if (usingGameList) {
        // Overlapping fetches bring the same list: its cards are made once.
        const size_t source = listHash(adsList);
        if (source != gameListSource_) {
            if (GameList* list = world().findObjectOfType<GameList>(true)) {
                // Recorded only once a GameList was found, so a fetch that finds none leaves the
                // next one free to build the cards.
                gameListSource_ = source;
                list->MakeGameList(adsList, thisAppName);
            }
        }
    }
    // Repeated fetches can add a name more than once. The filter below only asks whether it is
    // present, so repeats do not change the result.
    for (const CrossPromoAd& ad : adsList)
        if (prefs::has(prefs::promotedGameClicked, ad.appName)) clickedVideos.push_back(ad.appName);
    // Copied before filtering, because the empty case below needs the names that the filter
    // removes.
    std::vector<CrossPromoAd> all = adsList;
    std::erase_if(adsList, [&](const CrossPromoAd& ad) {
        if (ad.appName == thisAppName) return true;
        for (const std::string& c : clickedVideos)
            if (c == ad.appName) return true;
        return false;
    });
    // This fetch then picks nothing. Since the click marks are erased, the next one can offer
    // those games again; this app itself is still filtered out by name.
    if (adsList.empty()) {
        Log::info("cross promo: every game was clicked; the clicks are forgotten");
        for (const CrossPromoAd& ad : all) prefs::erase(prefs::promotedGameClicked, ad.appName);
        clickedVideos.clear();
        return;
    }
    CountChances();
}

void CrossPromo::CountChances() {
    if (adsList.empty()) return;
    if (isVideoReady) {
        // Another fetch got here first; a ready video is never replaced (it replays).
        Log::info("cross promo: a video is already ready; this fetch picks nothing");
        return;
    }
    std::vector<int> priorities;
    for (const CrossPromoAd& ad : adsList) priorities.push_back(ad.priority);
    // Priorities are collected in adsList order, so the chosen interval's index is also the index
    // of the ad.
    const auto intervals = chanceIntervals(priorities);
    const float r = drawChance ? drawChance() : world().cosmeticRandom().range(0.0f, 99.99f);
    currentAD = adsList[static_cast<size_t>(chooseByChance(intervals, r))];
    const int n = static_cast<int>(currentAD.linksToVideo.size());
    pickedVideo = drawVideoIndex ? drawVideoIndex(n) : world().cosmeticRandom().range(0, n);
    // Guards against an index from outside the list, whichever source drew it: with three videos,
    // a draw of 3 becomes 0.
    if (pickedVideo < 0 || pickedVideo >= n) pickedVideo = 0;
    StartCoroutine(DownloadVideo());
}

Co CrossPromo::DownloadVideo() {
    // A video already on disk needs no request and goes straight to playback.
    if (fileReady(videoFilePath(currentAD.appName, pickedVideo))) {
        isVideoReady = true;
        playRetry_ = StartCoroutine(PlayVideo());
        co_return;
    }
    const int n = static_cast<int>(currentAD.linksToVideo.size());
    // The index is drawn afresh for the download and may differ from the one just looked up, so
    // path and link are taken only after this draw.
    pickedVideo = drawVideoIndex ? drawVideoIndex(n) : world().cosmeticRandom().range(0, n);
    if (pickedVideo < 0 || pickedVideo >= n) pickedVideo = 0;
    const std::string path = videoFilePath(currentAD.appName, pickedVideo);
    // Kept as a copy because another chain may change currentAD during the waits below; the
    // comparison after the download detects that.
    const std::string game = currentAD.appName;
    auto download =
        fetchOnce(path, currentAD.linksToVideo[static_cast<size_t>(pickedVideo)], videoLimits());
    while (!download->isDone()) co_await WaitForSecondsRealtime(kVideoPoll);
    // Done before the game check, so the fetch is released on the early return as well.
    releaseFetch(path);
    if (currentAD.appName != game) co_return;  // another fetch moved on meanwhile
    SaveVideo(*download);
}

void CrossPromo::SaveVideo(const HttpRequest& download) {
    const std::string path = videoFilePath(currentAD.appName, pickedVideo);
    if (!download.succeeded()) {
        Log::warning(cat("cross promo: video ", download.url(), ": ", toString(download.error()),
                         " (", download.errorText(), "); nothing kept"));
        return;
    }
    if (!looksLikeMp4(download.body())) {
        Log::warning(cat("cross promo: video ", download.url(), " is not an MP4; nothing kept"));
        return;
    }
    // A fetch that joined the same download finds the file written already.
    if (!fileReady(path) && !writeFileAtomically(path, download.body())) return;
    // The preferences are set only once the file is in place, so they do not name a video that
    // failed to download or save. The store links go with them because after a restart OnClick has
    // no currentAD to take them from.
    prefs::set(prefs::todaydownloadedvideo, currentAD.appName);
    prefs::set(prefs::todaydownloadedvideo_id, pickedVideo);
    prefs::set(prefs::androidLink, currentAD.linkToGoogleStore);
    prefs::set(prefs::iosLink, currentAD.linkToAppleStore);
    isVideoReady = true;
    playRetry_ = StartCoroutine(PlayVideo());
}

// Waits until a video is ready; HidePromo can end the wait through playRetry_.
Co CrossPromo::PlayVideo() {
    while (!isVideoReady) co_await WaitForSecondsRealtime(kPlayRetry);
    playRetry_ = 0;
    startPlay();
}

void CrossPromo::startPlay() {
    const std::string path = videoFilePath(currentAD.appName, pickedVideo);
    if (VideoPlayer* vp = videoPlayer.get()) {
        vp->url = path;
        vp->isLooping = true;
    }
    // The player already has its path at this point, but while showing is blocked the holder stays
    // hidden and nothing plays.
    if (blockShowingAds) return;
    if (!playFile(path)) return;
    if (Text* t = adTextTMP.get()) t->setText(currentAD.appName);
    updateDebugger();
}

bool CrossPromo::playFile(const std::string& path) {
    VideoPlayer* vp = videoPlayer.get();
    if (GameObject* h = adHolder.get()) h->setActive(true);
    // Without a player the holder alone counts as shown, so the caller goes on to set the caption.
    if (!vp) return true;
    vp->url = path;
    vp->isLooping = true;
    if (vp->Play()) return true;
    // A file that does not play is not kept: the next fetch downloads it again.
    Log::warning(cat("cross promo: ", path, " does not play; deleted"));
    vp->Stop();
    DeleteVideos(path);
    // Cleared so that the next fetch may choose again; CountChances picks nothing while a video
    // counts as ready.
    isVideoReady = false;
    if (GameObject* h = adHolder.get()) h->setActive(false);
    return false;
}

void CrossPromo::updateDebugger() {
    CrossPromoDebugger* dbg = world().findObjectOfType<CrossPromoDebugger>();
    if (!dbg) {
        Log::info("debugger does not exist");
        return;
    }
    dbg->SetText(dbg->thisAppName, "this app name: " + thisAppName);
    dbg->SetText(dbg->currentAdNameandID, cat("current ad: ", currentAD.appName, "/", pickedVideo));
}

void CrossPromo::ShowPromo() {
    if (prefs::has(prefs::todaydownloadedvideo)) {
        const std::string game = prefs::get(prefs::todaydownloadedvideo);
        const int index = prefs::get(prefs::todaydownloadedvideo_id);
        const std::string path = videoFilePath(game, index);
        if (fileReady(path)) {
            if (VideoPlayer* vp = videoPlayer.get()) {
                vp->url = path;
                vp->isLooping = true;
            }
            if (!blockShowingAds && playFile(path)) {
                if (Text* t = adTextTMP.get()) t->setText(game);
                loadedFromPrefs = true;
            }
            return;
        }
        // Left by a run that was killed, or its file was removed: fetch afresh.
        Log::warning(cat("cross promo: the recorded video of \"", game, "\" is missing"));
        // After both entries are erased, control falls through to the code below, so this same
        // call starts a fetch or plays a video that is already ready.
        prefs::erase(prefs::todaydownloadedvideo);
        prefs::erase(prefs::todaydownloadedvideo_id);
    }
    if (!isVideoReady) {
        StartCoroutine(TryToGetJson());
        return;
    }
    blockShowingAds = false;
    playRetry_ = StartCoroutine(PlayVideo());
}

void CrossPromo::HidePromo() {
    // Stays set after this call, so a download that finishes later reaches startPlay but does not
    // bring the holder back.
    blockShowingAds = true;
    if (playRetry_) StopCoroutine(playRetry_);
    playRetry_ = 0;
    if (GameObject* h = adHolder.get()) h->setActive(false);
}

void CrossPromo::TryAgainInternet() { StartCoroutine(TryToGetJson()); }

void CrossPromo::OnClick() {
    // A recorded video can play without any fetch in this run, when currentAD is still empty, so
    // the link comes from the preferences that SaveVideo wrote.
    if (loadedFromPrefs) {
        openStoreLink(prefs::get(prefs::androidLink));
        return;
    }
    if (currentAD.empty()) {
        Log::info("cross promo: tap with no game shown");
        return;
    }
    // The key is per game and only its presence counts: ClearWatchedList looks for it and leaves
    // the game out of later picks until the marks are erased.
    PlayerPrefs::SetString(prefs::promotedGameClicked.key(currentAD.appName), " ");
    openStoreLink(currentAD.linkToGoogleStore);
    Log::info(cat("cross promo: clicked ", currentAD.appName, " video ", pickedVideo));
}

bool CrossPromo::CrossPromoActivityRemote() {
    const bool active = true;
    if (CrossPromoDebugger* dbg = world().findObjectOfType<CrossPromoDebugger>(true))
        dbg->SetText(dbg->isResetDay, cat("cross promo activity: ", active ? "True" : "False"));
    return active;
}

}  // namespace zg
