#include "social/SocialRegistration.h"

namespace vorlApp::social {

void Register()
{
}

} // namespace vorlApp::social
