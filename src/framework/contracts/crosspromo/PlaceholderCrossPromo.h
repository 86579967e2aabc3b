// Cross promotion while it is switched off: there is nothing to promote.
#pragma once

#include "framework/contracts/crosspromo/ICrossPromo.h"

namespace TessoraCore::CrossPromo {

class PlaceholderCrossPromo final : public ICrossPromo {
public:
    std::optional<GameEntry> NextEntry() override { return GameEntry(); }
    std::vector<GameEntry> Entries() const override { return {}; }
};

}  // namespace TessoraCore::CrossPromo
