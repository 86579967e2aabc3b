/*
 * Checks that the support service makes its folders accessible to their owner alone by the mode it
 * asks for, without help from the process's umask. The umask is cleared for the length of the
 * test, a ticket with an attachment and a file pick make the folders, and their modes are read
 * back.
 */
#include <sys/stat.h>

#include "base/Files.h"
#include "platform/ISupportService.h"
#include "platform/Platform.h"
#include "support/DesktopTest.h"

namespace {

namespace fs = std::filesystem;

using SupportService = DesktopTest;

/// While it lives, new files and folders take the very mode that their maker asks for.
class NoUmask {
public:
    // The call sets the new mask and returns the old one. The mask belongs to the whole process,
    // so it must be put back.
    NoUmask() : _saved(umask(0)) {}
    NoUmask(const NoUmask&) = delete;
    NoUmask& operator=(const NoUmask&) = delete;
    ~NoUmask() { umask(_saved); }

private:
    mode_t _saved;
};

TEST_F(SupportService, MakesItsFoldersPrivateWhateverTheUmask) {
    const NoUmask noUmask;
    const fs::path attachment = Device().Folder.AppCache() / "log.txt";
    WriteFile(attachment, "log");
    auto& service = Platform::Get<Platform::ISupportService>();
    const Task<Platform::TicketReceipt> ticket = service.SendTicket(Json::object(), {attachment});
    ASSERT_TRUE(RunUntil([&] { return ticket.IsDone(); }));
    ASSERT_EQ(ticket.Status(), TaskStatus::Succeeded);
    // The pick is not waited for; the frames that follow are enough for the downloads folder to
    // appear.
    const Task<std::optional<fs::path>> pick = service.PickFile();
    RunFrames();

    const fs::path device = Device().Folder.DeviceFiles();
    for (const fs::path& folder :
         {device / "outbox/ticket-1", device / "outbox/ticket-1/attachments", device / "downloads"}) {
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
}

}  // namespace
