#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vorlApp::town {

// The four trade wares and the building types of their shops in the town: each is its own shop.
class WareShops {
public:
    static const std::map<std::string, std::string, std::less<>> WARETYPE_TO_SHOP;

    // The shop of a trade ware; the ware itself for any other name.
    static std::string ShopOf(std::string_view wareType);
};

} // namespace vorlApp::town
