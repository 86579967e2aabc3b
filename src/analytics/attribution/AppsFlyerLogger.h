// How the attribution module reports an event that breaks its service's rules.
#pragma once

#include <exception>
#include <string_view>

#include "analytics/ProviderSupport.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::AppsFlyer {

class AppsFlyerLogger {
public:
    static void LogError(std::string_view text, const std::exception& error) {
        TessoraCore::Analytics::ReportBrokenRule(*TessoraCore::Services::Mediator(), "AppsFlyerManager", text, error);
    }
};

}  // namespace Tessora::Modules::AppsFlyer
