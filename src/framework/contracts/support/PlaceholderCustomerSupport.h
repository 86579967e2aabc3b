// Customer support while it is switched off.
#pragma once

#include "framework/contracts/support/ICustomerSupport.h"

namespace TessoraCore::CustomerSupport {

class PlaceholderCustomerSupport final : public ICustomerSupport {
public:
    void OpenContactUs() override {}
    void SendAppRatingMessage(const std::string&, Handler<bool> onFiled, bool) override { onFiled(false); }
};

}  // namespace TessoraCore::CustomerSupport
