#include "TextContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/codec/Utf8.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace roadtest {
namespace {

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(engine::Color32 c)
{
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The text's colour as the frame shows it: blended over the background with its alpha.
engine::Color32 Over(engine::Color colour, float alpha, engine::Color32 background)
{
    const float a = std::clamp(colour.a * alpha, 0.0f, 1.0f);
    auto mix = [a](float top, std::uint8_t under) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(top, 0.0f, 1.0f) * 255 * a + under * (1 - a)));
    };
    return {mix(colour.r, background.r), mix(colour.g, background.g), mix(colour.b, background.b), 255};
}

// The part of the screen a graphic covers, in the frame's pixels from its top-left corner; empty
// when it is clipped away or off the frame.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelBox Covered(const engine::DrawnGraphic& graphic, int width, int height)
{
    engine::Rect r = graphic.bounds;
    float xMin = r.XMin(), yMin = r.YMin(), xMax = r.XMax(), yMax = r.YMax();
    if (graphic.clip) {
        xMin = std::max(xMin, graphic.clip->XMin());
        yMin = std::max(yMin, graphic.clip->YMin());
        xMax = std::min(xMax, graphic.clip->XMax());
        yMax = std::min(yMax, graphic.clip->YMax());
    }
    PixelBox box;
    box.x0 = std::max(0, static_cast<int>(std::floor(xMin)));
    box.x1 = std::min(width, static_cast<int>(std::ceil(xMax)));
    // Screen pixels count from the bottom, the frame's rows from the top.
    box.y0 = std::max(0, static_cast<int>(std::floor(static_cast<float>(height) - yMax)));
    box.y1 = std::min(height, static_cast<int>(std::ceil(static_cast<float>(height) - yMin)));
    return box;
}

// The median of each channel over the box.
engine::Color32 MedianColour(const engine::OffscreenRenderBackend& frame, const PixelBox& box)
{
    std::array<std::vector<std::uint8_t>, 3> channels;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const engine::Color32 c = frame.GetPixel(x, y);
            channels[0].push_back(c.r);
            channels[1].push_back(c.g);
            channels[2].push_back(c.b);
        }
    std::array<std::uint8_t, 3> median{};
    for (std::size_t k = 0; k < 3; ++k) {
        auto& values = channels[k];
        auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        median[k] = *middle;
    }
    return {median[0], median[1], median[2], 255};
}

bool Below(const engine::GameObject& object, const engine::GameObject& root)
{
    for (const engine::GameObject* at = &object; at; at = at->Parent())
        if (at == &root)
            return true;
    return false;
}

// The names from root down to the object, joined by "/".
std::string PathBelow(const engine::GameObject& object, const engine::GameObject& root)
{
    std::string path = object.Name();
    for (const engine::GameObject* at = &object; at != &root && at->Parent(); at = at->Parent())
        path = at->Parent()->Name() + "/" + path;
    return path;
}

// What is not available now: the caption of a control that takes no input (a bar that shows a
// value is a slider that takes none, and is no such control), and content that a canvas group
// dims to half or less, as the locked and disabled parts of a page are. The guidelines leave
// inactive controls out, and these are shown faint on purpose.
bool Inactive(const engine::GameObject& object)
{
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
        bool inactive = false;
        at->VisitComponents<engine::Selectable>([&inactive](engine::Selectable& control) {
            inactive = inactive || (control.Enabled() && !control.IsInteractable() && !dynamic_cast<engine::Slider*>(&control));
        });
        at->VisitComponents<engine::CanvasGroup>([&inactive](engine::CanvasGroup& group) {
            inactive = inactive || (group.Enabled() && group.Alpha() <= 0.5f);
        });
        if (inactive)
            return true;
    }
    return false;
}

bool Inked(const std::u32string& text)
{
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return c > U' ' && c != 0xA0 && c != 0x200B; });
}

std::string Hex(engine::Color32 c)
{
    return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

} // namespace

double ContrastRatio(engine::Color32 a, engine::Color32 b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double RequiredContrast(double fontPixels)
{
    return fontPixels >= 24 ? 3.0 : 4.5;
}

std::string IllegibleText::Describe() const
{
    return fmt::format("{} \"{}\": {} on {} is {:.2f}:1, needs {:.1f}:1", path, text, Hex(colour), Hex(background), ratio, required);
}

std::vector<IllegibleText> IllegibleTexts(const engine::GameObject& root, const std::vector<engine::DrawnGraphic>& drawn,
    const engine::OffscreenRenderBackend& withoutTexts)
{
    std::vector<IllegibleText> found;
    for (const engine::DrawnGraphic& graphic : drawn) {
        const auto* text = dynamic_cast<const engine::Text*>(graphic.graphic);
        if (!text || !Below(text->GetGameObject(), root) || graphic.alpha <= 0 || Inactive(text->GetGameObject()))
            continue;
        const PixelBox box = Covered(graphic, withoutTexts.Width(), withoutTexts.Height());
        if (box.Empty())
            continue;
        const engine::Color32 background = MedianColour(withoutTexts, box);
        const int size = text->LastImage().fontSizeUsed > 0 ? text->LastImage().fontSizeUsed : text->FontSize();
        std::optional<IllegibleText> worst;
        const auto runs = text->SupportRichText() ? engine::RichText::Read(text->GetText()) : engine::RichText::Plain(text->GetText());
        for (const engine::TextRun& run : runs) {
            if (!Inked(run.text))
                continue;
            const engine::Color32 shown = Over(run.color.value_or(text->GetColor()), graphic.alpha, background);
            const double ratio = ContrastRatio(shown, background);
            const double required = RequiredContrast(run.size.value_or(size));
            if (ratio >= required || (worst && worst->ratio / worst->required <= ratio / required))
                continue;
            std::string plain;
            for (char32_t c : run.text)
                engine::AppendUtf8(plain, c);
            worst = IllegibleText{PathBelow(text->GetGameObject(), root), plain, shown, background, ratio, required};
        }
        if (worst)
            found.push_back(std::move(*worst));
    }
    return found;
}

} // namespace roadtest
