// Writes a Standard MIDI File from a song description.
//   vornhold_compose SONG.json OUT.mid   write the file
//   vornhold_compose --seconds SONG.json print the song's exact length in seconds
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>

#include "arranger.hpp"
#include "song.hpp"

namespace {

int Usage() {
    std::cerr << "usage: vornhold_compose SONG.json OUT.mid\n"
                 "       vornhold_compose --seconds SONG.json\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    try {
        if (std::string_view(argv[1]) == "--seconds") {
            std::printf("%.6f\n", compose::LoadSong(argv[2]).Seconds());
            return 0;
        }
        const compose::Song song = compose::LoadSong(argv[1]);
        const compose::Bytes file =
            compose::EncodeMidiFile(compose::Arrange(song), compose::kTicksPerQuarter);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::cerr << "vornhold_compose: cannot write " << argv[2] << "\n";
            return 1;
        }
        return 0;
    } catch (const compose::SongError& error) {
        std::cerr << "vornhold_compose: " << error.what() << "\n";
        return 1;
    }
}
