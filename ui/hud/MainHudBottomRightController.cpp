/*
 * Answers the menu, duel and shop buttons: each handler plays the click first, then opens its
 * target through HudActions.
 */
#include "ui/hud/MainHudBottomRightController.h"

#include "ui/GameController.h"
#include "ui/OverlayController.h"
#include "ui/hud/HudActions.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

void MainHudBottomRightController::OnShowMainMenuClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowWindow("menu");
}

void MainHudBottomRightController::OnOpenPvpClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::Logged("duel", [] {
        // No game controller, no duel page: the tap then ends with the sound.
        if (GameController* root = GameController::Instance())
            root->ShowPvPDetails();
    });
}

void MainHudBottomRightController::OnOpenShopClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::Logged("shop", [] {
        // Looked up at the tap, not stored, so no stale pointer is kept.
        if (OverlayController* overlay = OverlayController::Current())
            overlay->ShowShop("shop_items", false);
    });
}

} // namespace scene::ui
