// Shows the stand-ins' dialogs over the app, one at a time.
#pragma once

#include <atomic>
#include <deque>
#include <functional>

#include "base/Handle.h"
#include "desktop/dialogs/Dialog.h"

namespace Desktop {

/// A dialog takes all input, works while game time stands still, outlasts a change of scene, and answers once.
class DialogQueue {
public:
    using Ticket = int;

    /// From any thread. The dialog appears once those before it have closed.
    Ticket Show(Dialog dialog);

    /// From any thread. Takes a dialog away without an answer, whether it shows or still waits.
    void Close(Ticket ticket);

    /// On the main thread. Takes every dialog away without an answer, and shows none from now on: once the app's data
    /// have been wiped, nothing that its services ask has a use, and the app offers only its way out.
    void Silence();

    /// On the main thread.
    bool IsShowing(Ticket ticket) const { return !_entries.empty() && _entries.front().Id == ticket; }

private:
    struct Entry {
        Ticket Id;
        Dialog Content;
    };

    void Remove(Ticket ticket);
    void ShowFirst();
    std::function<void()> Closing(Ticket ticket, std::function<void()> answer);

    std::atomic<Ticket> _lastTicket = 0;
    std::deque<Entry> _entries;  // the first is on the screen
    Handle<SceneObject> _view;
    bool _isSilenced = false;
};

}  // namespace Desktop
