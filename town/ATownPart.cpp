/*
 * Holds the one registry of town part builders, made on first use.
 */
#include "town/ATownPart.h"

namespace vorlApp::town {

engine::Registry<ATownPart::Builder>& ATownPart::Registry()
{
    static engine::Registry<Builder> registry{"town parts"};
    return registry;
}

} // namespace vorlApp::town
