// A title bar over a stack of menu pages, of which the top one is seen. It also builds the pages' rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/menus/panel/UiMenu.h"
#include "screens/menus/panel/UiRows.h"
#include "screens/menus/panel/UiToggle.h"
#include "screens/topbar/TopBarCovers.h"

namespace EuchreGame::UI {

/// Pushing a page pauses the game. The page that closes the panel lets it run again.
class UiParentPanel final : public Component {
public:
    Handle<SceneObject> content;
    Handle<UiMenu> FirstMenu;
    Handle<Label> Title;
    /// Shown and hidden through its parent.
    Handle<Button> BackButton;
    Handle<Label> BackButtonText;
    Handle<Button> CustomButton;
    Handle<Label> CustomButtonText;

    void Open();
    /// Puts every open page away, without its `OnClose`.
    void Close();

    /// The caller has switched `pressedButton` off against a double tap; it comes back when the slide is over.
    void PushMenu(UiMenu& menu, Handle<Button> pressedButton = {});
    /// Popping the last page leaves the panel open, unless that page closes it.
    void PopMenu();
    Handle<UiMenu> GetCurrentMenu() const { return _history.empty() ? nullptr : _history.back(); }

    /// Makes this the only thing that the back button does.
    void SetBackAction(Handler<> action) const;
    void SetParentPanelDefaultBackButton() { SetBackAction({this, &UiParentPanel::PopMenu}); }
    void EnableBackButton() const { BackButton->Object().Parent()->SetActive(true); }
    void DisableBackButton() const { BackButton->Object().Parent()->SetActive(false); }

    /// Where the rows below are added.
    void SetElementsParent(SceneObject& parent) { _elementsParent = parent; }

    SceneObject& AddSeparator();
    UiLabel& AddGroup(std::string label);
    UiLabel& AddLabel(std::string text, bool withSeparator = true);
    UiButton& AddVersion(std::string text, bool withSeparator = true);
    UIStatisticsLabel& AddLabelStatistics(std::string text, Sprite labelSprite, bool withSeparator = true);
    UiLabelText& AddLabelText(std::string label, std::string text, bool withSeparator = true);
    /// The handler does not hear of the default.
    UiToggle& AddToggle(std::string label, bool defaultValue, Handler<bool> onValueChanged, bool withSeparator = true);
    UiButton& AddButton(std::string label, Handler<> onClick, bool withSeparator = true);
    UiButtonWithIndicator& AddButtonWithIndicator(std::string label, Handler<> onClick, bool indicatorDefaultValue,
                                                  bool withSeparator = true);

    // After a tap, these show what `onClick` gives. Without one they take no tap.
    UiButtonText& AddButtonText(std::string label, std::string text, std::function<std::string()> onClick,
                                bool withSeparator = true);
    UiButtonImage& AddButtonImage(std::string label, Sprite sprite, std::function<Sprite()> onClick,
                                  bool withSeparator = true, bool moreGamesVariation = false);
    UiButtonMultiple& AddButtonMultiple(std::string label, const Sprite& sprite, std::function<Sprite()> onClick,
                                        bool withSeparator = true);

private:
    void OnCreate() override { SetParentPanelDefaultBackButton(); }

    void RefreshTitleBar() const;
    void FinishPop(UiMenu& popped);

    template <class Row>
    Row& Add(Row& (*rowTemplate)(SceneObject&), std::string label, bool withSeparator);

    Handle<SceneObject> _elementsParent;
    std::vector<Handle<UiMenu>> _history;
    /// The panel's cover of the top bar, set while it is open.
    const TopBarCovers::Cover m_TopHud{*this};
};

}  // namespace EuchreGame::UI
