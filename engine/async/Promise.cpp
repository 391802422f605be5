/*
 * Keeps the promise template's logging and its default error out of the header.
 */
#include "engine/async/Promise.h"

#include "engine/platform/Log.h"

#include <string>

namespace engine::detail {

void LogPromiseRejection(std::string_view where, const std::exception_ptr& error)
{
    try {
        // Rethrown because LogCurrentException works on the exception being handled; error must
        // not be null.
        std::rethrow_exception(error);
    } catch (...) {
        LogCurrentException(where);
    }
}

void WarnPromiseAlreadySettled()
{
    Log::Warning("promise already settled; the second resolve or reject is ignored");
}

std::exception_ptr MissingRejectionReason()
{
    return std::make_exception_ptr(std::runtime_error("promise rejected without an error"));
}

} // namespace engine::detail
