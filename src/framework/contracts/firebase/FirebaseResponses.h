// What can be requested from the analytics SDK on the bus.
#pragma once

#include <string>

namespace TessoraCore::Firebase {

struct FirebaseAnalyticsData {
    std::string AnalyticsId;  ///< Empty when it could not be read.
};

/// Answered from the moment the analytics provider listens. The bus keeps what nobody has heard for a short while
/// only, so whatever is to be sent once in an installation waits for this before it is sent and marked as sent.
/// It is never answered while the analytics module is off or has failed: only what is meant for that provider waits.
struct FirebaseProviderReady {};

}  // namespace TessoraCore::Firebase

namespace TessoraCore::Firebase::Installations {

struct InstallationInfo {
    std::string Id;
    std::string Token;
};

}  // namespace TessoraCore::Firebase::Installations
