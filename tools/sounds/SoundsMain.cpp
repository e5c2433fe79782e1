// tessaly_sounds: writes "<name>.wav" for each named clip into the given
// folder (every known clip when no name is given).
//   tessaly_sounds <output folder> [name ...]
//   tessaly_sounds --list
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/common/FileIo.h"
#include "tools/sounds/SoundBank.h"
#include "tools/sounds/WavWriter.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tessaly_sounds <output folder> [name ...]\n"
                     "       tessaly_sounds --list\n";
        return 2;
    }
    if (std::string(argv[1]) == "--list") {
        for (const auto& name : tools::SoundNames())
            std::cout << name << "\n";
        return 0;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) names = tools::SoundNames();
    for (const auto& name : names) {
        auto track = tools::RenderSound(name);
        if (!track) {
            std::cerr << "no recipe for the sound \"" << name << "\"\n";
            return 1;
        }
        if (!tools::WriteFileAtomically(folder / (name + ".wav"), tools::EncodeWav(*track))) {
            return 1;
        }
    }
    return 0;
}
