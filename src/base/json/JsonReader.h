// Reads JSON values into typed values. Use it through Serialization.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Describe.h"
#include "base/ScopeExit.h"
#include "base/Version.h"
#include "base/json/Json.h"
#include "base/json/JsonShapes.h"
#include "base/time/DateTime.h"

/// How an enumerator may be given. Text that people write takes names only: a number there is a slip, and may name
/// nothing that the program knows.
enum class JsonEnums { NamesOrNumbers, NamesOnly };

/// What a reading member by member left out, each as the sentence of its error.
using JsonSkipped = std::vector<std::string>;

class JsonReader {
public:
    /// With `skipped`, reads member by member, as `FromStoredJson` says.
    explicit JsonReader(const Json& document, JsonEnums enums = JsonEnums::NamesOrNumbers,
                        JsonSkipped* skipped = nullptr)
        : _document(document), _enums(enums), _skipped(skipped) {}

    template <class T>
    void ReadDocument(T& value) {
        Read(_document, value);
    }

private:
    struct SharedObject {
        const Json* Definition = nullptr;
        std::shared_ptr<void> Value;
        std::optional<TypeId> Type;
    };

    using Members = std::vector<std::pair<std::string_view, const Json*>>;

    template <class T>
    void Read(const Json& tagged, T& value) {
        using namespace JsonShapes;
        const Json& json = Content(tagged);
        if constexpr (std::same_as<T, Json>) {
            value = tagged;
        } else if constexpr (OwnForm<T>) {
            auto stored = ReadNew<std::remove_cvref_t<decltype(value.ToStored())>>(json);
            InRange([&] { value = T::FromStored(std::move(stored)); });
        } else if constexpr (requires { ReadScalar(json, value); }) {
            ReadScalar(json, value);
        } else if constexpr (std::signed_integral<T>) {
            value = static_cast<T>(ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::unsigned_integral<T>) {
            value = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max()));
        } else if constexpr (DescribedEnum<T>) {
            ReadEnum(json, value);
        } else if constexpr (Optional<T>) {
            value.reset();
            if (!json.is_null()) Read(json, value.emplace());
        } else if constexpr (Unique<T>) {
            value = json.is_null() ? nullptr : std::make_unique<typename T::element_type>();
            if (value) Read(json, *value);
        } else if constexpr (Shared<T>) {
            value = ReadShared<std::remove_const_t<typename T::element_type>>(tagged);
        } else if constexpr (Described<T>) {
            ReadRecord(json, value);
        } else if constexpr (Map<T>) {
            ReadMap(json, value);
        } else if constexpr (FixedList<T>) {
            const auto& items = Items(json);
            if (items.size() != value.size()) Fail("a list of " + std::to_string(value.size()));
            for (std::size_t i = 0; i < items.size(); ++i) Tolerating(value[i], [&] { Read(items[i], value[i]); });
        } else {
            static_assert(std::ranges::range<T>, "Describe this type, or give it ToStored and FromStored.");
            value.clear();
            for (const Json& item : Items(json)) {
                auto entry = typename T::value_type();
                if (Tolerating(entry, [&] { Read(item, entry); })) value.insert(value.end(), std::move(entry));
            }
        }
    }

    template <class T>
    T ReadNew(const Json& json) {
        T value = T();
        Read(json, value);
        return value;
    }

    /// A record may refuse a value that its type allows, with `static bool Accepts(const FieldNote&, value)`.
    template <class Record, class T>
    void ReadMember(const Json& object, const FieldNote& note, T& value) {
        const Json* member = EnterMember(object, note.Name);
        if (!member) {
            // A record read whole needs all its parts: a default in place of one would not agree with the rest.
            if (_isWhole) Fail("the member \"" + std::string(note.Name) + "\"");
            return;
        }
        Tolerating(value, [&] {
            Read(*member, value);
            if constexpr (requires { Record::Accepts(note, value); }) {
                if (!Record::Accepts(note, value)) Fail("a value in range");
            }
        });
        _path.pop_back();
    }

    template <class T>
    void ReadRecord(const Json& json, T& record) {
        if (!HoldsRecord(json)) {
            if (_isWhole || JsonShapes::ReadWhole<T>) Fail("an object");
            return;
        }
        JsonSkipped* const skipped = _skipped;
        const bool isWhole = _isWhole;
        if constexpr (JsonShapes::ReadWhole<T>) {
            _skipped = nullptr;
            _isWhole = true;
        }
        const ScopeExit restore([this, skipped, isWhole] {
            _skipped = skipped;
            _isWhole = isWhole;
        });
        ForEachStoredField(record, [&](const FieldNote& note, auto& field) { ReadMember<T>(json, note, field); });
        if constexpr (requires { record.OnAfterRead(); }) InRange([&] { record.OnAfterRead(); });
    }

    /// Read member by member, a value that cannot be read is noted, and keeps what it held or, where it cannot be
    /// copied, becomes a new one. Says whether the step succeeded.
    template <class T, class Step>
    bool Tolerating(T& value, const Step& step) {
        if (!_skipped) {
            step();
            return true;
        }
        const std::size_t depth = _path.size();
        std::optional<T> before;
        if constexpr (std::is_copy_assignable_v<T>) before = value;
        try {
            step();
            return true;
        } catch (const FormatError& error) {
            _skipped->push_back(Skipped(error));
            _path.resize(depth);
            if constexpr (std::is_copy_assignable_v<T>) {
                value = std::move(*before);
            } else {
                value = T();
            }
            return false;
        }
    }

    /// A value that its own type refuses, such as a time beyond the calendar, is a bad value of the text.
    template <class Step>
    void InRange(const Step& step) const {
        try {
            step();
        } catch (const std::out_of_range&) {
            Fail("a value in range");
        }
    }

    template <class T>
    void ReadEnum(const Json& json, T& value) {
        const auto valueOf = [](std::string_view name) -> std::optional<std::int64_t> {
            if (const auto member = ParseEnum<T>(name)) return static_cast<std::int64_t>(*member);
            return std::nullopt;
        };
        const auto number = ReadNew<std::underlying_type_t<T>>(EnumNumber(json, FlagSet<T>, valueOf));
        if (!IsMember<T>(number)) Fail("a member of the enumeration");
        value = static_cast<T>(number);
    }

    /// A number is a value of the enumeration only if it names a member, or, in a flag set, only members' bits.
    template <class T>
    static bool IsMember(std::underlying_type_t<T> number) {
        if constexpr (FlagSet<T>) {
            std::underlying_type_t<T> bits = 0;
            for (const T member : EnumValues<T>) bits |= static_cast<std::underlying_type_t<T>>(member);
            return (number & ~bits) == 0;
        } else {
            return std::ranges::find(EnumValues<T>, static_cast<T>(number)) != EnumValues<T>.end();
        }
    }

    template <class T>
    void ReadMap(const Json& json, T& map) {
        using Key = T::key_type;
        using Value = T::mapped_type;
        map.clear();
        // Each finds its parts only within the step, so that an entry without them is one that cannot be read.
        const auto add = [&](const auto& keyOf, const auto& itemOf) {
            auto entry = std::pair<Key, Value>();
            const bool isRead = Tolerating(entry.second, [&] {
                entry.first = ReadNew<Key>(keyOf());
                Read(itemOf(), entry.second);
                if constexpr (requires { T::Accepts(entry.first, entry.second); }) {
                    if (!T::Accepts(entry.first, entry.second)) Fail("an entry in range");
                }
            });
            if (isRead) map.insert_or_assign(std::move(entry.first), std::move(entry.second));
        };
        if (JsonShapes::NamedMap<T> && json.is_object()) {
            for (const auto& [name, item] : UntaggedMembers(json)) {
                add([&] { return Json(name); }, [&]() -> const Json& { return *item; });
            }
            return;
        }
        if (json.is_object() && json.empty()) return;  // as a type that writes its own form may write an empty map
        for (const Json& entry : Items(json)) {
            add([&]() -> const Json& { return Required(entry, "Key"); },
                [&]() -> const Json& { return Required(entry, "Value"); });
        }
    }

    template <class T>
    std::shared_ptr<T> ReadShared(const Json& json) {
        if (json.is_null()) return nullptr;
        SharedObject* shared = FindShared(json, TypeId::Of<T>());
        if (shared && shared->Value) return std::static_pointer_cast<T>(shared->Value);
        auto value = std::make_shared<T>();
        if (shared) shared->Value = value;
        Read(shared ? *shared->Definition : json, *value);
        return value;
    }

    void ReadScalar(const Json& json, bool& value) const;
    void ReadScalar(const Json& json, float& value) const;
    void ReadScalar(const Json& json, double& value) const;
    void ReadScalar(const Json& json, std::string& value) const;
    void ReadScalar(const Json& json, DateTime& value) const;
    void ReadScalar(const Json& json, TimeSpan& value) const;
    void ReadScalar(const Json& json, Version& value) const;
    std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max) const;
    std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max) const;
    Json EnumNumber(const Json& json, bool isFlagSet, std::optional<std::int64_t> (*valueOf)(std::string_view)) const;

    template <class T>
    T Parsed(const Json& json, std::string_view expected) const;

    static const Json& Content(const Json& tagged);
    static Members UntaggedMembers(const Json& object);
    const Json::array_t& Items(const Json& json) const;
    const Json& Required(const Json& object, std::string_view name) const;
    bool HoldsRecord(const Json& json) const;

    /// Adds the member to the path when the object has it.
    const Json* EnterMember(const Json& object, std::string_view name);

    /// Null for a value that has neither "$id" nor "$ref".
    SharedObject* FindShared(const Json& json, TypeId type);
    void FindDefinitions(const Json& json);

    [[noreturn]] void Fail(std::string_view expected) const;
    std::string Skipped(const FormatError& error) const;

    const Json& _document;
    const JsonEnums _enums;
    JsonSkipped* _skipped;
    /// Within a record that is read whole, and so needs each of its members and those of its parts.
    bool _isWhole = false;
    std::vector<std::string_view> _path;
    std::map<std::string, SharedObject> _shared;
};
