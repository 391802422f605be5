/*
 * Checks the resource bar's counters and the flyers that show changes beside them. Towns and users
 * are applied as models, and the bar compares each with the last values it showed to decide what
 * flies. Other tests call the animation methods directly, which skips that comparison. Flown()
 * reduces a flyer to its text or "hidden", so one comparison covers both visibility and amount.
 */
#include "HudScene.h"

#include "ui/hud/ResourceBar.h"

namespace {

using hud_test::Ware;
using scene::ui::AResourceAnimator;
using scene::ui::ResourceBar;
using scene::ui::ResourceFlyer;

class ResourceBarTest : public hud_test::HudTest {
protected:
    // Placed after the base fixture has applied the "k" text and before any town or user, so the
    // first model in a test is also the first the bar sees.
    ResourceBar& bar = *Place(ResourceBar::Template(), 0, 0).GetComponent<ResourceBar>();
};

TEST_F(ResourceBarTest, CountersTurnRedAtTheStorageLimitAndBelowNinetyPercentEnergy)
{
    // The amounts run money, whisky, bubbly, schnaps, beer. Money at exactly 1000 of 1000 is
    // already red, whisky at 999 is still white. With no energy consumed the display reads 100%.
    ApplyTown(Ware(1000, 999, 1500, 0, 20), Ware(1000, 1000, 1000, 1000, 1000), 0);
    EXPECT_EQ(bar.money->GetText(), "1.00k");
    EXPECT_EQ(bar.money->GetColor(), engine::Color::RED) << "money equal to its limit";
    EXPECT_EQ(bar.whisky->GetColor(), engine::Color::WHITE);
    EXPECT_EQ(bar.bubbly->GetText(), "1.50k");
    EXPECT_EQ(bar.bubbly->GetColor(), engine::Color::RED);
    EXPECT_EQ(bar.beer->GetText(), "20");
    EXPECT_EQ(bar.energy->GetText(), "100%");

    // 10 produced against 11 consumed is 90.9 %, shown as 91% and still white; against 12 it is
    // 83.3 % and red.
    ApplyTown(Ware(10, 10, 10, 10, 10), Ware(1000, 1000, 1000, 1000, 1000), 11);
    EXPECT_EQ(bar.energy->GetText(), "91%");
    EXPECT_EQ(bar.energy->GetColor(), engine::Color::WHITE);
    ApplyTown(Ware(10, 10, 10, 10, 10), Ware(1000, 1000, 1000, 1000, 1000), 12);
    EXPECT_EQ(bar.energy->GetColor(), engine::Color::RED) << "83 %";
}

TEST_F(ResourceBarTest, OnlyLossesOfTheTownFlyAndEachOnItsOwnFlyer)
{
    ApplyTown(Ware(500, 100, 100, 100, 100));
    for (ResourceFlyer* flyer : {bar.moneyFlyer.Get(), bar.whiskyFlyer.Get(), bar.bubblyFlyer.Get(),
                                 bar.schnapsFlyer.Get(), bar.beerFlyer.Get()})
        EXPECT_EQ(Flown(flyer), "hidden") << "the first wares seen fly nothing";

    // Whisky rises by 10 and bubbly falls by 30, so a single snapshot holds both a gain and a
    // loss.
    ApplyTown(Ware(500, 110, 70, 100, 100));
    EXPECT_EQ(Flown(bar.bubblyFlyer.Get()), "-30");
    EXPECT_EQ(bar.bubblyFlyer->flyerText->GetColor(), AResourceAnimator::_resourceColorLoss);
    EXPECT_EQ(Flown(bar.whiskyFlyer.Get()), "hidden") << "gains show nothing";
    EXPECT_EQ(Flown(bar.moneyFlyer.Get()), "hidden");

    // Hidden by hand, so that a flight wrongly started by the equal snapshot would be visible.
    bar.bubblyFlyer->Hide();
    ApplyTown(Ware(500, 110, 70, 100, 100));
    EXPECT_EQ(Flown(bar.bubblyFlyer.Get()), "hidden") << "a new snapshot with the same amounts";

    ApplyTown(Ware(0, 110, 70, 100, 40));
    EXPECT_EQ(Flown(bar.moneyFlyer.Get()), "-500");
    EXPECT_EQ(Flown(bar.beerFlyer.Get()), "-60");
}

TEST_F(ResourceBarTest, CoinChangesFlyBothWaysAndSurviveDisabling)
{
    ApplyCoins(100);
    EXPECT_EQ(bar.coins->GetText(), "100");
    EXPECT_EQ(Flown(bar.coinsFlyer.Get()), "hidden") << "the first count after start";

    // The counter shows the full number with a separator, while the flyer shortens the difference:
    // 1150 - 100 = 1050 becomes "+1.05k".
    ApplyCoins(1150);
    EXPECT_EQ(bar.coins->GetText(), "1,150");
    EXPECT_EQ(Flown(bar.coinsFlyer.Get()), "+1.05k");
    EXPECT_EQ(bar.coinsFlyer->flyerText->GetColor(), AResourceAnimator::_resourceColorGain);

    bar.GetGameObject().SetActive(false);
    ApplyCoins(1120);
    EXPECT_EQ(bar.coins->GetText(), "1,150") << "a disabled bar does not listen";
    // Enabling makes the bar catch up with the model it missed. It still remembers 1150, so 1120
    // flies as -30 and not as a first count.
    bar.GetGameObject().SetActive(true);
    EXPECT_EQ(bar.coins->GetText(), "1,120");
    EXPECT_EQ(Flown(bar.coinsFlyer.Get()), "-30") << "the difference to the last count shown";
    EXPECT_EQ(bar.coinsFlyer->flyerText->GetColor(), AResourceAnimator::_resourceColorLoss);
}

TEST_F(ResourceBarTest, EveryFlightRestartsTheFlyerWhichHidesItselfWhenDone)
{
    // A change of zero starts no flight.
    bar.AnimateCoins(0);
    EXPECT_EQ(Flown(bar.coinsFlyer.Get()), "hidden");
    bar.AnimateCoins(1500);
    EXPECT_EQ(Flown(bar.coinsFlyer.Get()), "+1.50k");

    const auto* body = bar.coinsFlyer->GetTransform().Find("Body");
    // Sixty frames are one second, enough for the body to have left its starting height before the
    // next flight interrupts it.
    Frames(60);
    const float risen = body->LocalPosition().y;
    EXPECT_GT(risen, 0);
    bar.AnimateCoins(-20);
    Frames(1);
    EXPECT_LT(body->LocalPosition().y, risen) << "the second flight starts from the bottom again";
    EXPECT_EQ(Flown(bar.coinsFlyer.Get()), "-20");
    // The duration is turned into frames, with two to spare for the part lost in rounding down.
    Frames(int(ResourceFlyer::DURATION * 60) + 2);
    EXPECT_EQ(Flown(bar.coinsFlyer.Get()), "hidden");

    // Called directly, a gain does fly, so dropping gains belongs to the handling of town
    // snapshots and not to this method.
    bar.AnimateWares(Ware(0, 5, 0, -7, 0));
    EXPECT_EQ(Flown(bar.whiskyFlyer.Get()), "+5");
    EXPECT_EQ(Flown(bar.schnapsFlyer.Get()), "-7");
    EXPECT_EQ(Flown(bar.moneyFlyer.Get()), "hidden");
}

TEST_F(ResourceBarTest, AWareTapWithoutItsOutpostPageIsLogged)
{
    bar.OnWareClicked("beer");
    EXPECT_TRUE(log.Contains("hud: show window")) << "no window in this scene";
}

} // namespace
