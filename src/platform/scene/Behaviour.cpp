/*
 * Forwards a controller's requests to its owner's scene, naming itself as the routines' holder, so
 * it must already belong to an object there.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"

namespace platform {

const Services& Behaviour::GetServices() const {
    return Owner().GetScene().GetServices();
}

void Behaviour::StartRoutine(std::unique_ptr<Routine> routine) {
    Owner().GetScene().StartRoutine(this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    Owner().GetScene().StopRoutines(this);
}

} // namespace platform
