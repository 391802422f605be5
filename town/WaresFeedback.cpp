/*
 * Logs a collection, starts its sound and its HUD animation, and emits Collected last, so
 * listeners run after both have been triggered.
 */
#include "town/WaresFeedback.h"

#include "base/Debug.h"
#include "ui/hud/TransferWaresAni.h"
#include "ui/sound/Sound.h"

#include <fmt/format.h>

namespace vorlApp::town {

void WaresFeedback::Play(const std::string& resource, std::int32_t amount, engine::Vector2 from)
{
    VORL_DEBUG_LOG(fmt::format("collected {} {} at ({}, {})", amount, resource, from.x, from.y));
    scene::sound::Sound::TRANSFER_WARES.Play();
    scene::ui::TransferWaresAni::Animate(resource, amount, from);
    Collected.Emit(resource, amount, from);
}

} // namespace vorlApp::town
