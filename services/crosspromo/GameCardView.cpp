/*
 * Fills a card with a game's name and link and gets its icon in a coroutine. SetInfo marks the
 * icon as needed and tries to start; on an inactive card the mark waits for OnEnable. getIcon uses
 * the cached file or joins a download, and clears the mark only once a file is in place, so after
 * a failure the next enable tries again.
 */
#include "services/crosspromo/GameCardView.h"

#include <fstream>
#include <iterator>
#include <span>

#include "platform/HttpClient.h"
#include "platform/Image.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/crosspromo/CrossPromoCache.h"
#include "services/crosspromo/StoreLink.h"

namespace zg {
namespace {

constexpr double kIconPoll = 0.5;

std::span<const uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

void GameCardView::SetInfo(const GameListItem& listItem) {
    myItem = listItem;
    myLink = listItem.linkAndroid;
    if (Text* t = appNameText.get()) t->setText(listItem.gameName);
    needIcon_ = true;
    startIcon();
}

void GameCardView::OnEnable() {
    if (needIcon_) startIcon();
}

void GameCardView::startIcon() {
    if (!gameObject().activeInHierarchy()) return;
    // One routine per card: the earlier one may still be waiting for the previous item's icon.
    // Restarting for the same item joins its unfinished download instead of sending another.
    if (iconRoutine_) StopCoroutine(iconRoutine_);
    iconRoutine_ = StartCoroutine(getIcon());
}

Co GameCardView::getIcon() {
    const std::string path = crosspromo::iconFilePath(myItem.gameName);
    if (crosspromo::fileReady(path)) {
        needIcon_ = false;
        if (Image* img = previewIcon.get()) img->sprite = LoadImage(path);
        co_return;
    }
    iconUrl = crosspromo::fetchOnce(path, myItem.linkIcon, crosspromo::iconLimits());
    while (!iconUrl->isDone()) co_await WaitForSecondsRealtime(kIconPoll);
    // The local pointer keeps the request alive after releaseFetch drops the shared entry, as its
    // error and body are still read below.
    auto download = std::move(iconUrl);
    iconUrl.reset();
    crosspromo::releaseFetch(path);
    if (!download->succeeded()) {
        Log::warning(cat("cross promo: icon of \"", myItem.gameName,
                         "\": ", toString(download->error()), "; nothing kept"));
        co_return;
    }
    // Decoded before it is kept, so an error page or a bomb never becomes the cached icon.
    if (!crosspromo::fileReady(path)) {
        if (!ImageDecoder::current().decode(bytesOf(download->body()))) {
            Log::warning(cat("cross promo: icon of \"", myItem.gameName,
                             "\" is not a usable image; nothing kept"));
            co_return;
        }
        if (!crosspromo::writeFileAtomically(path, download->body())) co_return;
    }
    needIcon_ = false;
    if (Image* img = previewIcon.get()) img->sprite = LoadImage(path);
    isIconReady = true;
}

std::shared_ptr<const Sprite> GameCardView::LoadImage(const std::string& path) {
    // An empty result clears the picture, since callers assign it to the sprite directly.
    if (path.empty() || !crosspromo::fileReady(path)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = ImageDecoder::current().decode(bytesOf(bytes));
    if (!decoded) return nullptr;
    return Sprite::fromPixels(path, decoded->width, decoded->height, std::move(decoded->rgba));
}

void GameCardView::ON_CLICKED_BUTTON() {
    crosspromo::openStoreLink(myLink);
    Log::info(myItem.gameName + " clicked");
}

}  // namespace zg
