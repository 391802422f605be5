#pragma once

#include <string>

#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/event/Event.h"

namespace vorlApp::core::serverEvent {

// Base of the event classes that announce themselves through their class's static event `On`
// (one subscriber list per class, for the whole run): `Derived::On.Subscribe(handler)`.
// A handler that throws is logged and the other handlers still run.
//
// Each event keeps the object it arrived as in `raw`; classes whose payload nobody reads yet
// declare no fields of their own.
template<class Derived>
class AServerEvent : public IServerEvent {
public:
    engine::Json raw;

    static inline engine::Event<const Derived&> On{std::string(Derived::TYPE_NAME) + ".On"};

    void Fire() override { On.Emit(static_cast<const Derived&>(*this)); }

protected:
    AServerEvent() = default;
};

template<class Derived>
void from_json(const engine::Json& json, AServerEvent<Derived>& event)
{
    event.raw = json;
}

} // namespace vorlApp::core::serverEvent
