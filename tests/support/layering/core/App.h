#pragma once

// The layering check's fixture: a core header, which a core file may include.
#include "models/Below.h"
