// The help center with only the categories that the app's configuration names.
#pragma once

#include "engagement/support/helpcenter/ZendeskHelpCenterUI.h"

namespace Zendesk::UI::HelpCenter {

class ZendeskHelpCenterUIVariant final : public ZendeskHelpCenterUI {
    void RenderMyHelpCenter() override;
    void AddSections(const Category& category);
};

}  // namespace Zendesk::UI::HelpCenter
