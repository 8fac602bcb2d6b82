// Stand-in for the polytropic-process program in tests. Run in the program
// directory, it reads TO_DAL.DAT and answers in FROM_DAL.DAT, then creates the
// end marker WRITEEND.END (after FROM_DAL.DAT is closed), in the way that a
// file kompra_modus.txt there asks for:
//   (none) or "ok"  status 0, the end state and the points of an ideal-gas
//                   polytrope p v^n = const from the start state over the
//                   requested range, as many as line 9 asks for, in the columns
//                   of the diagram kind of line 8, separated by ";"
//   "status"        status 3 and a text
//   "kaputt"        status 0, but point lines with two separators only
//   "ohne_marke"    the answer of "ok", but no end marker
//   "haengt"        no answer: sleeps far beyond any time-out
// It writes the number of lines it read, of its arguments and of its open file
// descriptors (the one that lists them included), and its working directory,
// to kompra_gelesen.txt.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double R = 8.31451;

double Zahl(const std::vector<std::string>& z, size_t zeile) {
    return zeile <= z.size() ? std::strtod(z[zeile - 1].c_str(), nullptr) : 0;
}

std::string E(double x) {
    char b[64];
    std::snprintf(b, sizeof b, "%.7E", x);
    return b;
}

struct Zustand {
    double T, p, v;
};

// The four columns of a point line for the diagram kind.
std::string Punktzeile(int art, const Zustand& s, double M) {
    const double rho = M / s.v;
    double x = s.T, y = s.p, z = s.v, vier = 0;
    switch (art) {
        case 1: x = s.v, y = s.p, z = s.T; break;
        case 2: x = s.p, y = rho, z = s.T; break;
        case 3: x = s.p, y = s.p * s.v, z = s.T; break;
        case 4: x = s.v, y = s.T, z = s.p; break;
        case 5: x = rho, y = s.T, z = s.p; break;
        case 6: x = s.T, y = s.p, z = s.v; break;
        default:
            if (art >= 21 && art <= 25) x = s.T, y = 0, z = s.v, vier = s.p;
            else if (art >= 31 && art <= 35) x = s.p, y = 0, z = s.T;
            else if (art >= 36) x = s.v, y = 0, z = s.T, vier = s.p;
            else x = s.T, y = 0, z = s.p;
    }
    return E(x) + ";" + E(y) + ";" + E(z) + ";" + E(vier);
}

}  // namespace

int main(int argc, char**) {
    std::vector<std::string> z;
    {
        std::ifstream ein("TO_DAL.DAT", std::ios::binary);
        for (std::string zeile; std::getline(ein, zeile);) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            z.push_back(zeile);
        }
    }
    int fds = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd"); it != std::filesystem::directory_iterator(); ++it)
        ++fds;
    std::ofstream("kompra_gelesen.txt", std::ios::binary)
        << z.size() << " " << argc - 1 << " " << fds << "\n"
        << std::filesystem::current_path().string() << "\n";
    if (z.size() != 50) return 2;

    std::string modus = "ok";
    std::ifstream("kompra_modus.txt") >> modus;
    if (modus == "haengt") std::this_thread::sleep_for(std::chrono::hours(1));

    const int art = std::atoi(z[7].c_str());
    const int n = std::atoi(z[8].c_str());
    const bool tBereich = std::atoi(z[4].c_str()) == 1;
    const double M = Zahl(z, 10), T1 = Zahl(z, 11), p1 = Zahl(z, 12), T2 = Zahl(z, 17), p2 = Zahl(z, 18);
    const double ne = Zahl(z, 21);
    // p v^n = const with v = R T / p: T ~ p^((n-1)/n).
    const auto bei = [&](double t) {
        Zustand s{};
        if (tBereich) {
            s.T = T1 + t * (T2 - T1);
            s.p = p1 * std::pow(s.T / T1, ne / (ne - 1));
        } else {
            s.p = p1 + t * (p2 - p1);
            s.T = T1 * std::pow(s.p / p1, (ne - 1) / ne);
        }
        s.v = R * s.T / s.p;
        return s;
    };
    const Zustand ende = bei(1);
    {
        std::ofstream aus("FROM_DAL.DAT", std::ios::binary);
        if (modus == "status") {
            aus << " 3 \r\n-\r\nKeine Loesung fuer diesen Prozess\r\n\r\n";
        } else {
            aus << " 0 \r\n " << art << " \r\n " << n << " \r\n";
            aus << E(ende.T) << "\r\n" << E(ende.p) << "\r\n" << E(ende.v) << "\r\n";
            for (size_t i = 22; i <= 40; ++i) aus << z[i - 1] << "\r\n";
            for (int j = 1; j <= n; ++j) {
                const std::string zeile = Punktzeile(art, bei(n > 1 ? double(j - 1) / (n - 1) : 1), M);
                aus << (modus == "kaputt" ? zeile.substr(0, zeile.rfind(';')) : zeile) << "\r\n";
            }
            aus << "----\r\n";
            aus << "Polytroper Prozess, n = " << z[20] << "\r\n";
            aus << "Endzustand T = " << E(ende.T) << " K, p = " << E(ende.p) << " kPa\r\n\r\n";
        }
    }
    if (modus != "ohne_marke") std::ofstream("WRITEEND.END", std::ios::binary) << "END\r\n";
    return 0;
}
