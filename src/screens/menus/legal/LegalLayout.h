// The looks of the legal page and the rules page.
#pragma once

#include "screens/menus/legal/LegalUi.h"
#include "screens/menus/legal/UiRules.h"
#include "screens/menus/panel/PanelLayout.h"

namespace EuchreGame::UI {

LegalUi& AddLegalPage(const PanelLayout& panel);
UiRules& AddRulesPage(const PanelLayout& panel);

}  // namespace EuchreGame::UI
