/*
 * Turns a line of text into a call of a command, and whatever that throws into an answer with an
 * error. The random source belongs to the driver and lives across lines, so what a command draws
 * depends on the draws before it.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <ostream>
#include <string>

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "drive/Commands.h"

namespace Drive {
namespace {

const Command& FindCommand(std::string_view name) {
    const auto found = std::ranges::find(Commands(), name, &Command::Name);
    if (found == Commands().end()) throw FormatError(fmt::format("unknown command {:?}", name));
    return *found;
}

}  // namespace

Json Driver::Execute(std::string_view line) {
    // The call refers to this object, so anything a command reported before it threw stays beside
    // the error.
    Json answer = {{"ok", true}, {"command", line}};
    try {
        if (Application::IsQuitRequested()) throw InvalidOperation("the app has quit");
        Call call{
            .App = _engine, .Finger = Player(_engine), .Chance = _chance, .Given = Arguments(line), .Answer = answer};
        FindCommand(call.Given.Word()).Run(call);
        // Comes after the run, so "back 3" presses the key and then fails.
        call.Given.ExpectEnd();
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    return answer;
}

bool Driver::ExecuteAll(std::istream& lines, std::ostream& answers) {
    for (std::string line; std::getline(lines, line);) {
        line = TrimEnd(TrimStart(line), "\r");
        if (line.empty() || line.starts_with('#')) continue;
        const Json answer = Execute(line);
        // Bytes that are not UTF-8 are replaced, as dump would otherwise throw. The flush lets a
        // program at the other end of a pipe read each answer before it sends the next line.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (answer["ok"] == false) return false;
    }
    return true;
}

}  // namespace Drive
