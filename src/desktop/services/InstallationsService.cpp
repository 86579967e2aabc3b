/*
 * Journals each request for an id or a token and answers with a text made from the purpose and the
 * app id, so a forced refresh still yields the same token.
 */
#include "desktop/services/InstallationsService.h"

#include <fmt/format.h>

#include "desktop/services/Reply.h"

namespace Desktop {

Task<std::string> InstallationsService::GetIdAsync() {
    _device.Journal.Record("installations", "get_id");
    return Answer("installation");
}

Task<std::string> InstallationsService::GetTokenAsync(bool forceRefresh) {
    _device.Journal.Record("installations", "get_token", {{"force_refresh", forceRefresh}});
    return Answer("token");
}

Task<std::string> InstallationsService::Answer(std::string_view purpose) {
    // Ids and tokens share this count, which drops before the wait: with 2 left, the next two
    // requests are set to fail and the third to succeed.
    const bool fails = _failuresLeft > 0;
    if (fails) --_failuresLeft;
    co_await AwaitServer({.Kind = fails ? ReplyKind::Failure : ReplyKind::Success});
    co_return fmt::format("{}-{}", purpose, _device.Folder.AppId());
}

}  // namespace Desktop
