/*
 * Hands out the version constant as a string view.
 */
#include "base/Version.h"

namespace vorlApp {

std::string_view AppVersion()
{
    return VERSION;
}

} // namespace vorlApp
