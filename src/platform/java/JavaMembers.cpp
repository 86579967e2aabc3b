/*
 * Answers Java calls and field reads from two tables, one of functions keyed by name and parameter
 * count, one of values keyed by name. The tables have no lock, so MakeJavaObject runs the caller's
 * definitions to the end before it wraps them in a shared object.
 */
#include "platform/java/JavaMembers.h"

#include <memory>

#include <fmt/format.h>

namespace Platform {

JavaMembers& JavaMembers::Add(Signature signature, Body body) {
    _methods.insert_or_assign(std::move(signature), std::move(body));
    return *this;
}

JavaMembers& JavaMembers::Field(std::string_view name, JavaValue value) {
    _fields.insert_or_assign(std::string(name), std::move(value));
    return *this;
}

bool JavaMembers::HasMethod(std::string_view name, std::size_t parameterCount) const {
    return _methods.contains(Signature(name, parameterCount));
}

// The silent flag is tested before the lookup, so a silenced object gives null even for a method
// it never had. Otherwise the argument count picks the overload: two arguments for a method added
// with one parameter throw JavaError.
JavaValue JavaMembers::Invoke(std::string_view method, const JavaArguments& arguments) const {
    if (_isSilent) return {};
    const auto found = _methods.find(Signature(method, arguments.size()));
    if (found == _methods.end()) {
        throw JavaError(fmt::format("{} has no method {} of {} arguments.", _className, method, arguments.size()));
    }
    return found->second(arguments);
}

JavaValue JavaMembers::Read(std::string_view field) const {
    const auto found = _fields.find(field);
    if (found == _fields.end()) throw JavaError(fmt::format("{} has no field {}.", _className, field));
    return found->second;
}

JavaObject MakeJavaObject(std::string_view className, const std::function<void(JavaMembers&)>& define) {
    auto members = std::make_shared<JavaMembers>(className);
    define(*members);
    return JavaObject(std::move(members));
}

}  // namespace Platform
