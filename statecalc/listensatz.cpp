// Placing the items of the result list: as text lines of the list file and as
// text lines and rules on pages. Both follow the same tab rule.
#include <algorithm>

#include "core/cp1252.h"
#include "core/numtext.h"
#include "statecalc/ergebnisliste.h"

namespace qirv {
namespace {

using Art = ListenItem::Art;

std::string ItemText(const ListenItem& item, char dezimal) {
    switch (item.art) {
        case Art::Zahl32: return PrintZahl(static_cast<float>(item.zahl), dezimal);
        case Art::Zahl64: return PrintZahl(item.zahl, dezimal);
        default: return item.text;
    }
}

int Laenge(const std::string& t) { return static_cast<int>(Cp1252Length(t)); }

// The write position on the current line. A tab to a column already passed
// ends the line; the caller pads the new one up to the column.
struct Position {
    int Zeile = 0;
    int Spalte = 1;

    // Blanks that fill up to column n; `umbruch` says whether the line ended first.
    int Tab(int n, bool& umbruch) {
        n = std::max(n, 1);
        umbruch = Spalte > n;
        if (umbruch) {
            ++Zeile;
            Spalte = 1;
        }
        const int fuellen = n - Spalte;
        Spalte = n;
        return fuellen;
    }
    void Ende() {
        ++Zeile;
        Spalte = 1;
    }
};

// Rules of the page start at this column.
constexpr int RegelTab = 10;

}  // namespace

std::string SetzeListenText(const ListenItems& items, char dezimal) {
    std::string out;
    Position pos;
    auto tab = [&](int n) {
        bool umbruch = false;
        const int fuellen = pos.Tab(n, umbruch);
        if (umbruch) out += "\r\n";
        out.append(fuellen, ' ');
    };
    for (const ListenItem& item : items) {
        switch (item.art) {
            case Art::Text:
            case Art::Zahl32:
            case Art::Zahl64: {
                const std::string t = ItemText(item, dezimal);
                out += t;
                pos.Spalte += Laenge(t);
                break;
            }
            case Art::Tab: tab(item.n); break;
            case Art::Ende:
                out += "\r\n";
                pos.Ende();
                break;
            case Art::Linie: {
                // A text file has no drawn rules: dashes over the same columns.
                tab(RegelTab);
                const int n = std::max(item.n - pos.Spalte + 1, 0);
                out.append(n, '-');
                pos.Spalte += n;
                break;
            }
            case Art::FettAn:
            case Art::FettAus: break;
        }
    }
    return out;
}

std::vector<ListenSeite> SetzeListenSeiten(const ListenItems& items, char dezimal, int zeilenProSeite) {
    zeilenProSeite = std::max(zeilenProSeite, 1);
    std::vector<ListenSeite> seiten(1);
    Position pos;
    bool fett = false;
    auto seite = [&]() -> ListenSeite& {
        const size_t nr = static_cast<size_t>(pos.Zeile / zeilenProSeite);
        if (seiten.size() <= nr) seiten.resize(nr + 1);
        return seiten[nr];
    };
    for (const ListenItem& item : items) {
        switch (item.art) {
            case Art::Text:
            case Art::Zahl32:
            case Art::Zahl64: {
                const std::string t = ItemText(item, dezimal);
                if (t.empty()) break;
                seite().Texte.push_back({pos.Zeile % zeilenProSeite, pos.Spalte, t, fett});
                pos.Spalte += Laenge(t);
                break;
            }
            case Art::Tab: {
                bool umbruch = false;
                pos.Tab(item.n, umbruch);
                break;
            }
            case Art::Ende: pos.Ende(); break;
            case Art::Linie: {
                bool umbruch = false;
                pos.Tab(RegelTab, umbruch);
                seite().Linien.push_back({pos.Zeile % zeilenProSeite, pos.Spalte - 1, item.n});
                pos.Spalte = item.n + 1;
                break;
            }
            case Art::FettAn: fett = true; break;
            case Art::FettAus: fett = false; break;
        }
    }
    return seiten;
}

}  // namespace qirv
