/*
 * Builds the search for message recipients and reads the profiles it suggests. The recipients
 * already chosen are split by type into two id lists, turned into JSON and sent along as text.
 */
#include "core/actions/GetSuggestions.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

GetSuggestionsExclude::GetSuggestionsExclude(const std::vector<models::messaging::Recipient>& recipients)
{
    // Users 5 and 3 with a group 8 between them give user [5, 3] and group [8]; duplicates are
    // kept.
    for (const auto& recipient : recipients)
        (recipient.type == "user" ? user : group).push_back(recipient.id);
}

void to_json(engine::Json& json, const GetSuggestionsExclude& exclude)
{
    json = engine::Json::object();
    json["user"] = exclude.user;
    json["group"] = exclude.group;
}

void from_json(const engine::Json& json, GetSuggestionsResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    result.suggestions = ReadResultProfiles(json, "suggestions");
    LogLeftOutValues("getSuggestions", issues);
}

GetSuggestions::GetSuggestions(const std::string& searchTerm,
    const std::vector<models::messaging::Recipient>& excludedParticipants)
    : AbstractUpdate<GetSuggestionsResult>("getSuggestions", HttpMethod::Get)
{
    AddField("name", std::string_view(searchTerm));
    // The nested object travels as one text field; with no recipients it still holds both keys
    // with empty lists.
    AddField("excluded", engine::Dump(engine::Json(GetSuggestionsExclude(excludedParticipants))));
}

} // namespace vorlApp::core::actions
