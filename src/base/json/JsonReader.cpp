/*
 * Holds the parts of the reader that do not depend on the target type's members: scalars,
 * enumerators, lists, member lookup and shared references. The templates of the header call them,
 * and a value that does not fit leaves through Fail, which names the path of members being read.
 * Within a record read whole, a null no longer passes for an empty text or list. References are
 * resolved through an index of the document's definitions, built when one is first needed.
 */
#include "base/json/JsonReader.h"

#include <cmath>

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

namespace {

// Scans the members in order, and treats a value that is not an object as one without the member.
// The result points into the JSON, so it holds only as long as that does.
const Json* FindMember(const Json& json, std::string_view name) {
    if (!json.is_object()) return nullptr;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        if (key == name) return &value;
    }
    return nullptr;
}

/// A whole number is accepted with a point too ("3.0"), as far as a double holds it exactly.
template <class Integer>
std::optional<Integer> WholeNumber(const Json& json) {
    const auto narrowed = [](auto number) {
        // The range is checked before the cast, so -1 asked for as unsigned gives nullopt instead
        // of wrapping around.
        return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number)) : std::nullopt;
    };
    // The unsigned test must come first: the library counts unsigned numbers as integers too, and
    // those above the signed maximum would turn negative in the branch below.
    if (json.is_number_unsigned()) return narrowed(json.get<std::uint64_t>());
    if (json.is_number_integer()) return narrowed(json.get<std::int64_t>());
    if (!json.is_number_float()) return std::nullopt;
    const auto number = json.get<double>();
    // From 2^53 on, different whole numbers can share a double, so the one that was written is no
    // longer certain. NaN fails the first comparison, as it equals nothing.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p53) return std::nullopt;
    return narrowed(static_cast<std::int64_t>(number));
}

}  // namespace

template <class T>
T JsonReader::Parsed(const Json& json, std::string_view expected) const {
    const auto value = json.is_string() ? T::TryParse(json.get_ref<const std::string&>()) : std::nullopt;
    if (!value) Fail(expected);
    return *value;
}

void JsonReader::ReadScalar(const Json& json, bool& value) const {
    if (!json.is_boolean()) Fail("true or false");
    value = json.get<bool>();
}

// Through its text, the way it was written: narrowing the double would round a second time.
void JsonReader::ReadScalar(const Json& json, float& value) const {
    double wide = 0;
    ReadScalar(json, wide);
    const auto narrow = TryParseFloat(ToText(wide));
    // When the conversion fails, the size of the number decides: a large one is refused, while one
    // of at most 1 counts as too small for a float and becomes 0.
    if (!narrow && std::abs(wide) > 1) Fail("a smaller number");
    value = narrow.value_or(0.0f);
}

void JsonReader::ReadScalar(const Json& json, double& value) const {
    if (json.is_number()) {
        value = json.get<double>();
        return;
    }
    const auto named = json.is_string() ? TryParseDouble(json.get_ref<const std::string&>()) : std::nullopt;
    // Only NaN and the infinities may come as texts, the way WriteJson stores them; a quoted "1.5"
    // is refused.
    if (!named || std::isfinite(*named)) Fail("a number");
    value = *named;
}

void JsonReader::ReadScalar(const Json& json, std::string& value) const {
    // Null empties a text, but not within a record read whole, whose writer never stores it so.
    if (!json.is_string() && (!json.is_null() || _isWhole)) Fail("a text");
    value = json.is_null() ? "" : json.get<std::string>();
}

void JsonReader::ReadScalar(const Json& json, DateTime& value) const {
    value = Parsed<DateTime>(json, "a date and time");
}

void JsonReader::ReadScalar(const Json& json, TimeSpan& value) const {
    value = Parsed<TimeSpan>(json, "a time span");
}

void JsonReader::ReadScalar(const Json& json, Version& value) const {
    value = Parsed<Version>(json, "a version");
}

// The header passes the limits of the target type, so its cast of the result loses nothing.
std::int64_t JsonReader::ReadSigned(const Json& json, std::int64_t min, std::int64_t max) const {
    const auto number = WholeNumber<std::int64_t>(json);
    if (!number || *number < min || *number > max) Fail(Format("an integer from {0} to {1}", min, max));
    return *number;
}

std::uint64_t JsonReader::ReadUnsigned(const Json& json, std::uint64_t max) const {
    const auto number = WholeNumber<std::uint64_t>(json);
    if (!number || *number > max) Fail(Format("an integer from 0 to {0}", max));
    return *number;
}

// The number goes back as JSON so that ReadEnum can read it as the underlying type, with that
// type's range check, before it tests for membership.
Json JsonReader::EnumNumber(const Json& json, bool isFlagSet,
                            std::optional<std::int64_t> (*valueOf)(std::string_view)) const {
    const bool isNamesOnly = _enums == JsonEnums::NamesOnly;
    if (!json.is_string() && isNamesOnly) Fail("the name of a member of the enumeration");
    if (!json.is_string()) return json;
    const auto& text = json.get_ref<const std::string&>();
    std::int64_t bits = 0;
    for (const auto& name : isFlagSet ? Split(text, ',', EmptyParts::Skip) : std::vector{text}) {
        auto value = valueOf(Trim(name));
        // Digits within a text are tried only after the names, and not at all where names alone
        // are allowed.
        if (!value && !isNamesOnly) value = TryParseLong(name);
        if (!value) Fail("a member of the enumeration");
        // Flags add up, so names for 1 and 4 give 5; a single name keeps its value, as bits starts
        // at 0.
        bits |= *value;
    }
    return bits;
}

// A value wrapped for the sake of its tags, as in {"$id": 1, "$content": []}, is read as what it
// wraps.
const Json& JsonReader::Content(const Json& tagged) {
    const Json* content = FindMember(tagged, "$content");
    return content ? *content : tagged;
}

JsonReader::Members JsonReader::UntaggedMembers(const Json& object) {
    Members members;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        // Tags are not entries; left in, they would turn up as keys of the map being read.
        if (name != "$type" && name != "$id") members.emplace_back(name, &value);
    }
    return members;
}

const Json::array_t& JsonReader::Items(const Json& json) const {
    static const Json::array_t none;
    if (json.is_null() && !_isWhole) return none;
    if (!json.is_array()) Fail("a list");
    return json.get_ref<const Json::array_t&>();
}

const Json& JsonReader::Required(const Json& object, std::string_view name) const {
    const Json* member = FindMember(object, name);
    if (!member) Fail(Format("an object with the member \"{0}\"", name));
    return *member;
}

bool JsonReader::HoldsRecord(const Json& json) const {
    // The address tells the document itself from a null within it: only the latter may stand for
    // an absent record.
    if (json.is_null() && &json != &_document) return false;
    if (!json.is_object()) Fail("an object");
    return true;
}

const Json* JsonReader::EnterMember(const Json& object, std::string_view name) {
    const Json* member = FindMember(object, name);
    if (!member) return nullptr;
    // A chain of references can lead deeper than the text is nested.
    if (std::ssize(_path) >= MaxJsonDepth) throw JsonError("JSON references nested too deeply.");
    // ReadMember takes the name off again. The path keeps only a view, so the characters must
    // outlive the reading of the member.
    _path.push_back(name);
    return member;
}

JsonReader::SharedObject* JsonReader::FindShared(const Json& json, TypeId type) {
    const Json* id = FindMember(json, "$ref");
    if (!id) id = FindMember(json, "$id");
    if (!id) return nullptr;
    // The whole document is indexed at once, so a reference may come before its definition.
    if (_shared.empty()) FindDefinitions(_document);
    // Dumping keeps the kinds of id apart: the number 1 and the text "1" are different keys.
    const auto found = _shared.find(id->dump());
    if (found == _shared.end()) Fail("a reference to an object of this document");
    SharedObject& shared = found->second;
    // The first use fixes the type. ReadShared casts the stored pointer back from void, so a use
    // as another type must fail before it gets there.
    if (shared.Type.value_or(type) != type) Fail(Format("a reference to a {0}", type.Name()));
    shared.Type = type;
    return &shared;
}

void JsonReader::FindDefinitions(const Json& json) {
    if (!json.is_structured()) return;
    const Json* id = FindMember(json, "$id");
    // An id already present makes emplace report failure, which is how a repeated one is noticed.
    if (id && !_shared.emplace(id->dump(), SharedObject{.Definition = &json}).second) Fail("each \"$id\" once");
    for (const Json& child : json) FindDefinitions(child);
}

std::string JsonReader::Skipped(const FormatError& error) const {
    // The errors of Fail name their place already. Others get the path here, so this must run
    // before Tolerating shortens it.
    if (dynamic_cast<const JsonError*>(&error)) return error.what();
    return Format("{0} At {1}.", error.what(), _path.empty() ? "the top level" : Join(".", _path));
}

// Only member names are in the path, so an error within a list names the list's member but not the
// position.
void JsonReader::Fail(std::string_view expected) const {
    throw JsonError(Format("Expected {0} at {1}.", expected, _path.empty() ? "the top level" : Join(".", _path)));
}
