// The player's way of reaching the app's makers.
#pragma once

#include <string>

#include "base/Handler.h"

namespace TessoraCore::CustomerSupport {

class ICustomerSupport {
public:
    virtual ~ICustomerSupport() = default;

    virtual void OpenContactUs() = 0;

    /// Files the written feedback that follows a low rating. `onFiled` learns whether support has the ticket. A quiet
    /// send, which the player did not ask for, shows nothing, not even while support starts.
    virtual void SendAppRatingMessage(const std::string& message, Handler<bool> onFiled = {}, bool isQuiet = false) = 0;
};

}  // namespace TessoraCore::CustomerSupport
