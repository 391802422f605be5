/*
 * Refuses the hint, uncompleted, at gym level 0, and otherwise completes it as it is accepted.
 */
#include "progression/tutorial/TrainingHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool TrainingHint::Init()
{
    if (TutorialFacts::BuildingLevel("gym") == 0)
        return false;
    Complete();
    return true;
}

} // namespace vorlApp::tutorial
