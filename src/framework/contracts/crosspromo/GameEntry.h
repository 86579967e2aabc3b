// One of the maker's other apps, as this one promotes it.
#pragma once

#include <string>

#include "base/Describe.h"

namespace TessoraCore::CrossPromo {

struct GameEntry {
    std::string Id;       ///< The store id, which is also the package name.
    std::string Icon;     ///< A sprite's name.
    std::string TrackId;  ///< The store id on iOS.
    std::string AppName;
    std::string AppAction;

    bool IsEmpty() const { return Id.empty(); }

    std::string ToString() const {
        return AppName + " (" + Id + ")\n - IconName: " + Icon + "\n - TrackId: " + TrackId +
               "\n - AppAction: " + AppAction;
    }

    bool operator==(const GameEntry&) const = default;
};
BOOST_DESCRIBE_STRUCT(GameEntry, (), (Id, Icon, TrackId, AppName, AppAction))

}  // namespace TessoraCore::CrossPromo
