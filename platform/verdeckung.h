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
#include <algorithm>
#include <vector>

namespace qirv::platform {

template <class Fenster>
class Verdeckungen {
public:
    // `daneben` came in front of the main window: activated, or brought back.
    void Vorn(const Fenster& daneben) {
        if (std::find(vorn_.begin(), vorn_.end(), daneben) == vorn_.end()) vorn_.push_back(daneben);
    }

    // The user brought the main window in front of every window beside it (not
    // through its menus or tools, which only serve a command).
    void HauptfensterVorn() { vorn_.clear(); }

    // `fenster` was shown over the main window while `daneben` were open beside
    // it: it covers those of them that stood in front of the main window, and
    // those that a window still open covers.
    void Gezeigt(const Fenster& fenster, const std::vector<Fenster>& daneben) {
        for (const Fenster& d : daneben) {
            if (d == fenster || (!IstVorn(d) && !Verdeckt(d))) continue;
            std::vector<Fenster>& verdecker = Eintrag(d);
            if (std::find(verdecker.begin(), verdecker.end(), fenster) == verdecker.end())
                verdecker.push_back(fenster);
        }
    }

    // `fenster` was hidden or unloaded. Returns the windows beside the main
    // window that it was the last cover of, in the order they were first
    // covered: they stand in front again. A window beside it that closes is
    // forgotten.
    std::vector<Fenster> Geschlossen(const Fenster& fenster) {
        std::erase(vorn_, fenster);
        std::vector<Fenster> nachVorn;
        std::erase_if(eintraege_, [&](Daneben& e) {
            if (e.fenster == fenster) return true;
            if (std::erase(e.verdecker, fenster) == 0 || !e.verdecker.empty()) return false;
            nachVorn.push_back(e.fenster);
            return true;
        });
        for (const Fenster& d : nachVorn) Vorn(d);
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
    struct Daneben {
        Fenster fenster;
        std::vector<Fenster> verdecker;
    };
    bool IstVorn(const Fenster& daneben) const { return std::find(vorn_.begin(), vorn_.end(), daneben) != vorn_.end(); }
    std::vector<Fenster>& Eintrag(const Fenster& daneben) {
        for (Daneben& e : eintraege_)
            if (e.fenster == daneben) return e.verdecker;
        eintraege_.push_back({daneben, {}});
        return eintraege_.back().verdecker;
    }
    std::vector<Daneben> eintraege_;
    std::vector<Fenster> vorn_;  // beside the main window and in front of it
};

}  // namespace qirv::platform
