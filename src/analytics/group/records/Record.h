// What all event records share: fields that know whether they are set, their checks, and the way to the client.
//
//     Match match;
//     match.Score.Set(7);
//     match.Queue();
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/group/client/ServerResponse.h"
#include "base/json/Json.h"

namespace Farrowby::WendrixEvents {

class AField;

/// Main thread only. A field that fails its check is logged, and never stops the event.
class Record {
public:
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record() = default;

    /// Fills in the defaults, checks the fields, and then runs the continuation.
    virtual void Fill(std::function<void()> continuation);
    /// The fields that are set, in their order, as the members of a JSON object without its braces.
    std::string Serialize() const;

    void Queue();
    /// Queues that share of the records, and tells whether this was one of them.
    bool MaybeQueue(int queuePercentage);
    void TransmitWithResponse(TransmitResponseCallback transmitResponseCallback);

protected:
    explicit Record(std::string_view eventType) : _eventType(eventType) {}

private:
    friend class AField;

    std::string ToObject() const { return "{" + Serialize() + "}"; }

    std::string_view _eventType;
    std::vector<const AField*> _fields;
};

enum class Need { Optional, Required };

/// A member of a record, which enters itself in the record's list.
class AField {
public:
    /// The limit is on a text's length, in UTF-16 units.
    AField(Record* record, std::string_view property, std::string_view jsonName, Need need,
           std::optional<std::size_t> limit = std::nullopt);
    AField(const AField&) = delete;
    AField& operator=(const AField&) = delete;

    bool IsSet() const { return !_value.is_null(); }

protected:
    /// Refuses an empty text.
    void Store(Json value);
    const Json& Stored() const { return _value; }

private:
    friend class Record;

    void Check() const;

    std::string_view _property;
    std::string_view _jsonName;
    Need _need;
    std::optional<std::size_t> _limit;
    Json _value;
};

template <class T>
class Field final : public AField {
public:
    using AField::AField;

    /// Empty, zero or false until it is set.
    T Value() const { return IsSet() ? Stored().template get<T>() : T(); }
    void Set(T value) { Store(std::move(value)); }

    void SetIfUnset(T value) {
        if (!IsSet()) Set(std::move(value));
    }
};

}  // namespace Farrowby::WendrixEvents
