#include "app/AppTest.h"

#include <utility>

#include "base/text/Strings.h"

void AppTest::Launch(App::Catalogues catalogues) {
    Running().Launch(App::Define(std::move(catalogues)));
    RunFrames();
}

void AppTest::Relaunch() {
    Restart();
    Launch();
}

Json AppTest::Do(std::string_view commands) {
    if (!_driver) _driver.emplace(Running());
    Json answer;
    for (const std::string& line : Split(commands, '\n', EmptyParts::Skip)) {
        answer = _driver->Execute(TrimStart(line));
        if (answer["ok"] == false) throw InvalidOperation(answer.dump());
    }
    return answer;
}

void AppTest::OnEngineStopped() {
    _driver.reset();
    DesktopTest::OnEngineStopped();
}
