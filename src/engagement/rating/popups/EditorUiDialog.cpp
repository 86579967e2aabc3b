/*
 * Keeps one dialog object and rebuilds its window from the stored title, message and buttons, for
 * each alert and after a change of screen size. A redraw drops the old window, stores the screen's
 * size, adds the parts and sets the fonts, in that order. Sizes are worked out in pixels and then
 * divided by the canvas scale. Closing merely deactivates the object, so the next alert finds it
 * again.
 */
#include "engagement/rating/popups/EditorUiDialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Global.h"
#include "base/text/Strings.h"
#include "engine/app/Screen.h"
#include "kit/Surfaces.h"

namespace {

constexpr int SortOrder = 100;
constexpr Color BackgroundColor{0, 0, 0, 0.25f};
constexpr std::size_t FewestStackedButtons = 3;

// Of the screen's width.
constexpr float FontFactor = 0.03f;
// A screen 1000 pixels wide gives 700; one of 2000 would give 1400 and is held to 1200.
constexpr float WidthFactor = 0.7f;
constexpr float MaxWidthPixels = 1200;

struct Slot {
    Handle<EditorUiDialog> Instance;
};

}  // namespace

EditorUiDialog& EditorUiDialog::Instance() {
    Handle<EditorUiDialog>& instance = Global<Slot>::Get().Instance;
    if (!instance) {
        SceneObject& object = SceneObject::Create("EditorGUIDialog");
        Kit::MakeCanvas(object, SortOrder);
        object.AddChild("EditorGUIDialogBackground").Add<Image>(BackgroundColor).Box().Fill();
        instance = object.Add<EditorUiDialog>();
    }
    return *instance;
}

void EditorUiDialog::Alert(std::string title, std::string message, std::vector<std::string> buttonList,
                           std::vector<Handler<>> actionList) {
    EditorUiDialog& dialog = Instance();
    // An earlier click has left the object inactive.
    dialog.Object().SetActive(true);
    dialog.Title = std::move(title);
    dialog.Message = std::move(message);
    dialog.ButtonList = std::move(buttonList);
    dialog.ActionList = std::move(actionList);
    dialog.Redraw();
}

void EditorUiDialog::DrawTitle(float widthFactor, float maxWidth) const {
    if (Title.empty()) return;
    SetWidth(Kit::AddText(*_window, Title, Kit::TextRole::Title, TextAlign::Center).Object(), widthFactor, maxWidth);
}

void EditorUiDialog::DrawMessage(float widthFactor, float maxWidth) const {
    if (Message.empty()) return;
    SetWidth(Kit::AddText(*_window, Message, Kit::TextRole::Body, TextAlign::Center).Object(), widthFactor, maxWidth);
}

void EditorUiDialog::DrawButtons(float widthFactor, float maxWidth) {
    const bool isStacked = ButtonList.size() >= FewestStackedButtons;
    SceneObject& group = isStacked ? Kit::AddColumn(*_window, "Buttons") : Kit::AddLine(*_window, "Buttons");
    SetWidth(group, widthFactor, maxWidth);
    // The test comes before the decrement, so the unsigned index stops at zero without wrapping
    // and an empty list adds nothing. Three buttons are added as 2, 1, 0, yet each keeps its own
    // index, which still matches its action.
    for (std::size_t index = ButtonList.size(); index-- > 0;) {
        Kit::AddSecondaryButton(group, ToUpper(ButtonList[index]), {this, [this, index] { Click(index); }});
    }
}

void EditorUiDialog::OnGUIWindow() {
    DrawTitle(WidthFactor, MaxWidthPixels);
    DrawMessage(WidthFactor, MaxWidthPixels);
    DrawButtons(WidthFactor, MaxWidthPixels);
}

void EditorUiDialog::AdjustFontBasedOnScreen() {
    for (Label* label : _window->FindAllBelow<Label>()) {
        TextStyle style = label->Style();
        // On a screen 1080 pixels wide, 32.4 is cut to 32 whole pixels before the conversion to
        // units.
        style.Size = ToUnits(std::trunc(Screen::Size().X * FontFactor));
        style.MinSize.reset();
        label->SetStyle(style);
    }
}

void EditorUiDialog::AdjustWindowBasedOnScreen() {
    _windowSize = Screen::Size();
}

void EditorUiDialog::OnFrame() {
    // The redraw stores the new size, which makes this false again. An override of
    // AdjustWindowBasedOnScreen that did not store it would cause a redraw on every frame.
    if (_windowSize != Screen::Size()) Redraw();
}

void EditorUiDialog::Redraw() {
    if (_window) {
        _window->SetActive(false);
        _window->Destroy();
    }
    _window = Kit::AddPanel(Object(), "Window");
    _window->Get<FitToContent>().Edit().Width = true;
    // Must come before the parts, whose widths are taken from the stored size. The fonts come
    // last, because they are set on labels that are already in the window.
    AdjustWindowBasedOnScreen();
    OnGUIWindow();
    AdjustFontBasedOnScreen();
}

void EditorUiDialog::Click(std::size_t index) const {
    // A copy, since an action that opens another alert replaces ActionList while it is still
    // running.
    const Handler<> action = index < ActionList.size() ? ActionList[index] : Handler<>();
    Close();  // first, since the action may open the next alert
    action();
}

void EditorUiDialog::SetWidth(SceneObject& part, float widthFactor, float maxWidth) const {
    // The cap applies to pixels, before the conversion: at a scale factor of 2, 1200 pixels become
    // 600 units.
    const float width = ToUnits(std::min(GetWindowWidth() * widthFactor, maxWidth));
    part.Add<LayoutItem>(LayoutItemSettings{.MinWidth = width, .PreferredWidth = width});
}

float EditorUiDialog::ToUnits(float pixels) const {
    return pixels / Object().Get<Canvas>().ScaleFactor();
}
