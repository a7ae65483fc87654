#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "services/SingletonComponent.h"
#include "ui/PopupClosed.h"

namespace ui {

class Popup;

// Knows every popup by a text id, opens one on request, and keeps the stack of open popups
// (last = top) for the back key.
//
// popupInfos is scene data: fill it before the manager's object joins the scene, because
// the manager initializes (hides) every listed popup when it is created. AddPopup does the
// same for a popup listed later.
class PopupManager : public services::SingletonComponent<PopupManager> {
public:
    struct PopupInfo {
        std::string popupId;
        engine::Ref<Popup> popup;
    };

    std::vector<PopupInfo> popupInfos;

    // Appends an entry; initializes the popup at once when the manager already exists.
    void AddPopup(std::string popupId, Popup& popup);

    void Show(const std::string& id);
    void Show(const std::string& id, const std::vector<std::any>* inData);
    // Opens the popup (input for its OnShowing, nullptr for none) and, when it was Hidden,
    // puts it on top of the stack. An unknown id is logged; a popup that is not Hidden
    // refuses silently and the callback is never called for this request.
    void Show(const std::string& id, const std::vector<std::any>* inData, PopupClosed popupClosed);

    // The back key: false when no popup is open. Otherwise hides the top popup as cancelled
    // when it allows the back key, and returns true either way (the key goes no further).
    bool CloseActivePopup();
    // Heard from a popup that starts to hide: takes that very popup off the stack.
    void OnPopupHiding(Popup& popup);
    // The popup of the first entry with the id (exact comparison), or nullptr. Logs nothing.
    Popup* GetPopupById(const std::string& id) const;

    // Open popups, bottom first.
    std::vector<Popup*> ActivePopups() const;

protected:
    void Awake() override;

private:
    void Initialize(Popup& popup);
    void DropDestroyedPopups();

    std::vector<engine::Ref<Popup>> activePopups;
};

}  // namespace ui
