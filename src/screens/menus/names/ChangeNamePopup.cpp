/*
 * Runs the window that renames the seats. Names go from the theme into the inputs on start and on
 * each show, edits collect in cachedName, and only Confirm writes them back to the theme. The ad
 * ban is added on show and lifted on hide or dismissal.
 */
#include "screens/menus/names/ChangeNamePopup.h"

#include <algorithm>

#include "framework/contracts/ads/IAdVisibilityBanManager.h"
#include "framework/modules/Services.h"
#include "table/themes/PlayerNamesTheme.h"

namespace EuchreGame::UI {

void ChangeNamePopup::OnCreate() {
    // The buttons and entries must be in place by now: an entry added later would get no handlers.
    ok->OnClick.Add(this, &ChangeNamePopup::Confirm);
    cancel->OnClick.Add(this, &Window::Hide);
    for (const Entry& entry : entries) {
        // Keeps the seat and looks the entry up again, since a pointer into the vector would
        // dangle if it grew.
        const auto takeOver = [this, seat = entry.seat](const std::string& text) { GetEntry(seat)->cachedName = text; };
        entry.input->OnSubmit.Add(this, takeOver);
        entry.input->OnDeselect.Add(this, takeOver);
    }
}

void ChangeNamePopup::OnStart() {
    Window::OnStart();
    SetPlayerNamesOnInputFields();
    for (Entry& entry : entries) entry.name = entry.cachedName;
}

void ChangeNamePopup::OnShow() {
    TessoraCore::Services::AdVisibilityBanManager()->AddBan(TessoraCore::Ads::Types::AdType::Mrec, _rectangleBan);
    EnableInput();
    // Drops what a cancelled edit left in cachedName: after "Ann" was changed to "Bob" and
    // cancelled, this loads "Ann" again.
    SetPlayerNamesOnInputFields();
}

void ChangeNamePopup::LetTheRectangleBack() const {
    TessoraCore::Services::AdVisibilityBanManager()->RemoveBan(TessoraCore::Ads::Types::AdType::Mrec, _rectangleBan);
}

ChangeNamePopup::Entry* ChangeNamePopup::GetEntry(Seat seat) {
    const auto found = std::ranges::find(entries, seat, &Entry::seat);
    return found != entries.end() ? &*found : nullptr;
}

void ChangeNamePopup::SetPlayerNamesOnInputFields() {
    const auto theme = PlayerNamesTheme::Instance();
    if (!theme) return;
    for (Entry& entry : entries) {
        entry.cachedName = theme->GetName(entry.seat);
        entry.input->SetText(entry.cachedName);
    }
}

void ChangeNamePopup::SetInteractable(bool isInteractable) const {
    ok->SetInteractable(isInteractable);
    cancel->SetInteractable(isInteractable);
    for (const Entry& entry : entries) entry.input->SetInteractable(isInteractable);
}

/// The press on the button has already ended any edit.
void ChangeNamePopup::Confirm() {
    // Without a theme nothing is stored, but the window still closes.
    if (const auto theme = PlayerNamesTheme::Instance()) {
        for (Entry& entry : entries) {
            entry.name = entry.cachedName;
            theme->SetName(entry.seat, entry.name);
        }
    }
    Hide();
}

}  // namespace EuchreGame::UI
