// The names that the user has given the four seats.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "rules/Seat.h"

namespace EuchreGame {

class PlayerNamesTheme : public SceneSingleton<PlayerNamesTheme> {
public:
    static constexpr std::string_view DataCacheKey = "players-names";

    /// A seat and its name belong together: an entry that cannot be read whole is left out, rather than give its
    /// name to the seat of the default.
    struct Entry {
        static constexpr bool IsReadWhole = true;

        Seat seat = Seat::Bottom;
        std::string name;
    };

    struct NamesData {
        /// Null when the seat has none.
        Entry* GetEntry(Seat seat);

        std::vector<Entry> entries = {
            {Seat::Bottom, "Me"}, {Seat::Top, "Jerry"}, {Seat::Left, "Michael"}, {Seat::Right, "Barbara"}};
    };

    /// Raised for all four seats whenever one is renamed, but not when the scene starts.
    static Event<Seat, const std::string&>& OnChangeName();

    /// An empty name is ignored, and a long one cut.
    void SetName(Seat seat, std::string_view name);
    std::string GetName(Seat seat) { return _data.GetEntry(seat)->name; }

    std::string ValidateName(std::string_view name) const;
    void DispatchNames() const;

    /// In UTF-16 units.
    std::size_t maxCharacters = 11;

private:
    void OnAwake() override;

    NamesData _data;
};
BOOST_DESCRIBE_STRUCT(PlayerNamesTheme::Entry, (), (seat, name))
BOOST_DESCRIBE_STRUCT(PlayerNamesTheme::NamesData, (), (entries))

}  // namespace EuchreGame
