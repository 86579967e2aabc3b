/*
 * Starts the app with its menu open and works the page in view: pages are chosen by title,
 * refreshed by hand and read as plain text. Start must come before the other calls, except Serve,
 * which only writes the answer file.
 */
#include "app/pages/PagesTest.h"

#include <algorithm>
#include <regex>

#include "base/Files.h"
#include "desktop/services/RemoteConfigService.h"

using TessoraCore::DebugSystem::Pages::DebugPageRefs;

void PagesTest::Serve(const Json& values) const {
    WriteFile(Device().Folder.DeviceFiles() / Desktop::RemoteConfigService::ServerFile, values.dump());
}

void PagesTest::Start(App::Catalogues catalogues) {
    Launch(std::move(catalogues));
    ASSERT_TRUE(RunUntil([] { return Scenes::Find<DebugMenuSystem>() != nullptr; }));
    RunFor(2);
    Menu().OpenMenu();
}

void PagesTest::OpenPage(std::string_view title) {
    const std::vector<std::string> titles = Menu().PageTitles();
    const auto found = std::ranges::find(titles, title);
    if (found == titles.end()) throw InvalidOperation(fmt::format("There is no page {}.", title));
    Menu().OpenMenu();
    // The place of a title in the list is also the number of its tab.
    Menu().OnTabSelected(static_cast<int>(found - titles.begin()));
    RunFor(0.4);  // sections open with a motion
}

void PagesTest::Unfold(std::string_view header) {
    Tap(header);
    RunFor(0.3);
}

void PagesTest::Refresh() {
    // Raises the timer's event at once instead of waiting for the time to run out.
    Page().Get<DebugPageRefs>().RefreshTimeBar->OnTimerFinished.Raise();
    RunFrames();
}

std::string PagesTest::PageText() {
    // Strips opening and closing tags with lower-case names: "<color=#fff>On</color>" becomes
    // "On".
    static const std::regex tag("</?[a-z]+(=[^>]*)?>");
    std::string text;
    for (const Label* label : Page().FindAllBelow<Label>()) text += std::regex_replace(label->Text(), tag, "") + ' ';
    return text;
}

SceneObject& PagesTest::Page() {
    return Menu().PagesRoot->FindBelow<DebugPageRefs>()->Object();
}
