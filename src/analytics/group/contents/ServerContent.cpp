#include "analytics/group/contents/ServerContent.h"

#include <utility>

#include <fmt/format.h>

#include "analytics/group/core/EventDispatcher.h"
#include "analytics/group/core/Json.h"
#include "analytics/group/core/MainThreadDispatcher.h"
#include "base/Log.h"

namespace Farrowby {

const Json& ServerContent::Content() const {
    if (!_isActive) _logger.Error(fmt::format("Server content {} is deactivated", Type()));
    return _content;
}

void ServerContent::OverrideContent(Json value) {
    _isActive = !value.is_null();
    SetContent(std::move(value));
}

void ServerContent::Deactivate() {
    _isActive = false;
    SetDefaultContent();
}

void ServerContent::Dispatch() const {
    const auto announce = [self = shared_from_this()] {
        Core::EventDispatcher::GlobalInstance().Publish(self->Type(), self);
        self->_logger.Info(fmt::format("Sent Wendrix server content update of type {}", self->Type()));
    };
    Core::MainThreadDispatcher::Invoke(announce, Core::MainThreadDispatcher::Immediate::Allowed);
}

UserProperty::UserProperty(std::string name, std::string value, const WendrixLogger& logger)
    : ServerContent(logger), _name(std::move(name)) {
    _content = std::move(value);
}

std::optional<std::string> UserProperty::Value() const {
    const Json& content = Content();
    return content.is_string() ? std::optional(content.get<std::string>()) : std::nullopt;
}

bool UserProperty::IsSameContent(const ServerContent& serverContent) const {
    const auto* other = dynamic_cast<const UserProperty*>(&serverContent);
    return other && other->_name == _name;
}

Json UserProperty::ToDictionary() const {
    return {{"type", ContentType}, {"name", _name}, {"value", Content()}};
}

void UserProperty::SetContent(Json value) {
    if (!value.is_string() && !value.is_null()) {
        return _logger.Error(
            fmt::format("Incompatible UserProperty's content type: {}", Log::Quote(Core::Json::Serialize(value))));
    }
    _content = std::move(value);
}

}  // namespace Farrowby
