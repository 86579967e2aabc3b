#include "analytics/group/contents/ServerContentFactory.h"

#include <utility>

#include "analytics/group/core/Json.h"
#include "base/Log.h"

namespace Farrowby::ServerContentFactory {

using Core::Json::FindText;
using Core::Json::Serialize;

std::shared_ptr<ServerContent> FromDictionary(const Json& item, const WendrixLogger& logger) {
    const auto readProperty = [&](std::string_view nameMember, std::string_view valueMember) {
        const std::string* name = FindText(item, nameMember);
        const std::string* value = FindText(item, valueMember);
        return name && value ? std::make_shared<UserProperty>(*name, *value, logger) : nullptr;
    };

    const std::string* type = FindText(item, "type");
    if (!type) {
        logger.Error("type field missing on Wendrix server content: " + Log::Quote(Serialize(item)));
    } else if (*type == UserProperty::ContentType) {
        if (auto property = readProperty("name", "value")) return property;
        logger.Error("Invalid user property content: " + Log::Quote(Serialize(item)));
    } else if (*type == "cms") {
        if (auto property = readProperty("model", "segment")) return property;
        logger.Warning("Failed to convert legacy CMS to user_property due to Invalid CMS content: " +
                       Log::Quote(Serialize(item)));
    } else {
        logger.Warning("Unknown Wendrix server content type: " + Log::Quote(*type));
    }
    return nullptr;
}

ServerContents FromList(const Json& items, const WendrixLogger& logger) {
    ServerContents contents;
    if (!items.is_array()) return contents;
    for (const Json& item : items) {
        if (!item.is_object()) {
            logger.Error("Invalid content format " + Log::Quote(Serialize(item)));
        } else if (auto content = FromDictionary(item, logger)) {
            contents.push_back(std::move(content));
        }
    }
    return contents;
}

ServerContentsByUserId FromFileText(std::string_view text, const WendrixLogger& logger) {
    const Json users = Core::Json::Deserialize(text);
    ServerContentsByUserId contents;
    if (!users.is_object()) {
        logger.Error("Failed to deserialize Wendrix server contents!");
        return contents;
    }
    for (const auto& user : users.items()) contents.emplace(user.key(), FromList(user.value(), logger));
    return contents;
}

}  // namespace Farrowby::ServerContentFactory
