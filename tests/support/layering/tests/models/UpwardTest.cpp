// The layering check's fixture: a test of the models layer with the shared test support, its own
// layer and a header beside it.
#include "BelowTest.h"
#include "models/Below.h"
#include "support/CapturedLog.h"
