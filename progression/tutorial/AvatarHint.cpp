/*
 * Accepts the avatar hint at any offer and completes it in the same call.
 */
#include "progression/tutorial/AvatarHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool AvatarHint::Init()
{
    Complete();
    return true;
}

} // namespace vorlApp::tutorial
