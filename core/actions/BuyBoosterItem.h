#pragma once

#include <cstdint>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// "buyBoosterItem": "type", a key of the catalogue's booster items (else ArgumentException
// "type = " + type), and "charges".
class BuyBoosterItem final : public AbstractUpdate<DefaultResult> {
public:
    BuyBoosterItem(const std::string& type, std::int32_t charges);
};

} // namespace vorlApp::core::actions
