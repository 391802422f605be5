/*
 * Lets the hint show only to a group member, without completing it here.
 */
#include "progression/tutorial/GroupWarSectorGrouped.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool GroupWarSectorGrouped::Init()
{
    return TutorialFacts::HasGroup();
}

} // namespace vorlApp::tutorial
