/*
 * Keeps one seat's text in step with the theme: it reads the name once at the start, then listens
 * for changes.
 */
#include "screens/menus/names/ChangeNameView.h"

#include "screens/windows/WindowRegistry.h"
#include "table/themes/PlayerNamesTheme.h"

namespace EuchreGame::UI {

void ChangeNameView::OnCreate() {
    _nameValue = Object().Get<WorldText>();
    PlayerNamesTheme::OnChangeName().Add(this, &ChangeNameView::OnChangeName);
}

void ChangeNameView::OnStart() {
    // The event tells only of later changes, so the present name has to be fetched.
    if (const auto theme = PlayerNamesTheme::Instance()) UpdateValue(theme->GetName(_seat));
}

void ChangeNameView::OnChangeName(Seat aSeat, const std::string& aName) {
    // The event carries changes for other seats too.
    if (aSeat == _seat) UpdateValue(aName);
}

void ChangeNameView::OnPointerClick(const PointerEvent& /*event*/) {
    if (const auto registry = WindowRegistry::Instance()) registry->ShowChangeNamePopup();
}

}  // namespace EuchreGame::UI
