/*
 * Tests the shared message dialog: how a message waits for the UI, how its buttons and background
 * close it, and how a purchase checks the player's coins. SetUp applies the texts and builds the
 * UI but leaves out the user, so a message shown then is held back until ApplyUser makes the UI
 * ready. Visible tells what the dialog counts as showing, which ends before its object is switched
 * off.
 */
#include "ui/Dialog.h"

#include <gtest/gtest.h>

#include "engine/platform/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UiController.h"
#include "ui/UiRootBuilder.h"
#include "ui/UiTest.h"

namespace {

using scene::ui::Dialog;

class DialogTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        ApplyTexts({{"ok", "OK"}, {"yes", "Yes"}, {"no", "No"}, {"buy.confirm.title", "Buy?"},
            {"buy.confirm.text", "Spend &&price&& coins?"}});
        scene::ui::BuildUiRoot();
        Frames(1);
    }

    Dialog& TheDialog() { return *Dialog::GetInstance(); }
    std::string Coins() { return TheDialog().coinsNum->GetText(); }
    // The number sits in a block that is shown or hidden as a whole, so the parent's state is the
    // one that counts.
    bool CoinsShown() { return TheDialog().coinsNum->GetGameObject().Parent()->ActiveSelf(); }
};

TEST_F(DialogTest, AMessageWaitsForTheUiAndItsOkButtonSlidesItOut)
{
    Dialog::Show("Error", "Network is not reachable.");
    EXPECT_FALSE(Dialog::Visible()) << "no user model yet";
    ApplyUser(1);
    ASSERT_EQ(Dialog::Visible(), (Dialog::Content{"Error", "Network is not reachable."}));
    // A message given without captions gets a single button with the "ok" text.
    EXPECT_EQ(Dialog::ButtonCaptions(), std::vector<std::string>{"OK"});
    EXPECT_FALSE(CoinsShown());

    int slidOut = 0;
    auto token = Dialog::OnSlideOut.Subscribe([&](Dialog&) { ++slidOut; });
    Frames(5);
    Dialog::Click(0);
    EXPECT_FALSE(Dialog::Visible());
    EXPECT_EQ(slidOut, 1);
    EXPECT_TRUE(TheDialog().GetGameObject().ActiveSelf()) << "it slides out first";
    Frames(5);
    EXPECT_FALSE(TheDialog().GetGameObject().ActiveSelf()) << "the end of the fade-out hides it";
}

TEST_F(DialogTest, ButtonsReactOnceAndTheBackgroundClosesWithoutCallbacks)
{
    ApplyUser(1);
    int first = 0, second = 0;
    Dialog::Show("Move?", "Move it here?", "Yes", [&](Dialog&) { ++first; }, "No", [&](Dialog&) { ++second; });
    Frames(5);
    Dialog::Click(0);
    // The first press disables the button, so this one must not run the callback again.
    Dialog::Click(0);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(Dialog::Visible()) << "the callback decides whether it closes";
    EXPECT_FALSE(TheDialog().btn1->Interactable());

    // A second message replaces the first, with fresh buttons.
    Dialog::Show("Other", "Text", "Go", [&](Dialog&) { ++first; });
    EXPECT_EQ(Dialog::Visible(), (Dialog::Content{"Other", "Text"}));
    EXPECT_EQ(Dialog::ButtonCaptions(), std::vector<std::string>{"Go"});
    Dialog::Click(0);
    // One call came from the first dialog and one from this one, which shows that the replaced
    // message left no disabled button behind.
    EXPECT_EQ(first, 2);

    Dialog::Show("Move?", "Move it here?", "Yes", [&](Dialog&) { ++first; }, "No", [&](Dialog&) { ++second; });
    // Presses the background's own button. It closes the dialog like a dismissal, so neither count
    // moves: first stays 2 and second 0.
    TheDialog().GetGameObject().GetTransform().Find("Background")->GetGameObject().GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(Dialog::Visible());
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST_F(DialogTest, ConfirmBuyShowsTheAmountInTheCultureAndChecksTheCoins)
{
    struct Case {
        const char* culture;
        const char* amount;
    };
    for (const Case& c : {Case{"en-US", "1,500"}, Case{"de-DE", "1.500"}}) {
        SCOPED_TRACE(c.culture);
        // The culture is set before the dialog is asked for, as the amount is written with its
        // thousands separator: 1,500 in en-US and 1.500 in de-DE.
        engine::Culture::SetCurrent(engine::Culture::Get(c.culture));
        Dialog::ConfirmBuy(1500, [] {});
        // True in the first round alone: there the purchase waits for the user model, while in the
        // second round the UI is ready and the dialog shows at once.
        if (!scene::ui::UiController::IsInitialized())
            ApplyUser(1, {{"coin", 1000}});
        EXPECT_EQ(Dialog::Visible(), (Dialog::Content{"Buy?", std::string("Spend ") + c.amount + " coins?"}));
        EXPECT_TRUE(CoinsShown()) << "also when the dialog waited for the UI";
        EXPECT_EQ(Coins(), c.amount);
        EXPECT_EQ(Dialog::ButtonCaptions(), (std::vector<std::string>{"Yes", "No"}));
    }

    int confirmed = 0;
    Dialog::ConfirmBuy(1500, [&] { ++confirmed; }, "Title", "Text");
    Dialog::Click(0);
    // The player has 1000 coins and the price is 1500, so the press must not confirm the purchase.
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(Dialog::Visible()) << "too few coins: the coin shop opens over the dialog";
    EXPECT_TRUE(log.Contains("fullscreen window \"shop\" is not built yet"));
    EXPECT_FALSE(TheDialog().btn1->Interactable());

    // Exactly the price is enough: 1500 coins pay for 1500, the callback runs once and the dialog
    // closes.
    ApplyUser(2, {{"coin", 1500}});
    Dialog::ConfirmBuy(1500, [&] { ++confirmed; });
    Dialog::Click(0);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Dialog::Visible());
}

} // namespace
