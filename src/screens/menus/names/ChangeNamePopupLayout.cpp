/*
 * Builds the rename window from top to bottom: title, one line per seat, then the buttons. It also
 * fills the popup's handles and entries, which ChangeNamePopup::OnCreate needs to attach its
 * handlers.
 */
#include "screens/menus/names/ChangeNamePopupLayout.h"

#include <utility>

#include "kit/KeyTrap.h"
#include "kit/Surfaces.h"
#include "screens/windows/PanelPlacement.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

namespace {

// The order here is the order of the lines and of the popup's entries. A seat left out could not
// be renamed, as Confirm goes through the entries alone.
constexpr std::pair<Seat, const char*> Captions[] = {
    {Seat::Bottom, "You"}, {Seat::Top, "Partner"}, {Seat::Left, "Left"}, {Seat::Right, "Right"}};

}  // namespace

ChangeNamePopup& AddChangeNamePopup(SceneObject& parent) {
    auto& popup = AddWindow<ChangeNamePopup>(parent, Backdrop::Blocking);
    popup.m_SizeModifierTablet = PanelPlacement::TabletScale;
    SceneObject& panel = Kit::AddPanel(*popup.content);
    Kit::AddText(panel, "Players Names", Kit::TextRole::Title, TextAlign::Center);

    SceneObject& fields = Kit::AddColumn(panel, "Fields");
    for (const auto& [seat, caption] : Captions) {
        SceneObject& line = Kit::AddLine(fields, "Line");
        Label& label = Kit::AddText(line, caption);
        label.SetTint(Kit::Colors::MutedText);
        Kit::Stretch(label.Object(), 0.32f);

        TextInput& input = Kit::AddTextField(line, "Name");
        // The four inputs are all added as "Name"; the seat in the object's name tells them apart.
        input.Object().SetName(EnumName(seat) + "NameField");
        input.SetCharacterLimit(11);
        // The entry's two names start empty and are filled from the theme by the popup.
        popup.entries.push_back({.seat = seat, .input = input});
    }

    SceneObject& buttons = Kit::AddLine(panel, "Buttons");
    popup.cancel = Kit::AddSecondaryButton(buttons, "Cancel");
    popup.ok = Kit::AddPrimaryButton(buttons, "OK");
    // Back cancels, as on any dialog, and reaches nothing under the window, such as the settings that opened it.
    popup.content->Add<Kit::KeyTrap>(Handler<>(&popup, &Window::Hide));
    return popup;
}

}  // namespace EuchreGame::UI
