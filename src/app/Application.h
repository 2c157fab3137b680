// The borderfall program: parses the command line and runs the game in a window or headless.
#pragma once

namespace Application {
int Main(int argc, char** argv);
}
