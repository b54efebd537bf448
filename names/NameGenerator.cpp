/*
 * Splits a loaded text into names, draws one of them and writes it to a label. Start runs
 * SetupNames, which fills fullName and keeps the drawn name in enemyName; generateName joins a
 * draw from each of two other lists and leaves enemyName alone.
 */
#include "names/NameGenerator.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg {
namespace {

// The result points into `list`, so it is good only until that vector changes; null means the list
// is empty.
const std::string* drawFrom(Random& random, const std::vector<std::string>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(random.range(0, static_cast<int>(list.size())))];
}

}  // namespace

void NameGenerator::Start() { SetupNames(); }

std::vector<std::string> NameGenerator::splitLines(const std::string& text) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        pieces.push_back(text.substr(from, at - from));
    // With "a\n" `from` is now 2, the text's size, and substr gives "" there instead of throwing.
    pieces.push_back(text.substr(from));
    return pieces;
}

void NameGenerator::SetupNames() {
    if (!nameText.loaded) {
        Log::error(cat("NameGenerator on \"", gameObject().name(), "\": name list \"",
                       nameText.name, "\" is missing; no name shown"));
        return;
    }
    for (std::string& piece : splitLines(nameText.text)) fullName.push_back(std::move(piece));
    const std::string* name = drawFrom(world().random(), fullName);
    enemyName = *name;  // never empty: a split gives at least one piece
    // Without a label the name is still kept in enemyName.
    if (Text* label = playerName.get()) label->setText(enemyName);
}

std::string NameGenerator::generateName() {
    const std::string* first = drawFrom(world().random(), firstnames);
    const std::string* last = drawFrom(world().random(), surnames);
    if (!first || !last) {
        Log::warning("NameGenerator: forenames or surnames are empty; no two-part name");
        return {};
    }
    std::string name = *first + " " + *last;
    if (Text* label = playerName.get()) label->setText(name);
    return name;
}

}  // namespace zg
