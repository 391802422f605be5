#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {
class GameObject;
class OffscreenRenderBackend;
struct DrawnGraphic;
} // namespace engine

namespace roadtest {

// The contrast of two colours as the web's accessibility guidelines define it: the ratio of their
// relative luminances, each plus 0.05, the lighter over the darker (1 to 21). Alpha is ignored.
double ContrastRatio(engine::Color32 a, engine::Color32 b);

// The least contrast a text needs against what is under it: 4.5:1, or 3:1 from a size of 24. The
// size is in the canvas's units, the pixels the layout is made in (1280x720), as the guidelines'
// pixel is the layout's rather than the device's: a smaller window scales text and layout alike.
double RequiredContrast(double fontSize);

// One text whose colour does not stand out enough from what is drawn under it.
struct IllegibleText {
    // Its object's path below the root it was looked for under, the root's name first.
    std::string path;
    std::string text;
    engine::Color32 colour;
    engine::Color32 background;
    double ratio = 0;
    double required = 0;

    std::string Describe() const;
};

// Every drawn text below root whose colour, or the colour a colour tag gives a part of it, seen
// with its alpha over the median colour of the pixels under its rectangle in a frame drawn without
// texts, falls short of RequiredContrast for its size. Left out is what is not available now: the
// caption of a control that takes no input, and content a canvas group dims to half or less.
std::vector<IllegibleText> IllegibleTexts(const engine::GameObject& root, const std::vector<engine::DrawnGraphic>& drawn,
    const engine::OffscreenRenderBackend& withoutTexts);

} // namespace roadtest
