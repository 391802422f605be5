/*
 * Maps a trade ware to the building type of its shop through a fixed table, passing unknown names
 * through.
 */
#include "town/WareShops.h"

namespace vorlApp::town {

// std::less<> lets ShopOf search by string_view without building a string.
const std::map<std::string, std::string, std::less<>> WareShops::WARETYPE_TO_SHOP = {
    {"whisky", "whisky"}, {"bubbly", "bubbly"}, {"schnaps", "schnaps"}, {"beer", "beer"}};

std::string WareShops::ShopOf(std::string_view wareType)
{
    auto found = WARETYPE_TO_SHOP.find(wareType);
    return found == WARETYPE_TO_SHOP.end() ? std::string(wareType) : found->second;
}

} // namespace vorlApp::town
