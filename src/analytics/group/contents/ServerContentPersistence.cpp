#include "analytics/group/contents/ServerContentPersistence.h"

#include <algorithm>
#include <any>

#include <fmt/format.h>

#include "analytics/group/core/Json.h"
#include "base/Files.h"
#include "base/Log.h"

namespace Farrowby {

using Core::EventDispatcher;

ServerContentPersistence::ServerContentPersistence(const std::filesystem::path& folder, const IWendrix& client)
    : _client(client), _logger(client.Logger()), _savePath(folder / "SCP.data") {
    Load();
    EventDispatcher::GlobalInstance().AddSubscriber(ServerResponse::EventDispatcherEventName,
                                                    {this, &ServerContentPersistence::OnPublished}, this);
}

void ServerContentPersistence::OnServerResponse(const ServerResponse& response) {
    if (response.userId.empty()) return _logger.Error("UserId cannot be null or empty on Server Response!");
    if (response.originClientEvents.contains("client_init")) {
        for (const auto& content : ContentsOf(response.userId)) content->Deactivate();
    }
    for (const auto& content : response.contents) StoreAndDispatch(response.userId, content);
    RemoveInactive(response.userId);
    Save();
}

void ServerContentPersistence::OnUserIdChanged() {
    Save();
    const std::string userId = _client.UserId();
    if (userId.empty()) return;
    for (const auto& content : ContentsOf(userId)) content->Dispatch();
}

void ServerContentPersistence::Close() {
    _isClosed = true;
    _serverContentsByUserId.clear();
    EventDispatcher::GlobalInstance().RemoveSubscriber(this);
}

void ServerContentPersistence::OnPublished(std::string_view, const EventDispatcher::Arguments& arguments) {
    const auto* response = std::any_cast<ServerResponse>(&arguments.front());
    response ? OnServerResponse(*response) : _logger.Error("Server Response cannot be null!");
}

/// A copy, since a subscriber may call back while the list is being announced.
ServerContents ServerContentPersistence::ContentsOf(const std::string& userId) const {
    const auto user = _serverContentsByUserId.find(userId);
    return user == _serverContentsByUserId.end() ? ServerContents() : user->second;
}

void ServerContentPersistence::StoreAndDispatch(const std::string& userId,
                                                const std::shared_ptr<ServerContent>& content) {
    ServerContents& stored = _serverContentsByUserId[userId];
    const auto same = std::ranges::find_if(stored, [&](const auto& other) { return other->IsSameContent(*content); });
    if (same != stored.end()) {
        (*same)->OverrideContent(content->Content());
    } else {
        stored.push_back(content);
    }
    if (userId == _client.UserId()) content->Dispatch();
}

void ServerContentPersistence::RemoveInactive(const std::string& userId) {
    for (const auto& content : ContentsOf(userId)) {
        if (!content->Active()) content->Dispatch();
    }
    ServerContents& stored = _serverContentsByUserId[userId];
    std::erase_if(stored, [](const auto& content) { return !content->Active(); });
    if (stored.empty()) _serverContentsByUserId.erase(userId);
}

void ServerContentPersistence::Load() {
    const auto text = TryReadFile(_savePath);
    if (!text) {
        return _logger.Warning(fmt::format("{} not found! ignore this message if it's the first time running Wendrix",
                                           Log::Quote(_savePath.string())));
    }
    for (const auto& [userId, contents] : ServerContentFactory::FromFileText(*text, _logger)) {
        for (const auto& content : contents) StoreAndDispatch(userId, content);
    }
}

void ServerContentPersistence::Save() const {
    if (_isClosed) return;
    Json users = Json::object();
    for (const auto& [userId, contents] : _serverContentsByUserId) {
        for (const auto& content : contents) users[userId].push_back(content->ToDictionary());
    }
    try {
        WriteFile(_savePath, Core::Json::Serialize(users));
        _logger.Info("Server contents saved to persistent storage");
    } catch (const std::filesystem::filesystem_error& error) {
        _logger.Error(fmt::format("Failed to save Wendrix server contents: {}", error.what()));
    }
}

}  // namespace Farrowby
