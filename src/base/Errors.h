// The exceptions that the whole app shares. Bad arguments and indices use the standard library's.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

/// A call that the object's present state does not allow.
class InvalidOperation : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A handle was used while it was empty, or after its target had been destroyed.
class EmptyHandle : public InvalidOperation {
public:
    using InvalidOperation::InvalidOperation;
};

/// A text that does not have the form it should have.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : runtime_error("The operation was cancelled.") {}
};

class TimedOut : public std::runtime_error {
public:
    TimedOut() : runtime_error("The operation has timed out.") {}
};

/// The text of a caught error; empty for none.
std::string MessageOf(const std::exception_ptr& error);
