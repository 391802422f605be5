/*
 * Checks that messages ALSA reports while a device is opened are gathered and logged as one
 * warning when the outermost scope ends. A helper provokes a real failure in the installed
 * library, and the text helpers are then checked directly.
 */
#include "engine/audio/AlsaErrorLog.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "support/CapturedLog.h"

namespace {

using engine::AlsaErrorLog;

// What the library reports while a device that does not exist is opened on this thread.
void OpenMissingDevice()
{
    // Loaded at run time so that the test binary builds and starts without ALSA. The assertions
    // below need a function returning void.
    void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    using Open = int (*)(void** pcm, const char* name, int stream, int mode);
    auto open = reinterpret_cast<Open>(::dlsym(library, "snd_pcm_open"));
    ASSERT_NE(open, nullptr);
    void* pcm = nullptr;
    EXPECT_LT(open(&pcm, "vorl_no_such_device", 0, 0), 0);
}

TEST(AlsaErrorLog, WhatTheLibraryReportsWhileADeviceOpensIsOneWarning)
{
    testing_support::CapturedLog log;
    {
        AlsaErrorLog gathering;
        if (!gathering.Active())
            GTEST_SKIP() << "ALSA's library is not installed";
        {
            // Scopes nest: the outer one says what both gathered.
            AlsaErrorLog inner;
            OpenMissingDevice();
        }
        EXPECT_TRUE(log.lines.empty());
        OpenMissingDevice();
    }
    // Two failed opens, one in the inner scope and one after it, give a single line that counts 2.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines[0].second.rfind("the sound library reported 2 problem(s) while opening the device: ", 0), 0u)
        << log.lines[0].second;
    EXPECT_NE(log.lines[0].second.find("Unknown PCM vorl_no_such_device"), std::string::npos) << log.lines[0].second;

    EXPECT_EQ(AlsaErrorLog::Summary({}), "");
    // On Linux -2 is the negated ENOENT, whose system text is appended.
    EXPECT_EQ(AlsaErrorLog::Line("pcm.c", 2666, "snd_pcm_open_noupdate", -2, "Unknown PCM default"),
        "pcm.c:2666 (snd_pcm_open_noupdate) Unknown PCM default: No such file or directory");
}

} // namespace
