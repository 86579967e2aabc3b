// The report of a failure that a module has caught and survived.
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/TypeId.h"

/// Writes its message to the error log when it is made, thrown or not. The cause lives on only as text in the message.
class HandledException : public std::runtime_error {
public:
    /// The cause may be null and the message empty. `context` is the type of the object that met the failure.
    HandledException(const std::exception_ptr& cause, std::string_view message);
    HandledException(const std::exception_ptr& cause, std::optional<TypeId> context, std::string_view message);
    HandledException(const std::exception& cause, std::string_view message);
    HandledException(const std::exception& cause, std::optional<TypeId> context, std::string_view message);
};
