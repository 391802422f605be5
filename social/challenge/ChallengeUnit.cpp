/*
 * Shows one enemy count and tints its icon by the ratio of that count to the average.
 */
#include "social/challenge/ChallengeUnit.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vorlApp::social {

namespace {

constexpr engine::Color GREEN{0, 1, 0, 1};
constexpr engine::Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color RED{1, 0, 0, 1};

engine::Color Lerp(engine::Color a, engine::Color b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

engine::Color ChallengeUnit::Tint(int num, float avg)
{
    // A level whose counts average below one: nothing to compare with.
    if (avg <= 0)
        return engine::Color::WHITE;
    const float ratio = static_cast<float>(num) / avg;
    // 5 against an average of 10 gives 0.5, halfway from green to yellow.
    if (ratio < 0.975f)
        return Lerp(GREEN, YELLOW, ratio);
    // 15 against 10 gives 1.5, halfway from yellow to red; from twice the average on, the clamp in
    // Lerp keeps it fully red.
    if (ratio > 1.025f)
        return Lerp(YELLOW, RED, ratio - 1);
    return engine::Color::WHITE;
}

void ChallengeUnit::SetData(int num, float avg)
{
    if (unitNumText)
        unitNumText->SetText(std::to_string(num));
    if (unitIconImage)
        unitIconImage->SetColor(Tint(num, avg));
}

} // namespace vorlApp::social
