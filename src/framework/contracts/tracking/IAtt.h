// The operating system's permission to track the user across other companies' apps.
#pragma once

#include <string>

#include "base/Describe.h"

namespace TessoraCore::Att {

enum class AttStatus { NotDetermined, Disabled, Accepted, Declined };
BOOST_DESCRIBE_ENUM(AttStatus, NotDetermined, Disabled, Accepted, Declined)

class IAtt {
public:
    virtual ~IAtt() = default;

    virtual AttStatus CurrentAttStatus() const = 0;
    virtual std::string ProviderVersion() const = 0;
    virtual bool IsAttAnswered() const = 0;
};

}  // namespace TessoraCore::Att
