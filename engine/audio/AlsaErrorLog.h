#pragma once

#include <string>
#include <vector>

namespace engine {

// ALSA's library writes its errors straight to stderr, in a form of its own ("ALSA lib pcm.c:...").
// While one lives, what the library reports on this thread (SDL opens its device here) is gathered
// instead and said as one warning when the scope ends; other threads keep the library's own
// handling, which keeps its device scans quiet. The library is only looked for when installed;
// without it nothing happens.
class AlsaErrorLog {
public:
    AlsaErrorLog();
    ~AlsaErrorLog();
    AlsaErrorLog(const AlsaErrorLog&) = delete;
    AlsaErrorLog& operator=(const AlsaErrorLog&) = delete;

    // Whether the library was found and its reports on this thread are gathered.
    bool Active() const { return _active; }

    // The one warning of the gathered lines; "" for none.
    static std::string Summary(const std::vector<std::string>& lines);
    // A line as the library reports it: "pcm.c:2666 (snd_pcm_open_noupdate) Unknown PCM default".
    static std::string Line(const char* file, int line, const char* function, int err, const std::string& message);

private:
    bool _active = false;
    void* _previous = nullptr;
};

} // namespace engine
