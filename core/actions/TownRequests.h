#pragma once

#include <cstdint>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/GetUser.h"
#include "engine/codec/OrderedMap.h"
#include "models/Town.h"
#include "models/UnitClass.h"

namespace vorlApp::core::actions {

// The town pages' requests: buildings, running jobs, produced wares, units, training resets and
// decorations. All POST and answered without payload: the new state arrives as the answer's
// models. The constructors that check an argument read the rules catalogue the hub holds now.

// "upgradeBuilding": "type", a key of the catalogue's buildings; else ArgumentException
// "type = " + type.
class UpgradeBuilding final : public AbstractUpdate<DefaultResult> {
public:
    explicit UpgradeBuilding(const std::string& type);
};

// "buyAndStartBuilding": "type", the catalogue entry's own type; the missing money is paid with
// coins. Same check.
class BuyAndStartBuilding final : public AbstractUpdate<DefaultResult> {
public:
    explicit BuyAndStartBuilding(const std::string& type);
};

// "finishNext": "nextID", a running job (building, units or training) finished at once for coins.
class FinishNext final : public AbstractUpdate<DefaultResult> {
public:
    explicit FinishNext(std::int32_t nextID);
};

// "transferWares": "type", the building whose produced wares are collected.
class TransferWares final : public AbstractUpdate<DefaultResult> {
public:
    explicit TransferWares(const std::string& buildingType);
};

// "recruitUnits": "class", the unit class name, and "num"; a negative num is ArgumentException
// "num = " + num (0 is sent).
class RecruitUnits final : public AbstractUpdate<DefaultResult> {
public:
    RecruitUnits(const models::UnitClass& clazz, std::int32_t num);
};

// "buyAndStartUnits": the same fields and check, paid with coins.
class BuyAndStartUnits final : public AbstractUpdate<DefaultResult> {
public:
    BuyAndStartUnits(const models::UnitClass& clazz, std::int32_t num);
};

// "setTraining": "params", the training of each unit type as compact JSON in the map's order:
// {"<unit type>": {"power": n, "health": n, "medEvac": n}, ...}; an empty map is "{}".
class SetTraining final : public AbstractUpdate<DefaultResult> {
public:
    explicit SetTraining(const engine::OrderedMap<std::string, models::Town::UnitTraining>& training);
};

// "buyTrainingReset": "type", "all" or one unit type.
class BuyTrainingReset final : public AbstractUpdate<DefaultResult> {
public:
    explicit BuyTrainingReset(const std::string& resetType);
};

// "buyAndStartTrainingReset": "type", the same reset paid with coins.
class BuyAndStartTrainingReset final : public AbstractUpdate<DefaultResult> {
public:
    explicit BuyAndStartTrainingReset(const std::string& resetType);
};

// "resetTraining": "type".
class ResetTraining final : public AbstractUpdate<DefaultResult> {
public:
    explicit ResetTraining(const std::string& resetType);
};

// "buyTownDecoration": "id", a key of the catalogue's town decorations; else ArgumentException
// "id = " + id.
class BuyTownDecoration final : public AbstractUpdate<DefaultResult> {
public:
    explicit BuyTownDecoration(std::int32_t id);
};

// "buyAndStartTownDecoration": "id", paid with coins. Same check.
class BuyAndStartTownDecoration final : public AbstractUpdate<DefaultResult> {
public:
    explicit BuyAndStartTownDecoration(std::int32_t id);
};

// "activateTownDecoration": "id", an owned decoration shown in the town. Same check.
class ActivateTownDecoration final : public AbstractUpdate<DefaultResult> {
public:
    explicit ActivateTownDecoration(std::int32_t id);
};

// "deactivateTownDecoration": "id", hidden again. Same check.
class DeactivateTownDecoration final : public AbstractUpdate<DefaultResult> {
public:
    explicit DeactivateTownDecoration(std::int32_t id);
};

// "transferDecorationWares": "decorationPosition", the place of the decoration in the town.
class TransferDecorationWares final : public AbstractUpdate<DefaultResult> {
public:
    explicit TransferDecorationWares(std::int32_t decorationPosition);
};

// "buyDecorationWare": "userID" (the decoration's owner), "decorationID", "wareType"; a ware bought
// at another player's decoration. The answer holds the owner's profile.
class BuyDecorationWare final : public AbstractUpdate<GetUserResult> {
public:
    using Result = GetUserResult;

    BuyDecorationWare(std::int32_t userID, std::int32_t decorationID, const std::string& wareType);
};

// "buyAndStartDecorationWare": the same fields, paid with coins.
class BuyAndStartDecorationWare final : public AbstractUpdate<GetUserResult> {
public:
    using Result = GetUserResult;

    BuyAndStartDecorationWare(std::int32_t userID, std::int32_t decorationID, const std::string& wareType);
};

} // namespace vorlApp::core::actions
