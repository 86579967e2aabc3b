// Turns any number of requests to save the preferences into one write at the end of the frame.
#pragma once

namespace TessoraCore::Preferences {

class PreferencesSaver {
public:
    static void Save();
};

}  // namespace TessoraCore::Preferences
