/*
 * Accepts the energy hint and completes it only while the energy level is below 1.
 */
#include "progression/tutorial/EnergyHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool EnergyHint::Init()
{
    if (TutorialFacts::EnergyLevel() >= 1)
        return false;
    Complete();
    return true;
}

} // namespace vorlApp::tutorial
