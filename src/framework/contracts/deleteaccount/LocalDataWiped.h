// The announcement that the player's account is gone from this device.
#pragma once

#include "framework/bus/MessageType.h"

namespace TessoraCore::DeleteAccount {

/// Sent just before the files go. The modules keep running until the app quits: from here on they write nothing to the
/// app's folders, and drop what they have queued for a server. The preferences take care of themselves.
struct LocalDataWiped : Mediator::IHistoryTracked {};

}  // namespace TessoraCore::DeleteAccount
