#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/art/ArtManifest.h"
#include "engine/render/Sprite.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/ServerModels.h"
#include "ui/AvatarItemArt.h"
#include "ui/ResourceHolder.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/UiTest.h"

namespace {

using vorlApp::models::Constants;

class AvatarItemArtTest : public uitest::UiTest {
protected:
    static void ApplyCatalogue()
    {
        std::ifstream file(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/con.json");
        vorlApp::models::ServerModels offer;
        offer.con = std::make_shared<Constants>(engine::Json::parse(file).get<Constants>());
        vorlApp::models::Models::Apply(std::move(offer), vorlApp::models::Models::ApplyOrder::Answer);
    }

    // The glyph a picture of the art shows (its first glyph layer's).
    static std::string Glyph(const std::string& name)
    {
        std::vector<std::string> problems;
        static const engine::ArtManifest manifest = engine::ArtManifest::Parse(engine::ArtManifest::BuiltIn(), problems);
        std::vector<long long> numbers;
        if (const engine::ArtEntry* entry = manifest.Find(name, numbers))
            for (const engine::ArtLayer& layer : entry->layers)
                if (!layer.glyph.empty())
                    return layer.glyph.front();
        return "(no glyph)";
    }
};

TEST_F(AvatarItemArtTest, EveryItemOfTheFixtureCatalogueLooksLikeWhatItIs)
{
    // What may show each slot's items; the catalogue's names say the rest (a pumpkin hat is a
    // pumpkin, a skirt is no pair of trousers).
    const std::map<std::string, std::set<std::string>> looks{
        {"avatar", {"🧍", "👨", "👩"}}, {"eye", {"👁️"}},          {"scar", {"🩹"}},
        {"shirt", {"👕"}},              {"upperBody", {"🧥", "👔", "👚"}}, {"lowerBody", {"👖", "👗"}},
        {"hat", {"🧢", "🎩", "🎃"}},     {"gun", {"🔫"}},           {"cigar", {"🚬"}},
        {"hair", {"💇"}},
    };
    const std::map<std::string, std::string> named{{"hat.pumpkin", "🎃"}, {"hat.fedora", "🎩"}, {"skirt.black", "👗"},
                                                   {"blouse.white", "👚"}, {"body.female", "👩"}};

    // The registry is there before the catalogue: its pictures follow the catalogue that comes.
    scene::ui::ResourceHolder& holder = scene::ui::BuildResourceHolder();
    ApplyCatalogue();
    const auto con = vorlApp::models::Models::con();
    ASSERT_GE(con->avatarItems.size(), 17u);
    for (const auto& [id, item] : con->avatarItems) {
        const std::string what = std::to_string(id) + " " + item.name + " (" + item.slot + ")";
        ASSERT_TRUE(looks.contains(item.slot)) << what;
        for (const auto* bundle : {&holder.avatarItemsNamed, &holder.avatarIconsNamed}) {
            const auto& sprite = (*bundle)[id];
            ASSERT_NE(sprite, nullptr) << what;
            EXPECT_TRUE(looks.at(item.slot).contains(Glyph(sprite->name))) << what << " shows " << sprite->name << ": " << Glyph(sprite->name);
            if (named.contains(item.name)) {
                EXPECT_EQ(Glyph(sprite->name), named.at(item.name)) << what;
            }
        }
    }
    EXPECT_EQ(holder.avatarIconsNamed[13]->name, "avatarIcon/hat.pumpkin");
    // An id the catalogue does not know keeps a numbered picture.
    EXPECT_EQ(scene::ui::AvatarItemArt::PictureName(scene::ui::AvatarItemArt::ICONS, 999, con.get()), "avatarIcons/999");
}

} // namespace
