/*
 * Builds the consent object, its four windows and the corner entry in code, and wires their
 * controls to Consent. PanelKit supplies the repeated pieces: a window with its box, labels,
 * buttons and switches, whose presses reach their targets through Ref handles. buildConsentPanel()
 * returns the live record's object if there is one; otherwise it creates record and panel first,
 * then the windows, and last fills in the references that Consent::Start() reads. The windows and
 * the corner entry start hidden, and Start() decides which of them to show.
 */
#include "services/consent/ConsentPanelBuilder.h"

#include <string>

#include "localization/LocalizationBuilder.h"
#include "platform/Button.h"
#include "platform/ButtonStyle.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "services/consent/Consent.h"
#include "services/consent/PersistentData.h"
#include "services/consent/ToggleController.h"
#include "services/consent/ToggleControllerAnalytics.h"
#include "services/consent/ToggleControllerPersonalisedAds.h"

namespace zg {
namespace {
// Layout in canvas pixels of the 1280x720 reference; positions are offsets from the centre.
const glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 kBox{0.97f, 0.97f, 0.98f, 1.0f};
const glm::vec4 kInk{0.12f, 0.12f, 0.16f, 1.0f};
// Offsets of box content are measured from the box's centre, so they must stay within 380 across
// and 280 up or down. A button at y = -190 reaches down to -226, which leaves 54 pixels below it.
constexpr glm::vec2 kBoxSize{760, 560};
constexpr glm::vec2 kButtonSize{260, 72};
constexpr glm::vec2 kSwitchSize{110, 52};
constexpr glm::vec2 kKnobSize{44, 44};
constexpr float kSwitchSpeed = 4.0f;  // about an eighth of a second per flip
constexpr int kBoxRadius = 18;
constexpr glm::vec2 kCornerSize{150, 56};

// A corner radius of half the height turns the ends into semicircles; the 110x52 switch gets
// radius 26, and the square 44x44 knob becomes a circle of radius 22.
std::shared_ptr<const Sprite> pill(glm::vec2 size) {
    return buttonstyle::roundedBox(static_cast<int>(size.x), static_cast<int>(size.y),
                                   static_cast<int>(size.y) / 2);
}

class PanelKit {
public:
    PanelKit(World& w, Ref<Consent> consent) : w_(w), consent_(consent) {}

    // A full-screen window with a dimmed backdrop (which takes every press meant for the game)
    // and a box in the middle; returns the box, the window is `window`.
    GameObject& window(GameObject& canvas, const char* name, bool shown, GameObject*& box) {
        GameObject& win = w_.createObject(name, &canvas);
        RectTransform::of(win).stretchToParent();
        win.addComponent<Image>().color = kBackdrop;
        box = &w_.createObject(std::string(name) + "Box", &win);
        RectTransform::of(*box).setFixed({0.5f, 0.5f}, kBoxSize);
        Image& card = box->addComponent<Image>();
        card.color = kBox;
        card.sprite = buttonstyle::roundedBox(static_cast<int>(kBoxSize.x),
                                              static_cast<int>(kBoxSize.y), kBoxRadius);
        win.setActive(shown);
        return win;
    }

    Text& label(GameObject& parent, const std::string& name, const std::string& text, glm::vec2 pos,
                glm::vec2 size, float fontSize = 28) {
        GameObject& o = w_.createObject(name, &parent);
        RectTransform::of(o).setFixed({0.5f, 0.5f}, size, pos);
        Text& t = o.addComponent<Text>();
        t.setText(text);
        t.fontSize = fontSize;
        t.color = kInk;
        // Every text of the panel is a key of the language tables (the English text is the key).
        localizeLabel(t, text);
        return t;
    }

    Button& button(GameObject& parent, const char* name, const std::string& caption,
                   void (Consent::*op)(), glm::vec2 pos) {
        GameObject& o = w_.createObject(name, &parent);
        RectTransform::of(o).setFixed({0.5f, 0.5f}, kButtonSize, pos);
        Image& face = o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        if (op) b.onClick.addListener(call(op));
        Text& t = label(o, std::string(name) + "Label", caption, {0, 0}, kButtonSize);
        // The caption covers the whole face, so it must not take the press meant for the button
        // under it.
        t.raycastTarget = false;
        buttonstyle::apply(face, kButtonSize, &t);
        return b;
    }

    // Works for a component type with the fields set below and a Switching() method, so the three
    // controllers share one build routine.
    template <class Switch>
    Switch& toggleSwitch(GameObject& parent, const char* name, GameObject& gdpr, glm::vec2 pos) {
        GameObject& o = w_.createObject(name, &parent);
        RectTransform& rt = RectTransform::of(o);
        rt.setFixed({0.5f, 0.5f}, kSwitchSize, pos);
        Image& bg = o.addComponent<Image>();
        bg.sprite = pill(kSwitchSize);
        GameObject& knob = w_.createObject(std::string(name) + "Handle", &o);
        RectTransform::of(knob).setFixed({0.5f, 0.5f}, kKnobSize);
        Image& dot = knob.addComponent<Image>();
        dot.color = {1, 1, 1, 1};
        dot.sprite = pill(kKnobSize);
        Switch& s = o.template addComponent<Switch>();
        s.toggleBgImage = &bg;
        s.toggle = &rt;
        s.handle = &knob;
        s.data = &gdpr;
        s.speed = kSwitchSpeed;
        // The listener holds a handle and looks it up at each press, so a switch that has been
        // destroyed is skipped instead of reached through a dangling reference.
        Ref<Switch> ref(s);
        o.addComponent<Button>().onClick.addListener([ref] {
            if (Switch* sw = ref.get()) sw->Switching();
        });
        return s;
    }

    // Captures copies of the handle and the member pointer, not this: the kit is a local of
    // buildConsentPanel() and is gone by the time a button is pressed.
    std::function<void()> call(void (Consent::*op)()) const {
        return [c = consent_, op] {
            if (Consent* p = c.get()) (p->*op)();
        };
    }

private:
    World& w_;
    Ref<Consent> consent_;
};
}  // namespace

GameObject& buildConsentPanel(World& world) {
    // A record kept from an earlier load is the live one; a second panel would only destroy
    // itself, after being built, on every reload of the match scene.
    if (PersistentData* live = PersistentData::Instance.get()) return live->gameObject();
    // Must be paired with endBatch() at the bottom; the early return above stands before it, so it
    // leaves no batch open. A new return in between would have to close the batch.
    world.beginBatch();
    GameObject& gdpr = world.createObject("GDPRManager");
    gdpr.addComponent<PersistentData>();  // editor values: everything off, nothing accepted
    Consent& consent = gdpr.addComponent<Consent>();
    PanelKit kit(world, consent);

    GameObject& canvas = world.createObject("gdprCanvas", &gdpr);
    RectTransform::of(canvas);
    canvas.addComponent<Canvas>().sortingOrder = kConsentCanvasOrder;

    // Shared by the four windows: each window() call points it at the new box, so a window's
    // controls have to be added before the next call.
    GameObject* box = nullptr;
    GameObject& first = kit.window(canvas, "firstWindow", false, box);
    kit.label(*box, "FirstWindowTitle", "Welcome to Zingaroo", {0, 220}, {700, 60}, 40);
    kit.label(*box, "FirstWindowText",
              "We use your data to show ads and to improve the game. Please confirm your age "
              "to play.",
              {0, 110}, {680, 120});
    // The switch ends at x = -200 + 55 = -145 and its label starts at 80 - 210 = -130, so the two
    // sit 15 pixels apart.
    auto& age = kit.toggleSwitch<ToggleController>(*box, "toggleAge", gdpr, {-200, 0});
    kit.label(*box, "AgeLabel", "I am 16 years or older", {80, 0}, {420, 60});
    // Besides getting its click handler, the Play button is handed to the age switch. At x = 140
    // and -140 the 260-wide buttons leave a gap of 20 pixels between them.
    age.playButton = &kit.button(*box, "ClickedPlay", "Play", &Consent::ClickedPlay, {140, -170});
    kit.button(*box, "ClickedMoreInfoFirstWindow", "More info",
               &Consent::ClickedMoreInfoFirstWindow, {-140, -170});

    GameObject& second = kit.window(canvas, "secondWindow", false, box);
    kit.label(*box, "SecondWindowTitle", "How we use your data", {0, 220}, {700, 60}, 40);
    kit.label(*box, "SecondWindowText",
              "Ads may be tailored to your interests, and anonymous play statistics help us make "
              "the game better. You choose both on the next page.",
              {0, 80}, {680, 200});
    kit.button(*box, "ClickedPrivacyPolicy", "Privacy policy", &Consent::ClickedPrivacyPolicy,
               {0, -80});
    kit.button(*box, "ClickedBackSecondWindow", "Back", &Consent::ClickedBackSecondWindow,
               {-140, -190});
    kit.button(*box, "ClickedMoreInfoSecondWindow", "More", &Consent::ClickedMoreInfoSecondWindow,
               {140, -190});

    GameObject& third = kit.window(canvas, "thirdWindow", false, box);
    kit.label(*box, "ThirdWindowTitle", "Privacy settings", {0, 220}, {700, 60}, 40);
    auto& ads = kit.toggleSwitch<ToggleControllerPersonalisedAds>(*box, "togglePersonalisedAds",
                                                                  gdpr, {-260, 80});
    Text& adsLabel =
        kit.label(*box, "seePersonalisedAds",
                  std::string(ToggleControllerPersonalisedAds::kOffText), {60, 80}, {520, 80});
    ads.seePersonalisedAds = &adsLabel.gameObject();
    auto& stats =
        kit.toggleSwitch<ToggleControllerAnalytics>(*box, "toggleAnalytics", gdpr, {-260, -40});
    kit.label(*box, "AnalyticsLabel", "Share anonymous play statistics", {60, -40}, {520, 80});
    Button& save = kit.button(*box, "ClickOnSave", "Save", &Consent::ClickOnSave, {0, -190});
    // Saving before the welcome window was answered leads back to it; afterwards it stays shut.
    save.onClick.addListener([c = Ref<Consent>(consent)] {
        // The data reference is resolved in Consent::Start(), so until then this listener does
        // nothing.
        if (!c || !c->data || !c->firstWindow) return;
        c->firstWindow->setActive(!c->data->hasAccepted);
    });

    GameObject& fourth = kit.window(canvas, "fourthWindow", false, box);
    kit.label(*box, "FourthWindowTitle", "Analytics are off", {0, 220}, {700, 60}, 40);
    kit.label(*box, "FourthWindowText",
              "Without play statistics we cannot tell what to improve. You can change this at any "
              "time in the settings.",
              {0, 80}, {680, 200});
    kit.button(*box, "FixSettings", "Settings", &Consent::FixSettings, {-140, -170});
    kit.button(*box, "ClickIUnderstand", "I understand", &Consent::ClickIUnderstand, {140, -170});

    // The entry that reopens the settings once the panel is done: a small corner control.
    GameObject& settings = world.createObject("settings", &gdpr);
    RectTransform::of(settings);
    // A canvas of its own, beside gdprCanvas, so the entry can show while the panel's canvas is
    // off.
    settings.addComponent<Canvas>().sortingOrder = kConsentSettingsCanvasOrder;
    Button& reopen =
        kit.button(settings, "ClickOnSettings", "Privacy", &Consent::ClickOnSettings, {0, 0});
    // The button() call has placed it in the centre at full size; this pins its top left corner 16
    // pixels in from the left and top edges of the canvas.
    RectTransform::of(reopen.gameObject()).setFixed({0, 1}, kCornerSize, {16, -16}, {0, 1});
    // Styled a second time because button() shaped the face for 260x72, while this control is
    // 150x56.
    buttonstyle::apply(*reopen.getComponent<Image>(), kCornerSize);
    settings.setActive(false);

    // Start() finds the record through this object, so it has to be set before Start() runs.
    consent.persistantData = &gdpr;
    consent.firstWindow = &first;
    consent.secondWindow = &second;
    consent.thirdWindow = &third;
    consent.fourthWindow = &fourth;
    consent.settings = &settings;
    consent.gdprCanvas = &canvas;
    // The switch objects are stored here; Start() gets the controllers from them with
    // getComponent().
    consent.toggleAge = &age.gameObject();
    consent.togglePersonalisedAds = &ads.gameObject();
    consent.toggleAnalytics = &stats.gameObject();
    consent.save = &save.gameObject();
    world.endBatch();
    return gdpr;
}

}  // namespace zg
