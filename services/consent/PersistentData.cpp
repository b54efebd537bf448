/*
 * Keeps the player's three consent flags in memory and mirrors them to the record file. Awake
 * makes the first copy the shared Instance, lets it outlive scene loads and then loads the file.
 * The setters change one flag and save at once, while Load and Save carry the whole record through
 * ConsentRecordFile.
 */
#include "services/consent/PersistentData.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "services/consent/ConsentRecordFile.h"

namespace zg {

WorldLocal<Ref<PersistentData>> PersistentData::Instance;

void PersistentData::Awake() {
    if (!Instance) {
        Instance = this;
        world().dontDestroyOnLoad(gameObject());
    } else if (Instance.get() != this) {
        // Hidden at once so the copy's panel never shows or answers in its last frame.
        gameObject().setActive(false);
        world().destroy(gameObject());
    }
    // A duplicate reaches this line too, since neither branch above returns, so its flags are
    // filled from the file like those of the live record.
    Load();
}

// Like the other setters, this writes all three flags, so a value that a settings switch changed
// only in memory reaches the file as well.
void PersistentData::SaveHasAccepted() {
    hasAccepted = true;
    Save();
}
void PersistentData::SaveAnalyticsOn() {
    analyticsOn = true;
    Save();
}
void PersistentData::SaveAnalyticsOff() {
    analyticsOn = false;
    Save();
}
void PersistentData::SavePersonal() {
    personalisedAds = true;
    Save();
}
void PersistentData::SaveNonPersonal() {
    personalisedAds = false;
    Save();
}

void PersistentData::Load() {
    const std::string path = ConsentRecordFile::defaultPath();
    const ConsentRecordFile::ReadResult r = ConsentRecordFile::read(path);
    switch (r.status) {
        case ConsentRecordFile::Status::Missing:
            // On a first run the current flags become the record, so the next Load takes the Ok
            // branch.
            Save();
            return;
        case ConsentRecordFile::Status::Ok:
            Log::info(path);
            hasAccepted = r.data.hasAccepted;
            personalisedAds = r.data.personalisedAds;
            analyticsOn = r.data.analyticsOn;
            return;
        case ConsentRecordFile::Status::Unreadable: {
            // Keep the editor values and move the bad bytes away so the next save starts clean.
            Log::error(cat("consent record ", path, " cannot be read (", r.error,
                           "); keeping the current choices"));
            const std::string aside = ConsentRecordFile::setAside(path);
            if (aside.empty())
                Log::error(cat("consent record ", path, " could not be renamed aside"));
            else
                Log::warning(cat("unreadable consent record moved to ", aside));
            return;
        }
    }
}

void PersistentData::Save() {
    Log::info(cat("saved data path: ", Application::dataPath()));
    std::string error;
    if (!ConsentRecordFile::write(ConsentRecordFile::defaultPath(), toPlayerData(), &error))
        Log::error(cat("consent record not saved: ", error));
}

}  // namespace zg
