#include <cstdlib>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/ScopeExit.h"

namespace {

namespace fs = std::filesystem;

TEST(Files, WritesReplaceWholeFilesAndFailuresLeaveNothingBehind) {
    std::string name = fs::temp_directory_path() / "files-XXXXXX";
    const fs::path folder = mkdtemp(name.data());
    const ScopeExit cleanUp([&] { fs::remove_all(folder); });

    const std::string large(40'000, '\0');
    WriteFile(folder / "a", "old");
    WriteFile(folder / "a", large);
    AppendToFile(folder / "a", "end");
    EXPECT_EQ(ReadFile(folder / "a"), large + "end");

    fs::create_directory(folder / "taken");
    EXPECT_THROW(WriteFile(folder / "taken", "x"), fs::filesystem_error);
    EXPECT_THROW(ReadFile(folder / "missing"), fs::filesystem_error);
    EXPECT_FALSE(TryReadFile(folder / "taken"));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 2);
}

}  // namespace
