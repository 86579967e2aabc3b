// The contact form as this app fills it in, and the ticket that carries rating feedback.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engagement/support/form/ZendeskSupportUI.h"

namespace Zendesk::UI {

class ZendeskSupportUIVariant final : public ZendeskSupportUI {
public:
    /// The preferences that hold what was last entered.
    static constexpr std::string_view NameKey = "zendeskName";
    static constexpr std::string_view EmailKey = "zendeskEmail";

    /// Shows nothing.
    void SendAppRatingRequest(const std::string& message, Handler<bool> onFiled);

    static Models::CreateRequest CreateRequest(std::string message, std::string subject);

private:
    void InitCreateRequestPanel() override;
    Models::CreateRequestWrapper CreateRequestWrapperObject(
        const std::string& userName, const std::string& email, const std::string& message,
        const std::vector<Models::CustomField>& customFields) override;
    Models::CreateRequestWrapper CreateRequestWrapperForRatingFakePopup(const std::string& message) override;

    void BecomeNewUser(const Models::Requester& user) const;
};

}  // namespace Zendesk::UI
