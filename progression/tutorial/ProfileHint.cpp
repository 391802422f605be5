/*
 * Accepts the profile hint at any offer and completes it in the same call.
 */
#include "progression/tutorial/ProfileHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool ProfileHint::Init()
{
    Complete();
    return true;
}

} // namespace vorlApp::tutorial
