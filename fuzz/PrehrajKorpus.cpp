// The main of a fuzz target in builds without libFuzzer: every file named on the command line, and
// every regular file in a named directory, goes once through the target, in name order. A failed
// check aborts and so fails the test; a corpus that yields no input fails too, so a mistyped path
// cannot pass for a replay.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> vstupy;
    for (int i = 1; i < argc; ++i) {
        const fs::path cesta(argv[i]);
        if (fs::is_directory(cesta)) {
            for (const fs::directory_entry& z : fs::directory_iterator(cesta))
                if (z.is_regular_file()) vstupy.push_back(z.path());
        } else if (fs::is_regular_file(cesta)) {
            vstupy.push_back(cesta);
        } else {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 1;
        }
    }
    std::sort(vstupy.begin(), vstupy.end());
    for (const fs::path& v : vstupy) {
        std::ifstream subor(v, std::ios::binary);
        const std::string bajty((std::istreambuf_iterator<char>(subor)), std::istreambuf_iterator<char>());
        if (!subor.good() && !subor.eof()) {
            std::fprintf(stderr, "cannot read %s\n", v.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bajty.data()), bajty.size());
    }
    std::printf("%zu inputs replayed\n", vstupy.size());
    return vstupy.empty() ? 1 : 0;
}
