/*
 * Builds the "Ads" scene object, which carries the AdController and, for the simulated choice,
 * also a SimulatedAdSdk with the two views it works with. The views are plain scene objects made
 * of images, texts and one button, with theme ids in place of fixed colours. Control comes back
 * from the views at one point: the Close button calls CloseInterstitial on the SDK.
 */
#include "monetization/AdViewsTemplate.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "monetization/AdController.h"
#include "monetization/SimulatedAdSdk.h"
#include "services/ThemeBehaviour.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// A radius of half the height rounds the ends fully: the 200 by 200 tag with radius 100 becomes a
// disc, and the 140 high Close button with radius 70 a pill.
void AddImage(SceneObject& object, const char* themeId, float radius)
{
    object.AddComponent<engine::Image>()->SetCornerRadius(radius);
    object.AddComponent<ThemeGraphicBehaviour>(themeId);
}

engine::Text* AddText(SceneObject& object, const char* themeId, const char* text, float size, bool bold)
{
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(bold);
    // Labels stay out of hit testing, so the one that fills the Close button does not take the
    // press meant for the button.
    label->SetRaycastTarget(false);
    object.AddComponent<ThemeGraphicBehaviour>(themeId);
    return label;
}

SceneObject* BuildBanner(SceneObject& ads, float height)
{
    SceneObject* banner = ads.CreateChild("Banner");
    // The anchors span the parent's bottom edge and the pivot sits on that edge. A width delta of
    // 0 therefore means the full parent width, and the height grows upwards: 150 gives a strip
    // over the lowest 150 units.
    banner->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    banner->Transform().SetPivot({0.5f, 0.0f});
    banner->Transform().SetSizeDelta({0.0f, height});
    banner->Transform().SetAnchoredPosition({0.0f, 0.0f});
    AddImage(*banner, "surface_alt", 0.0f);

    SceneObject* line = banner->CreateChild("Divider");
    // Anchored and pivoted at the banner's top edge, so the 3 units of the line lie inside the
    // banner and do not add to its height.
    line->Transform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    line->Transform().SetPivot({0.5f, 1.0f});
    line->Transform().SetSizeDelta({0.0f, 3.0f});
    AddImage(*line, "divider", 0.0f);

    SceneObject* tag = banner->CreateChild("Tag");
    tag->Transform().SetFixed({0.0f, 0.5f}, {96.0f, 56.0f}, {48.0f, 0.0f});
    AddImage(*tag, "accent", 14.0f);
    SceneObject* tagText = tag->CreateChild("Label");
    tagText->Transform().SetFill();
    AddText(*tagText, "on_accent", "AD", 30.0f, true);

    SceneObject* label = banner->CreateChild("Label");
    label->Transform().SetFill(170.0f, 0.0f, 48.0f, 0.0f);
    AddText(*label, "text_secondary", "Simulated banner ad", 38.0f, false);
    return banner;
}

SceneObject* BuildInterstitial(SceneObject& ads, SimulatedAdSdk& sdk)
{
    SceneObject* panel = ads.CreateChild("Interstitial");
    panel->Transform().SetFill();
    AddImage(*panel, "background", 0.0f);

    SceneObject* card = panel->CreateChild("Card");
    card->Transform().SetFixed({0.5f, 0.5f}, {900.0f, 900.0f});
    AddImage(*card, "surface", 48.0f);

    SceneObject* tag = card->CreateChild("Tag");
    tag->Transform().SetFixed({0.5f, 1.0f}, {200.0f, 200.0f}, {0.0f, -90.0f});
    AddImage(*tag, "accent", 100.0f);
    SceneObject* tagText = tag->CreateChild("Label");
    tagText->Transform().SetFill();
    AddText(*tagText, "on_accent", "AD", 72.0f, true);

    SceneObject* title = card->CreateChild("Title");
    title->Transform().SetFixed({0.5f, 1.0f}, {780.0f, 100.0f}, {0.0f, -330.0f});
    AddText(*title, "text_primary", "Simulated interstitial", 64.0f, true);

    SceneObject* message = card->CreateChild("Message");
    message->Transform().SetFixed({0.5f, 1.0f}, {780.0f, 200.0f}, {0.0f, -450.0f});
    // Wrapping is turned on for this text alone, because the sentence does not fit on one line of
    // 780 units at size 42.
    AddText(*message, "text_secondary", "A full-screen ad would play here. Close it to go back to the game.", 42.0f,
            false)
        ->SetWrap(true);

    SceneObject* close = card->CreateChild("Close");
    close->Transform().SetFixed({0.5f, 0.0f}, {780.0f, 140.0f}, {0.0f, 64.0f});
    AddImage(*close, "accent", 70.0f);
    auto* button = close->AddComponent<engine::Button>();
    SceneObject* closeLabel = close->CreateChild("Label");
    closeLabel->Transform().SetFill();
    AddText(*closeLabel, "on_accent", "Close", 48.0f, true);

    // The listener holds a Ref by value and not the sdk reference itself: a press after the
    // component is destroyed then finds null and does nothing.
    const engine::Ref<SimulatedAdSdk> target(&sdk);
    button->AddListener([target] {
        if (SimulatedAdSdk* live = target.Get()) {
            live->CloseInterstitial();
        }
    });
    return panel;
}

}  // namespace

// The returned pointer owns the root object, and the caller has to place it in a scene. With any
// choice but Simulated the object holds just the AdController, and settings is not read.
std::unique_ptr<SceneObject> BuildAdsObject(const AdSettings& settings, AdSdkChoice choice)
{
    auto ads = SceneObject::Create("Ads");
    ads->Transform().SetFill();
    ads->AddComponent<AdController>();
    if (choice != AdSdkChoice::Simulated) {
        return ads;
    }
    // The SDK comes before the views because the interstitial's Close listener needs it, and
    // SetViews comes last because it needs both views.
    auto* sdk = ads->AddComponent<SimulatedAdSdk>();
    sdk->Configure(settings.simulatedSdk);
    SceneObject* banner = BuildBanner(*ads, settings.simulatedBannerHeight);
    SceneObject* interstitial = BuildInterstitial(*ads, *sdk);
    sdk->SetViews(banner, interstitial);
    return ads;
}
