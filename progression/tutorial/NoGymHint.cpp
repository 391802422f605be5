/*
 * Completes the hint before looking at the gym, so that a refused offer spends it too.
 */
#include "progression/tutorial/NoGymHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool NoGymHint::Init()
{
    Complete();
    return TutorialFacts::BuildingLevel("gym") <= 0;
}

} // namespace vorlApp::tutorial
