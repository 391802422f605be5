/*
 * Checks that catalogue entries get their pictures whichever comes first, the catalogue or the
 * picture registry. One catalogue is applied before the registry is built and must be filled in
 * afterwards; a second one comes later and must have its pictures at once. Pictures are compared
 * by sprite name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Sprite.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/PictureRegistry.h"
#include "models/ServerModels.h"
#include "ui/ResourceHolder.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/ResourcePictures.h"
#include "ui/UiTest.h"

namespace {

using vorlApp::models::Constants;

class CataloguePicturesTest : public uitest::UiTest {
protected:
    CataloguePicturesTest() { vorlApp::models::PictureRegistry::Registry().Install("test", std::make_shared<scene::ui::ResourcePictures>()); }

    // Writes the given version over the fixture's, so the same file can serve as a first and then
    // as a newer catalogue.
    static void ApplyCatalogue(int version)
    {
        std::ifstream file(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/con.json");
        engine::Json json = engine::Json::parse(file);
        json["version"] = version;
        vorlApp::models::ServerModels offer;
        offer.con = std::make_shared<Constants>(json.get<Constants>());
        vorlApp::models::Models::Apply(std::move(offer), vorlApp::models::Models::ApplyOrder::Answer);
    }

    // Turns a missing picture into "(none)", so that entries without one can be compared like the
    // others.
    static std::string Name(const vorlApp::models::Picture& picture) { return picture ? picture->name : "(none)"; }
};

TEST_F(CataloguePicturesTest, ACatalogueGetsItsPicturesWhenTheRegistryLoadsAndALaterOneAtOnce)
{
    ApplyCatalogue(1);
    std::string achievement = "(not yet)";
    // Asks before any picture exists. The callback stays silent until the registry is built and
    // then replaces "(not yet)" with the picture's name.
    engine::Subscription icon = Constants::instance()->achievements.Find(2)->GetIcon(
        [&](const vorlApp::models::Picture& p) { achievement = Name(p); });
    EXPECT_EQ(Constants::instance()->units.Find("trooper")->typeIcon, nullptr);
    EXPECT_EQ(achievement, "(not yet)");

    scene::ui::BuildResourceHolder();
    auto con = Constants::instance();
    EXPECT_EQ(achievement, "achievements/2");
    EXPECT_EQ(Name(con->units.Find("trooper")->typeIcon), "unitIcons/trooper");
    EXPECT_EQ(Name(con->units.Find("gunner")->typeIcon), "unitIcons/engineer") << "a defense unit shows its pair's";
    EXPECT_EQ(Name(con->defenseUnits().at(1).typeIcon), "unitIcons/engineer");

    struct Case {
        const char* building;
        const char* primary;
        const char* secondary;
    };
    // Covers three shapes of building: one with both effect icons, one with a primary icon alone,
    // and one with neither, where the pictures must stay null.
    for (const Case& c : {Case{"pizza", "resources/money", "resources/moneyDepot"}, Case{"beer", "resources/beerDepot", "(none)"},
             Case{"main", "(none)", "(none)"}}) {
        const auto* building = con->buildings.Find(c.building);
        EXPECT_EQ(Name(building->image), std::string("buildings/") + c.building);
        EXPECT_EQ(Name(building->primaryEffectIcon), c.primary) << c.building;
        EXPECT_EQ(Name(building->secondaryEffectIcon), c.secondary) << c.building;
    }
    EXPECT_EQ(Name(con->GetRankSprite(3)), "ranks/3");
    EXPECT_EQ(con->groupMemberStatusIcons.size(), 3u);
    EXPECT_EQ(Name(con->skinItems.Find("desert")->icon), "skinIcons/desert");
    EXPECT_EQ(Name(con->boosterItems.Find("medkit")->icon), "boosterIcons/medkit");

    ApplyCatalogue(2);
    // The new catalogue has to be another object than the first, or the next check would read
    // pictures that were filled in earlier.
    ASSERT_NE(Constants::instance(), con);
    EXPECT_EQ(Name(Constants::instance()->buildings.Find("beer")->image), "buildings/beer") << "a new catalogue at once";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
