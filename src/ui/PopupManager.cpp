/*
 * Opens popups by id and tracks the open ones as a stack. Show pushes a popup only once the popup
 * has accepted the request; removal comes back through the hiding listener that Initialize
 * installs. Entries are references that can go empty, so code that reads the stack drops or skips
 * the empty ones.
 */
#include "ui/PopupManager.h"

#include <utility>

#include "core/Log.h"
#include "ui/Popup.h"

namespace ui {

using namespace core;
using namespace services;

void PopupManager::Awake()
{
    SingletonComponent<PopupManager>::Awake();
    activePopups.clear();
    for (const PopupInfo& info : popupInfos) {
        if (Popup* popup = info.popup.Get()) {
            Initialize(*popup);
        }
    }
}

void PopupManager::AddPopup(std::string popupId, Popup& popup)
{
    popupInfos.push_back({std::move(popupId), engine::Ref<Popup>(&popup)});
    // Before Awake the entry is only listed and Awake initializes it; afterwards nothing else
    // would, so it happens here.
    if (IsAwake()) {
        Initialize(popup);
    }
}

void PopupManager::Initialize(Popup& popup)
{
    popup.Initialize();
    // The listener holds a reference instead of a bare this, because a popup may still hide after
    // the manager is gone.
    popup.SetHidingListener([manager = engine::Ref<PopupManager>(this)](Popup& hiding) {
        if (PopupManager* alive = manager.Get())
            alive->OnPopupHiding(hiding);
    });
}

void PopupManager::Show(const std::string& id)
{
    Show(id, nullptr, nullptr);
}

void PopupManager::Show(const std::string& id, const std::vector<std::any>* inData)
{
    Show(id, inData, nullptr);
}

void PopupManager::Show(const std::string& id, const std::vector<std::any>* inData, PopupClosed popupClosed)
{
    Popup* popup = GetPopupById(id);
    if (popup == nullptr) {
        Log::Error("[PopupController] Popup with id {0} does not exist", id);
        return;
    }
    if (popup->Show(inData, std::move(popupClosed))) {
        activePopups.emplace_back(popup);
    }
}

bool PopupManager::CloseActivePopup()
{
    // Must come first: the top entry is dereferenced below without a null check.
    DropDestroyedPopups();
    if (activePopups.empty()) {
        return false;
    }
    Popup* top = activePopups.back().Get();
    if (top->CanAndroidBackClosePopup()) {
        // Nothing is popped here; the entry leaves the stack when the popup reports its hiding to
        // OnPopupHiding.
        top->Hide(true);
    }
    return true;
}

void PopupManager::OnPopupHiding(Popup& popup)
{
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
        if (it->Refers(&popup)) {
            // A reverse iterator's base is one element further on. With the stack A, B, C and a
            // match on B, it.base() points at C and std::next(it).base() at B.
            activePopups.erase(std::next(it).base());
            return;
        }
    }
}

Popup* PopupManager::GetPopupById(const std::string& id) const
{
    for (const PopupInfo& info : popupInfos) {
        if (info.popupId == id) {
            // The first match decides even if its popup is gone: the result is then null and later
            // entries with the same id are not tried.
            return info.popup.Get();
        }
    }
    return nullptr;
}

std::vector<Popup*> PopupManager::ActivePopups() const
{
    std::vector<Popup*> open;
    for (const engine::Ref<Popup>& popup : activePopups) {
        if (Popup* live = popup.Get()) {
            open.push_back(live);
        }
    }
    return open;
}

void PopupManager::DropDestroyedPopups()
{
    std::erase_if(activePopups, [](const engine::Ref<Popup>& popup) { return !popup; });
}

}  // namespace ui
