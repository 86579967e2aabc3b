// Customer support while it is switched off.
#pragma once

#include "framework/contracts/support/ICustomerSupport.h"

namespace TessoraCore::CustomerSupport {

class PlaceholderCustomerSupport final : public ICustomerSupport {
public:
    void OpenContactUs() override {}
    // `onFiled` runs before this returns, and its false means that support has no ticket. The
    // message is not kept here for a later attempt.
    void SendAppRatingMessage(const std::string&, Handler<bool> onFiled) override { onFiled(false); }
    void SendWaitingAppRatingMessage(const std::string&, Handler<bool> onFiled) override { onFiled(false); }
};

}  // namespace TessoraCore::CustomerSupport
