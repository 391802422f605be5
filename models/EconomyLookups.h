#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "models/Localization.h"

namespace vorlApp::models {

// What the town, map, group and payment models read of the models and services around them: the
// rules catalogue, the player's premium items, the text table and the coin estimate for waiting.
// Every call reads the current hub instance; nothing is kept between calls, so a new catalogue
// takes effect at once.
//
// FIXME: the rules catalogue, the player model and the coin estimates are placeholders in this
// part of the tree, so these read the snapshots as they arrived. Once the real types are in, each
// becomes a call of the real member (noted per function) and this class goes.
class EconomyLookups {
public:
    // Models::con()->buildings[type].maxLevel. KeyNotFoundException when the catalogue lacks the
    // type; InvalidOperationException without a catalogue.
    static std::int32_t BuildingMaxLevel(std::string_view buildingType);
    // Models::con()->game.nextJobCoins.
    static std::int32_t NextJobCoins();
    // Models::con()->game.groupWarMaxDuration, in seconds.
    static std::int32_t GroupWarMaxDuration();
    // The keys of Models::con()->outposts, ascending.
    static std::vector<std::int32_t> OutpostIDs();
    // UnitClass::BATTLE.GetFirstUnit().costs.money(): the first battle unit in the battle order.
    // KeyNotFoundException when the catalogue has no battle unit.
    static std::int32_t FirstBattleUnitMoneyCost();
    // Models::user()->premiumItems has the key; false without a player model.
    static bool UserHasPremiumItem(std::string_view type);
    // BuyAndStart::GetCoinsForTime(seconds).
    static std::int32_t CoinsForTime(double seconds);
    // Models::i18n()->Get(...): "#" followed by the key while no table is loaded.
    static std::string Text(std::string_view key);
    static std::string Text(std::string_view key, std::initializer_list<Localization::Arg> args);
};

} // namespace vorlApp::models
