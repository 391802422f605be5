#pragma once

#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// Shop items bought with coins, and switching an owned skin on. Each takes the item's type, which
// must be a key of the rules catalogue's table for that kind of item; any other type, or any type
// while no catalogue is loaded, throws ArgumentException "type = " + type and builds nothing.

// "buyDurationItem": "type", a key of Constants::durationItems.
class BuyDurationItem final : public AbstractUpdate<DefaultResult> {
public:
    explicit BuyDurationItem(const std::string& type);
};

// "buyPremiumItem": "type", a key of Constants::premiumItems.
class BuyPremiumItem final : public AbstractUpdate<DefaultResult> {
public:
    explicit BuyPremiumItem(const std::string& type);
};

// "buySkinItem": "type", a key of Constants::skinItems.
class BuySkinItem final : public AbstractUpdate<DefaultResult> {
public:
    explicit BuySkinItem(const std::string& type);
};

// "activateSkinItem": "type", a key of Constants::skinItems, a skin the player owns.
class ActivateSkinItem final : public AbstractUpdate<DefaultResult> {
public:
    explicit ActivateSkinItem(const std::string& type);
};

} // namespace vorlApp::core::actions
