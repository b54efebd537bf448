#pragma once
// What a more-games card and the banner share: they show one game's name and icon and open its
// store page on a tap. The icon comes from its cache file when one exists (even if the address
// changed since), else it is downloaded once, checked and decoded, and written to the cache.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "services/crosspromo/GameListItem.h"

namespace zg {

class HttpRequest;
class Image;
class Sprite;
class Text;

class GameCardView : public Component {
public:
    Ref<Image> previewIcon;
    Ref<Text> appNameText;
    GameListItem myItem;
    std::string myLink;
    bool isIconReady = false;
    std::shared_ptr<HttpRequest> iconUrl;  // the icon download in progress

    void SetInfo(const GameListItem& listItem);
    void ON_CLICKED_BUTTON();
    // A card made inside the closed panel gets its icon once it is first shown.
    void OnEnable() override;

    // An image file as a sprite covering the whole texture; nullptr for an empty path, a
    // missing file or bytes that do not decode.
    static std::shared_ptr<const Sprite> LoadImage(const std::string& path);

private:
    Co getIcon();
    void startIcon();
    CoroutineId iconRoutine_ = 0;
    bool needIcon_ = false;
};

}  // namespace zg
