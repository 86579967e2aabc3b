#include "analytics/group/client/ServerResponse.h"

#include "analytics/group/contents/ServerContentFactory.h"
#include "analytics/group/core/Json.h"

namespace Farrowby {

std::optional<ServerContents> ReadResponseContents(std::string_view text, const WendrixLogger& logger) {
    const Json answer = Core::Json::Deserialize(text);
    if (!answer.is_object()) return std::nullopt;
    const auto items = answer.find("content");
    return items == answer.end() ? ServerContents() : ServerContentFactory::FromList(*items, logger);
}

}  // namespace Farrowby
