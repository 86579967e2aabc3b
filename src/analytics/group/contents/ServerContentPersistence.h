// Keeps each user's server contents in "SCP.data", and announces what changes for the current user.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "analytics/group/client/IWendrix.h"
#include "analytics/group/contents/ServerContentFactory.h"
#include "analytics/group/core/EventDispatcher.h"
#include "base/Handle.h"

namespace Farrowby {

/// Main thread only. It takes the client's answers from the global event dispatcher.
class ServerContentPersistence final : public Trackable {
public:
    ServerContentPersistence(const std::filesystem::path& folder, const IWendrix& client);
    ServerContentPersistence(const ServerContentPersistence&) = delete;
    ServerContentPersistence& operator=(const ServerContentPersistence&) = delete;

    /// The answer to a "client_init" lists all that the user has, so it withdraws whatever it leaves out.
    void OnServerResponse(const ServerResponse& response);
    void OnUserIdChanged();

    /// Forgets the contents, takes no more answers, and never writes the file again.
    void Close();

private:
    void OnPublished(std::string_view eventName, const Core::EventDispatcher::Arguments& arguments);
    ServerContents ContentsOf(const std::string& userId) const;
    void StoreAndDispatch(const std::string& userId, const std::shared_ptr<ServerContent>& content);
    void RemoveInactive(const std::string& userId);
    void Load();
    void Save() const;

    const IWendrix& _client;
    const WendrixLogger& _logger;
    const std::filesystem::path _savePath;
    ServerContentsByUserId _serverContentsByUserId;
    bool _isClosed = false;
};

}  // namespace Farrowby
