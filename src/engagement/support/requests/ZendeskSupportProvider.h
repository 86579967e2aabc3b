// Sends requests, and gathers the values that tell support which app, device and run a ticket is from.
#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engagement/support/requests/ZendeskRequestService.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace Zendesk::Providers {

class ZendeskSupportProvider final : public Component {
public:
    /// Only the first call counts. From then on the provider follows the crash reporter's keys.
    void Initialize(const ZendeskAuthHandler& zendeskAuthHandler, const ZendeskSettings& zendeskSettings);

    /// Throws EmptyHandle before `Initialize`.
    void CreateRequest(ZendeskRequestService::Callback callback, Models::CreateRequestWrapper wrapper,
                       Models::Attachments attachments) const;

    /// With the values of this moment.
    std::vector<Models::CustomField> AddIdentifierCustomFields() const;

    void AppendCustomGameFieldData(const TessoraCore::Firebase::Crashlytics::CustomKey& msg);
    /// A line for each key, in the order in which they first came.
    std::string GameFieldDataToString() const;

private:
    Handle<ZendeskRequestService> _requestService;
    OrderedMap<std::string, std::string> _gameFieldData;
};

}  // namespace Zendesk::Providers
