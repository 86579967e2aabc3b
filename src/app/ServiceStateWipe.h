// Joins the wipe of the app's data to the device, whose services keep state of their own for the app.
#pragma once

#include "base/Handle.h"
#include "framework/bus/IMediator.h"

namespace App {

/// A module: when the app's data is wiped, the device forgets what its services keep for the app, even if the app is
/// never started again.
class ServiceStateWipe final : public Trackable {
public:
    explicit ServiceStateWipe(TessoraCore::Mediator::IMediator& mediator);
};

}  // namespace App
