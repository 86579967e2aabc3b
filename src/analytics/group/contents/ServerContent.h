// The values that the service assigns to a user.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/group/client/WendrixLogger.h"
#include "base/json/Json.h"

namespace Farrowby {

class ServerContent : public std::enable_shared_from_this<ServerContent> {
public:
    virtual ~ServerContent() = default;

    virtual std::string_view Type() const = 0;
    /// Whether the other one stands for the same item, and so replaces this one.
    virtual bool IsSameContent(const ServerContent& serverContent) const = 0;
    virtual Json ToDictionary() const = 0;

    /// Reading that of an inactive content is logged as an error.
    const Json& Content() const;
    virtual void SetContent(Json value) = 0;
    /// Active unless the value is null.
    void OverrideContent(Json value);
    void SetDefaultContent() { SetContent(nullptr); }

    bool Active() const { return _isActive; }
    void Deactivate();

    /// Publishes a `std::shared_ptr<const ServerContent>` to this, under its type, on the main thread.
    void Dispatch() const;

protected:
    explicit ServerContent(const WendrixLogger& logger) : _logger(logger) {}

    const WendrixLogger& _logger;
    Json _content;

private:
    bool _isActive = true;
};

using ServerContents = std::vector<std::shared_ptr<ServerContent>>;

class UserProperty final : public ServerContent {
public:
    static constexpr std::string_view ContentType = "user_property";

    UserProperty(std::string name, std::string value, const WendrixLogger& logger);

    const std::string& Name() const { return _name; }
    /// Nothing once the property has been withdrawn.
    std::optional<std::string> Value() const;

    std::string_view Type() const override { return ContentType; }
    bool IsSameContent(const ServerContent& serverContent) const override;
    Json ToDictionary() const override;
    /// Refuses anything but a text or null.
    void SetContent(Json value) override;

private:
    std::string _name;
};

}  // namespace Farrowby
