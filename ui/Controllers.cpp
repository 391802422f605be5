/*
 * Gives code in the game scene its views through static accessors that share one helper. Held
 * reads the weak reference from GameController on every call, so nothing is cached here, and a
 * caller gets a reference or an exception, never null.
 */
#include "ui/Controllers.h"

#include <string>

#include "base/Errors.h"
#include "ui/GameController.h"
#include "ui/views/AView.h"
#include "ui/views/IBattleController.h"
#include "ui/views/IMapView.h"
#include "ui/views/ITownView.h"

namespace scene {
namespace {

// Taking the field as a pointer to member lets one template serve views of different types; the
// name is used just for the error text.
template<class T>
T& Held(engine::WeakRef<T> GameController::*field, const char* name)
{
    T* held = (GameController::Require().*field).Get();
    if (!held)
        throw vorlApp::InvalidOperationException(std::string("GameController has no ") + name);
    return *held;
}

} // namespace

ITownView& Controllers::town()
{
    return Held(&GameController::town, "town");
}

IMapView& Controllers::map()
{
    return Held(&GameController::map, "map");
}

AView& Controllers::npc()
{
    return Held(&GameController::npc, "npc");
}

AView& Controllers::challenge()
{
    return Held(&GameController::challenge, "challenge");
}

AView& Controllers::groupWar()
{
    return Held(&GameController::groupWar, "groupWar");
}

AView& Controllers::transport()
{
    return Held(&GameController::transport, "transport");
}

AView& Controllers::outpost()
{
    return Held(&GameController::outpost, "outpost");
}

AView& Controllers::halloween()
{
    return Held(&GameController::halloween, "halloween");
}

IBattleController& Controllers::battle()
{
    return Held(&GameController::battle, "battle");
}

} // namespace scene
