// Described records, and the values they are made of, to and from JSON. Include it from source files only.
//
// - A record is an object of its stored fields, in order. On reading, a missing member keeps its default (but within a
//   record that is read whole), an unknown one is ignored, and the record's `void OnAfterRead()` runs last if it has
//   one.
// - An enumerator is its name and a flag set its names joined by ","; numbers are read too.
// - An empty optional or pointer is null. Null empties a text, list or map, and leaves a nested record as it is.
// - An object behind several shared pointers is written once with an "$id", and elsewhere as a "$ref".
// - A map with text or enumeration keys is an object, any other a list of "Key" and "Value" pairs; an empty object is
//   read as an empty map of either kind.
// - A type stores another value in its place by having `Other ToStored() const` and `static T FromStored(Other)`. With
//   `ToStored` alone it is written so, and read as it would be without it.
// - A value that its type refuses with std::out_of_range, or that the record's `static bool Accepts(const FieldNote&,
//   const Field&)` refuses, is read as a bad value; so is an entry that its map's `static bool Accepts(const Key&,
//   const Value&)` refuses, and a number that names no member of its enumeration.
#pragma once

#include <string>
#include <string_view>

#include "base/json/Json.h"
#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"

template <class T>
Json ToJson(const T& value) {
    return JsonWriter().WriteDocument(value);
}

/// Reads over what `value` holds. Throws JsonError, and `value` may then be partly read.
template <class T>
void FromJson(const Json& json, T& value, JsonEnums enums = JsonEnums::NamesOrNumbers) {
    JsonReader(json, enums).ReadDocument(value);
}

/// Throws JsonError. Where null is a valid document, read an optional or a pointer.
template <class T>
T FromJson(const Json& json, JsonEnums enums = JsonEnums::NamesOrNumbers) {
    T value = T();
    FromJson(json, value, enums);
    return value;
}

/// Reads a stored record member by member, over what `value` holds: a member that cannot be read keeps its value, and
/// an entry of a list or map that cannot be read is left out, each with a sentence in `skipped`. A type whose parts
/// must agree says `static constexpr bool IsReadWhole = true;`, and is read all or nothing: each of its members, and of
/// the records within it, must be there and readable. Throws FormatError when the document as a whole cannot be read,
/// or such a type cannot.
template <class T>
void FromStoredJson(const Json& json, T& value, JsonSkipped& skipped) {
    JsonReader(json, JsonEnums::NamesOrNumbers, &skipped).ReadDocument(value);
}

template <class T>
std::string SerializeJson(const T& value, JsonLayout layout = JsonLayout::Compact) {
    return WriteJson(ToJson(value), layout);
}

template <class T>
T DeserializeJson(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

/// Adds "$type" to an object, and wraps any other value as the "$content" of one. Readers see through both.
Json WithTypeTag(Json value, std::string_view typeName);
