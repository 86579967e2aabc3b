// The alert that stands in for a native dialog in the editor.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/Handler.h"
#include "engine/scene/Component.h"

class EditorUiDialog : public Component {
public:
    /// Made on first use.
    static EditorUiDialog& Instance();

    /// Replaces what an open alert shows. A button runs the action of its index, if there is one, and closes the alert.
    static void Alert(std::string title, std::string message, std::vector<std::string> buttonList,
                      std::vector<Handler<>> actionList);

    // Each adds to the window a part that is a share of the screen wide, and at most `maxWidth` pixels.
    void DrawTitle(float widthFactor, float maxWidth) const;
    void DrawMessage(float widthFactor, float maxWidth) const;
    /// From the last to the first; side by side when there are fewer than three.
    void DrawButtons(float widthFactor, float maxWidth);

    void Close() const { Object().SetActive(false); }

    /// In pixels.
    float GetWindowWidth() const { return _windowSize.X; }
    float GetWindowHeight() const { return _windowSize.Y; }

    std::string Title;
    std::string Message;
    std::vector<std::string> ButtonList;
    std::vector<Handler<>> ActionList;

protected:
    /// Fills the empty window, for each alert and whenever the screen's size has changed.
    virtual void OnGUIWindow();
    virtual void AdjustFontBasedOnScreen();
    virtual void AdjustWindowBasedOnScreen();

private:
    void OnFrame() override;
    void Redraw();
    void Click(std::size_t index) const;
    void SetWidth(SceneObject& part, float widthFactor, float maxWidth) const;
    float ToUnits(float pixels) const;

    Vec2 _windowSize;
    Handle<SceneObject> _window;
};
