// GameManager: the hidden debug mode, its panel of switches and the desktop build's debug keys.
#include <charconv>
#include <sstream>

#include "courtplay/KickBall.h"
#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/RoundManager.h"
#include "match/TouchCameraControl.h"
#include "match/store/PrefKeys.h"
#include "platform/Camera.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/RunOnce.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "tournament/TornamentRoaster.h"

namespace zg {
namespace {
// Runs the hidden debug mode. A timed hold flips the mode, saves it and asks for a restart; at
// scene start applyDebugSwitches() copies the saved values into the GameManager's fields and shows
// or hides the objects they govern. One table, kSwitches, ties a field to its saved key, its
// captions and its objects, and both the set-up and the panel's toggles work from it. debugStep()
// advances the hold and then polls the debug keys. Panel actions write to the store first, because
// that is what the next set-up reads.
constexpr float kDebugHoldSeconds = 10.0f;
constexpr int kDebugTotalWins = 98;
constexpr int kHardestLevel = 5;
constexpr float kDebugFieldOfView = 50.0f;

// One switch of the panel. Set-up and toggle captions differ on purpose for some switches; both
// are kept as the testers know them.
struct Switch {
    // Field and caption are pointers to members, so the set-up loops and toggle() can treat the
    // rows alike. A new switch needs a row in the table and a one-line handler that names its
    // field.
    int GameManager::*value;
    prefs::IntKey key;
    Ref<Text> GameManager::*caption;
    const char* setUpOne;
    const char* setUpZero;
    const char* toggledToZero;
    const char* toggledToOne;
    // Shows or hides what the switch governs for the value 1 (`one`) or 0.
    void (*objects)(GameManager&, bool one);
    // Blocking switches read anything but 1 as off.
    bool offUnlessOne = false;
};

void noObjects(GameManager&, bool) {}

// Row order decides the order of set-up, and the first row is also what switchOf() falls back to.
const Switch kSwitches[] = {
    {&GameManager::cantWin, prefs::cantWin, &GameManager::cantWinText, "Cant Win ON",
     "Cant Win OFF", "Cant Win OFF", "Cant Win ON", noObjects, true},
    {&GameManager::cantLose, prefs::cantLose, &GameManager::cantloseText, "Cant Lose ON",
     "Cant Lose OFF", "Cant Lose OFF", "Cant Lose ON", noObjects, true},
    {&GameManager::showSmile, prefs::showSmile, &GameManager::showSmileText, "Hiding Smiley",
     "Showing SmileY", "Hide Smiles OFF", "Hide Smiles On", noObjects},
    {&GameManager::showBigEmoji, prefs::showBigEmoji, &GameManager::showBigEmojiText,
     "Hiding Emoji", "Showing Emoji", "Showing emoji", "Hiding Emoji", noObjects},
    {&GameManager::hideReferee, prefs::hideReferee, &GameManager::showRefereeText, "Hiding Referee",
     "Showing Referee", "Showing Referee", "Hiding Referee",
     [](GameManager& gm, bool one) { links::show(gm.judgeObject, !one); }},
    {&GameManager::hideCrowd, prefs::hideCrowd, &GameManager::showCrowdText, "Hiding Crowd",
     "Showing Crowd", "Showing Crowd", "Hiding Crowd",
     [](GameManager& gm, bool one) {
         links::show(gm.crowdInBackground1, !one);
         links::show(gm.crowdInBackground2, !one);
     }},
    {&GameManager::hideCanvasScore, prefs::hideCanvasScore, &GameManager::hideCanvasScoreText,
     "Hiding Canvas", "Showing Canvas", "Showing Canvas", "Hiding Canvas",
     [](GameManager& gm, bool one) { links::show(gm.canvasScore, !one); }},
    // The stored sense is reversed here: 1 shows the camera control.
    {&GameManager::hideCameraControll, prefs::hideCameraControll,
     &GameManager::hideCameraControllText, "Showing Camera Controll", "Hiding Camera Controll",
     "Hiding Camera Controll", "Showing Camera Controll",
     [](GameManager& gm, bool one) { links::show(gm.debugCameraControll, one); }},
};

// Finds a row by comparing member pointers. A field without a row would get the cantWin row, and
// toggle() would then write that field's value under the cantWin key, so a field passed here must
// be in the table.
const Switch& switchOf(int GameManager::*value) {
    for (const Switch& s : kSwitches)
        if (s.value == value) return s;
    return kSwitches[0];
}

// C#-like short form: 50, 47.5.
std::string number(float v) {
    std::ostringstream s;
    // Default stream formatting keeps six significant digits and drops trailing zeros, so
    // 47.123456 is shown as 47.1235.
    s << v;
    return s.str();
}

// A whole number, spaces around it allowed; nothing for anything else (overflow included).
std::optional<int> wholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so the plus is removed by hand and "+12"
    // reads as 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing characters: "12a" parses 12 but stops at the 'a', so nothing
    // is returned. "99999999999" is refused through ec, as it does not fit an int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// A missing rig, or a rig without a camera, is skipped silently, so callers need not check first.
void setFieldOfView(const Ref<GameObject>& rig, float degrees) {
    if (GameObject* o = rig.get())
        if (Camera* cam = o->getComponentInChildren<Camera>(true)) cam->fieldOfView = degrees;
}

}  // namespace

// --- Switching debug mode ------------------------------------------------------------------------

void GameManager::InitiateDebugCounter() {
    // Starts the hold from zero; debugStep() does the counting and switches the mode when the time
    // is reached.
    debugTimer = 0;
    initiateDebug = true;
}

// Ending the hold early also clears the time, so several short holds do not add up to a long one.
void GameManager::DisableDebugCounter() {
    initiateDebug = false;
    debugTimer = 0;
}

void GameManager::EnableDebugCode() {
    // Despite the name this is a toggle: the same hold or key that enters debug mode also leaves
    // it.
    isDebug = !isDebug;
    prefs::set(prefs::isDebug, isDebug ? 1 : 0);
    // Without this the timer would still be at or past its limit on the next step, and debugStep()
    // would flip the mode straight back.
    initiateDebug = false;
    links::show(debugButton, isDebug);
    HideSettings();
    // Entering and leaving both reset the colour override and the two fields of view, so a tuned
    // camera does not carry over from one debug session to the next. The values go to the store
    // before the restart, since set-up reads them from there.
    iGnoreDebugColor = true;
    prefs::set(prefs::iGnoreDebugColor, 1);
    prefs::set(prefs::cameraF, kDebugFieldOfView);
    prefs::set(prefs::cameraFEnemy, kDebugFieldOfView);
    Log::info(isDebug ? "debug mode on" : "debug mode off");
    RestartGame();
}

// Outside debug mode the keys work only where the input layer reports developer keys.
bool GameManager::progressKeysActive() const { return isDebug || world().input().devKeys(); }

void GameManager::debugStep() {
    // This runs ahead of the key check below because the hold must also work for someone who is
    // not yet in debug mode. Summing frame times makes it independent of frame rate: at 0.02
    // seconds a step it takes about 500 steps.
    if (initiateDebug) {
        debugTimer += world().time().deltaTime();
        if (debugTimer >= kDebugHoldSeconds) EnableDebugCode();
    }
    const Input& in = world().input();
    // A stray key in a player's window must not erase or rewrite saved progress.
    if (!progressKeysActive()) return;
    // The key tests are separate ifs, not a chain, so two keys pressed in the same step both act,
    // in the order written here.
    if (in.keyDown('D')) {
        Log::info("debug key D: every saved key erased");
        prefs::eraseAll();
        if (RoundManager* rm = RoundManager::_roundManager.get()) rm->isRoundActive = 0;
        // LostScreenTimer() sets this flag only once the lost screen has settled; the key does not
        // wait for that.
        allowRestart = true;
        RestartGame();
    }
    if (in.keyDown('Y')) {
        // Position 2 is what wonMatch() treats as a final, so with one opponent left the next
        // match won leads into WonTournament().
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
        // This changes the level held and stored, but the ball values follow only when
        // LoadHardness() next runs.
        hardnessLevel = kHardestLevel;
        prefs::set(prefs::hardnessLevel, hardnessLevel);
    }
    if (in.keyDown('O')) EnableDebugCode();
    // With two wins already in hand the added point decides the match, and it goes through
    // IncreaseScore() like a played one. P adds a point without touching the wins first.
    if (in.keyDown('W')) {
        playerWins = 2;
        IncreaseScore(1);
    }
    if (in.keyDown('P')) IncreaseScore(1);
    if (in.keyDown('S')) {
        // Match point won by the slow-motion smash finish, as a second smash hit brings it.
        playerWins = 2;
        fireballHitCounter = 1;
        smatched = false;
        SmatchHitEffect();
    }
    if (in.keyDown('E')) {
        // As for W, but 98 is written to the store beforehand; the totalWins field is not changed
        // here.
        prefs::set(prefs::totalWins, kDebugTotalWins);
        playerWins = 2;
        IncreaseScore(1);
    }
}

// --- Set-up at scene start -----------------------------------------------------------------------

void GameManager::showRosterEntry() {
    TornamentRoaster* roster = getComponent<TornamentRoaster>();
    const int size = roster ? static_cast<int>(roster->tournamentModels.size()) : 0;
    // totalWins doubles as the index into the roster. With 20 models the last valid value is 19,
    // so 98 falls back to 0; with no roster the size is 0 and the result is 0 too. Only the field
    // is corrected, not the store.
    if (totalWins < 0 || totalWins >= size) totalWins = 0;
    if (roster && size > 0) links::setText(spawnedHeroName, roster->entry(totalWins)->enemyName);
}

void GameManager::applyDebugSwitches() {
    links::show(debugButton, true);
    iGnoreDebugColor = prefs::get(prefs::iGnoreDebugColor) != 0;
    totalWins = prefs::get(prefs::totalWins);
    showRosterEntry();

    const float fov = prefs::get(prefs::cameraF), fovEnemy = prefs::get(prefs::cameraFEnemy);
    setFieldOfView(debugPlayerAngledCamera, fov);
    setFieldOfView(debugEnemyAngledCamera, fovEnemy);

    for (const Switch& s : kSwitches) {
        // A reference, so the loaded value lands in the GameManager's own field. For a value other
        // than 0 or 1 neither branch runs and the objects stay as the scene has them.
        int& value = this->*s.value;
        value = prefs::get(s.key);
        if (value == 1)
            s.objects(*this, true);
        else if (value == 0)
            s.objects(*this, false);
    }
    // Called after the loop because the captions are chosen from the fields it has just filled.
    showDebugPanelSetUp();
    if (hideCameraControll == 1) {
        // Nothing writes these keys; without them the scene's start view stands, not a camera
        // at the pivot looking level.
        if (prefs::has(prefs::cameraControllPitch))
            cameraControllPitch = prefs::get(prefs::cameraControllPitch);
        if (prefs::has(prefs::cameraControllYaw))
            cameraControllYaw = prefs::get(prefs::cameraControllYaw);
        if (prefs::has(prefs::cameraControllDistance))
            cameraControllDistance = prefs::get(prefs::cameraControllDistance);
        // Comes after the three reads so that the pivot and the dolly receive saved values where
        // they exist and the scene's own where they do not.
        CustomCameraControllSetup();
    }
}

// Brings the sliders and captions into line with the current state without changing any setting.
// It runs at scene start and again when the panel is first built, since the widgets may not exist
// the first time.
void GameManager::showDebugPanelSetUp() {
    const float fov = prefs::get(prefs::cameraF), fovEnemy = prefs::get(prefs::cameraFEnemy);
    // Set silently, so that filling in the panel does not count as the tester moving a slider. A
    // notification from the first slider would arrive while the second still held its old value.
    if (Slider* s = cameraFieldOfViewNumber.get()) s->setValueWithoutNotify(fov);
    if (Slider* s = cameraFieldOfViewNumberEnemy.get()) s->setValueWithoutNotify(fovEnemy);
    links::setText(changedValuesAreCamra,
                   "Field of view = " + number(fov) + " enemy " + number(fovEnemy));
    for (const Switch& s : kSwitches) {
        const int value = this->*s.value;
        if (value == 1)
            links::setText(this->*s.caption, s.setUpOne);
        else if (value == 0 || s.offUnlessOne)
            links::setText(this->*s.caption, s.setUpZero);
    }
}

// --- Panel toggles -------------------------------------------------------------------------------

namespace {
// Shared by the panel's handlers. The field is flipped first, because both the caption and the
// objects are chosen from the new value: hideCrowd going from 0 to 1 shows "Hiding Crowd" and
// hides both crowd objects.
void toggle(GameManager& gm, int GameManager::*field) {
    const Switch& s = switchOf(field);
    int& value = gm.*field;
    if (value == 1 || value == 0) {
        value = 1 - value;
        links::setText(gm.*s.caption, value == 0 ? s.toggledToZero : s.toggledToOne);
        s.objects(gm, value == 1);
    }
    // Outside the if on purpose of order: a value that is neither 0 nor 1 is not flipped, yet it
    // is still written, so store and field agree.
    prefs::set(s.key, value);
}
}  // namespace

// The handlers only name their field; key, captions and effect come from the table row.
void GameManager::EnableCantWin() { toggle(*this, &GameManager::cantWin); }
void GameManager::EnableCantLose() { toggle(*this, &GameManager::cantLose); }
void GameManager::HideShowSmileys() { toggle(*this, &GameManager::showSmile); }
void GameManager::HideShowEmojies() { toggle(*this, &GameManager::showBigEmoji); }
void GameManager::HideShowReferee() { toggle(*this, &GameManager::hideReferee); }
void GameManager::HideShowCrowd() { toggle(*this, &GameManager::hideCrowd); }
void GameManager::HideShowCanvasScore() { toggle(*this, &GameManager::hideCanvasScore); }
void GameManager::HideShowCameraControll() { toggle(*this, &GameManager::hideCameraControll); }

// --- Cameras -------------------------------------------------------------------------------------

void GameManager::CustomCameraControllSetup() {
    // Pitch and yaw turn the pivot while the distance moves the camera's dolly. The two halves are
    // independent, so one still applies if the other's object or component is absent.
    if (GameObject* o = cameraControllCameraPivot.get())
        if (auto* pivot = o->getComponent<TouchCameraPivot>())
            pivot->setAt(cameraControllPitch, cameraControllYaw);
    if (GameObject* o = cameraControllMainCamera.get())
        if (auto* dolly = o->getComponent<TouchCameraDolly>()) dolly->setAt(cameraControllDistance);
}

void GameManager::ChangePlayerAngledCameraSettings() {
    // The old values must be read before the new ones are stored, as the comparison at the end
    // uses them to tell which slider moved.
    const float before = prefs::get(prefs::cameraF), beforeEnemy = prefs::get(prefs::cameraFEnemy);
    // A slider that does not exist counts as unmoved and keeps its stored value.
    const float fov = cameraFieldOfViewNumber ? cameraFieldOfViewNumber->value() : before;
    const float fovEnemy =
        cameraFieldOfViewNumberEnemy ? cameraFieldOfViewNumberEnemy->value() : beforeEnemy;
    prefs::set(prefs::cameraF, fov);
    prefs::set(prefs::cameraFEnemy, fovEnemy);
    links::setText(changedValuesAreCamra,
                   "Field of view = " + number(fov) + " enemy " + number(fovEnemy));
    setFieldOfView(debugPlayerAngledCamera, fov);
    setFieldOfView(debugEnemyAngledCamera, fovEnemy);
    // While the panel is open the tester sees through the camera being tuned.
    if (debugPanel && debugPanel->activeInHierarchy() &&
        (fov != before || fovEnemy != beforeEnemy)) {
        // The two conditions are opposites, so one camera is shown and the other hidden. Moving
        // the player slider from 50 to 55 leaves the enemy value equal and shows the player
        // camera; if both changed, the enemy camera wins.
        links::show(debugPlayerAngledCamera, fovEnemy == beforeEnemy);
        links::show(debugEnemyAngledCamera, fovEnemy != beforeEnemy);
    }
}

// --- Opponent choice and erase -------------------------------------------------------------------

void GameManager::ShowDebugPanel() {
    // Built at its first opening: nothing could have toggled a switch before, so it shows what
    // debug mode set up when the scene started.
    if (!debugPanel && runOnce(buildDebugPanel) && isDebug) showDebugPanelSetUp();
    // Taken from the store so that the name shown belongs to the saved opponent, even if the field
    // has changed during the match.
    totalWins = prefs::get(prefs::totalWins);
    showRosterEntry();
    links::show(debugPanel, true);
    links::show(debugButton, false);
}

void GameManager::DebugSwapEnemy() {
    if (InputField* field = spwawnEnemyID.get()) {
        if (auto n = wholeNumber(field->text()))
            totalWins = *n;
        else
            Log::info(cat("'", field->text(), "' is not an opponent number; the opponent stays"));
    }
    // Runs for rejected text as well, in which case the value already held is saved again.
    prefs::set(prefs::totalWins, totalWins);
    totalWins = prefs::get(prefs::totalWins);
    TornamentRoaster* roster = getComponent<TornamentRoaster>();
    const int size = roster ? static_cast<int>(roster->tournamentModels.size()) : 0;
    // showRosterEntry() would correct only the field, so the range is checked here first to keep
    // the store in step. With 20 models, entering 25 or -1 selects opponent 0 in both.
    if (totalWins < 0 || totalWins >= size) {
        totalWins = 0;
        prefs::set(prefs::totalWins, 0);
    }
    showRosterEntry();
    // The chosen model replaces the one on the court rather than standing inside it.
    if (GameObject* parent = parentEnemyPlayer.get()) {
        const auto models = parent->transform().children();  // a copy: destroys change it
        for (Transform* model : models) world().destroy(model->gameObject());
    }
    // Must follow the clearing loop; a model loaded earlier would be among the children destroyed.
    LoadCharaterEnemyPlayer();
}

void GameManager::HideDebugPanel() {
    links::show(debugPanel, false);
    links::show(debugButton, true);
    // The restart lets the scene set itself up again from what the panel saved.
    RestartGame();
}

void GameManager::DebugDeltePrefs() {
    Log::info("debug panel: every saved key erased");
    // Progress and settings share the store with the debug switches, so they are all erased
    // together.
    prefs::eraseAll();
    RestartGame();
}

void GameManager::ReplayBlockedPoint() {
    // The flag lets one ball trigger one replay: it is cleared before EndGameSetup(), so further
    // calls return here until a point is under way again.
    if (!matchStarted) return;
    Log::info("the ball left play and its point is blocked by a debug switch; the point restarts");
    matchStarted = false;
    EndGameSetup();
}

}  // namespace zg
