// Stand-in for the Lempe-Ji parameter program in tests. Run in the program
// directory, it reads jipar.tmp and answers as the real program does, in the
// way that a file kubpar_modus.txt there asks for:
//   (none) or "normal"  PARAM_JI.DAT (model 10) or PARA_JI2.DAT (model 11) with
//                       fixed parameters and z(cr) = 0.27
//   "stumm"             no answer: sleeps far beyond any time-out
//   "kaputt"            a result file whose numbers are not numbers
//   "keine"             no result file
//   "z"                 a critical compressibility factor of 1.5
// It writes the number of lines it read and the number of its open file
// descriptors (including the one that lists them) to kubpar_gelesen.txt.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

int main() {
    std::vector<std::string> zeilen;
    {
        std::ifstream ein("jipar.tmp", std::ios::binary);
        for (std::string z; std::getline(ein, z);) zeilen.push_back(z);
    }
    int fds = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd"); it != std::filesystem::directory_iterator(); ++it)
        ++fds;
    std::ofstream("kubpar_gelesen.txt", std::ios::binary) << zeilen.size() << " " << fds << "\n";
    if (zeilen.empty()) return 2;

    std::string modus = "normal";
    std::ifstream("kubpar_modus.txt") >> modus;
    if (modus == "stumm") std::this_thread::sleep_for(std::chrono::hours(1));
    if (modus == "keine") return 0;

    const bool zwei = zeilen[0].rfind("11", 0) == 0;
    std::ofstream aus(zwei ? "PARA_JI2.DAT" : "PARAM_JI.DAT", std::ios::binary);
    aus << "1,\"Lempe-Ji " << (zwei ? "II" : "I") << "\"\r\n";
    if (modus == "kaputt")
        aus << "0.1,zwei,0.3,0.27\r\n";
    else
        aus << "0.1, 0.2 ,0.3," << (modus == "z" ? "1.5" : "0.27") << (zwei ? ",0.5" : "") << "\r\n";
    return 0;
}
