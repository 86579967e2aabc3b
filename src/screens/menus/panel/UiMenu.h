// A page of a menu panel.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace EuchreGame::UI {

class UiParentPanel;

/// A page starts active. In its first frame it builds its rows, once and for all, and hides.
class UiMenu : public Component {
public:
    Handle<UiParentPanel> ParentPanel;
    std::string title;
    /// What the back button says while it leads back to this page.
    std::string back;
    /// Empty hides the title bar's custom button.
    std::string customButtonText;
    /// The page rises from below when it is pushed, instead of coming in from the right.
    bool AppearVertical = false;

    /// Builds the rows, unless that has been done.
    void Initialize();
    virtual void Open();
    bool IsCurrent() const;

    /// The panel calls these two when it pushes and pops the page.
    virtual void OnOpen();
    virtual void OnClose();

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void OnInitialize() {}
    /// Only while this page is on top.
    virtual void OnCustomButtonClick() {}

private:
    void OnCustomButton();

    bool _initialized = false;
};

}  // namespace EuchreGame::UI
