// Any text as a language file: it is read into a table or refused with a reason, never
// thrown out of; a table never holds more texts than the file has items.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/localization/language_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string problem;
    auto file =
        vh::ParseLanguageFile(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (!file && problem.empty()) std::abort();
    if (file && (file->leftOut < 0 || file->texts.size() > size)) std::abort();
    return 0;
}
