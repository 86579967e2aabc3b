/*
 * Shows a log entry as a row that a tap switches between folded and unfolded. Whether _actions
 * exists is the state itself: a tap without it shows the full text and adds the line of buttons,
 * and the next tap folds the text and destroys that line. Suppression is kept by the manager and
 * not by the row, so rows with equal text share it.
 */
#include "debug/console/InGameDebugLogItemCustom.h"

#include "base/text/Unicode.h"
#include "core/native/Native.h"
#include "debug/console/InGameDebugLogManagerCustom.h"
#include "debug/text/Mail.h"
#include "engine/app/Application.h"
#include "engine/window/Clipboard.h"
#include "kit/Surfaces.h"

namespace TessoraCore::DebugSystem {
namespace {

std::string Folded(const std::string& text) {
    // Without a line break, find returns npos and substr takes the whole text.
    const std::string start = TruncateUtf16(text.substr(0, text.find('\n')), 100);
    // The lengths differ when later lines were dropped as well as when the first was cut, so a
    // short "a" followed by a second line becomes "a…".
    return start.size() < text.size() ? start + "…" : start;
}

}  // namespace

Color ColorOf(LogLevel level) {
    if (level == LogLevel::Info) return Kit::Colors::Text;
    // Every level other than Info and Warning ends up with the danger colour.
    return level == LogLevel::Warning ? Kit::Colors::Accent : Kit::Colors::Danger;
}

InGameDebugLogItemCustom& InGameDebugLogItemCustom::AddTo(SceneObject& list, LogEntry entry,
                                                          InGameDebugLogManagerCustom& manager) {
    SceneObject& object = Kit::AddColumn(list, "LogItem", Kit::Gap, Insets::All(Kit::Gap));
    object.Add<Image>(Kit::Colors::Raised, Kit::Shapes::Tile);
    Label& text = Kit::AddText(object, Folded(entry.Text), Kit::TextRole::Caption);
    text.SetTint(ColorOf(entry.Level));
    TextStyle plain = text.Style();
    plain.IsRich = false;  // a line may carry what came from outside, which no tag in it may restyle or break
    text.SetStyle(plain);

    // The entry is moved away here, so the label's text and tint have to be taken from it before
    // this line.
    auto& item = object.Add<InGameDebugLogItemCustom>(std::move(entry), manager);
    item._text = text;
    object.Add<Button>().OnClick.Add(&item, &InGameDebugLogItemCustom::ToggleExpanded);
    return item;
}

InGameDebugLogItemCustom::InGameDebugLogItemCustom(LogEntry entry, InGameDebugLogManagerCustom& manager)
    : _entry(std::move(entry)), _manager(manager) {}

void InGameDebugLogItemCustom::EmailTo() const {
    if (_entry.Text.empty()) return;
    const AppFacts& app = Application::Facts();
    const std::string subject = fmt::format("{} {} {}", app.ProductName, app.CompanyName, app.Version);
    TessoraCore::Utilities::Native::OpenNativeEmailComposer(TestersMailbox(), subject, _entry.Text);
}

void InGameDebugLogItemCustom::ToggleExpanded() {
    // _actions still tells the state before the tap, so the text is chosen before the next line
    // changes it.
    _text->SetText(_actions ? Folded(_entry.Text) : _entry.Text);
    _actions ? _actions->Destroy() : AddActions();
}

void InGameDebugLogItemCustom::AddActions() {
    _actions = Kit::AddLine(Object(), "Actions", 4);
    // The caption starts empty; CheckSuppressionParameters fills it below, which needs
    // _suppressPopupText to be set by then.
    _suppressPopupText =
        Kit::CaptionOf(Kit::AddSecondaryButton(*_actions, "", {this, &InGameDebugLogItemCustom::ToggleSuppression}));
    Kit::AddIconButton(*_actions, "Copy", "copy", {this, [this] { Clipboard::SetText(_entry.Text); }});
    Kit::AddIconButton(*_actions, "Email", "mail", {this, &InGameDebugLogItemCustom::EmailTo});
    CheckSuppressionParameters();
}

void InGameDebugLogItemCustom::ToggleSuppression() {
    if (_manager->CheckIfSuppressed(_entry.Text)) {
        _manager->RemoveFromSuppressedLogs(_entry.Text);
    } else {
        _manager->AddToSuppressedLogs(_entry.Text);
    }
    for (auto* item : Object().Parent()->FindAllBelow<InGameDebugLogItemCustom>()) {  // others may have the same text
        // A folded row has no caption to refresh and gets the current one when it is unfolded.
        if (item->_actions) item->CheckSuppressionParameters();
    }
}

void InGameDebugLogItemCustom::CheckSuppressionParameters() {
    _suppressPopupText->SetText(_manager->CheckIfSuppressed(_entry.Text) ? "Disclose Popup" : "Suppress Popup");
}

}  // namespace TessoraCore::DebugSystem
