/*
 * Counts running requests from the application's start and end events and turns the spinner on
 * after a delay. Show and Hide move the count, and at most one delayed call is pending at a time,
 * marked by _delayedShowActive. Disabling cancels that call but not the subscriptions, so the
 * count stays right for the next OnEnable.
 */
#include "ui/LoadingIndicator.h"

#include "core/App.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace scene::ui {

void LoadingIndicator::Awake()
{
    _started = vorlApp::App::OnStartRequest.Subscribe([this] { Show(); });
    _ended = vorlApp::App::OnEndRequest.Subscribe([this] { Hide(); });
}

void LoadingIndicator::OnEnable()
{
    if (_views > 0)
        StartDelayedShow();
}

void LoadingIndicator::OnDisable()
{
    // An inactive object's delayed calls end with it; a disabled one's are ended here alike.
    CancelInvoke(_delayedShow);
    // Must be cleared along with the call; left set, it would make StartDelayedShow return early
    // after the next OnEnable.
    _delayedShowActive = false;
}

void LoadingIndicator::OnDestroy()
{
    _started.Reset();
    _ended.Reset();
}

void LoadingIndicator::Show()
{
    ++_views;
    if (_views > 0)
        StartDelayedShow();
}

void LoadingIndicator::StartDelayedShow()
{
    // A second request at 0.2 s does not restart the wait: the spinner still comes 0.3 s after the
    // first.
    if (_delayedShowActive || !IsActiveAndEnabled())
        return;
    _delayedShowActive = true;
    _delayedShow = Invoke(SHOW_DELAY, [this] {
        _delayedShowActive = false;
        if (engine::GameObject* spinner = animation.Get()) {
            spinner->SetActive(true);
            // The line the window tests wait on.
            engine::Log::Info("loading indicator: spins");
        }
    });
}

void LoadingIndicator::Hide()
{
    if (_views == 0)
        return;
    if (--_views > 0)
        return;
    // A request that ends after 0.1 s lands here, and the spinner never flashes up.
    if (_delayedShowActive) {
        CancelInvoke(_delayedShow);
        _delayedShowActive = false;
    }
    if (engine::GameObject* spinner = animation.Get(); spinner && spinner->ActiveSelf()) {
        spinner->SetActive(false);
        engine::Log::Info("loading indicator: stops");
    }
}

} // namespace scene::ui
