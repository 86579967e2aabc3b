/*
 * Reads the setting afresh on each call; without an installed ISettings it gives the fallback, not
 * an error.
 */
#include "platform/Settings.h"

#include "platform/Platform.h"

std::string Platform::Setting(std::string_view name, std::string_view fallback) {
    const ISettings* settings = Find<ISettings>();
    const std::string text = settings ? settings->Text(name) : "";
    return text.empty() ? std::string(fallback) : text;
}
