// Layers only point down: every include in the source tree must stay inside its own library or
// reach a library it links (directly or through others), as the configure step wrote them to
// layers.txt. Window, GL, physics, database, network, video and line-break headers belong to back
// ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Reads which folders each library owns and what it links, then reports every scanned include that
// those links do not allow. parseLayers turns the text into Layers, and LayerCheck keeps that
// table unchanged while it answers questions. checkTree walks a folder and hands each source file
// to check, which maps the file and its includes to libraries with libraryOf and asks mayInclude
// about each pair. The tests try this on a small made-up table first, then on the real tree, where
// an empty fault list means a pass.
struct Layers {
    std::map<std::string, std::vector<std::string>> dirs;  // library -> its folders
    // Library to the libraries it names directly; mayInclude works out the indirect ones.
    std::map<std::string, std::vector<std::string>> links;
};

// Splits on any run of whitespace, so an empty field gives an empty list and not one empty word.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Each line reads name|folders|links, the last two separated by spaces. A name that appears twice
// keeps only its later line.
Layers parseLayers(std::istream& in) {
    Layers l;
    for (std::string line; std::getline(in, line);) {
        // With no bar at all, a + 1 wraps to 0 and the second search fails too; the next line then
        // skips the line.
        const size_t a = line.find('|'), b = line.find('|', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string name = line.substr(0, a);
        // The length leaves out both bars: in "zg_sdl|platform/sdl|zg_platform zg_gles" they stand
        // at 6 and 19, which gives the 12 characters of platform/sdl.
        l.dirs[name] = words(line.substr(a + 1, b - a - 1));
        l.links[name] = words(line.substr(b + 1));
    }
    return l;
}

// Folders that are no library's and are not scanned.
const std::set<std::string> kUnscanned = {"tests", "bench", "fuzz",    "build", "assets",
                                          "docs",  "cmake", "scripts", ".git",  ".ci"};

// A library is passed around as a string: a name from the table, "backend:" plus a folder for an
// undeclared back end, or "" for none.
class LayerCheck {
public:
    explicit LayerCheck(Layers layers) : layers_(std::move(layers)) {}

    // The library a source path (relative to the root, '/' separated) belongs to; "" for none.
    // A platform/ subfolder no library declares is an undeclared back end, named after it.
    std::string libraryOf(const std::string& path) const {
        std::string best, bestDir;
        for (const auto& [lib, dirs] : layers_.dirs)
            for (const std::string& d : dirs) {
                // The longest matching folder wins, so match/store/PrefKeys.h goes to
                // zg_match_store and not to zg_match. The added slash stops "match" from claiming
                // a folder that merely begins with those letters.
                if (path.rfind(d + "/", 0) != 0 || d.size() <= bestDir.size()) continue;
                // The plain platform folder owns only the files directly in it. Without this,
                // platform/web/WebCanvas.h would count as zg_platform and anything linking that
                // could include it.
                if (d == "platform" && path.find('/', d.size() + 1) != std::string::npos) continue;
                best = lib;
                bestDir = d;
            }
        if (best.empty() && path.rfind("platform/", 0) == 0) {
            // Position 9 is just past "platform/". For platform/web/WebCanvas.cpp the next slash
            // is at 12, giving "backend:platform/web"; a file directly in platform/ has none and
            // stays without a library.
            const size_t slash = path.find('/', 9);
            if (slash != std::string::npos) return "backend:" + path.substr(0, slash);
        }
        return best;
    }

    // Searches the links outward from `from`, so zg_match reaches zg_services_consent through
    // zg_services_ads.
    bool mayInclude(const std::string& from, const std::string& to) const {
        if (from == to) return true;
        // An undeclared back end has no links to follow, so it is held to a fixed rule: platform
        // code only.
        if (from.rfind("backend:", 0) == 0) return isPlatformSide(to);
        std::set<std::string> seen;
        std::vector<std::string> open = {from};
        while (!open.empty()) {
            const std::string lib = open.back();
            open.pop_back();
            auto it = layers_.links.find(lib);
            if (it == layers_.links.end()) continue;
            for (const std::string& dep : it->second) {
                if (dep == to) return true;
                // Each library is queued once when first met. Libraries may link each other, as
                // zg_match and zg_courtplay do, and without `seen` the search would go round for
                // ever.
                if (seen.insert(dep).second) open.push_back(dep);
            }
        }
        return false;
    }

    // One line per include that crosses a forbidden edge in `file` (its text given).
    std::vector<std::string> check(const std::string& file, const std::string& text) const {
        std::vector<std::string> faults;
        const std::string top = file.substr(0, file.find('/'));
        // Tested here as well as in checkTree, because check can be called directly with a path
        // under tests/.
        if (kUnscanned.count(top)) return faults;
        const std::string lib = libraryOf(file);
        // With no library on the including side there is no edge to judge, so this one fault
        // stands for the whole file.
        if (lib.empty()) {
            faults.push_back(file + ": its folder is in no library (declare it in CMakeLists.txt)");
            return faults;
        }
        // The custom raw-string delimiter is needed because the pattern itself contains )".
        // Anchoring at the line start leaves out commented-out includes, while spaces around the #
        // are accepted.
        static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
        static const std::regex angled(R"re(^\s*#\s*include\s*<([^>]+)>)re");
        // Matches by prefix and by case: GLES3/gl3.h is caught, glm/glm.hpp is not.
        static const std::regex backendOnly(
            R"(^(SDL|GLES|GL/|EGL/|btBullet|Bullet|LinearMath/|sqlite3\.h|curl/|libav|emscripten|linebreak))");
        std::istringstream in(text);
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            // Counted before anything can skip the line, so reported numbers are those of the
            // file, starting at 1.
            ++n;
            std::smatch m;
            const std::string where = file + ":" + std::to_string(n) + ": ";
            if (std::regex_search(line, m, quoted)) {
                const std::string inc = m[1];
                // A bare file name carries no folder to look up a library by.
                if (inc.find('/') == std::string::npos) continue;
                const std::string target = libraryOf(inc);
                // A header from no library, such as one under tests/, is let through.
                if (target.empty() || mayInclude(lib, target)) continue;
                faults.push_back(where + "\"" + inc + "\" (" + target + ") is not below " + lib);
            } else if (std::regex_search(line, m, angled)) {
                const std::string inc = m[1];
                if (std::regex_search(inc, backendOnly) && !isBackEnd(lib))
                    faults.push_back(where + "<" + inc + "> belongs in a platform back end, not " +
                                     lib);
            }
        }
        return faults;
    }

    std::vector<std::string> checkTree(const fs::path& root) const {
        std::vector<std::string> faults;
        // Written with an explicit iterator because pruning a folder needs a call on the iterator
        // itself, which a range-for hides.
        for (auto it = fs::recursive_directory_iterator(root);
             it != fs::recursive_directory_iterator(); ++it) {
            // generic_string gives '/' on every platform, which the prefix tests in libraryOf rely
            // on.
            const std::string rel = fs::relative(it->path(), root).generic_string();
            if (it->is_directory()) {
                // Compared with the whole relative path, so only top-level folders are pruned:
                // tests is skipped, match/tests would be entered.
                if (kUnscanned.count(rel) || rel.rfind('.', 0) == 0) it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream f(it->path());
            std::stringstream text;
            text << f.rdbuf();
            for (std::string& fault : check(rel, text.str())) faults.push_back(std::move(fault));
        }
        return faults;
    }

private:
    // True for the platform folder itself as well as its subfolders; isBackEnd accepts only the
    // subfolders. That difference is why platform/Log.cpp may not include a GL header though
    // platform/gles may.
    bool isPlatformSide(const std::string& lib) const {
        if (lib.rfind("backend:", 0) == 0) return true;
        auto it = layers_.dirs.find(lib);
        if (it == layers_.dirs.end()) return false;
        for (const std::string& d : it->second)
            if (d == "platform" || d.rfind("platform/", 0) == 0) return true;
        return false;
    }
    bool isBackEnd(const std::string& lib) const {
        if (lib.rfind("backend:", 0) == 0) return true;
        auto it = layers_.dirs.find(lib);
        if (it == layers_.dirs.end()) return false;
        for (const std::string& d : it->second)
            if (d.rfind("platform/", 0) == 0) return true;
        return false;
    }

    Layers layers_;
};

// A small tree's libraries, shaped like the real one.
LayerCheck sampleLayers() {
    // Holds a link cycle between zg_courtplay and zg_match, and leaves out platform/web so that
    // the undeclared back end path is used.
    std::istringstream in(
        "zg_platform|platform|\n"
        "zg_bullet|platform/bullet|zg_platform\n"
        "zg_gles|platform/gles|zg_platform\n"
        "zg_sdl|platform/sdl|zg_platform zg_gles\n"
        "zg_match_store|match/store|zg_platform\n"
        "zg_services_consent|services/consent|zg_platform\n"
        "zg_services_ads|services/ads|zg_services_consent\n"
        "zg_courtplay|courtplay|zg_match\n"
        "zg_match|match|zg_courtplay zg_match_store zg_services_ads\n"
        "zg_app|app|zg_match zg_bullet zg_sdl\n");
    return LayerCheck(parseLayers(in));
}

}  // namespace

TEST(Layers, ForbiddenIncludesAreFoundAndAllowedOnesPass) {
    const LayerCheck layers = sampleLayers();
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"match/GameManager.cpp", "#include \"platform/World.h\"", true},
        {"match/GameManager.cpp", "#include \"match/store/PrefKeys.h\"", true},
        {"match/GameManager.cpp", "#include \"services/consent/Consent.h\"", true},  // through ads
        {"courtplay/KickBall.cpp", "#include \"match/GameManager.h\"", true},  // the allowed cycle
        {"match/GameManager.cpp", "#include \"platform/bullet/BulletPhysics.h\"", false},
        {"courtplay/KickBall.cpp", "#include \"platform/sdl/SdlWindow.h\"", false},
        {"match/store/PrefKeys.h", "#include \"match/GameManager.h\"", false},
        {"services/consent/Consent.cpp", "#include \"services/ads/AnalyticsManager.h\"", false},
        {"platform/World.cpp", "#include \"match/GameManager.h\"", false},
        {"platform/gles/GlesRenderer.cpp", "#include \"platform/sdl/SdlWindow.h\"", false},
        {"platform/sdl/SdlWindow.h", "#include \"platform/gles/GlSurface.h\"", true},
        {"app/main.cpp", "#include \"platform/bullet/BulletPhysics.h\"", true},
        {"platform/web/WebCanvas.cpp", "#include \"platform/gles/GlSurface.h\"", true},
        {"platform/web/WebCanvas.cpp", "#include <emscripten.h>", true},
        {"platform/web/WebCanvas.cpp", "#include \"match/GameManager.h\"", false},
        {"match/GameManager.cpp", "#include \"platform/web/WebCanvas.h\"", false},
        {"match/GameManager.cpp", "#include <SDL.h>", false},
        {"courtplay/Ball.cpp", "  #  include <btBulletDynamicsCommon.h>", false},
        {"match/Store.cpp", "#include <sqlite3.h>", false},
        {"platform/Log.cpp", "#include <GLES3/gl3.h>", false},
        {"match/GameManager.cpp", "#include <linebreak.h>", false},
        {"platform/gles/TextLayout.cpp", "#include <linebreak.h>", true},
        {"platform/bullet/BulletPhysics.cpp", "#include <btBulletDynamicsCommon.h>", true},
        {"match/GameManager.cpp", "#include <glm/glm.hpp>", true},
        {"tests/match/GameManagerTest.cpp", "#include \"platform/bullet/BulletPhysics.h\"", true},
    };
    for (const Case& c : cases) {
        // The include goes on the second line, so the fault must carry ":2:" and the line count is
        // tested too.
        const auto faults = layers.check(c.file, std::string("// a file\n") + c.include + "\n");
        EXPECT_EQ(faults.empty(), c.allowed) << c.file << " " << c.include;
        if (!faults.empty()) {
            EXPECT_NE(faults[0].find(std::string(c.file) + ":2:"), std::string::npos);
        }
    }
}

TEST(Layers, AFolderInNoLibraryIsReported) {
    // The include would be reported on its own if the check went on, but it stops at the folder,
    // hence exactly one fault.
    const auto faults = sampleLayers().check("gadgets/Gizmo.cpp", "#include \"platform/World.h\"");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("in no library"), std::string::npos);
}

TEST(Layers, APlantedForbiddenIncludeInATreeIsFound) {
    zg::test::TempDir dir;
    fs::create_directories(dir.path() / "match");
    fs::create_directories(dir.path() / "tests" / "match");
    std::ofstream(dir.path() / "match" / "Fine.cpp") << "#include \"platform/World.h\"\n";
    std::ofstream(dir.path() / "match" / "Planted.cpp")
        << "#include \"platform/World.h\"\n#include \"platform/bullet/BulletPhysics.h\"\n";
    std::ofstream(dir.path() / "tests" / "match" / "AnyTest.cpp")
        << "#include \"platform/bullet/BulletPhysics.h\"\n";
    // AnyTest.cpp holds the same forbidden include as Planted.cpp, so a single fault also shows
    // that tests/ was pruned.
    const auto faults = sampleLayers().checkTree(dir.path());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("match/Planted.cpp:2:", 0), 0u) << faults[0];
}

TEST(Layers, TheSourceTreeKeepsItsLayers) {
    std::ifstream in(std::string(ZG_TEST_BINARY_DIR) + "/layers.txt");
    // Stops here because an empty table would report nearly every scanned file as belonging to no
    // library.
    ASSERT_TRUE(in) << "layers.txt is written by the configure step";
    const LayerCheck layers(parseLayers(in));
    const auto faults = layers.checkTree(ZG_SOURCE_DIR);
    // Joined into one message so that a failure lists all the faults at once.
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}
