/*
 * Turns a record's fields into JSON text and hands it to the client. Each field enters itself in
 * its record's list when constructed, and that list drives both the checks and the output. Queue
 * and TransmitWithResponse pass their last step to the virtual Fill as a continuation, so a
 * subclass can add defaults first or finish later.
 */
#include "analytics/group/records/Record.h"

#include <fmt/format.h>

#include "analytics/group/client/Wendrix.h"
#include "analytics/group/core/Json.h"
#include "base/text/Format.h"
#include "base/text/Unicode.h"

namespace Farrowby::WendrixEvents {
namespace {

const WendrixLogger& Logger() {
    return Wendrix::Instance().Logger();
}

}  // namespace

void Record::Fill(std::function<void()> continuation) {
    for (const AField* field : _fields) field->Check();
    continuation();
}

// A Match with only Score set to 7 gives "score":7, with no null for the others.
std::string Record::Serialize() const {
    std::vector<std::string> members;
    for (const AField* field : _fields) {
        if (!field->IsSet()) continue;
        members.push_back(fmt::format(R"("{}":{})", field->_jsonName, Core::Json::Serialize(field->_value)));
    }
    return Join(",", members);
}

void Record::Queue() {
    // Captures a bare pointer: the base Fill runs this before Queue returns, but a record whose
    // Fill finishes later must keep itself alive.
    Fill([this] { Wendrix::Instance().Queue(_eventType, ToObject()); });
}

bool Record::MaybeQueue(int queuePercentage) {
    const bool shouldQueue = Wendrix::Instance().ShouldQueue(queuePercentage);
    if (shouldQueue) Queue();
    return shouldQueue;
}

void Record::TransmitWithResponse(TransmitResponseCallback transmitResponseCallback) {
    Fill([this, callback = std::move(transmitResponseCallback)] {
        Wendrix::Instance().TransmitWithResponse(_eventType, ToObject(), callback);
    });
}

AField::AField(Record* record, std::string_view property, std::string_view jsonName, Need need,
               std::optional<std::size_t> limit)
    : _property(property), _jsonName(jsonName), _need(need), _limit(limit) {
    // The Record base is constructed before a subclass's fields, so the list exists by now;
    // declaration order becomes JSON order.
    record->_fields.push_back(this);
}

// A refused empty text leaves an earlier value in place.
void AField::Store(Json value) {
    if (value.is_string() && value.get_ref<const std::string&>().empty()) {
        if (_need == Need::Optional) return;
        return Logger().Error(
            fmt::format("Field '{}' is required, it cannot be set as empty string. Empty string values are omitted "
                        "from transmission",
                        _property));
    }
    if (IsSet()) Logger().Warning(fmt::format("Field '{}' was already set, overwriting", _property));
    _value = std::move(value);
}

// A limit of 50 passes 50 units and warns at 51, yet the value is still sent whole. Only text
// fields may have a limit, because the length is read from a string.
void AField::Check() const {
    if (!IsSet()) {
        if (_need == Need::Required) Logger().Warning(fmt::format("Field '{}' is required but wasn't set", _property));
    } else if (_limit && Utf16Length(_value.get_ref<const std::string&>()) > *_limit) {
        Logger().Warning(fmt::format("Field '{}' is too big, maximum size is {}", _property, *_limit));
    }
}

}  // namespace Farrowby::WendrixEvents
