/*
 * Gives callers the installed user interface, or one shared silent instance when nothing or a null
 * pointer is installed, so they need no null check.
 */
#include "core/UserInterface.h"

namespace vorlApp::core {

engine::Registry<std::shared_ptr<IUserInterface>>& UserInterface::Registry()
{
    static engine::Registry<std::shared_ptr<IUserInterface>> registry{"user interface"};
    return registry;
}

IUserInterface& UserInterface::Instance()
{
    static SilentUserInterface none;
    const std::shared_ptr<IUserInterface>* ui = Registry().Installed();
    return ui && *ui ? **ui : none;
}

} // namespace vorlApp::core
