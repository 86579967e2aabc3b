// JSON values to and from text, in the group's dialect.
#pragma once

#include <string>
#include <string_view>

#include "base/json/Json.h"

namespace Farrowby::Core::Json {

/// Compact and all ASCII. A fraction is as short as reads back the same, so a whole one has no point.
std::string Serialize(const ::Json& value);

/// Never throws: whatever cannot be read, be it a member, an element or the whole, is null. A malformed number is 0.
/// Its time grows with the text's length; a text beyond the bounds of `ParseJson`, or longer than `maxBytes`, is null
/// as a whole.
::Json Deserialize(std::string_view text, std::size_t maxBytes = MaxJsonBytes);

/// Reads one value from the front of the text, as `Deserialize` reads it, and leaves in the text what follows it:
/// nothing where the value is beyond the bounds, and where it cannot be read, the rest from where its reading failed.
::Json DeserializeFront(std::string_view& text);

/// Null unless the value is an object with a text under that name.
const std::string* FindText(const ::Json& value, std::string_view member);

}  // namespace Farrowby::Core::Json
