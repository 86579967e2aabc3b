// The apps to promote, in the order in which they are offered.
#pragma once

#include <optional>
#include <vector>

#include "framework/contracts/crosspromo/GameEntry.h"

namespace TessoraCore::CrossPromo {

class ICrossPromo {
public:
    virtual ~ICrossPromo() = default;

    /// Each call moves on by one. With nothing to promote there is no entry, or an empty one.
    virtual std::optional<GameEntry> NextEntry() = 0;
    virtual std::vector<GameEntry> Entries() const = 0;
};

}  // namespace TessoraCore::CrossPromo
