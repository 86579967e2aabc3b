/*
 * Passes calls and reads on to the members behind a reference, throwing when it is null, and turns
 * proxies of the app into values that the Java side can call.
 */
#include "platform/java/JavaValue.h"

#include <fmt/format.h>

#include "platform/java/JavaMembers.h"
#include "platform/java/JavaProxy.h"

namespace Platform {

const JavaMembers& JavaObject::Members() const {
    if (!_members) throw JavaError("A null Java object was used.");
    return *_members;
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
    const JavaObject kept = *this;  // the call may drop the caller's reference
    return kept.Members().Invoke(method, arguments);
}

JavaValue JavaObject::Read(std::string_view field) const {
    return Members().Read(field);
}

JavaValue::JavaValue(const JavaProxy& proxy) : _value(JavaObject(proxy._members)) {}

// The pointer leads to the members but counts as a reference to the whole proxy, so the proxy
// lives as long as the value. The constructor above shares the members alone, which the proxy's
// destructor then silences.
JavaValue JavaValue::Shared(const std::shared_ptr<const JavaProxy>& proxy) {
    if (!proxy) return {};
    return JavaObject(std::shared_ptr<const JavaMembers>(proxy, proxy->_members.get()));
}

void JavaValue::ThrowWrongType(std::string_view wanted) {
    throw JavaError(fmt::format("The Java value is not of the type {}.", wanted));
}

}  // namespace Platform
