/*
 * Answers support requests from the profile, a packed asset and the device's folders. Start,
 * LoadHelpCenter and SendTicket first wait for their scripted reply, and so fail with ServiceError
 * when it fails or the device is offline. PickFile needs no server: it lists a folder in a dialog
 * and waits for the choice. The paths it gives can be passed to SendTicket, which copies the files
 * into a new ticket folder.
 */
#include "desktop/services/SupportService.h"

#include <algorithm>
#include <functional>
#include <system_error>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/json/Serialization.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Completion.h"
#include "kit/Surfaces.h"

namespace Desktop {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ArticlesAsset = "support/help-center.json";
constexpr std::string_view DownloadsFolder = "downloads";
/// A longer list of files scrolls.
constexpr float MostRowsInView = 4.5f;

/// In alphabetical order; none for a folder that cannot be read.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty range. Stepping to the
    // next entry can still throw, which PickFile catches.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void AddFileList(SceneObject& column, const std::vector<fs::path>& files,
                 const std::function<void(const fs::path&)>& onChosen) {
    const ScrollView& list = Kit::AddScrollList(column);
    // Three files get a height of three rows; ten get 4.5 rows and scroll.
    Kit::FixHeight(list.Object(), Kit::RowHeight * std::min(static_cast<float>(files.size()), MostRowsInView));
    for (const fs::path& file : files) {
        // The handler keeps its own copies of the callback and the path, because it runs after
        // this function has returned.
        const Button& row =
            Kit::AddLinkRow(*list.Content, file.filename().string(), "document", [onChosen, file] { onChosen(file); });
        TextStyle style = Kit::OneLine(Kit::StyleOf(Kit::TextRole::Body));
        // A file name may contain characters that rich text would take for markup.
        style.IsRich = false;
        Kit::CaptionOf(row).SetStyle(style);
    }
}

/// Leaves nothing behind when it fails.
void WriteTicket(const fs::path& folder, const Json& ticket, const std::vector<fs::path>& attachments) {
    try {
        const fs::path attached = folder / DataFolder::AttachmentsFolder;
        // Creating the inner folder creates the ticket's folder with it. Without attachments there
        // is no inner folder.
        CreatePrivateFolders(attachments.empty() ? folder : attached);
        // The player's files may be links to theirs.
        for (const fs::path& file : attachments) {
            WriteFile(attached / file.filename(), ReadFile(file, MaxFileBytes, Links::Follow));
        }
        // A folder that has its ticket file therefore has all its attachments too.
        WriteFile(folder / DataFolder::TicketFile, WriteJson(ticket, JsonLayout::Pretty));  // last
    } catch (const fs::filesystem_error& error) {
        Log::Warning(error.what());
        try {
            // A failure to clean up is only logged, so the caller gets the same ServiceError
            // either way.
            RemoveFolder(folder);
        } catch (const fs::filesystem_error& failure) {
            Log::Warning(failure.what());
        }
        throw ServiceError("The message could not be written to the outbox.");
    }
}

}  // namespace

Task<Platform::SupportSettings> SupportService::Start(Platform::SupportAccount, std::string locale) {
    _device.Journal.Record("support", "start", {{"locale", locale}});
    // Counted before the wait, so a start that fails uses up its entry too. With two entries, the
    // third start gets a default Reply: success without delay.
    const std::size_t index = _startCount++;
    co_await AwaitServer(index < _behaviour.Starts.size() ? _behaviour.Starts[index] : Reply());
    co_return _behaviour.Settings;
}

Task<Platform::HelpCenter> SupportService::LoadHelpCenter() {
    _device.Journal.Record("support", "load_help_center");
    co_await AwaitServer(_behaviour.Articles);
    // Read only after the reply, so a scripted failure comes before any loading.
    co_return FromJson<Platform::HelpCenter>(Resources::LoadJson(ArticlesAsset));
}

Task<std::optional<fs::path>> SupportService::PickFile() {
    const fs::path folder = _device.Folder.DeviceFiles() / DownloadsFolder;
    std::vector<fs::path> files;
    try {
        CreatePrivateFolders(folder);
        files = FilesIn(folder);
    } catch (const fs::filesystem_error& error) {
        // The dialog still opens after this, with no files to offer.
        Log::Warning(error.what());
    }

    const Completion<std::optional<fs::path>> choice;
    const auto decline = [choice] { choice.Set(std::nullopt); };
    const auto addList = [files, choice](SceneObject& column) {
        if (!files.empty()) AddFileList(column, files, [choice](const fs::path& file) { choice.Set(file); });
    };
    const DialogQueue::Ticket dialog = _device.Dialogs.Show({
        .Title = "Choose a file",
        .Message = files.empty() ? "There are no files on this phone yet." : "",
        .AddContent = addList,
        .Footnote =
            fmt::format("The phone's files are those in device/{}, in the game's data folder.", DownloadsFolder),
        .Buttons = {{"Cancel", decline}},
        .OnBack = decline,
    });
    std::optional<fs::path> file = co_await choice.AsTask();
    // A row in the list is not one of the dialog's own buttons, so choosing a file has to close
    // the dialog here. An empty answer comes from Cancel or from going back.
    if (file) _device.Dialogs.Close(dialog);
    co_return file;
}

Task<Platform::TicketReceipt> SupportService::SendTicket(Json ticket, std::vector<fs::path> attachments) {
    co_await AwaitServer(_behaviour.Tickets);
    // Takes the lowest free number: with ticket-1 and ticket-3 in the outbox, the next is 2.
    // Nothing is awaited between this search and the writing, so no other coroutine on this thread
    // can take the number in between.
    std::int64_t id = 1;
    while (IsThere(TicketFolder(id))) ++id;
    WriteTicket(TicketFolder(id), ticket, attachments);
    // Noted only once the ticket is written; a failed one leaves no entry.
    _device.Journal.Record("support", "ticket", {{"id", id}, {"attachments", attachments.size()}});
    co_return Platform::TicketReceipt{
        .Id = id,
        .Confirmation = fmt::format(
            "Nothing leaves this computer: your message is kept in device/outbox/{}, in the game's data folder.",
            TicketFolder(id).filename().string())};
}

// Only builds the path, so it can also be used to test whether a number is taken.
fs::path SupportService::TicketFolder(std::int64_t id) const {
    return _device.Folder.Outbox() / fmt::format("ticket-{}", id);
}

}  // namespace Desktop
