#pragma once
// The sticker album: the paged item shop as a player meets it. Two pages on a snapping pager:
// "Faces", collected one random sticker at a time (only the stickers you own show), and
// "Sport", where every sticker shows its price and the Buy control takes the selected one.
// Built hidden as its own canvas over the match screen at the opener's first press.
#include <string>

#include <glm/glm.hpp>

namespace zg {

class GameObject;
class World;

class StickerAlbumBuilder {
public:
    // Item names, which are also the stored keys' suffixes ("shopItem_" + name), by page.
    static constexpr const char* kFaces[] = {"smile", "grin", "wow",    "wink",
                                             "cool",  "love", "sleepy", "angry"};
    static constexpr const char* kSport[] = {"ball", "star", "heart", "trophy", "crown", "sun"};

    // The album's opener, "ShowStickerAlbum", under `openerParent` at `openerPos` (canvas pixels
    // about the parent's centre); its first press builds the album, then each press shows it.
    static GameObject& build(World& w, GameObject& openerParent, glm::vec2 openerPos);
    // Another opener of the same album, named `name`, under `parent`.
    static GameObject& addOpener(World& w, GameObject& parent, const std::string& name,
                                 glm::vec2 pos, glm::vec2 size);
    // The album's root ("stickerAlbum"), inactive.
    static GameObject& buildAlbum(World& w);
};

}  // namespace zg
