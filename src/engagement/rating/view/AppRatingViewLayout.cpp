/*
 * Builds the object tree of the rating view under a given root and hands the view the pieces it
 * drives. The root carries the view, its canvas and its fading group; the backdrop and the two
 * panels are its children. Labels are made empty and get their text from localization keys. Every
 * handle must be set before the view starts, because its start step uses them unchecked.
 */
#include "engagement/rating/view/AppRatingViewLayout.h"

#include <string>
#include <utility>

#include "engagement/rating/view/AppRatingView.h"
#include "kit/Surfaces.h"

namespace Tessora::Modules::AppRating {

using Kit::TextRole;
using Trelvok::Localization::Components::LocalizedText;

namespace {

/// A common phone's width and a common tablet's height, so that a unit is about one of the kit's on both.
constexpr Vec2 ReferenceSize{392, 800};
constexpr int FeedbackLines = 5;
// Counted in characters, apart from the five lines of the field's height, so a permitted text can
// outgrow the field and need the scrollbar.
constexpr int LongestFeedback = 2000;

LocalizedText& Localize(Label& label, std::string key) {
    return label.Object().Add<LocalizedText>(std::move(key));
}

LocalizedText& AddCentered(SceneObject& panel, std::string key, TextRole role) {
    return Localize(Kit::AddText(panel, "", role, TextAlign::Center), std::move(key));
}

// The name goes to the scene object and the key to the caption. The same button comes back, so
// that a call can be assigned straight to a handle.
Button& Captioned(Button& button, std::string name, std::string key) {
    button.Object().SetName(std::move(name));
    Localize(Kit::CaptionOf(button), std::move(key));
    return button;
}

/// A sibling of the backdrop, so that a tap on the panel is not one beside it.
SceneObject& AddPart(AppRatingView& view, std::string name) {
    SceneObject& panel = Kit::AddPanel(view.Object(), std::move(name));
    Button& close = Kit::AddIconButton(panel, "CloseRating", "close");
    // Takes the button out of the panel's layout, which would otherwise line it up with the texts;
    // the next line then places it in the corner.
    close.Object().Get<LayoutItem>().Edit().IsIgnored = true;
    close.Box().Place({1, 1}, {-4, -4}, {Kit::TapSize, Kit::TapSize});
    // Each part adds its own button here, and the view gives all of them the same closing action.
    view._closeButtons.emplace_back(close);
    return panel;
}

void AddQuestion(AppRatingView& view) {
    SceneObject& panel = AddPart(view, "Question");
    view._firstPartOfPopup = panel;
    Kit::AddEmblem(panel, "star-filled");
    view._enjoyingGamePopupTitle = AddCentered(panel, "ts_rating_enjoying_title", TextRole::Title);
    // Holds the place of the app's name until the view starts.
    view._enjoyingGamePopupTitle->parameters = {{""}};
    AddCentered(panel, "ts_rating_enjoying_message", TextRole::Body);

    SceneObject& choices = Kit::AddLine(panel, "Choices");
    view._oneToFourStarsButton =
        Captioned(Kit::AddSecondaryButton(choices, ""), "OneToFourStars", "ts_rating_one_to_four_stars");
    view._fiveStarsButton = Captioned(Kit::AddPrimaryButton(choices, ""), "FiveStars", "ts_rating_five_stars");
}

void AddScrollbar(AppRatingView& view, TextInput& input) {
    SceneObject& track = input.Object().AddChild("Scrollbar");
    // Spans the field's right edge from 9 to 5 units inside it, so the track is 4 wide, and stops
    // a gap short of the top and bottom.
    track.Box().SetAnchors({1, 0}, {1, 1}).SetOffsets({-9, Kit::Gap}, {-5, -Kit::Gap});
    SceneObject& handle = track.AddChild("Handle");
    view._scrollbarImage = handle.Add<Image>(Kit::Colors::MutedText, Kit::Shapes::Pill);
    // Sits on the handle, as it moves its own object within the parent, here the track.
    view._scrollBarOfInputField = handle.Add<TextScrollbar>(*input.TextLabel);
}

void AddFeedback(AppRatingView& view) {
    SceneObject& panel = AddPart(view, "Feedback");
    view._secondPartOfPopup = panel;
    Kit::AddEmblem(panel, "chat");
    AddCentered(panel, "ts_rating_feedback_title", TextRole::Title);

    TextInput& input = Kit::AddTextField(panel, "", FeedbackLines);
    input.Object().SetName("FeedbackText");
    input.SetCharacterLimit(LongestFeedback);
    Localize(*input.Placeholder, "ts_rating_feedback_hint");
    view._giveUsOpinionInputField = input;
    // Needs the finished input, whose label the scrollbar measures.
    AddScrollbar(view, input);

    view._submitButton = Captioned(Kit::AddPrimaryButton(panel, ""), "SubmitFeedback", "ts_rating_feedback_submit");
}

}  // namespace

void BuildAppRatingView(SceneObject& root) {
    auto& view = root.Add<AppRatingView>();
    view._appRatingCanvasScaler = root.Add<Canvas>(CanvasSettings{
        .SortOrder = Kit::Layers::ServicePages, .Units = CanvasUnits::Reference, .ReferenceSize = ReferenceSize});
    view._popupCanvasGroup = root.Add<UiGroup>();
    // Added before the panels, so that it lies behind them and takes the taps that fall beside
    // them.
    view._backgroundButton = Kit::AddBackdrop(root).Object().Add<Button>();
    // White as a tint leaves the colour as it is, so the backdrop does not change when pressed.
    view._backgroundButton->Shades.Pressed = Color::White();

    AddQuestion(view);
    AddFeedback(view);
}

}  // namespace Tessora::Modules::AppRating
