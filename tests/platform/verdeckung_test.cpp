// Which windows beside the main window come back in front when the windows
// shown over the main window close. Windows are letters here: D and G beside
// the main window (3D windows), E, R, M, F windows shown over it (input box,
// result window, model window, fitting window).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/verdeckung.h"

namespace qirv::platform {
namespace {

struct Schritt {
    char art;              // 'v' in front of the main window, 'h' the main window brought forward,
                           // 'z' shown, 's' closed, 'r' the raise of a window brought back
    char fenster;
    std::string daneben;   // shown: the windows beside the main window then open
    std::string nachVorn;  // closed: the windows that come in front again; raise: the window, where raised
    std::string verdeckt;  // after the step: of D and G, those covered
    long long zeit = 0;    // the user's time of the step; 0: ten times its number, in the order given
};

struct Fall {
    const char* name;
    std::vector<Schritt> schritte;
};

std::vector<char> Liste(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Verdeckungen, TheWindowsBesideComeInFrontOnceTheLastWindowShownOverThemCloses) {
    const Fall faelle[] = {
        {"a calculation: the input box and the result window, closed one after the other",
         {{'v', 'D', "", "", ""},
          {'z', 'E', "D", "", "D"},
          {'z', 'R', "D", "", "D"},
          {'s', 'E', "", "", "D"},
          {'s', 'R', "", "D", ""}}},
        {"closed in the other order",
         {{'v', 'D', "", "", ""},
          {'z', 'E', "D", "", "D"},
          {'z', 'R', "D", "", "D"},
          {'s', 'R', "", "", "D"},
          {'s', 'E', "", "D", ""}}},
        {"a window shown again counts once",
         {{'v', 'D', "", "", ""}, {'z', 'R', "D", "", "D"}, {'z', 'R', "D", "", "D"}, {'s', 'R', "", "D", ""}}},
        {"a window open before the 3D window opened covers nothing",
         {{'z', 'M', "", "", ""},
          {'v', 'D', "", "", ""},
          {'z', 'E', "D", "", "D"},
          {'s', 'E', "", "D", ""},
          {'s', 'M', "", "", ""}}},
        {"a window closed that covers nothing brings nothing forward",
         {{'v', 'D', "", "", ""}, {'z', 'R', "D", "", "D"}, {'s', 'M', "", "", "D"}, {'s', 'R', "", "D", ""}}},
        {"the 3D window closed before its covers is forgotten, and where it stood",
         {{'v', 'D', "", "", ""},
          {'z', 'R', "D", "", "D"},
          {'s', 'D', "", "", ""},
          {'s', 'R', "", "", ""},
          {'z', 'R', "D", "", ""}}},
        {"a window beside the main window shown covers nothing of its own",
         {{'v', 'D', "", "", ""}, {'z', 'D', "D", "", ""}, {'s', 'D', "", "", ""}}},
        {"once in front, the next window shown covers it anew",
         {{'v', 'D', "", "", ""},
          {'z', 'R', "D", "", "D"},
          {'s', 'R', "", "D", ""},
          {'s', 'R', "", "", ""},
          {'z', 'R', "D", "", "D"},
          {'s', 'R', "", "D", ""}}},
        {"two windows beside, each with its own covers",
         {{'v', 'G', "", "", ""},
          {'v', 'D', "", "", ""},
          {'z', 'E', "G", "", "G"},
          {'z', 'R', "GD", "", "DG"},
          {'s', 'R', "", "D", "G"},
          {'s', 'E', "", "G", ""}}},
        {"two windows beside with the same last cover, in the order first covered",
         {{'v', 'G', "", "", ""},
          {'v', 'D', "", "", ""},
          {'z', 'R', "G", "", "G"},
          {'z', 'R', "D", "", "DG"},
          {'s', 'R', "", "GD", ""}}},
        {"a window beside that never came in front of the main window is not covered",
         {{'z', 'F', "D", "", ""}, {'s', 'F', "", "", ""}}},
        {"the main window brought forward: the window shown over it covers nothing",
         {{'v', 'D', "", "", ""}, {'h', ' ', "", "", ""}, {'z', 'F', "D", "", ""}, {'s', 'F', "", "", ""}}},
        {"in front again after that, it is covered again",
         {{'v', 'D', "", "", ""},
          {'h', ' ', "", "", ""},
          {'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'s', 'F', "", "D", ""}}},
        {"the main window brought forward while a window covers it: it comes back all the same, after the windows "
         "shown meanwhile, and stands in front",
         {{'v', 'D', "", "", ""},
          {'z', 'E', "D", "", "D"},
          {'h', ' ', "", "", "D"},
          {'z', 'R', "D", "", "D"},
          {'s', 'E', "", "", "D"},
          {'s', 'R', "", "D", ""},
          {'z', 'F', "D", "", "D"}}},
        {"of two windows beside, only the one in front is covered",
         {{'v', 'D', "", "", ""},
          {'v', 'G', "", "", ""},
          {'h', ' ', "", "", ""},
          {'v', 'G', "", "", ""},
          {'z', 'R', "DG", "", "G"},
          {'s', 'R', "", "G", ""}}},
        // The raise of a window brought back comes once the handler that closed
        // its cover is done: before or after what happens next, it ends the same.
        {"brought back, in front from the close: a window shown before the raise covers it, and it is not raised",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'h', ' ', "", "", "D"},
          {'s', 'F', "", "D", ""},
          {'z', 'R', "D", "", "D"},
          {'r', 'D', "", "", "D"},
          {'s', 'R', "", "D", ""},
          {'r', 'D', "", "D", ""}}},
        {"the same with the raise first",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'h', ' ', "", "", "D"},
          {'s', 'F', "", "D", ""},
          {'r', 'D', "", "D", ""},
          {'z', 'R', "D", "", "D"},
          {'s', 'R', "", "D", ""},
          {'r', 'D', "", "D", ""}}},
        {"the main window brought forward before the raise: it stays behind, and a window shown covers nothing",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'s', 'F', "", "D", ""},
          {'h', ' ', "", "", ""},
          {'r', 'D', "", "", ""},
          {'z', 'R', "D", "", ""},
          {'s', 'R', "", "", ""}}},
        {"the same with the raise first",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'s', 'F', "", "D", ""},
          {'r', 'D', "", "D", ""},
          {'h', ' ', "", "", ""},
          {'z', 'R', "D", "", ""},
          {'s', 'R', "", "", ""}}},
        // A click reaches the program after the key typed after it, the window
        // manager holding it until it has focused and raised the window
        // clicked: it counts at its time, and each order ends the same.
        {"a click into the window over the main window, then Esc: the click before the close",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'h', ' ', "", "", "D"},
          {'s', 'F', "", "D", ""},
          {'r', 'D', "", "D", ""},
          {'z', 'F', "D", "", "D"},
          {'s', 'F', "", "D", ""}}},
        {"the same with the click after the close, before the raise",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'s', 'F', "", "D", "", 40},
          {'h', ' ', "", "", "", 30},
          {'r', 'D', "", "D", ""},
          {'z', 'F', "D", "", "D"},
          {'s', 'F', "", "D", ""}}},
        {"the same with the click after the raise",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'s', 'F', "", "D", "", 40},
          {'r', 'D', "", "D", ""},
          {'h', ' ', "", "", "", 30},
          {'z', 'F', "D", "", "D"},
          {'s', 'F', "", "D", ""}}},
        {"a click into the main window, then a key that shows a window over it: the click first",
         {{'v', 'D', "", "", ""}, {'h', ' ', "", "", ""}, {'z', 'R', "D", "", ""}, {'s', 'R', "", "", ""}}},
        {"the same with the click after the window shown",
         {{'v', 'D', "", "", ""},
          {'z', 'R', "D", "", "D", 30},
          {'h', ' ', "", "", "", 20},
          {'s', 'R', "", "", ""}}},
        {"the same while a window shown before the click covers it: the click first",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'h', ' ', "", "", "D"},
          {'z', 'R', "D", "", "D"},
          {'s', 'F', "", "", "D"},
          {'s', 'R', "", "D", ""}}},
        {"the same with the click after the window shown",
         {{'v', 'D', "", "", ""},
          {'z', 'F', "D", "", "D"},
          {'z', 'R', "D", "", "D", 40},
          {'h', ' ', "", "", "D", 30},
          {'s', 'F', "", "", "D"},
          {'s', 'R', "", "D", ""}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verdeckungen<char> v;
        int nr = 0;
        for (const Schritt& s : f.schritte) {
            SCOPED_TRACE("step " + std::to_string(++nr));
            const long long zeit = s.zeit ? s.zeit : 10 * nr;
            switch (s.art) {
                case 'v': v.Vorn(s.fenster, zeit); break;
                case 'h': v.HauptfensterVorn(zeit); break;
                case 'z': v.Gezeigt(s.fenster, Liste(s.daneben), zeit); break;
                case 'r': EXPECT_EQ(v.Anzuheben(s.fenster) ? std::string(1, s.fenster) : "", s.nachVorn); break;
                default: EXPECT_EQ(v.Geschlossen(s.fenster, zeit), Liste(s.nachVorn));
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
