#pragma once

#include <functional>

#include "engine/registry/Registry.h"

namespace vorlApp::map {

// The page of one group-war sector ("groupWarSectorDetails") belongs to the group wars above the
// map; the map opens it for a sector index through the opener they install here. Without one the
// window is asked for by its tag alone.
using GroupWarSectorPageOpener = std::function<void(int index)>;

engine::Registry<GroupWarSectorPageOpener>& GroupWarSectorPage();

// Opens the page of the war's sector i.
void OpenGroupWarSectorPage(int index);

} // namespace vorlApp::map
