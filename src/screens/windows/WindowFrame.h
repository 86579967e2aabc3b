// What every window is built on: its object, its backdrop and its empty content.
#pragma once

#include <concepts>
#include <string>

#include "base/TypeId.h"
#include "screens/windows/Window.h"

namespace EuchreGame::UI {

/// The sort orders of the canvases that lie over the table's, from back to front.
namespace WindowLayers {
inline constexpr int Results = 50;
inline constexpr int NewGame = 60;
/// Over the menus, which open it.
inline constexpr int PlayerNames = 160;
}  // namespace WindowLayers

enum class Backdrop {
    None,
    /// Dims what lies behind the window, and stops every finger.
    Blocking,
};

/// Makes the window's object cover its parent, and gives it a hidden backdrop and content that do so too.
void BuildFrame(Window& window, Backdrop backdrop);

/// Adds a window on an object that is named after its class. The caller fills its `content`.
template <std::derived_from<Window> T>
T& AddWindow(SceneObject& parent, Backdrop backdrop) {
    T& window = parent.AddChild(std::string(TypeName<T>())).template Add<T>();
    BuildFrame(window, backdrop);
    return window;
}

}  // namespace EuchreGame::UI
