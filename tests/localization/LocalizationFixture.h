#pragma once
// A world with a fresh store and a chosen system language, and a way to make managers from
// tables written inline.
#include <string>
#include <vector>

#include "localization/LocalizationManager.h"
#include "platform/Application.h"
#include "platform/World.h"
#include "support/ScopedPrefStore.h"

namespace zg::test {

class LocalizationFixture {
public:
    LocalizationFixture() : previousLanguage_(Application::systemLanguage()) {}
    ~LocalizationFixture() { Application::setSystemLanguage(previousLanguage_); }

    static std::string table(int id, const std::string& lang, const std::string& entries) {
        return "<Language ID=\"" + std::to_string(id) + "\" LANG=\"" + lang + "\">" + entries +
               "</Language>";
    }

    // A manager whose Awake runs with the given tables and scene default.
    LocalizationManager& make(const std::vector<std::string>& docs, int sceneDefault = 2) {
        world.beginBatch();
        auto& m = world.createObject("LocalizationManager").addComponent<LocalizationManager>();
        m.currentLanguageID = sceneDefault;
        for (size_t i = 0; i < docs.size(); ++i)
            m.languageFiles.push_back(TextAsset::fromString("doc" + std::to_string(i), docs[i]));
        world.endBatch();
        return m;
    }

    ScopedPrefStore prefs;
    World world;

private:
    std::string previousLanguage_;
};

}  // namespace zg::test
