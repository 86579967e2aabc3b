// What can be requested from the analytics SDK on the bus.
#pragma once

#include <string>

namespace TessoraCore::Firebase {

struct FirebaseAnalyticsData {
    std::string AnalyticsId;  ///< Empty when it could not be read.
};

}  // namespace TessoraCore::Firebase

namespace TessoraCore::Firebase::Installations {

struct InstallationInfo {
    std::string Id;
    std::string Token;
};

}  // namespace TessoraCore::Firebase::Installations
