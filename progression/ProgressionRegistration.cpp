#include "progression/ProgressionRegistration.h"

#include "progression/tutorial/Tutorial.h"

namespace vorlApp::progression {

void Register()
{
    constexpr const char* PROGRESSION = "progression";
    tutorial::Tutorial::Register(PROGRESSION);
}

} // namespace vorlApp::progression
