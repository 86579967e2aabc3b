// Builds the contact form's page.
#pragma once

#include "engagement/support/form/ZendeskSupportUIVariant.h"

namespace Zendesk::UI {

ZendeskSupportUIVariant& AddContactForm(ZendeskUI& ui, ZendeskMain& main);

}  // namespace Zendesk::UI
