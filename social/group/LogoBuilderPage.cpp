/*
 * Turns a group logo into a string and back by way of three layer selectors, and draws the result
 * in the preview. The selectors hold the numbers; this page keeps no copy, so the string and the
 * preview are both read from them. The selectors get their pictures only when the sprite registry
 * has loaded, but numbers can be set before that and are drawn on binding.
 */
#include "social/group/LogoBuilderPage.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "base/Errors.h"
#include "models/Localization.h"
#include "social/group/LogoLayerSelector.h"
#include "ui/ResourceHolder.h"
#include "ui/widgets/SimpleLogo.h"

namespace vorlApp::social {
namespace {

// The part's integer, or std::invalid_argument naming it.
int PartOf(std::string_view part)
{
    int value = 0;
    const char* end = part.data() + part.size();
    auto [stop, error] = std::from_chars(part.data(), end, value);
    // The whole part must be the number: "12a" stops at the "a" and is refused, as are "+3", " 3",
    // an empty part and a number too large for int. "-3" passes.
    if (part.empty() || error != std::errc() || stop != end)
        throw std::invalid_argument("'" + std::string(part) + "' is not an integer");
    return value;
}

} // namespace

void LogoBuilderPage::Awake()
{
    Bind();
}

void LogoBuilderPage::Start()
{
    Bind();
}

void LogoBuilderPage::Bind()
{
    // Not before the builder has wired the selectors.
    if (_init || _loaded || !background || !middle || !foreground)
        return;
    _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([this](scene::ui::ResourceHolder& resources) {
        using Holder = scene::ui::ResourceHolder;
        if (LogoLayerSelector* selector = background.Get())
            selector->Init(*this, resources, &Holder::logoGroupBackgroundNamed);
        if (LogoLayerSelector* selector = middle.Get())
            selector->Init(*this, resources, &Holder::logoGroupMiddleNamed);
        if (LogoLayerSelector* selector = foreground.Get())
            selector->Init(*this, resources, &Holder::logoGroupForegroundNamed);
        // From here on bound() is true. Init has drawn each selector with the number it already
        // held, so the preview can follow.
        _init = true;
        RefreshPreview();
    });
}

std::string LogoBuilderPage::GetCurrentImage() const
{
    auto number = [](const engine::WeakRef<LogoLayerSelector>& selector) {
        // A missing selector counts as 1, the number a selector starts with: 3, none and 12 give
        // "3.1.12".
        return std::to_string(selector ? selector->active() : 1);
    };
    return number(background) + "." + number(middle) + "." + number(foreground);
}

void LogoBuilderPage::SetImage(std::string_view imageString)
{
    Bind();
    // The order of the numbers in the string, which is not the order in which the header declares
    // the selectors.
    const engine::WeakRef<LogoLayerSelector>* layers[] = {&background, &middle, &foreground};
    std::size_t start = 0;
    try {
        for (std::size_t i = 0; i < 3; ++i) {
            // Only reached when the part before had no dot after it: "3.7" leaves start at 4, past
            // its size of 3, and fails with "2 found". "3.7." instead leaves start at its size,
            // and the empty third part is refused by PartOf.
            if (start > imageString.size())
                throw std::invalid_argument("three numbers needed, " + std::to_string(i) + " found");
            const std::size_t dot = imageString.find('.', start);
            const int value = PartOf(imageString.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
            if (LogoLayerSelector* selector = layers[i]->Get())
                selector->SetActive(value);
            // For "3.7.12" the parts start at 0, 2 and 4. Without a further dot, start goes one
            // past the size to mark the end.
            start = dot == std::string_view::npos ? imageString.size() + 1 : dot + 1;
        }
    } catch (const std::invalid_argument& e) {
        throw ArgumentException("cannot parse '" + std::string(imageString) + "' - " + e.what());
    }
    RefreshPreview();
}

void LogoBuilderPage::RefreshPreview()
{
    scene::ui::SimpleLogo* logo = preview.Get();
    if (!logo)
        return;
    auto number = [](const engine::WeakRef<LogoLayerSelector>& selector) { return selector ? selector->active() : 1; };
    logo->SetData(number(background), number(middle), number(foreground));
}

std::string LogoBuilderPage::GetTitle() const
{
    return models::Localization::Get("profile.editLogo");
}

} // namespace vorlApp::social
