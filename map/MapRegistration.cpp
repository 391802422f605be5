#include "map/MapRegistration.h"

namespace vorlApp::map {

void Register()
{
}

} // namespace vorlApp::map
