#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "core/Version.h"
#include "engine/platform/Log.h"

namespace {

std::optional<std::string> GetEnv(const char* name)
{
    if (const char* v = std::getenv(name))
        return std::string(v);
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = vorlApp::ParseOptions(args, vorlApp::Environment{&GetEnv});
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vorl: %s\n%s", parsed.error.c_str(), vorlApp::UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(vorlApp::UsageText().c_str(), stdout);
        return 0;
    }
    for (const auto& warning : parsed.warnings)
        engine::Log::Warning(warning);

    std::printf("vorl %s\n%s", vorlApp::VERSION, vorlApp::DescribeOptions(parsed.options).c_str());
    std::fflush(stdout);
    return 0;
}
