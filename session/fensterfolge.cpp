/*
 * Closes windows that a change has overtaken and names them in one message box. LasseFensterFolgen
 * offers the change to each loaded window through a callback, gathers refusals and failures, then
 * unloads those windows; SchliesseFensterUndNenne unloads without asking. Both collect
 * NichtGefolgt entries before unloading, because titles and typed values come from the window
 * itself, and both stay silent when there is nothing to name.
 */
#include "session/fensterfolge.h"

#include <exception>
#include <utility>

#include "platform/services.h"

namespace qirv {
namespace {

// A window that failed while following is named with what failed.
NichtGefolgt Gescheitert(const platform::LoadedForm& f, const char* name, const std::string& was) {
    std::string titel = f.FensterTitel();
    if (titel.empty()) titel = name;
    return {titel, "Beim Nachführen trat ein Fehler auf (" + was + ").", {}};
}

// Each window closed with why and what was typed in it.
std::string GeschlosseneFenster(std::span<const NichtGefolgt> fenster) {
    // Each entry starts with a line break and the callers' headings end with one, so a blank line
    // separates heading and list.
    std::string t;
    for (const NichtGefolgt& f : fenster) {
        t += "\n\"" + f.Fenster + "\": " + f.Grund;
        if (f.Getippt.empty()) continue;
        t += "\n    nicht übernommen: ";
        for (size_t i = 0; i < f.Getippt.size(); ++i) t += (i ? ", " : "") + f.Getippt[i];
    }
    return t;
}

}  // namespace

void LasseFensterFolgen(std::span<const char* const> namen, const FensterFolge& folge, const std::string& anlass) {
    // The form name is kept beside the entry because unloading needs the name, while the box shows
    // the title.
    std::vector<std::pair<const char*, NichtGefolgt>> zu;
    for (const char* name : namen) {
        platform::LoadedForm* f = platform::FindLoadedForm(name);
        if (!f) continue;
        // One window's failure leaves the others to follow.
        try {
            if (std::optional<NichtGefolgt> nicht = folge(*f)) zu.emplace_back(name, std::move(*nicht));
        } catch (const std::exception& e) {
            zu.emplace_back(name, Gescheitert(*f, name, e.what()));
        } catch (...) {
            zu.emplace_back(name, Gescheitert(*f, name, "unbekannter Fehler"));
        }
    }
    if (zu.empty()) return;
    std::vector<NichtGefolgt> genannt;
    // Unloading waits until the loop above is done with its window pointers, including their use
    // in the catch branches.
    for (auto& [name, nicht] : zu) {
        platform::UnloadForm(name);
        genannt.push_back(std::move(nicht));
    }
    platform::MsgBox(FensterFolgeText(anlass, genannt), platform::vbExclamation, FensterFolgeTitel);
}

std::string FensterFolgeText(const std::string& anlass, const std::vector<NichtGefolgt>& fenster) {
    return anlass +
           (fenster.size() == 1 ? "\nDieses Fenster passt nicht mehr zu ihnen und wurde geschlossen:\n"
                                : "\nDiese Fenster passen nicht mehr zu ihnen und wurden geschlossen:\n") +
           GeschlosseneFenster(fenster);
}

std::string FensterErsetztText(const std::string& anlass, std::span<const NichtGefolgt> fenster) {
    return anlass +
           (fenster.size() == 1 ? "\nDieses Fenster wurde dafür geschlossen:\n"
                                : "\nDiese Fenster wurden dafür geschlossen:\n") +
           GeschlosseneFenster(fenster);
}

void SchliesseFensterUndNenne(std::span<const char* const> namen, const std::string& anlass,
                              const std::string& grund) {
    std::vector<NichtGefolgt> genannt;
    for (const char* name : namen) {
        const platform::LoadedForm* f = platform::FindLoadedForm(name);
        if (!f) continue;
        // A window without typed values loses nothing, so it is closed below without being named.
        std::vector<std::string> getippt = f->NichtUebernommeneWerte();
        if (getippt.empty()) continue;
        std::string titel = f->FensterTitel();
        genannt.push_back({titel.empty() ? name : std::move(titel), grund, std::move(getippt)});
    }
    // Runs over all names again, since the loop above skipped windows that still have to close.
    for (const char* name : namen) platform::UnloadForm(name);
    if (genannt.empty()) return;
    platform::MsgBox(FensterErsetztText(anlass, genannt), platform::vbExclamation, FensterFolgeTitel);
}

}  // namespace qirv
