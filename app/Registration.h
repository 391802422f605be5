#pragma once

namespace vorlApp {

// Has every folder offer what it has to the layers below it (each folder's Register), once, at
// start. A tag two folders offer ends the start with an engine::RegistrationError naming both.
void RegisterFolders();

} // namespace vorlApp
