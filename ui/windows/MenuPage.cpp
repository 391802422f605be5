/*
 * Handles the buttons of the menu page. Each click handler plays the button sound first and then
 * hands over to the part of the game that does the work: another window, the overlay's fullscreen
 * layer, an external site or the game controller. The page keeps no state of its own here. Most
 * targets are looked up at the moment of the click, and where one can be null the click ends with
 * the sound.
 */
#include "ui/windows/MenuPage.h"

#include "core/App.h"
#include "engine/platform/Culture.h"
#include "models/Localization.h"
#include "models/User.h"
#include "models/profiles/UserHelpers.h"
#include "ui/GameController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/windows/AProfileWindow.h"

namespace scene::ui {
namespace {

void OpenFullscreen(const std::string& tag)
{
    // Without an overlay nothing opens and no error is raised, unlike FullscreenWindow::Show,
    // which throws.
    if (OverlayController* overlay = UiController::overlay())
        overlay->ShowFullscreen(tag);
}

void OpenSite(const std::string& type)
{
    if (vorlApp::App* app = vorlApp::App::instance())
        app->OpenExternalSite(type);
}

} // namespace

std::string MenuPage::GetTitle() const
{
    return vorlApp::models::Localization::Get("game.menu");
}

std::string MenuPage::LocalSite(const std::string& kind)
{
    // The sites are told apart by German or not: "imprint" becomes "imprint_de" for German, and
    // "imprint_en" for French as well as for English.
    return kind + (engine::Culture::Current().TwoLetterLanguage() == "de" ? "_de" : "_en");
}

void MenuPage::Open()
{
    sound::Sound::BUTTON.Play();
    Window::Show(TAG);
}

void MenuPage::OnContentButtonClick(const std::string& contentTag)
{
    sound::Sound::BUTTON.Play();
    // The tag comes from the button, so a new content button needs no handler of its own, only the
    // tag of its window.
    Window::Show(contentTag);
}

void MenuPage::OnShowProfileClick()
{
    sound::Sound::BUTTON.Play();
    // With no user there is no profile to show, so the click does nothing more.
    if (auto user = vorlApp::models::User::instance())
        vorlApp::models::profiles::UserHelpers::DisplayProfile(*user);
}

void MenuPage::OnShowAchievementsClick()
{
    sound::Sound::BUTTON.Play();
    // The callback picks the page inside the window. It uses the abstract AProfileWindow, so the
    // menu does not depend on the class that implements it.
    if (OverlayController* overlay = UiController::overlay())
        overlay->ShowFullscreen<AProfileWindow>(AProfileWindow::TAG, [](AProfileWindow& window) { window.ShowAchievements(); });
}

void MenuPage::OnShowQuestsClick()
{
    sound::Sound::BUTTON.Play();
    OpenFullscreen("quests");
}

void MenuPage::OnOpenExternalClick(const std::string& type)
{
    sound::Sound::BUTTON.Play();
    // The type goes through as given, without the language suffix that the imprint and legal
    // buttons add.
    OpenSite(type);
}

void MenuPage::OnShowImprintClick()
{
    sound::Sound::BUTTON.Play();
    OpenSite(LocalSite("imprint"));
}

void MenuPage::OnShowLegalClick()
{
    sound::Sound::BUTTON.Play();
    OpenSite(LocalSite("legal"));
}

void MenuPage::OnLogoutButtonClick()
{
    sound::Sound::BUTTON.Play();
    // Require returns a reference, so there is no null case to skip here as there is in the
    // handlers above.
    GameController::Require().Logout();
}

} // namespace scene::ui
