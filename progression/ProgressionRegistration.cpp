#include "progression/ProgressionRegistration.h"

namespace vorlApp::progression {

void Register()
{
}

} // namespace vorlApp::progression
