/*
 * Downloads one picture of the news column, decodes it as PNG and sizes its layout element to fit
 * the column. SetImage stores the request and starts the download; OnDownloaded later turns the
 * result into a sprite and a preferred size. Failures on this path end in Fail, which logs the
 * reason and hides the object. The fields img, _layout and downloads have to be set before
 * SetImage runs.
 */
#include "social/news/NewsImage.h"

#include <algorithm>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiController.h"

namespace vorlApp::social {

void NewsImage::SetImage(const std::string& imageUrl, int width, int height, const std::string& linkUrl)
{
    static_cast<void>(height);
    _url = imageUrl;
    _link = linkUrl;
    _requestedWidth = width;
    if (!linkUrl.empty()) {
        auto& button = GetGameObject().AddComponent<engine::Button>();
        button.SetTransition(engine::Selectable::Transition::ColorTint);
        engine::ColorBlock colors;
        colors.highlightedColor = scene::ui::UiController::HIGHLIGHTED_COLOR;
        colors.pressedColor = scene::ui::UiController::PRESSED_COLOR;
        button.SetColors(colors);
        button.SetTargetGraphic(img.Get());
        // The link is captured by value because the click comes long after the caller's string,
        // part of a local conversion result in NewsPage, is gone.
        button.OnClick().AddListener([link = linkUrl] {
            if (!engine::DeviceServices::Instance().OpenUrl(link))
                engine::Log::Warning("news: the picture's link could not be opened");
        });
    }
    // The address is stored by now, so the message Fail logs can name the picture.
    if (!downloads) {
        Fail("no downloader");
        return;
    }
    // The page may clear its column while the download runs; the weak reference then yields null
    // and the late result is dropped.
    engine::WeakRef<NewsImage> self = this;
    downloads->Get(imageUrl, [self](engine::WebDownloadResult result) {
        if (NewsImage* image = self.Get())
            image->OnDownloaded(std::move(result));
    });
}

// Uses the parent's width when it is above zero, then the object's own width, and 0 when neither
// has a rect.
float NewsImage::BaseWidth() const
{
    const engine::GameObject* column = GetGameObject().Parent();
    const auto* rect = column ? column->GetComponent<engine::RectTransform>() : nullptr;
    if (rect && rect->Size().x > 0)
        return rect->Size().x;
    const auto* own = GetGameObject().GetComponent<engine::RectTransform>();
    return own ? own->Size().x : 0;
}

void NewsImage::OnDownloaded(engine::WebDownloadResult result)
{
    if (!result.Ok())
        return Fail(result.error);
    auto bitmap = engine::ReadPng(result.body, MAX_PIXELS);
    if (!bitmap)
        return Fail(bitmap.Error());
    const std::shared_ptr<engine::Bitmap>& texture = *bitmap;
    const float textureWidth = static_cast<float>(texture->Width());
    const float aspect = textureWidth / static_cast<float>(texture->Height());
    if (engine::Image* image = img.Get()) {
        image->SetSprite(engine::Sprite::Whole(_url, texture));
        // The builder starts the image fully transparent, so without this colour the sprite would
        // stay invisible.
        image->SetColor(engine::Color::WHITE);
    }
    const float base = BaseWidth();
    // In a column 700 wide, a 1400x700 picture without a requested width gets min(1400, 700) = 700
    // and height 700 / 2 = 350; a request of 300 gives 300x150. A request may also enlarge a small
    // picture, up to the column. Only -1 counts as not given: other negative values end at 0 in
    // the next line.
    float width = _requestedWidth != -1 ? std::min(static_cast<float>(_requestedWidth), base) : std::min(textureWidth, base);
    width = std::max(width, 0.0f);
    if (engine::LayoutElement* layout = _layout.Get()) {
        layout->SetPreferredWidth(width);
        layout->SetPreferredHeight(width / aspect);
    }
    engine::Log::Info("news: a picture of " + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) + " shows " +
                      std::to_string(static_cast<int>(width)) + " wide");
}

void NewsImage::Fail(const std::string& why)
{
    engine::Log::Error("news: the picture " + _url + " is left out: " + why);
    GetGameObject().SetActive(false);
}

} // namespace vorlApp::social
