#pragma once

#include "core/actions/DefaultResult.h"
#include "core/actions/Response.h"

#include <functional>
#include <string>
#include <string_view>

namespace fuzz {

using AnswerSummary = std::function<std::string(const vorlApp::core::actions::Response<vorlApp::core::actions::DefaultResult>&)>;

enum class AnswerLog { Ignored, Compared };

// Reads `text` as an answer body straight from the text (DecodeResponse) and by way of its parsed
// value (ParseResponseBody and DecodeResponseModels), and stops the run when the two readings
// differ: in what `summary` writes of the answer, in the error thrown, and with
// AnswerLog::Compared in the lines logged.
void CompareAnswerBodies(std::string_view text, const AnswerSummary& summary, AnswerLog log);

} // namespace fuzz
