/*
 * Looks up roster entries by win count and, in the matchup scene, fills the mounts and labels from
 * the saved count W. Start works in order: beaten entry W - 1, next entry W, then the one after.
 * Each model is spawned, handed to the scene script where it needs it, and only then activated.
 */
#include "tournament/TornamentRoaster.h"

#include <string>

#include "localization/LocalizationManager.h"
#include "match/store/PrefKeys.h"
#include "platform/World.h"
#include "tournament/TournamentScene.h"

namespace zg {

namespace {

void show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->setActive(shown);
}

// Inactive ones too: the model's template hides them.
void showBandagesUnder(GameObject& root) {
    // Goes through the whole tree below root, including the children of a match; root's own name
    // is not tested.
    for (Transform* c : root.transform().children()) {
        GameObject& child = c->gameObject();
        if (child.name() == "Bandage01" || child.name() == "Bandage02") child.setActive(true);
        showBandagesUnder(child);
    }
}

void setLabel(const Ref<GameObject>& o, const std::string& text) {
    if (GameObject* g = o.get())
        if (Text* t = g->getComponent<Text>()) t->setText(text);
}

}  // namespace

const TornamentSpace* TornamentRoaster::entry(int index) const {
    if (index < 0 || index >= static_cast<int>(tournamentModels.size())) return nullptr;
    return &tournamentModels[static_cast<size_t>(index)];
}

// Returns null when the mount or the model template is missing. Activating the model is left to
// the caller, after its own set-up.
GameObject* TornamentRoaster::spawn(const TornamentSpace& space, const Ref<GameObject>& mount) {
    GameObject* parent = mount.get();
    if (!parent || !space.enemyModel) return nullptr;
    GameObject& model = world().instantiate(space.enemyModel, parent);
    model.transform().setLocalPosition(kModelAt);
    model.transform().setLocalEulerAngles({kModelTilt, 0, 0});
    return &model;
}

void TornamentRoaster::Start() {
    if (GameObject* o = world().findIncludingInactive("LocalizationManager"))
        if (auto* m = o->getComponent<zg::LocalizationManager>()) LocalizationManager = *m;
    // The localization reference above is set in both scenes; the rest is for the matchup scene
    // only.
    if (!tournamentScene) return;
    const zg::LocalizationManager* lang = LocalizationManager.get();
    if (lang && lang->currentLanguageID != 0) {
        show(nextName, false);
        show(currentName, false);
    }
    tournamentPosition = prefs::get(prefs::playerTournamentPosition);
    if (tournamentPosition == 2) show(crown1, true);
    if (tournamentPosition == 3) show(crown2, true);

    const int size = static_cast<int>(tournamentModels.size());
    // The indexes below fall back to 0, which needs at least one entry.
    if (size == 0) return;
    const int W = prefs::get(prefs::totalWins);
    TournamentScene* script = tournamentSceneScript.get();

    // The beaten opponent; before the first win there is none.
    const int beaten = W - 1 < size ? W - 1 : 0;
    if (beaten >= 0) {
        const TornamentSpace& b = tournamentModels[static_cast<size_t>(beaten)];
        setLabel(currentName, b.enemyName);
        // Rank falls by one per win: at W = 3 the beaten opponent shows 197 and the next one 196.
        setLabel(rankCurent, std::to_string(200 - W));
        if (GameObject* m = spawn(b, currentOponentParent)) {
            if (script) script->PlayerAnim = *m;
            showBandagesUnder(*m);
            m->setActive(true);
        }
    } else {
        show(currentName, false);
        show(rankCurent, false);
    }

    // A stored count below zero is read as the first match.
    const int next = W < 0 ? 0 : (W < size ? W : 0);
    const TornamentSpace& n = tournamentModels[static_cast<size_t>(next)];
    setLabel(nextName, n.enemyName);
    setLabel(rankNext, std::to_string(199 - W));
    if (GameObject* m = spawn(n, nextOponentParent)) {
        if (script) {
            // Set before AnimateNext, so the script already has this model when called.
            script->EnemyAnim = *m;
            script->AnimateNext();
        }
        m->setActive(true);
    }

    // After the last entry the roster starts again: with 200 entries, next = 199 gives 0.
    const int upcoming = next + 1 < size ? next + 1 : 0;
    if (GameObject* m = spawn(tournamentModels[static_cast<size_t>(upcoming)], upcomingOponent))
        m->setActive(true);
}

}  // namespace zg
