/*
 * Builds the dialog shown when a currency has run out, as a detached tree whose root the caller
 * owns. Small helpers create and style the children, and the builder stores the texts, the button
 * row and the reward button in the popup component, so that later code can fill and switch them.
 * The title, the message and the reward caption start empty and have to be written before the
 * popup makes sense to a player. Taps travel back to the popup component through a checked
 * reference.
 */
#include "scene/NotEnoughCurrencyPopupTemplate.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "monetization/CurrencyText.h"
#include "monetization/NotEnoughCurrencyPopup.h"
#include "scene/UiKit.h"
#include "ui/DisabledButtonFade.h"
#include "ui/PanelColumns.h"
#include "engine/Accessible.h"

namespace scene {

using namespace monetization;
using namespace ui;

namespace {

using engine::SceneObject;
using engine::Vec2;

// Measured down from the top of the 900-unit panel, the badge covers 64–232, the title 268–358,
// the message 370–520 and the buttons 548–688. Close hangs from the bottom edge and covers
// 740–860, so a taller row has 52 units to grow into before the two meet.
constexpr float PanelWidth = 880.0f;
constexpr float PanelHeight = 900.0f;
constexpr float ContentWidth = 760.0f;
constexpr float CornerRadius = 48.0f;
constexpr float ButtonHeight = 140.0f;

// A child placed from the panel's top edge: `top` units below it, centred.
SceneObject* FromTop(SceneObject& parent, const char* name, Vec2 size, float top)
{
    SceneObject* child = parent.CreateChild(name);
    child->Transform().SetFixed({0.5f, 1.0f}, size, {0.0f, -top});
    return child;
}

// Returns the object rather than its text, so callers fetch engine::Text from it; the caption is
// empty until they set it.
SceneObject* Label(SceneObject& parent, const char* themeId, float size, bool bold)
{
    SceneObject* label = parent.CreateChild("Label");
    label->Transform().SetFill();
    UiKit::Write(*label, "", size, themeId, bold);
    return label;
}

SceneObject* BuildBadge(SceneObject& panel, const std::string& currencyId)
{
    SceneObject* badge = FromTop(panel, "Badge", {168.0f, 168.0f}, 64.0f);
    // The radius is half the 168-unit side, which makes the square a circle; change both together.
    UiKit::Paint(*badge, "accent", 84.0f)->SetRaycastTarget(false);
    SceneObject* count = badge->CreateChild("Count");
    count->Transform().SetFill();
    UiKit::Write(*count, "", 80.0f, "on_accent", true);
    auto* amount = count->AddComponent<CurrencyText>();
    amount->currencyId = currencyId;
    return badge;
}

}  // namespace

std::unique_ptr<SceneObject> BuildNotEnoughCurrencyPopup(const std::string& name, const std::string& currencyId)
{
    auto root = SceneObject::Create(name);
    root->Transform().SetFill();
    UiKit::Paint(*root, "overlay", 0.0f);  // also keeps taps from the screen below
    root->AddComponent<engine::Accessible>(engine::AccessibleRole::Dialog);
    auto* popup = root->AddComponent<NotEnoughCurrencyPopup>();
    popup->animType = Popup::AnimType::Zoom;

    SceneObject* panel = root->CreateChild("Panel");
    panel->Transform().SetFixed({0.5f, 0.5f}, {PanelWidth, PanelHeight});
    UiKit::Paint(*panel, "surface", CornerRadius);
    panel->AddComponent<PanelColumns>();
    popup->animContainer = panel;

    BuildBadge(*panel, currencyId);

    SceneObject* title = FromTop(*panel, "Title", {ContentWidth, 90.0f}, 268.0f);
    popup->titleText = UiKit::Write(*title, "", 64.0f, "text_primary", true);

    SceneObject* message = FromTop(*panel, "Message", {ContentWidth, 150.0f}, 370.0f);
    engine::Text* messageText = UiKit::Write(*message, "", 42.0f, "text_secondary", false);
    messageText->SetWrap(true);
    popup->messageText = messageText;

    // Close is a child of the panel, not of this row, so switching the container off still leaves
    // the player a way out.
    SceneObject* buttons = FromTop(*panel, "Buttons", {ContentWidth, ButtonHeight}, 548.0f);
    popup->buttonsContainer = buttons;
    SceneObject* reward = buttons->CreateChild("Reward");
    reward->Transform().SetFill();
    UiKit::Paint(*reward, "accent", ButtonHeight / 2.0f);
    auto* rewardButton = reward->AddComponent<engine::Button>();
    reward->AddComponent<DisabledButtonFade>();  // the free hint waits out its cooldown switched off
    popup->rewardAdButton = reward;
    popup->rewardAdButtonText = Label(*reward, "on_accent", 48.0f, true)->GetComponent<engine::Text>();

    SceneObject* close = panel->CreateChild("Close");
    close->Transform().SetFixed({0.5f, 0.0f}, {ContentWidth, 120.0f}, {0.0f, 40.0f});
    UiKit::Paint(*close, "surface_alt", 60.0f);
    auto* closeButton = close->AddComponent<engine::Button>();
    Label(*close, "text_primary", 44.0f, false)->GetComponent<engine::Text>()->SetText("Not now");

    // The listeners hold a Ref instead of the raw pointer: a tap that comes after the popup is
    // gone gets null and does nothing.
    const engine::Ref<NotEnoughCurrencyPopup> self(popup);
    rewardButton->AddListener([self] {
        if (NotEnoughCurrencyPopup* target = self.Get()) {
            target->OnRewardAdButtonClick();
        }
    });
    closeButton->AddListener([self] {
        if (NotEnoughCurrencyPopup* target = self.Get()) {
            target->Hide(true);
        }
    });
    return root;
}

}  // namespace scene
