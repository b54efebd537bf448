#pragma once
// Scenes by build index and by name, each with its builder. A load takes effect at the start of
// the next frame (a background load one frame later): every object not marked to survive loads
// is destroyed, then the builder makes the new scene.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zg {

class World;

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    void registerScene(int buildIndex, std::string name, Builder builder);
    bool hasScene(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
    // Every registered build index, ascending.
    std::vector<int> buildIndices() const {
        std::vector<int> indices;
        for (const auto& [index, entry] : scenes_) indices.push_back(index);
        return indices;
    }
    // Build index of a scene name, or -1.
    int indexOf(const std::string& name) const;

    // Both log and do nothing for an unknown scene.
    void loadScene(int buildIndex);
    void loadScene(const std::string& name);
    void loadSceneInBackground(int buildIndex);
    void loadSceneInBackground(const std::string& name);

    int activeSceneIndex() const { return active_; }
    std::string activeSceneName() const;
    bool loadPending() const { return pending_.has_value(); }

    // Called after each scene is built (index of the new scene).
    void addLoadedListener(std::function<void(int)> f) { listeners_.push_back(std::move(f)); }

    // Frame loop: the build index due this frame, if any.
    std::optional<int> takeDueLoad();
    const Builder* builder(int buildIndex) const;
    void setActive(int buildIndex) { active_ = buildIndex; }
    void notifyLoaded(int buildIndex);

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    struct Pending {
        int index;
        int framesToWait;
    };
    void request(int index, int delay);
    std::map<int, Entry> scenes_;
    std::optional<Pending> pending_;
    int active_ = -1;
    std::vector<std::function<void(int)>> listeners_;
};

}  // namespace zg
