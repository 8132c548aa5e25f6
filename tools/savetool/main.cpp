// Looks at and mends the game's save files ("LevelsData.os", "ItemsData.os").
//   vornhold_savetool show FILE          print the file as JSON
//   vornhold_savetool write JSON FILE    write FILE from JSON ("-" reads standard input)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/storage/atomic_file.hpp"
#include "save_json.hpp"

namespace {

int Usage() {
    std::cerr << "usage: vornhold_savetool show FILE\n"
                 "       vornhold_savetool write JSON FILE   (JSON \"-\" reads standard input)\n";
    return 2;
}

int Fail(const std::string& what) {
    std::cerr << "vornhold_savetool: " << what << "\n";
    return 1;
}

int Show(const std::string& file) {
    auto bytes = vh::ReadFile(file);
    if (!bytes) return Fail("cannot read " + file);
    auto decoded = savetool::DecodeToJson(*bytes);
    if (!decoded.ok()) return Fail(file + ": " + decoded.error());
    std::cout << decoded.value().dump(2) << "\n";
    return 0;
}

int Write(const std::string& source, const std::string& file) {
    std::string text;
    if (source == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream in(source, std::ios::binary);
        if (!in) return Fail("cannot read " + source);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    auto encoded = savetool::EncodeFromJson(text);
    if (!encoded.ok()) return Fail(source + ": " + encoded.error() + "; nothing written");
    // The writer logs why it failed.
    return vh::WriteFileAtomically(file, encoded.value()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "show" && argc == 3) return Show(argv[2]);
    if (command == "write" && argc == 4) return Write(argv[2], argv[3]);
    return Usage();
}
