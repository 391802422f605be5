/*
 * Keeps the battle controller registry in a function-local static, made on the first call.
 */
#include "town/battle/BattleControllerRegistry.h"

namespace vorlApp::town {

engine::Registry<BattleControllerBuilder>& BattleControllerRegistry()
{
    static engine::Registry<BattleControllerBuilder> registry{"battle controller"};
    return registry;
}

} // namespace vorlApp::town
