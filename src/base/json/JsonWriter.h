// Turns typed values into JSON values. Use it through Serialization.h.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/Describe.h"
#include "base/Version.h"
#include "base/json/Json.h"
#include "base/json/JsonShapes.h"
#include "base/time/DateTime.h"

class JsonWriter {
public:
    template <class T>
    Json WriteDocument(const T& value) {
        Json json = Write(value);
        return PrepareSecondPass() ? Write(value) : std::move(json);
    }

private:
    struct SharedObject {
        std::shared_ptr<const void> KeepAlive;  ///< So that no later object gets the same address.
        bool IsWritten = false;
        std::string Id;  ///< Only for an object that occurs more than once.
    };

    template <class T>
    Json Write(const T& value) {
        using namespace JsonShapes;
        if constexpr (WritesOwnForm<T>) {
            return Write(value.ToStored());
        } else if constexpr (std::same_as<T, Json> || std::integral<T> || std::same_as<T, double> ||
                             std::convertible_to<T, std::string_view>) {
            return Json(value);
        } else if constexpr (requires { WriteScalar(&value); }) {
            return WriteScalar(&value);
        } else if constexpr (DescribedEnum<T>) {
            return EnumName(value, ",");
        } else if constexpr (Optional<T> || Unique<T>) {
            return value ? Write(*value) : Json();
        } else if constexpr (Shared<T>) {
            if (!value) return {};
            SharedObject& object = Meet(value, TypeId::Of<typename T::element_type>());
            return std::exchange(object.IsWritten, true) ? ReferenceTo(object) : Identified(Write(*value), object);
        } else if constexpr (Described<T>) {
            Json object = Json::object();
            ForEachStoredField(
                value, [&](const FieldNote& note, const auto& field) { AddMember(object, note.Name, Write(field)); });
            return object;
        } else if constexpr (NamedMap<T>) {
            Json object = Json::object();
            for (const auto& [key, item] : value)
                AddMember(object, Write(key).template get<std::string>(), Write(item));
            return object;
        } else if constexpr (Map<T>) {
            Json list = Json::array();
            for (const auto& [key, item] : value) list.push_back(Entry(Write(key), Write(item)));
            return list;
        } else {
            static_assert(std::ranges::range<T>, "Describe this type, or give it ToStored and FromStored.");
            Json list = Json::array();
            for (const std::ranges::range_value_t<T>& item : value) list.push_back(Write(item));
            return list;
        }
    }

    // By pointer, which no type reaches through a conversion.
    static Json WriteScalar(const float* value);
    static Json WriteScalar(const DateTime* value);
    static Json WriteScalar(const TimeSpan* value);
    static Json WriteScalar(const Version* value);

    static void AddMember(Json& object, std::string_view name, Json value);
    static Json Entry(Json key, Json value);
    static Json Identified(Json value, const SharedObject& object);

    SharedObject& Meet(std::shared_ptr<const void> object, TypeId type);
    Json ReferenceTo(SharedObject& object);

    /// Only the first pass learns which objects occur again and so need an "$id". False when none does.
    bool PrepareSecondPass();

    std::map<std::pair<const void*, TypeId>, SharedObject> _shared;
    int _idCount = 0;
};
