// What a message type can say about itself, and how the bus knows it at run time.
//
// A message is any copyable record. One that the history keeps describes its fields, for the developer pages:
//
//     struct CoinsEarned : IHistoryTracked {
//         explicit CoinsEarned(int count) : Count(count) {}
//         int Count;
//     };
//     BOOST_DESCRIBE_STRUCT(CoinsEarned, (), (Count))
#pragma once

#include <any>
#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Errors.h"
#include "base/TypeId.h"
#include "base/text/Format.h"

namespace TessoraCore::Mediator {

/// Base of the messages that the history keeps.
struct IHistoryTracked {};

/// Base of the marker of a family of tracked messages, which a developer page can list by itself.
template <class Marker>
struct MessageFamily : IHistoryTracked {
    using FamilyMarker = Marker;
};

/// A message that is shown under a name of its own in place of its type's.
template <class T>
concept ICustomNameable = requires(const T& message) {
    { message.CustomName() } -> std::convertible_to<std::string>;
};

/// A message that is shown as one line in place of its fields.
template <class T>
concept ICustomDataExposing = requires(const T& message) {
    { message.Data() } -> std::convertible_to<std::string>;
};

/// A recorded message as a person reads it.
struct MessageText {
    struct Field {
        std::string_view Name;
        std::string Value;
    };

    std::string Name;
    std::optional<std::string> Data;
    std::vector<Field> Fields;  ///< Empty when there is `Data`. Secret fields are left out.
};

struct MessageType {
    TypeId Id;
    TypeId Family;                                            ///< The type itself when it is of no family.
    MessageText (*Print)(const std::any& message) = nullptr;  ///< Only tracked types have it.

    template <class T>
    static MessageType Of();

    bool IsTracked() const { return Print != nullptr; }
    /// Whether this is the given type, or of the family that it marks.
    bool Is(TypeId type) const { return Id == type || Family == type; }
};

namespace Printing {

template <class T>
std::string FieldText(const T& value) {
    if constexpr (std::same_as<T, std::exception_ptr>) {
        return MessageOf(value);
    } else if constexpr (requires { value ? &*value : nullptr; } && !std::convertible_to<T, std::string>) {
        return value ? FieldText(*value) : std::string();
    } else if constexpr (std::is_arithmetic_v<T> || DescribedEnum<T> || HasToString<T> ||
                         std::constructible_from<std::string, T>) {
        return ToText(value);
    } else {
        return std::string(TypeName<T>());
    }
}

template <class T>
MessageText Print(const std::any& erased) {
    [[maybe_unused]] const T& message = std::any_cast<const T&>(erased);
    MessageText text{.Name = std::string(TypeName<T>())};
    if constexpr (ICustomNameable<T>) text.Name = message.CustomName();
    if constexpr (ICustomDataExposing<T>) {
        text.Data = message.Data();
    } else if constexpr (!std::is_empty_v<T>) {
        static_assert(Described<T>, "A tracked message describes its fields.");
        ForEachField(message, [&text](const FieldNote& note, const auto& value) {
            if (!note.IsSecret) text.Fields.push_back({note.Member, FieldText(value)});
        });
    }
    return text;
}

}  // namespace Printing

template <class T>
MessageType MessageType::Of() {
    MessageType type{.Id = TypeId::Of<T>(), .Family = TypeId::Of<T>()};
    if constexpr (requires { typename T::FamilyMarker; }) type.Family = TypeId::Of<typename T::FamilyMarker>();
    if constexpr (std::derived_from<T, IHistoryTracked>) type.Print = &Printing::Print<T>;
    return type;
}

}  // namespace TessoraCore::Mediator
