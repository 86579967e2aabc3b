// Carries a request to the support service, and keeps a list of those that have arrived.
#pragma once

#include <string_view>

#include "base/Handler.h"
#include "engagement/support/ZendeskCore.h"
#include "engagement/support/requests/RequestModels.h"
#include "engine/scene/Component.h"

namespace Zendesk::Providers {

class ZendeskRequestService final : public Component {
public:
    using Callback = Handler<const Models::RequestResponse&>;

    static constexpr std::string_view StoredRequestsKey = "zendeskRequests";

    /// Both must outlive this component.
    ZendeskRequestService(const ZendeskAuthHandler& authHandler, const ZendeskSettings& settings)
        : _authHandler(authHandler), _settings(settings) {}

    /// Adds the account's tags. Every failure goes to the callback.
    void Send(Callback callback, Models::CreateRequestWrapper wrapper, Models::Attachments attachments);

private:
    Task<> Deliver(Callback callback, Models::CreateRequestWrapper wrapper, Models::Attachments attachments);
    void CheckAttachment(const std::filesystem::path& file) const;

    const ZendeskAuthHandler& _authHandler;
    const ZendeskSettings& _settings;
};

}  // namespace Zendesk::Providers
