/*
 * Measures a turn by its longest shot list on either side; a turn without shots counts 0.
 */
#include "battle/BattleTurn.h"

#include <algorithm>

namespace battle {

int BattleTurn::GetActionCount() const
{
    std::size_t longest = 0;
    for (const auto* side : {&_attackerPlays, &_defenderPlays})
        for (const Shots& shots : *side)
            longest = std::max(longest, shots.size());
    return static_cast<int>(longest);
}

} // namespace battle
