/*
 * Turns a caught failure into one message and logs it during construction. The other constructors
 * all delegate to the one that takes an exception pointer and a context, so each report is logged
 * once.
 */
#include "base/HandledException.h"

#include <string>

#include "base/Errors.h"
#include "base/Log.h"

namespace {

// Absent parts are left out together with their labels; the first line stays even without a
// context.
std::string Compose(const std::optional<std::string>& cause, std::optional<TypeId> context, std::string_view message) {
    std::string text = "Handled Exception: ";
    if (context) text += context->FullName();
    if (!message.empty()) text.append("\nMessage: ").append(message);
    if (cause) text.append("\nInnerException: ").append(*cause);
    return text;
}

}  // namespace

HandledException::HandledException(const std::exception_ptr& cause, std::string_view message)
    : HandledException(cause, std::nullopt, message) {}

HandledException::HandledException(const std::exception_ptr& cause, std::optional<TypeId> context,
                                   std::string_view message)
    : runtime_error(Compose(cause ? std::optional(MessageOf(cause)) : std::nullopt, context, message)) {
    Log::Error(runtime_error::what());
}

HandledException::HandledException(const std::exception& cause, std::string_view message)
    : HandledException(cause, std::nullopt, message) {}

// Only the text is carried over: copying through the base reference would slice off the derived
// type and its message.
HandledException::HandledException(const std::exception& cause, std::optional<TypeId> context, std::string_view message)
    : HandledException(std::make_exception_ptr(std::runtime_error(cause.what())), context, message) {}
