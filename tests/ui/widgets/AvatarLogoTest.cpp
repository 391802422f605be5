/*
 * Checks how an avatar string of ten or more numbers becomes a stack of picture layers. Parsing
 * turns the string into item ids; SetData then chooses the sprite, position and drawing order of
 * the layers and redraws those whose number changed. Load supplies the art and the rules, and a
 * logo given its data earlier draws itself once they arrive. Faulty strings throw when parsed,
 * while a bad number within a valid string is logged and the other layers are still drawn.
 */
#include "LogoScene.h"

#include "base/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/AvatarLogo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector2;
using scene::ui::AbstractAvatarImage;
using scene::ui::AvatarLogo;

class AvatarLogoTest : public widgets_test::LogoTest {
protected:
    // Places a fresh logo from the template and remembers it in the fixture.
    AvatarLogo& Make()
    {
        logo = Place(AvatarLogo::Template(), 0, 0).GetComponent<AvatarLogo>();
        return *logo;
    }
    static Vector2 At(const engine::WeakRef<engine::Image>& layer)
    {
        // The cast to a reference throws if the layer has no RectTransform, so a wrong template
        // fails the test instead of giving a position.
        return dynamic_cast<engine::RectTransform&>(layer->GetTransform()).AnchoredPosition();
    }
    // Siblings are drawn in index order, so a layer with a higher index covers one with a lower
    // index.
    static std::size_t Sibling(const engine::WeakRef<engine::Image>& layer) { return layer->GetTransform().GetSiblingIndex(); }
    // A layer can be hidden by its image or by its object, so both must be on.
    static bool Shown(const engine::WeakRef<engine::Image>& layer) { return layer->Enabled() && layer->GetGameObject().ActiveSelf(); }

    // background, body, eye, scar, upper body, lower body, hat, gun, cigar, frame
    static std::string Avatar(int body, int upper, int hat = 12)
    {
        return "3." + std::to_string(body) + ".5.0." + std::to_string(upper) + ".30." + std::to_string(hat) + ".0.7.2";
    }

    AvatarLogo* logo = nullptr;
};

TEST_F(AvatarLogoTest, AvatarStringsNeedTenIntegers)
{
    // error is a part of the message, not the whole, so a case may leave out the beginning.
    struct Case {
        const char* text;
        const char* error;
    };
    // The cases cover too few numbers, a field that is no number, an empty field and a number
    // beyond the range of a 32-bit int.
    const Case cases[] = {{"1.2.3.4.5.6.7.8.9", "avatarString = 1.2.3.4.5.6.7.8.9 doesn't have 10 components"},
                          {"1.2.3.x.5.6.7.8.9.10", "avatarString = 1.2.3.x.5.6.7.8.9.10 cannot be parsed - 'x' is not an integer"},
                          {"", "avatarString =  cannot be parsed - "},
                          {"1.2..4.5.6.7.8.9.10", "cannot be parsed - '' is not an integer"},
                          {"1.2.3.4.5.6.7.8.9.99999999999", "cannot be parsed - '99999999999' is not an integer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            AbstractAvatarImage::parseAvatarString(c.text);
            ADD_FAILURE() << "no error";
        } catch (const vorlApp::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(AbstractAvatarImage::parseAvatarString("1.2.3.4.5.6.7.8.9.10.11").size(), 11u) << "further numbers are kept, unused";
    // A negative number is parsed like any other and keeps its place, here index 2.
    EXPECT_EQ(AbstractAvatarImage::parseAvatarString("0.1.-1.0.4.5.0.0.0.2")[2], -1);
}

TEST_F(AvatarLogoTest, TheBodyChoosesThePositionsAndMaleShirtsSitLowerUnderTheTrousers)
{
    Load();
    AvatarLogo& avatar = Make();
    avatar.SetData(Avatar(MALE_BODY, SHIRT));
    EXPECT_EQ(At(avatar.avatar), Vector2(94, -20));
    EXPECT_EQ(At(avatar.lowerBody), Vector2(111, -353));
    EXPECT_EQ(At(avatar.cigar), Vector2(285, -27));
    // The shirt is moved by (5, -5) from the male position that the jacket shows below: 101 + 5 =
    // 106 and -125 - 5 = -130.
    EXPECT_EQ(At(avatar.upperBody), Vector2(106, -130));
    EXPECT_EQ(Sibling(avatar.upperBody), 4u);
    EXPECT_EQ(Sibling(avatar.lowerBody), 5u) << "the shirt is drawn under the trousers";

    avatar.SetData(Avatar(MALE_BODY, JACKET));
    EXPECT_EQ(At(avatar.upperBody), Vector2(101, -125));
    // Back above the trousers: the order is set again for each upper body, so the shirt's lower
    // place doesn't stick.
    EXPECT_EQ(Sibling(avatar.upperBody), 5u);

    avatar.SetData(Avatar(FEMALE_BODY, BLOUSE));
    EXPECT_EQ(At(avatar.avatar), Vector2(98, -36));
    EXPECT_EQ(At(avatar.lowerBody), Vector2(187, -838));
    EXPECT_EQ(At(avatar.upperBody), Vector2(106, -135)) << "no offset for a female upper body";
    EXPECT_EQ(Sibling(avatar.upperBody), 5u);

    // A female body with a male shirt: the shirt goes by its own item, from the female set.
    avatar.SetData(Avatar(FEMALE_BODY, SHIRT));
    // The same shift of (5, -5), now from the female position: 106 + 5 = 111 and -135 - 5 = -140.
    // The body chooses the base position, the item chooses the shift.
    EXPECT_EQ(At(avatar.upperBody), Vector2(111, -140));

    EXPECT_EQ(avatar.bg->GetSprite(), Art("avatarBg", 3));
    EXPECT_EQ(avatar.frame->GetSprite(), Art("avatarFrame", 2));
    EXPECT_EQ(avatar.hat->GetSprite(), Art("avatarItems", 12));
    EXPECT_EQ(avatar.upperBody->GetSprite(), Art("avatarItems", SHIRT));
}

TEST_F(AvatarLogoTest, OnlyChangedLayersAreDrawnAgain)
{
    Load();
    AvatarLogo& avatar = Make();
    avatar.SetData(Avatar(MALE_BODY, SHIRT));
    EXPECT_TRUE(Shown(avatar.hat));
    EXPECT_FALSE(Shown(avatar.scar)) << "0 hides an optional layer";
    // Marks that a redraw of the layer would replace.
    const auto mark = engine::SpriteLibrary::Get("star");
    avatar.eye->SetSprite(mark);
    avatar.upperBody->SetSprite(mark);

    // The same string again: were any marked layer redrawn, it would get its own art back.
    avatar.SetData(Avatar(MALE_BODY, SHIRT));
    EXPECT_EQ(avatar.eye->GetSprite(), mark);
    EXPECT_EQ(avatar.upperBody->GetSprite(), mark);

    avatar.SetData(Avatar(MALE_BODY, SHIRT, 0));
    EXPECT_FALSE(Shown(avatar.hat));
    EXPECT_EQ(avatar.eye->GetSprite(), mark) << "only the hat changed";
    // The hat was hidden by the 0 before, so a new number must both show the layer and change its
    // sprite.
    avatar.SetData(Avatar(MALE_BODY, SHIRT, 13));
    EXPECT_TRUE(Shown(avatar.hat));
    EXPECT_EQ(avatar.hat->GetSprite(), Art("avatarItems", 13));
}

TEST_F(AvatarLogoTest, PicturesWaitForTheRegistryAndBadServerDataLeavesOnlyThatLayerOff)
{
    AvatarLogo& avatar = Make();
    avatar.SetData(Avatar(MALE_BODY, SHIRT));
    EXPECT_EQ(avatar.avatar->GetSprite(), nullptr) << "no registry yet";
    // Replaces the string that is still waiting, so Load has to draw the jacket and not the shirt.
    avatar.SetData(Avatar(MALE_BODY, JACKET));
    Load();
    EXPECT_EQ(avatar.avatar->GetSprite(), Art("avatarItems", MALE_BODY));
    EXPECT_EQ(avatar.upperBody->GetSprite(), Art("avatarItems", JACKET)) << "the last string counts";

    // A required layer of 0: logged, that layer off, the others drawn.
    avatar.SetData("3.1.5.0.0.31.14.0.7.2");
    EXPECT_TRUE(log.Contains("id = 0 must be set for image = UpperBody"));
    EXPECT_FALSE(Shown(avatar.upperBody));
    EXPECT_EQ(avatar.lowerBody->GetSprite(), Art("avatarItems", 31));
    EXPECT_EQ(avatar.hat->GetSprite(), Art("avatarItems", 14));
    avatar.SetData(Avatar(MALE_BODY, JACKET));
    EXPECT_TRUE(Shown(avatar.upperBody)) << "back with the next good string";

    // An item the catalogue lacks, or the registry: logged, drawn as well as it can be.
    avatar.SetData(Avatar(77, JACKET));
    // Without a catalogue entry the body's sex is unknown, and the layer gets the position that
    // the female body has in the test above.
    EXPECT_TRUE(log.Contains("avatar item 77 is not in the rules catalogue"));
    EXPECT_EQ(At(avatar.avatar), Vector2(98, -36)) << "taken as not male";
    avatar.SetData(Avatar(MALE_BODY, 999));
    EXPECT_TRUE(log.Contains("couldn't find key '999'"));
    // A missing sprite is replaced by the "empty" one, so the jacket drawn before doesn't remain
    // visible.
    EXPECT_EQ(avatar.upperBody->GetSprite(), engine::SpriteLibrary::Get("empty"));
}

} // namespace
