#pragma once

#include <string>

#include "core/serverEvent/EventMembers.h"
#include "core/serverEvent/IServerEvent.h"
#include "engine/event/Event.h"

namespace vorlApp::core::serverEvent {

// Base of the event classes that announce themselves through their class's static event `On`
// (one subscriber list per class, for the whole run): `Derived::On.Subscribe(handler)`. Handlers
// run in the order they subscribed; one that throws is logged and the others still run, so one
// broken listener cannot keep an event from the rest, or from the events after it in its batch.
template<class Derived>
class AServerEvent : public IServerEvent {
public:
    static inline engine::Event<const Derived&> On{std::string(Derived::TYPE_NAME) + ".On"};

    void Fire() override { On.Emit(static_cast<const Derived&>(*this)); }

protected:
    AServerEvent() = default;
};

} // namespace vorlApp::core::serverEvent
