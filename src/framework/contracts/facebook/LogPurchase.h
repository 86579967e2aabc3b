// Ad revenue, to be reported to the social network as a purchase.
#pragma once

#include <string>
#include <utility>

#include "base/Decimal.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace TessoraCore::Facebook {

struct LogPurchase : TessoraCore::Analytics::IAnalyticsEvent {
    LogPurchase(Decimal amount, std::string currency, OrderedMap<std::string, std::string> parameters = {})
        : Amount(amount), Currency(std::move(currency)), Parameters(std::move(parameters)) {}

    Decimal Amount;
    std::string Currency;
    OrderedMap<std::string, std::string> Parameters;
};
BOOST_DESCRIBE_STRUCT(LogPurchase, (), (Amount, Currency, Parameters))

}  // namespace TessoraCore::Facebook
