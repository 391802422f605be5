#pragma once

namespace vorlApp::core::actions {
class TypeMappings;
}

namespace vorlApp::core::serverEvent {

// Adds the "$type" names of the 36 server-event classes to the table.
void RegisterServerEventTypes(actions::TypeMappings& mappings);

} // namespace vorlApp::core::serverEvent
