// The events that the service accepts, but for "client_init".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "analytics/group/records/Record.h"

namespace Farrowby::WendrixEvents {

/// Drops the fraction. Infinity gives the smallest index.
int ToLevelIndex(float level);

struct Init final : Record {
    Init() : Record("init") {}

    // Sets Platform before the base checks run, which would otherwise warn that a required field
    // is missing.
    void Fill(std::function<void()> continuation) override;

    // A text of more than 10 units is logged and still sent whole. An empty one is dropped without
    // a log, the field being optional.
    Field<std::string> Country{this, "Country", "country", Need::Optional, 10};
    Field<std::string> Platform{this, "Platform", "platform", Need::Required};
};

// Has no Fill of its own, so both fields are the caller's to set; a missing one is warned about
// and left out of the JSON.
struct ClientInitExtended final : Record {
    ClientInitExtended() : Record("client_init_extended") {}

    Field<std::string> AbTest{this, "AbTest", "ab_test", Need::Required, 50};
    Field<std::string> AbTestGroup{this, "AbTestGroup", "ab_test_group", Need::Required, 50};
};

// Serialized in declaration order, whatever the order of the Set calls: level 3 and 42 seconds
// give {"level_index":3,"session_length":42}.
struct Session final : Record {
    Session() : Record("session") {}

    Field<int> LevelIndex{this, "LevelIndex", "level_index", Need::Required};
    Field<std::int64_t> SessionLength{this, "SessionLength", "session_length", Need::Required};
};

struct MatchStart final : Record {
    MatchStart() : Record("match_start") {}

    Field<std::string> GameMode{this, "GameMode", "game_mode", Need::Required, 50};
    Field<int> LevelIndex{this, "LevelIndex", "level_index", Need::Required};
    Field<std::int64_t> UserEngagementTimeMs{this, "UserEngagementTimeMs", "user_engagement_time_ms", Need::Required};
};

struct Match final : Record {
    Match() : Record("match") {}

    Field<std::string> GameMode{this, "GameMode", "game_mode", Need::Required, 50};
    Field<int> LevelIndex{this, "LevelIndex", "level_index", Need::Required};
    // A score of 0 counts as set and is sent, since only a null value means unset.
    Field<int> Score{this, "Score", "score", Need::Required};
    Field<std::int64_t> UserEngagementTimeMs{this, "UserEngagementTimeMs", "user_engagement_time_ms", Need::Required};
};

struct AdRevenue final : Record {
    AdRevenue() : Record("ad_revenue") {}

    Field<std::string> AdType{this, "AdType", "ad_type", Need::Required, 50};
    Field<std::string> LocalCurrency{this, "LocalCurrency", "local_currency", Need::Required, 10};
    Field<std::string> Mediation{this, "Mediation", "mediation", Need::Required, 50};
    // Wider than a 32-bit int, which ends at 2147483647.
    Field<std::int64_t> MicrosValue{this, "MicrosValue", "micros_value", Need::Required};
    Field<std::string> Network{this, "Network", "network", Need::Optional, 50};
    Field<std::int64_t> UserEngagementTimeMs{this, "UserEngagementTimeMs", "user_engagement_time_ms", Need::Required};
};

struct Interstitial final : Record {
    Interstitial() : Record("interstitial") {}

    Field<std::string> Network{this, "Network", "network", Need::Optional, 50};
    Field<std::string> Type{this, "Type", "type", Need::Required, 50};
    // Value() answers 0 both for a stored 0 and for an unset field; IsSet tells them apart, and
    // only the stored 0 is sent.
    Field<double> Value{this, "Value", "value", Need::Optional};
};

// With every field optional, a record with nothing set passes the checks silently and goes out as
// {}.
struct RewardedVideo final : Record {
    RewardedVideo() : Record("rewarded_video") {}

    Field<std::string> Network{this, "Network", "network", Need::Optional, 50};
    Field<std::string> PlacementName{this, "PlacementName", "placement_name", Need::Optional, 50};
    Field<double> Value{this, "Value", "value", Need::Optional};
};

// An empty Campaign or MediaSource is refused with an error in the log, an empty Adset, Keywords
// or SiteId without one.
struct Attribution final : Record {
    Attribution() : Record("attribution") {}

    Field<std::string> Adset{this, "Adset", "adset", Need::Optional, 256};
    Field<std::string> Campaign{this, "Campaign", "campaign", Need::Required, 256};
    Field<std::string> Keywords{this, "Keywords", "keywords", Need::Optional, 256};
    Field<std::string> MediaSource{this, "MediaSource", "media_source", Need::Required, 256};
    Field<std::string> SiteId{this, "SiteId", "site_id", Need::Optional, 256};
};

}  // namespace Farrowby::WendrixEvents
