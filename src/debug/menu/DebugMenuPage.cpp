/*
 * Fills a page with controls and keeps them current. The first opening runs the build, in which
 * each added control gets a row of its own and a place in `_controls`; a refresh walks that list
 * and lets the refreshable controls read their values again. Refreshes come from the time bar's
 * timer, from the release of a pull and, through `ThenRefresh`, from the actions of buttons,
 * toggles and dropdowns. A standard exception out of the build is logged, and its message takes
 * the place of the rows.
 */
#include "debug/menu/DebugMenuPage.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/Log.h"
#include "base/json/Json.h"
#include "debug/menu/DebugMenuSystem.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace TessoraCore::DebugSystem::Pages {

using namespace Controls;

DebugMenuPage::DebugMenuPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : MenuSystem(debugSystem), _refs(refs) {
    // These raise nothing while the view is hidden, so they stay connected.
    const Handler<> pause(refs.RefreshTimeBar.Get(), &RefreshTimeBar::Pause);
    refs.PullToRefresh->OnPull.Add(pause);
    refs.PullToRefresh->OnRelease.Add(this, &DebugMenuPage::OnPagePullDown);
    refs.ClickToRefresh->OnClick.Add(this, [this] { _refs->ScrollView->SetVerticalPosition(1); });
    refs.ClickToRefresh->OnLongPress.Add(pause);
    refs.RefreshTimeBar->OnTimerFinished.Add(this, &DebugMenuPage::RefreshPage);
}

// Builds while the view is still hidden, then shows it. A build that fails with a standard
// exception does not throw here but sets `_isUnavailable`, so the page is still shown, with the
// reason on it.
void DebugMenuPage::Open() {
    if (!_hasBeenBuilt) {
        RebuildPage();
        _hasBeenBuilt = !_isUnavailable;  // the next opening tries again
    }
    _refs->RootObject->SetActive(true);
}

void DebugMenuPage::Close() {
    _refs->RootObject->SetActive(false);
}

std::string DebugMenuPage::Prettify(std::string json) {
    const std::optional<Json> value = TryParseJson(json);
    // Indents by two spaces, so {"a":1} becomes three lines. Bytes that are not valid UTF-8 are
    // replaced, where the default error handler would throw.
    return value ? value->dump(2, ' ', false, Json::error_handler_t::replace) : json;
}

void DebugMenuPage::BuildPage() {
    const auto* remoteConfig = MenuSystem.FindModule<Firebase::RemoteConfig::IRemoteConfig>();
    if (!remoteConfig) return;
    for (const std::string& key : _refs->RcViewKeys) {
        const std::string value = remoteConfig->GetString(key);
        if (value.empty()) continue;
        TextControl& shown = AddLongText("", Prettify(value));
        shown.SetValuePlain();  // a remote value may hold any text
        AddCollapsible("RC: " + key, false, {shown});
    }
}

void DebugMenuPage::RefreshPage() {
    _refs->RefreshTimeBar->ShowConfirmationIcon();
    _refs->RefreshTimeBar->ResetTimer();
    // Walks a copy, since a control's refresh may add or remove rows and so change `_controls`
    // under the loop.
    for (const auto& control : std::vector(_controls)) {
        if (auto* refreshable = dynamic_cast<IRefreshableControl*>(control.Get())) refreshable->Refresh();
    }
}

template <class... Value>
Handler<Value...> DebugMenuPage::ThenRefresh(Handler<Value...> action) {
    return {this, [this, action = std::move(action)](Value... value) {
                // The action comes first, so that the refresh reads what it has changed. If it
                // throws, there is no refresh.
                action(value...);
                RefreshPage();
            }};
}

TextControl& DebugMenuPage::AddText(std::string label, std::string value) {
    return Add<TextControl>(std::move(label), std::move(value));
}

TextControl& DebugMenuPage::AddText(std::string label, TextSource getValue) {
    return Add<TextControl>(std::move(label), std::move(getValue));
}

TextControl& DebugMenuPage::AddLongText(std::string label, std::string value) {
    return Add<LongTextControl>(std::move(label), std::move(value));
}

TextControl& DebugMenuPage::AddLongText(std::string label, TextSource getValue) {
    return Add<LongTextControl>(std::move(label), std::move(getValue));
}

StateControl& DebugMenuPage::AddState(std::string label, Color value) {
    return Add<StateControl>(std::move(label), value);
}

StateControl& DebugMenuPage::AddState(std::string label, std::function<Color()> getValue) {
    return Add<StateControl>(std::move(label), std::move(getValue));
}

void DebugMenuPage::AddSpace(int lines) {
    constexpr float lineHeight = 12;
    // An empty text row serves as the gap: three lines make it 3 * 12 = 36 high.
    Kit::FixHeight(AddText("", std::string()).Object(), lineHeight * static_cast<float>(lines));
}

ButtonControl& DebugMenuPage::AddButton(std::string label, Handler<> onClick) {
    return Add<ButtonControl>(std::move(label), ThenRefresh(std::move(onClick)));
}

RepeatButtonControl& DebugMenuPage::AddRepeatButton(std::string label, Handler<> pressed) {
    return Add<RepeatButtonControl>(std::move(label), ThenRefresh(std::move(pressed)));
}

DualButtonControl& DebugMenuPage::AddDualButtons(std::string leftButtonText, Handler<> leftButtonAction,
                                                 std::string rightButtonText, Handler<> rightButtonAction) {
    return Add<DualButtonControl>(std::move(leftButtonText), ThenRefresh(std::move(leftButtonAction)),
                                  std::move(rightButtonText), ThenRefresh(std::move(rightButtonAction)));
}

TextWithButton& DebugMenuPage::AddTextWithButton(std::string value, std::string buttonText, Handler<> callback) {
    return Add<TextWithButton>(std::move(value), std::move(buttonText), ThenRefresh(std::move(callback)));
}

TextWithButton& DebugMenuPage::AddTextWithButton(TextSource getValue, std::string buttonText, Handler<> callback) {
    return Add<TextWithButton>(std::move(getValue), std::move(buttonText), ThenRefresh(std::move(callback)));
}

ToggleControl& DebugMenuPage::AddToggle(std::string label, bool value, Handler<bool> onValueChanged,
                                        bool invokeOnSetup) {
    return Add<ToggleControl>(std::move(label), value, ThenRefresh(std::move(onValueChanged)), invokeOnSetup);
}

ToggleControl& DebugMenuPage::AddSwitch(std::string label, bool& flag) {
    // The flag is held by reference and must outlive the toggle; a local variable of `BuildPage`
    // would be gone by the first click.
    return AddToggle(std::move(label), flag, [&flag](bool isOn) { flag = isOn; });
}

DropdownControl& DebugMenuPage::AddDropdown(std::vector<std::string> options, Handler<int> callback, int defaultIndex) {
    return Add<DropdownControl>(std::move(options), ThenRefresh(std::move(callback)), defaultIndex);
}

void DebugMenuPage::AddSearchField(std::string placeholderText, std::string& text) {
    // The text is held by reference too. Typing does not refresh the page, so values that depend
    // on the text follow at the next refresh.
    AddInput<std::string>(
        Utilities::InputValidations::None, [&text](const std::string& typed) { text = typed; },
        std::move(placeholderText));
}

ComplexControls::CollapsibleControl& DebugMenuPage::AddCollapsible(std::optional<std::string> customBtnText,
                                                                   bool openImmediately,
                                                                   const std::vector<Handle<Control>>& controls) {
    RefreshTimeBar* bar = _refs->RefreshTimeBar.Get();
    return Add<ComplexControls::CollapsibleControl>(controls, Handler<>(bar, &RefreshTimeBar::Pause),
                                                    Handler<>(bar, &RefreshTimeBar::Resume), std::move(customBtnText),
                                                    openImmediately);
}

void DebugMenuPage::RemoveItem(const Handle<Control>& item) {
    // A null handle, or a control that is not in this page's list, is ignored, so removing the
    // same control twice does nothing the second time.
    if (!item || std::erase(_controls, item) == 0) return;
    item->Object().SetActive(false);
    item->Object().Destroy();
}

void DebugMenuPage::RemoveItems(std::vector<Handle<Control>>& items) {
    // The caller's list is emptied before the first removal, and the loop runs over what was in
    // it.
    for (const auto& item : std::exchange(items, {})) RemoveItem(item);
}

void DebugMenuPage::ClearPage() {
    // The copy also matters because `RemoveItem` takes a reference and erases from `_controls`,
    // where that reference would otherwise point.
    for (const auto& control : std::vector(_controls)) RemoveItem(control);
    // Null handles are still listed here, as `RemoveItem` returns before it erases them.
    _controls.clear();
}

void DebugMenuPage::RebuildPage() {
    ClearPage();
    // Reset before the build, not after it, because `BuildPage` may itself call `ShowUnavailable`
    // without throwing.
    _isUnavailable = false;
    try {
        BuildPage();
    } catch (const std::exception& error) {
        LogUnavailable(_typeName, error.what());
        ShowUnavailable(error.what());
    }
}

// Static, because the menu also logs a page for which no object could be made.
void DebugMenuPage::LogUnavailable(std::string_view typeName, std::string_view reason) {
    Log::Error("Error while creating page {}. {}", typeName, reason);
}

void DebugMenuPage::ShowUnavailable(std::string reason) {
    ClearPage();  // what the build added before it failed
    AddLongText("Unavailable", std::move(reason));
    _isUnavailable = true;
}

SceneObject& DebugMenuPage::AddRow(std::string_view name) {
    return Kit::AddLine(*_refs->PageContent, std::string(name), 8);
}

void DebugMenuPage::OnPagePullDown() {
    // The pull paused the time bar, so its release has to set it going again.
    _refs->RefreshTimeBar->Resume();
    RefreshPage();
}

}  // namespace TessoraCore::DebugSystem::Pages
