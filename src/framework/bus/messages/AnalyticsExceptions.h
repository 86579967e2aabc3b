// How an analytics provider reports an event that breaks its service's rules.
#pragma once

#include <stdexcept>

namespace TessoraCore::Analytics {

/// A name that breaks the naming rules, or was cut to the length limit.
class InvalidNameException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A name, or a prefix, that the service reserves.
class NameNotAllowedException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class TooManyParametersException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class ValueTooLongException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A parameter that the service has no form for, such as one without a value.
class InvalidParameterException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace TessoraCore::Analytics
