/*
 * Decodes one answer text along two roads and compares them as strings. Outcome turns each run
 * into such a string, from the summary or the error plus any held log lines, so one comparison
 * covers them all.
 */
#include "AnswerBodies.h"

#include "FuzzSupport.h"

#include "core/actions/AbstractUpdate.h"
#include "engine/platform/Log.h"

#include <exception>
#include <optional>
#include <typeinfo>

namespace fuzz {
namespace {

using vorlApp::core::actions::DefaultResult;
using vorlApp::core::actions::Response;

std::string Outcome(const std::function<Response<DefaultResult>()>& decode, const AnswerSummary& summary, AnswerLog log)
{
    // Declared outside the try, so lines logged before an exception are still there to take.
    std::optional<engine::LogHold> hold;
    if (log == AnswerLog::Compared)
        hold.emplace();
    std::string outcome;
    try {
        outcome = summary(decode());
    } catch (const std::exception& e) {
        // The type's name goes in too, so two different exceptions with the same message still
        // count as a difference. Anything not derived from std::exception passes through.
        outcome = std::string(typeid(e).name()) + e.what();
    }
    if (hold)
        for (const auto& [level, line] : hold->Take())
            outcome += "\n" + line;
    return outcome;
}

} // namespace

void CompareAnswerBodies(std::string_view text, const AnswerSummary& summary, AnswerLog log)
{
    using namespace vorlApp::core::actions;
    const Binder& binder = *AbstractUpdate<>::DEFAULT_BINDER;
    const std::string body = Outcome([&] { return DecodeResponse<DefaultResult>(text, binder); }, summary, log);
    const std::string parsedBody = Outcome(
        [&] {
            const engine::Json json = ParseResponseBody(text);
            // The scope must be open while both the models and the result are read.
            Binder::Scope scope(binder);
            Response<DefaultResult> response;
            // DecodeResponseModels runs first, as the argument: it is given the response, and the
            // value it returns is what the result is read from.
            from_json(DecodeResponseModels(json, binder, response), response.result);
            return response;
        },
        summary, log);
    if (body != parsedBody)
        Fail("an answer body read from the text differs from the parsed one");
}

} // namespace fuzz
