/*
 * Checks the money page of the town window: the production gauge, the storage display and the rows
 * of the buildings that earn money. The tests edit the town's energy, wares and levels, open the
 * page and compare its texts, sprites, colours and fill amounts. The table-driven tests hide the
 * window after each case, so the next one opens the page on its own data.
 */
#include "support/TownPageFixture.h"

#include <gtest/gtest.h>

#include "engine/art/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "town/MoneyInfoItem.h"
#include "town/MoneyPage.h"

namespace {

using vorlApp::town::MoneyInfoItem;
using vorlApp::town::MoneyPage;

// Every building's energy 0 but the power station's `produced` against the town hall's `consumed`.
std::function<void(engine::Json&)> Energy(int produced, int consumed)
{
    // Both numbers are captured by value because the returned function runs after this call has
    // ended.
    return [produced, consumed](engine::Json& town) {
        // The zeroing has to come first. The power station and the town hall are then the only
        // entries left, so the balance is exactly `produced` against `consumed`, whatever the
        // fixture holds.
        for (auto& [type, building] : town["buildings"].items())
            building["energy"] = 0;
        town["buildings"]["energy"]["energy"] = produced;
        town["buildings"]["main"]["energy"] = -consumed;
    };
}

class MoneyPageTest : public worldtest::TownPageTest {
protected:
    MoneyPage& Open()
    {
        scene::ui::Window::Show(MoneyPage::TAG);
        Frames(1);
        // The window can show other pages, so the cast yields null if the money page is not the
        // current one, and the throw then ends the test with a clear message.
        auto* page = dynamic_cast<MoneyPage*>(scene::ui::Window::GetInstance()->Current());
        if (!page)
            throw std::logic_error("the money page did not open");
        return *page;
    }

    // Collects the rows in the container's child order, which the tests rely on when they index
    // them. Inactive rows are skipped, so the count matches what the player sees.
    std::vector<MoneyInfoItem*> Rows(MoneyPage& page)
    {
        std::vector<MoneyInfoItem*> rows;
        engine::GameObject& container = *page.moneyInfoContainer.Get();
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (auto* row = container.GetChild(i).GetComponent<MoneyInfoItem>(); row && row->GetGameObject().ActiveSelf())
                rows.push_back(row);
        return rows;
    }
};

TEST_F(MoneyPageTest, TheGaugeTurnsRedBelowNinetyPercentEnergyAndProductionFollowsIt)
{
    struct Case {
        int produced;
        int consumed;
        bool red;
        const char* production;
        const char* percent;
    };
    // Production is 100 per hour at full energy, so 89 of 100 gives 89 per hour. Exactly 90 % is
    // still green here, although BuildItem::IsEnergyWarning already warns at 0.9f. With nothing
    // consumed there is no ratio to form, and the result is 100 %, not more.
    const Case cases[] = {
        {90, 100, false, "90 per hour", "90%"},
        {89, 100, true, "89 per hour", "89%"},
        {5, 0, false, "100 per hour", "100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.produced);
        World({}, Energy(c.produced, c.consumed));
        auto& page = Open();
        EXPECT_EQ(page.productionDisplayBg->GetSprite(), c.red ? page.redIconBg : page.greenIconBg);
        EXPECT_EQ(page.productionDisplay->GetSprite(), page.productionDisplayBg->GetSprite());
        EXPECT_EQ(TextOf(page.productionText.Get()), c.production);
        EXPECT_EQ(TextOf(page.productionPercent.Get()), c.percent);
        scene::ui::Window::Hide(false);
    }
}

TEST_F(MoneyPageTest, StorageShowsItsShareAndAMissingLimitShowsNothingFilled)
{
    struct Case {
        int money;
        int limit;
        const char* text;
        const char* percent;
        float fill;
    };
    // 2,400 of 5,000 is 0.48. A limit of 0 would mean dividing by zero, so both the share and the
    // fill are expected to be 0 even though 300 money is in store.
    const Case cases[] = {
        {2400, 5000, "2,400 / 5,000", "48%", 0.48f},
        {5000, 5000, "5,000 / 5,000", "100%", 1},
        {300, 0, "300 / 0", "0%", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        World({}, [&c](engine::Json& town) {
            town["wares"]["money"] = c.money;
            town["maxWares"]["money"] = c.limit;
        });
        auto& page = Open();
        EXPECT_EQ(TextOf(page.storageText.Get()), c.text);
        EXPECT_EQ(TextOf(page.storagePercent.Get()), c.percent);
        EXPECT_FLOAT_EQ(page.storageDisplay->FillAmount(), c.fill);
        scene::ui::Window::Hide(false);
    }
}

TEST_F(MoneyPageTest, EachMoneyBuildingHasARowAndOneNotBuiltIsGreyWithDashes)
{
    World({}, [](engine::Json& town) {
        // Energy sets only the energy values, so it can be combined with the level change that
        // follows. 80 of 100 gives the 80 % used below: 60 × 0.8 = 48 per hour.
        Energy(80, 100)(town);
        town["buildings"]["butcher"]["level"] = 0;
    });
    auto& page = Open();
    auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 2u) << "the pizzeria and the butcher";
    EXPECT_EQ(TextOf(rows[0]->buildingName.Get()), "Pizzeria");
    EXPECT_EQ(TextOf(rows[0]->levelText.Get()), "2");
    EXPECT_EQ(TextOf(rows[0]->productionDisplay.Get()), "48 per hour") << "60 at 80 % energy";
    EXPECT_EQ(TextOf(rows[0]->storageText.Get()), "45 / 240");
    EXPECT_EQ(rows[0]->buildingName->GetColor(), MoneyInfoItem::white);

    EXPECT_EQ(TextOf(rows[1]->levelText.Get()), "-");
    EXPECT_EQ(TextOf(rows[1]->productionDisplay.Get()), "-");
    EXPECT_EQ(TextOf(rows[1]->storageText.Get()), "-");
    // An unbuilt building has its storage bar hidden, not just emptied.
    EXPECT_FALSE(Shown(rows[1]->storageDisplay.Get()));
    EXPECT_EQ(rows[1]->levelText->GetColor(), MoneyInfoItem::lightGrey);

    // The page follows the town: the butcher is built.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { Energy(80, 100)(town); });
    // The rows are fetched again, since the pointers collected before the change may no longer
    // match what the page shows.
    rows = Rows(page);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(rows[1]->levelText.Get()), "1");
}

} // namespace
