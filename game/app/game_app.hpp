#pragma once

namespace vh {

// The whole program: parses the command line, picks the backends, runs frames.
int RunGame(int argc, char** argv);

}  // namespace vh
