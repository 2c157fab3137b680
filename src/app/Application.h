// The borderfall program: parses the command line and runs the game in a window or headless.
// Exit status: 0 done, 1 the run failed, 2 a bad command line or script.
#pragma once

namespace Application {
int Main(int argc, char** argv);
}
