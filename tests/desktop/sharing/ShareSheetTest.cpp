/*
 * Shares a text with a picture that can't be written and checks that the share fails, the player
 * sees a dialog, and the text is copied all the same.
 */
#include <optional>

#include "engine/graphics/Texture.h"
#include "engine/window/Clipboard.h"
#include "platform/IShareSheet.h"
#include "platform/Platform.h"
#include "support/DesktopTest.h"

namespace {

namespace fs = std::filesystem;

using ShareSheet = DesktopTest;
using Platform::ShareResult;

TEST_F(ShareSheet, APictureThatCannotBeSavedIsAFailedShareAndIsTold) {
    const fs::path taken = Device().Folder.Outbox() / "Image.png";
    // A folder with something in it holds the picture's name, so the file can't be written there,
    // and the folder must not be cleared away for it.
    fs::create_directories(taken / "inside");
    std::optional<ShareResult> result;
    const Platform::ShareRequest request{.Text = "Look", .Picture = {{"Image.png", Texture(4, 4).EncodePng()}}};
    Platform::Get<Platform::IShareSheet>().Open(request, [&result](ShareResult shared) { result = shared; });
    RunFrames();
    Tap("Copy");
    RunFrames();

    // An empty optional equals no result, so this also fails if the callback was never called.
    EXPECT_EQ(result, ShareResult::NotShared);
    EXPECT_TRUE(CanTap("OK")) << "the player is told";
    EXPECT_EQ(Clipboard::Text(), "Look");
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
}

}  // namespace
