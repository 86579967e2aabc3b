/*
 * Checks that a named pipe given as a font throws, where an ordinary blocking open would wait for
 * a writer.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/text/FontFace.h"
#include "support/TemporaryFolder.h"

TEST(FontFace, APipeInPlaceOfAFontIsRefusedRatherThanWaitedOn) {
    const TemporaryFolder folder;
    const std::filesystem::path pipe = folder.Path() / "Roboto.ttf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(FontFace{pipe.string()}, std::runtime_error);
}
