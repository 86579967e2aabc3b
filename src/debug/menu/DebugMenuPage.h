// The base of every developer page, with the builders that fill one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "debug/controls/ButtonControls.h"
#include "debug/controls/CollapsibleControl.h"
#include "debug/controls/InputControl.h"
#include "debug/controls/InputValidations.h"
#include "debug/controls/TextControls.h"
#include "debug/menu/DebugPageRefs.h"

namespace TessoraCore::DebugSystem {
class DebugMenuSystem;
}

namespace TessoraCore::DebugSystem::Pages {

/// A page's one constructor takes the menu, its view and the modules that it needs, all by reference. Values given as
/// functions are read again at each refresh: every few seconds, and after each use of a button, toggle or dropdown.
/// A page outlives its controls' callbacks, so they may capture it.
class DebugMenuPage : public Trackable {
public:
    DebugMenuPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs);
    DebugMenuPage(const DebugMenuPage&) = delete;
    DebugMenuPage& operator=(const DebugMenuPage&) = delete;
    virtual ~DebugMenuPage() = default;

    /// By default the class's `Title`, or else its name without "DebugPage".
    virtual std::string PageTitle() const { return _defaultTitle; }
    virtual void Open();
    virtual void Close();

    /// A text that is not JSON stays as it is.
    static std::string Prettify(std::string json);

protected:
    using Control = Controls::Control;
    using TextControl = Controls::TextControl;
    using TextSource = Controls::TextSource;
    template <class T>
    using InputValidation = Utilities::InputValidation<T>;

    /// Runs at the first opening. By default it adds the page's remote settings.
    virtual void BuildPage();
    virtual void RefreshPage();

    TextControl& AddText(std::string label, std::string value);
    TextControl& AddText(std::string label, TextSource getValue);
    TextControl& AddLongText(std::string label, std::string value);
    TextControl& AddLongText(std::string label, TextSource getValue);
    Controls::StateControl& AddState(std::string label, Color value);
    Controls::StateControl& AddState(std::string label, std::function<Color()> getValue);
    void AddSpace(int lines = 1);

    Controls::ButtonControl& AddButton(std::string label, Handler<> onClick);
    Controls::RepeatButtonControl& AddRepeatButton(std::string label, Handler<> pressed);
    Controls::DualButtonControl& AddDualButtons(std::string leftButtonText, Handler<> leftButtonAction,
                                                std::string rightButtonText, Handler<> rightButtonAction);
    Controls::TextWithButton& AddTextWithButton(std::string value, std::string buttonText, Handler<> callback);
    Controls::TextWithButton& AddTextWithButton(TextSource getValue, std::string buttonText, Handler<> callback);
    Controls::ToggleControl& AddToggle(std::string label, bool value, Handler<bool> onValueChanged,
                                       bool invokeOnSetup = true);
    /// A toggle that edits one of the page's own flags.
    Controls::ToggleControl& AddSwitch(std::string label, bool& flag);
    Controls::DropdownControl& AddDropdown(std::vector<std::string> options, Handler<int> callback,
                                           int defaultIndex = 0);

    /// The handler hears only of valid edits, and the page is not refreshed.
    template <class T>
    Controls::InputControl& AddInput(InputValidation<T> inputValidation, Handler<const T&> onValueChanged,
                                     std::string placeholderText = {}) {
        return Add<Controls::InputControl>(Accepting(inputValidation, onValueChanged), std::move(placeholderText));
    }
    template <class T>
    Controls::TextWithInput& AddTextWithInput(std::string label, InputValidation<T> inputValidation,
                                              Handler<const T&> onValueChanged = {}, std::string placeholderText = {}) {
        return Add<Controls::TextWithInput>(std::move(label), Accepting(inputValidation, onValueChanged),
                                            std::move(placeholderText));
    }

    /// An input that keeps whatever is typed in one of the page's own texts.
    void AddSearchField(std::string placeholderText, std::string& text);

    /// Takes in controls that have been added to the page before.
    ComplexControls::CollapsibleControl& AddCollapsible(std::optional<std::string> customBtnText, bool openImmediately,
                                                        const std::vector<Handle<Control>>& controls);

    /// These are safe inside a control's own callback, and inside a refresh.
    void RemoveItem(const Handle<Control>& item);
    /// Empties the list too.
    void RemoveItems(std::vector<Handle<Control>>& items);
    void ClearPage();
    /// A build that throws leaves the page unavailable, until it is opened again.
    void RebuildPage();
    /// In place of the page's rows.
    void ShowUnavailable(std::string reason);

    DebugMenuSystem& MenuSystem;

private:
    friend class DebugSystem::DebugMenuSystem;

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T& control = AddRow(TypeName<T>()).template Add<T>();
        _controls.emplace_back(control);
        control.Setup(std::forward<Arguments>(arguments)...);
        return control;
    }

    template <class T>
    static Controls::InputControl::Acceptor Accepting(InputValidation<T> validation, Handler<const T&> onValid) {
        return [=](const std::string& text) {
            const std::optional<T> value = validation(text);
            if (value) onValid(*value);
            return value.has_value();
        };
    }

    template <class... Value>
    Handler<Value...> ThenRefresh(Handler<Value...> action);

    SceneObject& AddRow(std::string_view name);
    void OnPagePullDown();

    /// How the menu tells of a page that it cannot build, whatever stopped it: the log names the page's class, and
    /// the page says why in place of its rows (`ShowUnavailable`).
    static void LogUnavailable(std::string_view typeName, std::string_view reason);

    Handle<DebugPageRefs> _refs;
    std::string _typeName;
    std::string _defaultTitle;
    std::vector<Handle<Control>> _controls;
    bool _hasBeenBuilt = false;
    bool _isUnavailable = false;
};

}  // namespace TessoraCore::DebugSystem::Pages
