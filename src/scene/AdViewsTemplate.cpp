/*
 * Builds the object tree that holds the ads and returns it detached, owned by the caller. Helpers
 * create children under the object they are given and return plain pointers that stay valid only
 * as long as the tree. The SDK component is created before the interstitial, because the Close
 * button needs it as its target, and gets both views once they exist.
 */
#include "scene/AdViewsTemplate.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "monetization/AdController.h"
#include "monetization/SimulatedAdSdk.h"
#include "scene/UiKit.h"
#include "ui/PanelColumns.h"

namespace scene {

using namespace monetization;

namespace {

using engine::SceneObject;
using engine::Vec2;

SceneObject* BuildBanner(SceneObject& ads, float height)
{
    SceneObject* banner = ads.CreateChild("Banner");
    // Both anchors lie on the bottom edge and span the width, so a width delta of 0 means as wide
    // as the parent, while the height is absolute.
    banner->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    banner->Transform().SetPivot({0.5f, 0.0f});
    banner->Transform().SetSizeDelta({0.0f, height});
    banner->Transform().SetAnchoredPosition({0.0f, 0.0f});
    UiKit::Paint(*banner, "surface_alt", 0.0f);

    SceneObject* line = banner->CreateChild("Divider");
    line->Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Pivot on the top edge, so the 3-unit line hangs down inside the banner.
    line->Transform().SetPivot({0.5f, 1.0f});
    line->Transform().SetSizeDelta({0.0f, 3.0f});
    UiKit::Paint(*line, "divider", 0.0f);

    SceneObject* tag = banner->CreateChild("Tag");
    tag->Transform().SetFixed({0.0f, 0.5f}, {96.0f, 56.0f}, {48.0f, 0.0f});
    UiKit::Paint(*tag, "accent", 14.0f);
    SceneObject* tagText = tag->CreateChild("Label");
    tagText->Transform().SetFill();
    UiKit::Write(*tagText, "AD", 30.0f, "on_accent", true);

    SceneObject* label = banner->CreateChild("Label");
    // The tag ends at 48 + 96 = 144, so a left margin of 170 keeps the text 26 units clear of it.
    label->Transform().SetFill(170.0f, 0.0f, 48.0f, 0.0f);
    UiKit::Write(*label, "Simulated banner ad", 38.0f, "text_secondary", false);
    return banner;
}

SceneObject* BuildInterstitial(SceneObject& ads, SimulatedAdSdk& sdk)
{
    SceneObject* panel = ads.CreateChild("Interstitial");
    panel->Transform().SetFill();
    UiKit::Paint(*panel, "background", 0.0f);

    SceneObject* card = panel->CreateChild("Card");
    card->Transform().SetFixed({0.5f, 0.5f}, {900.0f, 900.0f});
    UiKit::Paint(*card, "surface", 48.0f);
    card->AddComponent<ui::PanelColumns>();

    SceneObject* tag = card->CreateChild("Tag");
    // The card is laid out by fixed offsets from its top: tag 90 to 290, title 330 to 430, message
    // 450 to 650. The Close button is measured from the bottom and takes 696 to 836 of the 900
    // units, so a taller message would need the card to grow.
    tag->Transform().SetFixed({0.5f, 1.0f}, {200.0f, 200.0f}, {0.0f, -90.0f});
    // Half the side as corner radius makes the square tag a circle.
    UiKit::Paint(*tag, "accent", 100.0f);
    SceneObject* tagText = tag->CreateChild("Label");
    tagText->Transform().SetFill();
    UiKit::Write(*tagText, "AD", 72.0f, "on_accent", true);

    SceneObject* title = card->CreateChild("Title");
    title->Transform().SetFixed({0.5f, 1.0f}, {780.0f, 100.0f}, {0.0f, -330.0f});
    UiKit::Write(*title, "Simulated interstitial", 64.0f, "text_primary", true);

    SceneObject* message = card->CreateChild("Message");
    message->Transform().SetFixed({0.5f, 1.0f}, {780.0f, 200.0f}, {0.0f, -450.0f});
    UiKit::Write(*message, "A full-screen ad would play here. Close it to go back to the game.", 42.0f,
                 "text_secondary", false)
        ->SetWrap(true);

    SceneObject* close = card->CreateChild("Close");
    close->Transform().SetFixed({0.5f, 0.0f}, {780.0f, 140.0f}, {0.0f, 64.0f});
    UiKit::Paint(*close, "accent", 70.0f);
    auto* button = close->AddComponent<engine::Button>();
    SceneObject* closeLabel = close->CreateChild("Label");
    closeLabel->Transform().SetFill();
    UiKit::Write(*closeLabel, "Close", 48.0f, "on_accent", true);

    // The listener keeps a Ref instead of the raw pointer and checks it on each tap, so a tap that
    // finds no SDK does nothing.
    const engine::Ref<SimulatedAdSdk> target(&sdk);
    button->AddListener([target] {
        if (SimulatedAdSdk* live = target.Get()) {
            live->CloseInterstitial();
        }
    });
    return panel;
}

}  // namespace

std::unique_ptr<SceneObject> BuildAdsObject(const AdSettings& settings, AdSdkChoice choice)
{
    auto ads = SceneObject::Create("Ads");
    ads->Transform().SetFill();
    ads->AddComponent<AdController>();
    // The controller is already in place at this point, so a caller gets a usable tree for every
    // choice.
    if (choice != AdSdkChoice::Simulated) {
        return ads;
    }
    auto* sdk = ads->AddComponent<SimulatedAdSdk>();
    sdk->Configure(settings.simulatedSdk);
    SceneObject* banner = BuildBanner(*ads, settings.simulatedBannerHeight);
    SceneObject* interstitial = BuildInterstitial(*ads, *sdk);
    // Neither builder calls SetActive; the SDK gets the views here.
    sdk->SetViews(banner, interstitial);
    return ads;
}

}  // namespace scene
