/*
 * Puts one file after another where the remote config is fetched from and checks which of them a
 * fetch accepts, by the number of members and by the size of the text. Each round fetches,
 * activates and then parses the cache, which has to be readable after a refused fetch as well.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/json/Json.h"
#include "platform/IRemoteConfigService.h"
#include "platform/Platform.h"
#include "support/DesktopTest.h"

using RemoteConfigService = DesktopTest;

TEST_F(RemoteConfigService, ServesOnlyAServerFileWithinBounds) {
    // Every key is different, so the count is exact: objectOf(2) gives {"k0":"v","k1":"v"}.
    const auto objectOf = [](std::size_t members) {
        std::string text = "{";
        for (std::size_t i = 0; i < members; ++i) text += fmt::format("{}\"k{}\":\"v\"", i == 0 ? "" : ",", i);
        return text + "}";
    };
    const auto textOf = [](std::string_view value) { return fmt::format(R"({{"k":"{}"}})", value); };
    // The size counts bytes, and in UTF-8 an "é" has two of them, so the text has half as many
    // letters as bytes.
    std::string accents;
    while (accents.size() < MaxJsonBytes / 4) accents += "é";
    const std::filesystem::path server = Device().Folder.DeviceFiles() / "remote-config.json";
    const struct {
        std::string content;  ///< Empty for a pipe that nobody writes.
        bool isServed;
    } cases[] = {
        {objectOf(MaxJsonMembers), true},
        {objectOf(MaxJsonMembers + 1), false},
        {"", false},
        {textOf(std::string(MaxJsonBytes / 2 - (128 << 10), 'x')), true},
        {textOf(std::string(MaxJsonBytes / 4, '\x01')), false},  // each written as an escape of six
        {textOf(accents), false},
    };
    const std::filesystem::path cache = Device().Folder.DeviceFiles() / "remote-config-cache.json";
    for (const auto& c : cases) {
        // The file of the round before has to go: mkfifo fails on a name that is taken, and
        // writing to a leftover pipe with no reader would block.
        std::filesystem::remove(server);
        if (c.content.empty()) {
            // A plain open for reading blocks on a pipe without a writer, so the fetch must notice
            // it and fail instead of waiting.
            ASSERT_EQ(mkfifo(server.c_str(), 0600), 0);
        } else {
            WriteFile(server, c.content);
        }
        auto& service = Platform::Get<Platform::IRemoteConfigService>();
        const Task<> fetch = service.FetchAsync(TimeSpan::Zero());
        ASSERT_TRUE(RunUntil([&] { return fetch.IsDone(); }));
        EXPECT_EQ(fetch.Status() == TaskStatus::Succeeded, c.isServed) << c.content.size();
        EXPECT_EQ(service.Info()->LastFetchStatus == Platform::FetchOutcome::Success, c.isServed);
        // Whatever was fetched, the next launch reads the cache back.
        const Task<bool> activation = service.ActivateAsync();
        ASSERT_TRUE(RunUntil([&] { return activation.IsDone(); }));
        EXPECT_TRUE(TryParseJson(ReadFile(cache))) << c.content.size();
    }
    // Four of the six files are refused, but only one of them leaves a warning.
    EXPECT_EQ(Logged(LogLevel::Warning).size(), 1u);  // the pipe
}
