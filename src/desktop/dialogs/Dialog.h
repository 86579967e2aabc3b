// What a stand-in shows to a person: one of the system's modal dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

class SceneObject;

namespace Desktop {

/// The sentence with which a stand-in owns up to having reached nobody.
inline constexpr const char* KeptInJournal =
    "Nothing leaves this computer: it is only noted in device/journal.jsonl, in the game's data folder.";

/// A tap closes the dialog and then runs the action, if there is one, on the main thread.
struct DialogButton {
    std::string Text;
    std::function<void()> OnTap = nullptr;
};

struct Dialog {
    /// An empty title or message takes no room. Both are shown as they stand, tags and all.
    std::string Title;
    std::string Message;

    /// Adds parts of the kit to the column below the message.
    std::function<void(SceneObject& column)> AddContent;

    /// Small print above the buttons, such as `KeptInJournal`.
    std::string Footnote;

    /// The first is the primary one.
    std::vector<DialogButton> Buttons;

    /// Runs once the Back key has closed the dialog.
    std::function<void()> OnBack;
    /// When false, the dialog swallows the Back key and stays.
    bool IsCancellable = true;
};

}  // namespace Desktop
