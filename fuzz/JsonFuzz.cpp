// The JSON reader every answer, push and file goes through, and the writer that sends it back.
#include "FuzzSupport.h"

#include "engine/codec/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    auto json = engine::ParseJson(fuzz::Text(data, size));
    if (!json)
        return 0;
    const std::string text = engine::Dump(*json);
    auto again = engine::ParseJson(text);
    if (!again)
        fuzz::Fail("the writer's text does not read back");
    if (engine::Dump(*again) != text)
        fuzz::Fail("a value written, read and written again changed");
    return 0;
}
