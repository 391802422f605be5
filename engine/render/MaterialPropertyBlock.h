#pragma once

#include "engine/render/ShaderProperties.h"

namespace engine {

// Values that one renderer draws with in place of its materials' own, without copying the
// materials: a per-object tint through "_Color", a picture or its offset and scale through
// "_MainTex". A renderer keeps a copy of the block it is given.
class MaterialPropertyBlock : public ShaderProperties {};

} // namespace engine
