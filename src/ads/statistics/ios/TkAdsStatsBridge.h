// The bridge to the statistics of the older native iOS app. This build has no such store, so they are all zero.
#pragma once

#include <cstdint>

namespace Tessora::Modules::Advertisement::Migration {

class TkAdsStatsBridge {
public:
    static std::int64_t GetCumulativeLtv() { return 0; }

    static std::int64_t GetFooterDesiredImpressions() { return 0; }
    static std::int64_t GetMrecDesiredImpressions() { return 0; }
    static std::int64_t GetInterstitialDesiredImpressions() { return 0; }
    static std::int64_t GetRewardedDesiredImpressions() { return 0; }

    static std::int64_t GetFooterImpressions() { return 0; }
    static std::int64_t GetMrecImpressions() { return 0; }
    static std::int64_t GetInterstitialImpressions() { return 0; }
    static std::int64_t GetRewardedImpressions() { return 0; }

    static void DeleteDesiredImpressionsData() {}
    static void DeleteImpressionsData() {}
    static void DeleteCumulativeLtvData() {}
};

}  // namespace Tessora::Modules::Advertisement::Migration
