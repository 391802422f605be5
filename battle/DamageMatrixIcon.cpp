/*
 * Turns a power ratio into the text and colour of one matrix cell. The larger side of the text
 * carries the number, so 0.5 reads "1 : 2" and 2.5 reads "2.5 : 1". An even or missing ratio is
 * white, which also clears the colour of an earlier result.
 */
#include "battle/DamageMatrixIcon.h"

#include <algorithm>
#include <cmath>

#include "base/PlayerCulture.h"
#include "engine/platform/Culture.h"
#include "engine/scene/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace battle {
namespace {

constexpr engine::Color RED{1, 0, 0, 1};
constexpr engine::Color YELLOW{1, 1, 0, 1};
constexpr engine::Color GREEN{0, 1, 0, 1};

} // namespace

std::string DamageMatrixIcon::OneDecimal(double value)
{
    // In the default rounding mode halves go to the even digit, so 1.25 becomes 1.2.
    const double rounded = std::nearbyint(value * 10) / 10;
    std::string text = vorlApp::core::PlayerCulture::Current().FormatFixed(rounded, 1);
    const std::string& separator = vorlApp::core::PlayerCulture::Current().DecimalSeparator();
    // The ending is built with the player's own separator, so 2.04 becomes "2" whether the culture
    // writes a point or a comma.
    const std::string zero = separator + "0";
    if (text.size() >= zero.size() && text.compare(text.size() - zero.size(), zero.size(), zero) == 0)
        text.erase(text.size() - zero.size());
    return text;
}

void DamageMatrixIcon::SetRatio(float ratio, float min, float max)
{
    engine::Color color = engine::Color::WHITE;
    std::string text = "1 : 1";
    if (ratio < 1) {
        color = engine::Color::Lerp(RED, YELLOW, std::clamp(ratio - min, 0.0f, 1.0f));
        text = "1 : " + OneDecimal(1.0 / ratio);
    } else if (ratio > 1) {
        // With a max of 3, a ratio of 2 lies halfway to green. The test on max avoids dividing by
        // zero.
        color = engine::Color::Lerp(YELLOW, GREEN, max > 1 ? (ratio - 1) / (max - 1) : 1.0f);
        text = OneDecimal(ratio) + " : 1";
    }
    if (unitIcon)
        unitIcon->SetColor(color);
    if (ratioText)
        ratioText->SetText(text);
}

void DamageMatrixIcon::SetMissing()
{
    if (unitIcon)
        unitIcon->SetColor(engine::Color::WHITE);
    if (ratioText)
        ratioText->SetText("\u2013");
}

} // namespace battle

namespace battle {

void DamageMatrixIcon::SetPicture(const vorlApp::models::Picture& picture)
{
    if (unitIcon)
        unitIcon->SetSprite(picture);
}

} // namespace battle
