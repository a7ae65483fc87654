/*
 * Keeps one current screen and a stack of the ids left behind, and sends all navigation through
 * the private Show. That hides the old screen, pushes its id when moving forward, and raises the
 * events around showing the new one. Back, BackTo and Home pass `back` as true, so they do not
 * grow the stack. The screens have to be added before Start, which prepares the ones in the list
 * and then shows the home screen.
 */
#include "ui/ScreenManager.h"

#include "core/Log.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "ui/PopupManager.h"
#include "ui/Screen.h"

namespace ui {

using namespace core;

namespace {

// Reports whether a popup used up the key press; without a popup manager the press goes on to the
// screens.
bool CloseTopPopup()
{
    PopupManager* popups = PopupManager::Instance();
    return popups != nullptr && popups->CloseActivePopup();
}

}  // namespace

void ScreenManager::AddScreen(Screen* screen)
{
    screens.emplace_back(screen);
}

std::string ScreenManager::CurrentScreenId() const
{
    const Screen* screen = currentScreen.Get();
    return screen != nullptr ? screen->Id() : std::string();
}

void ScreenManager::Start()
{
    backStack.clear();
    for (const engine::Ref<Screen>& ref : screens) {
        Screen* screen = ref.Get();
        if (screen == nullptr)
            continue;
        screen->CG();
        screen->Initialize();
        screen->Owner().SetActive(true);
        screen->Hide(false, true);
    }
    // With no current screen yet, this pushes nothing and raises only OnShowingScreen.
    Show(homeScreenId, false, true);
}

void ScreenManager::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    engine::Scene* scene = GetScene();
    if (scene == nullptr || !scene->GetInput().BackKeyPressed())
        return;
    // One press does one thing: each step that takes the key returns, so closing a popup does not
    // also leave the screen.
    if (CloseTopPopup())
        return;
    if (Screen* current = currentScreen.Get(); current != nullptr && current->TakeBack())
        return;
    if (CurrentScreenId() == homeScreenId) {
        scene->RequestQuit(0);
        return;
    }
    Back();
}

void ScreenManager::Show(const std::string& screenId)
{
    // Showing the current screen again would push its own id, and the next Back would lead to the
    // same screen.
    if (screenId == CurrentScreenId())
        return;
    Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate)
{
    // Looked up before anything is hidden, so an unknown id leaves the current screen in place.
    Screen* screen = GetScreenById(screenId);
    if (screen == nullptr) {
        Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
        return;
    }
    if (Screen* current = currentScreen.Get()) {
        const std::string fromId = current->Id();
        current->Hide(back, immediate);
        if (!back)
            backStack.push_back(fromId);
        // These listeners run while CurrentScreenId still gives the old id; those of
        // OnShowingScreen already find the new one.
        Raise(fromId, screenId);
    }
    screen->Show(back, immediate);
    currentScreen = screen;
    Raise(screenId);
}

void ScreenManager::Back()
{
    if (backStack.empty()) {
        Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    // Copied, because pop_back destroys the string that back() refers to.
    const std::string id = backStack.back();
    backStack.pop_back();
    Show(id, true, false);
}

void ScreenManager::BackTo(const std::string& screenId)
{
    // With main, levels and game on the stack, BackTo("levels") drops game, then Back pops levels
    // and shows it, which leaves main.
    while (!backStack.empty()) {
        if (backStack.back() == screenId) {
            Back();
            return;
        }
        backStack.pop_back();
    }
    Home();
}

void ScreenManager::Home()
{
    if (CurrentScreenId() == homeScreenId)
        return;
    // Shown as a back step, so the screen being left is not pushed and a swipe runs to the right.
    Show(homeScreenId, true, false);
    ClearBackStack();
}

Screen* ScreenManager::GetScreenById(std::string_view id) const
{
    for (const engine::Ref<Screen>& ref : screens) {
        Screen* screen = ref.Get();
        if (screen != nullptr && screen->Id() == id)
            return screen;
    }
    Log::Error("[ScreenTransitionController] No Screen exists with the id " + std::string(id));
    return nullptr;
}

void ScreenManager::Raise(const std::string& fromScreenId, const std::string& toScreenId)
{
    // A copy, so a listener may add or remove listeners while the loop runs.
    const auto listeners = OnSwitchingScreens;
    for (const auto& listener : listeners) {
        if (listener)
            listener(fromScreenId, toScreenId);
    }
}

void ScreenManager::Raise(const std::string& screenId)
{
    const auto listeners = OnShowingScreen;
    for (const auto& listener : listeners) {
        if (listener)
            listener(screenId);
    }
}

}  // namespace ui
