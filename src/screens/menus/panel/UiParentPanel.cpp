/*
 * Keeps the open pages as a stack in _history, whose last entry is the page on top. Pushing and
 * popping change the stack first, then refresh the title bar and slide the pages, so the bar and
 * IsCurrent already go by the new top during a slide.
 */
#include "screens/menus/panel/UiParentPanel.h"

#include <utility>

#include "core/utilities/ui/UiAnimation.h"
#include "core/utilities/ui/UiHelper.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace EuchreGame::UI {

using TessoraCore::Utilities::UiAnimation;

namespace {

constexpr int Leftwards = 1;
constexpr int Rightwards = -1;

/// Each slide moves one axis, so it must not start from where another was cut short.
SceneObject& AtRest(const UiMenu& page) {
    // A tween still running would move the page away again after the reset.
    Tween::CancelAll(page.Object());
    page.Box().SetAnchoredPosition({});
    return page.Object();
}

Task<> EnableAfterSlide(Handle<Button> button) {
    co_await Delay(TimeSpan::FromMilliseconds(500));
    // The button may be gone after the wait, or none was given.
    if (button) UiHelper::Enable(*button);
}

}  // namespace

// The panel lies over the top bar.
void UiParentPanel::Open() {
    UiHelper::Activate(*content);
    m_TopHud.Set(true);
    // A panel that still has pages keeps them; the first page is pushed only onto an empty stack.
    if (_history.empty()) PushMenu(*FirstMenu);
}

void UiParentPanel::Close() {
    UiHelper::Deactivate(*content);
    m_TopHud.Set(false);
    // The stack is emptied before the pages are disabled, so nothing that runs then finds an old
    // page in it.
    for (const auto& page : std::exchange(_history, {})) UiHelper::Deactivate(AtRest(*page));
}

void UiParentPanel::PushMenu(UiMenu& menu, Handle<Button> pressedButton) {
    Time::SetScale(0);
    // Must be read before the new page goes onto the stack. It is null for the first page.
    const Handle<UiMenu> covered = GetCurrentMenu();
    _history.emplace_back(menu);
    UiHelper::Activate(menu);
    menu.OnOpen();

    if (menu.AppearVertical) {
        UiAnimation::AnimateVerticalPanel(AtRest(menu), true);
    } else {
        UiAnimation::AnimateHorizontalPanel(AtRest(menu), true, Leftwards, {});
    }
    if (covered) UiAnimation::AnimateHorizontalPanel(AtRest(*covered), false, Leftwards, {});
    RefreshTitleBar();
    StartTask(EnableAfterSlide(std::move(pressedButton)));
}

void UiParentPanel::PopMenu() {
    if (_history.empty()) return Time::SetScale(1);
    const Handle<UiMenu> popped = _history.back();
    _history.pop_back();
    // With a page left beneath, OnClose runs here and again in FinishPop, so an override must bear
    // a second call.
    popped->OnClose();
    if (_history.empty()) return;

    RefreshTitleBar();
    UiAnimation::AnimateHorizontalPanel(AtRest(*_history.back()), true, Rightwards, {});
    UiAnimation::AnimateHorizontalPanel(AtRest(*popped), false, Rightwards,
                                        {this, [this, popped] { FinishPop(*popped); }});
}

void UiParentPanel::FinishPop(UiMenu& popped) {
    // The stack may have been emptied during the slide, and RefreshTitleBar needs a top page.
    if (_history.empty()) return Close();
    popped.OnClose();
    RefreshTitleBar();
}

void UiParentPanel::SetBackAction(Handler<> action) const {
    // Without the clearing, one tap would run the earlier action as well.
    BackButton->OnClick.Clear();
    BackButton->OnClick.Add(std::move(action));
}

void UiParentPanel::RefreshTitleBar() const {
    const UiMenu& top = *_history.back();
    Title->SetText(top.title);
    CustomButton->Object().SetActive(!top.customButtonText.empty());
    CustomButtonText->SetText(top.customButtonText);

    if (_history.size() == 1) return DisableBackButton();
    EnableBackButton();
    // The text comes from the page beneath: with two pages open, index 2 - 2 = 0 gives the first
    // page's `back`.
    BackButtonText->SetText(_history[_history.size() - 2]->back);
}

}  // namespace EuchreGame::UI
