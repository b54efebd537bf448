#pragma once
// Shows a random name from the game's name list (one name per line) in its label, once before
// its first frame. Draws come from the world's seedable random source. Owned by its GameObject.
#include <string>
#include <vector>

#include "localization/TextAsset.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class Text;

class NameGenerator : public Component {
public:
    // The list as the game ships it, below the assets root.
    static constexpr const char* kNameListPath = "playernames.txt";

    TextAsset nameText;
    std::vector<std::string> fullName;  // read names, appended behind any already present
    std::vector<std::string> firstnames;
    std::vector<std::string> surnames;
    std::string enemyName;
    Ref<Text> playerName;

    void Start() override;
    // Splits nameText at every line feed (empty pieces and carriage returns kept), appends the
    // pieces to fullName, then shows and keeps one drawn uniformly from all of fullName.
    void SetupNames();

    // The pieces of `text` between line feeds, in order; "a\n" gives {"a", ""}.
    static std::vector<std::string> splitLines(const std::string& text);

private:
    // A forename, a blank and a surname; not called by the game.
    std::string generateName();
};

}  // namespace zg
