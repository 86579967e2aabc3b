/*
 * Launches the app for a test and plays it through a driver, which is made at the first command
 * and dropped when the engine stops.
 */
#include "app/AppTest.h"

#include <utility>

#include "base/text/Strings.h"
#include "engine/storage/PreferenceStore.h"
#include "privacy/consent/providers/TermsConsentProvider.h"

void AppTest::Launch(App::Catalogues catalogues) {
    if (!AsksForConsent) PreferenceStore::SetInt(Tessora::Modules::Consent::Providers::TermsConsentProvider::Key, 1);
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
    // The driver was made for the engine that is stopping, so it goes first; the next `Do` makes
    // another.
    _driver.reset();
    DesktopTest::OnEngineStopped();
}
