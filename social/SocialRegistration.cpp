#include "social/SocialRegistration.h"

#include "social/group/GroupRegistration.h"

namespace vorlApp::social {

void Register()
{
    RegisterGroups();
}

} // namespace vorlApp::social
