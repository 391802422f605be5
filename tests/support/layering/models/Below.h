#pragma once

// The layering check's fixture: includes of the file's own layer, the layers below it and the
// standard library, none of which the check reports.
#include <vector>

#include "base/Errors.h"
#include "engine/event/Event.h"
#include "models/Models.h"
