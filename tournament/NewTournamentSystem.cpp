/*
 * Runs one visit to the staircase, from the saved keys to the loading of scene 0. Start clamps the
 * position, takes its row of kRows, spawns the models and chooses a path: positions 1..5 go to
 * MoveUp at once, position 6 goes through StartCamOff first. MoveUpstairs then climbs and
 * continues through NextEnemy to LoadLevel, or at position 6 goes straight to LoadLevel. Start has
 * to come first, as it fills the stands, rest positions, marker and bubbles that the later steps
 * use.
 */
#include "tournament/NewTournamentSystem.h"

#include <algorithm>
#include <string>

#include "match/LerpColor.h"
#include "match/store/PrefKeys.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "tournament/NewTournamentList.h"

namespace zg {

namespace {

// One row of the set-up table: steps are 1..5, 0 means none / unchanged.
struct PositionRow {
    // At positions 1..5 the beaten step holds entry W - 1, the latest win: position 3 with W = 7
    // gives first = 4, and step 3 holds 4 + 3 - 1 = 6. Changing firstBack or beatenStep alone
    // breaks this.
    int firstBack;               // first = W - firstBack
    int playerStep;              // thePlayerParent = playerParent<playerStep>
    int beatenStep;              // the beaten opponent's stand
    // Markers count from the top and steps from the bottom, so a marker is 6 minus its step: the
    // player on step 4 gets marker 2.
    int marker;                  // canvasNextEnemy<marker> shown
    int next;                    // CanvasTournamentNext = canvasNextEnemy<next>
    int showBubble, nextBubble;  // emojiCanvasEnemy<...>
    int prepareForWin;           // -1: not written
};

// Indexed by position 1..6.
constexpr PositionRow kRows[7] = {
    {},
    {5, 5, 5, 1, 0, 5, 5, 0},
    {4, 4, 4, 2, 1, 4, 5, 1},
    {3, 3, 3, 3, 2, 3, 4, -1},
    {2, 2, 2, 4, 3, 2, 3, -1},
    {1, 1, 1, 5, 4, 1, 2, -1},
    {0, 1, 0, 5, 4, 5, 5, -1},
};

template <class T>
const Ref<T>& pick(int k, const Ref<T>& a, const Ref<T>& b, const Ref<T>& c, const Ref<T>& d,
                   const Ref<T>& e) {
    // Static, because the function returns a reference: the empty one given for a k outside 1..5
    // must outlive the call.
    static const Ref<T> none;
    switch (k) {
        case 1:
            return a;
        case 2:
            return b;
        case 3:
            return c;
        case 4:
            return d;
        case 5:
            return e;
        default:
            return none;
    }
}

void show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->setActive(shown);
}

void play(const Ref<Animator>& a, const char* state) {
    if (Animator* p = a.get()) p->Play(state);
}

// Gives an empty reference when the object or its Animator is missing, which play() then skips.
Ref<Animator> animatorOf(const Ref<GameObject>& o) {
    GameObject* g = o.get();
    Animator* a = g ? g->getComponent<Animator>() : nullptr;
    return a ? Ref<Animator>(*a) : Ref<Animator>();
}

}  // namespace

// The index is tested before the remainder is taken, as -1 % size would stay negative in C++. With
// 200 entries, first = 198 and k = 5 give 202, which wraps to entry 2.
int NewTournamentSystem::stepEntry(int first, int k, int size) {
    const int index = first + k - 1;
    if (index < 0 || size <= 0) return -1;
    return index % size;
}

void NewTournamentSystem::Start() {
    tournamentPosition = prefs::get(prefs::playerTournamentPosition);
    totalWins = prefs::get(prefs::totalWins);
    // The reset has to come before W is read below: with W = 0 and position 6, first is 0 and the
    // bottom step holds the roster's first entry.
    if (totalWins >= 200) {
        tournamentPosition = 6;
        totalWins = 0;
        prefs::set(prefs::totalEnemiesToDefeat, 5);
        prefs::set(prefs::totalTournamentsWon, 0);
        prefs::set(prefs::playerTournamentPosition, 6);
        prefs::set(prefs::totalWins, 0);
    }
    // The position indexes kRows, whose row 0 is blank and whose last row is 6. Only the field is
    // corrected, so a saved 9 is shown as 6 but stays 9 in the store.
    if (tournamentPosition < 1 || tournamentPosition > 6) {
        const int clamped = std::clamp(tournamentPosition, 1, 6);
        Log::warning("ladder: saved position " + std::to_string(tournamentPosition) +
                     " is outside 1..6; showing position " + std::to_string(clamped));
        tournamentPosition = clamped;
    }
    const int W = totalWins;
    const PositionRow& row = kRows[tournamentPosition];
    const int first = W - row.firstBack;
    spawningStartNumber = first;
    thePlayerParent = pick(row.playerStep, playerParent1, playerParent2, playerParent3,
                           playerParent4, playerParent5);
    const Ref<GameObject>& beaten =
        pick(row.beatenStep, enemyParent1, enemyParent2, enemyParent3, enemyParent4, enemyParent5);
    shownMarker_ = pick(row.marker, canvasNextEnemy1, canvasNextEnemy2, canvasNextEnemy3,
                        canvasNextEnemy4, canvasNextEnemy5);
    show(shownMarker_, true);
    // Position 1 has next = 0 and keeps the object already set in CanvasTournamentNext.
    if (row.next != 0)
        CanvasTournamentNext = pick(row.next, canvasNextEnemy1, canvasNextEnemy2, canvasNextEnemy3,
                                    canvasNextEnemy4, canvasNextEnemy5);
    showCanvas = pick(row.showBubble, emojiCanvasEnemy1, emojiCanvasEnemy2, emojiCanvasEnemy3,
                      emojiCanvasEnemy4, emojiCanvasEnemy5);
    nextEmojiCanvas = pick(row.nextBubble, emojiCanvasEnemy1, emojiCanvasEnemy2, emojiCanvasEnemy3,
                           emojiCanvasEnemy4, emojiCanvasEnemy5);
    // Only positions 1 and 2 write this key, with 0 and 1; the others leave the saved value as it
    // was.
    if (row.prepareForWin >= 0) prefs::set(prefs::prepareForWin, row.prepareForWin);

    // The player's model on its stand, mirrored.
    int skin = prefs::get(prefs::currentCharaterSkin);
    // Falling back to 0 is still no valid index when there are no models, hence the separate empty
    // test before spawning.
    if (skin < 0 || skin >= static_cast<int>(skinModels.size())) {
        Log::warning("ladder: saved character skin " + std::to_string(skin) +
                     " is not one of the player's " + std::to_string(skinModels.size()) +
                     " models; showing model 0");
        skin = 0;
    }
    if (GameObject* stand = thePlayerParent.get(); stand && !skinModels.empty()) {
        GameObject& model = world().instantiate(skinModels[static_cast<size_t>(skin)], stand);
        model.transform().setLocalPosition(kPlayerModelAt);
        model.transform().setLocalEulerAngles({0, kModelTurn, 0});
        model.transform().setLocalScale(kModelScale);
        model.setActive(true);
        playerModel_ = model;
        if (Animator* a = model.getComponent<Animator>()) theCharacterAnimator = *a;
        // Taken before anything turns or moves the stand; climb() puts the stand back here.
        playerStandRest_ = stand->transform().localPosition();
    }
    animPlayerController = animatorOf(thePlayerParent);
    PlayerAnimController = thePlayerParent;
    // Both cameras are snapped now, whichever is enabled later, so neither eases in from its scene
    // position.
    for (const Ref<FollowCamera>* cam : {&currentCamera, &inBetweenCamera})
        if (FollowCamera* c = cam->get()) {
            c->Follow = thePlayerParent;
            c->snap();
        }

    // The five opponents.
    const NewTournamentList* list = newTournamentList.get();
    // With no list the size is 0, stepEntry gives -1 for every step, and the loop clears the names
    // without touching the null list.
    const int size = list ? static_cast<int>(list->newtournamentModels.size()) : 0;
    for (int k = 1; k <= 5; ++k) {
        // Names count from the top like the markers: step 1 uses enemyName5 and step 5 uses
        // enemyName1.
        const Ref<Text>& name =
            pick(6 - k, enemyName1, enemyName2, enemyName3, enemyName4, enemyName5);
        const int entry = stepEntry(first, k, size);
        GameObject* stand =
            pick(k, enemyParent1, enemyParent2, enemyParent3, enemyParent4, enemyParent5).get();
        // Cleared first, so a step that stays empty does not keep the text set in the scene.
        if (Text* t = name.get()) t->setText("");
        if (entry < 0 || !stand) continue;
        const TornamentSpace& space = list->newtournamentModels[static_cast<size_t>(entry)];
        if (Text* t = name.get()) t->setText(space.enemyName);
        if (!space.enemyModel) continue;
        GameObject& model = world().instantiate(space.enemyModel, stand);
        model.transform().setLocalPosition(kEnemyModelAt);
        model.transform().setLocalEulerAngles({0, kModelTurn, 0});
        model.transform().setLocalScale(kModelScale);
        model.setActive(true);
        stepModels_[static_cast<size_t>(k - 1)] = model;
    }
    // Ends as the top step's index before wrapping, first + 5 - 1.
    spawningStartNumber = first + 4;

    // Poses: the beaten ones slump, the player cheers from the second visit of a tournament on.
    const int p = tournamentPosition;
    // Steps are numbered from 1 but stepModels_ from 0. A step without a model is skipped.
    auto slump = [this](int k) {
        if (GameObject* m = stepModels_[static_cast<size_t>(k - 1)].get())
            if (Animator* a = m->getComponent<Animator>()) a->Play("Loose");
    };
    // The tests add up: position 3 passes the first three, so steps 1, 2 and 3 slump. The comma
    // keeps both calls under the same if.
    if (p <= 5) slump(1);
    if (p <= 4) slump(2), play(theCharacterAnimator, "Win");
    if (p <= 3) slump(3), play(theCharacterAnimator, "Win");
    if (p <= 2) slump(4), play(theCharacterAnimator, "Win");
    if (p <= 1) play(theCharacterAnimator, "Win");

    if (p != 6) {
        beatenStep_ = row.beatenStep;
        DefeatedEnemyPlayerController = beaten;
        animDefeatedEnemyPlayerController = animatorOf(beaten);
        if (GameObject* b = beaten.get()) {
            // The rest position must be read before turnStand, which moves the stand as well as
            // turning it.
            defeatedStandRest_ = b->transform().localPosition();
            turnStand(*b, kBeatenTurn, defeatedStandRest_, kEnemyModelAt);
        }
        show(showCanvas, true);
        show(inBetweenCameraObject, true);
        show(startCam, false);
        if (FollowCamera* c = inBetweenCamera.get()) c->setEnabled(true);
        if (FollowCamera* c = currentCamera.get()) c->setEnabled(false);
        StartCoroutine(MoveUp());
    } else {
        // No opponent is beaten yet at position 6, so beatenStep_ stays 0 and the defeated stand
        // is not turned. The start camera is left alone until StartCamOff hides it.
        show(inBetweenCameraObject, false);
        showCanvas = emojiCanvasEnemy5;
        nextEmojiCanvas = emojiCanvasEnemy5;
        show(emojiCanvasEnemy5, false);
        StartCoroutine(StartCamOff());
    }
}

// A model at modelAt lands at position + q * modelAt, which this position makes rest + modelAt for
// any angle. At 0 degrees the stand is exactly at rest. It counts on the stand's own scale being
// 1, since modelAt is not scaled here.
void NewTournamentSystem::turnStand(GameObject& stand, float degrees, const glm::vec3& rest,
                                    const glm::vec3& modelAt) {
    // About the vertical through the model's feet, so the model turns where it stands.
    const glm::quat q = math::euler(0, degrees, 0);
    stand.transform().setLocalRotation(q);
    stand.transform().setLocalPosition(rest + modelAt - q * modelAt);
}

void NewTournamentSystem::Update() {
    const Input& in = world().input();
    // Development keys: a stray key in a player's window changes nothing.
    if (!in.devKeys() && prefs::get(prefs::isDebug) != 1) return;
    // X climbs at once as the timed climb would, the beaten one falling out of the way: left
    // standing, it would stand where the player lands.
    if (in.keyDown('X')) MoveUpstairs();
    // Loads scene 0 at once, without the climb or its waits.
    if (in.keyDown('T')) world().scenes().loadScene(0);
}

Co NewTournamentSystem::StartCamOff() {
    co_await WaitForSeconds(kStartCamSeconds);
    show(startCam, false);
    show(inBetweenCameraObject, false);
    play(theCharacterAnimator, "IdleIt");
    // Start pointed nextEmojiCanvas at bubble 5 and hid it; here it changes to bubble 1, shown
    // before MoveUp's wait begins.
    if (tournamentPosition == 6) {
        nextEmojiCanvas = emojiCanvasEnemy1;
        show(nextEmojiCanvas, true);
    }
    StartCoroutine(MoveUp());
}

Co NewTournamentSystem::MoveUp() {
    co_await WaitForSeconds(kMoveUpSeconds);
    // At position 6 StartCamOff has already shown the bubble.
    if (tournamentPosition != 6) show(nextEmojiCanvas, true);
    MoveUpstairs();
}

void NewTournamentSystem::MoveUpstairs() {
    // Both the X key and MoveUp arrive here. Without the flag an early key press would be followed
    // by a second climb and a second load.
    if (climbed_) return;
    climbed_ = true;
    // Nobody was beaten, so there is no climb: the waits are 1 + 1.5 + 2 s, against 1.5 + 0.75 + 2
    // s on the other path.
    if (tournamentPosition == 6) {
        StartCoroutine(LoadLevel());
        return;
    }
    climb();
}

void NewTournamentSystem::climb() {
    play(theCharacterAnimator, "IdleIt");
    play(animPlayerController, "Idle");
    play(animDefeatedEnemyPlayerController, "enemyFallDown");
    if (GameObject* s = PlayerAnimController.get())
        turnStand(*s, 0, playerStandRest_, kPlayerModelAt);
    // Undoes the -60 degree turn given in Start.
    if (GameObject* s = DefeatedEnemyPlayerController.get())
        turnStand(*s, 0, defeatedStandRest_, kEnemyModelAt);
    show(CanvasTournamentDefeated, false);
    // The badge of the match just won leaves with the player: only the next one's shows.
    show(shownMarker_, false);
    if (beatenStep_ != 0) {
        // The beaten one's name and bubble would slide down the screen after it, across the
        // climb.
        if (Text* t =
                pick(6 - beatenStep_, enemyName1, enemyName2, enemyName3, enemyName4, enemyName5)
                    .get())
            t->gameObject().setActive(false);
        // Bubbles are numbered like the steps, unlike the names: step 4 has bubble 4 but name 2.
        const Ref<GameObject>& bubble =
            pick(beatenStep_, emojiCanvasEnemy1, emojiCanvasEnemy2, emojiCanvasEnemy3,
                 emojiCanvasEnemy4, emojiCanvasEnemy5);
        // At the tournament's last step it is also the bubble shown after the wait: it stays.
        if (bubble.get() != nextEmojiCanvas.get()) show(bubble, false);
    }
    play(animPlayerController, "playerUpStairs");
    advanceBackground();
    StartCoroutine(NextEnemy());
}

void NewTournamentSystem::advanceBackground() {
    if (GameObject* o = changeBackground.get())
        if (LerpColor* l = o->getComponent<LerpColor>()) l->ChangeColor();
}

// Shows the marker Start chose for the step above, then leaves 2 s to see it before the scene
// changes.
Co NewTournamentSystem::NextEnemy() {
    co_await WaitForSeconds(kNextEnemySeconds);
    show(CanvasTournamentNext, true);
    StartCoroutine(LoadLevel());
}

Co NewTournamentSystem::LoadLevel() {
    co_await WaitForSeconds(kLoadLevelSeconds);
    world().scenes().loadScene(0);
}

}  // namespace zg
