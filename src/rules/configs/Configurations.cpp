/*
 * Finds the profile of a seat and moves the user's settings to and from their stored form. The two
 * preference methods mirror each other field by field, so a setting added to one has to be added
 * to the other.
 */
#include "rules/configs/Configurations.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/text/Format.h"

namespace EuchreGame::Configs {

namespace {

// Constness comes from the argument, so one switch serves both GetProfile overloads. The result
// refers to the member itself, and an edit through it changes the configuration.
auto& ProfileOf(auto& configurations, Seat seat) {
    switch (seat) {
        case Seat::Bottom: return configurations.PlayerBottom;
        case Seat::Left: return configurations.PlayerLeft;
        case Seat::Top: return configurations.PlayerTop;
        case Seat::Right: return configurations.PlayerRight;
    }
    throw std::out_of_range(Format("seat: {0}", seat));
}

}  // namespace

Configurations::PlayerProfile& Configurations::GetProfile(Seat seat) {
    return ProfileOf(*this, seat);
}

const Configurations::PlayerProfile& Configurations::GetProfile(Seat seat) const {
    return ProfileOf(*this, seat);
}

bool Configurations::AreAllAi() const {
    // The array holds copies of the four profiles, which is enough for a read-only test.
    return std::ranges::all_of(std::array{PlayerBottom, PlayerLeft, PlayerTop, PlayerRight},
                               [](const PlayerProfile& profile) { return profile.PlayerType == PlayerType::Ai; });
}

Configurations::SettingsPreferences Configurations::CreatePreferencesForCurrentConfiguration() const {
    return {
        .IsCanadianLonerEnabled = CanadianLoner,
        .IsStickToTheDealerEnabled = StickToTheDealer,
        .ApplyCanadianLonerNextRound = ApplyCanadianLonerNextRound,
        .ApplyStickToTheDealerNextRound = ApplyStickToTheDealerNextRound,
        .ShowTrumpHighlight = ShowTrumpHighlight,
        .ShowTrickWinningHighlightOntable = ShowTrickWinningHighlightOntable,
        .HasSoundsEnabled = HasSounds,
        .IsUsingWeeklyTheme = IsUsingWeeklyTheme,
    };
}

// Overwrites all eight settings, so a default-constructed argument switches every one off. The
// variants in force change at once, while the developer's switches and the seat profiles keep
// their values.
void Configurations::ApplyPreferences(const SettingsPreferences& preferences) {
    CanadianLoner = preferences.IsCanadianLonerEnabled;
    StickToTheDealer = preferences.IsStickToTheDealerEnabled;
    ApplyCanadianLonerNextRound = preferences.ApplyCanadianLonerNextRound;
    ApplyStickToTheDealerNextRound = preferences.ApplyStickToTheDealerNextRound;
    ShowTrumpHighlight = preferences.ShowTrumpHighlight;
    ShowTrickWinningHighlightOntable = preferences.ShowTrickWinningHighlightOntable;
    HasSounds = preferences.HasSoundsEnabled;
    IsUsingWeeklyTheme = preferences.IsUsingWeeklyTheme;
}

}  // namespace EuchreGame::Configs
