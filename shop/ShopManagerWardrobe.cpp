// The wardrobe: putting models on the stage, browsing and wearing, and the controls of each
// kind.
#include "courtplay/BallConstantForce.h"
#include "courtplay/PlayerStuff.h"
#include "localization/LocalizationUIText.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/Animator.h"
#include "platform/MathUtil.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "shop/ShopManager.h"
#include "shop/ShopMenu.h"

namespace zg {

namespace {

// Puts characters, accessories and balls on the stage and keeps each kind's buttons and labels in
// step with them. The Next methods preview an entry: they remember its index, place its model and
// refresh the controls, without storing a choice. The Select methods and SetupCharacter write the
// choice to preferences, and the Load and Enable methods read it back. In loading, browsing and
// selecting, skin 0 stands for the custom models, whose character and name come from
// customSkinModels. Placing a character replaces the whole object, so hats and glasses must be put
// on after it.
constexpr glm::vec3 kCharacterPosition{-6.34f, -0.88f, -2.57f};
constexpr glm::vec3 kCharacterEuler{90, 0, 0};
// Relative to the hat or glasses anchor on the character, not to the stage.
constexpr glm::vec3 kAccessoryEuler{-90, 0, -90};

// Hidden at once so it is not drawn in the frame before the deferred destroy.
void remove(World& w, GameObject* o) {
    // Null is accepted so that placeCharacter can call this when no character is on stage yet.
    if (!o) return;
    o->setActive(false);
    w.destroy(*o);
}

void removeChildren(World& w, GameObject* parent) {
    if (!parent) return;
    const auto children = parent->transform().children();  // a copy: removals change it
    for (Transform* c : children) remove(w, &c->gameObject());
}

void show(const Ref<GameObject>& o, bool shown) { links::show(o, shown); }

// Looks up the label's present key again. Unlike setText it never adds a component or changes the
// key, so a label with plain text stays as it is.
void localize(const Ref<Text>& label) {
    if (Text* t = label.get())
        if (auto* loc = t->gameObject().getComponent<LocalizationUIText>())
            if (!loc->key.empty()) loc->SetNewText();  // an emptied label has no key to show
}

// Writes either plain text or a localization key. A key needs a component, which is added if the
// label has none; plain text makes do without one.
void setText(const Ref<Text>& label, const std::string& text, bool asKey) {
    Text* t = label.get();
    if (!t) return;
    t->setText(text);
    auto* loc = t->gameObject().getComponent<LocalizationUIText>();
    if (!loc && asKey) loc = &t->gameObject().addComponent<LocalizationUIText>();
    if (!loc) return;
    // Plain text also clears an old key. Otherwise a later localize would replace the text with
    // the translation of whatever was shown before.
    loc->key = asKey ? text : std::string();
    if (asKey) loc->SetNewText();
}

// Whole dollars in the platform's currency format without decimals ("$1,250").
std::string currencyC0(int amount) {
    // Widened before the sign is changed, because negating the smallest int would overflow.
    const long long magnitude = amount < 0 ? -static_cast<long long>(amount) : amount;
    std::string digits = std::to_string(magnitude);
    // Works from the right so that earlier positions stay valid. For 1250000 commas go in at 4 and
    // then at 1, giving 1,250,000; for 999 the start is 0 and none is added.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    // The minus goes before the dollar sign, so -1250 becomes -$1,250.
    return (amount < 0 ? "-$" : "$") + digits;
}
// A rule text of "Pay" and a price of 1250 give "Pay $1,250". The joined string is no localization
// key, so it is written as plain text.
template <class Record>
std::string priceText(const Record& r) {
    return r.unlockRuleText + " " + currencyC0(r.skinCurrencyUnlock);
}

// The order is fixed: the value is used as the index into Table::byState, so a new or moved state
// needs the same change in every table.
enum class EntryState { Owned, Video, Dollars, OtherLocked };
template <class Record>
EntryState stateOf(const Record& r) {
    using W = typename Record::UnlockWay;
    // Tested first, so the unlock way of an owned entry no longer matters.
    if (!r.needToUnlock) return EntryState::Owned;
    if (r.unlockType == W::UnlockRV) return EntryState::Video;
    if (r.unlockType == W::CurrencyUnlock) return EntryState::Dollars;
    // Any unlock way other than video or dollars ends here.
    return EntryState::OtherLocked;
}

// The wardrobe's control tables: for each entry state, which of a kind's controls are shown and
// hidden and what its labels get; a control a row does not name keeps its state.
enum Part : unsigned { Select = 1, Worn = 2, Locked = 4, Watch = 8, Buy = 16 };
// Keep leaves whatever the label already says, while Empty clears both its text and its key.
enum class Label { Keep, Empty, Rule, Price };
// A default row changes nothing, which is what the empty braces in the tables stand for.
struct Row {
    unsigned shown = 0, hidden = 0;
    Label rule = Label::Keep, price = Label::Keep;
};
// A state row is applied first and one of the two worn rows on top of it, so a worn row lists only
// what it overrides.
struct Table {
    Row byState[4];  // owned, video, dollars, other locked
    Row wornDue;
    Row wornNotDue;
};

// Short names keep a table row readable as four columns: shown, hidden, rule and price.
constexpr Label K = Label::Keep, E = Label::Empty, R = Label::Rule, P = Label::Price;

// Browsing.
// An owned or video skin has no rule to show: its labels are emptied, or the rule of the last
// locked skin browsed would stay on screen.
constexpr Table kBrowseSkin{{{Select, Locked | Watch | Worn | Buy, E},
                             {Watch, Select | Locked | Worn | Buy, E},
                             {Buy, Locked | Watch | Select | Worn, R, P},
                             {Locked, Watch | Select | Worn | Buy, R}},
                            {Worn, 0},
                            {}};
// customGroup has no buy control and no price label, so a model priced in dollars is presented
// like the other locked ones, with its rule.
constexpr Table kBrowseCustom{{{Select, Locked | Watch | Worn},
                               {Select | Watch, Locked | Worn},
                               {Locked, Watch | Select | Worn, R},
                               {Locked, Watch | Select | Worn, R}},
                              {Worn, Select | Locked | Watch},
                              {}};
// The price text already begins with the rule, so the rule label is emptied for entries that show
// a price.
constexpr Table kBrowseAccessory{{{Select, Locked | Watch | Worn | Buy},
                                  {Select | Watch, Locked | Worn | Buy},
                                  {Buy, Locked | Watch | Select | Worn, E, P},
                                  {Buy, Locked | Watch | Select | Worn, E, P}},
                                 {Worn, Select | Locked | Watch | Buy},
                                 {}};
// SetupButtons: the worn entry's state; the worn mark follows the browsed index.
constexpr Table kSkinButtons{{{Select, Locked | Watch},
                              {Watch, Select | Locked},
                              {Buy, Watch | Select | Locked, K, P},
                              {Locked, Watch | Select | Buy}},
                             {Worn, Select | Locked | Watch, K, E},
                             {}};
// The only table with a row for a mark that is not due. NextBall has no browse table and relies on
// this one to take the worn mark away when another ball is browsed.
constexpr Table kBallButtons{{{Select, Locked | Watch | Buy, E},
                              {Watch, Select | Locked | Buy, R},
                              {Buy, Select | Locked | Watch, E, P},
                              {Locked, Select | Watch | Buy, E}},
                             {Worn, Select | Locked | Watch | Buy},
                             {0, Worn}};
// Names no buy control because customGroup leaves that slot empty.
constexpr Table kCustomButtons{{{Select, Locked | Watch},
                                {Watch, Select | Locked},
                                {Locked, Watch | Select},
                                {Locked, Watch | Select}},
                               {Worn, Select | Locked | Watch},
                               {}};
// The dollar row clears the rule but leaves the price label as browsing last wrote it, whereas the
// glasses table writes the price again.
constexpr Table kHatButtons{{{Select, Locked | Watch},
                             {Select | Watch, Locked},
                             {Buy, Locked | Watch | Select, E},
                             {Locked, Watch | Select | Buy}},
                            {Worn, Select | Locked | Watch},
                            {}};
constexpr Table kGlassesButtons{{{Select, Locked | Watch},
                                 {Watch, Select | Locked},
                                 {Buy, Locked | Watch | Select, E, P},
                                 {Locked, Watch | Select | Buy}},
                                {Worn, Select | Locked | Watch},
                                {}};

// One kind's controls and labels; any may be empty. Only a skin's rule text is a key.
struct Group {
    // The group functions below fill these by position, so reordering the members would silently
    // connect controls to the wrong parts.
    Ref<GameObject> select, worn, locked, watch, buy;
    Ref<Text> rule, price;
    bool ruleIsKey = false;

    void show(unsigned parts, bool shown) const {
        // Pairs each bit with its control. Locked | Watch is 4 + 8 = 12, so a mask of 12 matches
        // exactly those two entries.
        const std::pair<Part, const Ref<GameObject>*> all[] = {
            {Select, &select}, {Worn, &worn}, {Locked, &locked}, {Watch, &watch}, {Buy, &buy}};
        // The call is qualified because the member function show hides the free helper of the same
        // name in this scope.
        for (const auto& [part, o] : all)
            if (parts & part) links::show(*o, shown);
    }
    template <class Record>
    void apply(const Row& row, const Record& r) const {
        // Shows before it hides, so a part named in both masks would end up hidden.
        show(row.shown, true);
        show(row.hidden, false);
        write(rule, row.rule, r, ruleIsKey);
        write(price, row.price, r, false);
    }
    template <class Record>
    static void write(const Ref<Text>& label, Label what, const Record& r, bool asKey) {
        // At most one of these tests matches; Keep matches none and so leaves the label alone.
        if (what == Label::Empty) setText(label, "", false);
        if (what == Label::Rule) setText(label, r.unlockRuleText, asKey);
        if (what == Label::Price) setText(label, priceText(r), false);
    }
    template <class Record>
    void applyState(const Table& t, const Record& r) const {
        apply(t.byState[static_cast<int>(stateOf(r))], r);
    }
    // Must follow applyState, whose row may hide the worn mark or show the select button. For an
    // owned custom model that is worn, the state row shows Select and this one then swaps it for
    // Worn.
    template <class Record>
    void applyWorn(const Table& t, const Record& r, bool due) const {
        apply(due ? t.wornDue : t.wornNotDue, r);
    }
};

Group skinGroup(const ShopManager& s) {
    return {s.selectCharacterButton,
            s.selectedCharacterButton,
            s.unlockButtonCharacter,
            s.watchRVButton,
            s.unlockButtonCharacterSkinModelsPaid,
            s.unlockRuleText,
            s.dollarUnlockTextWithPrice,
            true};
}
// The two empty slots are the buy control and the price label.
Group customGroup(const ShopManager& s) {
    return {s.selectcustomSkinModelsButton,
            s.selectedcustomSkinModelsButton,
            s.unlockButtoncustomSkinModels,
            s.watchRVBallcustomSkinModels,
            {},
            s.unlockRuleTextcustomSkinModels,
            {}};
}
Group hatGroup(const ShopManager& s) {
    return {s.selectcustomHatsModelsButton, s.selectedcustomHatsModelsButton,
            s.unlockButtoncustomHatsModels, s.watchRVcustomHatsModelsButton,
            s.unlockButtonHatModelsPaid,    s.unlockRuleTextcustomHatsModels,
            s.unlockDollarsHatsDescription};
}
Group glassesGroup(const ShopManager& s) {
    return {s.selectcustomGlassesModelsButton, s.selectedcustomGlassesModelsButton,
            s.unlockButtoncustomGlassesModels, s.watchRVcustomGlassesModelsButton,
            s.unlockButtonGlassesModelsPaid,   s.unlockRuleTextcustomGlassesModels,
            s.unlockDollarsGlassesDescription};
}
Group ballGroup(const ShopManager& s) {
    return {s.selectBallButton,        s.selectedBallButton,         s.unlockButtonBallr,
            s.watchRVBallButton,       s.unlockButtonBallModelsPaid, s.unlockRuleTextBall,
            s.unlockBallDollarTextRule};
}

}  // namespace

GameObject* ShopManager::placeCharacter(const ObjectTemplate& model) {
    GameObject* parent = skinParent.get();
    // Without a model to put there the one on stage stays, so the match keeps a character.
    if (!model || !parent) return nullptr;
    // The old character goes together with any hat and glasses on it, which is why callers that
    // want them call EnableHat and EnableGlasses afterwards.
    remove(world(), currentCharacter.get());
    GameObject& o = world().instantiate(model, parent);
    o.transform().setLocalPosition(kCharacterPosition);
    o.transform().setLocalRotation(
        math::euler(kCharacterEuler.x, kCharacterEuler.y, kCharacterEuler.z));
    o.transform().setLocalScale({1, 1, 1});
    o.setActive(true);
    currentCharacter = o;
    // Taken anew with each character, or the animator would still be that of the removed one.
    currentAnimator = o.getComponent<Animator>();
    return &o;
}

// Dresses the character on stage and does nothing when there is none.
void ShopManager::placeAccessory(const ObjectTemplate& model, bool hat, bool none) {
    if (GameObject* character = currentCharacter.get())
        wearAccessory(world(), *character, model, hat, none);
}

void ShopManager::wearAccessory(World& w, GameObject& character, const ObjectTemplate& model,
                                bool hat, bool none) {
    // A character without PlayerStuff, or without the anchor asked for, cannot wear this kind and
    // is left unchanged.
    PlayerStuff* stuff = character.getComponent<PlayerStuff>();
    GameObject* anchor = stuff ? (hat ? stuff->hatsParent : stuff->glassesParent).get() : nullptr;
    if (!anchor) return;
    // Clearing comes before the test for none, so none takes the present item off, and putting on
    // a new one never leaves two on the same anchor.
    removeChildren(w, anchor);
    if (none || !model) return;
    GameObject& o = w.instantiate(model, anchor);
    // The template's own position is kept as the local one.
    o.transform().setLocalPosition(o.transform().localPosition());
    o.transform().setLocalRotation(
        math::euler(kAccessoryEuler.x, kAccessoryEuler.y, kAccessoryEuler.z));
    o.transform().setLocalScale({1, 1, 1});
    o.setActive(true);
}

void ShopManager::nameLabel(const std::string& key) { setText(playerName, key, true); }

// Visits every ball so that at most one normal model stays visible; an id outside the list hides
// them all.
void ShopManager::showBall(int id) {
    for (size_t n = 0; n < ballSkins.size(); ++n) {
        BallInfo& b = ballSkins[n];
        if (static_cast<int>(n) == id) {
            if (BallConstantForce* f = ballForceScript.get()) {
                // The force script is given both models of the chosen ball, while the fever model
                // itself starts hidden below.
                f->normalBall = b.ballModel;
                f->fireBall = b.ballFeverModel;
            }
            show(b.ballModel, true);
        } else {
            show(b.ballModel, false);
        }
        show(b.ballFeverModel, false);
    }
}

// --- Start, loads ----------------------------------------------------------------------------

void ShopManager::SpawnRandomSceneCurrentCharacter() {
    currentCharaterSkin = prefs::get(prefs::currentCharaterSkin);
    currentCustomCharacterSkin = prefs::get(prefs::currentCustomCharacterSkin);
    const int id = checked(Kind::Skin, currentCharaterSkin, skinModels.size());
    GameObject* parent = randomParent.get();
    // The index test has to come first, since the last condition already reads the list with it.
    if (id < 0 || !parent || !skinModels[static_cast<size_t>(id)].playerModel) return;
    // This character hangs under randomParent and is not recorded in currentCharacter, so
    // placeCharacter will not remove it later.
    GameObject& o = world().instantiate(skinModels[static_cast<size_t>(id)].playerModel, parent);
    o.transform().setLocalPosition({-4.7f, -0.6f, -2.57f});
    o.transform().setLocalScale({0.7f, 0.7f, 0.7f});
    o.setActive(true);
}

void ShopManager::LoadBall() {
    currentBallID = prefs::get(prefs::currentBallID);
    const int id = checked(Kind::Ball, currentBallID, ballSkins.size());
    // The checked index is taken over before SetupButtons, which picks the ball's record by
    // currentBallID.
    if (id >= 0) currentBallID = id;
    // Runs even without a usable ball, because it also refreshes the controls of the other kinds.
    SetupButtons();
    if (id < 0) return;
    showBall(id);
    track("game_played_with_ball_" + ballSkins[static_cast<size_t>(id)].ballName);
}

void ShopManager::LoadCharacter() {
    currentCharaterSkin = prefs::get(prefs::currentCharaterSkin);
    currentCustomCharacterSkin = prefs::get(prefs::currentCustomCharacterSkin);
    const int skin = checked(Kind::Skin, currentCharaterSkin, skinModels.size());
    if (skin < 0) return;
    currentCharaterSkin = skin;
    int custom = -1;
    // Skin 0 has no model of its own here; the custom model chosen separately is placed instead.
    if (skin == 0) {
        custom = checked(Kind::CustomModel, currentCustomCharacterSkin, customSkinModels.size());
        // Without any custom model this stops before a character is placed, the preference is
        // written or the buttons are set.
        if (custom < 0) return;
        currentCustomCharacterSkin = custom;
        nameLabel(customSkinModels[static_cast<size_t>(custom)].playerName);
        placeCharacter(customSkinModels[static_cast<size_t>(custom)].playerModel);
    } else {
        placeCharacter(skinModels[static_cast<size_t>(skin)].playerModel);
    }
    // Writes the checked index back, so a stored value that had to be corrected does not return at
    // the next load.
    prefs::set(prefs::currentCharaterSkin, currentCharaterSkin);
    SetupButtons();
    if (skin != 0) {
        SetPlayerName(skin);
        track("game_played_with_skin_" + skinModels[static_cast<size_t>(skin)].playerName);
    } else {
        nameLabel(customSkinModels[static_cast<size_t>(custom)].playerName);
        track("game_played_with_custom_skin_" +
              customSkinModels[static_cast<size_t>(custom)].playerName);
        // Only after placeCharacter, since the accessories hang on anchors of the new object.
        // Other skins get none here.
        EnableHat();
        EnableGlasses();
        if (ShopMenu* m = _shopMenu.get()) m->ShowCustomCharacterButtons();
    }
}

// Each kind alone: an empty list leaves the other kind as worn. `checked` logs a stored index
// outside the list, once per kind.
void ShopManager::EnableHat() {
    GameObject* character = currentCharacter.get();
    // The result serves only to detect an unusable list; the index actually worn is worked out
    // again in wearStoredAccessories.
    if (checked(Kind::Hat, prefs::get(prefs::currentCustomHat), customHatsModels.size()) < 0 ||
        !character)
        return;
    wearStoredAccessories(world(), *character, customHatsModels, {});
}

void ShopManager::wearStoredAccessories(World& w, GameObject& character,
                                        const std::vector<CustomHatsInfo>& hats,
                                        const std::vector<CustomGlassesInfo>& glasses) {
    auto index = [](int stored, size_t size) {
        // A stored index outside the list falls back to 0: with five entries, both 7 and -1 give
        // 0.
        return stored >= 0 && static_cast<size_t>(stored) < size ? stored : 0;
    };
    if (!hats.empty())
        wearAccessory(
            w, character,
            hats[static_cast<size_t>(index(prefs::get(prefs::currentCustomHat), hats.size()))]
                .hatModel,
            true, false);
    if (!glasses.empty()) {
        const int id = index(prefs::get(prefs::currentCustomGlasses), glasses.size());
        // Entry 0 means no glasses, so a stored index that fell back to 0 takes them off. Hats
        // have no such entry, and hat 0 is put on like any other.
        wearAccessory(w, character, glasses[static_cast<size_t>(id)].glassesModel, false, id == 0);
    }
}

void ShopManager::EnableGlasses() {
    GameObject* character = currentCharacter.get();
    if (checked(Kind::Glasses, prefs::get(prefs::currentCustomGlasses),
                customGlassesModels.size()) < 0 ||
        !character)
        return;
    wearStoredAccessories(world(), *character, {}, customGlassesModels);
}

// For skin 0 the name comes from currentCustomCharacterSkin, so that has to be up to date before
// the call, as it is in NextCharacter.
void ShopManager::SetPlayerName(int ID) {
    if (ID != 0) {
        const int id = checked(Kind::Skin, ID, skinModels.size());
        if (id >= 0) nameLabel(skinModels[static_cast<size_t>(id)].playerName);
        return;
    }
    const int custom =
        checked(Kind::CustomModel, currentCustomCharacterSkin, customSkinModels.size());
    if (custom >= 0) nameLabel(customSkinModels[static_cast<size_t>(custom)].playerName);
}

// --- Browsing ----------------------------------------------------------------------------------

void ShopManager::NextCharacter(int ID) {
    const int id = checked(Kind::Skin, ID, skinModels.size());
    if (id < 0) return;
    // Lets a video completed later unlock this entry; without the flag the handler refuses it.
    browsed_[static_cast<int>(Kind::Skin)] = true;
    nextCharacterSkin = id;
    if (id != 0) {
        placeCharacter(skinModels[static_cast<size_t>(id)].playerModel);
    } else {
        // Browsing skin 0 shows the stored custom model, not the one last previewed. With no
        // custom models the index returns to 0 and the character on stage stays.
        currentCustomCharacterSkin =
            checked(Kind::CustomModel, prefs::get(prefs::currentCustomCharacterSkin),
                    customSkinModels.size());
        if (currentCustomCharacterSkin >= 0)
            placeCharacter(
                customSkinModels[static_cast<size_t>(currentCustomCharacterSkin)].playerModel);
        else
            currentCustomCharacterSkin = 0;
    }
    SetPlayerName(id);

    const ShopSkinsInfo& s = skinModels[static_cast<size_t>(id)];
    const Group g = skinGroup(*this);
    g.applyState(kBrowseSkin, s);
    // Progress is shown only for dollar and other locked skins. For owned and video skins the text
    // is cleared, or that of the last locked skin would remain.
    if (const EntryState st = stateOf(s);
        st == EntryState::Dollars || st == EntryState::OtherLocked)
        SetupProgress(id);
    else
        setText(progressionText, "", false);
    // Compares with the stored skin, so the mark follows what was selected and not what is being
    // previewed.
    g.applyWorn(kBrowseSkin, s, prefs::get(prefs::currentCharaterSkin) == id);
    if (id != 0) {
        if (ShopMenu* m = _shopMenu.get()) m->HideCustomCharacterButtons();
    } else {
        if (ShopMenu* m = _shopMenu.get()) m->ShowCustomCharacterButtons();
        // The character was just replaced, so the stored accessories are put on again; only the
        // custom models get them.
        EnableHat();
        EnableGlasses();
    }
    localize(unlockRuleText);
}

void ShopManager::NextCustomSkin(int ID) {
    const int id = checked(Kind::CustomModel, ID, customSkinModels.size());
    if (id < 0) return;
    browsed_[static_cast<int>(Kind::CustomModel)] = true;
    nextCustomCharacterSkin = id;
    const CustomSkinInfo& m = customSkinModels[static_cast<size_t>(id)];
    placeCharacter(m.playerModel);
    const Group g = customGroup(*this);
    g.applyState(kBrowseCustom, m);
    // As in NextCharacter, this comes after the state row because it hides buttons that row may
    // have shown.
    g.applyWorn(kBrowseCustom, m, prefs::get(prefs::currentCustomCharacterSkin) == id);
    nameLabel(m.playerName);
    // Puts on the stored hat and glasses, so an accessory that was only being previewed is dropped
    // when the model changes.
    EnableHat();
    EnableGlasses();
}

// Shared by hats and glasses. The worn argument is the stored choice, while next refers to the
// member that remembers the browsed index for a later select or unlock.
template <class Record>
void ShopManager::browseAccessory(const std::vector<Record>& list, Kind kind, int ID, int& next,
                                  int worn) {
    const int id = checked(kind, ID, list.size());
    if (id < 0) return;
    browsed_[static_cast<int>(kind)] = true;
    const Record& r = list[static_cast<size_t>(id)];
    const bool hat = kind == Kind::Hat;
    placeAccessory(modelOf(r), hat, !hat && id == 0);  // glasses 0 are none
    // Only the browsed index changes; the stored choice stays until SelectHat or SelectGlasses
    // writes it.
    next = id;
    const Group g = hat ? hatGroup(*this) : glassesGroup(*this);
    g.applyState(kBrowseAccessory, r);
    g.applyWorn(kBrowseAccessory, r, worn == id);
    nameLabel(displayName(r));
}

void ShopManager::NextHat(int ID) {
    browseAccessory(customHatsModels, Kind::Hat, ID, nextCustomHat,
                    prefs::get(prefs::currentCustomHat));
}

void ShopManager::NextGlasses(int ID) {
    browseAccessory(customGlassesModels, Kind::Glasses, ID, nextCustomGlasses,
                    prefs::get(prefs::currentCustomGlasses));
}

void ShopManager::NextBall(int ID) {
    const int id = checked(Kind::Ball, ID, ballSkins.size());
    if (id < 0) return;
    browsed_[static_cast<int>(Kind::Ball)] = true;
    // Unlike the other kinds, browsing a ball moves the current index too, because SetupButtons
    // takes the ball's record from it. The preference is untouched, so LoadBall returns to the
    // stored ball.
    currentBallID = id;
    nextBallSKinID = id;
    showBall(id);
    nameLabel(ballSkins[static_cast<size_t>(id)].ballName);
    SetupButtons();
}

// --- Controls ------------------------------------------------------------------------------------

// Each kind's controls by its worn entry's state; the worn mark is due when the stored choice is
// the browsed index.
void ShopManager::SetupButtons() {
    auto buttons = [&](Kind kind, const Group& g, const Table& t, const auto& list, int worn,
                       prefs::IntKey stored, int browsed) {
        // Needed before the next line, which uses the checked index directly and would have no
        // entry to refer to.
        if (list.empty()) return;
        const auto& r = list[static_cast<size_t>(checked(kind, worn, list.size()))];
        g.applyState(t, r);
        g.applyWorn(t, r, prefs::get(stored) == browsed);
    };
    buttons(Kind::Skin, skinGroup(*this), kSkinButtons, skinModels, currentCharaterSkin,
            prefs::currentCharaterSkin, nextCharacterSkin);
    // With ball 2 stored, browsing ball 4 sets the controls from ball 4 and hides the worn mark,
    // since 2 is not 4. After SelectBall the stored index is 4 and the mark appears.
    buttons(Kind::Ball, ballGroup(*this), kBallButtons, ballSkins, currentBallID,
            prefs::currentBallID, nextBallSKinID);
    buttons(Kind::CustomModel, customGroup(*this), kCustomButtons, customSkinModels,
            currentCustomCharacterSkin, prefs::currentCustomCharacterSkin, nextCustomCharacterSkin);
    buttons(Kind::Hat, hatGroup(*this), kHatButtons, customHatsModels, currentCustomHat,
            prefs::currentCustomHat, nextCustomHat);
    buttons(Kind::Glasses, glassesGroup(*this), kGlassesButtons, customGlassesModels,
            currentCustomGlasses, prefs::currentCustomGlasses, nextCustomGlasses);
}

// --- Selecting and wearing -------------------------------------------------------------------

void ShopManager::SelectCharacter() { prefs::set(prefs::currentCharaterSkin, currentCharaterSkin); }

void ShopManager::SelectCustomCharacter() {
    // Stored before SetupButtons, which compares the preference with the browsed index to decide
    // on the worn mark. The hat and glasses versions depend on the same order.
    prefs::set(prefs::currentCustomCharacterSkin, nextCustomCharacterSkin);
    SetupButtons();
}

void ShopManager::SelectHat() {
    prefs::set(prefs::currentCustomHat, nextCustomHat);
    SetupButtons();
}

void ShopManager::SelectGlasses() {
    prefs::set(prefs::currentCustomGlasses, nextCustomGlasses);
    SetupButtons();
}

void ShopManager::SelectBall() {
    // LoadBall starts by reading this preference, so without the write it would bring back the
    // previously stored ball.
    prefs::set(prefs::currentBallID, currentBallID);
    LoadBall();
}

void ShopManager::SetupCharacter() {
    // Turns the browsed skin into the worn one: the index is stored and the model placed. An
    // unusable index leaves everything as it was.
    const int next = checked(Kind::Skin, nextCharacterSkin, skinModels.size());
    if (next < 0) return;
    currentCharaterSkin = next;
    if (next != 0) {
        prefs::set(prefs::currentCharaterSkin, next);
        SetPlayerName(next);
        placeCharacter(skinModels[static_cast<size_t>(next)].playerModel);
    } else {
        const int custom = checked(Kind::CustomModel, prefs::get(prefs::currentCustomCharacterSkin),
                                   customSkinModels.size());
        // Skin 0 is stored even when there is no custom model to place; in that case the character
        // and name on screen stay.
        prefs::set(prefs::currentCharaterSkin, 0);
        if (custom >= 0) {
            currentCustomCharacterSkin = custom;
            const CustomSkinInfo& m = customSkinModels[static_cast<size_t>(custom)];
            nameLabel(m.playerName);
            placeCharacter(m.playerModel);
        }
    }
    // Last, because the worn mark depends on the preference written above.
    SetupButtons();
}

// Sends the same event as LoadBall but leaves the stage and the controls alone.
void ShopManager::TrackWhichBallIsUsed() {
    const int id = checked(Kind::Ball, currentBallID, ballSkins.size());
    if (id >= 0) track("game_played_with_ball_" + ballSkins[static_cast<size_t>(id)].ballName);
}

void ShopManager::LoadNextScene() { world().scenes().loadSceneInBackground(1); }

}  // namespace zg
