// The stored switch of `GameSounds`. The settings menu's sound switch is another one.
#pragma once

#include "base/Describe.h"
#include "base/Global.h"

namespace EuchreGame {

class SoundSettings {
public:
    struct Data {
        static Data LoadOrCreate();
        void Save() const;

        bool SoundOn = true;
    };

    static SoundSettings& Instance() { return Global<SoundSettings>::Get(); }

    bool SoundOn() const { return _data.SoundOn; }
    /// Does not store it.
    void SetSoundOn(bool isOn) { _data.SoundOn = isOn; }

    void ToggleSound();
    void SaveData() const { _data.Save(); }

private:
    Data _data = Data::LoadOrCreate();
};
BOOST_DESCRIBE_STRUCT(SoundSettings::Data, (), (SoundOn))

}  // namespace EuchreGame
