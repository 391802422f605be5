/*
 * Resamples a picture in two passes, first along the rows and then down the columns, with the
 * weights of each axis worked out once by Spans. Colours are multiplied by alpha while they are
 * summed and divided by it at the end. DrawScaled resizes only when the size differs, then blends
 * the result into the target pixel by pixel.
 */
#include "engine/render/BitmapScaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// For one axis: which source pixels each target pixel covers, and by how much.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Target pixel t covers the source interval from t * scale to (t + 1) * scale, and a source pixel
// weighs as much as it overlaps that interval, divided by the total so that the weights add up to
// 1. Going from 3 pixels to 2, scale is 1.5: target 0 overlaps pixel 0 by 1 and pixel 1 by 0.5,
// which gives weights 2/3 and 1/3.
std::vector<Span> Spans(int sourceSize, int targetSize)
{
    std::vector<Span> spans(static_cast<std::size_t>(targetSize));
    const double scale = static_cast<double>(sourceSize) / targetSize;
    for (int t = 0; t < targetSize; ++t) {
        const double from = t * scale;
        const double to = (t + 1) * scale;
        Span& span = spans[static_cast<std::size_t>(t)];
        span.first = static_cast<int>(std::floor(from));
        // The end is exclusive: when to is exactly 3, the last pixel is 2. The min keeps a value
        // rounded slightly above sourceSize from reaching past the row.
        const int last = std::min(sourceSize - 1, static_cast<int>(std::ceil(to)) - 1);
        double total = 0;
        for (int s = span.first; s <= last; ++s) {
            const double w = std::min<double>(to, s + 1) - std::max<double>(from, s);
            span.weights.push_back(static_cast<float>(std::max(0.0, w)));
            total += std::max(0.0, w);
        }
        for (float& w : span.weights)
            w = total > 0 ? static_cast<float>(w / total) : 0.0f;
    }
    return spans;
}

std::uint8_t ToByte(float v)
{
    // Rounding errors in the sums can leave a value slightly above 1, which would wrap around in a
    // byte without the clamp. The bounds are long because lround returns long and std::clamp needs
    // one type.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

} // namespace

std::shared_ptr<Bitmap> ScaleBitmap(const Bitmap& source, int width, int height)
{
    auto target = std::make_shared<Bitmap>(width, height);
    const int sw = source.Width(), sh = source.Height();
    // Read back from the target because Bitmap raises sizes below 1 to 1. Spans divides by the
    // target size, so it must not be given a 0.
    const int tw = target->Width(), th = target->Height();
    const auto xs = Spans(sw, tw);
    const auto ys = Spans(sh, th);

    // The half-done picture: already the target's width, still the source's height.
    std::vector<Premultiplied> rows(static_cast<std::size_t>(tw) * static_cast<std::size_t>(sh));
    for (int y = 0; y < sh; ++y) {
        const Color32* line = source.Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sw);
        for (int x = 0; x < tw; ++x) {
            const Span& span = xs[static_cast<std::size_t>(x)];
            Premultiplied sum;
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const Color32 p = line[span.first + static_cast<int>(k)];
                // One factor carries both the weight and the alpha, so a clear pixel adds nothing
                // to any sum.
                const float a = p.a / 255.0f * span.weights[k];
                sum.r += p.r / 255.0f * a;
                sum.g += p.g / 255.0f * a;
                sum.b += p.b / 255.0f * a;
                sum.a += a;
            }
            rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(x)] = sum;
        }
    }
    for (int y = 0; y < th; ++y) {
        const Span& span = ys[static_cast<std::size_t>(y)];
        for (int x = 0; x < tw; ++x) {
            Premultiplied sum;
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const auto& p = rows[static_cast<std::size_t>(span.first + static_cast<int>(k)) * static_cast<std::size_t>(tw) +
                                     static_cast<std::size_t>(x)];
                sum.r += p.r * span.weights[k];
                sum.g += p.g * span.weights[k];
                sum.b += p.b * span.weights[k];
                sum.a += p.a * span.weights[k];
            }
            // Only clear pixels were covered. Skipping avoids a division by 0 and leaves the clear
            // pixel the target was created with.
            if (sum.a <= 0)
                continue;
            // Dividing by alpha restores the plain colour. Opaque red and a clear pixel at equal
            // weights sum to r 0.5 and a 0.5, which gives full red at alpha 128 rather than dark
            // red.
            target->SetPixel(x, y, {ToByte(sum.r / sum.a), ToByte(sum.g / sum.a), ToByte(sum.b / sum.a), ToByte(sum.a)});
        }
    }
    return target;
}

void DrawScaled(Bitmap& target, const Bitmap& source, int x, int y, int width, int height, float opacity)
{
    if (width <= 0 || height <= 0)
        return;
    // Declared outside the if so that the resized copy lives as long as picture points to it.
    std::shared_ptr<const Bitmap> scaled;
    const Bitmap* picture = &source;
    if (width != source.Width() || height != source.Height()) {
        scaled = ScaleBitmap(source, width, height);
        picture = scaled.get();
    }
    for (int py = 0; py < picture->Height(); ++py) {
        for (int px = 0; px < picture->Width(); ++px) {
            Color32 p = picture->GetPixel(px, py);
            // Changes a copy, so source stays as it is. Only alpha is scaled, since the colours
            // are not premultiplied: alpha 200 at opacity 0.5 becomes 100. BlendPixel drops
            // whatever falls outside the target.
            p.a = ToByte(p.a / 255.0f * opacity);
            target.BlendPixel(x + px, y + py, p);
        }
    }
}

} // namespace engine
