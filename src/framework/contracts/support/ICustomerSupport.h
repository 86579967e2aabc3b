// The player's way of reaching the app's makers.
#pragma once

#include <string>

#include "base/Handler.h"

namespace TessoraCore::CustomerSupport {

class ICustomerSupport {
public:
    virtual ~ICustomerSupport() = default;

    virtual void OpenContactUs() = 0;

    /// Files the written feedback that follows a low rating, which the player has just sent: they see support start.
    /// `onFiled` learns whether support has the ticket.
    virtual void SendAppRatingMessage(const std::string& message, Handler<bool> onFiled) = 0;
    /// The same for feedback that has waited for support and that nobody is looking out for: it shows nothing, not
    /// even while support starts.
    virtual void SendWaitingAppRatingMessage(const std::string& message, Handler<bool> onFiled) = 0;
};

}  // namespace TessoraCore::CustomerSupport
