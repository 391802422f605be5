/*
 * Builds the object tree of the news page and wires it into the NewsPage fields. Two prefabs, a
 * wrapping text block and an image block, serve as templates that the page instantiates into its
 * scroll column for each entry. The fixed parts are a display with headline, date and column, and
 * two hints that take its place while loading or without news.
 */
#include "social/news/NewsPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "social/news/NewsImage.h"
#include "social/news/NewsPage.h"
#include "social/parts/SocialParts.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// Starting width of both block kinds. NewsImage falls back to it when the column reports no width.
constexpr float COLUMN_WIDTH = 680;
const engine::Color DATE_INK{0.35f, 0.35f, 0.35f, 1};

// The height of 30 is only a start: text wraps at the block's width and may overflow downwards.
// Rich text has to be on, since the converter delivers its styling as tags.
void BuildTextBlock(engine::GameObject& root)
{
    root.AddComponent<engine::RectTransform>().SetSizeDelta({COLUMN_WIDTH, 30});
    auto& text = widgets::AddText(root, "", 22, engine::TextAnchor::UpperLeft, SocialParts::INK);
    text.SetResizeTextForBestFit(false);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    text.SetSupportRichText(true);
    root.AddComponent<engine::LayoutElement>().SetFlexibleWidth(1);
}

void BuildImageBlock(engine::GameObject& root)
{
    root.AddComponent<engine::RectTransform>().SetSizeDelta({COLUMN_WIDTH, 1});
    auto& image = root.AddComponent<NewsImage>();
    // Nothing shows until the picture is there.
    image.img = &widgets::AddImage(root, "white", {1, 1, 1, 0});
    image.img->SetType(engine::Image::Type::Simple);
    auto& layout = root.AddComponent<engine::LayoutElement>();
    // A 1x1 placeholder keeps the column nearly free of gaps until NewsImage sets the real size
    // after the download.
    layout.SetPreferredWidth(1);
    layout.SetPreferredHeight(1);
    image._layout = &layout;
}

} // namespace

NewsPage& BuildNewsPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("NewsPage", content, Place::Center({740, 400}));
    object.SetTag(NewsPage::TAG);
    // Hidden before the page component is added, so the page is not on show while the fields that
    // OnEnable works with are still being wired.
    object.SetActive(false);
    auto& page = object.AddComponent<NewsPage>();
    page.textElement = engine::Prefab("NewsText", &BuildTextBlock);
    page.imageElement = engine::Prefab("NewsImage", &BuildImageBlock);

    auto& display = widgets::Rect("NewsDisplay", object, Place::Stretch());
    page._textHeadline = &SocialParts::TextAt("Headline", display, {{0, 1}, {1, 1}, {-40, 40}, {0, -26}}, 28, engine::TextAnchor::MiddleLeft, SocialParts::INK);
    page._textHeadline->SetFontStyle(engine::FontStyle::Bold);
    page._txtDate = &SocialParts::TextAt("Date", display, {{0, 1}, {1, 1}, {-40, 22}, {0, -58}}, 16, engine::TextAnchor::MiddleLeft, DATE_INK);
    // Below the headline and date: with a centred pivot and the page's height of 400, the column
    // is 400 - 84 = 316 high and its middle lies 200 + 37 = 237 below the top, so it spans 79 to
    // 395. The date line above it ends at 58 + 11 = 69.
    engine::GameObject& column = SocialParts::ScrollColumn("Content", display, {{0, 0}, {1, 1}, {-40, -84}, {0, -37}}, 8);
    // Not null, because ScrollColumn adds this group to the object it returns. The change affects
    // this column alone.
    auto* layout = column.GetComponent<engine::VerticalLayoutGroup>();
    // Pictures keep their own width, centred; text blocks stretch over the column.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    page.contentContainer = &column;
    display.SetActive(false);
    page.newsDisplay = &display;

    // Left active while the display and the other hint start hidden, the same state OnEnable sets.
    page.loadingHint = &SocialParts::Hint("LoadingHint", object, "loading");
    page.noNewsHint = &SocialParts::Hint("NoNewsHint", object, "news.none");
    page.noNewsHint->SetActive(false);
    return page;
}

} // namespace vorlApp::social
