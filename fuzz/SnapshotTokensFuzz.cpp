// The readers that take the large answers straight from the text against the readings of the
// parsed value they stand for: the rules catalogue and the texts (from_tokens against from_json),
// an answer body (DecodeResponse against ParseResponseBody and DecodeResponseModels), and the
// generic readers of engine/codec/JsonFromTokens.h. Each pair gives the same model or the same
// error.
#include "AnswerBodies.h"
#include "FuzzSupport.h"

#include <string>
#include <vector>

#include "core/actions/DefaultResult.h"
#include "core/actions/Response.h"
#include "engine/codec/JsonFromTokens.h"
#include "models/Constants.h"
#include "models/Localization.h"

namespace {

using engine::Json;
using engine::JsonTokenReader;
using vorlApp::core::actions::Response;
using vorlApp::core::actions::DefaultResult;

template<class T>
void CompareSnapshot(std::string_view text, const Json& parsed)
{
    T expected;
    from_json(parsed, expected);
    T actual;
    JsonTokenReader reader(text);
    if (!from_tokens(reader, reader.Next(), actual) || reader.Next() != JsonTokenReader::Token::End)
        fuzz::Fail("a snapshot that parses was refused");
    if (engine::Dump(Json(actual)) != engine::Dump(Json(expected)))
        fuzz::Fail("a snapshot read from the text differs from the parsed one");
}

template<class T>
void CompareTryGet(std::string_view text, const Json& parsed)
{
    T expected{};
    const bool expectedRead = engine::json_detail::TryGet(parsed, expected);
    T actual{};
    JsonTokenReader reader(text);
    const bool actualRead = engine::TryGetFromTokens(reader, reader.Next(), actual);
    if (actualRead != expectedRead || engine::Dump(Json(actual)) != engine::Dump(Json(expected)))
        fuzz::Fail("a value read from the text differs from the parsed one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool silenced = (fuzz::SilenceLog(), true);
    (void)silenced;
    const std::string_view text = fuzz::Text(data, size);
    fuzz::CompareAnswerBodies(
        text,
        [](const Response<DefaultResult>& response) {
            auto dump = [](const auto& model) { return model ? engine::Dump(Json(*model)) : std::string("none"); };
            return dump(response.con) + dump(response.i18n) + std::to_string(response.events.size())
                + response.result.status;
        },
        fuzz::AnswerLog::Ignored);

    auto parsed = engine::ParseJson(text);
    if (!parsed)
        return 0;
    CompareSnapshot<vorlApp::models::Constants>(text, *parsed);
    CompareSnapshot<vorlApp::models::Localization>(text, *parsed);
    CompareTryGet<std::vector<int>>(text, *parsed);
    CompareTryGet<std::vector<std::vector<float>>>(text, *parsed);
    CompareTryGet<engine::OrderedMap<int, std::string>>(text, *parsed);
    CompareTryGet<engine::OrderedMap<std::string, std::vector<unsigned>>>(text, *parsed);
    return 0;
}
