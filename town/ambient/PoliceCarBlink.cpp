/*
 * Toggles two lights on a repeating timer.
 */
#include "town/ambient/PoliceCarBlink.h"

#include "engine/render/Light.h"

namespace vorlApp::town {

void PoliceCarBlink::Start()
{
    // The lights start in opposite states; since each blink flips both, they stay opposite.
    redLight->SetEnabled(false);
    blueLight->SetEnabled(true);
    InvokeRepeating(0, 0.5, [this] { BlinkingRed(); });
}

void PoliceCarBlink::BlinkingRed()
{
    redLight->SetEnabled(!redLight->Enabled());
    blueLight->SetEnabled(!blueLight->Enabled());
}

} // namespace vorlApp::town
