// The look of the consent panel.
#pragma once

#include "privacy/consent/ui/ConsentPanelView.h"

namespace Tessora::Modules::Consent::Ui {

/// Covers `parent`, whose units are the kit's, and so does each of the two views. It dims nothing by itself.
ConsentPanelView& AddConsentPanel(SceneObject& parent);

}  // namespace Tessora::Modules::Consent::Ui
