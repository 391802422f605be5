/*
 * Builds an error report from the caller's log entries, followed by two fields describing the
 * device.
 */
#include "core/actions/ReportClientError.h"

#include <sys/utsname.h>

#include "engine/platform/DeviceServices.h"

namespace vorlApp::core::actions {
namespace {

std::string OperatingSystem()
{
    utsname name{};
    // A failed uname leaves no usable fields, so the report still goes out with a bare "Linux".
    if (::uname(&name) != 0)
        return "Linux";
    // Gives, for instance, "Linux 5.10.0".
    return std::string(name.sysname) + " " + name.release;
}

} // namespace

ReportClientError::ReportClientError(const std::vector<std::pair<std::string, std::string>>& log)
    : AbstractUpdate<DefaultResult>("reportClientError")
{
    for (const auto& [name, value] : log)
        AddField(name, std::string_view(value));
    AddField("DeviceModel", engine::DeviceServices::Instance().DeviceModel());
    AddField("OSVersion", OperatingSystem());
}

} // namespace vorlApp::core::actions
