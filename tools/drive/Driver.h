// Runs lines such as "tap Play" against a launched app on a stepped clock.
#pragma once

#include <iosfwd>
#include <string_view>

#include "base/Random.h"
#include "base/json/Json.h"
#include "engine/app/Engine.h"

namespace Drive {

class Driver {
public:
    explicit Driver(Engine& engine) : _engine(engine) {}

    /// The answer has "ok", "command", and then either "error" or what the command reports.
    Json Execute(std::string_view line);

    /// Writes each answer as a line, and skips blank lines and those that begin with "#". Stops at the first command
    /// that fails, and then gives false.
    bool ExecuteAll(std::istream& lines, std::ostream& answers);

private:
    Engine& _engine;
    Random _chance;
};

}  // namespace Drive
