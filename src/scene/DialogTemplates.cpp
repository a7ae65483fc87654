/*
 * Builds the game's popups in code: each one fills its parent, gets a dimmed overlay and a centred
 * panel from BuildFrame, and then has its rows and buttons placed on that panel. Content at the
 * top is offset down from the panel's top edge and buttons up from its bottom edge, so a panel's
 * height must leave room for both. The builders store the controls in the popup's fields and leave
 * the values to the popup classes. Button listeners hold engine::Ref handles instead of raw
 * pointers and check them at each tap. Most buttons end in Popup::Hide, whose flag tells a cancel
 * from a confirmation.
 */
#include "scene/DialogTemplates.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/Backend.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "game/GameManager.h"
#include "game/ProgressTransfer.h"
#include "game/PuzzleSharing.h"
#include "scene/UiKit.h"
#include "services/ButtonSound.h"
#include "services/SoundIds.h"
#include "services/ThemeBehaviour.h"
#include "ui/GameSettingsPopup.h"
#include "ui/MainScreen.h"
#include "ui/PanelColumns.h"
#include "ui/PuzzleCompletePopup.h"
#include "ui/SettingsPopup.h"
#include "ui/ThemeChoice.h"
#include "ui/ToggleSlider.h"
#include "ui/ToggleSliderHandle.h"
#include "ui/ToggleSliderTheme.h"
#include "engine/Accessible.h"

namespace scene {

using namespace services;
using namespace ui;

namespace DialogTemplates {

namespace {

using engine::Alignment;
using engine::SceneObject;
using engine::Vec2;

using UiKit::Bottom;
using UiKit::Centre;
using UiKit::Top;
// Leaves 50 units on either side of a row of RowWidth.
constexpr float PanelWidth = 900.0f;
constexpr float RowWidth = 800.0f;
// A button's or a row's height: 44 CSS px on a 360 px phone.
constexpr float RowHeight = 132.0f;

// A switch is 132 units tall: 44 CSS px on a 360 px phone.
constexpr float TrackWidth = 210.0f;
constexpr float TrackHeight = 132.0f;
// Leaves (132 - 108) / 2 = 12 units of track above and below the handle. BuildToggle's slide area
// keeps the same 12 at both ends.
constexpr float HandleSide = 108.0f;
// Room between a settings row's text and its switch.
constexpr float SwitchGap = 40.0f;
// The symbol before a row's caption, centred in a slot of fixed width.
constexpr float IconSlotWidth = 56.0f;
constexpr float IconGap = 16.0f;

// A zoom that settles with a slight overshoot: calm, but alive.
float SettleCurve(float t)
{
    constexpr float overshoot = 0.9f;
    const float u = t - 1.0f;
    // Runs from exactly 0 at t = 0 (1 - 1.9 + 0.9) to exactly 1 at t = 1, so the panel ends at its
    // true size. In between it passes 1 and peaks at about 1.03 near t = 0.68; a larger
    // `overshoot` raises that peak without moving the ends.
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

// Puts a popup component of type P on a new object that fills `parent`. The object owns the
// component, so the returned pointer is good only as long as the object lives.
template <typename P>
P* AddPopup(SceneObject& parent, const std::string& id)
{
    SceneObject* object = UiKit::Fill(parent, id);
    return object->AddComponent<P>();
}

// Hides the popup if it still exists; a stale handle is ignored. `cancelled` is handed on to Hide
// as it is.
void Close(const engine::Ref<Popup>& popup, bool cancelled)
{
    if (Popup* target = popup.Get())
        target->Hide(cancelled);
}

SceneObject* AddTitle(SceneObject& panel, const std::string& text, float y)
{
    return &UiKit::Write(*UiKit::Place(panel, "title", Top, {RowWidth, 84.0f}, {0.0f, y}), text, 58.0f, "text_primary",
                         true)
                ->Owner();
}

// A full-width button that closes `popup` with a fixed `cancelled` flag. `y` is the gap from the
// panel's bottom to the button's lower edge, so stacked buttons need offsets more than 132 apart:
// 50 and 190 leave 8 units between them.
SceneObject* AddWideButton(SceneObject& panel, const std::string& name, const std::string& caption, const char* colorId,
                           const char* textColorId, float y, Popup& popup, bool cancelled)
{
    SceneObject* button =
        UiKit::TextButton(panel, name, caption, colorId, textColorId, Bottom, {RowWidth, RowHeight}, {0.0f, y});
    engine::Ref<Popup> target = &popup;
    UiKit::OnClick(*button, [target, cancelled] { Close(target, cancelled); });
    return button;
}

// The words of a settings row: an optional symbol before the caption and an optional line
// under it.
struct RowText {
    // An empty icon or detail means the row has none. The caption is used without such a check, so
    // every row needs one.
    std::string icon;
    std::string caption;
    std::string detail;
};

// A settings row's tappable strip: transparent, named by its words.
engine::Button* AddRowStrip(SceneObject& row, const RowText& words, engine::AccessibleRole role)
{
    auto* hit = row.AddComponent<engine::Image>();
    // Zero alpha keeps the strip unseen while the image still gives the button an area to be hit.
    hit->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* rowButton = row.AddComponent<engine::Button>();
    // With a detail the name reads like "About, Licence and third-party notices"; without one the
    // caption stands alone, with no trailing comma.
    row.AddComponent<engine::Accessible>(role, words.detail.empty() ? words.caption : words.caption + ", " + words.detail);
    return rowButton;
}

// The text column of a settings row, ending `rightRoom` short of the row's right edge. A
// symbol gets a slot of its own width, so the captions of rows with and without symbols of
// any width start at one x.
void AddRowText(SceneObject& row, const RowText& words, float rightRoom)
{
    const bool twoLines = !words.detail.empty();
    // Assumes a row of RowWidth. For a switch row rightRoom is 210 + 40 = 250, which leaves 550
    // units for the words.
    const float textWidth = RowWidth - rightRoom;
    SceneObject* text = UiKit::Fill(row, "text", 0.0f, 0.0f, rightRoom, 0.0f);
    const Vec2 captionAnchor{0.0f, twoLines ? 1.0f : 0.5f};
    // With two lines the caption hangs from the top and the detail stands on the bottom. In a row
    // 150 high the caption takes 16 to 76 and the detail 80 to 128, counted from the top; a lone
    // caption is centred.
    const float captionY = twoLines ? -16.0f : 0.0f;
    float captionX = 0.0f;
    if (!words.icon.empty()) {
        UiKit::Write(*UiKit::Place(*text, "icon", captionAnchor, {IconSlotWidth, 60.0f}, {0.0f, captionY}), words.icon,
                     44.0f, "text_primary", false);
        // A caption after a symbol starts at 56 + 16 = 72, one without a symbol at 0. The
        // caption's width shrinks by the same amount, so its right limit stays put.
        captionX = IconSlotWidth + IconGap;
    }
    UiKit::Write(*UiKit::Place(*text, "caption", captionAnchor, {textWidth - captionX, 60.0f}, {captionX, captionY}),
                 words.caption, 44.0f, "text_primary", false, Alignment::MiddleLeft);
    if (twoLines) {
        UiKit::Write(*UiKit::Place(*text, "detail", {0.0f, 0.0f}, {textWidth, 48.0f}, {0.0f, 22.0f}), words.detail,
                     30.0f, "text_secondary", false, Alignment::MiddleLeft);
    }
}

// A settings row: caption (and an optional line under it) on the left, a switch flush with
// the row's right edge. The text column stops SwitchGap short of the switch, so no caption
// runs into it. Tapping the caption flips the switch too.
ToggleSlider* AddSwitchRow(SceneObject& panel, const std::string& name, const RowText& words, float y, float height,
                           float handleSeconds)
{
    // `height` belongs to the whole row; the switch keeps its own 132 units and is centred in it,
    // so a lower row would let the switch stick out.
    SceneObject* row = UiKit::Place(panel, name, Top, {RowWidth, height}, {0.0f, y});
    // Named by its words; the slider's ON/OFF labels are its state, not its name.
    engine::Button* rowButton = AddRowStrip(*row, words, engine::AccessibleRole::Switch);
    AddRowText(*row, words, TrackWidth + SwitchGap);
    SceneObject* toggleObject = UiKit::Place(*row, "toggle", {1.0f, 0.5f}, {TrackWidth, TrackHeight});
    ToggleSlider* toggle = BuildToggle(*toggleObject, handleSeconds);
    engine::Ref<ToggleSlider> target = toggle;
    rowButton->AddListener([target] {
        if (ToggleSlider* live = target.Get())
            live->Toggle();
    });
    return toggle;
}

// "About": a row that opens the game's licence and the notices of what it bundles in the
// platform's viewer (the backend says where they are for the data the game was built from).
void AddAboutRow(SceneObject& panel, float y, const std::filesystem::path& gameDataDir)
{
    SceneObject* row = UiKit::Place(panel, "about", Top, {RowWidth, RowHeight}, {0.0f, y});
    const RowText words{"", "About", "Licence and third-party notices"};
    engine::Button* rowButton = AddRowStrip(*row, words, engine::AccessibleRole::Button);
    constexpr float ChevronWidth = 60.0f;
    AddRowText(*row, words, ChevronWidth + SwitchGap);
    UiKit::Write(*UiKit::Place(*row, "chevron", {1.0f, 0.5f}, {ChevronWidth, 60.0f}), "\u203A", 56.0f,
                 "text_secondary", false);
    // The directory is copied into the listener, because the reference passed in need not outlive
    // this call. The row is held by Ref since the backend is reached through its scene, and both
    // are checked before use.
    rowButton->AddListener([target = engine::Ref<SceneObject>(row), gameDataDir] {
        SceneObject* live = target.Get();
        if (live == nullptr || live->GetScene() == nullptr)
            return;
        engine::Backend& backend = live->GetScene()->GetBackend();
        backend.OpenDocument(backend.NoticesAddress(gameDataDir));
    });
}

// `value` is an output: it is pointed at the card's large text so the popup can write the time
// there. "00:00" stands until it does.
SceneObject* AddStatCard(SceneObject& panel, const char* name, const char* caption, float x, float y,
                         engine::Ref<engine::Text>& value)
{
    SceneObject* card = UiKit::Place(panel, name, Top, {384.0f, 196.0f}, {x, y});
    UiKit::Paint(*card, "surface_alt", 32.0f)->SetRaycastTarget(false);
    UiKit::Write(*UiKit::Place(*card, "caption", Top, {340.0f, 50.0f}, {0.0f, -34.0f}), caption, 30.0f,
                 "text_secondary", true);
    value = UiKit::Write(*UiKit::Place(*card, "value", Bottom, {340.0f, 96.0f}, {0.0f, 30.0f}), "00:00", 70.0f,
                         "text_primary", true);
    return card;
}

// Adds one segment for each name, in the order of `names`. That order is a contract: a segment's
// position is the index passed to Choose.
void AddThemeChoice(SceneObject& panel, float y, const std::vector<std::string>& names)
{
    UiKit::Write(*UiKit::Place(panel, "theme_caption", Top, {RowWidth, 60.0f}, {0.0f, y}), "Theme", 44.0f,
                 "text_primary", false, Alignment::MiddleLeft);
    // Segments of 132 units (44 CSS px on a 360 px phone) in a bar 8 units larger each way.
    SceneObject* bar = UiKit::Place(panel, "theme_choice", Top, {RowWidth, 148.0f}, {0.0f, y - 72.0f});
    UiKit::Paint(*bar, "surface_alt", 74.0f)->SetRaycastTarget(false);
    auto* choice = bar->AddComponent<ThemeChoice>();
    const float inner = RowWidth - 16.0f;
    // The guard avoids a division by zero when there are no themes; the bar then stays empty. Two
    // names give segments of 784 / 2 = 392 units.
    const float width = names.empty() ? inner : inner / static_cast<float>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Centre of segment i, measured from the bar's middle. With two names these are -392 + 196
        // = -196 and -392 + 588 = 196.
        const float x = -inner / 2.0f + width * (static_cast<float>(i) + 0.5f);
        SceneObject* segment = UiKit::Place(*bar, "theme_" + names[i], Centre, {width, 132.0f}, {x, 0.0f});
        ThemeChoice::Segment entry;
        // No theme item id is given for the background or the label; both are handed to
        // ThemeChoice in the entry instead.
        entry.background = UiKit::Paint(*segment, nullptr, 66.0f);
        segment->AddComponent<engine::Button>();
        segment->AddComponent<engine::Accessible>(engine::AccessibleRole::Button);
        segment->AddComponent<ButtonSound>(std::string(SoundIds::ButtonClick));
        entry.label = UiKit::Label(*segment, "label", names[i], 40.0f, nullptr, true);
        // A long name in a narrow segment (three themes or more) wraps onto two lines. The margin
        // keeps both lines inside the segment's rounded ends.
        entry.label->Owner().Transform().SetFill(24.0f, 0.0f, 24.0f, 0.0f);
        entry.label->SetWrap(true);
        choice->segments.push_back(entry);
        engine::Ref<ThemeChoice> target = choice;
        // Copied by value into the listener, since the loop variable is gone by the time of a tap.
        // It matches the entry just appended to `segments`.
        const int index = static_cast<int>(i);
        UiKit::OnClick(*segment, [target, index] {
            if (ThemeChoice* live = target.Get())
                live->Choose(index);
        });
    }
}

}  // namespace

// Turns `object` into a switch. The object must already measure TrackWidth by TrackHeight, because
// the parts inside are laid out from those constants and not from its real size.
ToggleSlider* BuildToggle(SceneObject& object, float handleSeconds)
{
    engine::Image* track = object.AddComponent<engine::Image>();
    track->SetCornerRadius(TrackHeight / 2.0f);
    auto* toggle = object.AddComponent<ToggleSlider>();
    toggle->handleColorElement = track;
    toggle->handleAnimSpeed = handleSeconds;
    toggle->handleFollowsMouse = false;

    // The distance the handle's centre can move: 210 - 132 = 78. Centred at the right end the
    // handle covers 90 to 198 of the track, and at the left end 12 to 120. ON spans 8 to 86 and
    // OFF 124 to 202, so the handle always leaves one of them clear at rest.
    const float travel = TrackWidth - TrackHeight;
    SceneObject* on = UiKit::Place(object, "on_caption", {0.0f, 0.5f}, {travel, TrackHeight}, {8.0f, 0.0f});
    toggle->onText = on->AddComponent<engine::Text>();
    SceneObject* off = UiKit::Place(object, "off_caption", {1.0f, 0.5f}, {travel, TrackHeight}, {-8.0f, 0.0f});
    toggle->offText = off->AddComponent<engine::Text>();
    for (engine::Text* caption : {toggle->onText.Get(), toggle->offText.Get()}) {
        caption->SetFontSize(24.0f);
        caption->SetBold(true);
        // The captions let taps through to the switch beneath them.
        caption->SetRaycastTarget(false);
    }
    toggle->onText->SetText("ON");
    toggle->offText->SetText("OFF");

    SceneObject* area = UiKit::Place(object, "slide_area", Centre, {travel, TrackHeight});
    SceneObject* handle = UiKit::Place(*area, "handle", Centre, {HandleSide, HandleSide});
    UiKit::Paint(*handle, "toggle_handle", HandleSide / 2.0f);
    handle->AddComponent<ToggleSliderHandle>();
    toggle->handle = handle;
    toggle->handleSlideArea = area;

    // Added once the toggle's parts are set. The track and the captions get no colour in this
    // function; the theme component receives the toggle to work on.
    object.AddComponent<ToggleSliderTheme>()->toggle = toggle;
    return toggle;
}

namespace {

// Export and import side by side above the popup's last button, and the line that says how
// they went (and whether the browser keeps the game's files) above them.
void AddProgressTransfer(SceneObject& panel)
{
    // Its lower edge is 214 up, 12 above the top of a last button placed at 70 (70 + 132 = 202).
    // Inside, 120 units of status and 132 of buttons leave 28 between them.
    SceneObject* area = UiKit::Place(panel, "progress", Bottom, {RowWidth, 280.0f}, {0.0f, 214.0f});
    auto* transfer = area->AddComponent<game::ProgressTransfer>();
    transfer->statusText = UiKit::Write(*UiKit::Place(*area, "status", Top, {RowWidth, 120.0f}), "", 34.0f,
                                        "text_secondary");
    transfer->statusText->SetWrap(true);
    // Two buttons with a gap of 24 fill the row: each is 388 wide and its centre is 206 from the
    // middle, so they span -400 to -12 and 12 to 400.
    const float half = (RowWidth - 24.0f) / 2.0f;
    SceneObject* exportButton = UiKit::TextButton(*area, "export_button", "Export progress", "surface_alt",
                                                  "text_primary", Bottom, {half, RowHeight}, {-(half + 24.0f) / 2.0f, 0.0f});
    SceneObject* importButton = UiKit::TextButton(*area, "import_button", "Import progress", "surface_alt",
                                                  "text_primary", Bottom, {half, RowHeight}, {(half + 24.0f) / 2.0f, 0.0f});
    engine::Ref<game::ProgressTransfer> target = transfer;
    UiKit::OnClick(*exportButton, [target] {
        if (game::ProgressTransfer* live = target.Get())
            live->Export();
    });
    UiKit::OnClick(*importButton, [target] {
        if (game::ProgressTransfer* live = target.Get())
            live->Import();
    });
}

}  // namespace

// Gives a popup its overlay, panel and opening animation, and returns the panel for the caller to
// fill. Call it once for a popup, before adding content, as each call adds another overlay and
// panel.
SceneObject* BuildFrame(SceneObject& object, Popup& popup, Vec2 panelSize, float seconds)
{
    // To a screen reader every framed popup is a dialog, named after its title.
    if (object.GetComponent<engine::Accessible>() == nullptr) {
        // Skipped when the object already has an Accessible, so a role or name set earlier is
        // kept.
        object.AddComponent<engine::Accessible>(engine::AccessibleRole::Dialog);
    }
    // Created before the panel and as its sibling, so it lies behind the panel and is not part of
    // what zooms.
    SceneObject* overlay = UiKit::Fill(object, "overlay");
    UiKit::Paint(*overlay, "overlay");
    SceneObject* panel = UiKit::Place(object, "panel", Centre, panelSize);
    UiKit::Paint(*panel, "surface", 48.0f);
    // Reflowed, and grown for legible text, when the canvas is landscape.
    panel->AddComponent<PanelColumns>();
    popup.animType = Popup::AnimType::Zoom;
    popup.animDuration = seconds;
    popup.animCurve = SettleCurve;
    // Only the panel is animated; the overlay fills the popup at full size throughout.
    popup.animContainer = panel;
    popup.canAndroidBackClosePopup = true;
    return panel;
}

// The finished-puzzle popup. Times, difficulty, hints and technique are left as blank or sample
// text in fields of the popup, to be set for each solved puzzle.
PuzzleCompletePopup* BuildPuzzleCompletePopup(SceneObject& parent, const std::string& id, const Timing& timing)
{
    auto* popup = AddPopup<PuzzleCompletePopup>(parent, id);
    SceneObject& panel = *BuildFrame(popup->Owner(), *popup, {PanelWidth, 1420.0f}, timing.popupSeconds);

    SceneObject* badge = UiKit::Place(panel, "badge", Top, {168.0f, 168.0f}, {0.0f, -64.0f});
    UiKit::Paint(*badge, "accent", 84.0f)->SetRaycastTarget(false);
    UiKit::Label(*badge, "icon", "\u2713", 96.0f, "on_accent", true);
    AddTitle(panel, "Puzzle complete!", -258.0f);
    popup->difficultyNameText = UiKit::Write(
        *UiKit::Place(panel, "difficulty", Top, {RowWidth, 56.0f}, {0.0f, -346.0f}), "", 40.0f, "text_secondary");

    // Cards 384 wide centred at -200 and 200 leave 16 units between them and span 784 of the row's
    // 800.
    AddStatCard(panel, "time_card", "TIME", -200.0f, -450.0f, popup->puzzleTimeText);
    AddStatCard(panel, "best_card", "BEST", 200.0f, -450.0f, popup->bestTimeText);
    // Centred under the BEST card: the card ends at -450 - 196 = -646, and the badge starts 16
    // lower. The popup gets the whole object, so the badge and its label can be switched together.
    SceneObject* newBest = UiKit::Place(panel, "new_best", Top, {220.0f, 58.0f}, {200.0f, -662.0f});
    UiKit::Paint(*newBest, "accent", 29.0f)->SetRaycastTarget(false);
    UiKit::Label(*newBest, "label", "\u2605 New best", 28.0f, "on_accent", true);
    popup->newBestIndicator = newBest;

    SceneObject* hints = UiKit::Place(panel, "hints", Top, {RowWidth, 100.0f}, {0.0f, -740.0f});
    UiKit::Write(*UiKit::Place(*hints, "caption", {0.0f, 0.5f}, {500.0f, 60.0f}, {40.0f, 0.0f}), "Hints earned", 42.0f,
                 "text_secondary", false, Alignment::MiddleLeft);
    popup->awardedHintsText =
        UiKit::Write(*UiKit::Place(*hints, "value", {1.0f, 0.5f}, {200.0f, 80.0f}, {-40.0f, 0.0f}), "+1", 60.0f,
                     "accent", true, Alignment::MiddleRight);
    popup->hardestTechniqueText =
        UiKit::Write(*UiKit::Place(panel, "hardest_technique", Top, {RowWidth, 56.0f}, {0.0f, -846.0f}), "", 38.0f,
                     "text_secondary");

    SceneObject* share = UiKit::TextButton(panel, "share_result_button", "Share result", "surface_alt",
                                           "text_primary", Bottom, {RowWidth, RowHeight}, {0.0f, 330.0f});
    engine::Ref<PuzzleCompletePopup> sharing = popup;
    // Sharing leaves the popup open, unlike the two buttons below it.
    UiKit::OnClick(*share, [sharing] {
        if (PuzzleCompletePopup* live = sharing.Get())
            live->ShareResult();
    });
    popup->shareResultButton = share;
    // Next closes with `cancelled` false and Back with true; that flag is what lets whoever
    // handles the closing tell them apart.
    popup->nextButton = AddWideButton(panel, "next_button", "Next puzzle", "accent", "on_accent", 190.0f, *popup, false);
    AddWideButton(panel, "back_button", "Back", "surface_alt", "text_primary", 50.0f, *popup, true);
    return popup;
}

// The rows are 150 high, for their two lines, and start 160 apart. The last ends at 980 + 150 =
// 1130 and Share begins at 1500 - 342 = 1158, so another row needs a taller panel.
GameSettingsPopup* BuildGameSettingsPopup(SceneObject& parent, const std::string& id, const Timing& timing)
{
    auto* popup = AddPopup<GameSettingsPopup>(parent, id);
    // Six switch rows, then Share puzzle and Done at the bottom.
    SceneObject& panel = *BuildFrame(popup->Owner(), *popup, {PanelWidth, 1500.0f}, timing.popupSeconds);
    AddTitle(panel, "Game settings", -60.0f);
    popup->mistakesToggle = AddSwitchRow(panel, "mistakes", {"", "Show mistakes", "Wrong numbers turn red"}, -180.0f,
                                         150.0f, timing.toggleSeconds);
    popup->notesToggle = AddSwitchRow(panel, "notes", {"", "Auto-remove notes", "A placed number clears its notes"},
                                      -340.0f, 150.0f, timing.toggleSeconds);
    popup->numbersToggle =
        AddSwitchRow(panel, "numbers", {"", "Hide finished numbers", "Hides a number once all are placed"}, -500.0f,
                     150.0f, timing.toggleSeconds);
    popup->largerNotesToggle = AddSwitchRow(panel, "larger_notes", {"", "Larger notes", "Notes fill their part of a cell"},
                                            -660.0f, 150.0f, timing.toggleSeconds);
    popup->numberFirstToggle = AddSwitchRow(panel, "number_first", {"", "Number first", "Tap a number, then its cells"},
                                            -820.0f, 150.0f, timing.toggleSeconds);
    popup->freshToggle =
        AddSwitchRow(panel, "fresh", {"", "Fresh puzzles after the set", "New ones made on the device"}, -980.0f,
                     150.0f, timing.toggleSeconds);
    SceneObject* share = UiKit::TextButton(panel, "share_puzzle_button", "Share puzzle", "surface_alt",
                                           "text_primary", Bottom, {RowWidth, RowHeight}, {0.0f, 210.0f});
    // TextButton returns only the button's object, so its caption is looked up among the children.
    // The listener writes the outcome there and the popup keeps a handle to it as well.
    engine::Text* shareCaption = share->GetComponentInChildren<engine::Text>();
    UiKit::OnClick(*share, [caption = engine::Ref<engine::Text>(shareCaption), button = engine::Ref<SceneObject>(share)] {
        SceneObject* live = button.Get();
        if (live == nullptr || live->GetScene() == nullptr)
            return;
        // Exists is asked first so that Instance is not called without a manager. No manager and
        // no active puzzle both lead to a null `active`.
        const game::GameManager* manager = game::GameManager::Exists() ? game::GameManager::Instance() : nullptr;
        const puzzle::PuzzleData* active = manager != nullptr ? manager->ActivePuzzleData() : nullptr;
        // The null test must stay first, as the puzzle is dereferenced after it. A refused share
        // and a missing puzzle give the same caption, "Nothing to share".
        const bool shared =
            active != nullptr && game::PuzzleSharing::SharePuzzle(*active, live->GetScene()->GetBackend());
        if (engine::Text* text = caption.Get())
            text->SetText(shared ? "Puzzle copied" : "Nothing to share");
    });
    popup->shareCaption = shareCaption;
    AddWideButton(panel, "done_button", "Done", "accent", "on_accent", 70.0f, *popup, false);
    return popup;
}

// Single-line rows here are RowHeight tall instead of 150. From the top the content ends with
// About at 846 + 132 = 978; from the bottom the progress area reaches 214 + 280 = 494, or 1034
// from the top, which leaves 56 units free. `themeNames` must be in the order ThemeChoice expects
// its indices.
SettingsPopup* BuildSettingsPopup(SceneObject& parent, const std::string& id, const Timing& timing,
                                  const std::vector<std::string>& themeNames, const std::filesystem::path& gameDataDir)
{
    auto* popup = AddPopup<SettingsPopup>(parent, id);
    SceneObject& panel = *BuildFrame(popup->Owner(), *popup, {PanelWidth, 1528.0f}, timing.popupSeconds);
    AddTitle(panel, "Settings", -60.0f);
    popup->musicToggle = AddSwitchRow(panel, "music", {"\u266B", "Music", ""}, -180.0f, RowHeight, timing.toggleSeconds);
    popup->soundToggle =
        AddSwitchRow(panel, "sound", {"\u266A", "Sound effects", ""}, -320.0f, RowHeight, timing.toggleSeconds);
    AddThemeChoice(panel, -470.0f, themeNames);
    popup->followSystemToggle = AddSwitchRow(panel, "follow_system", {"", "Theme: follow the system", ""}, -702.0f,
                                             RowHeight, timing.toggleSeconds);
    AddAboutRow(panel, -846.0f, gameDataDir);
    AddProgressTransfer(panel);
    AddWideButton(panel, "done_button", "Done", "accent", "on_accent", 70.0f, *popup, false);
    return popup;
}

// Asks before a game in progress is given up. A plain Popup is enough, because the answer travels
// in the way it closes: nothing here starts a game.
Popup* BuildNewGamePopup(SceneObject& parent, const std::string& id, const Timing& timing)
{
    auto* popup = AddPopup<Popup>(parent, id);
    SceneObject& panel = *BuildFrame(popup->Owner(), *popup, {PanelWidth, 640.0f}, timing.popupSeconds);
    engine::Text* message =
        UiKit::Write(*UiKit::Place(panel, "message", Top, {RowWidth, 220.0f}, {0.0f, -60.0f}),
                     "Start a new game? Your puzzle in progress will be lost.", 48.0f, "text_primary", true);
    message->SetWrap(true);
    SceneObject* start = UiKit::TextButton(panel, "new_game_button", "New game", "accent", "on_accent", Bottom,
                                           {RowWidth, RowHeight}, {0.0f, 190.0f});
    engine::Ref<Popup> target = popup;
    UiKit::OnClick(*start, [target] {
        if (Popup* live = target.Get())
            live->HideWithAction(MainScreen::NewGameAction);
    });
    AddWideButton(panel, "cancel_button", "Cancel", "surface_alt", "text_primary", 50.0f, *popup, true);
    return popup;
}

}  // namespace DialogTemplates

}  // namespace scene
