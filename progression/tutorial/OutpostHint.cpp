/*
 * Accepts the outpost window's hint at any offer and completes it at once.
 */
#include "progression/tutorial/OutpostHint.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool OutpostHint::Init()
{
    Complete();
    return true;
}

} // namespace vorlApp::tutorial
