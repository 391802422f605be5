#pragma once

// The layering check's fixture: a model header that reaches up into the core.
#include "core/App.h"
#include "models/Below.h"
