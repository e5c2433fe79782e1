// tessaly_packer: packs a UTF-8 text file into the game's packed data format,
// or unpacks one for checking.
//   tessaly_packer pack <text file> <packed file>
//   tessaly_packer unpack <packed file> <text file | ->
#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "tools/common/FileIo.h"
#include "tools/packer/Pack.h"

namespace {

int Usage() {
    std::cerr << "usage: tessaly_packer pack <text file> <packed file>\n"
                 "       tessaly_packer unpack <packed file> <text file | ->\n";
    return 2;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

int Pack(const std::string& inPath, const std::string& outPath) {
    auto source = tools::ReadFileBytes(inPath);
    if (!source) {
        std::cerr << "cannot read " << inPath << "\n";
        return 1;
    }
    if (!tools::IsValidUtf8(*source)) {
        std::cerr << inPath << ": not valid UTF-8\n";
        return 1;
    }
    // A byte order mark would end up glued to the first word of the file.
    std::string_view text = tools::StripUtf8Bom(*source);
    auto packed = tools::PackText(text);
    if (packed.empty()) {
        std::cerr << "cannot pack " << inPath << "\n";
        return 1;
    }
    return tools::WriteFileAtomically(outPath, packed) ? 0 : 1;
}

int Unpack(const std::string& inPath, const std::string& outPath) {
    auto packed = tools::ReadFileBytes(inPath);
    if (!packed) {
        std::cerr << "cannot read " << inPath << "\n";
        return 1;
    }
    auto text = tools::UnpackText(AsBytes(*packed));
    if (!text) {
        std::cerr << inPath << ": not a packed text file\n";
        return 1;
    }
    if (outPath == "-") {
        std::cout << *text;
        return std::cout ? 0 : 1;
    }
    return tools::WriteFileAtomically(outPath, AsBytes(*text)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    std::string_view mode = argv[1];
    if (mode == "pack") return Pack(argv[2], argv[3]);
    if (mode == "unpack") return Unpack(argv[2], argv[3]);
    return Usage();
}
