// Server contents from the JSON of an answer or of "SCP.data". What cannot be read is logged and skipped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/group/contents/ServerContent.h"
#include "base/OrderedMap.h"

namespace Farrowby {

using ServerContentsByUserId = OrderedMap<std::string, ServerContents>;

namespace ServerContentFactory {

/// Null when the item is no content that the client knows.
std::shared_ptr<ServerContent> FromDictionary(const Json& item, const WendrixLogger& logger);

/// Empty for anything but an array.
ServerContents FromList(const Json& items, const WendrixLogger& logger);

/// Takes any text.
ServerContentsByUserId FromFileText(std::string_view text, const WendrixLogger& logger);

}  // namespace ServerContentFactory

}  // namespace Farrowby
