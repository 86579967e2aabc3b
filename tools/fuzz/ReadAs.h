// Reads one document as each of several records.
#pragma once

#include <optional>
#include <string_view>

#include "base/json/Serialization.h"

namespace Fuzz {

/// Nothing when the document is turned down. What has been accepted must be readable again once it is written.
/// Read whole, and member by member as the app reads what it has stored.
template <class Record>
std::optional<Record> ReadAs(const Json& document) {
    Record lenient = Record();
    JsonSkipped skipped;
    bool isReadLeniently = true;
    try {
        FromStoredJson(document, lenient, skipped);
    } catch (const FormatError&) {
        isReadLeniently = false;
    }
    if (isReadLeniently) DeserializeJson<Record>(SerializeJson(lenient));  // what the app then writes, it reads back
    std::optional<Record> record;
    try {
        record = FromJson<Record>(document);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    DeserializeJson<Record>(SerializeJson(*record));
    return record;
}

template <class... Records>
void ReadAsEach(const Json& document) {
    (ReadAs<Records>(document), ...);
}

}  // namespace Fuzz
