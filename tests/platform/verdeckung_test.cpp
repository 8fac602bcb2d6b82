// Which windows beside the main window come back in front when the windows
// shown over the main window close. Windows are letters here: D and G beside
// the main window (3D windows), E, R, M windows shown over it (input box,
// result window, model window).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/verdeckung.h"

namespace qirv::platform {
namespace {

struct Schritt {
    char art;             // 'z' shown, 's' closed
    char fenster;
    std::string daneben;  // shown: the windows beside the main window then open
    std::string nachVorn;  // closed: the windows that come in front again
    std::string verdeckt;  // after the step: of D and G, those covered
};

struct Fall {
    const char* name;
    std::vector<Schritt> schritte;
};

std::vector<char> Liste(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Verdeckungen, TheWindowsBesideComeInFrontOnceTheLastWindowShownOverThemCloses) {
    const Fall faelle[] = {
        {"a calculation: the input box and the result window, closed one after the other",
         {{'z', 'E', "D", "", "D"}, {'z', 'R', "D", "", "D"}, {'s', 'E', "", "", "D"}, {'s', 'R', "", "D", ""}}},
        {"closed in the other order",
         {{'z', 'E', "D", "", "D"}, {'z', 'R', "D", "", "D"}, {'s', 'R', "", "", "D"}, {'s', 'E', "", "D", ""}}},
        {"a window shown again counts once",
         {{'z', 'R', "D", "", "D"}, {'z', 'R', "D", "", "D"}, {'s', 'R', "", "D", ""}}},
        {"a window open before the 3D window opened covers nothing",
         {{'z', 'M', "", "", ""}, {'z', 'E', "D", "", "D"}, {'s', 'E', "", "D", ""}, {'s', 'M', "", "", ""}}},
        {"a window closed that covers nothing brings nothing forward",
         {{'z', 'R', "D", "", "D"}, {'s', 'M', "", "", "D"}, {'s', 'R', "", "D", ""}}},
        {"the 3D window closed before its covers is forgotten",
         {{'z', 'R', "D", "", "D"}, {'s', 'D', "", "", ""}, {'s', 'R', "", "", ""}}},
        {"a window beside the main window shown covers nothing of its own",
         {{'z', 'D', "D", "", ""}, {'s', 'D', "", "", ""}}},
        {"once in front, the next window shown covers it anew",
         {{'z', 'R', "D", "", "D"}, {'s', 'R', "", "D", ""}, {'s', 'R', "", "", ""}, {'z', 'R', "D", "", "D"},
          {'s', 'R', "", "D", ""}}},
        {"two windows beside, each with its own covers",
         {{'z', 'E', "G", "", "G"}, {'z', 'R', "GD", "", "DG"}, {'s', 'R', "", "D", "G"}, {'s', 'E', "", "G", ""}}},
        {"two windows beside with the same last cover, in the order first covered",
         {{'z', 'R', "G", "", "G"}, {'z', 'R', "D", "", "DG"}, {'s', 'R', "", "GD", ""}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verdeckungen<char> v;
        int nr = 0;
        for (const Schritt& s : f.schritte) {
            SCOPED_TRACE("step " + std::to_string(++nr));
            if (s.art == 'z') {
                v.Gezeigt(s.fenster, Liste(s.daneben));
            } else {
                EXPECT_EQ(v.Geschlossen(s.fenster), Liste(s.nachVorn));
            }
            std::string verdeckt;
            for (char d : {'D', 'G'})
                if (v.Verdeckt(d)) verdeckt += d;
            EXPECT_EQ(verdeckt, s.verdeckt);
        }
    }
}

}  // namespace
}  // namespace qirv::platform
