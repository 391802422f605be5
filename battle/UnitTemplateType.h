#pragma once

namespace battle {

// Which actor templates a side's units are made from: the computer gang's or a player's.
enum class UnitTemplateType { NPC = 0, PLAYER = 1 };

inline const char* ToString(UnitTemplateType type)
{
    return type == UnitTemplateType::NPC ? "NPC" : "PLAYER";
}

} // namespace battle
