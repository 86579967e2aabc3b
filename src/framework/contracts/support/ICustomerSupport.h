// The player's way of reaching the app's makers.
#pragma once

#include <string>

namespace TessoraCore::CustomerSupport {

class ICustomerSupport {
public:
    virtual ~ICustomerSupport() = default;

    virtual void OpenContactUs() = 0;

    /// Files the written feedback that follows a low rating.
    virtual void SendAppRatingMessage(const std::string& message) = 0;
};

}  // namespace TessoraCore::CustomerSupport
