/*
 * Lets the hint show whenever no group is known, including before the group model is loaded.
 */
#include "progression/tutorial/GroupWarSectorSolo.h"

#include "progression/tutorial/TutorialFacts.h"

namespace vorlApp::tutorial {

bool GroupWarSectorSolo::Init()
{
    return !TutorialFacts::HasGroup();
}

} // namespace vorlApp::tutorial
