// Replays stored inputs through a fuzz target's entry function: every file in
// the folders named (and every file named) once, in name order. A finding ends
// the process as it ends a fuzz run; no input at all is a failure too, so that a
// lost seed folder cannot pass unnoticed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            dateien.push_back(p);
        } else {
            std::fprintf(stderr, "not found: %s\n", argv[i]);
            return 1;
        }
    }
    std::sort(dateien.begin(), dateien.end());
    for (const auto& d : dateien) {
        std::ifstream in(d, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "%s\n", d.string().c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", dateien.size());
    return dateien.empty() ? 1 : 0;
}
