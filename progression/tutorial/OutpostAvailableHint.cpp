/*
 * Refuses the hint, uncompleted, while no outpost is available, and completes it at the first
 * accepted offer.
 */
#include "progression/tutorial/OutpostAvailableHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool OutpostAvailableHint::Init()
{
    if (!TutorialFacts::OutpostAvailable())
        return false;
    Complete();
    return true;
}

} // namespace vorlApp::tutorial
