// Lets the remote settings silence whole groups of analytics events.
#pragma once

#include <string_view>

#include "analytics/filtering/AnalyticsRemoteData.h"
#include "base/Handle.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace TessoraCore::Analytics {

class GroupFiltering : public Trackable {
public:
    explicit GroupFiltering(Firebase::RemoteConfig::IRemoteConfig& remoteConfig);

    bool ShouldSend(std::string_view group) const { return !IsGroupIgnored(group); }
    /// Names are compared exactly, and an event without a group is never ignored.
    bool IsGroupIgnored(std::string_view group) const;

private:
    AnalyticsRemoteData _data;
};

}  // namespace TessoraCore::Analytics
