#include "BattleFixture.h"

#include "battle/UnitController.h"
#include "models/Constants.h"
#include "models/Models.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::BattlePartyType;
using ::battle::BattleUnitModel;
using ::battle::UnitController;
using ::battle::UnitTemplateType;

class UnitActorTest : public BattleTest {
protected:
    // The location on screen: its actors' animators run.
    UnitActorTest() { npc->GetGameObject().SetActive(true); }

    UnitController& Actor(const std::shared_ptr<BattleUnitModel>& model)
    {
        UnitController* unit = Npc().AddUnit(UnitTemplateType::PLAYER, *model);
        unit->SetData(nullptr, model);
        return *unit;
    }
    const vorlApp::models::constants::Unit& Rules(const char* type) { return *vorlApp::models::Models::con()->units.Find(type); }
};

TEST_F(UnitActorTest, AShotCountsAtTheShotMomentOfTheLastWholeLoopInItsSlot)
{
    EXPECT_NEAR(UnitController::EndShootTime(2.05f, 0.16f, 2.5f), 0.16f, 1e-5f);
    EXPECT_NEAR(UnitController::EndShootTime(1.2f, 0.01f, 2.5f), 1.21f, 1e-5f);
    EXPECT_LT(UnitController::EndShootTime(4.26f, 3.2f, 2.5f), 0.0f);

    // A defence type takes its battle pair's row; an actor named "scarecrow" the boss's.
    auto sniper = std::make_shared<BattleUnitModel>(BattlePartyType::OPPONENT, "sniper", 5);
    UnitController& shooter = Actor(sniper);
    EXPECT_EQ(shooter.TimingType(), "recon");
    auto target = std::make_shared<BattleUnitModel>(BattlePartyType::OWN, "trooper", 5);
    shooter.ShootAt(Actor(target), 2.5f, [] {});
    EXPECT_NEAR(shooter.GetEndShootingTime(), 0.11f, 1e-5f);
    shooter.GetGameObject().SetName("scarecrow");
    EXPECT_EQ(shooter.TimingType(), "scarecrow");
}

TEST_F(UnitActorTest, EachShotLandsOnceWhicheverOfItsEndsComesFirst)
{
    auto trooper = std::make_shared<BattleUnitModel>(BattlePartyType::OWN, "trooper", 10);
    auto gunner = std::make_shared<BattleUnitModel>(BattlePartyType::OPPONENT, "gunner", 10);
    UnitController& shooter = Actor(trooper);
    UnitController& target = Actor(gunner);
    int landed = 0;
    shooter.ShootAt(target, 2.5f, [&] { ++landed; });
    // The next shot lands the pending one first.
    shooter.ShootAt(target, 2.5f, [&] { landed += 10; });
    EXPECT_EQ(landed, 1);
    // The animation reaches the shot moment: the second lands, and only once.
    Seconds(1);
    EXPECT_EQ(landed, 11);
    shooter.ShootAnimationEnd();
    EXPECT_EQ(landed, 11);

    // A stack taken below 0 is gone: its actor dies, and a pending shot of it lands at once.
    shooter.ShootAt(target, 2.5f, [&] { landed += 100; });
    trooper->ApplyDamage(Rules("gunner"), 25);
    EXPECT_TRUE(shooter.dead());
    EXPECT_EQ(landed, 111);
    // A dead actor's shot lands at once and plays nothing.
    shooter.ShootAt(target, 2.5f, [&] { landed += 1000; });
    EXPECT_EQ(landed, 1111);
    EXPECT_FALSE(shooter.shooting());
}

TEST_F(UnitActorTest, ARebindActorHearsOnlyItsNewStack)
{
    auto first = std::make_shared<BattleUnitModel>(BattlePartyType::OWN, "trooper", 10);
    UnitController& unit = Actor(first);
    auto second = std::make_shared<BattleUnitModel>(BattlePartyType::OWN, "trooper", 10);
    unit.SetData(nullptr, second);
    EXPECT_EQ(first->AmountChanged.SubscriberCount(), 0u);
    first->SetAmount(0);
    EXPECT_FALSE(unit.dead());
    // Writing the same amount is announced all the same.
    int heard = 0;
    auto listen = second->AmountChanged.Subscribe([&](const BattleUnitModel&, const BattleUnitModel::BattleUnitModelAmountEvent& e) {
        heard += e.GetDelta() == 0 ? 1 : 0;
    });
    second->SetAmount(10);
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace battletest
