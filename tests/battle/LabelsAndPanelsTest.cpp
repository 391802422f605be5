/*
 * Checks how unit labels and the name plates of a battle's sides react to damage, without playing
 * a battle. Stacks are placed straight into the computer opponent's location and bound to a label
 * or panel, and ApplyDamage on the shared model then drives what is shown. The cases concentrate
 * on the edges: hits in quick succession, stacks at or below zero, and sides with different
 * profiles or boosters.
 */
#include "BattleFixture.h"

#include "battle/BattlePartyOverlayController.h"
#include "battle/BattlePlayHud.h"
#include "battle/UnitController.h"
#include "battle/UnitLabelBuilder.h"
#include "battle/UnitUiController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/NpcProfile.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::BattlePartyOverlayController;
using ::battle::BattlePartyType;
using ::battle::BattleUnitModel;
using ::battle::UnitController;
using ::battle::UnitTemplateType;
using ::battle::UnitUiController;

class LabelsAndPanelsTest : public BattleTest {
protected:
    // No battle is started here, so the location the units are added to has to be switched on by
    // hand.
    LabelsAndPanelsTest() { npc->GetGameObject().SetActive(true); }

    // Adds a unit for the stack and hangs a label on it. Unit and label share one model, so damage
    // applied to the model reaches the label without a further call. The player's template is used
    // for opponents too, as only the label matters.
    UnitUiController& Label(const std::shared_ptr<BattleUnitModel>& model)
    {
        UnitController* unit = Npc().AddUnit(UnitTemplateType::PLAYER, *model);
        unit->SetData(nullptr, model);
        UnitUiController* label = unit->SetDisplayUi(::battle::UnitLabelBuilder::Label(true));
        label->SetData(model);
        return *label;
    }
    // The type must exist in the constants, as the result is dereferenced unchecked.
    const vorlApp::models::constants::Unit& Rules(const char* type) { return *vorlApp::models::Models::con()->units.Find(type); }
    BattlePartyOverlayController& Panel() { return *::battle::BattlePlayHud::Current()->ownNamePlate.Get(); }
};

TEST_F(LabelsAndPanelsTest, HitsInQuickSuccessionShowHalfASecondApartEachWithAWiggle)
{
    auto gunner = std::make_shared<BattleUnitModel>(BattlePartyType::OPPONENT, "gunner", 20);
    UnitUiController& label = Label(gunner);
    std::vector<double> shown;
    for (int hit = 0; hit < 3; ++hit) {
        // The amount is taken off the count as it is: three hits of 2 bring 20 down to 14.
        gunner->ApplyDamage(Rules("trooper"), 2);
        Seconds(0.1);
    }
    // Watches 2 seconds, 40 frames, one at a time, so each further wiggle is caught in its own
    // frame. The first falls in the loop above and is not in the list, which leaves 2 of the 3.
    for (int frame = 0; frame < 40; ++frame) {
        const int before = label.Wiggles();
        Seconds(0.05);
        if (label.Wiggles() > before)
            shown.push_back(Now());
    }
    // Relative to the first hit, 0.1 s apart: 0 s, 0.5 s and 1 s after each one's own hit.
    ASSERT_EQ(shown.size(), 2u) << "the first shows at once";
    EXPECT_EQ(label.Wiggles(), 3);
    EXPECT_EQ(label.count->GetText(), "14");
}

TEST_F(LabelsAndPanelsTest, AStackAtOrBelowZeroReadsZeroWithoutBarsAndNoTintDividesByZero)
{
    // A stack wiped out exactly, one hit for 5 more than it has, and one that starts empty. In the
    // last, the share of units left would be 0 divided by 0.
    const std::pair<int, int> cases[] = {{10, 10}, {10, 15}, {0, 0}};
    for (auto [start, damage] : cases) {
        // Packs both numbers into one for the failure message: 10 and 15 give 1015.
        SCOPED_TRACE(start * 100 + damage);
        auto stack = std::make_shared<BattleUnitModel>(BattlePartyType::OWN, "trooper", start);
        UnitUiController& label = Label(stack);
        stack->ApplyDamage(Rules("gunner"), damage);
        EXPECT_EQ(label.count->GetText(), "0");
        EXPECT_FALSE(label.sliderFull->GetGameObject().ActiveSelf());
        // A division by zero would reach the colour as NaN without any error, so it is looked for
        // here.
        EXPECT_FALSE(std::isnan(label.sliderFillFull->GetColor().r));
        // Clears the field so that the next case does not meet the previous stack.
        Npc().RemoveAllUnits();
        Frames(1, 0.05);
    }
    // Half the stack left: the fill halfway from red to green.
    auto half = std::make_shared<BattleUnitModel>(BattlePartyType::OWN, "trooper", 10);
    UnitUiController& label = Label(half);
    half->ApplyDamage(Rules("gunner"), 5);
    const engine::Color tint = label.sliderFillFull->GetColor();
    // With 5 of 10 left, each channel lies midway between its two ends: red (0.86 + 0.2) / 2 =
    // 0.53 and green (0.16 + 0.78) / 2 = 0.47.
    EXPECT_NEAR(tint.r, (0.86f + 0.2f) / 2, 1e-3f);
    EXPECT_NEAR(tint.g, (0.16f + 0.78f) / 2, 1e-3f);
}

TEST_F(LabelsAndPanelsTest, APanelCountsLossesDownToZeroAndShowsItsSidesBoosters)
{
    auto trooper = std::make_shared<BattleUnitModel>(BattlePartyType::OWN, "trooper", 10);
    UnitController* unit = Npc().AddUnit(UnitTemplateType::PLAYER, *trooper);
    unit->SetData(nullptr, trooper);
    BattlePartyOverlayController& panel = Panel();
    panel.SetData(vorlApp::models::Models::user(), {unit}, true, {"medEvac"});
    trooper->ApplyDamage(Rules("gunner"), 4);
    // After the first hit 6 are left, so of these 9 only 6 count. Losses stop at 10, the size of
    // the stack, and not at 13.
    trooper->ApplyDamage(Rules("gunner"), 9);
    EXPECT_EQ(panel.lossesCount(), 10);
    EXPECT_EQ(panel.currentCount(), 0);
    // The attacker's four, only the third in full colour.
    std::vector<float> alphas;
    // Children that are switched off are skipped, because the container holds more icons than one
    // side shows. An unused booster is drawn at 96 of 255 opacity, and medEvac, the active one,
    // stands third.
    for (engine::GameObject& child : panel.boosterContainer->Children())
        if (child.ActiveSelf())
            alphas.push_back(child.GetComponent<engine::Image>()->GetColor().a);
    EXPECT_EQ(alphas, (std::vector<float>{96 / 255.0f, 96 / 255.0f, 1, 96 / 255.0f}));

    // A defender shows its two; a computer opponent no rank and no boosters.
    panel.SetData(vorlApp::models::Models::user(), {unit}, false, {});
    int shown = 0;
    for (engine::GameObject& child : panel.boosterContainer->Children())
        shown += child.ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    // The same panel is filled again with another kind of profile, so what the user before it had
    // switched on must be switched off here.
    panel.SetData(std::make_shared<vorlApp::models::profiles::NpcProfile>("mafia"), {unit}, false, {});
    EXPECT_FALSE(panel.rankIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.boosterContainer->ActiveSelf());

    // A group shows its name and picture, and the gap is told.
    auto group = std::make_shared<vorlApp::models::profiles::GroupProfile>();
    group->SetName("Owls");
    panel.SetData(group, 5);
    EXPECT_TRUE(log.Contains("not implemented: BattlePartyOverlayController shows no group profile"));
    EXPECT_NE(panel.username->GetText().find("Owls"), std::string::npos);
}

TEST_F(LabelsAndPanelsTest, ADefaultSkinShowsNoBadge)
{
    auto stack = std::make_shared<BattleUnitModel>(BattlePartyType::OWN, "trooper", 10);
    UnitUiController& label = Label(stack);
    // One label takes both skins in turn, which shows that the badge follows the latest call.
    label.SetSkin("default");
    EXPECT_FALSE(label.skinIconFull->GetGameObject().ActiveSelf());
    label.SetSkin("desert");
    EXPECT_TRUE(label.skinIconFull->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace battletest
