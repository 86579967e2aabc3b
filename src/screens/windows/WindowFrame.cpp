/*
 * Stretches the window and its content over their parents, and leaves both the content and the
 * background switched off until the window is opened.
 */
#include "screens/windows/WindowFrame.h"

#include "kit/Surfaces.h"

namespace EuchreGame::UI {

void BuildFrame(Window& window, Backdrop backdrop) {
    window.Box().Fill();
    if (backdrop == Backdrop::Blocking) window.background = Kit::AddBackdrop(window.Object());
    window.DisableBackground();

    window.content = window.Object().AddChild("Content");
    window.content->Box().Fill();
    window.content->SetActive(false);
}

}  // namespace EuchreGame::UI
