// What crosses the Java bridge: objects, and the values that calls take and give.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/TypeId.h"

namespace Platform {

class JavaMembers;
class JavaProxy;
class JavaValue;

using JavaArguments = std::vector<JavaValue>;

/// An unknown class, method or field, a null object, a value of the wrong type, or an error on the Java side.
class JavaError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A shared reference to an object on the Java side, or null. Calls run on the caller's thread.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<const JavaMembers> members) : _members(std::move(members)) {}

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const;

    template <class T>
    T Get(std::string_view field) const;

    explicit operator bool() const { return _members != nullptr; }
    bool operator==(const JavaObject&) const = default;

protected:
    const JavaMembers& Members() const;
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;

private:
    JavaValue Read(std::string_view field) const;

    std::shared_ptr<const JavaMembers> _members;
};

/// Null, a boolean, an int, a long, a float, a double, a text, an object or an array. An enumerator crosses as an int,
/// bytes as a text, and an empty optional as null. Null reads as an empty text, array, object or optional.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : _value(value) {}
    JavaValue(int value) : _value(value) {}
    JavaValue(std::int64_t value) : _value(value) {}
    JavaValue(float value) : _value(value) {}
    JavaValue(double value) : _value(value) {}
    JavaValue(const char* text) : _value(std::string(text)) {}
    JavaValue(std::string_view text) : _value(std::string(text)) {}
    JavaValue(std::string text) : _value(std::move(text)) {}
    JavaValue(JavaObject object) : _value(std::move(object)) {}
    /// Calls that come after the proxy's end do nothing.
    JavaValue(const JavaProxy& proxy);

    /// The Java side keeps the proxy alive.
    template <std::derived_from<JavaProxy> Proxy>
    JavaValue(const std::shared_ptr<Proxy>& proxy) : JavaValue(Shared(proxy)) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    JavaValue(Enum value) : _value(static_cast<int>(value)) {}

    template <class T>
    JavaValue(const std::optional<T>& value) : JavaValue(value ? JavaValue(*value) : JavaValue()) {}

    template <class T>
    JavaValue(const std::vector<T>& items) : _value(Array(items.begin(), items.end())) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    /// Throws JavaError when the value is of another type.
    template <class T>
    T As() const {
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            return Convert(std::type_identity<T>());
        }
    }

private:
    using Array = std::vector<JavaValue>;

    static JavaValue Shared(const std::shared_ptr<const JavaProxy>& proxy);
    [[noreturn]] static void ThrowWrongType(std::string_view wanted);

    template <class T>
    const T& Held() const {
        const T* value = std::get_if<T>(&_value);
        if (!value) ThrowWrongType(TypeName<T>());
        return *value;
    }

    template <class T>
    T Convert(std::type_identity<T>) const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Held<int>());
        } else {
            return std::is_class_v<T> && IsNull() ? T() : Held<T>();
        }
    }

    template <class T>
    std::optional<T> Convert(std::type_identity<std::optional<T>>) const {
        return IsNull() ? std::nullopt : std::optional(As<T>());
    }

    template <class T>
    std::vector<T> Convert(std::type_identity<std::vector<T>>) const {
        std::vector<T> items;
        if (IsNull()) return items;
        for (const JavaValue& item : Held<Array>()) items.push_back(item.As<T>());
        return items;
    }

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObject, Array> _value;
};

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... args) const {
    return Invoke(method, {JavaValue(args)...}).template As<Result>();
}

template <class T>
T JavaObject::Get(std::string_view field) const {
    return Read(field).As<T>();
}

}  // namespace Platform
