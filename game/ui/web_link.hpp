#pragma once
// Hands a link from a scene or the configuration to the platform, only when it is a web
// address (http, https): a file or a program named there would be run by the system.
#include <string>

namespace vh {

void OpenWebLink(const std::string& link);

}  // namespace vh
