/*
 * Makes the rows of a menu page from row templates, under whichever parent SetElementsParent was
 * given last, so a parent has to be set before the first row. The captioned rows share one path:
 * Add makes the row, writes its caption and hangs a separator on it if asked, and the public
 * method then fills in the value, picture or click handler that its kind of row has. The new row
 * comes back by reference, so the caller can go on to add an icon, keep a handle or attach a
 * handler.
 */
#include <utility>

#include "screens/menus/panel/RowTemplates.h"
#include "screens/menus/panel/UiParentPanel.h"

namespace EuchreGame::UI {

using namespace RowTemplates;

template <class Row>
Row& UiParentPanel::Add(Row& (*rowTemplate)(SceneObject&), std::string label, bool withSeparator) {
    Row& row = rowTemplate(*_elementsParent);
    row.Label->SetText(std::move(label));
    // Keeping the separator on the row lets SetShown hide the two together. Without one the handle
    // stays empty, which SetShown checks for.
    if (withSeparator) row.Separator = AddSeparator();
    return row;
}

SceneObject& UiParentPanel::AddSeparator() {
    return SeparatorTemplate(*_elementsParent);
}

UiLabel& UiParentPanel::AddGroup(std::string label) {
    return Add(GroupTemplate, std::move(label), false);
}

UiLabel& UiParentPanel::AddLabel(std::string text, bool withSeparator) {
    return Add(LabelTemplate, std::move(text), withSeparator);
}

UiButton& UiParentPanel::AddVersion(std::string text, bool withSeparator) {
    return Add(VersionTemplate, std::move(text), withSeparator);
}

UIStatisticsLabel& UiParentPanel::AddLabelStatistics(std::string text, Sprite labelSprite, bool withSeparator) {
    UIStatisticsLabel& row = Add(StatisticsLabelTemplate, std::move(text), withSeparator);
    row.LabelSprite->SetSprite(std::move(labelSprite));
    return row;
}

UiLabelText& UiParentPanel::AddLabelText(std::string label, std::string text, bool withSeparator) {
    UiLabelText& row = Add(LabelTextTemplate, std::move(label), withSeparator);
    row.Text->SetText(std::move(text));
    return row;
}

UiToggle& UiParentPanel::AddToggle(std::string label, bool defaultValue, Handler<bool> onValueChanged,
                                   bool withSeparator) {
    UiToggle& row = Add(ToggleTemplate, std::move(label), withSeparator);
    // The default is set while the caller's handler is not yet attached. In the other order, a
    // default of true could reach the handler as if the player had tapped the switch.
    row.SetDefaultValue(defaultValue, true);
    row.Toggle->OnValueChanged.Add(std::move(onValueChanged));
    return row;
}

UiButton& UiParentPanel::AddButton(std::string label, Handler<> onClick, bool withSeparator) {
    UiButton& row = Add(ButtonTemplate, std::move(label), withSeparator);
    row.Button->OnClick.Add(std::move(onClick));
    return row;
}

UiButtonWithIndicator& UiParentPanel::AddButtonWithIndicator(std::string label, Handler<> onClick,
                                                             bool indicatorDefaultValue, bool withSeparator) {
    UiButtonWithIndicator& row = Add(ButtonWithIndicatorTemplate, std::move(label), withSeparator);
    row.EnableIndicator(indicatorDefaultValue);
    row.Button->OnClick.Add(std::move(onClick));
    return row;
}

UiButtonText& UiParentPanel::AddButtonText(std::string label, std::string text, std::function<std::string()> onClick,
                                           bool withSeparator) {
    UiButtonText& row = Add(ButtonTextTemplate, std::move(label), withSeparator);
    row.Text->SetText(std::move(text));
    // The lambda keeps its own copy of onClick, since the parameter ends with this call. The check
    // comes first because calling an empty std::function throws.
    if (onClick) row.Button->OnClick.Add(&row, [&row, onClick] { row.Text->SetText(onClick()); });
    return row;
}

UiButtonImage& UiParentPanel::AddButtonImage(std::string label, Sprite sprite, std::function<Sprite()> onClick,
                                             bool withSeparator, bool moreGamesVariation) {
    // Both templates give the same row type, so the steps below serve either one.
    UiButtonImage& row =
        Add(moreGamesVariation ? ButtonImageTemplateCrossPromo : ButtonImageTemplate, std::move(label), withSeparator);
    row.Image->SetSprite(std::move(sprite));
    if (onClick) row.Button->OnClick.Add(&row, [&row, onClick] { row.Image->SetSprite(onClick()); });
    return row;
}

UiButtonMultiple& UiParentPanel::AddButtonMultiple(std::string label, const Sprite& sprite,
                                                   std::function<Sprite()> onClick, bool withSeparator) {
    UiButtonMultiple& row = Add(ButtonTemplateMultiple, std::move(label), withSeparator);
    row.SetImages(sprite);
    if (onClick) row.Button->OnClick.Add(&row, [&row, onClick] { row.SetImages(onClick()); });
    return row;
}

}  // namespace EuchreGame::UI
