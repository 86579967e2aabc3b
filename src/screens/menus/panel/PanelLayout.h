// The look of a menu panel: the whole screen in portrait, and a card over the table in landscape.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "base/TypeId.h"
#include "engine/ui/controls/ScrollView.h"
#include "screens/menus/panel/UiParentPanel.h"

namespace EuchreGame::UI {

struct PanelLayout {
    /// Adds a panel without pages to a canvas in the kit's units, and its whole-screen button behind it.
    static PanelLayout Build(SceneObject& canvas, const std::string& name);

    /// Adds a page on an object that is named after its class, with a scrolling list to fill.
    template <std::derived_from<UiMenu> Page>
    std::pair<Page&, ScrollView&> AddPage(std::string title) const {
        Page& page = Pages->AddChild(std::string(TypeName<Page>())).template Add<Page>();
        page.title = std::move(title);
        return {page, FitPage(page)};
    }

    Handle<UiParentPanel> Panel;
    /// Starts hidden.
    Handle<Button> WholeScreenButton;
    Handle<SceneObject> Pages;

private:
    ScrollView& FitPage(UiMenu& page) const;
};

}  // namespace EuchreGame::UI
