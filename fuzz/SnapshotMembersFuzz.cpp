// The snapshots read by their member lists (the town, the map, the wares and the global state)
// straight from the text (from_tokens) against the reading of the parsed snapshot (from_json),
// and an answer body carrying them (DecodeResponse against ParseResponseBody and
// DecodeResponseModels): each pair gives the same model, the same error and the same log lines.
#include "AnswerBodies.h"
#include "FuzzSupport.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ServerClock.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/Response.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "models/All.h"
#include "models/Map.h"
#include "models/Town.h"
#include "models/Wares.h"

namespace {

using engine::Json;
using engine::JsonTokenReader;
using engine::LogHold;
using vorlApp::core::actions::DefaultResult;
using vorlApp::core::actions::Response;

// The model as written, but for the wares' version, which counts the readings.
template<class T>
std::string Written(const T& model)
{
    Json json(model);
    if constexpr (std::is_same_v<T, vorlApp::models::Wares>)
        json["version"] = model.version == -1 ? "none" : "counted";
    return engine::Dump(json);
}

template<class T>
void CompareSnapshot(std::string_view text, const Json& parsed)
{
    T expected;
    std::vector<LogHold::Line> expectedLines;
    {
        LogHold hold;
        from_json(parsed, expected);
        expectedLines = hold.Take();
    }
    T actual;
    LogHold hold;
    JsonTokenReader reader(text);
    if (!from_tokens(reader, reader.Next(), actual) || reader.Next() != JsonTokenReader::Token::End)
        fuzz::Fail("a snapshot that parses was refused");
    if (Written(actual) != Written(expected))
        fuzz::Fail("a snapshot read from the text differs from the parsed one");
    if (hold.Take() != expectedLines)
        fuzz::Fail("a snapshot read from the text logs otherwise than the parsed one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A running job's completed count follows the server clock: it stands still here, so that the
    // two readings of one job agree.
    static const bool ready = (fuzz::SilenceLog(), vorlApp::core::ServerClock::SetDeviceClock(std::make_shared<engine::ManualClock>()), true);
    (void)ready;
    const std::string_view text = fuzz::Text(data, size);
    fuzz::CompareAnswerBodies(
        text,
        [](const Response<DefaultResult>& response) {
            auto written = [](const auto& model) { return model ? Written(*model) : std::string("none"); };
            return written(response.town) + written(response.map) + written(response.wares) + written(response.all)
                + response.result.status;
        },
        fuzz::AnswerLog::Compared);

    auto parsed = engine::ParseJson(text);
    if (!parsed)
        return 0;
    CompareSnapshot<vorlApp::models::Town>(text, *parsed);
    CompareSnapshot<vorlApp::models::Map>(text, *parsed);
    CompareSnapshot<vorlApp::models::Wares>(text, *parsed);
    CompareSnapshot<vorlApp::models::All>(text, *parsed);
    return 0;
}
