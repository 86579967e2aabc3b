/*
 * Plays a clip on the first speaker if that is free, else on the extra one.
 */
#include "table/sounds/GameSounds.h"

#include "table/sounds/SoundSettings.h"

namespace EuchreGame {

void GameSounds::PlaySound(std::string_view audioClip) {
    if (!SoundSettings::Instance().SoundOn()) return;
    (m_Speaker->IsPlaying() ? m_ExtraSpeaker : m_Speaker)->Play(audioClip);
}

}  // namespace EuchreGame
