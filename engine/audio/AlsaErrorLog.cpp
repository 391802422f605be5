/*
 * Diverts ALSA's error reports on the current thread into a list and logs them as one warning.
 * Opening a scope installs Gather as the thread's handler, each report is formatted by Line, and
 * closing the scope puts the former handler back. Nested scopes share the list, which is logged
 * when the last one closes.
 */
#include "engine/audio/AlsaErrorLog.h"

#include "engine/platform/Log.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {
namespace {

using LocalHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, va_list args);
using SetLocalHandler = LocalHandler (*)(LocalHandler handler);

// The lines of the scopes open on this thread.
thread_local std::vector<std::string> gathered;
thread_local int openScopes = 0;

void Gather(const char* file, int line, const char* function, int err, const char* format, va_list args)
{
    char text[512];
    // Messages longer than 511 characters are cut.
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    gathered.push_back(AlsaErrorLog::Line(file, line, function, err, text));
}

// The library's setter of this thread's handler, or null when the library is not installed. It stays
// loaded: SDL keeps it for its driver.
SetLocalHandler Setter()
{
    // Looked up once per process; a failed lookup is remembered too.
    static const SetLocalHandler setter = []() -> SetLocalHandler {
        void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        return library ? reinterpret_cast<SetLocalHandler>(::dlsym(library, "snd_lib_error_set_local")) : nullptr;
    }();
    return setter;
}

} // namespace

AlsaErrorLog::AlsaErrorLog()
{
    SetLocalHandler set = Setter();
    if (!set)
        return;
    _active = true;
    // Kept for the destructor to restore, so nested scopes must close in reverse order, on the
    // thread that opened them.
    _previous = reinterpret_cast<void*>(set(&Gather));
    ++openScopes;
}

AlsaErrorLog::~AlsaErrorLog()
{
    if (!_active)
        return;
    Setter()(reinterpret_cast<LocalHandler>(_previous));
    if (--openScopes > 0)
        return;
    // The exchange empties the list, so the next scope doesn't repeat these lines.
    if (const std::string summary = Summary(std::exchange(gathered, {})); !summary.empty())
        Log::Warning(summary);
}

std::string AlsaErrorLog::Summary(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return {};
    std::string joined;
    for (const std::string& line : lines)
        joined += (joined.empty() ? "" : "; ") + line;
    return fmt::format("the sound library reported {} problem(s) while opening the device: {}", lines.size(), joined);
}

std::string AlsaErrorLog::Line(const char* file, int line, const char* function, int err, const std::string& message)
{
    std::string text = fmt::format("{}:{} ({}) {}", file ? file : "?", line, function ? function : "?", message);
    // Error codes may come with either sign: -2 and 2 give the same text.
    if (err != 0)
        text += fmt::format(": {}", std::strerror(err < 0 ? -err : err));
    return text;
}

} // namespace engine
