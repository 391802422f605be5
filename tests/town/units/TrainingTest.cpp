/*
 * Plays the gym's training window from the outside: a test opens it through the building menu,
 * presses cards and skill buttons by calling their handlers, and reads back texts, colours, button
 * states and the requests sent. Points live in a working copy beside the town's saved training,
 * and the free points are the gym's points less the saved and the unsaved ones. A town put in with
 * Replace before Open sets the starting world; one put in later, or sent with an answer, tests how
 * the open window takes a change. Open comes before any use of the manager or the training field.
 */
#include "support/PageFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "town/BuildingMenu.h"
#include "town/units/SkillManager.h"
#include "town/units/Training.h"
#include "town/units/TrainingUnit.h"
#include "town/units/UnitDisplay.h"
#include "ui/OverlayController.h"
#include "ui/widgets/UpgradeButton2.h"

namespace worldtest {
namespace {

using vorlApp::town::SkillManager;
using vorlApp::town::Training;
using vorlApp::town::TrainingUnit;

// The fixture's gym gives 3 training points; the trooper holds 1 in power, so 2 are free. The
// headquarters at level 3 unlock trooper, engineer and support, not assault.
class TrainingTest : public PageTest {
protected:
    // Through the gym's entry of the building menu, as the player opens it.
    SkillManager& Open()
    {
        vorlApp::town::BuildingMenu::Open("gym");
        auto* menu = engine::Object::FindObjectOfType<vorlApp::town::BuildingMenu>();
        EXPECT_NE(menu, nullptr);
        // EXPECT_NE records a failure and goes on, and an ASSERT cannot be used in a function that
        // returns a value, so the check keeps a missing menu from being dereferenced.
        if (menu)
            menu->OnTrainingClicked();
        Frames(1);
        training = engine::Object::FindObjectOfType<Training>();
        EXPECT_NE(training, nullptr);
        return *training->skillManager.Get();
    }
    // Looks a unit's card up by its type, such as "trooper". A missing card throws, which fails
    // the test with the type in the message, as a reference has no null to return.
    TrainingUnit& Card(SkillManager& manager, const std::string& type)
    {
        for (const auto& card : manager.navigation)
            if (card->type == type)
                return *card.Get();
        throw std::logic_error("no card " + type);
    }
    // Joins the three skill texts in the fixed order power, health, medEvac. "+1% -- +2%"
    // therefore means one point in power, none in health and two in medEvac.
    static std::string Shown(SkillManager& manager)
    {
        return manager.powerDisplay->GetText() + " " + manager.healthDisplay->GetText() + " " + manager.medEvacDisplay->GetText();
    }
    // Assigns the whole training object, so the trooper is the one unit left with an entry and the
    // free points are simply the points given here less the trooper's.
    static void Gym(engine::Json& town, int points, engine::Json trooper)
    {
        town["buildings"]["gym"]["primaryEffect"] = points;
        town["training"] = {{"trooper", std::move(trooper)}};
    }
    static engine::Json Skills(int power, int health, int medEvac) { return {{"power", power}, {"health", health}, {"medEvac", medEvac}}; }

    // Null until Open has found the window; kept so that a test can close the window as the player
    // does.
    Training* training = nullptr;
};

// With nothing selected the skill texts are dashes, the panel is dimmed and its buttons are off,
// although the trooper already holds a point. Headquarters at level 3 leave assault, which needs
// level 5, locked.
TEST_F(TrainingTest, TheWindowOpensDeselectedAndOnlyUnlockedCardsSelect)
{
    SkillManager& manager = Open();
    EXPECT_EQ(manager.FreePoints(), 2);
    EXPECT_EQ(manager.freePoints->GetText(), "Free points: <color=#00752A>2</color>");
    EXPECT_EQ(manager.pointsHintCaption->GetText(), "Upgrade the <color=#0069A0>Gym</color> for more training points.");
    EXPECT_EQ(Shown(manager), "-- -- --");
    EXPECT_FLOAT_EQ(manager.skills->Alpha(), 0.4f);
    EXPECT_FALSE(manager.powerUp->Interactable());
    EXPECT_FALSE(manager.saveButton->Interactable());
    // Resetting every unit needs no selection, and the trooper's saved point gives it something to
    // return. The reset of one unit appears after a card is selected, as checked at the end.
    EXPECT_TRUE(manager.resetAllButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(manager.resetUnitButton->GetGameObject().ActiveSelf());

    TrainingUnit& trooper = Card(manager, "trooper");
    EXPECT_EQ(trooper.title->GetText(), "Trooper");
    EXPECT_EQ(trooper.powerBonus->GetText(), "+1%");
    EXPECT_EQ(trooper.healthBonus->GetText(), "--");
    EXPECT_EQ(trooper.powerBonus->GetColor(), TrainingUnit::DEFAULT_COLOR);
    TrainingUnit& assault = Card(manager, "assault");
    EXPECT_TRUE(assault.locked->ActiveSelf());
    EXPECT_FLOAT_EQ(assault.unit->Alpha(), 0.2f);
    EXPECT_EQ(assault.unlockHint->GetText(), "Unlocked at <color=#0069A0>Headquarters</color> level <color=#00752A>5</color>");
    EXPECT_FALSE(Card(manager, "support").locked->ActiveSelf());

    // The locked card takes the click but must not become the selection; the same click on the
    // unlocked trooper does.
    assault.OnClick();
    EXPECT_FALSE(manager.IsSelected());
    trooper.OnClick();
    EXPECT_TRUE(manager.IsSelected());
    EXPECT_EQ(Shown(manager), "+1% -- --");
    EXPECT_FLOAT_EQ(manager.skills->Alpha(), 1);
    EXPECT_TRUE(manager.resetUnitButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(manager.unitDisplay->unit->title->GetText(), "Trooper");
}

// The trooper starts with 1 saved power point and 2 free. Two steps up give power 3 with 0 free,
// and a third wraps to the saved 1 with 2 free again. A step down from the saved value wraps the
// other way, to the highest value the free points allow.
TEST_F(TrainingTest, UpAndDownSpendTheFreePointsAndWrapAroundAtTheEnds)
{
    SkillManager& manager = Open();
    TrainingUnit& trooper = Card(manager, "trooper");
    trooper.OnClick();
    // Drops the sounds made by opening the window and selecting the card, so the count below
    // starts with the first skill change.
    Heard();
    manager.OnPowerUpClick();
    EXPECT_EQ(Shown(manager), "+2% -- --");
    EXPECT_EQ(manager.FreePoints(), 1);
    EXPECT_EQ(Heard()["buttonClick"], 2) << "a change clicks twice";
    EXPECT_TRUE(manager.saveButton->Interactable());
    // The bonus on the card changes colour as long as its value differs from the saved one, here 2
    // against 1.
    EXPECT_EQ(trooper.powerBonus->GetColor(), TrainingUnit::DIRTY_COLOR);
    manager.OnPowerUpClick();
    EXPECT_EQ(manager.FreePoints(), 0);
    // Nothing free: a skill at its saved value stays and clicks once; one holding unsaved points
    // falls back to its saved value and frees them.
    manager.OnHealthUpClick();
    EXPECT_EQ(Shown(manager), "+3% -- --");
    // Two clicks come from the second power change and one from the refused health change. Heard
    // starts afresh at each call; otherwise the two from the first change would make this 5.
    EXPECT_EQ(Heard()["buttonClick"], 3);
    manager.OnPowerUpClick();
    EXPECT_EQ(Shown(manager), "+1% -- --");
    EXPECT_EQ(manager.FreePoints(), 2);
    // Power is back at its saved value, so the working copy equals the saved training and there is
    // nothing to save, even after several edits.
    EXPECT_FALSE(manager.saveButton->Interactable());
    // Down at the saved value spends every free point at once.
    manager.OnMedEvacDownClick();
    EXPECT_EQ(Shown(manager), "+1% -- +2%");
    EXPECT_EQ(manager.FreePoints(), 0);
    // Above its saved value a step down takes one point off as usual: medEvac goes from 2 to 1 and
    // one point is free again.
    manager.OnMedEvacDownClick();
    EXPECT_EQ(Shown(manager), "+1% -- +1%");
    EXPECT_EQ(manager.FreePoints(), 1);
}

TEST_F(TrainingTest, TheMaximumBoundsTheSkillBothWays)
{
    // 12 points, 7 of them in the trooper's power: 5 free, and power may rise 3 to its maximum 10.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { Gym(town, 12, Skills(7, 0, 0)); });
    SkillManager& manager = Open();
    Card(manager, "trooper").OnClick();
    // Power stands at its saved 7, so down wraps upward. It takes the smaller of the 5 free points
    // and the 3 still missing to the maximum, which gives 10 and leaves 5 - 3 = 2 free.
    manager.OnPowerDownClick();
    EXPECT_EQ(Shown(manager), "+10% -- --");
    EXPECT_EQ(manager.FreePoints(), 2);
    // At the maximum a step up wraps to the saved 7 although 2 points are still free, and returns
    // the 3 unsaved ones: 2 + 3 = 5.
    manager.OnPowerUpClick();
    EXPECT_EQ(Shown(manager), "+7% -- --");
    EXPECT_EQ(manager.FreePoints(), 5);
}

// Reverting undoes the selected unit's edits, while closing the window must drop those of every
// unit and the selection too.
TEST_F(TrainingTest, RevertingAndClosingDropTheEdits)
{
    SkillManager& manager = Open();
    Card(manager, "trooper").OnClick();
    manager.OnPowerUpClick();
    manager.OnRevertUnitClick();
    EXPECT_FALSE(manager.saveButton->Interactable());
    EXPECT_EQ(manager.FreePoints(), 2);

    Card(manager, "engineer").OnClick();
    manager.OnHealthUpClick();
    // Choosing another card keeps the engineer's unsaved point. Both units draw on the same free
    // points, so one health point for each brings 2 down to 0.
    Card(manager, "trooper").OnClick();
    manager.OnHealthUpClick();
    EXPECT_EQ(manager.FreePoints(), 0);
    training->OnCloseClick();
    EXPECT_FALSE(scene::ui::OverlayController::Current()->fullscreenWindow->IsVisible());
    // The manager is read after the close to prove that the working copy itself went back to the
    // saved values, not just that the window disappeared.
    EXPECT_EQ(manager.FreePoints(), 2);
    EXPECT_EQ(manager.Working()->Find("trooper")->health, 0);
    EXPECT_EQ(manager.Working()->Find("engineer")->health, 0);
    EXPECT_FALSE(manager.IsSelected());
}

TEST_F(TrainingTest, SavingSendsTheWorkingCopyAndTheServersTrainingReplacesIt)
{
    SkillManager& manager = Open();
    Card(manager, "trooper").OnClick();
    manager.OnHealthUpClick();
    Card(manager, "engineer").OnClick();
    manager.OnMedEvacUpClick();
    manager.OnSaveButtonClick();
    auto sent = TakeRequests();
    // Stops the test here if the count is wrong, since the lines below index the first request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "setTraining");
    // The request holds full values rather than differences: the trooper's saved power point goes
    // along with its new health point. Support and assault hold no points and do not appear. The
    // comparison is one of text, so the order of units and skills counts as well.
    EXPECT_EQ(sent[0].Field("params"),
              R"({"trooper":{"power":1,"health":1,"medEvac":0},"engineer":{"power":0,"health":0,"medEvac":1}})");

    Answer(sent[0].requestID, {{"status", "ok"}}, {{"town", TownModel([](engine::Json& town) {
                                                      town["training"] = {{"trooper", Skills(1, 1, 0)}, {"engineer", Skills(0, 0, 1)}};
                                                  })}});
    Frames(1);
    // The answer's training is now the saved one and uses 2 + 1 of the 3 points. Nothing differs
    // from it any longer, so saving is off and the engineer's bonus loses its edited colour.
    EXPECT_EQ(manager.FreePoints(), 0);
    EXPECT_FALSE(manager.saveButton->Interactable());
    EXPECT_EQ(Card(manager, "engineer").medEvacBonus->GetColor(), TrainingUnit::DEFAULT_COLOR);
}

// The trooper's saved values stay the same while the gym's points rise from 3 to 5. The unsaved
// health point survives the new town, which leaves 5 - 1 - 1 = 3 free.
TEST_F(TrainingTest, AGymUpgradeAddsFreePointsAndKeepsTheEdits)
{
    SkillManager& manager = Open();
    Card(manager, "trooper").OnClick();
    manager.OnHealthUpClick();
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { Gym(town, 5, Skills(1, 0, 0)); });
    EXPECT_EQ(manager.FreePoints(), 3);
    EXPECT_EQ(Shown(manager), "+1% +1% --");
    EXPECT_TRUE(manager.saveButton->Interactable());
}

// With enough money a reset is requested at once; without it a dialog offers to pay with coins,
// and agreeing sends a different action.
TEST_F(TrainingTest, ResetsPayWithMoneyOrCoinsAndIgnoreTapsWhileTheyRun)
{
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["wares"]["money"] = 50000; });
    SkillManager& manager = Open();
    Card(manager, "trooper").OnClick();
    manager.OnResetUnitClick();
    manager.OnResetUnitClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u) << "the second tap waits for the first reset";
    EXPECT_EQ(sent[0].action, "buyTrainingReset");
    EXPECT_EQ(sent[0].Field("type"), "trooper");
    // Answering ends the running reset. Without this the next tap would be ignored like the second
    // one above, and no dialog would come.
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);

    // No money is left, so the tap on the full reset must end in the dialog and send nothing yet.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["wares"]["money"] = 0; });
    manager.OnResetAllClick();
    EXPECT_TRUE(TakeRequests().empty());
    auto dialog = scene::ui::Dialog::Visible();
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->title, "Reset training");
    // Compares the first line of the message, up to the line break. It names the whole 20,000 as
    // lacking because the player has 0 money.
    EXPECT_EQ(dialog->message.substr(0, dialog->message.find('\n')), "You lack 20,000 money.");
    // The coins come before the dialog's first button is pressed, so that the purchase can go
    // through.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["coin"] = 100000; });
    scene::ui::Dialog::Click(0);
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "buyAndStartTrainingReset");
    EXPECT_EQ(sent[0].Field("type"), "all");
}

// The counterpart of the gym upgrade, where edits are kept: here the saved values themselves
// change under an unsaved point, and that point must not be counted against the new total.
TEST_F(TrainingTest, AResetWithUnsavedPointsLeavesTheFreePointsRight)
{
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["wares"]["money"] = 50000; });
    SkillManager& manager = Open();
    Card(manager, "trooper").OnClick();
    manager.OnHealthUpClick();
    EXPECT_EQ(manager.FreePoints(), 1);
    manager.OnResetAllClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    // The server returns the trooper's point: all 3 are free, and the unsaved one is gone.
    Answer(sent[0].requestID, {{"status", "ok"}}, {{"town", TownModel([](engine::Json& town) {
                                                      town["wares"]["money"] = 50000;
                                                      town["training"] = {{"trooper", Skills(0, 0, 0)}};
                                                  })}});
    Frames(1);
    // Had the unsaved health point survived the reset, this would be 2.
    EXPECT_EQ(manager.FreePoints(), 3);
    EXPECT_EQ(Shown(manager), "-- -- --");
    EXPECT_FALSE(manager.saveButton->Interactable());
    // No unit holds a saved point any more, so there is nothing left to reset and the button goes
    // away.
    EXPECT_FALSE(manager.resetAllButton->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace worldtest
