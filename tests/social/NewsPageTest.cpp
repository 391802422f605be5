/*
 * Runs the news page inside the fixture's window, from the request for the entry to the finished
 * column of texts and pictures. Open shows the window and answers "getNews"; the page then builds
 * its blocks and asks the installed downloader for the pictures. Those requests wait until a test
 * finishes them, so a test decides when a picture arrives and what it contains. Afterwards the
 * tests look at the blocks, the layout sizes, the log and the addresses handed to the device.
 */
#include "social/SocialPageFixture.h"
#include "social/FakeDownloader.h"

#include "engine/platform/DeviceServices.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/news/NewsImage.h"
#include "social/news/NewsPage.h"
#include "ui/Window.h"

#include <vector>

namespace worldtest {
namespace {

using vorlApp::social::NewsImage;
using vorlApp::social::NewsPage;

class NewsPageTest : public SocialPageTest {
protected:
    // Valid only while the news page is the current one, since the result of the cast is used
    // without a check.
    NewsPage& Page() { return *dynamic_cast<NewsPage*>(Current()); }
    // Opens the page and answers "getNews" with the entry.
    NewsPage& Open(engine::Json news)
    {
        scene::ui::Window::Show("news");
        Frames(1);
        auto sent = TakeRequests();
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].action, "getNews");
            Answer(sent[0].requestID, {{"status", "ok"}, {"news", std::move(news)}});
        }
        // The blocks are built in response to the answer, so a test may read them only after these
        // frames have passed.
        Frames(2);
        return Page();
    }
    static engine::Json Entry(const std::string& html, engine::Json dt = "2026-05-20T08:00:00Z")
    {
        // The title carries a tag on purpose, so that a test can see it shown as characters. A
        // null date leaves the key out of the entry.
        engine::Json entry = {{"title", "Winter <b>update</b>"}, {"message", html}};
        if (!dt.is_null())
            entry["dt"] = std::move(dt);
        return entry;
    }
    std::vector<engine::GameObject*> Blocks()
    {
        std::vector<engine::GameObject*> blocks;
        for (engine::GameObject& child : Page().contentContainer->Children())
            blocks.push_back(&child);
        return blocks;
    }
    // The index counts pictures alone: in a column of text, picture, text Picture(0) is the second
    // block. The count goes up only for a block with a NewsImage, because && skips the increment
    // for the others. An index past the last picture throws.
    NewsImage& Picture(std::size_t index)
    {
        std::size_t seen = 0;
        for (engine::GameObject* block : Blocks())
            if (auto* image = block->GetComponent<NewsImage>(); image && seen++ == index)
                return *image;
        throw std::logic_error("no picture " + std::to_string(index));
    }
    float ColumnWidth() { return Page().contentContainer->GetComponent<engine::RectTransform>()->Size().x; }

    InstalledDownloader downloads;
};

TEST_F(NewsPageTest, TheEntryBuildsItsBlocksAndItsTextAndTitleReadAsWritten)
{
    auto& page = Open(Entry("<p>&lt;b&gt;not bold&lt;/b&gt;</p><img src=\"http://127.0.0.1/a.png\"><p>after</p>"));
    EXPECT_FALSE(page.loadingHint->ActiveSelf());
    EXPECT_TRUE(page.newsDisplay->ActiveSelf());
    EXPECT_EQ(page._textHeadline->GetText(), engine::RichText::Literal("Winter <b>update</b>"));
    EXPECT_EQ(page._txtDate->GetText(), "5/20/2026 10:00 AM") << "Berlin's clock face";
    auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 3u);
    // Comparing the raw string would not tell a tag from text that looks like one. Reading it back
    // into runs does: the characters must be there and no run may be bold.
    const auto runs = engine::RichText::Read(blocks[0]->GetComponent<engine::Text>()->GetText());
    std::u32string shown;
    for (const auto& run : runs) {
        shown += run.text;
        EXPECT_FALSE(run.bold) << "the decoded tag is text, never a tag";
    }
    EXPECT_EQ(shown, U"\n<b>not bold</b>\n");
    ASSERT_EQ(downloads.downloader->pending.size(), 1u);
    EXPECT_EQ(downloads.downloader->pending[0].url, "http://127.0.0.1/a.png");
}

TEST_F(NewsPageTest, APictureIsAtMostAsWideAsTheColumnAndKeepsItsRatio)
{
    Open(Entry(R"(<img src="http://127.0.0.1/wide.png" width="2000"><img src="http://127.0.0.1/small.png"><img src="http://127.0.0.1/big.png"><img src="http://127.0.0.1/asked.png" width="100" height="999">)"));
    // Downloads are finished in the order of the img tags, so these real sizes belong to wide,
    // small, big and asked.
    for (auto [width, height] : {std::pair{400, 100}, std::pair{300, 150}, std::pair{3000, 1000}, std::pair{400, 200}})
        downloads.downloader->Finish({PngBytes(width, height), {}});
    const float column = ColumnWidth();
    // The small picture is expected at its own 300, which holds only in a column wider than that.
    ASSERT_GT(column, 300);
    struct Case {
        float width;
        float height;
    };
    // The width is the one asked for, or else the real one, cut to the column; the height follows
    // from the real ratio. The last picture is really 400x200 and asks for 100x999: its width
    // becomes 100, its height 100 * 200 / 400 = 50, and the 999 has no effect.
    const Case expected[] = {{column, column / 4}, {300, 150}, {column, column / 3}, {100, 50}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* layout = Picture(i)._layout.Get();
        EXPECT_FLOAT_EQ(layout->PreferredWidth(), expected[i].width) << i;
        EXPECT_FLOAT_EQ(layout->PreferredHeight(), expected[i].height) << i;
        // Only the layout is scaled; the texture keeps the width that was downloaded.
        EXPECT_EQ(Picture(i).img->GetSprite()->texture.Width(), i == 2 ? 3000 : i == 1 ? 300 : 400) << i;
    }
}

TEST_F(NewsPageTest, APictureThatCannotBeLoadedIsHiddenAndLoggedAndALinkedOneOpensItsAddress)
{
    Open(Entry(R"(<img src="http://127.0.0.1/gone.png"><img src="http://127.0.0.1/junk.png"><a href="https://example.org/w"><img src="http://127.0.0.1/ok.png"></a>)"));
    // Two ways to fail: a download that reports an error, and one that succeeds with bytes no
    // picture can be read from. Both must end in a hidden block and a line in the log.
    downloads.downloader->Finish({{}, "HTTP status 404"});
    downloads.downloader->Finish({"not a picture", {}});
    downloads.downloader->Finish({PngBytes(10, 10), {}});
    EXPECT_FALSE(Picture(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Picture(1).GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("news: the picture http://127.0.0.1/gone.png is left out: HTTP status 404"));
    EXPECT_TRUE(log.Contains("news: the picture http://127.0.0.1/junk.png is left out"));
    EXPECT_EQ(Picture(0).GetGameObject().GetComponent<engine::Button>(), nullptr);

    auto* button = Picture(2).GetGameObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // The picture itself is the button's graphic, so a tap anywhere on it counts.
    EXPECT_EQ(button->TargetGraphic(), Picture(2).img.Get());
    Tap(button);
    // The fake device records the address, which lets the test read what would have been opened.
    auto& device = dynamic_cast<engine::FakeDeviceServices&>(engine::DeviceServices::Instance());
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"https://example.org/w"}));
}

TEST_F(NewsPageTest, TheSameEntryIsNotBuiltAgainAndAnEmptyOneShowsTheHint)
{
    Open(Entry("<p>A</p>"));
    // The object's address is remembered to recognise it later. The second entry has other text
    // but the same date, so finding the same object shows that the date decides about rebuilding.
    // The request still goes out on the second opening; it is the building that is skipped.
    engine::GameObject* block = Blocks()[0];
    scene::ui::Window::Hide(false);
    Open(Entry("<p>A changed</p>"));
    ASSERT_EQ(Blocks().size(), 1u);
    EXPECT_EQ(Blocks()[0], block) << "same date: the column stays";

    scene::ui::Window::Hide(false);
    // An answer with an empty object as its news means there is no entry, and the column gives way
    // to the hint.
    auto& page = Open(engine::Json::object());
    EXPECT_TRUE(page.noNewsHint->ActiveSelf());
    EXPECT_FALSE(page.newsDisplay->ActiveSelf());
}

TEST_F(NewsPageTest, AnEntryWithoutADateBuildsWithAnEmptyDateAndAFaultKeepsTheEarlierBlocks)
{
    auto& page = Open(Entry(R"(<p>A</p><img src="http://127.0.0.1/a.png"><p>B <span style="color:#FF0000;">x</span></p>)", nullptr));
    EXPECT_EQ(page._txtDate->GetText(), "");
    Frames(1);
    auto blocks = Blocks();
    // The text "A" and the picture were complete when the span failed; "B" was not yet a block.
    ASSERT_EQ(blocks.size(), 2u) << "the text since the picture is lost";
    EXPECT_NE(blocks[1]->GetComponent<NewsImage>(), nullptr);
    EXPECT_TRUE(log.Contains("news: the entry ends early: a span colour the style does not read"));
}

} // namespace
} // namespace worldtest
