/*
 * Switches one window between the search, create and own group pages. OnEnable picks the first
 * page from the user's state, and the click handlers switch later. ShowOnly serves the search and
 * create pages, while the own page goes through ShowMyGroup because it takes the war history flag.
 * That flag, gotoGroupWarsPage, is shared state: ShowGroupWars sets it, OnEnable passes it on and
 * ShowMyGroup clears it.
 */
#include "social/group/GroupPagesController.h"

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "models/User.h"
#include "social/group/CreatePage.h"
#include "social/group/GroupParts.h"
#include "social/group/MyGroupPage.h"
#include "social/group/SearchPage.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"
#include "ui/tutorial/ATutorialStep.h"

namespace vorlApp::social {

void GroupPagesController::ShowGroupWars()
{
    scene::ui::OverlayController* overlay = scene::ui::UiController::overlay();
    if (!overlay)
        return;
    // OnEnable reads the flag, so it has to be set before the window turns active to count for
    // this opening.
    overlay->ShowFullscreen<GroupPagesController>(TAG, [](GroupPagesController& window) { window.gotoGroupWarsPage = true; });
}

void GroupPagesController::OnEnable()
{
    auto user = models::User::instance();
    SearchPage* search = searchPage.Get();
    // The last test keeps a group handed over by ShowGroup in view even when the user has an own
    // group; without it the own page would replace it.
    if (!user || !user->hasGroup() || (search && search->IsShowingGroup()))
        ShowSearch();
    else
        ShowMyGroup(gotoGroupWarsPage);
}

void GroupPagesController::ShowOnly(engine::Component* page)
{
    // The others go off before the chosen page comes on. A null page leaves all three off, as
    // SetActive ignores null.
    for (engine::Component* each : {static_cast<engine::Component*>(searchPage.Get()), static_cast<engine::Component*>(createPage.Get()),
             static_cast<engine::Component*>(myGroupPage.Get())})
        if (each != page)
            GroupParts::SetActive(each, false);
    GroupParts::SetActive(page, true);
}

void GroupPagesController::ShowGroup(std::shared_ptr<const models::profiles::IGroupProfileable> group)
{
    if (SearchPage* search = searchPage.Get())
        search->ShowGroup(std::move(group));
}

void GroupPagesController::ShowSearch()
{
    ShowOnly(searchPage.Get());
    engine::Log::Info("group: the search page shows");
}

void GroupPagesController::ShowMyGroup(bool showGroupWarsPage)
{
    GroupParts::SetActive(searchPage.Get(), false);
    GroupParts::SetActive(createPage.Get(), false);
    // The own page is brought up by its own Show, which needs the flag, so only the other two are
    // handled above.
    if (MyGroupPage* page = myGroupPage.Get())
        page->Show(showGroupWarsPage);
    // A call with false leaves a pending request for the war history standing.
    if (showGroupWarsPage)
        gotoGroupWarsPage = false;
    engine::Log::Info("group: the own group page shows");
}

void GroupPagesController::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    Hide();
}

void GroupPagesController::OnShowSearchClick()
{
    scene::sound::Sound::BUTTON.Play();
    ShowSearch();
}

void GroupPagesController::OnShowCreateClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto user = models::User::instance();
    // On refusal the page that is open stays, and only the hint is offered.
    if (user && user->CanCreateGroup()) {
        ShowOnly(createPage.Get());
        engine::Log::Info("group: the create page shows");
        return;
    }
    // The hint shows again, however often it was seen.
    if (tutorial::ATutorialStep* step = tutorial::ATutorialStep::Find("groupNoLawyer")) {
        step->Reset();
        scene::ui::OverlayController::OfferHints({"groupNoLawyer"});
    } else {
        core::Debug::LogWarning("group: the hint \"groupNoLawyer\" is not built yet");
    }
}

void GroupPagesController::OnShowMyGroupClick(bool showGroupWarsPage)
{
    scene::sound::Sound::BUTTON.Play();
    ShowMyGroup(showGroupWarsPage);
}

} // namespace vorlApp::social
