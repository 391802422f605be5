/*
 * Builds a logo builder page on a bare canvas and checks that its three selectors and its dotted
 * logo string stay in step. The constructor fills a resource holder with sprite sets first, then
 * builds the page under a stretched root and runs one frame, so that a test starts with a bound
 * page. The tests then write logo strings or click the selectors and read the outcome back through
 * GetCurrentImage.
 */
#include "support/WorldFixture.h"

#include "base/Errors.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "social/group/CreatePageBuilder.h"
#include "social/group/LogoBuilderPage.h"
#include "social/group/LogoLayerSelector.h"
#include "ui/ResourceHolder.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/widgets/Widgets.h"

namespace {

using vorlApp::social::LogoBuilderPage;

// A builder over sets of the smallest sizes it is made for: 6 backgrounds, 11 middles, 20 symbols.
class LogoBuilderTest : public worldtest::WorldTest {
protected:
    LogoBuilderTest()
    {
        auto& object = engine::GameObject::Create("ResourceHolder");
        // The holder is filled while its object is inactive and switched on afterwards, so nothing
        // that runs on activation meets half-filled sets.
        object.SetActive(false);
        auto& holder = object.AddComponent<scene::ui::ResourceHolder>();
        holder.emptySprite = engine::SpriteLibrary::Get("empty");
        auto set = [](const char* name, int size) {
            scene::ui::ResourceHolder::Sprites sprites;
            // Sprite names count from 1, as the numbers of a logo do: a size of 6 asks for
            // "logoGroupBackground/1" to "logoGroupBackground/6".
            for (int i = 1; i <= size; ++i)
                sprites.push_back(engine::SpriteLibrary::Get(std::string(name) + "/" + std::to_string(i)));
            return sprites;
        };
        holder.logoGroupBackground = set("logoGroupBackground", 6);
        holder.logoGroupMiddle = set("logoGroupMiddle", 11);
        holder.logoGroupForeground = set("logoGroupForeground", 20);
        object.SetActive(true);
        auto& root = scene::ui::widgets::Rect("Root", engine::GameObject::Create("Canvas"), scene::ui::widgets::Place::Stretch());
        builder = &vorlApp::social::BuildLogoBuilder(root, scene::ui::widgets::Place::Center({500, 300}));
        Frames(1);
    }

    LogoBuilderPage* builder = nullptr;
};

TEST_F(LogoBuilderTest, ALogoStringReadsBackAndABrokenOneKeepsWhatWasSetBeforeTheFault)
{
    ASSERT_TRUE(builder->bound());
    EXPECT_EQ(builder->background->limit(), 6);
    EXPECT_EQ(builder->middle->limit(), 11);
    EXPECT_EQ(builder->foreground->limit(), 20);
    builder->SetImage("2.5.9");
    EXPECT_EQ(builder->GetCurrentImage(), "2.5.9");

    try {
        builder->SetImage("1.x.3");
        ADD_FAILURE() << "a part is no number";
    } catch (const vorlApp::ArgumentException& e) {
        // Finding the prefix at position 0 means the message starts with it; the wording after the
        // dash is left open.
        EXPECT_EQ(std::string(e.what()).rfind("cannot parse '1.x.3' - ", 0), 0u) << e.what();
    }
    // The parts are applied from left to right: the 1 was set before "x" failed, so 2.5.9 has
    // become 1.5.9.
    EXPECT_EQ(builder->GetCurrentImage(), "1.5.9");
    builder->SetImage("6.11.20");
    EXPECT_THROW(builder->SetImage("2.5"), vorlApp::ArgumentException) << "two numbers are no logo";
    // Both given numbers were taken before the third was missed, and the 20 of the earlier logo
    // stays.
    EXPECT_EQ(builder->GetCurrentImage(), "2.5.20");
}

TEST_F(LogoBuilderTest, TheSelectorsGoRoundTheirSetAndANumberBeyondItStartsAtAnEnd)
{
    auto& background = *builder->background.Get();
    // Inside 1 to 6 a click moves by one and wraps at the ends. From 9, 0 or -4 next lands on 1
    // and previous on 6, whichever side the number lies on.
    const struct {
        int from;
        int next;
        int previous;
    } cases[] = {{1, 2, 6}, {6, 1, 5}, {3, 4, 2}, {9, 1, 6}, {0, 1, 6}, {-4, 1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        background.SetActive(c.from);
        background.OnNextClick();
        EXPECT_EQ(background.active(), c.next);
        // The start is set again because the click on next has moved it.
        background.SetActive(c.from);
        background.OnPreviousClick();
        EXPECT_EQ(background.active(), c.previous);
    }
    builder->SetImage("6.11.20");
    builder->middle->OnNextClick();
    builder->foreground->OnNextClick();
    // Middle and foreground stood on their last numbers, 11 and 20, and wrap to 1; the background
    // was not clicked and keeps its 6.
    EXPECT_EQ(builder->GetCurrentImage(), "6.1.1") << "the preview follows";
}

} // namespace
