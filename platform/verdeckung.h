#pragma once
// Which windows beside the main window (not transient for it: the 3D window)
// the windows shown in front of the main window cover, and when such a window
// comes back in front: the rule the window system follows (platform/ui/forms.h).
// A window shown over the main window brings the main window in front of the
// windows beside it (a click on its menu bar already did). Once the last window
// that covers one of them is closed, that one comes in front again where it
// stood: else closing a calculation left the 3D window behind the main window,
// which covers the screen, as if it had closed too. It covers only those that
// stood in front of the main window as it opened: where the user had brought
// the main window forward, the 3D window stays behind it.
// The window system raises a window brought back only once the handler that
// closed its cover is done; it stands in front from the close on, so that
// whatever comes first, the raise or the next window shown over the main
// window or the user bringing the main window forward, ends the same.
// Each step comes with the user's time of the input behind it. A click may
// reach the program after a key typed after it: the window manager holds the
// click until it has focused and raised the window clicked, the keyboard goes
// on. The user bringing the main window forward counts at the click's time:
// the windows beside that came in front since stay in front, and the windows
// shown since cover only what they would have covered after it. Steps of the
// same time count in the order they come.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace qirv::platform {

template <class Fenster>
class Verdeckungen {
public:
    using Zeit = std::int64_t;  // ms

    // `daneben` came in front of the main window: activated, or brought back.
    void Vorn(const Fenster& daneben, Zeit zeit) { SetzeVorn(daneben, Jetzt(zeit)); }

    // The user brought the main window in front of every window beside it (not
    // through its menus or tools, which only serve a command).
    void HauptfensterVorn(Zeit zeit) {
        const Punkt p = Jetzt(zeit);
        haupt_ = std::max(haupt_, p);
        std::erase_if(vorn_, [&](const Stand& s) { return !(haupt_ < s.seit); });
        // Those now behind it that only windows shown since cover were never covered.
        const auto seitdem = [zeit](const Verdecker& v) { return v.seit.zeit > zeit; };
        std::erase_if(eintraege_, [&](const Daneben& e) {
            return !IstVorn(e.fenster) && std::all_of(e.verdecker.begin(), e.verdecker.end(), seitdem);
        });
    }

    // `fenster` was shown over the main window while `daneben` were open beside
    // it: it covers those of them that stood in front of the main window, and
    // those that a window still open covers.
    void Gezeigt(const Fenster& fenster, const std::vector<Fenster>& daneben, Zeit zeit) {
        const Punkt p = Jetzt(zeit);
        for (const Fenster& d : daneben) {
            if (d == fenster || (!IstVorn(d) && !Verdeckt(d))) continue;
            std::vector<Verdecker>& verdecker = Eintrag(d);
            const auto schon = [&](const Verdecker& v) { return v.fenster == fenster; };
            if (std::none_of(verdecker.begin(), verdecker.end(), schon)) verdecker.push_back({fenster, p});
        }
    }

    // `fenster` was hidden or unloaded. Returns the windows beside the main
    // window that it was the last cover of, in the order they were first
    // covered: they stand in front again. A window beside it that closes is
    // forgotten.
    std::vector<Fenster> Geschlossen(const Fenster& fenster, Zeit zeit) {
        const Punkt p = Jetzt(zeit);
        std::erase_if(vorn_, [&](const Stand& s) { return s.fenster == fenster; });
        std::vector<Fenster> nachVorn;
        std::erase_if(eintraege_, [&](Daneben& e) {
            if (e.fenster == fenster) return true;
            if (std::erase_if(e.verdecker, [&](const Verdecker& v) { return v.fenster == fenster; }) == 0 ||
                !e.verdecker.empty())
                return false;
            nachVorn.push_back(e.fenster);
            return true;
        });
        for (const Fenster& d : nachVorn) SetzeVorn(d, p);
        return nachVorn;
    }

    // Whether `daneben`, brought back by a close, is to be raised now: it
    // still stands in front and no window shown since covers it.
    bool Anzuheben(const Fenster& daneben) const { return IstVorn(daneben) && !Verdeckt(daneben); }

    // Whether a window shown and still open covers `daneben`.
    bool Verdeckt(const Fenster& daneben) const {
        return std::any_of(eintraege_.begin(), eintraege_.end(),
                           [&](const Daneben& e) { return e.fenster == daneben && !e.verdecker.empty(); });
    }

private:
    // A step's time, and among steps of the same time its place in the order they came.
    struct Punkt {
        Zeit zeit = INT64_MIN;
        std::uint64_t folge = 0;
        bool operator<(const Punkt& o) const { return zeit != o.zeit ? zeit < o.zeit : folge < o.folge; }
    };
    struct Stand {
        Fenster fenster;
        Punkt seit;  // in front of the main window since
    };
    struct Verdecker {
        Fenster fenster;
        Punkt seit;  // shown since
    };
    struct Daneben {
        Fenster fenster;
        std::vector<Verdecker> verdecker;
    };

    Punkt Jetzt(Zeit zeit) { return {zeit, ++folge_}; }
    void SetzeVorn(const Fenster& daneben, const Punkt& p) {
        for (Stand& s : vorn_)
            if (s.fenster == daneben) {
                s.seit = std::max(s.seit, p);
                return;
            }
        vorn_.push_back({daneben, p});
    }
    bool IstVorn(const Fenster& daneben) const {
        return std::any_of(vorn_.begin(), vorn_.end(),
                           [&](const Stand& s) { return s.fenster == daneben && haupt_ < s.seit; });
    }
    std::vector<Verdecker>& Eintrag(const Fenster& daneben) {
        for (Daneben& e : eintraege_)
            if (e.fenster == daneben) return e.verdecker;
        eintraege_.push_back({daneben, {}});
        return eintraege_.back().verdecker;
    }

    std::vector<Daneben> eintraege_;
    std::vector<Stand> vorn_;  // beside the main window, and since when in front of it
    Punkt haupt_;              // when the user last brought the main window forward
    std::uint64_t folge_ = 0;
};

}  // namespace qirv::platform
