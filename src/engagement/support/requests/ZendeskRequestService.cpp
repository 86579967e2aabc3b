/*
 * Sends a support ticket as a task and reports the outcome through the callback. Send adds the
 * configured tags and moves its arguments into Deliver, which checks the attachments, adds the
 * user's identity, waits for the receipt and then adds the ticket to the stored list. A
 * std::exception on that path ends up in the response's Error instead of leaving the task.
 */
#include "engagement/support/requests/ZendeskRequestService.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/localization/LocalizationController.h"
#include "core/storage/StoredRecords.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/modules/Services.h"
#include "platform/Platform.h"

namespace Zendesk::Providers {

using Trelvok::Localization::Core::LocalizationController;

namespace {

struct StoredRequest {
    std::int64_t Id = 0;
    std::string Subject;
};
BOOST_DESCRIBE_STRUCT(StoredRequest, (), (Id, Subject))

void Store(StoredRequest request) {
    constexpr std::string_view key = ZendeskRequestService::StoredRequestsKey;
    auto requests =
        TessoraCore::Storage::LoadOrEmpty<std::vector<StoredRequest>>(*TessoraCore::Services::Mediator(), key);
    requests.push_back(std::move(request));
    DataCache::SaveData(key, requests);
}

// Puts only the file's name into the message, not its whole path.
[[noreturn]] void Refuse(std::string_view reasonKey, const std::filesystem::path& file) {
    throw std::runtime_error(LocalizationController::Get(reasonKey, reasonKey, {file.filename().string()}));
}

}  // namespace

void ZendeskRequestService::Send(Callback callback, Models::CreateRequestWrapper wrapper,
                                 Models::Attachments attachments) {
    std::vector<std::string>& tags = wrapper.request.tags;
    tags.insert(tags.end(), _settings.Tags.begin(), _settings.Tags.end());
    StartTask(Deliver(std::move(callback), std::move(wrapper), std::move(attachments)));
}

Task<> ZendeskRequestService::Deliver(Callback callback, Models::CreateRequestWrapper wrapper,
                                      Models::Attachments attachments) {
    Models::RequestResponse response;
    try {
        // Done before anything is sent, so one refused file stops the whole ticket.
        for (const std::filesystem::path& file : attachments) CheckAttachment(file);
        Json ticket = ToJson(wrapper);
        ticket["identity"] = ToJson(_authHandler.User());
        // Ended at the limit, so that a ticket that the player is told has failed is not taken later.
        std::optional<Platform::TicketReceipt> receipt =
            co_await OutsideWait::Within(Platform::Get<Platform::ISupportService>().SendTicket(ticket, attachments),
                                         "Customer support's ticket", OutsideWait::Limit, OutsideWait::Late::Drop);
        if (!receipt) throw std::runtime_error(LocalizationController::Get("ts_support_unreachable"));
        response.Receipt = std::move(*receipt);
        Store({.Id = response.Receipt.Id, .Subject = wrapper.request.subject});
    } catch (const std::exception&) {
        response.Error = std::current_exception();
    }
    // Stands after the try, so that success and failure share one call, and an exception from the
    // callback itself is not answered with a second call.
    callback(response);
}

void ZendeskRequestService::CheckAttachment(const std::filesystem::path& file) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // This overload of file_size reports a missing file through the error code instead of
    // throwing. The code is tested before the size, which after a failure is the largest uintmax_t
    // and would be refused as too large, with the wrong reason.
    if (error) Refuse("ts_support_attachment_unreadable", file);
    // A file of exactly MaxAttachmentBytes still passes.
    if (size > _settings.MaxAttachmentBytes) Refuse("ts_support_attachment_too_large", file);
}

}  // namespace Zendesk::Providers
