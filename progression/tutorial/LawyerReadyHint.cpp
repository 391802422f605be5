/*
 * Refuses the hint, leaving it uncompleted for a later offer, until the lawyer reaches level 1.
 */
#include "progression/tutorial/LawyerReadyHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool LawyerReadyHint::Init()
{
    if (TutorialFacts::BuildingLevel("lawyer") <= 0)
        return false;
    Complete();
    return true;
}

} // namespace vorlApp::tutorial
