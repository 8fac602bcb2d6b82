#include "data/projekt.h"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <type_traits>
#include <variant>

#include "session/ablage.h"
#include "core/calcfault.h"
#include "core/dampfdruck.h"
#include "core/helpers.h"
#include "core/numtext.h"
#include "core/seqfile.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/baqfrage.h"
#include "data/dateidatum.h"
#include "data/dateidialog.h"
#include "data/dateiwerkzeug.h"
#include "data/datenbank.h"
#include "data/protokoll.h"
#include "data/sicherschreiben.h"
#include "data/speichername.h"
#include "data/stoffaenderung.h"
#include "data/suche.h"
#include "data/textwerkzeug.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/programm.h"
#include "session/programmpfad.h"

namespace qirv {
namespace {

using datei::AlsFloat;
using datei::Gross;
using datei::IstBAQName;
using datei::IstBloss;
using datei::Ordner;

constexpr int HandEingabeVirial = 10;  // EOSTyp of the hand-input virial coefficient

bool IstLetzteSitzungName(const std::string& datei) {
    const std::string n = Gross(datei);
    const std::string l = Gross(LetzteSitzungDatei);
    return n.size() >= l.size() && n.compare(n.size() - l.size(), l.size(), l) == 0;
}

// A file a project names (its database, its data file): a path as written when
// it exists; otherwise its bare name (projects written on Windows carry
// "C:\QIRV\QIRV.Q07") next to the project file, then in the program directory.
// The name as written when none is found, for the caller's message.
std::string DateiZumProjekt(const std::string& name, const std::string& projektPfad) {
    if (name.empty()) return name;
    if (!IstBloss(name) && DateiExistiert(name)) return name;
    const std::string bloss = DateiNameAusPfad(name);
    if (bloss.empty()) return name;
    const std::string nebenan = (std::filesystem::path(Ordner(projektPfad)) / bloss).string();
    if (DateiExistiert(nebenan)) return ProgrammPfad(nebenan);
    if (DateiExistiert(bloss)) return ProgrammPfad(bloss);
    return name;
}

// The database of a project: a bare name stands for the program directory, as
// everywhere in the program; any other path as written when it exists.
std::string DatenbankZumProjekt(const std::string& pfad, const std::string& projektPfad) {
    return DateiExistiert(pfad) ? pfad : DateiZumProjekt(pfad, projektPfad);
}

// The lines of a project file, in file order. Texts are plain lines (a text a
// plain line cannot hold in quotes, see ZeileAusText), the number of points a
// plain integer, everything else one delimited item per line. Every line is
// read whole, so a comma, quote or leading blank in a text, or a second item on
// a number line, can never shift the lines after it.
enum class Form { Text, TextGetrimmt, Zahl, Item };
using Ziel = std::variant<std::string ProjektInhalt::*, int ProjektInhalt::*, float ProjektInhalt::*,
                          double ProjektInhalt::*, bool ProjektInhalt::*, char ProjektInhalt::*>;
struct Feld {
    Ziel ziel;
    Form form = Form::Item;
    int von = -32768, bis = 32767;      // integers: the values allowed
    bool (*erlaubt)(int) = nullptr;     // integers: a set instead of a range
};

bool IstNormierungsCode(int c) { return c == 1 || c == 2 || c == 10; }

using P = ProjektInhalt;
const Feld kFelder[] = {
    {&P::Datum, Form::Text},
    {&P::Kommentar, Form::Text},
    {&P::DatenbankPfad, Form::Text},
    {&P::BAQDatei, Form::Text},
    {&P::Anzahl, Form::Zahl, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    {&P::CAS, Form::TextGetrimmt},
    {&P::VorgabeT},
    {&P::Vorgabep},
    {&P::Vorgabev},
    {&P::EnergieFaktor},
    {&P::EinheitenModus, Form::Item, 0, 2},
    {&P::EnergieBasis, Form::Item, 0, 3},
    {&P::KurveNurUeberTripel},
    {&P::KurvenPunktZahl, Form::Item, 50, 800},  // the options dialog's slider
    {&P::TrennzeichenCSV},
    {&P::pLVTyp, Form::Item, 0, 8},
    {&P::EOSTyp, Form::Item, -1, 16},
    {&P::cpIdGTyp, Form::Item, 0, 2},
    {&P::HLVTyp, Form::Item, 0, 7},
    {&P::WatsonExponent},
    {&P::GlobalKonzept},
    {&P::NormierungsCode, Form::Item, 1, 10, &IstNormierungsCode},
    {&P::hRef},
    {&P::sRef},
    {&P::To},
    {&P::po},
    {&P::Tu},
    {&P::pu},
    {&P::ProzLinBereich, Form::Item, 0, 1},
    {&P::FitYSpalte, Form::Item, 0, 5},
    {&P::ParameterSpeichern},
    {&P::b0},
    {&P::b1},
    {&P::b2},
};
constexpr int AnzahlZeilen = static_cast<int>(std::size(kFelder));

[[noreturn]] void Unvertraeglich() { throw DateiFehler(13, "Typen unverträglich"); }

// The record-file separator: one character in quotes (a quote itself as
// """), CR and LF escaped as in ZeileAusText.
std::string ZeichenZeile(char c) {
    if (c == '\r' || c == '\n') return ZeileAusText(std::string(1, c));
    return "\"" + std::string(1, c) + "\"";
}

char ZeichenAusZeile(std::string z) {
    z = Trim(z);
    std::string text;
    if (z.size() == 3 && z.front() == '"' && z.back() == '"') {
        text = z.substr(1, 1);
    } else if (z.size() >= 2 && z.front() == '"') {
        text = TextAusZeile(z);
        if (text == z) text = z.substr(1, z.find('"', 1) - 1);  // the classic item: up to the next quote
    } else {
        text = z.substr(0, z.find(','));
    }
    if (text.empty()) return ';';
    // The state holds one byte: a character beyond ASCII is no separator it can keep.
    if (static_cast<unsigned char>(text[0]) >= 0x80) Unvertraeglich();
    return text[0];
}

std::string ZeileAus(const ProjektInhalt& p, const Feld& f) {
    return std::visit(
        [&](auto ziel) -> std::string {
            const auto& x = p.*ziel;
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) return ZeileAusText(x);
            else if constexpr (std::is_same_v<T, char>) return ZeichenZeile(x);
            else if constexpr (std::is_same_v<T, int>) return f.form == Form::Zahl ? Str(x) : std::to_string(x);
            else return SeqItem(x).Text();
        },
        f.ziel);
}

bool Endlich(const ProjektInhalt& p, const Feld& f) {
    return std::visit(
        [&](auto ziel) {
            const auto& x = p.*ziel;
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_floating_point_v<T>) return std::isfinite(x);
            else return true;
        },
        f.ziel);
}

void LiesFeld(const std::string& zeile, ProjektInhalt& p, const Feld& f) {
    std::visit(
        [&](auto ziel) {
            auto& x = p.*ziel;
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) {
                x = TextAusZeile(zeile);
                if (f.form == Form::TextGetrimmt) x = Trim(x);
            } else if constexpr (std::is_same_v<T, char>) {
                x = ZeichenAusZeile(zeile);
            } else if constexpr (std::is_same_v<T, int>) {
                x = f.form == Form::Zahl ? LongAusItem(zeile) : IntAusItem(zeile);
                if (f.erlaubt ? !f.erlaubt(x) : (x < f.von || x > f.bis)) Unvertraeglich();
            } else if constexpr (std::is_same_v<T, bool>) {
                x = LongAusItem(zeile) == -1;
            } else if constexpr (std::is_same_v<T, float>) {
                x = AlsFloat(ZahlAusItem(zeile));
            } else {
                x = ZahlAusItem(zeile);
            }
        },
        f.ziel);
}

// A line of a project file that could not be read, with its number (from 1).
class ZeilenFehler : public DateiFehler {
public:
    ZeilenFehler(int zeile, const DateiFehler& f) : DateiFehler(f.Nummer(), f.what()), zeile_(zeile) {}
    int Zeile() const { return zeile_; }

private:
    int zeile_;
};

// Lines von to bis (1-based) into p; a line that cannot be read throws ZeilenFehler.
void LeseFelder(SeqReader& r, ProjektInhalt& p, int von, int bis) {
    for (int i = von; i <= bis; ++i) {
        try {
            LiesFeld(r.LineInput(), p, kFelder[i - 1]);
        } catch (const DateiFehler& f) {
            throw ZeilenFehler(i, f);
        }
    }
}

void LeseProjekt(const std::string& pfad, ProjektInhalt& p) {
    SeqReader r(pfad);
    LeseFelder(r, p, 1, AnzahlZeilen);
}

// Line 3 of a project of this program: the database path, whose last character
// is its kind, or empty when the project was saved without a database.
bool IstDatenbankZeile(const std::string& zeile) { return zeile.empty() || DatenbankArtAusPfad(zeile) > 0; }

std::string KeinProjektText(const std::string& datei) { return "Datei " + datei + " ist keine QIRV-Projektdatei."; }

// Why the lines of a project file could not be read: a file whose first three
// lines are no project header is none; otherwise it is damaged at that line.
std::string ZeilenFehlerText(const std::string& datei, const ZeilenFehler& f, const ProjektInhalt& gelesen) {
    if (f.Zeile() <= 3 || !IstDatenbankZeile(gelesen.DatenbankPfad)) return KeinProjektText(datei);
    return "Projektdatei " + datei + " ist beschädigt (Zeile " + std::to_string(f.Zeile()) + ": " + f.what() + ").";
}

const char* const kPLVCodes = "ALP.AHP.FRO.WAG.AUG.KFW.KFR.THO";

void MeldeLadefehler(const std::string& text, const std::string& datei) {
    platform::MsgBox(text + ":\n" + datei + " (Projekt)", platform::vbCritical, "Message from Sub LadeProjekt");
}

// Lines 7 to 34 into the program state.
void WendeAn(const ProjektInhalt& p) {
    Vorgabe.VorgabeT = p.VorgabeT;
    Vorgabe.Vorgabep = p.Vorgabep;
    Vorgabe.Vorgabev = p.Vorgabev;
    Einheit.EnergieFaktor = p.EnergieFaktor;
    Einheit.EinheitenModus = p.EinheitenModus;
    Einheit.EnergieBasis = p.EnergieBasis;
    Option.KurveNurUeberTripel = p.KurveNurUeberTripel;
    Option.KurvenPunktZahl = p.KurvenPunktZahl;
    Protokoll.TrennzeichenCSV = p.TrennzeichenCSV;
    Modell.pLVTyp = p.pLVTyp;
    Modell.pLVCode = p.pLVTyp >= 1 ? std::string(kPLVCodes + 4 * p.pLVTyp - 4, 3) : "<>";
    Modell.EOSTyp = p.EOSTyp == -1 ? 0 : p.EOSTyp;
    Modell.cpIdGTyp = p.cpIdGTyp;
    Modell.HLVTyp = p.HLVTyp;
    AktStoff.WatsonExponent = p.WatsonExponent;
    Modell.GlobalKonzept = p.GlobalKonzept;
    Bezug.NormierungsCode = p.NormierungsCode;
    Bezug.hRef = p.hRef;
    Bezug.sRef = p.sRef;
    Bezug.To = p.To;
    Bezug.po = p.po;
    Bezug.Tu = p.Tu;
    Bezug.pu = p.pu;
    Option.ProzLinBereich = p.ProzLinBereich;
    Option.FitYSpalte = p.FitYSpalte;
    Option.ParameterSpeichern = p.ParameterSpeichern;
    // Older files hold three zeros here: the matrix then keeps what it holds.
    if (Modell.EOSTyp == HandEingabeVirial && (p.b0 != 0 || p.b1 != 0 || p.b2 != 0)) {
        Eos.EOSPar[1][0] = p.b0;
        Eos.EOSPar[1][1] = p.b1;
        Eos.EOSPar[1][2] = p.b2;
    }
}

}  // namespace

ProjektInhalt LeseProjektDatei(const std::string& pfad) {
    ProjektInhalt p;
    LeseProjekt(pfad, p);
    return p;
}

namespace {

// Lines 3 and 6: the database and the substance's CAS-RN in it.
void DatenbankUndStoff(ProjektInhalt& p) {
    p.DatenbankPfad = Bank.DatenbankTyp == 6   ? Bank.PfadDatenbankQ06
                      : Bank.DatenbankTyp == 7 ? Bank.PfadDatenbankQ07
                                               : "";
    // The data written to a private database come back from it.
    const bool privat = !PrivatSatz.Pfad.empty() && PrivatSatz.Gelesen == Bank.StoffGelesen && Bank.StoffIndex >= 1;
    if (privat) p.DatenbankPfad = PrivatSatz.Pfad;
    // The reader finds the substance by CAS-RN in the database line 3 names: a
    // CAS-RN the editor's take-over changed in memory only is not there, the
    // one of the record the substance stands on is.
    const bool ausListe = Bank.StoffIndex >= 1 && Bank.StoffIndex < static_cast<int>(Bank.CASListe.size());
    p.CAS = text::PadRechts(privat     ? PrivatSatz.CAS
                            : ausListe ? Bank.CASListe[static_cast<size_t>(Bank.StoffIndex)]
                                       : AktStoff.CASNr,
                            12);
}

}  // namespace

void SchreibeProjektDatei(const std::string& pfad, const ProjektInhalt& p) {
    // A number that is not finite would make the file unreadable.
    for (int i = 0; i < AnzahlZeilen; ++i)
        if (!Endlich(p, kFelder[i])) throw DateiFehler(6, "Überlauf in Zeile " + std::to_string(i + 1));
    // The reader takes files up to its standard limit; a longer comment would
    // make one it refuses.
    SchreibeTextSicher(pfad, [&](SeqWriter& w) {
        for (const Feld& f : kFelder) w.PrintZeile(ZeileAus(p, f));
    }, SeqStandardGrenze);
}

ProjektInhalt ProjektAusZustand() {
    ProjektInhalt p;
    p.Datum = KurzDatum();
    p.Kommentar = Projekt.ProjektKommentar.empty() ? "<>" : Projekt.ProjektKommentar;
    DatenbankUndStoff(p);
    // Only a file that holds the rows as they stand: loading the project
    // must not bring back rows the user changed or removed since.
    p.BAQDatei = DatenDateiDerListe();
    p.Anzahl = Daten.AnzahlDatensaetze;
    if (Option.ParameterSpeichern) {
        p.VorgabeT = Vorgabe.VorgabeT;
        p.Vorgabep = Vorgabe.Vorgabep;
        p.Vorgabev = Vorgabe.Vorgabev;
    }
    p.EnergieFaktor = Einheit.EnergieFaktor;
    p.EinheitenModus = Einheit.EinheitenModus;
    p.EnergieBasis = Einheit.EnergieBasis;
    p.KurveNurUeberTripel = Option.KurveNurUeberTripel;
    p.KurvenPunktZahl = Option.KurvenPunktZahl;
    p.TrennzeichenCSV = Protokoll.TrennzeichenCSV;
    p.pLVTyp = Modell.pLVTyp;
    p.EOSTyp = Modell.EOSTyp;
    p.cpIdGTyp = Modell.cpIdGTyp;
    p.HLVTyp = Modell.HLVTyp;
    p.WatsonExponent = AktStoff.WatsonExponent;
    p.GlobalKonzept = Modell.GlobalKonzept;
    p.NormierungsCode = Bezug.NormierungsCode;
    p.hRef = Bezug.hRef;
    p.sRef = Bezug.sRef;
    p.To = Bezug.To;
    p.po = Bezug.po;
    p.Tu = Bezug.Tu;
    p.pu = Bezug.pu;
    p.ProzLinBereich = Option.ProzLinBereich;
    p.FitYSpalte = Option.FitYSpalte;
    p.ParameterSpeichern = Option.ParameterSpeichern;
    if (Modell.EOSTyp == HandEingabeVirial) {
        p.b0 = Eos.EOSPar[1][0];
        p.b1 = Eos.EOSPar[1][1];
        p.b2 = Eos.EOSPar[1][2];
    }
    return p;
}

namespace {

// Line 4 of the project `projekt`: the data file by its bare name where the
// load finds it by that name (beside the project, then in the program
// directory), else by its whole path, which the load takes as written.
std::string DatenDateiZeile(const std::string& bloss, const std::string& projekt) {
    if (bloss.empty()) return bloss;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path datei = ProgrammPfad(BAQ.BatchFileName);
    if (!fs::is_regular_file(datei, ec)) return bloss;
    if (fs::equivalent(ProgrammPfad(DateiZumProjekt(bloss, projekt)), datei, ec) && !ec) return bloss;
    const fs::path ganz = fs::absolute(datei, ec);
    return ec ? bloss : ganz.lexically_normal().string();
}

}  // namespace

bool SchreibeProjekt(std::string Datei) {
    using namespace platform;
    if (!IstLetzteSitzungName(Datei)) {
        const auto antwort = Svc().input->InputBox("Eingabe Kommentartext\n<Abbrechen> = kein Kommentar",
                                                   " Datei-Kommentar (optional) ", Projekt.ProjektKommentar);
        Projekt.ProjektKommentar = antwort.value_or("");
    } else if (IstBloss(Datei)) {
        Datei = AblagePfad(Datei);
    }
    if (Projekt.ProjektKommentar.empty()) Projekt.ProjektKommentar = "<>";
    ProjektInhalt p = ProjektAusZustand();
    p.BAQDatei = DatenDateiZeile(p.BAQDatei, Datei);
    try {
        SchreibeProjektDatei(Datei, p);
    } catch (const DateiFehler& e) {
        MsgBox(std::string(e.what()) + ":\n" + Datei, vbCritical, "Fehler beim Abspeichern der Sitzungs-Datei");
        return false;
    }
    return true;
}

void ProjektSpeichernUnter() {
    using namespace platform;
    // Substance data changed in memory and points typed and not saved would be
    // missing from the project: offered for saving first, until saved or
    // answered "Nein"; only "Abbrechen" saves nothing.
    if (!StoffAenderungenErledigt("Projekt speichern") || !TpRhoAenderungenGesichert()) return;
    FileDialogRequest req;
    req.save = true;
    req.initDir = Projekt.VerzeichnisProjekt;
    req.fileName = Projekt.ProjektDatei;
    req.overwritePrompt = true;
    req.title = "aktuelles Projekt speichern unter ...";
    req.defaultExt = ".QC6";
    req.filter = "QIRV-Projektdatei (*.QC6)|*.QC6";
    // The load dialog lists projects *.QC6 only.
    const std::string pfad = SpeicherNameMitEndung(req, ".QC6");
    if (pfad.empty()) return;
    // The project's name follows only a file that was written.
    if (!SchreibeProjekt(pfad)) return;
    Projekt.ProjektDatei = pfad;
    Projekt.ProjektTitel = DateiNameAusPfad(pfad);
    Projekt.VerzeichnisProjekt = Ordner(Projekt.ProjektDatei);
}

namespace {

// The project's database (kind `art` > 5, named `name`, found at `pfad`) made
// the one in use, where its list read well (`leer`, `fehler`). One that cannot
// be used is named; the load goes on with the database in use, false where
// there is none.
bool NimmProjektDatenbank(const std::string& name, int art, const std::string& pfad, bool leer, bool fehler,
                          DatenbankBefund& befund) {
    using namespace platform;
    if (!leer && !fehler) LadeDatenbank(art, pfad, leer, fehler, &befund);
    if (!leer && !fehler) {
        if (auto* fenster = StoffWahlFenster()) fenster->ZeigeDatenbank(DateiNameAusPfad(name));
        return true;
    }
    // A database file that is there but no database, or damaged, is named so.
    const std::string grund = DatenbankMangelText("Projekt-Datenbank ", name, art, befund);
    if (Bank.DatenbankTyp == 0) {
        MsgBox(grund.empty() ? "Projekt-Datenbank " + name + " im QIRV-Verzeichnis nicht gefunden" : grund, vbCritical,
               "Ausführung nicht möglich");
        return false;
    }
    MsgBox((grund.empty() ? "Projekt-Datenbank " + name + " im QIRV-Verzeichnis nicht gefunden bzw. leer." : grund) +
               "\n\nDie aktuell geladene Bank wird weiter verwendet.",
           vbExclamation, "Hinweis");
    return true;
}

}  // namespace

namespace {

// All lines of the project file `Datei`; false (reported) where it cannot be
// read or is no project.
bool LiesGanzesProjekt(const std::string& Datei, ProjektInhalt& p) {
    using namespace platform;
    try {
        LeseProjekt(Datei, p);
    } catch (const ZeilenFehler& e) {
        MsgBox(ZeilenFehlerText(Datei, e, p), vbCritical, "Message from Sub LadeProjekt");
        return false;
    } catch (const DateiFehler& e) {
        MeldeLadefehler(e.what(), Datei);
        return false;
    }
    if (!IstDatenbankZeile(p.DatenbankPfad)) {
        MsgBox(KeinProjektText(Datei), vbCritical, "Message from Sub LadeProjekt");
        return false;
    }
    return true;
}

void MeldeStoffFehlt(const std::string& cas) {
    platform::MsgBox("Der Stoff des Projekts (CAS-RN " + cas + ") ist in der Datenbank nicht enthalten.",
                     platform::vbCritical, "Ausführung nicht möglich");
}

// Entry `index` of the list in use made the current substance, with the start
// parameters of a correlated vapour-pressure equation still chosen (a
// substance without the data for it keeps them empty).
void MacheStoffAktuell(int index) {
    Bank.StoffIndex = index;
    bool stoffFehler = false;
    LadeStoff(index, stoffFehler);
    if (Modell.pLVTyp > 5) {
        try {
            InitDampfdruckParameter(Modell.pLVTyp, static_cast<float>(AktStoff.Tkrit),
                                    static_cast<float>(AktStoff.pkrit), AktStoff.Tsiede);
        } catch (const CalcFault&) {
        }
    }
}

}  // namespace

void LadeProjekt(std::string Datei, std::string& BAQDatei, bool& Geladen) {
    using namespace platform;
    Geladen = false;
    if (IstBloss(Datei)) Datei = ProgrammPfad(Datei);

    // The whole file first: a file that fails part-way changes nothing.
    ProjektInhalt p;
    if (!LiesGanzesProjekt(Datei, p)) return;

    std::string cas = p.CAS;
    const auto stoffFehlt = [&] { MeldeStoffFehlt(cas); };
    const int art = DatenbankArtAusPfad(p.DatenbankPfad);
    const std::string bankPfad = art > 5 ? DatenbankZumProjekt(p.DatenbankPfad, Datei) : std::string();
    bool leer = false, fehler = false;
    DatenbankBefund befund;
    if (art > 5) {
        // The substance is looked for in the project's database before that
        // becomes the database in use: a project that fails changes nothing.
        StoffListenPuffer liste;
        LeseStoffListe(art, bankPfad, liste, leer, fehler, &befund);
        if (!leer && !fehler && liste.FindeCAS(cas) == 0) {
            stoffFehlt();
            return;
        }
    }
    // What was typed in the substance editor goes only with the user's word,
    // asked first so that "Nein" leaves everything as it is. Changed substance
    // data and experimental points are saved, if the user wants, while their
    // substance is still the current one; Cancel leaves everything as it is.
    const bool letzte = Gross(DateiNameAusPfad(Datei)) == Gross(LetzteSitzungDatei);
    if (!StoffEditor().DarfSchliessen(letzte ? EditorTuer::LetzteSitzung : EditorTuer::Projekt)) return;
    // "Ja" promises the points a file: a save that wrote nothing asks again
    // rather than ending the load without a word.
    if (!StoffAenderungenErledigt("Projekt laden") || !TpRhoAenderungenGesichert()) return;
    // The X-Y editor goes with the project's windows: its changed points are
    // offered for saving now, and "Abbrechen" keeps them and stops the load.
    if (!platform::UnloadForm(fensternamen::frmQXYEdit)) return;
    if (art > 5 && !NimmProjektDatenbank(p.DatenbankPfad, art, bankPfad, leer, fehler, befund)) return;

    const int index = FindeStoffNachCAS(cas);
    if (index == 0) {
        stoffFehlt();
        return;
    }

    Projekt.IstLetzteSitzung = letzte;
    MacheStoffAktuell(index);
    WendeAn(p);
    // The comment goes with the project, as the file dialog's preview already
    // takes it: the project status shows it, and saving offers it again.
    Projekt.ProjektKommentar = p.Kommentar;
    BAQDatei = DateiZumProjekt(p.BAQDatei, Datei);
    platform::MainWindow().SetEnabled("Toolbar1(32)", true);
    Geladen = true;
}

namespace {

// The experimental points of a project loaded: those of its data file `baq`,
// or, without one, those loaded kept or dropped on the user's word.
void LadeProjektDaten(const std::string& baq) {
    using namespace platform;
    if (baq.empty()) {
        if (Daten.AnzahlDatensaetze < 1) return;
        // Points of another substance kept stay its points: the question says so.
        std::string frage = "(Dieses Projekt enthält keine exper. Daten (ein File *.BAQ))\n\n"
                            "Die bereits geladenen exper. Daten beibehalten?";
        if (const std::string fremd = FremdeMessdatenText(Bank.StoffIndex); !fremd.empty()) frage += "\n\n" + fremd;
        if (MsgBox(frage, vbYesNo + vbQuestion, "exper. Daten") == vbNo) {
            VerwirfMessdaten();
            for (const char* n : {"Toolbar1(22)", "mnuData_BatchEdit"}) platform::MainWindow().SetEnabled(n, false);
        }
        return;
    }
    bool ok = false;
    if (!IstBAQName(baq)) {
        MsgBox("Datenfile ist nicht vom Typ *.BAQ und kann nicht geladen werden", vbCritical, "Ausführung nicht möglich");
        BAQ.BAQStoff = "";
    } else {
        LadeBatchFile(baq, ok, false);
        // The points are now those of the file.
        if (ok) Daten.TpRhoGeaendert = false;
    }
    // A file refused or not read left the points loaded before, which are
    // not the project's.
    if (!ok) FrageNachMessdatenOhneProjektdatei(baq);
    // The menu opens the rows' editor as the tool bar does (the next
    // substance's reset switches the button off).
    for (const char* n : {"Toolbar1(22)", "mnuData_BatchEdit"})
        platform::MainWindow().SetEnabled(n, Daten.AnzahlDatensaetze >= 1);
}

}  // namespace

void ProjektLadenDialog(bool& Geladen) {
    Geladen = false;
    std::string pfad = Projekt.ProjektDatei, titel = Projekt.ProjektTitel, ordner = Projekt.VerzeichnisProjekt;
    bool abbruch = true;
    ZeigeDateiDialog(pfad, titel, ordner, "*.QC6", "Projekt laden (*.QC6)", abbruch);
    if (abbruch || titel.empty()) return;

    // A project not loaded (or a load cancelled at the save question) leaves
    // the current project's names, which the next save proposes.
    LadeProjekt(pfad, Projekt.BAQDateiProjekt, Geladen);
    if (!Geladen) return;
    Projekt.VerzeichnisProjekt = ordner;
    Projekt.ProjektDatei = pfad;
    Projekt.ProjektTitel = titel;
    LadeProjektDaten(Projekt.BAQDateiProjekt);
}

namespace {

// A preview's project names no database of this program, or an old kind.
void MeldeAlteDatenbank(const std::string& datei, const std::string& datenbankPfad) {
    using namespace platform;
    if (!IstDatenbankZeile(datenbankPfad))
        MsgBox(KeinProjektText(datei), vbCritical, "Ausführung nicht möglich");
    else
        MsgBox("Datenbanken *.Q04 oder *.Q05 werden nicht mehr unterstützt.\n"
               "(Ändern Sie in diesem Projektfile den Datenbanknamen auf *.Q07).",
               vbCritical, "Ausführung nicht möglich");
}

// Whether the project's database `liste` holds its substance `cas`; the
// preview's text for it.
bool StoffImKopf(const StoffListenPuffer& liste, const std::string& cas, std::string& text) {
    const int i = liste.FindeCAS(cas);
    if (i > 0) {
        text = Trim(liste.name[i]) + "  (" + cas + ")";
        return true;
    }
    text = cas + " (Stoff nicht in aktueller Datenbank)";
    return false;
}

}  // namespace

void LeseProjektKopf(std::string& Datei, std::string& Datum, std::string& StoffText, std::string& Kommentar,
                     std::string& DatenbankPfad, std::string& BAQName, int& Anzahl, bool& DatenbankOk,
                     bool& StoffOk) {
    using namespace platform;
    DatenbankOk = false;
    StoffOk = true;
    if (IstBloss(Datei)) Datei = ProgrammPfad(Datei);
    try {
        SeqReader r(Datei);
        ProjektInhalt p;
        LeseFelder(r, p, 1, 3);
        Datum = p.Datum;
        Kommentar = p.Kommentar;
        DatenbankPfad = p.DatenbankPfad;
        const int art = DatenbankArtAusPfad(DatenbankPfad);
        if (art < 6) {
            StoffOk = false;
            MeldeAlteDatenbank(Datei, DatenbankPfad);
            return;
        }
        // The project's database is only looked at: browsing changes nothing.
        StoffListenPuffer liste;
        bool leer = false, fehler = false;
        LeseStoffListe(art, DatenbankZumProjekt(DatenbankPfad, Datei), liste, leer, fehler);
        DatenbankOk = !leer && !fehler;
        if (Datei.empty() || Datei.back() != '6') {
            MsgBox("Es werden nur *.QC6-Projekte unterstützt", vbCritical, "Ausführung nicht möglich");
            return;
        }
        LeseFelder(r, p, 4, 6);
        BAQName = p.BAQDatei;
        // What the file holds now, which a load brings, not what it held when
        // the project was saved.
        Anzahl = BAQName.empty() ? 0 : BAQPunktZahl(DateiZumProjekt(BAQName, Datei));
        StoffText = p.CAS;
        if (DatenbankOk) StoffOk = StoffImKopf(liste, p.CAS, StoffText);
    } catch (const ZeilenFehler& e) {
        // Lines 1 to 6: what is not even a project header is no project.
        StoffOk = false;
        const std::string text = ZeilenFehlerText(Datei, e, ProjektInhalt{});
        MsgBox(text, vbCritical, e.Zeile() <= 3 ? "Ausführung nicht möglich" : "FEHLER");
    } catch (const DateiFehler& e) {
        MsgBox(e.what(), vbCritical, "FEHLER");
    }
}

}  // namespace qirv
