// The app's readers of outside bytes. Each takes any bytes, and throws only where the app itself would let it through.
#pragma once

#include <string_view>

namespace Fuzz {

void ReadStoredRecords(std::string_view bytes);
void ReadRemotePayloads(std::string_view bytes);

}  // namespace Fuzz
