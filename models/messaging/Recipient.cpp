/*
 * Writes a mail recipient as a JSON object with its id and type.
 */
#include "models/messaging/Recipient.h"

namespace vorlApp::models::messaging {

void to_json(engine::Json& json, const Recipient& recipient)
{
    json = engine::Json{{"id", recipient.id}, {"type", recipient.type}};
}

} // namespace vorlApp::models::messaging
