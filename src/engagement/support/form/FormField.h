// One input of the contact form, with the note that says what is wrong with it.
#pragma once

#include <string_view>

#include "engine/ui/controls/TextInput.h"

namespace Zendesk::UI {

struct FormField {
    /// Colours the frame, and shows the note only for an invalid entry.
    void ShowValidity(bool isValid) const;

    Handle<SceneObject> Container;
    Handle<TextInput> Input;
    Handle<SceneObject> Note;
};

/// A name, an at sign and a domain with a dot in it.
bool LooksLikeEmail(std::string_view text);

}  // namespace Zendesk::UI
