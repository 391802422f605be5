/*
 * Turns an emblem string into three numbers and puts the matching sprites on three stacked images.
 * The string form only parses and checks, then hands over to the numeric form, which leaves the
 * drawing to a handler on the sprite registry's load event. A bad string throws before that
 * handler is replaced.
 */
#include "ui/widgets/SimpleLogo.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ResourceHolder.h"
#include "ui/widgets/DottedNumbers.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void SimpleLogo::SetData(std::string_view valueString)
{
    std::vector<int> numbers;
    try {
        numbers = DottedNumbers::Parse(valueString);
        if (numbers.size() < 3)
            throw std::invalid_argument("three numbers needed, " + std::to_string(numbers.size()) + " found");
    } catch (const std::exception& e) {
        throw vorlApp::ArgumentException("cannot parse '" + std::string(valueString) + "' - " + e.what());
    }
    SetData(numbers[0], numbers[1], numbers[2]);
}

void SimpleLogo::SetData(int background, int middle, int foreground)
{
    // The numbers are captured by value, as the handler may run after this call has returned. It
    // also captures this, so it must not run once the logo is gone; _loaded holds the
    // subscription.
    _loaded = ResourceHolder::LoadResourceEvent.Add([this, background, middle, foreground](ResourceHolder& resources) {
        if (engine::Image* image = backgroundImage.Get())
            image->SetSprite(resources.logoGroupBackgroundNamed.Item(background));
        if (engine::Image* image = middleImage.Get())
            image->SetSprite(resources.logoGroupMiddleNamed.Item(middle));
        if (engine::Image* image = foregroundImage.Get())
            image->SetSprite(resources.logoGroupForegroundNamed.Item(foreground));
    });
}

void SimpleLogo::Build(engine::GameObject& root)
{
    WidgetParts::Rect(root).SetSizeDelta({100, 100});
    auto layer = [&root](const char* name) -> engine::Image& {
        auto& image = WidgetParts::Stretched(name, root).GetGameObject().AddComponent<engine::Image>();
        // Keeps the upper layers from taking the taps meant for the background.
        image.SetRaycastTarget(false);
        return image;
    };
    auto& logo = root.AddComponent<SimpleLogo>();
    // The background catches the logo's taps and carries its tint.
    logo.backgroundImage = &WidgetParts::Stretched("Background", root).GetGameObject().AddComponent<engine::Image>();
    // Made after the background and before the foreground, since later siblings are drawn over
    // earlier ones.
    logo.middleImage = &layer("Middle");
    logo.foregroundImage = &layer("Foreground");
}

engine::Prefab SimpleLogo::Template()
{
    return engine::Prefab("SimpleLogo", &SimpleLogo::Build);
}

} // namespace scene::ui
