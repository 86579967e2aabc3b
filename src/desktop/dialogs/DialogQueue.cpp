/*
 * Keeps dialogs in order of arrival and has a view only for the front one. Changes to the queue
 * run on the main thread, and removing the front entry brings up the next.
 */
#include "desktop/dialogs/DialogQueue.h"

#include <utility>

#include "desktop/dialogs/DialogView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/MainThread.h"

namespace Desktop {

DialogQueue::Ticket DialogQueue::Show(Dialog dialog) {
    const Ticket ticket = ++_lastTicket;
    // Wrapped here so that every button closes its dialog, even one without an action.
    for (DialogButton& button : dialog.Buttons) button.OnTap = Closing(ticket, std::move(button.OnTap));
    dialog.OnBack = dialog.IsCancellable ? Closing(ticket, std::move(dialog.OnBack)) : nullptr;
    MainThread::Run([this, ticket, dialog = std::move(dialog)] {
        if (_isSilenced) return;
        _entries.push_back({ticket, dialog});
        // True only if the queue was empty before; otherwise Remove shows the dialog when its turn
        // comes.
        if (IsShowing(ticket)) ShowFirst();
    });
    return ticket;
}

void DialogQueue::Close(Ticket ticket) {
    MainThread::Run([this, ticket] { Remove(ticket); });
}

void DialogQueue::Silence() {
    _isSilenced = true;
    if (_entries.empty()) return;
    _entries.resize(1);  // so that none follows the one on the screen
    Remove(_entries.front().Id);
}

void DialogQueue::Remove(Ticket ticket) {
    const bool wasShowing = IsShowing(ticket);
    std::erase_if(_entries, [ticket](const Entry& entry) { return entry.Id == ticket; });
    if (!wasShowing) return;
    if (_view) {
        _view->SetActive(false);
        _view->Destroy();
    }
    if (!_entries.empty()) ShowFirst();
}

void DialogQueue::ShowFirst() {
    _view = BuildDialogView(_entries.front().Content);
}

std::function<void()> DialogQueue::Closing(Ticket ticket, std::function<void()> answer) {
    return [this, ticket, answer = std::move(answer)] {
        if (!IsShowing(ticket)) return;
        // Removed before the answer runs, so a second tap finds the ticket gone and does nothing.
        Remove(ticket);
        if (answer) answer();
    };
}

}  // namespace Desktop
