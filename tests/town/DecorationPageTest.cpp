/*
 * Checks the decorations page of the construction overlay: which decorations it lists and in what
 * order, how they are bought, and how owned ones are shown, hidden and visited. The tests set the
 * player's inventory and a small catalogue of their own before opening the page, so ids, positions
 * and prices are known exactly. Clicks go straight to the row's handlers or buttons, and the
 * result is read from the requests sent, the visible dialog or the window. Replacing the user
 * model while the page is open checks that the list and its rows follow the player.
 */
#include "support/TownPageFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "town/DecorationItem.h"
#include "town/DecorationPage.h"
#include "town/units/VisitorsPage.h"
#include "ui/Build.h"
#include "ui/OverlayController.h"
#include "ui/widgets/UpgradeButton2.h"

namespace {

using scene::ui::Dialog;
using worldtest::SentRequest;
using vorlApp::town::DecorationItem;
using vorlApp::town::DecorationPage;
using worldtest::Decode;
using worldtest::Models;
using worldtest::ReadFixture;

// The catalogue's decorations as {id, position, currency, price}.
struct Decoration {
    int id;
    // Sets the order in the list: lower positions come first, and equal ones follow by id.
    int position;
    const char* currency;
    // A price of -1 marks a decoration that is not for sale; it is listed only if the player owns
    // it.
    int price;
};

class DecorationPageTest : public worldtest::TownPageTest {
protected:
    // Replaces the whole set of decorations in the constants and applies them. It has to run
    // before the page is opened, since the tests expect the page to be built from this set.
    void Catalogue(std::initializer_list<Decoration> decorations)
    {
        engine::Json con = ReadFixture("con");
        con["townDecorations"] = engine::Json::object();
        for (const Decoration& d : decorations)
            con["townDecorations"][std::to_string(d.id)] = {{"id", d.id}, {"position", d.position}, {"currency", d.currency},
                {"price", d.price}, {"wares", {{"money", 5}}}};
        // The fixture is read afresh on each call, so its version alone would repeat. Adding a
        // growing counter gives every catalogue a higher version than the one before: the first
        // call adds 1, the second 2.
        con["version"] = con.value("version", 1) + (++_conVersions);
        Models::Apply({.con = Decode<vorlApp::models::Constants>(con)}, Models::ApplyOrder::Answer);
    }

    // Maps decoration ids to whether they are currently shown in the town. An entry with false is
    // still owned, just hidden; a decoration that is not owned has no entry.
    static Edit Owns(engine::Json inventory)
    {
        return [inventory](engine::Json& user) { user["townDecorationInventory"] = inventory; };
    }

    DecorationPage& Open()
    {
        scene::ui::OverlayController::Current()->ShowBuildMenuPage("build_decorations");
        Frames(1);
        return *Child<DecorationPage>(*scene::ui::OverlayController::Current()->build.Get(), "Panel/Pages/Page_build_decorations");
    }

    // Searches the container's direct children by id, because the rows' order depends on the
    // catalogue and the inventory. Children without a DecorationItem are passed over, and an
    // unknown id throws.
    DecorationItem& Row(DecorationPage& page, int id)
    {
        engine::GameObject& container = *page.container.Get();
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (auto* row = container.GetChild(i).GetComponent<DecorationItem>(); row && row->Id() == id)
                return *row;
        throw std::logic_error("no row " + std::to_string(id));
    }

private:
    int _conVersions = 0;
};

TEST_F(DecorationPageTest, TheListHoldsWhatIsForSaleOrOwnedWithPositionFourLast)
{
    World();
    Catalogue({{1, 3, "coin", 40}, {2, 4, "money", 100}, {3, 1, "money", 100}, {4, 3, "money", 50}, {5, 2, "coin", -1},
        {6, 2, "coin", -1}});
    Replace<vorlApp::models::User>("user", Owns({{"6", false}}));
    auto& page = Open();
    // By position this is 3 (1), 6 (2), 1 and 4 (both 3), 2 (4). Decoration 6 also has price -1
    // but stays because the player owns it.
    EXPECT_EQ(page.Listed(), (std::vector<int>{3, 6, 1, 4, 2})) << "5 is neither for sale nor owned";

    // Bought while not for sale: the list follows the player.
    Replace<vorlApp::models::User>("user", Owns({{"6", false}, {"5", true}}));
    EXPECT_EQ(page.Listed(), (std::vector<int>{3, 5, 6, 1, 4, 2}));
    // The list of ids changes at once, while the row for 5 is looked up after a frame has passed.
    Frames(1);
    EXPECT_NO_THROW(Row(page, 5));
}

TEST_F(DecorationPageTest, MoneyIsBoughtAtOnceOrForCoinsAndCoinPricesAlwaysAsk)
{
    World([](engine::Json& user) {
        user["coin"] = 1'000'000;
        user["townDecorationInventory"] = engine::Json::object();
    });
    // Covers the three ways to buy: money the player has, more money than the player has, and
    // coins.
    Catalogue({{1, 1, "money", 1000}, {2, 2, "money", 3000}, {3, 3, "coin", 40}});
    auto& page = Open();

    Row(page, 1).OnClick();
    EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"buyTownDecoration", "id=1"}}));
    EXPECT_FALSE(Dialog::Visible());

    Row(page, 2).OnClick();
    ASSERT_TRUE(Dialog::Visible());
    EXPECT_EQ(Dialog::Visible()->title, "Buy the decoration");
    // The player holds 2,400 money, so a price of 3,000 leaves 600 missing. Only the start of the
    // message is compared, as the text after it is not the point here.
    EXPECT_EQ(Dialog::Visible()->message.rfind("You lack 600 money.\n", 0), 0u) << Dialog::Visible()->message;
    Dialog::Click(0);
    // Confirming sends a different request from the plain purchase, one that covers the missing
    // money as well.
    EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"buyAndStartTownDecoration", "id=2"}}));
    Frames(6);

    DecorationItem& coin = Row(page, 3);
    EXPECT_TRUE(Shown(coin.coinIcon.Get()));
    EXPECT_FALSE(Shown(coin.moneyIcon.Get()));
    // The player has a million coins, so the dialog cannot come from a shortage: coin prices ask
    // even when they are affordable.
    coin.OnClick();
    ASSERT_TRUE(Dialog::Visible());
    EXPECT_EQ(Dialog::Visible()->title, "Confirm purchase");
    Dialog::Click(0);
    EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"buyTownDecoration", "id=3"}}));
}

TEST_F(DecorationPageTest, AnOwnedDecorationIsShownOrHiddenAndItsButtonFollowsThePlayer)
{
    World(Owns({{"1", true}}));
    Catalogue({{1, 1, "coin", 40}});
    auto& page = Open();
    DecorationItem& row = Row(page, 1);
    EXPECT_FALSE(Shown(row.btnUpgrade.Get()));
    EXPECT_FALSE(Shown(row.costsContainer.Get()));
    EXPECT_EQ(TextOf(row.btnActivateText.Get()), "Hide");
    // The faded image goes with "Hide" while the decoration is shown; once it is hidden, "Show"
    // has full opacity.
    EXPECT_FLOAT_EQ(row.btnActivateImage->GetColor().a, 0.3f);

    row.OnClick();
    EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"deactivateTownDecoration", "id=1"}}));
    // The button is made interactable by hand before the second click, so this test does not
    // depend on when the page does so itself.
    row.btnActivate->SetInteractable(true);
    Replace<vorlApp::models::User>("user", Owns({{"1", false}}));
    EXPECT_EQ(TextOf(row.btnActivateText.Get()), "Show");
    EXPECT_FLOAT_EQ(row.btnActivateImage->GetColor().a, 1);
    row.OnClick();
    EXPECT_EQ(TakeSent(), (std::vector<SentRequest>{{"activateTownDecoration", "id=1"}}));
}

TEST_F(DecorationPageTest, AnOwnedDecorationsVisitorsButtonOpensItsVisitorsInTheWindow)
{
    World(Owns({{"1", true}}));
    Catalogue({{1, 1, "coin", 40}, {2, 2, "coin", 40}});
    auto& page = Open();
    EXPECT_FALSE(Shown(Row(page, 2).btnVisitors.Get())) << "nobody visits a decoration the town does not have";
    // Calls the handler directly, past the hidden button, to show that the handler itself refuses
    // a decoration the player does not own.
    Row(page, 2).OnVisitorsButtonClick();
    EXPECT_FALSE(scene::ui::Window::IsVisible());

    DecorationItem& row = Row(page, 1);
    ASSERT_TRUE(Shown(row.btnVisitors.Get()));
    row.btnVisitors->Press();
    // Gives the overlay time to slide out and the window time to open; both are checked below.
    Frames(30);
    ASSERT_TRUE(scene::ui::Window::IsVisible());
    auto* visitors = dynamic_cast<vorlApp::town::VisitorsPage*>(scene::ui::Window::GetInstance()->Current());
    ASSERT_NE(visitors, nullptr);
    ASSERT_TRUE(visitors->Decoration().has_value());
    EXPECT_EQ(visitors->Decoration()->id, 1);
    EXPECT_FALSE(scene::ui::OverlayController::Current()->build->IsActive()) << "the construction overlay slid out";
}

} // namespace
