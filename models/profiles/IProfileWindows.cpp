/*
 * Keeps one registry for the profile windows, created on first use, and lends out the installed
 * entry as a non-owning pointer, null without one.
 */
#include "models/profiles/IProfileWindows.h"

namespace vorlApp::models::profiles {

engine::Registry<std::shared_ptr<IProfileWindows>>& IProfileWindows::Registry()
{
    static engine::Registry<std::shared_ptr<IProfileWindows>> registry{"profile windows"};
    return registry;
}

IProfileWindows* IProfileWindows::Instance()
{
    const std::shared_ptr<IProfileWindows>* installed = Registry().Installed();
    return installed ? installed->get() : nullptr;
}

} // namespace vorlApp::models::profiles
