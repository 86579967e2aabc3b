// Helper objects that the whole process shares, on the main thread.
#pragma once

#include "base/Global.h"
#include "base/Random.h"

class Globals {
public:
    /// For random picks. It is not `Random::Shared()`, so a pick never changes the next deal.
    static ::Random& Random() { return Global<Globals>::Get()._random; }

private:
    ::Random _random;
};
