/*
 * Keeps the hint open until the player has rank points, then completes it as it is accepted.
 */
#include "progression/tutorial/PVPHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool PVPHint::Init()
{
    if (TutorialFacts::RankPoints() <= 0)
        return false;
    Complete();
    return true;
}

} // namespace vorlApp::tutorial
