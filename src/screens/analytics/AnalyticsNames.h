// The short tags under which the members of an enumeration reach analytics.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/text/Strings.h"

namespace EuchreGame {

/// An enumeration whose tags are not its members' names overloads this, with a tag for each member in order.
template <class Enum>
std::span<const std::string_view> AnalyticsTags(Enum) {
    return {};
}

/// The member's tag, or else its name in lower case. A value that is no member gives its number.
template <class Enum>
std::string GetAnalyticsName(Enum value) {
    const std::span<const std::string_view> tags = AnalyticsTags(value);
    const auto index = static_cast<std::size_t>(value);
    return index < tags.size() ? std::string(tags[index]) : ToLower(EnumName(value));
}

enum class AppScreen { Game, Settings, EndGame, EndRound, Scores, Rules, Statistics };
BOOST_DESCRIBE_ENUM(AppScreen, Game, Settings, EndGame, EndRound, Scores, Rules, Statistics)

inline std::span<const std::string_view> AnalyticsTags(AppScreen) {
    static constexpr auto Tags =
        std::to_array<std::string_view>({"game", "settings", "end_game", "end_round", "scores", "rules", "statistics"});
    return Tags;
}

enum class EuchreSettingsPopup {
    GameBackground,
    CardBack,
    CardFront,
    CardFrontChange,
    CardBackChange,
    BackgroundChange,
    WeeklyTheme,
};
BOOST_DESCRIBE_ENUM(EuchreSettingsPopup, GameBackground, CardBack, CardFront, CardFrontChange, CardBackChange,
                    BackgroundChange, WeeklyTheme)

inline std::span<const std::string_view> AnalyticsTags(EuchreSettingsPopup) {
    static constexpr auto Tags =
        std::to_array<std::string_view>({"background_show", "card_back_show", "card_face_show", "card_face_change",
                                         "card_back_change", "background_change", "weekly_theme_show"});
    return Tags;
}

}  // namespace EuchreGame
