// The fixture of the developer pages' tests: the whole app on a test device, with the menu open.
#pragma once

#include <string>
#include <string_view>

#include "app/AppTest.h"
#include "debug/menu/DebugMenuSystem.h"
#include "engine/scene/Scenes.h"

class PagesTest : public AppTest {
protected:
    using DebugMenuSystem = TessoraCore::DebugSystem::DebugMenuSystem;

    PagesTest() { UseDevice("tester"); }

    /// What the remote settings' server will answer.
    void Serve(const Json& values) const;
    /// Launches, lets the modules start as far as they can, and opens the menu.
    void Start(App::Catalogues catalogues = App::ShippedCatalogues());

    void OpenPage(std::string_view title);
    /// Taps a section's header, and waits until it has moved.
    void Unfold(std::string_view header);
    /// As the page's timer does.
    void Refresh();

    /// The page's texts without their tags, one after the other with a blank between, in view or not.
    static std::string PageText();
    static SceneObject& Page();
    static DebugMenuSystem& Menu() { return *Scenes::Find<DebugMenuSystem>(); }

    template <class T>
    static T& Module() {
        return *Menu().FindModule<T>();
    }
};
