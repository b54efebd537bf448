// Difficulty levels: the level table, the difficulty panel and choosing a level.
#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/MatchRules.h"
#include "match/store/PrefKeys.h"
#include "platform/World.h"

namespace zg {

namespace {
void apply(GameManager& gm, const rules::DifficultyValues& v) {
    gm.ballSmootnessHardnes = v.ballSmootnessHardnes;
    gm.minOffsetHardness = v.minOffsetHardness;
    gm.maxOffsetHardness = v.maxOffsetHardness;
    gm.constantForceHardness = v.constantForceHardness;
    gm.bouncinessBallHardness = v.bouncinessBallHardness;
}
}  // namespace

void GameManager::LoadHardness() {
    // A level outside the table keeps the values already held.
    if (auto row = rules::difficultyFor(hardnessLevel, flippedPlay)) apply(*this, *row);
    LoadCharaterEnemyPlayer();
}

void GameManager::SetDificulty(int hardness) {
    hardnessLevel = hardness;
    prefs::set(prefs::hardnessLevel, hardnessLevel);
    LoadDificultyPanel();
    loadMatchScene();
}

void GameManager::LoadDificultyPanel() {
    links::show(dificultyPanel, true);
    // The store, not the field: the panel shows what the next scene start will apply.
    const auto lit = rules::difficultyButtonFor(prefs::get(prefs::hardnessLevel));
    if (!lit) return;
    const Ref<GameObject>* buttons[] = {&buttonEasy, &buttonMedium, &buttonHard};
    for (int i = 0; i < 3; ++i)
        links::setImageColor(*buttons[i],
                             i == *lit ? bgActiveColorHardness : bgInactiveColorHardness);
}

void GameManager::IncreaseHardness() {}

void GameManager::ABTestBallSpeed() { apply(*this, rules::abTestDifficulty()); }

}  // namespace zg
