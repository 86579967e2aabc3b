// Support as this app runs it: started only on request, and with a new anonymous user each time.
#pragma once

#include "engagement/support/ZendeskMain.h"

namespace Zendesk::UI {

class ZendeskMainVariant final : public ZendeskMain {
public:
    /// Both do nothing while a start is in progress.
    void Init() { StartCore({this, &ZendeskMainVariant::CoreInitCallback}); }
    void InitImmediate() { StartCore({this, &ZendeskMainVariant::CoreInitImmediateCallback}); }

    bool IsUserAuthenticatedBefore() override;

private:
    void StartCore(ZendeskCore::Callback callback);
};

}  // namespace Zendesk::UI
