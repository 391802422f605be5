/*
 * Follows the flight that carries an amount of wares to its counter, by stepping frames and
 * sampling position, scale and alpha at chosen times. One flyer serves all flights and is started
 * through a static call, so a new flight takes over from a running one. At() measures from
 * `_elapsed`, which has to be set back to 0 whenever a test starts another flight.
 */
#include "HudScene.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/hud/TransferWaresAni.h"

namespace {

using scene::ui::TransferWaresAni;

class TransferWaresAniTest : public hud_test::HudTest {
protected:
    void SetUp() override
    {
        // The flyer is built as a member before this runs and gets its targets here. The frame
        // after that lets it start and hide itself.
        flyer.moneyTarget = &scene.Element("MoneyCounter", 300, 260, 100, 40);
        flyer.beerTarget = &scene.Element("BeerCounter", 20, 260, 100, 40);
        Frames(1);
    }

    engine::Vector2 Position() const
    {
        const engine::Vector3 p = flyer.GetTransform().Position();
        return {p.x, p.y};
    }
    float Scale() const { return flyer.amount->GetTransform().LocalScale().x; }
    float Alpha() const { return flyer.GetComponent<engine::CanvasGroup>()->Alpha(); }
    bool Shown() const { return flyer.GetGameObject().ActiveSelf(); }
    engine::Vector2 Target(const char* resource) const
    {
        // Any name other than "money" gives the beer counter, so only these two should be asked
        // for.
        const engine::Vector3 p = (std::string(resource) == "money" ? flyer.moneyTarget : flyer.beerTarget)->Position();
        return {p.x, p.y};
    }
    // Frames up to `seconds` after the flight began (60 a second).
    void At(double seconds)
    {
        // The small margin absorbs the rounding of many added sixtieths, which could otherwise
        // cost one frame too many.
        while (_elapsed + 1e-9 < seconds) {
            Frames(1);
            _elapsed += 1.0 / 60;
        }
    }

    TransferWaresAni& flyer = TransferWaresAni::Build(scene.canvas->GetGameObject());
    double _elapsed = 0;
};

TEST_F(TransferWaresAniTest, PopsUpWaitsThenMovesAndFadesToItsCounter)
{
    EXPECT_FALSE(Shown()) << "hidden once started";
    TransferWaresAni::Animate("money", 1500, {100, 100});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(flyer.amount->GetText(), "+1.50k");
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(Alpha(), 1);

    // Three frames in, the amount has grown to half its size.
    At(0.05);
    EXPECT_NEAR(Scale(), 0.5f, 0.01f);
    At(0.5);
    EXPECT_FLOAT_EQ(Scale(), 1) << "waits at full size";
    EXPECT_NEAR(Position().x, 100, 0.01f);
    EXPECT_NEAR(Position().y, 100, 0.01f);

    // Half way through the move the scale is 1 + (0.25 - 1) * 0.5 = 0.625, and the position is
    // midway between start and counter.
    At(1.1);
    const engine::Vector2 target = Target("money");
    EXPECT_NEAR(Position().x, 100 + (target.x - 100) * 0.5f, 0.5f);
    EXPECT_NEAR(Scale(), 0.625f, 0.01f) << "half way to a quarter";
    EXPECT_NEAR(Alpha(), 0.9f, 0.01f) << "fading while it still moves";

    At(1.6);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(flyer.IsRunning());
}

TEST_F(TransferWaresAniTest, ANewFlightCutsTheRunningOneOff)
{
    TransferWaresAni::Animate("money", 10, {100, 100});
    // Late enough for the fade to have begun, so the alpha of 1 below proves that the new flight
    // resets it.
    At(1.2);
    ASSERT_LT(Alpha(), 1);
    TransferWaresAni::Animate("beer", -3, {50, 40});
    EXPECT_EQ(flyer.amount->GetText(), "-3");
    EXPECT_EQ(Alpha(), 1);
    EXPECT_NEAR(Position().x, 50, 0.01f);
    _elapsed = 0;
    At(1.45);
    EXPECT_NEAR(Position().x, Target("beer").x, 1.0f) << "the second flight goes to its own counter";
    EXPECT_TRUE(flyer.IsRunning());

    // The beer flight is still running here, so an unknown ware both starts nothing and ends the
    // flight under way.
    TransferWaresAni::Animate("gold", 5, {0, 0});
    EXPECT_FALSE(flyer.IsRunning());
    EXPECT_TRUE(log.Contains("no counter for gold"));
}

} // namespace
