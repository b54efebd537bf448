/*
 * Keeps the highest score per board in a sorted map, mirrors that map to a text file and shows it
 * in a panel built from ordinary scene objects. The constructor reads the file once; after that
 * the map is what queries and the panel use, and a new best rewrites the whole file.
 * showLeaderboard() builds its text from the map at the moment of the call, so an open panel does
 * not follow later scores.
 */
#include "platform/headless/DesktopLeaderboardService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Button.h"
#include "platform/ButtonStyle.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PlatformTexts.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/headless/SetAside.h"

namespace zg {
namespace {
// Has to match the file's first line exactly; a changed format needs a new value here so that
// load() refuses the old one.
constexpr const char* kHeader = "zgleaderboard 1";
constexpr int kSortingOrder = 900;  // above the game's panels, below the adverts

Text& addLabel(World& w, const char* name, GameObject& parent, const std::string& text,
               float size) {
    GameObject& o = w.createObject(name, &parent);
    Text& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = {0.1f, 0.1f, 0.12f, 1};
    return t;
}
}  // namespace

DesktopLeaderboardService::DesktopLeaderboardService(std::string folder)
    : folder_(std::move(folder)) {
    load();
}

// A file that does not exist simply means no scores. One with the wrong first line is set aside
// and the map stays empty, while a bad line further down costs only that line.
void DesktopLeaderboardService::load() {
    std::ifstream in(filePath());
    if (!in) return;
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        // Closed first because some systems refuse to move a file that is still open.
        in.close();
        setAsideDamaged(filePath(), "not a score list");
        return;
    }
    int skipped = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const size_t tab = line.rfind('\t');
        try {
            // A line needs a tab with at least one character of board name before it.
            if (tab != std::string::npos && tab > 0) {
                size_t used = 0;
                const long long score = std::stoll(line.substr(tab + 1), &used);
                // stoll stops quietly at the first character that is no digit, so the count must
                // cover the rest of the line: "12x" uses 2 of 3 and is refused. An empty or too
                // large number throws and ends up at the same warning.
                if (used == line.size() - tab - 1) {
                    // If a board appears twice, the later line wins, even with a lower score.
                    best_[line.substr(0, tab)] = score;
                    continue;
                }
            }
        } catch (const std::exception&) {
        }
        Log::warning(cat("leaderboard: line skipped in ", filePath()));
        ++skipped;
    }
    // The lines read are kept and written to a fresh file; the original goes aside whole.
    in.close();
    if (skipped > 0) setAsideDamaged(filePath(), cat(skipped, " lines unreadable"));
}

// Writes a complete temporary file and renames it over the real one, so a failed write leaves the
// previous scores in place. The map keeps the new best in any case, and the next store() writes it
// again.
void DesktopLeaderboardService::store() const {
    const std::string tmp = filePath() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << kHeader << '\n';
        for (const auto& [board, score] : best_) out << board << '\t' << score << '\n';
        // Pushes buffered data out before the check, so that a full disk shows up here and not
        // after the rename.
        out.flush();
        if (!out) {
            Log::error(cat("leaderboard: cannot write ", tmp));
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, filePath(), ec);
    if (ec) Log::error(cat("leaderboard: cannot replace ", filePath(), ": ", ec.message()));
}

bool DesktopLeaderboardService::authenticate() {
    signedIn_ = true;
    Log::info("leaderboard: signed in locally");
    return true;
}

void DesktopLeaderboardService::reportScore(long long score, const std::string& id) {
    // A tab separates the fields and a newline ends the record, so an id holding either could not
    // be read back.
    if (id.empty() || id.find_first_of("\t\n") != std::string::npos) {
        Log::warning("leaderboard: score for a board without a usable id dropped");
        return;
    }
    auto it = best_.find(id);
    // Higher is better, and an equal score changes nothing: with a best of 500, another 500 causes
    // no file write.
    if (it != best_.end() && it->second >= score) {
        Log::info(cat("leaderboard: ", id, " score ", score, " (best stays ", it->second, ")"));
        return;
    }
    best_[id] = score;
    store();
    Log::info(cat("leaderboard: ", id, " new best ", score));
}

std::optional<long long> DesktopLeaderboardService::bestScore(const std::string& id) const {
    auto it = best_.find(id);
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

// Boards come in the map's order, by id and not by score. Without translation the raw keys are
// used, as the log line in showLeaderboard() does.
std::string DesktopLeaderboardService::panelText(bool translated) const {
    auto say = [translated](std::string_view key) {
        return translated ? platformtexts::text(key) : std::string(key);
    };
    if (best_.empty()) return say(platformtexts::kNoScores);
    std::ostringstream s;
    for (const auto& [board, score] : best_) s << say(board) << ": " << score << '\n';
    std::string text = s.str();
    // Drops the newline after the last board; the empty map was handled above, so there is always
    // one to drop.
    text.pop_back();
    return text;
}

void DesktopLeaderboardService::showLeaderboard() {
    World* world = World::currentOrNull();
    if (!world) {
        Log::warning("leaderboard: no world to show the panel in");
        return;
    }
    Log::info(cat("leaderboard: ", panelText()));
    if (GameObject* old = world->find("LeaderboardPanel")) {
        // Deactivated at once so the new panel is the only one that answers to its names.
        old->setActive(false);
        world->destroy(*old);
    }
    world->beginBatch();
    GameObject& root = world->createObject("LeaderboardPanel");
    RectTransform::of(root);
    root.addComponent<Canvas>().sortingOrder = kSortingOrder;
    GameObject& backdrop = world->createObject("LeaderboardBackdrop", &root);
    RectTransform::of(backdrop).stretchToParent();
    backdrop.addComponent<Image>().color = {0, 0, 0, 0.6f};  // takes presses meant for the game

    GameObject& box = world->createObject("LeaderboardBox", &root);
    RectTransform::of(box).setFixed({0.5f, 0.5f}, {560, 420});
    Image& card = box.addComponent<Image>();
    card.color = {0.96f, 0.96f, 0.96f, 1};
    // The sprite is made at the size given to setFixed above; the two have to change together.
    card.sprite = buttonstyle::roundedBox(560, 420, 18);
    Text& title = addLabel(*world, "LeaderboardTitle", box,
                           platformtexts::text(platformtexts::kLeaderboard), 40);
    RectTransform::of(title.gameObject()).setFixed({0.5f, 1}, {520, 60}, {0, -16}, {0.5f, 1});
    Text& lines = addLabel(*world, "LeaderboardScores", box, panelText(true), 30);
    RectTransform::of(lines.gameObject()).setFixed({0.5f, 0.5f}, {520, 220});

    GameObject& close = world->createObject("CloseLeaderboard", &box);
    constexpr glm::vec2 kClose{200, 64};
    RectTransform::of(close).setFixed({0.5f, 0}, kClose, {0, 20}, {0.5f, 0});
    Image& face = close.addComponent<Image>();
    // The click may come after the panel has been destroyed, so the listener holds a Ref, whose
    // get() is checked for null, and not the reference itself.
    Ref<GameObject> panel(root);
    close.addComponent<Button>().onClick.addListener([panel] {
        if (GameObject* p = panel.get()) {
            // Hidden at once, as destroying may leave the object pending for a while.
            p->setActive(false);
            p->world().destroy(*p);
        }
    });
    Text& caption =
        addLabel(*world, "Caption", close, platformtexts::text(platformtexts::kClose), 28);
    // Lets presses on the caption through to the button's face beneath it.
    caption.raycastTarget = false;
    buttonstyle::apply(face, kClose, &caption);
    world->endBatch();
}

}  // namespace zg
