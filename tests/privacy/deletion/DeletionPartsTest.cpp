/*
 * Checks the cipher and the deletion of local files apart from the rest of the deletion flow.
 * Paths that cannot be deleted are built from a link that leads to itself or taken from the
 * kernel's own files, so the failures are real. Deletion gives back a task, and a failure is read
 * from its error instead of being thrown.
 */
#include <utility>

#include "base/Files.h"
#include "privacy/deletion/EncryptionUtility.h"
#include "privacy/deletion/LocalData.h"
#include "support/EngineTest.h"

namespace Tessora::Modules::DeleteAccount {
namespace {

namespace fs = std::filesystem;
using Encryption::EncryptionUtility;

TEST(EncryptionUtility, AgreesWithAnotherImplementationAndRefusesWhatDoesNotFit) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string enciphered = "a3zCSGDPZaGSsmF/UA33IJCjcLNvxxodZ8IGh8CwaLg=";  // by the openssl command
    const EncryptionUtility cipher(key, "fedcba9876543210");
    // A result from elsewhere catches a change that Encrypt and Decrypt would make alike, which a
    // round trip alone would miss.
    EXPECT_EQ(cipher.Encrypt("desk@example.com"), enciphered);
    EXPECT_EQ(cipher.Decrypt(enciphered), "desk@example.com");
    EXPECT_THROW(cipher.DecryptBytes("short"), FormatError);
    EXPECT_THROW(EncryptionUtility(key, "").Decrypt(enciphered), FormatError);
}

using LocalDataTest = EngineTest;

TEST_F(LocalDataTest, DeletesLinksAndNotWhatTheyPointAt) {
    const fs::path outside = Folder.Path() / "outside";
    const fs::path own = Folder.Path() / "own";
    fs::create_directory(outside);
    fs::create_directory(own);
    WriteFile(outside / "precious", "");
    fs::create_directory_symlink(outside, own / "link");
    fs::create_directory_symlink(outside, Folder.Path() / "link");

    // The first path holds a link and the second is one. A path that is missing or empty counts as
    // deleted.
    for (const fs::path& path : {own, Folder.Path() / "link", Folder.Path() / "missing", fs::path()}) {
        EXPECT_EQ(DeleteDirectorySafely(path).Status(), TaskStatus::Succeeded) << path;
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_TRUE(fs::exists(outside / "precious"));
}

TEST_F(LocalDataTest, TriesThreeTimesOnlyWhenAccessIsDenied) {
    const fs::path loop = Folder.Path() / "loop";  // nothing below it can be reached, not even by root
    fs::create_directory_symlink(loop, loop);
    const fs::path kernels = "/proc/self/fdinfo";  // the kernel's own files, which not even root may delete
    const Task<> denied = DeleteDirectorySafely(kernels);
    const Task<> unreachable = DeleteDirectorySafely(loop / "files");
    // Failed already, with no time run: a loop is not a denial of access, so it is not tried
    // again.
    EXPECT_THAT(MessageOf(unreachable.Error()), testing::StartsWith("Failed to delete directory: " + loop.string()));

    // Still trying at 0.25 s and finished by 0.35 s, so the pauses between the tries add up to
    // something in between.
    RunFor(0.25);
    EXPECT_TRUE(denied.IsRunning());
    RunFor(0.1);
    EXPECT_THAT(MessageOf(denied.Error()), testing::StartsWith("Failed to delete directory: " + kernels.string()));
}

TEST_F(LocalDataTest, AFailureNamesThePartOfTheWipeThatFailed) {
    const fs::path loop = Folder.Path() / "loop";
    fs::create_directory_symlink(loop, loop);
    const struct {
        fs::path AppFacts::* folder;
        const char* part;
    } cases[] = {
        {&AppFacts::PersistentDataPath, "the game's files"},
        {&AppFacts::CachePath, "the game's cached files"},
    };
    for (const auto& c : cases) {
        // The pointer to member picks the folder, and the restart must come after the change. The
        // old path is kept, so that the next row has only its own folder broken.
        const fs::path kept = std::exchange(Options.App.*c.folder, loop / "unreachable");
        Restart();
        const Task<> wipe = DeleteLocalData();
        RunFrames();
        try {
            std::rethrow_exception(wipe.Error());
        } catch (const LocalWipeError& error) {
            EXPECT_EQ(error.Part, c.part);
            EXPECT_THAT(error.what(), testing::StartsWith("Failed to delete directory: " + loop.string()));
        } catch (...) {
            ADD_FAILURE() << c.part << ": " << MessageOf(std::current_exception());
        }
        Options.App.*c.folder = kept;
    }
}

}  // namespace
}  // namespace Tessora::Modules::DeleteAccount
