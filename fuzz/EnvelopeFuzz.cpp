// The answer envelope's reader, which takes the common envelope straight from the text, against the
// envelope's reading of the parsed value: the same answer or the same error for every input.
#include "FuzzSupport.h"

#include <string>

#include "core/HttpSocketResponse.h"

namespace {

using vorlApp::core::HttpSocketResponse;

std::string ByParsedValue(std::string_view text)
{
    auto json = engine::ParseJson(text);
    if (!json)
        return "error " + json.Error();
    try {
        return engine::Dump(engine::Json(json->get<HttpSocketResponse>()));
    } catch (const engine::CodecError& e) {
        return std::string("error ") + e.what();
    } catch (const nlohmann::json::exception& e) {
        return "error " + engine::DescribeJsonError(e);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    auto parsed = HttpSocketResponse::Parse(text);
    const std::string outcome = parsed ? engine::Dump(engine::Json(*parsed)) : "error " + parsed.Error();
    if (outcome != ByParsedValue(text))
        fuzz::Fail("the envelope read from the text differs from the parsed one");
    return 0;
}
