/*
 * Builds the popup's objects under the given root and hands the images and buttons that
 * WeeklyChangePopup works with to its component. The holiday list is read from its JSON resource
 * at the same time, so it is in place before the first SetupView.
 */
#include "table/weekly/WeeklyChangePopupLayout.h"

#include <cmath>

#include "base/json/Serialization.h"
#include "engine/resources/Resources.h"
#include "kit/Surfaces.h"
#include "table/themes/pickers/PopupFrame.h"
#include "table/weekly/WeeklyChangePopup.h"

namespace EuchreGame {

namespace {

/// `place` counts from the middle of the fan.
Image& AddFanCard(SceneObject& fan, float place) {
    constexpr RoundedShape shadow{.Radius = 10,
                                  .Top = Color::Clear(),
                                  .Bottom = Color::Clear(),
                                  .ShadowColor = Color::Hex(0, 0.5f),
                                  .ShadowBlur = 6,
                                  .ShadowOffset = {0, -2}};
    auto& card = fan.AddChild("Card").Add<Image>(Color::White(), shadow);
    // Place 1 gives the offset {78, -4} and a turn of -11, place 0 stands upright at {0, 6}, and
    // place -1 mirrors the first with a turn of 11. The absolute value keeps both outer cards at
    // one height.
    card.Box().Place({0.5f, 0.5f}, {place * 78, 6 - std::abs(place) * 10}, {117, 162});
    card.Pose().SetLocalEuler({0, 0, place * -11});
    return card;
}

}  // namespace

void BuildWeeklyChangePopup(SceneObject& root) {
    auto& popup = root.Add<WeeklyChangePopup>();
    popup.fixedEvents = FromJson<SpecialEvents>(Resources::LoadJson("themes/holidays.json"));

    SceneObject& panel = AddPopupFrame(popup);
    Kit::AddText(panel, "Weekly Event", Kit::TextRole::Title, TextAlign::Center);

    SceneObject& fan = panel.AddChild("Cards");
    Kit::FixHeight(fan, 192);
    popup.cardFaceSprite = AddFanCard(fan, -1);
    // A braced list is evaluated from left to right, so the right card is added before the middle
    // one, which becomes the last child of the fan.
    popup.cardBackSprite = {AddFanCard(fan, 1), AddFanCard(fan, 0)};

    Kit::AddText(panel, "Every week brings a new card back.\nDo you want to play with this one?", Kit::TextRole::Body,
                 TextAlign::Center);
    SceneObject& buttons = Kit::AddLine(panel, "Buttons");
    popup.noButton = Kit::AddSecondaryButton(buttons, "No");
    popup.okButton = Kit::AddPrimaryButton(buttons, "OK");
}

}  // namespace EuchreGame
