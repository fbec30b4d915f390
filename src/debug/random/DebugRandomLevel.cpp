/*
 * Provides debug tools for random levels: forced spawns, a panel to choose them, a button that
 * swaps debug popups, a panel that consumes or restores pins, and a text overlay of the running
 * level. The spawn choices live in one static state, which the options panel edits, TryGetOverride
 * consumes as things spawn, and the overlay reads back. The pin panel compares the controller's
 * levels with cached scores and repaints after its own changes. The overlay polls game, level
 * manager and controller on a timer and rebuilds its text from scratch, except for the spawn slots
 * and rewards, which it gathers once.
 */
#include "debug/random/DebugRandomLevel.h"

#include "debug/toggles/DebugTogglesPerSession.h"
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "features/carnival/random/RandomLevelController.h"
#include "features/carnival/random/RandomLevelWheel.h"
#include "framework/runtime/RoutineRunner.h"
#include "hud/playerlevel/PlayerLevelConfigSO.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/popups/PopupHost.h"
#include "ui/views/ContentTag.h"
#include "world/boxes/CurrencyBox.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(DebugRandomLevelDraftOptions);
REGISTER_COMPONENT(DebugShowRandomLevelOptionsButton);
REGISTER_COMPONENT(DebugRandomLevelPinOptions);
REGISTER_COMPONENT(DebugRandomLevelInfoPopup);

namespace {

constexpr auto EmDash = "\u2014";

// substr cuts the length at the end of the text, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The size test has to come first: for a shorter text the unsigned subtraction would wrap round
// and substr would throw.
bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto lower = [](std::string_view from) {
        std::string to(from);
        // std::tolower is undefined for negative values other than EOF, so the characters are
        // taken as unsigned char.
        std::ranges::transform(to, to.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return to;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

/// The level file's block id of an object's definition, else the object's name.
std::string BlockIdOf(const BlockObject& block)
{
    return block.BlockId().empty() ? block.Name() : block.BlockId();
}

// Collects the spawn names of the options that isActive accepts by index. With normalise set, the
// names lose their block prefix and armour marks, so they can be compared with ids that went
// through NormalizeBlockId too.
std::vector<std::string> SpawnNamesOf(
    const std::vector<DebugSpawnOverrides::Override>& options, const std::function<bool(int)>& isActive, bool normalise)
{
    std::vector<std::string> names;
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (isActive(static_cast<int>(index))) {
            names.push_back(normalise ? DebugRandomLevelInfoPopup::NormalizeBlockId(options[index].SpawnName)
                                      : options[index].SpawnName);
        }
    }
    return names;
}

} // namespace

// The spawn overrides

const std::vector<DebugSpawnOverrides::Override>& DebugSpawnOverrides::PigOptions()
{
    // An option is known elsewhere by its index in this list: the active sets, the row's current
    // index and TryGetOverride all use it. Reordering the entries changes what a stored index
    // means. The first string is for display, the second is what gets spawned.
    static const std::vector<Override> options{
        {"Piglette", "RoskPiglette"}, {"Boom Piglette", "RoskBoomPiglette"}, {"Ninja Piglette", "RoskNinjaPiglette"}};
    return options;
}

const std::vector<DebugSpawnOverrides::Override>& DebugSpawnOverrides::FlyingPigOptions()
{
    static const std::vector<Override> options{
        {"Jetpack", "RoskJetpackPiglette"}, {"Heli", "RoskHeliPiglette"}, {"Space", "RoskSpacePiglette"}};
    return options;
}

const std::vector<DebugSpawnOverrides::Override>& DebugSpawnOverrides::BoxOptions()
{
    // Plain and armoured boxes are separate options here, although the overlay's block lists treat
    // them as the same block.
    static const std::vector<Override> options{{"TNT", "BLOCK_ROSK_VEDURIR_TNT_4X4"},
        {"TNT Armored", "BLOCK_ROSK_VEDURIR_TNT_4X4_ARMORED"}, {"Anti-gravity", "BLOCK_ANTI_GRAVITY_BOX"},
        {"Anti-gravity Armor", "BLOCK_ANTI_GRAVITY_BOX_ARMORED"}, {"Coin", "BLOCK_COIN_BOX"},
        {"Coin Armored", "BLOCK_COIN_BOX_ARMORED"}, {"Ticket", "BLOCK_TICKET_BOX"},
        {"Ticket Armored", "BLOCK_TICKET_BOX_ARMORED"}, {"Vortex", "BLOCK_VORTEX_BOX"},
        {"Vortex Armored", "BLOCK_VORTEX_BOX_ARMORED"}, {"Pig In Box", "RoskPigletteInBox"}};
    return options;
}

const std::vector<std::string>& DebugSpawnOverrides::PigDefinitions()
{
    // Any of these definitions can be replaced by a chosen pig, whereas flying pigs and boxes each
    // answer to a single definition.
    static const std::vector<std::string> definitions{
        "ROSK_PIG_RANDOM", "ROSK_OUTSIDER_PIG_RANDOM", "ROSK_PIG_SPECIAL_RANDOM", "ROSK_PIG_SPECIAL_OUTSIDER_RANDOM"};
    return definitions;
}

// The one state behind the static methods, shared by the options panel, the spawning code that
// asks for overrides and the overlay.
DebugSpawnOverrides::State DebugSpawnOverrides::s;

// Replaces the whole state, spawn counts included; ClearAll resets just the choices and amounts.
void DebugSpawnOverrides::Reset()
{
    s = State();
}

// Holds the amount between 1 and MaxAmount, so the panel's Less and More can pass amount - 1 or
// amount + 1 without checking the ends.
void DebugSpawnOverrides::SetPigAmount(int amount)
{
    s.pigAmount = std::clamp(amount, 1, MaxAmount);
}

void DebugSpawnOverrides::SetFlyingPigAmount(int amount)
{
    s.flyingPigAmount = std::clamp(amount, 1, MaxAmount);
}

void DebugSpawnOverrides::SetBoxAmount(int amount)
{
    s.boxAmount = std::clamp(amount, 1, MaxAmount);
}

// erase returns how many entries it removed, so 0 means the option was off and is now added.
void DebugSpawnOverrides::Flip(std::set<int>& options, int index)
{
    if (!options.erase(index)) {
        options.insert(index);
    }
}

// Counts as off when no toggles component can be found.
bool DebugSpawnOverrides::AllVudidActive()
{
    const Ref<DebugTogglesPerSession> toggles = DebugTogglesPerSession::Find();
    return toggles && toggles->GetDebugToggleState(DebugToggleType::AllVudidForDraft);
}

bool DebugSpawnOverrides::LevelUpButtonActive()
{
    const Ref<DebugTogglesPerSession> toggles = DebugTogglesPerSession::Find();
    return toggles && toggles->GetDebugToggleState(DebugToggleType::EnableLevelUpButton);
}

// Empties the choices, puts the amounts back to 1 and switches off the toggle for the draft. The
// spawn counts stay, so overrides used up before are still used up until ResetSpawnCounts runs.
void DebugSpawnOverrides::ClearAll()
{
    s.activePigs.clear();
    s.activeFlyingPigs.clear();
    s.activeBoxes.clear();
    s.pigAmount = s.flyingPigAmount = s.boxAmount = 1;
    if (const Ref<DebugTogglesPerSession> toggles = DebugTogglesPerSession::Find()) {
        toggles->SetDebugToggle(DebugToggleType::AllVudidForDraft, false);
    }
}

// Makes the full amounts available again. Without this call a kind that has reached its amount is
// no longer overridden.
void DebugSpawnOverrides::ResetSpawnCounts()
{
    s.pigSpawnCount = s.flyingPigSpawnCount = s.boxSpawnCount = 0;
}

// Draws a position and walks to it, as a set has no index access: from {0, 2}, position 1 gives
// option 2. The set must not be empty, or the end iterator would be dereferenced.
int DebugSpawnOverrides::PickRandom(const std::set<int>& options)
{
    auto chosen = options.begin();
    std::advance(chosen, Random::Range(0, static_cast<int>(options.size())));
    return *chosen;
}

// Tells a spawn definition what to become. With a pig amount of 2 and two pigs chosen, the first
// two matching pig definitions each get a random one of the chosen pigs and the third call returns
// false. On false, spawnName is cleared, so the caller has to keep its own definition.
bool DebugSpawnOverrides::TryGetOverride(std::string_view definition, std::string& spawnName)
{
    // Shared tail of the three cases. It counts the override as used at once, whether or not the
    // caller goes on to spawn it. PickRandom needs a non-empty set, so the tests for an active
    // kind must stay ahead of it.
    const auto take = [&](const std::set<int>& active, const std::vector<Override>& options, int& count) {
        spawnName = options[static_cast<std::size_t>(PickRandom(active))].SpawnName;
        ++count;
        return true;
    };
    if (FlyingPigActive() && definition == FlyingPigDefinition && s.flyingPigSpawnCount < s.flyingPigAmount) {
        return take(s.activeFlyingPigs, FlyingPigOptions(), s.flyingPigSpawnCount);
    }
    if (PigActive() && std::ranges::count(PigDefinitions(), definition) > 0 && s.pigSpawnCount < s.pigAmount) {
        return take(s.activePigs, PigOptions(), s.pigSpawnCount);
    }
    if (BoxActive() && definition == BoxDefinition && s.boxSpawnCount < s.boxAmount) {
        return take(s.activeBoxes, BoxOptions(), s.boxSpawnCount);
    }
    spawnName.clear();
    return false;
}

// The options panel

void DebugRandomLevelDraftOptions::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_openButton", m_openButton);
    fields.Add("m_optionsPanel", m_optionsPanel);
    fields.Add("m_summaryText", m_summaryText);
    fields.Add("m_pigLabel", m_pig.label);
    fields.Add("m_pigToggleButton", m_pig.toggleButton);
    fields.Add("m_pigAmountLabel", m_pig.amountLabel);
    fields.Add("m_flyingPigLabel", m_flyingPig.label);
    fields.Add("m_flyingPigToggleButton", m_flyingPig.toggleButton);
    fields.Add("m_flyingPigAmountLabel", m_flyingPig.amountLabel);
    fields.Add("m_boxLabel", m_box.label);
    fields.Add("m_boxToggleButton", m_box.toggleButton);
    fields.Add("m_boxAmountLabel", m_box.amountLabel);
    fields.Method("Previous", this, &DebugRandomLevelDraftOptions::Previous);
    fields.Method("Next", this, &DebugRandomLevelDraftOptions::Next);
    fields.Method("ToggleOption", this, &DebugRandomLevelDraftOptions::ToggleOption);
    fields.Method("Less", this, &DebugRandomLevelDraftOptions::Less);
    fields.Method("More", this, &DebugRandomLevelDraftOptions::More);
    fields.Method("ClearAll", this, &DebugRandomLevelDraftOptions::ClearAll);
}

// Returns a reference to the member row itself; a kind other than the two pig kinds falls through
// to the box row.
DebugRandomLevelDraftOptions::Row& DebugRandomLevelDraftOptions::RowOf(Kind kind)
{
    return kind == Kind::Pig ? m_pig : kind == Kind::FlyingPig ? m_flyingPig : m_box;
}

// The toggle buttons give up their own transition so that their look is left to ColourButton,
// which shows whether an option is on.
void DebugRandomLevelDraftOptions::OnStart()
{
    for (const Row* row : {&m_pig, &m_flyingPig, &m_box}) {
        if (row->toggleButton) {
            row->toggleButton->SetTransition(Selectable::Transition::None);
        }
    }
    if (m_optionsPanel) {
        m_optionsPanel->SetActive(false);
    }
    SetOpenButtonText();
    RefreshAllRows();
}

// The panel comes back closed whenever the component is enabled, even if it was open before. The
// click listener is added here and removed in OnDisable, so repeated enabling doesn't stack
// listeners and make one click toggle twice.
void DebugRandomLevelDraftOptions::OnEnable()
{
    if (m_openButton) {
        m_openButton->onClick.Add(this, &DebugRandomLevelDraftOptions::TogglePanel);
    }
    m_draftOptionsOpened = false;
    if (m_optionsPanel) {
        m_optionsPanel->SetActive(false);
    }
    SetOpenButtonText();
    RefreshAllRows();
}

void DebugRandomLevelDraftOptions::OnDisable()
{
    if (m_openButton) {
        m_openButton->onClick.RemoveAll(this);
    }
}

void DebugRandomLevelDraftOptions::SetOpenButtonText()
{
    if (const Ref<TextLabel> label = m_openButton ? m_openButton->GetComponentInChildren<TextLabel>() : nullptr) {
        label->SetText(m_draftOptionsOpened ? "Close Draft Options" : "Open Draft Options");
    }
}

void DebugRandomLevelDraftOptions::TogglePanel()
{
    m_draftOptionsOpened = !m_draftOptionsOpened;
    if (m_optionsPanel) {
        m_optionsPanel->SetActive(m_draftOptionsOpened);
    }
    SetOpenButtonText();
    // The rows are painted one frame after the panel becomes active. Closing needs no repaint, as
    // the next opening does one.
    if (m_draftOptionsOpened) {
        RoutineRunner::DoNextFrame(this, [this] { RefreshAllRows(); });
    }
}

// Gathers options, current index, amount and state for one kind, then paints its row. The row
// shows one option at a time while several can be active, so the colour speaks for the shown
// option and the summary lists the whole pool.
void DebugRandomLevelDraftOptions::RefreshRow(Kind kind)
{
    const Row& row = RowOf(kind);
    const auto& options = kind == Kind::Pig ? DebugSpawnOverrides::PigOptions()
        : kind == Kind::FlyingPig           ? DebugSpawnOverrides::FlyingPigOptions()
                                            : DebugSpawnOverrides::BoxOptions();
    const int index = kind == Kind::Pig ? DebugSpawnOverrides::PigIndex()
        : kind == Kind::FlyingPig       ? DebugSpawnOverrides::FlyingPigIndex()
                                        : DebugSpawnOverrides::BoxIndex();
    const int amount = kind == Kind::Pig ? DebugSpawnOverrides::PigAmount()
        : kind == Kind::FlyingPig        ? DebugSpawnOverrides::FlyingPigAmount()
                                         : DebugSpawnOverrides::BoxAmount();
    const bool on = kind == Kind::Pig ? DebugSpawnOverrides::IsPigOptionActive(index)
        : kind == Kind::FlyingPig     ? DebugSpawnOverrides::IsFlyingPigOptionActive(index)
                                      : DebugSpawnOverrides::IsBoxOptionActive(index);
    // The labels are optional, and a missing one just leaves its part of the row unpainted.
    if (row.label) {
        row.label->SetText(options[static_cast<std::size_t>(index)].DisplayName);
    }
    if (row.amountLabel) {
        row.amountLabel->SetText(std::to_string(amount));
    }
    ColourButton(row.toggleButton, on);
    RefreshSummary();
}

void DebugRandomLevelDraftOptions::RefreshAllRows()
{
    RefreshRow(Kind::Pig);
    RefreshRow(Kind::FlyingPig);
    RefreshRow(Kind::Box);
}

// Steps the row to the option before. kindIndex must be the number of a Kind value; another number
// matches no case and changes no index.
void DebugRandomLevelDraftOptions::Previous(int kindIndex)
{
    const auto kind = static_cast<Kind>(kindIndex);
    // The length is added before the remainder because % keeps a negative sign in C++: with 3
    // options, index 0 steps to -1, then (-1 + 3) % 3 gives 2, the last option.
    const auto wrap
        = [](int index, std::size_t length) { return (index + static_cast<int>(length)) % static_cast<int>(length); };
    switch (kind) {
    case Kind::Pig:
        DebugSpawnOverrides::SetPigIndex(
            wrap(DebugSpawnOverrides::PigIndex() - 1, DebugSpawnOverrides::PigOptions().size()));
        break;
    case Kind::FlyingPig:
        DebugSpawnOverrides::SetFlyingPigIndex(
            wrap(DebugSpawnOverrides::FlyingPigIndex() - 1, DebugSpawnOverrides::FlyingPigOptions().size()));
        break;
    case Kind::Box:
        DebugSpawnOverrides::SetBoxIndex(
            wrap(DebugSpawnOverrides::BoxIndex() - 1, DebugSpawnOverrides::BoxOptions().size()));
        break;
    }
    RefreshRow(kind);
}

// Steps forward and wraps at the end: with 3 options, index 2 gives 3 % 3 = 0. It changes what the
// row shows, not which options are active.
void DebugRandomLevelDraftOptions::Next(int kindIndex)
{
    const auto kind = static_cast<Kind>(kindIndex);
    switch (kind) {
    case Kind::Pig:
        DebugSpawnOverrides::SetPigIndex(
            (DebugSpawnOverrides::PigIndex() + 1) % static_cast<int>(DebugSpawnOverrides::PigOptions().size()));
        break;
    case Kind::FlyingPig:
        DebugSpawnOverrides::SetFlyingPigIndex((DebugSpawnOverrides::FlyingPigIndex() + 1)
            % static_cast<int>(DebugSpawnOverrides::FlyingPigOptions().size()));
        break;
    case Kind::Box:
        DebugSpawnOverrides::SetBoxIndex(
            (DebugSpawnOverrides::BoxIndex() + 1) % static_cast<int>(DebugSpawnOverrides::BoxOptions().size()));
        break;
    }
    RefreshRow(kind);
}

// Flips the option the row shows and reads the state back afterwards, so the colour follows what
// was stored.
void DebugRandomLevelDraftOptions::ToggleOption(int kindIndex)
{
    const auto kind = static_cast<Kind>(kindIndex);
    bool on = false;
    switch (kind) {
    case Kind::Pig:
        DebugSpawnOverrides::TogglePigOption(DebugSpawnOverrides::PigIndex());
        on = DebugSpawnOverrides::IsPigOptionActive(DebugSpawnOverrides::PigIndex());
        break;
    case Kind::FlyingPig:
        DebugSpawnOverrides::ToggleFlyingPigOption(DebugSpawnOverrides::FlyingPigIndex());
        on = DebugSpawnOverrides::IsFlyingPigOptionActive(DebugSpawnOverrides::FlyingPigIndex());
        break;
    case Kind::Box:
        DebugSpawnOverrides::ToggleBoxOption(DebugSpawnOverrides::BoxIndex());
        on = DebugSpawnOverrides::IsBoxOptionActive(DebugSpawnOverrides::BoxIndex());
        break;
    }
    const Ref<Button> button = RowOf(kind).toggleButton;
    if (button) {
        RefreshSummary();
        // The button is coloured one frame after the click. The lambda takes copies of button and
        // on, so a later click can't change what this one paints.
        RoutineRunner::DoNextFrame(this, [this, button, on] { ColourButton(button, on); });
    }
}

// The setter does the clamping, so pressing this at amount 1 leaves it at 1 and the row is just
// painted again.
void DebugRandomLevelDraftOptions::Less(int kindIndex)
{
    const auto kind = static_cast<Kind>(kindIndex);
    switch (kind) {
    case Kind::Pig:
        DebugSpawnOverrides::SetPigAmount(DebugSpawnOverrides::PigAmount() - 1);
        break;
    case Kind::FlyingPig:
        DebugSpawnOverrides::SetFlyingPigAmount(DebugSpawnOverrides::FlyingPigAmount() - 1);
        break;
    case Kind::Box:
        DebugSpawnOverrides::SetBoxAmount(DebugSpawnOverrides::BoxAmount() - 1);
        break;
    }
    RefreshRow(kind);
}

void DebugRandomLevelDraftOptions::More(int kindIndex)
{
    const auto kind = static_cast<Kind>(kindIndex);
    switch (kind) {
    case Kind::Pig:
        DebugSpawnOverrides::SetPigAmount(DebugSpawnOverrides::PigAmount() + 1);
        break;
    case Kind::FlyingPig:
        DebugSpawnOverrides::SetFlyingPigAmount(DebugSpawnOverrides::FlyingPigAmount() + 1);
        break;
    case Kind::Box:
        DebugSpawnOverrides::SetBoxAmount(DebugSpawnOverrides::BoxAmount() + 1);
        break;
    }
    RefreshRow(kind);
}

// Clears the shared choices first and then repaints, since the rows read them back. The option
// each row shows stays the same.
void DebugRandomLevelDraftOptions::ClearAll()
{
    DebugSpawnOverrides::ClearAll();
    RefreshAllRows();
}

// Prefers a ColorToggleTag, even an inactive one, and leaves the look to it. Without a tag, the
// first image below the button is tinted.
void DebugRandomLevelDraftOptions::ColourButton(const Ref<Button>& button, bool on) const
{
    if (!button) {
        return;
    }
    if (const Ref<ColorToggleTag> tag = button->GetComponentInChildren<ColorToggleTag>(Inactive::Include)) {
        tag->SetContent(on);
        return;
    }
    for (const Ref<Image>& image : button->GetComponentsInChildren<Image>(Inactive::Include)) {
        // The search in children can return the image on the button's own object; it is passed
        // over so that the tint goes to a child image instead.
        if (image->GetGameObject() != button->GetGameObject()) {
            image->SetColor(on ? ActiveColor : InactiveColor);
            return;
        }
    }
}

// Builds one line per kind under a heading, with a dash for a kind that has no choice. With
// Jetpack and Heli chosen and an amount of 2, the middle line reads "Flying Pig: Jetpack, Heli
// x2".
std::string DebugRandomLevelDraftOptions::Summary()
{
    const auto line = [](std::string_view kind, const std::vector<DebugSpawnOverrides::Override>& options,
                          const std::function<bool(int)>& isActive, int amount) {
        std::string names = DebugRandomLevelInfoPopup::GetActiveOverrideNames(options, isActive);
        return fmt::format("{}: {} x{}", kind, names.empty() ? EmDash : names, amount);
    };
    std::string text = "OVERRIDE POOL:\n";
    text += line("Pig", DebugSpawnOverrides::PigOptions(), DebugSpawnOverrides::IsPigOptionActive,
                DebugSpawnOverrides::PigAmount())
        + "\n";
    text += line("Flying Pig", DebugSpawnOverrides::FlyingPigOptions(), DebugSpawnOverrides::IsFlyingPigOptionActive,
                DebugSpawnOverrides::FlyingPigAmount())
        + "\n";
    text += line("Box", DebugSpawnOverrides::BoxOptions(), DebugSpawnOverrides::IsBoxOptionActive,
        DebugSpawnOverrides::BoxAmount());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

void DebugRandomLevelDraftOptions::RefreshSummary()
{
    if (m_summaryText) {
        m_summaryText->SetText(Summary());
    }
}

// Switching the debug screen's popups

void DebugShowRandomLevelOptionsButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_clickAction", m_clickAction);
}

// Swaps between the random level options and the pair of general debug popups, according to
// m_clickAction. Popups are found by the type name of the object itself, so this code needs no
// popup class headers.
void DebugShowRandomLevelOptionsButton::OnClick()
{
    ButtonBase::OnClick();
    const auto close = [](std::string_view type) {
        for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
            if (popup && TypeName(typeid(*popup)) == type) {
                popup->Close();
            }
        }
    };
    const auto show = [](std::string_view type) {
        for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
            // A popup on its way out doesn't count as shown. Otherwise a quick switch back and
            // forth could find the closing one and end with none open.
            if (popup && TypeName(typeid(*popup)) == type && !popup->IsDisappearing()) {
                return;
            }
        }
        PopupHost::ShowByName(type);
    };
    if (m_clickAction == ButtonAction::OpenOptions) {
        close("DebugButtonsPopup");
        close("DebugTogglesPopup");
        show("DebugRandomLevelOptionsPopup");
    } else {
        close("DebugRandomLevelOptionsPopup");
        show("DebugButtonsPopup");
        show("DebugTogglesPopup");
    }
    // Runs after the popups are shown, so the back button and the info overlay end up above those
    // just opened.
    for (const std::string_view type : {"DebugBackButtonPopup", "DebugScreenInfoPopup"}) {
        for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
            if (popup && TypeName(typeid(*popup)) == type) {
                PopupHost::BringToFront(popup);
            }
        }
    }
}

// The pins of today's golden island

void DebugRandomLevelPinOptions::PinRow::Describe(Fields& fields)
{
    fields.Add("RestoreButton", RestoreButton);
    fields.Add("ConsumeButton", ConsumeButton);
    fields.Add("StateLabel", StateLabel);
    fields.Add("PinRowParent", PinRowParent);
}

void DebugRandomLevelPinOptions::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_openPinInfoButton", m_openPinInfoButton);
    fields.Add("m_pinGrid", m_pinGrid);
    fields.Add("m_pinRows", m_pinRows);
    fields.Add("m_restoreAllButton", m_restoreAllButton);
    fields.Add("m_consumeAllButton", m_consumeAllButton);
    fields.Add("m_refreshAllButton", m_refreshAllButton);
    fields.Add("m_noPinsText", m_noPinsText);
}

// Brings grid and button text in line with m_pinGridOpened, then asks for fresh data.
void DebugRandomLevelPinOptions::OnStart()
{
    if (m_pinGrid) {
        m_pinGrid->GetGameObject()->SetActive(m_pinGridOpened);
    }
    if (const Ref<TextLabel> label
        = m_openPinInfoButton ? m_openPinInfoButton->GetComponentInChildren<TextLabel>() : nullptr) {
        label->SetText(m_pinGridOpened ? "Close Pin Info" : "Open Pin Info");
    }
    RequestRefreshPins();
}

// A row stands for the level at the same index in today's list, so the order of m_pinRows decides
// which pin a button acts on.
void DebugRandomLevelPinOptions::OnEnable()
{
    if (m_openPinInfoButton) {
        m_openPinInfoButton->onClick.Add(this, &DebugRandomLevelPinOptions::TogglePinGrid);
    }
    for (std::size_t index = 0; index < m_pinRows.size(); ++index) {
        // Captured by value below, so each button keeps its own pin number after the loop has
        // moved on.
        const int pin = static_cast<int>(index);
        if (m_pinRows[index].RestoreButton) {
            m_pinRows[index].RestoreButton->onClick.Add(this, [this, pin] { RestorePin(pin); });
        }
        if (m_pinRows[index].ConsumeButton) {
            m_pinRows[index].ConsumeButton->onClick.Add(this, [this, pin] { ConsumePin(pin); });
        }
    }
    if (m_restoreAllButton) {
        m_restoreAllButton->onClick.Add(this, &DebugRandomLevelPinOptions::RestoreAllPins);
    }
    if (m_consumeAllButton) {
        m_consumeAllButton->onClick.Add(this, &DebugRandomLevelPinOptions::ConsumeAllPins);
    }
    if (m_refreshAllButton) {
        m_refreshAllButton->onClick.Add(this, &DebugRandomLevelPinOptions::RequestRefreshPins);
    }
}

// Undoes OnEnable, so a second enabling doesn't submit or restore twice per click. The row buttons
// and the refresh button lose all their listeners, also those that others have added.
void DebugRandomLevelPinOptions::OnDisable()
{
    for (const Ref<Button>& button : {m_openPinInfoButton, m_restoreAllButton, m_consumeAllButton}) {
        if (button) {
            button->onClick.RemoveAll(this);
        }
    }
    for (const PinRow& row : m_pinRows) {
        for (const Ref<Button>& button : {row.RestoreButton, row.ConsumeButton}) {
            if (button) {
                button->onClick.RemoveAllListeners();
            }
        }
    }
    if (m_refreshAllButton) {
        m_refreshAllButton->onClick.RemoveAllListeners();
    }
}

// Returns a pointer into the controller's own level set, so use it at once and don't store it. It
// is null without a controller or when the set can't be produced, and callers have to test for
// that.
const std::vector<RandomEventLevel>* DebugRandomLevelPinOptions::TodaysLevels() const
{
    const Ref<RandomLevelController> controller = RandomLevelController::Find();
    if (!controller) {
        return nullptr;
    }
    try {
        return &controller->GetDadaruRavudeLevels().Levels;
    } catch (const std::exception& error) {
        Log::Warning("Couldn't get golden island level set: {}", error.what());
        return nullptr;
    }
}

// Falls back on 0 when there is no controller or no episode. The score lookups, restores and
// submissions use this id as their key.
int DebugRandomLevelPinOptions::EpisodeId() const
{
    const Ref<RandomLevelController> controller = RandomLevelController::Find();
    const EpisodeItemDataPtr episode = controller ? controller->GetDadaruRavudeData() : nullptr;
    return episode ? episode->EpisodeId : 0;
}

// Copies the scores out of the cache, so later changes there don't reach the result. Nothing
// cached, no controller and a failed lookup look the same to the caller: nullopt.
std::optional<TournamentScores> DebugRandomLevelPinOptions::GetCurrentScores() const
{
    const Ref<RandomLevelController> controller = RandomLevelController::Find();
    if (!controller) {
        return std::nullopt;
    }
    try {
        const TournamentScores* scores = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(EpisodeId());
        return scores ? std::optional(*scores) : std::nullopt;
    } catch (const std::exception& error) {
        Log::Warning("Couldn't get random level scores: {}", error.what());
        return std::nullopt;
    }
}

// Refreshes the controller first and repaints right after, from whatever the controller and the
// score cache hold at that moment.
void DebugRandomLevelPinOptions::RequestRefreshPins()
{
    if (const Ref<RandomLevelController> controller = RandomLevelController::Find()) {
        controller->Refresh();
    }
    RefreshPinStates();
}

void DebugRandomLevelPinOptions::TogglePinGrid()
{
    m_pinGridOpened = !m_pinGridOpened;
    if (m_pinGrid) {
        m_pinGrid->GetGameObject()->SetActive(m_pinGridOpened);
    }
    if (const Ref<TextLabel> label
        = m_openPinInfoButton ? m_openPinInfoButton->GetComponentInChildren<TextLabel>() : nullptr) {
        label->SetText(m_pinGridOpened ? "Close Pin Info" : "Open Pin Info");
    }
    // Repaints on opening, since the pins may have changed while the grid was hidden.
    if (m_pinGridOpened) {
        RefreshPinStates();
    }
}

// Matches rows to levels by index. With 5 rows and 3 levels, rows 0 to 2 are shown and rows 3 and
// 4 are hidden. The text for no pins appears when not one row is in use, which includes the case
// of no level set.
void DebugRandomLevelPinOptions::RefreshPinStates()
{
    if (m_pinRows.empty()) {
        return;
    }
    const std::vector<RandomEventLevel>* levels = TodaysLevels();
    const std::optional<TournamentScores> scores = GetCurrentScores();
    bool anyInUse = false;
    for (std::size_t index = 0; index < m_pinRows.size(); ++index) {
        const PinRow& row = m_pinRows[index];
        const bool inUse = levels && index < levels->size();
        anyInUse = anyInUse || inUse;
        if (row.PinRowParent) {
            row.PinRowParent->SetActive(inUse);
        }
        if (inUse && row.StateLabel) {
            // Missing scores are passed as null, so the decision about an unplayed pin stays with
            // the controller.
            const bool consumed = RandomLevelController::IsCompleted((*levels)[index], scores ? &*scores : nullptr);
            row.StateLabel->SetText(consumed ? "Consumed" : "Available");
        }
    }
    if (m_noPinsText) {
        m_noPinsText->SetActive(!anyInUse);
    }
}

// Restores a pin by dropping its cached score, found by episode and seed, and then repaints from
// the changed cache. A pin outside today's list is ignored.
void DebugRandomLevelPinOptions::RestorePin(int pin)
{
    const std::vector<RandomEventLevel>* levels = TodaysLevels();
    if (!levels || pin < 0 || pin >= static_cast<int>(levels->size())) {
        return;
    }
    NetworkProvider::ConnectionMethods().ForgetCachedLevelScores(
        EpisodeId(), {(*levels)[static_cast<std::size_t>(pin)].Seed});
    RefreshPinStates();
}

// Gathers the seeds first so that one call forgets them together and a single repaint follows.
void DebugRandomLevelPinOptions::RestoreAllPins()
{
    const std::vector<RandomEventLevel>* levels = TodaysLevels();
    if (!levels) {
        return;
    }
    std::vector<std::string> seeds;
    for (const RandomEventLevel& level : *levels) {
        seeds.push_back(level.Seed);
    }
    NetworkProvider::ConnectionMethods().ForgetCachedLevelScores(EpisodeId(), seeds);
    RefreshPinStates();
}

// The level is named by its seed, while actualLevel carries the pin's index. Points and stars are
// fixed, whichever pin it is.
LevelSubmission DebugRandomLevelPinOptions::BuildCheatSubmission(int episodeId, const std::string& seed, int idx)
{
    return LevelSubmission{.level = seed, .actualLevel = idx, .points = 100000, .stars = 3, .tournamentId = episodeId};
}

void DebugRandomLevelPinOptions::ConsumePin(int pinIdx)
{
    const std::vector<RandomEventLevel>* levels = TodaysLevels();
    // One submission at a time: until the running one is answered, further clicks do nothing.
    if (m_isSubmitting || !levels || pinIdx < 0 || pinIdx >= static_cast<int>(levels->size())) {
        return;
    }
    const RandomEventLevel& level = (*levels)[static_cast<std::size_t>(pinIdx)];
    const std::optional<TournamentScores> scores = GetCurrentScores();
    // A pin already completed isn't sent again; the repaint corrects a row that still shows it as
    // available.
    if (RandomLevelController::IsCompleted(level, scores ? &*scores : nullptr)) {
        RefreshPinStates();
        return;
    }
    Submit({BuildCheatSubmission(EpisodeId(), level.Seed, pinIdx)});
}

// Sends the open pins as one batch. With 5 levels of which 2 are completed, 3 submissions go out,
// each with its index in the full list and not in the batch.
void DebugRandomLevelPinOptions::ConsumeAllPins()
{
    const std::vector<RandomEventLevel>* levels = TodaysLevels();
    if (m_isSubmitting || !levels) {
        return;
    }
    const std::optional<TournamentScores> scores = GetCurrentScores();
    std::vector<LevelSubmission> submissions;
    for (std::size_t index = 0; index < levels->size(); ++index) {
        if (!RandomLevelController::IsCompleted((*levels)[index], scores ? &*scores : nullptr)) {
            submissions.push_back(BuildCheatSubmission(EpisodeId(), (*levels)[index].Seed, static_cast<int>(index)));
        }
    }
    // With nothing left to send, Submit is skipped, so m_isSubmitting isn't raised for an empty
    // request.
    if (submissions.empty()) {
        RefreshPinStates();
        return;
    }
    Submit(std::move(submissions));
}

void DebugRandomLevelPinOptions::Submit(std::vector<LevelSubmission> submissions)
{
    // Set before the request goes out. If a callback ran during the call and the flag were raised
    // afterwards, it would stay up and block later submissions.
    m_isSubmitting = true;
    // Used for success and failure alike, so a failed request doesn't leave the panel locked. The
    // callback holds a Ref and tests it, because the answer can arrive after the panel is gone.
    const auto done = [self = Ref(this)] {
        if (self) {
            self->m_isSubmitting = false;
            self->RefreshPinStates();
        }
    };
    NetworkProvider::ConnectionMethods().SubmitCheatScores(
        EpisodeId(), [done](int, int) { done(); }, [done](const ManagedError::ErrorData&) { done(); }, submissions);
}

// The random level's overlay

void DebugRandomLevelInfoPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_text", m_text);
    fields.Add("m_pigPoolText", m_pigPoolText);
    fields.Add("m_rewardsText", m_rewardsText);
    fields.Add("m_wheelConfig", m_wheelConfig);
}

void DebugRandomLevelInfoPopup::OnStart()
{
    Popup::OnStart();
    RegisterUpdate();
}

// Counts down in unscaled time, so the overlay keeps refreshing while the game is slowed or paused
// through the time scale.
void DebugRandomLevelInfoPopup::OnUpdate()
{
    m_refreshTimer -= Time::UnscaledDeltaTime();
    if (m_refreshTimer <= 0.0f) {
        m_refreshTimer = RefreshInterval;
        Refresh();
    }
}

// Strips the prefixes in list order, each at most once, so the order matters:
// BLOCK_ROSK_VEDURIR_TNT_4X4 loses three of them and becomes TNT_4X4, and RoskPiglette becomes
// Piglette. A missing id reads "?".
std::string DebugRandomLevelInfoPopup::DisplayName(const std::optional<std::string>& id)
{
    if (!id) {
        return "?";
    }
    std::string_view name = *id;
    for (const std::string_view prefix : {"BLOCK_", "ROSK_", "VEDURIR_", "Rosk", "VeduRir_"}) {
        if (StartsWith(name, prefix)) {
            name.remove_prefix(prefix.size());
        }
    }
    return std::string(name);
}

// Brings the plain and armoured forms of a block to one name for comparing: BLOCK_VORTEX_BOX and
// BLOCK_VORTEX_BOX_ARMORED both give VORTEX_BOX. Unlike DisplayName it keeps ROSK_, so its results
// are ids to match and not labels.
std::string DebugRandomLevelInfoPopup::NormalizeBlockId(const std::optional<std::string>& id)
{
    if (!id) {
        return {};
    }
    std::string_view name = *id;
    for (const std::string_view prefix : {"BLOCK_", "ARMORED_"}) {
        if (StartsWith(name, prefix)) {
            name.remove_prefix(prefix.size());
        }
    }
    if (EndsWith(name, "_ARMORED")) {
        name.remove_suffix(std::string_view("_ARMORED").size());
    }
    return std::string(name);
}

// Joins the display names with commas. No active option gives an empty string, which the panel's
// summary replaces with a dash.
std::string DebugRandomLevelInfoPopup::GetActiveOverrideNames(
    const std::vector<DebugSpawnOverrides::Override>& options, const std::function<bool(int)>& isActive)
{
    std::vector<std::string> names;
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (isActive(static_cast<int>(index))) {
            names.push_back(DisplayName(options[index].DisplayName));
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

std::string DebugRandomLevelInfoPopup::MainText() const
{
    return m_text ? m_text->Text() : std::string();
}

std::string DebugRandomLevelInfoPopup::PoolText() const
{
    return m_pigPoolText ? m_pigPoolText->Text() : std::string();
}

std::string DebugRandomLevelInfoPopup::RewardsText() const
{
    return m_rewardsText ? m_rewardsText->Text() : std::string();
}

// Rebuilds the main text from the top. The order counts in two places: the spawn slots are
// gathered before RefreshPigPool shows them, and the pig groups are built before the debug section
// filters them. Without a text field or game options it stops early, and pool and rewards aren't
// refreshed either.
void DebugRandomLevelInfoPopup::Refresh()
{
    const Ref<GameController> game = GameController::Find();
    const std::shared_ptr<GameOptions> options = game ? game->Options() : nullptr;
    if (!m_text || !options) {
        return;
    }
    std::vector<std::string> lines{
        "RANDOM LEVEL DEBUG:", options->LevelName, fmt::format("seed int: {}", options->LevelSeed)};
    const Ref<RandomLevelController> random = RandomLevelController::Find();
    const RandomLevelSet* set = nullptr;
    if (random) {
        try {
            set = &random->GetDadaruRavudeLevels();
        } catch (const std::out_of_range&) {
            set = nullptr;
        }
    }
    // The index starts at 0 and is shown from 1: LevelIndex 2 in a set of 10 reads "pin: 3 / 10".
    lines.push_back(fmt::format("pin: {} / {}", options->LevelIndex + 1, set ? set->Levels.size() : 0));
    std::string variant = "?";
    if (set) {
        // The running level's name is compared with the seeds of the set; the entry that matches
        // supplies the variant. No match leaves "?".
        const auto level = std::ranges::find(set->Levels, options->LevelName, &RandomEventLevel::Seed);
        if (level != set->Levels.end()) {
            variant = level->LevelName;
        }
    }
    lines.push_back("variant: " + variant);
    if (options->LevelData) {
        const int silver = options->LevelData->ScoreSilver();
        // Thresholds of zero or below and the largest int are taken as not set, and both star
        // lines are left out.
        if (silver > 0 && silver != std::numeric_limits<int>::max()) {
            lines.push_back(fmt::format("2 stars: {}", silver));
            lines.push_back(fmt::format("3 stars: {}", options->LevelData->ScoreGold()));
        }
    }
    // Also decides below which spawns are open to the player. Without a level config it stays 1,
    // so just the spawns that need level 1 or less count.
    int playerLevel = 1;
    if (game->PlayerLevelConfig()) {
        playerLevel = game->CurrentPlayerLevel();
        lines.emplace_back();
        lines.emplace_back("PLAYER PROGRESSION:");
        lines.push_back(fmt::format("level: {}  xp: {}  to next: {}", playerLevel, game->CurrentPlayerXp(),
            game->PlayerLevelConfig()->GetXpToNextLevel(game->CurrentPlayerXp())));
    }
    const Ref<GameModelTarnwick> model = game->GameModel();
    const Ref<LevelManager> manager = model ? model->GetLevelManager() : nullptr;
    if (manager) {
        if (manager->UseBirdPool()) {
            lines.emplace_back();
            // While the toggle is on, a red notice takes the place of the list of birds; the
            // remaining picks are shown in both cases.
            if (DebugSpawnOverrides::AllVudidActive()) {
                lines.emplace_back("<color=red>DEBUG TOGGLE - ALL VUDID AVAILABLE</color>");
            } else {
                lines.emplace_back("BIRD POOL:");
                for (const auto& [bird, count] : manager->BirdPool()) {
                    lines.push_back(fmt::format("{} x{}", bird, count));
                }
            }
            lines.push_back(fmt::format("[{} picks remaining]", manager->RemainingBirdPicks()));
        }
        // Gathered once, as soon as the level manager reports used spawn configs, and kept for
        // later refreshes. The optional can end up holding an empty list, which is why
        // RefreshPigPool tests for both.
        if (!m_possiblePigSlots && !manager->UsedSpawnConfigIds().empty()) {
            auto& slots = m_possiblePigSlots.emplace();
            for (const std::string& id : manager->UsedSpawnConfigIds()) {
                const LevelSpawnSlot* slot = game->SpawnConfigs().Find(id);
                if (slot == nullptr) {
                    continue;
                }
                std::vector<Choice> choices;
                int sum = 0;
                for (const LevelSpawnSlot::Spawnable& spawn : slot->Choices) {
                    // Choices of other types are left out, and so is their weight, so the
                    // percentages shown later are shares among the templates.
                    if (spawn.Type == LevelSpawnSlot::SpawnType::Template) {
                        // The required level is stored and not applied here. The list is built
                        // just once, so a player who levels up later still sees the new choices
                        // appear.
                        choices.push_back({spawn.Name, spawn.Weight, spawn.RequiredPlayerLevel});
                        sum += spawn.Weight;
                    }
                }
                // A slot whose templates carry no weight in total is dropped from the pool.
                if (sum != 0) {
                    std::ranges::sort(choices, {}, &Choice::name);
                    slots.emplace_back(id, std::move(choices));
                }
            }
        }
    }
    RefreshPigPool(playerLevel);
    if (manager && model) {
        std::vector<std::pair<std::string, int>> pigGroups;
        int alive = 0;
        for (const Ref<BlockObject>& pig : manager->Pigs()) {
            // A pig without strength left can still be in the manager's list, but doesn't count as
            // alive.
            if (!pig || pig->Strength() <= 0.0f) {
                continue;
            }
            ++alive;
            const std::string id = BlockIdOf(*pig);
            // Groups pigs of the same id: three of one kind and one of another become two entries
            // with counts 3 and 1.
            const auto group = std::ranges::find(pigGroups, id, &std::pair<std::string, int>::first);
            if (group == pigGroups.end()) {
                pigGroups.emplace_back(id, 1);
            } else {
                ++group->second;
            }
        }
        // Sorted by id, so the lines keep their places between refreshes whatever order the
        // manager returns.
        std::ranges::sort(pigGroups);
        lines.emplace_back();
        lines.push_back(fmt::format("ALIVE PIGS: ({}/{})", alive, model->OriginalGoalCount()));
        for (const auto& [id, count] : pigGroups) {
            lines.push_back(fmt::format("  {} x{}", DisplayName(id), count));
        }
        if (m_possiblePigSlots) {
            std::vector<std::string> poolIds;
            for (const auto& [slot, choices] : *m_possiblePigSlots) {
                for (const Choice& choice : choices) {
                    // Collects blocks the slots could have spawned at this player level. Names
                    // with "pig" in them are skipped, because the pigs are listed above.
                    if (choice.requiredLevel <= playerLevel && !ContainsIgnoringCase(choice.name, "pig")) {
                        poolIds.push_back(NormalizeBlockId(choice.name));
                    }
                }
            }
            std::vector<std::string> blockLines;
            for (const Ref<BlockObject>& block : manager->Blocks()) {
                // Both sides are normalised, so an armoured box also matches a pool entry for the
                // plain one. The test goes by id, and a matching block counts even if it came from
                // elsewhere in the level.
                if (!block || std::ranges::count(poolIds, NormalizeBlockId(BlockIdOf(*block))) == 0) {
                    continue;
                }
                // The id is empty just when block id and object name both are; nullopt then makes
                // DisplayName print "?".
                const std::optional<std::string> id
                    = BlockIdOf(*block).empty() ? std::nullopt : std::optional(BlockIdOf(*block));
                // Currency boxes also show what they hold and whether it is taken, as in COIN_BOX
                // with "VirtualCurrency x5 [unclaimed]".
                if (const Ref<CurrencyBox> box = block->GetComponent<CurrencyBox>()) {
                    const bool coins = box->Currency() == CurrencyBox::BoxCurrencyType::VirtualCurrency;
                    blockLines.push_back(fmt::format("  {} {} {} x{} [{}]", DisplayName(id), EmDash,
                        coins ? "VirtualCurrency" : "CarnivalCurrency", box->CurrencyAmount(),
                        box->IsClaimed() ? "claimed" : "unclaimed"));
                } else {
                    blockLines.push_back("  " + DisplayName(id));
                }
            }
            if (!blockLines.empty()) {
                lines.emplace_back();
                lines.push_back(fmt::format("ALIVE BLOCKS: ({})", blockLines.size()));
                lines.insert(lines.end(), blockLines.begin(), blockLines.end());
            }
        }
        if (DebugSpawnOverrides::PigActive() || DebugSpawnOverrides::FlyingPigActive()
            || DebugSpawnOverrides::BoxActive()) {
            // Pig ids are kept as they are, since they are compared with the raw ids in pigGroups.
            // Box names are normalised, as the blocks are below.
            std::vector<std::string> pigIds
                = SpawnNamesOf(DebugSpawnOverrides::PigOptions(), DebugSpawnOverrides::IsPigOptionActive, false);
            const std::vector<std::string> flying = SpawnNamesOf(
                DebugSpawnOverrides::FlyingPigOptions(), DebugSpawnOverrides::IsFlyingPigOptionActive, false);
            pigIds.insert(pigIds.end(), flying.begin(), flying.end());
            const std::vector<std::string> boxIds
                = SpawnNamesOf(DebugSpawnOverrides::BoxOptions(), DebugSpawnOverrides::IsBoxOptionActive, true);
            std::vector<std::string> debugLines;
            for (const auto& [id, count] : pigGroups) {
                if (std::ranges::count(pigIds, id) > 0) {
                    debugLines.push_back(fmt::format("  {} x{}", id, count));
                }
            }
            for (const Ref<BlockObject>& block : manager->Blocks()) {
                // Matches by normalised id, so choosing the plain TNT box lists living armoured
                // ones too, along with equal boxes the level brought itself.
                if (block && std::ranges::count(boxIds, NormalizeBlockId(BlockIdOf(*block))) > 0) {
                    debugLines.push_back("  " + DisplayName(BlockIdOf(*block)));
                }
            }
            if (!debugLines.empty()) {
                lines.emplace_back();
                lines.emplace_back("<color=red>[DEBUG ALIVE]");
                lines.insert(lines.end(), debugLines.begin(), debugLines.end());
                // The heading opened the colour tag, so the last line has to close it. The list
                // isn't empty here, which makes that a line of this section.
                lines.back() += "</color>";
            }
        }
    }
    m_text->SetText(fmt::format("{}", fmt::join(lines, "\n")));
    RefreshRewards();
}

// Writes the chance of each spawn at the given player level. Weights 30 and 10 give 75.0% and
// 25.0%; a third choice that needs a higher level is left out of both the list and the sum.
void DebugRandomLevelInfoPopup::RefreshPigPool(int playerLevel)
{
    if (!m_pigPoolText) {
        return;
    }
    std::vector<std::string> lines;
    if (m_possiblePigSlots && !m_possiblePigSlots->empty()) {
        lines.emplace_back("SPAWN POOL:");
        bool printed = false;
        for (const auto& [slot, choices] : *m_possiblePigSlots) {
            std::vector<const Choice*> eligible;
            int sum = 0;
            for (const Choice& choice : choices) {
                if (choice.requiredLevel <= playerLevel) {
                    // Points into m_possiblePigSlots, which this method doesn't change, so the
                    // pointers hold until they are printed.
                    eligible.push_back(&choice);
                    sum += choice.weight;
                }
            }
            if (eligible.empty()) {
                continue;
            }
            // The slot's name is shown when there is more than one slot, and a blank line parts it
            // from the block before.
            if (m_possiblePigSlots->size() > 1) {
                if (printed) {
                    lines.emplace_back();
                }
                lines.push_back("  [" + DisplayName(slot) + "]");
            }
            printed = true;
            for (const Choice* choice : eligible) {
                // A slot kept for its total weight can still have a sum of 0 among the eligible
                // choices; this avoids dividing by it and shows 0.0%.
                const double share = sum != 0 ? 100.0 * choice->weight / sum : 0.0;
                lines.push_back(fmt::format("  {} {:.1f}%", DisplayName(choice->name), share));
            }
        }
    }
    if (DebugSpawnOverrides::PigActive() || DebugSpawnOverrides::FlyingPigActive()
        || DebugSpawnOverrides::BoxActive()) {
        if (!lines.empty()) {
            lines.emplace_back();
        }
        lines.emplace_back("<color=red>[DEBUG OVERRIDE POOL]");
        // Kinds without an active option are left out here, while the options panel lists them
        // with a dash.
        if (DebugSpawnOverrides::PigActive()) {
            lines.push_back(fmt::format("Pig: {} x{}",
                GetActiveOverrideNames(DebugSpawnOverrides::PigOptions(), DebugSpawnOverrides::IsPigOptionActive),
                DebugSpawnOverrides::PigAmount()));
        }
        if (DebugSpawnOverrides::FlyingPigActive()) {
            lines.push_back(fmt::format("Flying Pig: {} x{}",
                GetActiveOverrideNames(
                    DebugSpawnOverrides::FlyingPigOptions(), DebugSpawnOverrides::IsFlyingPigOptionActive),
                DebugSpawnOverrides::FlyingPigAmount()));
        }
        if (DebugSpawnOverrides::BoxActive()) {
            lines.push_back(fmt::format("Box: {} x{}",
                GetActiveOverrideNames(DebugSpawnOverrides::BoxOptions(), DebugSpawnOverrides::IsBoxOptionActive),
                DebugSpawnOverrides::BoxAmount()));
        }
        // Closes the colour tag opened in the heading, on whichever kind's line came last.
        lines.back() += "</color>";
    }
    // Set even when there are no lines, so an override pool that has been cleared disappears from
    // the screen.
    m_pigPoolText->SetText(fmt::format("{}", fmt::join(lines, "\n")));
}

// Builds the reward text once. Until the wheel can supply star rewards it returns without marking
// itself as done, so later refreshes try again.
void DebugRandomLevelInfoPopup::RefreshRewards()
{
    if (m_rewardsBuilt || !m_rewardsText) {
        return;
    }
    if (!m_starRewards) {
        const Ref<PostGameCompleteRandomLevelPopup> screen = PopupHost::Get<PostGameCompleteRandomLevelPopup>();
        // The rewards come from the wheel inside the popup for a completed level; without that
        // popup or its wheel the list stays empty.
        const Ref<RandomLevelWheel> wheel = screen ? screen->GetComponentInChildren<RandomLevelWheel>() : nullptr;
        std::vector<WheelRewardItem> rewards = wheel ? wheel->GetStarRewards() : std::vector<WheelRewardItem>();
        if (rewards.empty()) {
            return;
        }
        m_starRewards = std::move(rewards);
    }
    std::vector<std::string> lines;
    if (m_wheelConfig) {
        float sum = 0.0f;
        for (const WheelRewardItem& item : m_wheelConfig->RewardItems) {
            sum += item.Chance;
        }
        // A config without positive chances in total shows no pool, which also keeps the division
        // below from using 0.
        if (sum > 0.0f) {
            // Sorts a copy, because the config's own list must keep its order for its other users.
            std::vector<WheelRewardItem> items = m_wheelConfig->RewardItems;
            // Highest chance first, with equal chances left in the config's order.
            std::ranges::stable_sort(items, std::greater{}, &WheelRewardItem::Chance);
            lines.emplace_back();
            lines.emplace_back("REWARD POOL:");
            for (const WheelRewardItem& item : items) {
                // Chances are shown relative to their sum and needn't add up to 1: chances of 1.5
                // and 0.5 read 75.0% and 25.0%.
                lines.push_back(fmt::format("  {} x{}  {:.1f}%", item.ItemId, item.Count, 100.0f * item.Chance / sum));
            }
        }
    }
    lines.emplace_back();
    lines.emplace_back("DRAWN REWARDS:");
    constexpr std::array labels{"1 star", "2 stars", "3 stars"};
    // Stops at the end of the shorter side: a wheel with two rewards gives two lines, and a fourth
    // reward would have no label.
    for (std::size_t index = 0; index < std::min<std::size_t>(3, m_starRewards->size()); ++index) {
        const WheelRewardItem& reward = (*m_starRewards)[index];
        lines.push_back(fmt::format("  {}: {} x{}", labels[index], reward.ItemId, reward.Count));
    }
    m_rewardsText->SetText(fmt::format("{}", fmt::join(lines, "\n")));
    // Set after the text is written. From here on the rewards stay fixed for this popup, even if
    // the wheel changes.
    m_rewardsBuilt = true;
    // The spawn pool makes way for the rewards. RefreshPigPool goes on setting the hidden text,
    // and nothing in this method shows it again.
    if (m_pigPoolText) {
        m_pigPoolText->GetGameObject()->SetActive(false);
    }
}

} // namespace tarnwick
