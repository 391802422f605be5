#pragma once

#include "map/Region.h"

namespace vorlApp::map {

// One clickable sector of a region (object tag "sector") or of the group-war region
// ("groupWarSector"); coloured like a region.
class Sector final : public Region {};

} // namespace vorlApp::map
