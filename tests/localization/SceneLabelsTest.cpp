// Every label of every registered scene has a text in every language table the game ships, so a
// label added without its texts fails here rather than showing "Undefined" to a player.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "localization/LanguageDocument.h"
#include "localization/LocalizationBuilder.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationUIText.h"
#include "localization/TextAsset.h"
#include "match/GameManager.h"
#include "match/RandomEmoji.h"
#include "match/store/PrefKeys.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/PrefCommitSystem.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/SceneRegistry.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefStore.h"
#include "support/TempDir.h"

using namespace zg;

namespace {

constexpr double kFrame = 1.0 / 60;

std::vector<Language> shippedLanguages() {
    std::vector<Language> out;
    for (const std::string& path : localization::languageTablePaths()) {
        const TextAsset file = TextAsset::load(path);
        LanguageDocument::Result r = LanguageDocument::parse(file.text);
        EXPECT_TRUE(r.language) << path << ": " << r.error;
        if (r.language) out.push_back(std::move(*r.language));
    }
    return out;
}

// One scene built as the game builds it, with the player's choice set to `languageID`.
class SceneInLanguage {
public:
    SceneInLanguage(int buildIndex, int languageID) : previousDataPath_(Application::dataPath()) {
        Application::setDataPath(dataDir_.path().string());
        prefs::set(prefs::userSetsLanguage, 1);
        prefs::set(prefs::currentLanguageID, languageID);
        world.addSystem<PrefCommitSystem>();
        ensureLocalizationManager(world);
        registerScenes(world.scenes());
        world.scenes().loadScene(buildIndex);
        for (int i = 0; i < 3; ++i) world.step(kFrame);
    }
    ~SceneInLanguage() { Application::setDataPath(previousDataPath_); }

    // Every place a player could read "Undefined": labels with a key (shown or not yet shown)
    // and texts taken from the tables while the scene was built.
    std::vector<std::string> undefinedTexts() const {
        std::vector<std::string> found;
        const LocalizationManager* m = LocalizationManager::Instance();
        if (!m) return {"no LocalizationManager"};
        auto check = [&](const std::string& where, const std::string& text) {
            if (text == LocalizationManager::kUndefined) found.push_back(where);
        };
        for (const auto& o : world.objects()) {
            if (o->destroyPending()) continue;
            for (const LocalizationUIText* l : o->getComponents<LocalizationUIText>())
                check("\"" + o->name() + "\" key \"" + l->key + "\"", m->GetText(l->key));
            for (const Text* t : o->getComponents<Text>())
                check("\"" + o->name() + "\" shows", t->plainText());
            for (const RandomEmoji* e : o->getComponents<RandomEmoji>())
                for (const std::string& s : e->randomMessageText) check("a smash message", s);
        }
        if (const GameManager* gm = GameManager::_theGamemanagerInstance.get()) {
            for (const std::string& s : gm->randomWining) check("a cheer", s);
            for (const std::string& s : gm->randomLose) check("a consolation", s);
        }
        return found;
    }

private:
    test::LogCapture quiet_;  // the desktop services are not installed here and say so
    std::string previousDataPath_;
    test::TempDir dataDir_;

public:
    test::ScopedPrefStore prefStore;
    World world;
};

}  // namespace

TEST(SceneLabels, EveryLabelOfEverySceneHasATextInEveryLanguage) {
    const std::vector<Language> languages = shippedLanguages();
    ASSERT_EQ(languages.size(), localization::languageTablePaths().size());
    SceneManager registry;
    registerScenes(registry);
    const std::vector<int> scenes = registry.buildIndices();
    ASSERT_FALSE(scenes.empty());

    for (int scene : scenes) {
        for (const Language& language : languages) {
            SceneInLanguage s(scene, language.languageID);
            ASSERT_EQ(LocalizationManager::Instance()->currentLanguageID, language.languageID);
            size_t labels = 0;
            for (const auto& o : s.world.objects())
                labels += o->getComponents<LocalizationUIText>().size();
            if (scene == 0) {
                EXPECT_GT(labels, 20u);  // the match scene really was built
            }
            std::ostringstream missing;
            for (const std::string& where : s.undefinedTexts()) missing << "\n  " << where;
            EXPECT_TRUE(missing.str().empty())
                << "scene " << scene << " in " << language.languageString
                << " has no text for:" << missing.str();
        }
    }
}
