#include "GameVersion.hpp"
#include "platform/runtime/Log.hpp"

#include <string>

int main(int argc, char** argv) {
    platform::logLine(std::string("fluxpaws ") + game::APPLICATION_VERSION);
    return 0;
}
