/*
 * Ties a simulated phone to the life of the test engine and reads back the journal that it leaves
 * in the test's folder. The phone is made from the profile and fills in the options before the
 * engine exists, is switched on once the engine runs, and goes after the engine has gone. A change
 * of profile or settings therefore takes a restart to show.
 */
#include "support/DesktopTest.h"

#include "base/Files.h"
#include "base/text/Strings.h"
#include "platform/Platform.h"

// Replaces the whole profile, so changes made to it by hand must come afterwards.
void DesktopTest::UseDevice(const std::string& name) {
    Profile = Desktop::LoadDeviceProfile(name, Options.App.AssetsPath);
    Desktop::ApplyLocale(Profile, "en_US");
}

void DesktopTest::WriteSettings(const Json& settings) const {
    WriteFile(Folder.Path() / "settings.json", settings.dump());
}

const Desktop::Device& DesktopTest::Device() const {
    return Platform::Get<Desktop::Device>();
}

std::vector<Json> DesktopTest::JournalOf(std::string_view service) const {
    // A journal that does not exist yet counts as empty, giving no entries.
    const std::string journal = TryReadFile(Folder.Path() / "device/journal.jsonl").value_or("");
    std::vector<Json> entries;
    for (const std::string& line : Split(journal, '\n', EmptyParts::Skip)) {
        Json entry = Json::parse(line);
        if (service.empty() || entry["service"] == service) entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<Json> DesktopTest::Journalled(std::string_view service, std::string_view call) const {
    std::vector<Json> details;
    for (const Json& entry : JournalOf(service)) {
        if (entry["call"] == call) details.push_back(entry["details"]);
    }
    return details;
}

void DesktopTest::OnEngineStarting() {
    _phone.emplace(Profile, Folder.Path());
    _phone->Describe(Options);
}

void DesktopTest::OnEngineStarted() {
    _phone->SwitchOn();
}

void DesktopTest::OnEngineStopped() {
    _phone.reset();
}
