/*
 * Gives testers their tools on the play screen: a hidden hold area, an opener button, two angled
 * cameras, a camera rig turned by dragging, and a panel of switches, sliders and fields. All but
 * the panel are made at build time; the panel is left as a function in the GameManager, to be run
 * when it is wanted. Controls call GameManager methods through a handle checked at each call, and
 * the objects those methods may need are stored in its public fields. The fields for the panel's
 * own controls are not filled here until that function has run.
 */
#include "scenes/DebugPanelBuilder.h"

#include <functional>
#include <string>

#include "match/GameManager.h"
#include "match/TouchCameraControl.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/MathUtil.h"
#include "platform/PointerHandler.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/UiKit.h"

namespace zg {

namespace {

// The press and the release of one control run two operations.
class HoldControl : public Component, public PointerHandler {
public:
    // Either may stay unset: calling an empty std::function throws, so each handler tests its own
    // first.
    std::function<void()> onPress, onRelease;
    void OnPointerDown(PointerEventData&) override {
        if (onPress) onPress();
    }
    void OnPointerUp(PointerEventData&) override {
        if (onRelease) onRelease();
    }
};

// Keeps a 3D companion (the control's camera rig) shown exactly while this object is.
class ShownTogether : public Component {
public:
    // The rig is a root outside this object's tree, so hiding this object alone would leave the
    // rig's camera drawing.
    Ref<GameObject> companion;
    void OnEnable() override {
        if (GameObject* o = companion.get()) o->setActive(true);
    }
    void OnDisable() override {
        if (GameObject* o = companion.get()) o->setActive(false);
    }
};

// Turns a member function without arguments into a listener. The handle is read at each call, so a
// control that outlives the controller does nothing.
std::function<void()> call(Ref<GameManager> gm, void (GameManager::*op)()) {
    return [gm, op] {
        if (GameManager* g = gm.get()) (g->*op)();
    };
}

constexpr glm::vec2 kHoldSize{110, 80};
// Right of centre, so the view stays in sight on the left, and clear of the banner below.
constexpr glm::vec2 kCard{600, 600};
// With this centre the card covers x from 20 to 620 and y from -255 to 345.
constexpr glm::vec2 kCardCentre{320, 45};
// Rows are 36 high, so a step of 41 leaves 5 between them. Row 0 is at y = 319 and row 13 at -214,
// the last that fits inside the card.
constexpr float kRowStep = 41.0f;
constexpr glm::vec2 kHalfRow{270, 36};
constexpr glm::vec2 kFullRow{550, 36};
constexpr glm::vec4 kCardColour{0.08f, 0.09f, 0.13f, 0.9f};
constexpr glm::vec4 kSwitchColour{0.25f, 0.3f, 0.42f, 1.0f};
constexpr glm::vec4 kActionColour{0.2f, 0.5f, 0.9f, 1.0f};
constexpr glm::vec4 kDangerColour{0.85f, 0.22f, 0.2f, 1.0f};
constexpr glm::vec4 kFieldColour{0.95f, 0.95f, 0.97f, 1.0f};
constexpr glm::vec4 kInk{0.1f, 0.1f, 0.14f, 1.0f};
constexpr float kFont = 22.0f;

// Without a column the position is the card's middle, for a full row; 0 is the left half and any
// other column the right. For example, row(1, 0) is {180, 278} and row(1, 1) is {460, 278}, which
// leaves 10 between two halves 270 wide.
glm::vec2 row(int r, int column = -1) {
    const float y = kCardCentre.y + kCard.y / 2 - 26 - kRowStep * static_cast<float>(r);
    if (column < 0) return {kCardCentre.x, y};
    return {kCardCentre.x + (column == 0 ? -140.0f : 140.0f), y};
}

// A tester's button: its caption is shown as written, in every language.
Button& testerButton(World& w, GameObject& parent, const std::string& name,
                     const std::string& caption, std::function<void()> op, glm::vec2 pos,
                     glm::vec2 size, glm::vec4 colour, Ref<Text>* label = nullptr) {
    GameObject& obj = w.createObject(name, &parent);
    RectTransform::of(obj).setFixed({0.5f, 0.5f}, size, pos);
    Image& face = obj.addComponent<Image>();
    face.sprite = ui::roundedBox(static_cast<int>(size.x), static_cast<int>(size.y), 10);
    face.color = colour;
    Button& b = obj.addComponent<Button>();
    // An empty op adds no listener, as calling it on a tap would throw.
    if (op) b.onClick.addListener(std::move(op));
    Text& t = ui::label(w, obj, name + "Label", caption, {0, 0}, size);
    // The label covers the whole face, so it must let taps through to the button under it.
    t.raycastTarget = false;
    t.fontSize = kFont;
    // Hands the caption back to the caller, so that it can be rewritten after the button is made.
    if (label) *label = t;
    return b;
}

Text& testerLabel(World& w, GameObject& parent, const std::string& name, const std::string& text,
                  glm::vec2 pos, glm::vec2 size = kFullRow) {
    Text& t = ui::label(w, parent, name, text, pos, size);
    t.fontSize = kFont - 2;
    t.raycastTarget = false;
    return t;
}

InputField& field(World& w, GameObject& parent, const std::string& name, const char* hint,
                  glm::vec2 pos, glm::vec2 size) {
    GameObject& obj = w.createObject(name, &parent);
    RectTransform::of(obj).setFixed({0.5f, 0.5f}, size, pos);
    Image& face = obj.addComponent<Image>();
    face.sprite = ui::roundedBox(static_cast<int>(size.x), static_cast<int>(size.y), 8);
    face.color = kFieldColour;
    InputField& f = obj.addComponent<InputField>();
    // The typed text and the hint share one box, inset by 8 at each side, so the first letter
    // typed appears where the hint began.
    Text& text = testerLabel(w, obj, name + "Text", "", {0, 0}, size - glm::vec2(16, 0));
    text.color = kInk;
    Text& placeholder = testerLabel(w, obj, name + "Hint", hint, {0, 0}, size - glm::vec2(16, 0));
    placeholder.color = {0.45f, 0.45f, 0.5f, 1.0f};
    f.textComponent = text;
    f.placeholder = placeholder;
    // Leaves room for a colour such as #rrggbb, which takes 7 characters.
    f.characterLimit = 12;
    return f;
}

Slider& slider(World& w, GameObject& parent, const std::string& name, glm::vec2 pos, glm::vec2 size,
               std::function<void()> changed) {
    GameObject& obj = w.createObject(name, &parent);
    RectTransform::of(obj).setFixed({0.5f, 0.5f}, size, pos);
    Image& track = obj.addComponent<Image>();
    track.sprite = ui::roundedBox(static_cast<int>(size.x), 12, 6);
    track.color = {0.35f, 0.38f, 0.46f, 1.0f};
    Slider& s = obj.addComponent<Slider>();
    GameObject& fill = w.createObject(name + "Fill", &obj);
    RectTransform& fillRect = RectTransform::of(fill);
    // Both anchors start at x = 0, so the fill has no width until the slider moves them. Upright
    // it takes the middle 30 percent, which is 12 of a 40 high control.
    fillRect.setAnchors({0, 0.35f}, {0, 0.65f});
    fillRect.setSizeDelta({0, 0});
    Image& fillImage = fill.addComponent<Image>();
    fillImage.color = kActionColour;
    // Neither the fill nor the knob takes touches, so they all land on the track, which belongs to
    // the object that has the Slider.
    fillImage.raycastTarget = false;
    GameObject& handle = w.createObject(name + "Handle", &obj);
    RectTransform& handleRect = RectTransform::of(handle);
    handleRect.setAnchors({0, 0.5f}, {0, 0.5f});
    handleRect.setSizeDelta({26, 26});
    Image& knob = handle.addComponent<Image>();
    knob.sprite = ui::roundedBox(26, 26, 13);
    knob.raycastTarget = false;
    s.fillRect = fillRect;
    s.handleRect = handleRect;
    // The range is set before the value, so that 50 is judged against 10 to 120 and not against
    // the range the component starts with.
    s.setMinValue(10);
    s.setMaxValue(120);
    s.setWholeNumbers(true);
    // Set without notice, so building the panel does not run the change handler. 50 is also the
    // angled cameras' starting field of view, so knob and view agree at first.
    s.setValueWithoutNotify(50);
    // The new value is dropped because the handler takes no argument; it has to read the sliders
    // itself.
    s.onValueChanged.addListener([changed = std::move(changed)](float) { changed(); });
    return s;
}

// An angled view of one half of the court; hidden until its slider is moved.
GameObject& angledCamera(World& w, const char* name, glm::vec3 at, glm::vec3 target) {
    GameObject& obj = w.createObject(name);
    obj.transform().setPosition(at);
    // Turns the camera from its own place towards the target, so the two points must differ or
    // there is no direction to look in.
    obj.transform().setRotation(math::lookRotation(target - at));
    Camera& cam = obj.addComponent<Camera>();
    cam.fieldOfView = 50;
    cam.depth = 30;  // over every match view while it is shown
    obj.setActive(false);
    return obj;
}

// Lays out the on and off switches from a table, two to a row under the title. Each entry's method
// name also serves as the name of its button object.
void switches(World& w, GameObject& card, GameManager& gm, Ref<GameManager> self) {
    struct Row {
        const char* op;
        void (GameManager::*call)();
        Ref<Text> GameManager::*caption;
        const char* shown;  // the caption of a new install, until the switch is read
    };
    const Row rows[] = {
        {"EnableCantWin", &GameManager::EnableCantWin, &GameManager::cantWinText, "Cant Win OFF"},
        {"EnableCantLose", &GameManager::EnableCantLose, &GameManager::cantloseText,
         "Cant Lose OFF"},
        {"HideShowSmileys", &GameManager::HideShowSmileys, &GameManager::showSmileText,
         "Showing SmileY"},
        {"HideShowEmojies", &GameManager::HideShowEmojies, &GameManager::showBigEmojiText,
         "Showing Emoji"},
        {"HideShowReferee", &GameManager::HideShowReferee, &GameManager::showRefereeText,
         "Showing Referee"},
        {"HideShowCrowd", &GameManager::HideShowCrowd, &GameManager::showCrowdText,
         "Showing Crowd"},
        {"HideShowCanvasScore", &GameManager::HideShowCanvasScore,
         &GameManager::hideCanvasScoreText, "Showing Canvas"},
        {"HideShowCameraControll", &GameManager::HideShowCameraControll,
         &GameManager::hideCameraControllText, "Hiding Camera Controll"},
    };
    // The count must match the table. Entries fill rows 1 to 4 from left to right: i = 5 goes to
    // row 3, right half.
    for (int i = 0; i < 8; ++i) {
        const Row& r = rows[i];
        // The last argument is the address of the controller's own caption field, so the label
        // lands there and the switch's method can change its wording.
        testerButton(w, card, r.op, r.shown, call(self, r.call), row(1 + i / 2, i % 2), kHalfRow,
                     kSwitchColour, &(gm.*r.caption));
    }
}

void cameraControl(World& w, GameObject& hud, GameManager& gm) {
    // A pivot over the net with the camera behind it; its view wins over the match views.
    GameObject& rig = w.createObject("cameraControllRig");
    // The camera is a child of the pivot, so turning the pivot swings it round the net and the
    // dolly only has to change its distance.
    GameObject& pivot = w.createObject("cameraControllCameraPivot", &rig);
    pivot.transform().setPosition({0, 2.5f, 0});
    auto& turn = pivot.addComponent<TouchCameraPivot>();
    GameObject& cam = w.createObject("cameraControllMainCamera", &pivot);
    // Lower than the angled cameras' 30, so one of those still covers this view when it is shown.
    cam.addComponent<Camera>().depth = 20;
    auto& dolly = cam.addComponent<TouchCameraDolly>();
    gm.cameraControllPitch = 20;
    gm.cameraControllYaw = -20;
    gm.cameraControllDistance = 32;
    // The starting angles and distance are stored in the controller and applied to the rig as
    // well, so both agree before the first drag.
    turn.setAt(gm.cameraControllPitch, gm.cameraControllYaw);
    dolly.setAt(gm.cameraControllDistance);

    // Drag bands along the bottom (turn) and the right edge (nearer / farther), so taps in
    // the middle still play.
    GameObject& control = ui::panel(w, hud, "debugCameraControll");
    // Both bands get the same pivot and dolly; the dollies flag alone decides whether a band zooms
    // or turns, and which label it gets.
    auto band = [&](const char* name, glm::vec2 size, glm::vec2 pos, glm::vec2 anchor,
                    bool dollies) {
        GameObject& b = w.createObject(name, &control);
        RectTransform::of(b).setFixed({0.5f, 0.5f}, size, pos);
        ui::pinTo(b, anchor);
        b.addComponent<Image>().color = {1, 1, 1, 0.12f};
        auto& area = b.addComponent<TouchCameraArea>();
        area.pivot = turn;
        area.dolly = dolly;
        area.dollies = dollies;
        // The label takes no touches, so a drag that starts on the words still reaches the band.
        testerLabel(w, b, std::string(name) + "Label", dollies ? "zoom" : "drag to turn", {0, 0},
                    size);
    };
    band("cameraControllTurnBand", {900, 90}, {-100, -215}, {0.5f, 0}, false);
    band("cameraControllZoomBand", {110, 500}, {570, 0}, {1, 0.5f}, true);
    // Hidden directly, since the companion link does not exist yet at this point.
    rig.setActive(false);
    // If OnEnable runs as soon as the component is added, the companion is still empty and nothing
    // is shown. From here on the rig follows the control, so code that shows or hides the control
    // need not touch the rig.
    control.addComponent<ShownTogether>().companion = rig;
    control.setActive(false);
    gm.debugCameraControll = control;
    gm.cameraControllCameraPivot = pivot;
    gm.cameraControllMainCamera = cam;
}

// The panel of switches, built the first time a tester opens it.
void buildPanel(World& w, GameObject& hud, int siblingIndex, GameManager& gm) {
    Ref<GameManager> self(gm);
    // Must be paired with the endBatch at the bottom: a return added in between would leave the
    // batch open.
    w.beginBatch();
    GameObject& panel = ui::panel(w, hud, "debugPanel", false);
    // Where the scene would have built it, so it draws and takes taps in the same order.
    panel.transform().setSiblingIndex(siblingIndex);
    ui::card(w, panel, "debugCard", kCard, kCardCentre, kCardColour);
    testerLabel(w, panel, "debugTitle", "Debug", row(0)).fontStyle = FontStyle::Bold;
    switches(w, panel, gm, self);

    // One handler serves both sliders, so moving either runs the same method.
    auto fov = call(self, &GameManager::ChangePlayerAngledCameraSettings);
    // Name and slider share the row: the name covers x from 45 to 125 and the slider 145 to 585,
    // both inside the card.
    testerLabel(w, panel, "cameraFLabel", "player", row(5, 0) - glm::vec2(95, 0), {80, 40});
    gm.cameraFieldOfViewNumber =
        slider(w, panel, "cameraFieldOfViewNumber", row(5) + glm::vec2(45, 0), {440, 40}, fov);
    testerLabel(w, panel, "cameraFEnemyLabel", "enemy", row(6, 0) - glm::vec2(95, 0), {80, 40});
    gm.cameraFieldOfViewNumberEnemy =
        slider(w, panel, "cameraFieldOfViewNumberEnemy", row(6) + glm::vec2(45, 0), {440, 40}, fov);
    gm.changedValuesAreCamra =
        testerLabel(w, panel, "changedValuesAreCamra", "Field of view", row(7));

    // The swap button passes no argument, so the typed number can reach its method only through
    // this field; the colour field and its button work the same way.
    gm.spwawnEnemyID = field(w, panel, "spwawnEnemyID", "opponent number", row(8, 0), kHalfRow);
    testerButton(w, panel, "DebugSwapEnemy", "Swap opponent",
                 call(self, &GameManager::DebugSwapEnemy), row(8, 1), kHalfRow, kActionColour);
    gm.spawnedHeroName = testerLabel(w, panel, "spawnedHeroName", "", row(9));

    gm.hexColorField = field(w, panel, "hexColorField", "#rrggbb", row(10, 0), kHalfRow);
    testerButton(w, panel, "ChangeColor", "Use colour", call(self, &GameManager::ChangeColor),
                 row(10, 1), kHalfRow, kActionColour);
    testerButton(w, panel, "SetBackgroundColor", "Debug colour",
                 call(self, &GameManager::SetBackgroundColor), row(11, 0), kHalfRow, kSwitchColour);
    testerButton(w, panel, "IgnoreDebugColor", "Palette / debug",
                 call(self, &GameManager::IgnoreDebugColor), row(11, 1), kHalfRow, kSwitchColour);
    // Starts empty, like spawnedHeroName; the controller writes the text through the stored field.
    gm.debugColorText = testerLabel(w, panel, "debugColorText", "", row(12));

    testerButton(w, panel, "DebugDeltePrefs", "Erase saved data",
                 call(self, &GameManager::DebugDeltePrefs), row(13, 0), kHalfRow, kDangerColour);
    testerButton(w, panel, "HideDebugPanel", "Close", call(self, &GameManager::HideDebugPanel),
                 row(13, 1), kHalfRow, {0.96f, 0.55f, 0.16f, 1.0f});
    // Stored after the panel's other fields, so once it is set here they are filled too.
    gm.debugPanel = panel;
    w.endBatch();
}

}  // namespace

void DebugPanelBuilder::build(World& w, GameObject& hud, GameManager& gm) {
    Ref<GameManager> self(gm);

    // The hidden hold: clear, in the gap between the privacy entry and the score board.
    GameObject& hold = w.createObject("InitiateDebugCounter", &hud);
    RectTransform::of(hold).setFixed({0.5f, 0.5f}, kHoldSize, {-380, 310});
    ui::pinTo(hold, {0.5f, 1});
    // Fully clear, yet still an Image, so there is something for the touch to land on.
    hold.addComponent<Image>().color = {1, 1, 1, 0};
    // A Button reports only a finished tap; timing a hold needs the press and the release
    // separately.
    auto& holdControl = hold.addComponent<HoldControl>();
    holdControl.onPress = call(self, &GameManager::InitiateDebugCounter);
    holdControl.onRelease = call(self, &GameManager::DisableDebugCounter);

    Button& opener =
        testerButton(w, hud, "debugButton", "Debug", call(self, &GameManager::ShowDebugPanel),
                     {-550, -150}, {150, 70}, kDangerColour);
    ui::pinTo(opener.gameObject(), {0, 0.5f});
    // Nothing here shows it again: that is left to the controller, which gets it through
    // debugButton.
    opener.gameObject().setActive(false);
    gm.debugButton = opener.gameObject();

    // The two cameras mirror each other in x: this one looks at x = 5 on the player's half, the
    // other at x = -5 on the opponent's.
    gm.debugPlayerAngledCamera =
        angledCamera(w, "debugPlayerAngledCamera", {14, 7, -14}, {5, 1.5f, 0});
    gm.debugEnemyAngledCamera =
        angledCamera(w, "debugEnemyAngledCamera", {-14, 7, -14}, {-5, 1.5f, 0});
    // The referee must already be in the controller when this runs; otherwise judgeObject is left
    // as it was.
    if (gm.refereeObject) gm.judgeObject = gm.refereeObject;
    // Must come before the function below, which captures the debugCameraControll handle that this
    // call sets.
    cameraControl(w, hud, gm);

    // Its place among the play screen's children: right after the camera control.
    gm.buildDebugPanel = [&w, hudRef = Ref<GameObject>(hud), after = gm.debugCameraControll, self] {
        GameObject* h = hudRef.get();
        GameManager* g = self.get();
        if (!h || !g) return;
        GameObject* before = after.get();
        // Worked out when the panel is opened, as the children may have changed since the build.
        // If the camera control is child 6 the panel becomes child 7; if it is gone or has another
        // parent, the panel goes last.
        const int at = before && before->transform().parent() == &h->transform()
                           ? before->transform().siblingIndex() + 1
                           : static_cast<int>(h->transform().childCount());
        buildPanel(w, *h, at, *g);
    };
}

}  // namespace zg
