#include "models/profiles/IProfileWindows.h"

namespace vorlApp::models::profiles {
namespace {

std::shared_ptr<IProfileWindows>& Installed()
{
    static std::shared_ptr<IProfileWindows> windows;
    return windows;
}

} // namespace

void IProfileWindows::SetInstance(std::shared_ptr<IProfileWindows> windows)
{
    Installed() = std::move(windows);
}

IProfileWindows* IProfileWindows::Instance()
{
    return Installed().get();
}

} // namespace vorlApp::models::profiles
