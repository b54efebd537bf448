// GameManager: the hidden debug mode's hold and the desktop build's debug keys.
#include "match/GameManager.h"

#include "match/RoundManager.h"
#include "match/store/PrefKeys.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace zg {
namespace {
constexpr float kDebugHoldSeconds = 10.0f;
constexpr int kDebugTotalWins = 98;
constexpr int kHardestLevel = 5;
constexpr float kDebugFieldOfView = 50.0f;
}  // namespace

void GameManager::InitiateDebugCounter() {
    debugTimer = 0;
    initiateDebug = true;
}

void GameManager::DisableDebugCounter() {
    initiateDebug = false;
    debugTimer = 0;
}

void GameManager::EnableDebugCode() {
    isDebug = !isDebug;
    prefs::set(prefs::isDebug, isDebug ? 1 : 0);
    initiateDebug = false;
    iGnoreDebugColor = true;
    prefs::set(prefs::iGnoreDebugColor, 1);
    prefs::set(prefs::cameraF, kDebugFieldOfView);
    prefs::set(prefs::cameraFEnemy, kDebugFieldOfView);
    Log::info(isDebug ? "debug mode on" : "debug mode off");
    RestartGame();
}

bool GameManager::progressKeysActive() const { return isDebug || world().input().devKeys(); }

void GameManager::debugStep() {
    if (initiateDebug) {
        debugTimer += world().time().deltaTime();
        if (debugTimer >= kDebugHoldSeconds) EnableDebugCode();
    }
    const Input& in = world().input();
    // A stray key in a player's window must not erase or rewrite saved progress.
    if (!progressKeysActive()) return;
    if (in.keyDown('D')) {
        Log::info("debug key D: every saved key erased");
        prefs::eraseAll();
        if (RoundManager* rm = RoundManager::_roundManager.get()) rm->isRoundActive = 0;
        allowRestart = true;
        RestartGame();
    }
    if (in.keyDown('Y')) {
        totalWins = kDebugTotalWins;
        totalEnemiesToDefeat = 1;
        playerTournamentPosition = 2;
        prefs::set(prefs::totalWins, totalWins);
        prefs::set(prefs::totalEnemiesToDefeat, totalEnemiesToDefeat);
        prefs::set(prefs::playerTournamentPosition, playerTournamentPosition);
        allowRestart = true;
        RestartGame();
    }
    if (in.keyDown('I')) {
        hardnessLevel = kHardestLevel;
        prefs::set(prefs::hardnessLevel, hardnessLevel);
    }
    if (in.keyDown('O')) EnableDebugCode();
    if (in.keyDown('W')) {
        playerWins = 2;
        IncreaseScore(1);
    }
    if (in.keyDown('E')) {
        prefs::set(prefs::totalWins, kDebugTotalWins);
        playerWins = 2;
        IncreaseScore(1);
    }
}

}  // namespace zg
