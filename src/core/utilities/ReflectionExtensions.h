// Members reached by name, private ones included, for the developer pages and for diagnostics.
//
// A class lists what may be reached in its BOOST_DESCRIBE_CLASS, and is searched as the type that it is passed as. A
// property is a pair of methods, `Name()` and `SetName(value)`. A missing member is logged and gives `T()`; one of
// another type throws std::bad_cast.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/utilities/MemberLookup.h"
#include "engine/tasks/Task.h"

namespace TessoraCore::Utilities::Extensions::ReflectionExtensions {

/// Finds only what the class itself declares. A smart pointer can be read as a plain one.
template <class T, class Owner>
T GetReflectedField(Owner& obj, std::string_view fieldName) {
    return MemberLookup::Use<T, Owner, MemberLookup::OwnFields>(
        fieldName, "Field {0} of type {1} not found for object of type {2}", &obj);
}

template <class T, class Owner>
T GetReflectedProperty(Owner& obj, std::string_view propertyName) {
    return MemberLookup::Use<T, Owner, MemberLookup::OwnMethods>(
        propertyName, "Property {0} of type {1} not found on object of type {2}", &obj);
}

/// Finds what the direct base declares; in a class without one, what the class does.
template <class T, class Owner>
T GetBaseTypeReflectedField(Owner& obj, std::string_view fieldName) {
    using Base = MemberLookup::BaseOrSelf<Owner>;
    if (std::is_same_v<Base, std::remove_cv_t<Owner>>) return GetReflectedField<T>(obj, fieldName);
    return MemberLookup::Use<T, Owner, MemberLookup::OwnFields, Base>(
        fieldName, "Field {0} of type {1} not found on object of type {2}", &obj);
}

template <class T, class Owner>
T GetBaseTypeReflectedProperty(Owner& obj, std::string_view propertyName) {
    return MemberLookup::Use<T, Owner, MemberLookup::OwnMethods, MemberLookup::BaseOrSelf<Owner>>(
        propertyName, "Property {0} of type {1} not found on object of type {2}", &obj);
}

/// Public static members are not found, here and below.
template <class T, class Owner>
T GetReflectedStaticField(std::string_view fieldName) {
    return MemberLookup::Use<T, Owner, MemberLookup::HiddenStaticFields>(
        fieldName, "Static field {0} of type {1} not found for object of type {2}");
}

template <class T, class Owner>
T GetReflectedStaticProperty(std::string_view propertyName) {
    return MemberLookup::Use<T, Owner, MemberLookup::HiddenStaticMethods>(
        propertyName, "Static property {0} of type {1} not found for object of type {2}");
}

template <class Owner, class Value>
void SetReflectedField(Owner& obj, std::string_view fieldName, const Value& valueToSet) {
    const auto assign = [&](auto field) { MemberLookup::Assign(obj.*field, valueToSet); };
    if (MemberLookup::Visit<Owner, MemberLookup::OwnFields>(fieldName, assign)) return;
    MemberLookup::ReportMissing<void, Owner>("Field {0} on object of type {2} not found", fieldName);
}

template <class Owner, class Value>
void SetReflectedProperty(Owner& obj, std::string_view propertyName, const Value& valueToSet) {
    const auto set = [&](auto setter) { MemberLookup::Evaluate<void>(setter, &obj, valueToSet); };
    if (MemberLookup::Visit<Owner, MemberLookup::OwnMethods>("Set" + std::string(propertyName), set)) return;
    MemberLookup::ReportMissing<void, Owner>("Property {0} on object of type {2} not found", propertyName);
}

template <class Owner, class Value>
void SetReflectedStaticField(std::string_view fieldName, const Value& valueToSet) {
    const auto assign = [&](auto* field) { MemberLookup::Assign(*field, valueToSet); };
    if (MemberLookup::Visit<Owner, MemberLookup::HiddenStaticFields>(fieldName, assign)) return;
    MemberLookup::ReportMissing<void, Owner>("Static field {0} for type {2} not found", fieldName);
}

/// Public methods are not found.
template <class T = void, class Owner, class... Args>
T CallViaReflection(Owner& obj, std::string_view methodName, Args... args) {
    return MemberLookup::Use<T, Owner, MemberLookup::HiddenMethods>(
        methodName, "Method {0} on object of type {2} not found", &obj, args...);
}

template <class Owner, class T = void, class... Args>
T CallStaticViaReflection(std::string_view methodName, Args... args) {
    return MemberLookup::Use<T, Owner, MemberLookup::HiddenStaticMethods>(
        methodName, "Static method {0} on type {2} not found", args...);
}

/// The method returns a `Task<T>`. Whatever goes wrong fails the returned task instead of throwing.
template <class T = void, class Owner, class... Args>
Task<T> CallAsyncViaReflection(Owner& obj, std::string methodName, Args... args) {
    const auto task = CallViaReflection<Task<T>>(obj, methodName, std::move(args)...);
    if (!task) co_return T();
    co_return co_await task;
}

}  // namespace TessoraCore::Utilities::Extensions::ReflectionExtensions
