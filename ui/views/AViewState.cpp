#include "ui/views/AViewState.h"

#include <cctype>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "base/Debug.h"
#include "base/Errors.h"
#include "ui/views/ACameraController.h"
#include "ui/views/IView.h"

namespace scene {

AViewState::AViewState(IView& view, CameraStatePtr cameraState) : _view(&view), _cameraState(std::move(cameraState))
{
}

IView& AViewState::GetView() const
{
    IView* view = _view.Get();
    if (!view)
        throw vorlApp::InvalidOperationException("the view of " + ToString() + " is gone");
    return *view;
}

ACameraController& AViewState::GetViewCamera() const
{
    return GetView().GetCamera();
}

IViewState& AViewState::MakeSnapshot()
{
    _cameraState = GetViewCamera().GetState();
    return *this;
}

void AViewState::OnEnter(IViewState& origin)
{
    GetView().SetActive(true);
    DoEnter(origin);
    // Taken first: the action runs once even when it throws or sets a new one.
    if (auto enter = std::exchange(_customEnterAction, nullptr))
        enter();
}

void AViewState::OnLeave(IViewState& target)
{
    DoLeave(target);
    IView& view = GetView();
    if (&target.GetView() != &view)
        view.SetActive(false);
}

std::string AViewState::ToString() const
{
    return ClassName(*this) + (_customEnterAction ? "*" : "");
}

std::string AViewState::ClassName(const IViewState& state)
{
    // Namespaces are lower-case by the client's naming and classes upper-case, so the parts of the
    // qualified name that start with a capital are the class and the classes it is nested in.
    const std::string qualified = vorlApp::core::Debug::TypeName(typeid(state));
    std::string name;
    std::size_t start = 0;
    while (start <= qualified.size()) {
        std::size_t end = qualified.find("::", start);
        if (end == std::string::npos)
            end = qualified.size();
        std::string_view part(qualified.data() + start, end - start);
        if (!part.empty() && std::isupper(static_cast<unsigned char>(part.front()))) {
            if (!name.empty())
                name += '.';
            name += part;
        }
        start = end + 2;
    }
    return name.empty() ? qualified : name;
}

} // namespace scene
