// The window in which the user renames all four seats at once.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "framework/contracts/ads/AdVisibilityBan.h"
#include "rules/Seat.h"
#include "screens/windows/Window.h"

namespace EuchreGame::UI {

/// While it is open the rectangle ad waits, since it may open over a window that shows one.
class ChangeNamePopup final : public Window {
public:
    struct Entry {
        Seat seat = Seat::Bottom;
        Handle<TextInput> input;
        /// As last loaded or confirmed, also if the theme turned it down.
        std::string name{};
        /// As edited: taken from the input when an edit ends.
        std::string cachedName{};
    };

    std::vector<Entry> entries;
    Handle<Button> ok;
    Handle<Button> cancel;

    /// Null when the seat has none.
    Entry* GetEntry(Seat seat);

    void EnableInput() const { SetInteractable(true); }
    void DisableInput() const { SetInteractable(false); }
    void SetPlayerNamesOnInputFields();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override { LetTheRectangleBack(); }
    void OnDismissed() override { LetTheRectangleBack(); }
    void LetTheRectangleBack() const;

    void SetInteractable(bool isInteractable) const;
    void Confirm();

    TessoraCore::Ads::Visibility::AdVisibilityBan _rectangleBan{"Players Names"};
};

}  // namespace EuchreGame::UI
