/*
 * Looks up the testers' mailbox and hands a text to the native mail composer, with a popup in its
 * place when the composer reports that it did not open.
 */
#include "debug/text/Mail.h"

#include "core/native/Native.h"
#include "core/native/NativePopups.h"
#include "platform/Settings.h"

namespace TessoraCore::DebugSystem {

std::string TestersMailbox() {
    return Platform::Setting("mail.testers");
}

void ComposeMailOrNotify(std::string_view recipient, std::string_view subject, std::string_view body) {
    if (TessoraCore::Utilities::Native::OpenNativeEmailComposer(recipient, subject, body)) return;
    Popups::NativePopups::Notify("Error", "No email composer", "Close");
}

}  // namespace TessoraCore::DebugSystem
