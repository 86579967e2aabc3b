/*
 * Opens a table of addresses one by one and tells by new "browser" entries in the journal which of
 * them were let through.
 */
#include "base/Files.h"
#include "platform/IUrlOpener.h"
#include "platform/Platform.h"
#include "support/DesktopTest.h"

using UrlOpener = DesktopTest;

TEST_F(UrlOpener, OpensOnlyTheWebMailAndPackagedPages) {
    Options.App.AssetsPath = Folder.Path() / "assets";
    create_directories(Options.App.AssetsPath);
    // All three files exist, so run.sh is refused for its kind and outside.html for its place, not
    // because they are missing.
    for (const char* file : {"assets/terms.html", "assets/run.sh", "outside.html"}) WriteFile(Folder.Path() / file, "");
    Restart();

    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/a?b=c", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com", true},
        {"file:///android_asset/terms.html", true},
        {"file:///android_asset/missing.html", false},
        {"file:///android_asset/run.sh", false},
        {"file:///android_asset/../outside.html", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"https://example.com/\nnext", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        // The journal grows from case to case, so each one is measured against its own start.
        const auto before = JournalOf("browser").size();
        Platform::Get<Platform::IUrlOpener>().Open(url);
        EXPECT_EQ(JournalOf("browser").size() > before, opens) << url;
    }
}
