/*
 * Fetches the current news entry whenever the page is enabled and switches between a loading hint,
 * the entry and a no-news hint. The result goes from OnEnable to OnNews, which picks the view and
 * calls UpdateData only when the column has to be rebuilt. UpdateData clears the column, sets date
 * and headline, and lets CreateNews turn the converted HTML into text and picture objects. The
 * date kept in _lastParse decides whether the next enabling can reuse the column.
 */
#include "social/news/NewsPage.h"

#include <exception>
#include <variant>

#include "engine/net/WebDownloads.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "social/news/HtmlChunks.h"
#include "social/news/NewsConverter.h"
#include "social/news/NewsImage.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {
namespace {

void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

} // namespace

std::string NewsPage::GetTitle() const
{
    return models::Localization::Get("news");
}

void NewsPage::OnEnable()
{
    SetShown(loadingHint, true);
    SetShown(newsDisplay, false);
    SetShown(noNewsHint, false);
    // The answer can arrive after the page is destroyed; the weak reference turns that case into a
    // no-op.
    engine::WeakRef<NewsPage> self = this;
    std::make_shared<core::actions::GetNews>()->Run([self](const core::actions::GetNews::Result& result) {
        if (NewsPage* page = self.Get())
            page->OnNews(result.news);
    });
}

void NewsPage::OnNews(const core::actions::GetNews::News& news)
{
    const bool empty = news.IsEmpty();
    SetShown(loadingHint, false);
    SetShown(newsDisplay, !empty);
    SetShown(noNewsHint, empty);
    // Neither the column nor _lastParse is touched here, so if the entry shown before comes back
    // with the same date, its column appears again without a rebuild.
    if (empty) {
        engine::Log::Info("news: there is no news");
        return;
    }
    // An entry without a date leaves _lastParse empty, so the first test fails and the column is
    // rebuilt on each answer. With a date, a second answer of the same date stops here and the
    // downloaded pictures stay.
    if (_lastParse && _lastParse == news.dt)
        return;
    UpdateData(news);
}

void NewsPage::UpdateData(const core::actions::GetNews::News& news)
{
    Clear();
    if (engine::Text* date = _txtDate.Get())
        date->SetText(news.dt ? engine::Culture::Current().FormatDate(*news.dt, engine::Culture::DateStyle::General, engine::TimeZoneChoice::Local)
                              : std::string());
    if (engine::Text* headline = _textHeadline.Get())
        headline->SetText(scene::ui::StringExtensions::Literal(news.title.value_or(std::string())));
    // An exception from conversion or building is logged and goes no further; blocks added before
    // it remain in the column.
    try {
        CreateNews(news.message.value_or(std::string()));
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("news: building the entry: ") + e.what());
    }
    // Set after a caught exception too, so the same dated entry is not built again on the next
    // opening.
    _lastParse = news.dt;
}

void NewsPage::Clear()
{
    if (engine::GameObject* column = contentContainer.Get())
        for (engine::GameObject& child : column->Children())
            engine::Object::Destroy(child);
}

void NewsPage::CreateNews(const std::string& html)
{
    engine::GameObject* column = contentContainer.Get();
    if (!column)
        return;
    // Checked before the conversion. Date and headline are already set by then, so an oversized
    // entry shows those two above an empty column.
    if (html.size() > HtmlChunks::MAX_HTML_BYTES) {
        engine::Log::Error("news: the entry's text of " + std::to_string(html.size()) + " bytes is too large to show");
        return;
    }
    const NewsConverter::Result converted = NewsConverter::Convert(html);
    std::size_t texts = 0;
    std::size_t pictures = 0;
    for (const NewsBlock& block : converted.blocks) {
        if (const auto* text = std::get_if<NewsText>(&block)) {
            engine::GameObject& object = engine::Object::Instantiate(textElement, column);
            if (auto* label = object.GetComponent<engine::Text>())
                label->SetText(text->text);
            ++texts;
            continue;
        }
        // NewsBlock holds either text or a picture, and text has already continued the loop, so
        // this std::get cannot throw.
        const auto& picture = std::get<NewsPicture>(block);
        engine::GameObject& object = engine::Object::Instantiate(imageElement, column);
        if (auto* image = object.GetComponent<NewsImage>()) {
            // Made at the first picture and then shared by later ones, also across rebuilds; an
            // entry of text alone creates none.
            if (!_downloads)
                _downloads = engine::WebDownloads::Make();
            // Has to come before SetImage, which starts the download at once and fails without a
            // downloader.
            image->downloads = _downloads;
            image->SetImage(picture.src, picture.width, picture.height, picture.link);
        }
        ++pictures;
    }
    // Reported after the loop, so the blocks converted before the fault are on screen all the
    // same.
    if (converted.error)
        engine::Log::Error("news: the entry ends early: " + *converted.error);
    engine::Log::Info("news: the entry shows " + std::to_string(texts) + " text blocks and " + std::to_string(pictures) + " pictures");
}

} // namespace vorlApp::social
