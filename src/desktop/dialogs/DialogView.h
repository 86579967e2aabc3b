// The look of a stand-in's dialog.
#pragma once

#include "desktop/dialogs/Dialog.h"

namespace Desktop {

/// Builds it above everything that the app shows. Its buttons and the Back key only run the dialog's actions.
SceneObject& BuildDialogView(const Dialog& dialog);

}  // namespace Desktop
