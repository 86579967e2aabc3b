// What stands behind a Java class or object: C++ functions and values under Java names.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/java/JavaValue.h"

namespace Platform {

/// Filled once, before it is shared; then usable from any thread. Parameters and results are of the types that
/// `JavaValue` lists, and methods of one name differ in their number of parameters.
class JavaMembers {
public:
    /// The name of the method that `JavaClass::New` calls.
    static constexpr std::string_view Constructor = "<init>";

    explicit JavaMembers(std::string_view className) : _className(className) {}

    template <class Function>
    JavaMembers& Method(std::string_view name, Function function) {
        return Add(name, std::function(std::move(function)));
    }

    template <class Owner, class Result, class... Args>
    JavaMembers& Method(std::string_view name, Owner* owner, Result (Owner::*method)(Args...)) {
        return Add(name, std::function<Result(Args...)>(std::bind_front(method, owner)));
    }

    template <class Owner, class Result, class... Args>
    JavaMembers& Method(std::string_view name, const Owner* owner, Result (Owner::*method)(Args...) const) {
        return Add(name, std::function<Result(Args...)>(std::bind_front(method, owner)));
    }

    JavaMembers& Field(std::string_view name, JavaValue value);

    bool HasMethod(std::string_view name, std::size_t parameterCount) const;
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    JavaValue Read(std::string_view field) const;

    /// From now on every call does nothing and gives null.
    void Silence() { _isSilent = true; }

private:
    using Signature = std::pair<std::string, std::size_t>;
    using Body = std::function<JavaValue(const JavaArguments&)>;

    template <class Result, class... Args>
    JavaMembers& Add(std::string_view name, std::function<Result(Args...)> function) {
        return Add(Signature(name, sizeof...(Args)), Wrap(std::move(function), std::index_sequence_for<Args...>()));
    }

    template <class Result, class... Args, std::size_t... Index>
    static Body Wrap(std::function<Result(Args...)> function, std::index_sequence<Index...>) {
        return [function = std::move(function)]([[maybe_unused]] const JavaArguments& arguments) -> JavaValue {
            if constexpr (std::is_void_v<Result>) {
                function(arguments[Index].template As<std::remove_cvref_t<Args>>()...);
                return {};
            } else {
                return function(arguments[Index].template As<std::remove_cvref_t<Args>>()...);
            }
        };
    }

    JavaMembers& Add(Signature signature, Body body);

    std::string _className;
    std::map<Signature, Body> _methods;
    std::map<std::string, JavaValue, std::less<>> _fields;
    std::atomic<bool> _isSilent = false;
};

/// A new object, whose members `define` adds.
JavaObject MakeJavaObject(std::string_view className, const std::function<void(JavaMembers&)>& define);

}  // namespace Platform
