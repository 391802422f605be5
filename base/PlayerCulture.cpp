/*
 * Holds the process-wide choice of culture behind PlayerCulture.
 */
#include "base/PlayerCulture.h"

#include "engine/platform/Culture.h"

namespace vorlApp::core {
namespace {

// Not owned: the culture must outlive its use here.
const engine::Culture* current = nullptr;

} // namespace

const engine::Culture& PlayerCulture::Current()
{
    return current ? *current : engine::Culture::Get("en-US");
}

void PlayerCulture::Set(const engine::Culture* culture)
{
    current = culture;
}

} // namespace vorlApp::core
