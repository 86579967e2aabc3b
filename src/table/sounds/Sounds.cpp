/*
 * Loads the clip names from JSON, picks among the card-move clips at random, and passes a change
 * of the switch to the audio source and the mediator.
 */
#include "table/sounds/Sounds.h"

#include "base/json/Serialization.h"
#include "engine/resources/Resources.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/modules/Services.h"

namespace EuchreGame {

using TessoraCore::Services;
using TessoraCore::Mediator::SoundStateChanged;

Sounds::Clips Sounds::Clips::Load() {
    return FromJson<Clips>(Resources::LoadJson("game/sounds.json"));
}

void Sounds::SetSound(bool value) {
    // The source counts the other way round: true here is not muted there.
    _source->SetMuted(!value);
    Services::Mediator()->Send(SoundStateChanged(value));
}

void Sounds::PlayCardMove() {
    Play(_clips.CardMoves.at(_random.Range(0, static_cast<int>(_clips.CardMoves.size()))));
}

}  // namespace EuchreGame
