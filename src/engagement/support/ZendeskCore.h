// The start of the support service, and what is known of its user and its account from then on.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "base/Handler.h"
#include "base/time/TimeSpan.h"
#include "engagement/support/requests/RequestModels.h"
#include "platform/ISupportService.h"

namespace Zendesk {

using ZendeskSettings = Platform::SupportSettings;

struct ZendeskLocalizationHandler {
    /// The code of the app's present language.
    static std::string Locale();
};

/// Who the next request comes from.
class ZendeskAuthHandler {
public:
    const std::optional<Models::Requester>& User() const { return _user; }
    void SetUser(Models::Requester user) { _user = std::move(user); }
    void DeleteUserInfo() { _user.reset(); }

private:
    std::optional<Models::Requester> _user;
};

class ZendeskCore {
public:
    /// The account's settings, or else why there are none.
    struct Outcome {
        ZendeskSettings Settings;
        std::exception_ptr Error;
    };
    using Callback = Handler<const Outcome&>;

    /// How long the service may take to start. After that the start counts as failed, so that the next request
    /// starts again rather than waiting on a start that may never end.
    static constexpr TimeSpan StartLimit = TimeSpan::FromSeconds(5);

    static Task<> InitializeZendeskCore(Callback callback, std::string zendeskUrl, std::string appId,
                                        std::string clientId, std::string locale);
};

}  // namespace Zendesk
