/*
 * Spends the hint at its first offer, then lets the lawyer's level decide whether it shows.
 */
#include "progression/tutorial/GroupNoLawyerHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool GroupNoLawyerHint::Init()
{
    Complete();
    return TutorialFacts::BuildingLevel("lawyer") <= 0;
}

} // namespace vorlApp::tutorial
