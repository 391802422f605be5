#include "core/UserInterface.h"

#include <utility>

namespace vorlApp::core {
namespace {

std::shared_ptr<IUserInterface>& Installed()
{
    static std::shared_ptr<IUserInterface> ui;
    return ui;
}

} // namespace

IUserInterface& UserInterface::Instance()
{
    static SilentUserInterface none;
    IUserInterface* ui = Installed().get();
    return ui ? *ui : none;
}

std::shared_ptr<IUserInterface> UserInterface::SetInstance(std::shared_ptr<IUserInterface> ui)
{
    return std::exchange(Installed(), std::move(ui));
}

} // namespace vorlApp::core
