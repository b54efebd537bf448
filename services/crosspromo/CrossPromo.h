#pragma once
// The cross-promotion video panel: checks the connection, fetches the settings document and the
// ads list, drops the games already clicked and this game itself, picks one of the rest by
// priority, downloads one of its videos into the cache (or reuses the copy there) and plays it
// looping in `adHolder` with the game's name. A tap opens the game's store page and remembers
// the click. The same list fills the more-games list (GameList).
//
// Lives on the surviving "CrossPromo" object (services/crosspromo/CrossPromoBuilder.h), so the
// match scene's reload for every point starts no fetch; fetches start only from ShowPromo and
// TryAgainInternet. Polling waits are on real time, so a pause never stalls the panel. Every
// download is checked (status, length, content) and written to the cache only when complete.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Handle.h"
#include "services/crosspromo/CrossPromoAd.h"

namespace zg {

class GameObject;
class HttpRequest;
class Text;
class VideoPlayer;

// The three server addresses; the defaults are under ".invalid", a name that never resolves,
// so a run that was given none never leaves the machine. Set by the app's --promo-* options.
struct CrossPromoSettings {
    std::string linkToCheck = "http://connectivity.zingaroo.invalid/";
    std::string linkToSettings = "http://promo.zingaroo.invalid/settings.json";
    std::string linkToAdsList = "http://promo.zingaroo.invalid/ads.json";

    static CrossPromoSettings& current();
};

class CrossPromo : public Component {
public:
    // Scene settings.
    std::string thisAppName = "Zingaroo";
    std::string linkToSettings;
    std::string linkToAdsList;
    std::string linkToCheck;  // the always-reachable address of the connectivity check
    bool usingGameList = true;

    // State.
    std::vector<StringKVP> settingsList;
    std::vector<CrossPromoAd> adsList;
    CrossPromoAd currentAD;
    int pickedVideo = 0;
    std::vector<std::string> clickedVideos;
    std::string gettedJson;
    bool isVideoReady = false;
    bool isResetDay = false;
    bool blockShowingAds = false;
    bool loadedFromPrefs = false;

    // Scene objects.
    Ref<GameObject> adHolder;
    Ref<VideoPlayer> videoPlayer;
    Ref<Text> adTextTMP;
    Ref<GameObject> noInternetPanel;

    // Draws of the pick: r from 0 to 99.99 and a video index below n. Empty uses the world's
    // cosmetic random stream (a promotion never shifts the draws a rally replays from).
    std::function<float()> drawChance;
    std::function<int(int)> drawVideoIndex;

    void ShowPromo();
    void HidePromo();
    void TryAgainInternet();
    void OnClick();
    void CountChances();
    void DeleteVideos(const std::string& pathToFile);
    bool CrossPromoActivityRemote();

    // The steps of one fetch; each starts the next.
    Co TryToGetJson();
    Co GetSettings();
    void ParseSettings();
    Co GetJson();
    void ParseJson();
    void CheckAndDeleteVideos();
    void ClearWatchedList();
    Co DownloadVideo();
    void SaveVideo(const HttpRequest& download);
    Co PlayVideo();

    // Fetches started (connectivity checks sent) since creation, for tests and the driver.
    int fetchesStarted() const { return fetchesStarted_; }

    void OnEnable() override;
    void OnApplicationQuit() override;

private:
    void startPlay();
    void showNoInternet(bool shown);
    bool playFile(const std::string& path);
    void updateDebugger();

    CoroutineId playRetry_ = 0;
    int fetchesStarted_ = 0;
    size_t gameListSource_ = 0;  // hash of the list the more-games cards were built from
};

}  // namespace zg
