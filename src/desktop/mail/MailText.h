// A mail as it travels: header lines and a MIME body.
#pragma once

#include <string>

#include "base/time/DateTime.h"
#include "platform/IMailer.h"

namespace Desktop {

/// All ASCII, with CR LF between lines. Throws MailError for an address that could end its line or its brackets.
std::string MailText(const Platform::Mail& mail, DateTime utcNow);

}  // namespace Desktop
