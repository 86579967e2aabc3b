/*
 * Lays out a small assets folder before each test, then loads and lists it through Resources by
 * paths relative to that folder. The second test separates what is quietly absent from what
 * throws.
 */
#include "base/Files.h"
#include "base/json/Json.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() {
        const auto assets = Options.App.AssetsPath = Folder.Path() / "assets";
        std::filesystem::create_directories(assets / "texts/more");
        WriteFile(assets / "texts/z.json", "\xEF\xBB\xBF[1]");
        WriteFile(assets / "texts/more/broken.json", "{");
        WriteFile(assets / "texts/a.txt", "a");
    }
};

TEST_F(ResourcesTest, LoadsByPathAndListsByFolder) {
    EXPECT_EQ(Resources::LoadJson("texts/z.json"), Json::array({1}));
    // The raw bytes keep the three-byte mark in front of the three characters of [1], which makes
    // 6, while LoadJson has to skip it.
    EXPECT_EQ(Resources::LoadBytes("texts/z.json").size(), 6u);
    EXPECT_EQ(Resources::TryLoadText("texts/a.txt"), "a");
    // The listing goes into subfolders, leaves out a.txt and comes sorted by path.
    EXPECT_THAT(Resources::List("texts", ".json"), ElementsAre("texts/more/broken.json", "texts/z.json"));
}

TEST_F(ResourcesTest, RefusesWhatIsMissingMalformedOrOutside) {
    EXPECT_EQ(Resources::TryLoadText("texts"), std::nullopt);
    EXPECT_THAT(Resources::List("missing"), testing::IsEmpty());
    EXPECT_THROW(Resources::LoadText("missing"), std::filesystem::filesystem_error);
    EXPECT_THAT([] { Resources::LoadJson("texts/more/broken.json"); },
                ThrowsMessage<JsonError>(HasSubstr("broken.json")));
    // Even a question about existence throws for a path that climbs out of the assets or is
    // absolute.
    for (const char* path : {"texts/../../secret", "/secret"})
        EXPECT_THROW(Resources::Exists(path), std::invalid_argument);
}

}  // namespace
