// Builds the help center's two pages.
#pragma once

#include "engagement/support/helpcenter/ZendeskHelpCenterUI.h"

namespace Zendesk::UI::HelpCenter {

ZendeskHelpCenterUI& AddHelpCenter(ZendeskUI& ui);

}  // namespace Zendesk::UI::HelpCenter
