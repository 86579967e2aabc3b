#include "base/json/JsonWriter.h"

#include "base/json/Serialization.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"

namespace {

Json Tagged(Json value, std::string_view tag, std::string_view text) {
    if (!value.is_object()) value = Json::object({{"$content", std::move(value)}});
    value[std::string(tag)] = text;
    return value;
}

}  // namespace

Json WithTypeTag(Json value, std::string_view typeName) {
    return Tagged(std::move(value), "$type", typeName);
}

// Through its text, so that 0.1f is stored as 0.1 and not as 0.10000000149011612.
Json JsonWriter::WriteScalar(const float* value) {
    return ParseDouble(ToText(*value));
}

Json JsonWriter::WriteScalar(const DateTime* value) {
    return value->ToString("o");
}

Json JsonWriter::WriteScalar(const TimeSpan* value) {
    return value->ToString();
}

Json JsonWriter::WriteScalar(const Version* value) {
    return value->ToString();
}

void JsonWriter::AddMember(Json& object, std::string_view name, Json value) {
    object[std::string(name)] = std::move(value);
}

Json JsonWriter::Entry(Json key, Json value) {
    return Json::object({{"Key", std::move(key)}, {"Value", std::move(value)}});
}

Json JsonWriter::Identified(Json value, const SharedObject& object) {
    return object.Id.empty() ? std::move(value) : Tagged(std::move(value), "$id", object.Id);
}

JsonWriter::SharedObject& JsonWriter::Meet(std::shared_ptr<const void> object, TypeId type) {
    SharedObject& known = _shared[{object.get(), type}];
    known.KeepAlive = std::move(object);
    return known;
}

Json JsonWriter::ReferenceTo(SharedObject& object) {
    if (object.Id.empty()) object.Id = std::to_string(_idCount++);
    return Json::object({{"$ref", object.Id}});
}

bool JsonWriter::PrepareSecondPass() {
    for (auto& [key, object] : _shared) object.IsWritten = false;
    return _idCount > 0;
}
