#include "data/datenbank.h"

#include <algorithm>
#include <filesystem>

#include "core/helpers.h"
#include "core/state.h"
#include "data/stoffaenderung.h"
#include "data/suche.h"
#include "data/textwerkzeug.h"
#include "platform/services.h"
#include "session/fensterdienste.h"
#include "session/programm.h"
#include "session/programmpfad.h"

namespace qirv {
namespace {

constexpr size_t ListenNameBreite = 107;
constexpr size_t ListenFormelBreite = 12;

// The list's name: zero bytes become blanks, trimmed, padded to the list width.
template <size_t N>
std::string ListenName(const TextFeld<N>& name) {
    std::string b(name.b.data(), N);
    std::replace(b.begin(), b.end(), '\0', ' ');
    return text::PadRechts(Trim(FeldTextBytes(b)), ListenNameBreite);
}

int64_t DateiGroesse(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long n = std::ftell(f);
    return n < 0 ? -1 : static_cast<int64_t>(n);
}

bool LeseBytes(std::FILE* f, int64_t pos, char* buf, size_t n) {
    if (std::fseek(f, static_cast<long>(pos), SEEK_SET) != 0) return false;
    return std::fread(buf, 1, n, f) == n;
}

template <class Satz>
bool LeseListe(std::FILE* f, int n, StoffListenPuffer& l) {
    std::string bytes(static_cast<size_t>(n) * Satz::Laenge, '\0');
    if (!LeseBytes(f, Satz::Laenge, bytes.data(), bytes.size())) return false;
    l.AnzahlStoffe = n;
    l.nr.assign(n + 1, 0);
    l.formel.assign(n + 1, {});
    l.name.assign(n + 1, {});
    l.cas.assign(n + 1, {});
    Satz s;
    for (int i = 1; i <= n; ++i) {
        Dekodiere(bytes.data() + static_cast<size_t>(i - 1) * Satz::Laenge, s);
        l.formel[i] = FeldTextBytes(std::string_view(s.Formel.b.data(), ListenFormelBreite));
        l.name[i] = ListenName(s.Name);
        l.nr[i] = s.Nummer;
        l.cas[i] = FeldText(s.CAS);
    }
    return true;
}

template <class Satz>
bool LeseSatzVon(int64_t nr, Satz& satz) {
    if (Bank.DatenbankTyp != Satz::Typ || !Bank.Datei) return false;
    if (nr < 1 || nr > Bank.SatzAnzahl) return false;
    char buf[Satz::Laenge];
    if (!LeseBytes(Bank.Datei.get(), (nr - 1) * Satz::Laenge, buf, Satz::Laenge)) return false;
    Dekodiere(buf, satz);
    return true;
}

// Opens database `datei` of kind `typ` and reads its substance list into `l`;
// nothing of the database in use changes. Leer and Fehler as LadeDatenbank,
// `b` why.
void OeffneUndLies(int typ, const std::string& datei, bool& Leer, bool& Fehler, StoffListenPuffer& l,
                   OffeneDatei& neu, int64_t& groesse, DatenbankBefund& b) {
    Leer = false;
    Fehler = false;
    b = {};
    const auto mangel = [&](DatenbankMangel m) {
        b.Mangel = m;
        (m == DatenbankMangel::Fehlt || m == DatenbankMangel::Leer ? Leer : Fehler) = true;
    };
    const int laenge = SatzLaengeVon(typ);
    const std::string pfad = ProgrammPfad(datei);
    if (!DateiExistiert(datei)) {
        // A name that is there but no file is missing as a file, and named so.
        std::error_code ec;
        const auto art = std::filesystem::status(pfad, ec).type();
        if (ec || art == std::filesystem::file_type::not_found || art == std::filesystem::file_type::regular) {
            mangel(DatenbankMangel::Fehlt);
        } else {
            mangel(DatenbankMangel::Leer);
            b.Mangel = art == std::filesystem::file_type::directory ? DatenbankMangel::Ordner : DatenbankMangel::KeineDatei;
        }
        return;
    }
    if (laenge == 0) {
        mangel(DatenbankMangel::Unlesbar);
        return;
    }
    neu = OffeneDatei(std::fopen(pfad.c_str(), "rb"));
    if (!neu) {
        mangel(DatenbankMangel::Unlesbar);
        return;
    }
    groesse = DateiGroesse(neu.get());
    b.Groesse = groesse;
    if (groesse == 0) {  // nothing in it: no substance
        mangel(DatenbankMangel::Leer);
        return;
    }
    if (groesse < 0) {
        mangel(DatenbankMangel::Unlesbar);
        return;
    }
    // A database is whole records; a file of another size is none of this kind
    // (a text, a picture, the other kind), whatever its header bytes say.
    const bool ganzeSaetze = groesse % laenge == 0;
    std::string kopf(static_cast<size_t>(laenge), '\0');
    if (groesse < laenge) {
        mangel(DatenbankMangel::KeineDatenbank);
        return;
    }
    if (!LeseBytes(neu.get(), 0, kopf.data(), kopf.size())) {
        mangel(DatenbankMangel::Unlesbar);
        return;
    }
    int16_t n = 0;
    if (typ == 7) {
        StoffSatzQ07 k;
        Dekodiere(kopf.data(), k);
        n = k.Nummer;
    } else {
        StoffSatzQ06 k;
        Dekodiere(kopf.data(), k);
        n = k.Nummer;
    }
    b.Stoffe = n;
    b.Saetze = groesse / laenge - 1;
    if (n < 1) {  // no substance (the flag as for an empty file)
        mangel(DatenbankMangel::Leer);
        if (!ganzeSaetze)
            b.Mangel = DatenbankMangel::KeineDatenbank;
        else if (b.Saetze > 0)  // substances behind a header that counts none
            b.Mangel = DatenbankMangel::Beschaedigt;
        return;
    }
    // The count is checked against the file before anything is allocated: a
    // truncated file is a read error and the database in use stays.
    if (groesse < (static_cast<int64_t>(n) + 1) * laenge) {
        mangel(ganzeSaetze ? DatenbankMangel::Beschaedigt : DatenbankMangel::KeineDatenbank);
        return;
    }
    const bool gelesen = typ == 7 ? LeseListe<StoffSatzQ07>(neu.get(), n, l) : LeseListe<StoffSatzQ06>(neu.get(), n, l);
    if (!gelesen) mangel(DatenbankMangel::Unlesbar);
}

}  // namespace

void LeseStoffListe(int typ, const std::string& datei, StoffListenPuffer& liste, bool& Leer, bool& Fehler,
                    DatenbankBefund* befund) {
    StoffListenPuffer l;
    OffeneDatei f;
    int64_t groesse = 0;
    DatenbankBefund b;
    OeffneUndLies(typ, datei, Leer, Fehler, l, f, groesse, b);
    if (befund) *befund = b;
    if (!Leer && !Fehler) liste = std::move(l);
}

std::string DatenbankMangelText(const std::string& wer, const std::string& name, int typ, const DatenbankBefund& b) {
    const std::string art = typ == 6 ? "*.Q06" : "*.Q07";
    switch (b.Mangel) {
        case DatenbankMangel::KeineDatenbank:
            return wer + name + " ist keine Datenbank " + art + ": ihre Größe von " + std::to_string(b.Groesse) +
                   " Byte ist kein Vielfaches der Satzlänge von " + std::to_string(SatzLaengeVon(typ)) + " Byte.";
        case DatenbankMangel::Beschaedigt:
            return wer + name + " ist beschädigt: ihr Kopf nennt " + std::to_string(b.Stoffe) +
                   " Stoffe, sie enthält aber " + (b.Saetze < b.Stoffe ? "nur " : "") + std::to_string(b.Saetze) +
                   ".";
        case DatenbankMangel::Unlesbar:
            return wer + name + " kann nicht gelesen werden.";
        case DatenbankMangel::Ordner:
            return wer + name + " ist ein Ordner.";
        case DatenbankMangel::KeineDatei:
            return wer + name + " ist keine Datei.";
        default:
            return "";
    }
}

std::string DatenbankNameText(const std::string& name, int typ) {
    const std::string endung = typ == 6 ? ".Q06" : ".Q07";
    return "Datei " + name + " kann nicht als Datenbank *" + endung + " geladen werden:\nihr Name endet nicht auf " +
           endung + ", und ein Projekt erkennt die Art seiner Datenbank an dieser Endung.\n" +
           "Geben Sie der Datei die Endung " + endung + ".";
}

int StoffListenPuffer::FindeCAS(const std::string& CAS) const {
    const std::string gesucht = RTrim(CAS);
    for (int i = 1; i <= AnzahlStoffe; ++i)
        if (RTrim(cas[i]) == gesucht) return i;
    return 0;
}

int DatenbankArtAusPfad(const std::string& pfad) {
    if (pfad.empty()) return 0;
    const char c = pfad.back();
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int SatzLaengeVon(int typ) {
    if (typ == 7) return StoffSatzQ07::Laenge;
    if (typ == 6) return StoffSatzQ06::Laenge;
    return 0;
}

void DimensioniereStoffListen() {
    const size_t n = static_cast<size_t>(std::max(Bank.AnzahlStoffe, 0)) + 1;
    Bank.StoffNrListe.assign(n, 0);
    Bank.FormelListe.assign(n, {});
    Bank.StoffListe.assign(n, {});
    Bank.CASListe.assign(n, {});
}

void LadeDatenbank(int typ, const std::string& datei, bool& Leer, bool& Fehler, DatenbankBefund* befund) {
    StoffListenPuffer l;
    OffeneDatei neu;
    int64_t groesse = 0;
    DatenbankBefund b;
    OeffneUndLies(typ, datei, Leer, Fehler, l, neu, groesse, b);
    if (befund) *befund = b;
    if (Leer || Fehler) return;
    const int laenge = SatzLaengeVon(typ);
    const int n = l.AnzahlStoffe;

    // Only now is the previous database given up.
    Bank.Datei = std::move(neu);
    Bank.DatenbankTyp = typ;
    Bank.SatzLaenge = laenge;
    Bank.SatzAnzahl = groesse / laenge;
    Bank.DatenbankGeladen = true;
    (typ == 7 ? Bank.PfadDatenbankQ07 : Bank.PfadDatenbankQ06) = datei;
    Bank.AnzahlStoffe = n;
    Bank.StoffNrListe = std::move(l.nr);
    Bank.FormelListe = std::move(l.formel);
    Bank.StoffListe = std::move(l.name);
    Bank.CASListe = std::move(l.cas);
    // Indices into the list stay valid: the current substance keeps its place
    // when the new database holds it.
    if (Bank.StoffIndex != 0) {
        std::string cas = AktStoff.CASNr;
        Bank.StoffIndex = FindeStoffNachCAS(cas);
    }
    if (Bank.StoffWahlIndex > Bank.AnzahlStoffe) Bank.StoffWahlIndex = 0;
    if (auto* fenster = StoffWahlFenster()) fenster->NeueDatenbank();

    HauptfensterDienst().AktualisiereBankAnzeige();
}

void DatenbankOeffnen(int typ, bool& Fehler) {
    using namespace platform;
    Fehler = false;
    if (typ != 6 && typ != 7) {
        Fehler = true;
        return;
    }
    const std::string art = typ == 6 ? "*.Q06" : "*.Q07";
    FileDialogRequest req;
    req.save = false;
    req.initDir = Prog.ProgrammVerzeichnis;
    req.fileName = typ == 6 ? Bank.PfadDatenbankQ06 : Bank.PfadDatenbankQ07;
    req.defaultExt = art;
    req.filter = "Datenbank (" + art + ")|" + art;
    req.title = "Datenbank " + art + " laden";
    if (!Bank.LetzterDatenbankPfad.empty()) req.title += " (" + Bank.LetzterDatenbankPfad + ")";
    req.fileMustExist = true;
    const FileDialogResult res = Svc().fileDialog->Show(req);
    if (res.cancelled || res.path.empty()) {
        Fehler = true;
        return;
    }
    const std::string name = res.path;
    // The database in use stays; `grund` says why ("" for the classic text).
    const auto abgelehnt = [&](const std::string& grund) {
        if (Bank.DatenbankGeladen) {
            MsgBox((grund.empty() ? "Datenbank " + name + " im QIRV-Verzeichnis nicht gefunden bzw. leer." : grund) +
                       "\nBereits geladene Datenbank wird weiter verwendet.",
                   vbExclamation, "Warnung");
        } else {
            MsgBox(grund.empty() ? "Datenbank " + name + " nicht gefunden bzw. leer" : grund, vbCritical,
                   "Ausführung nicht möglich");
        }
        Fehler = true;
    };
    // Every project saved with it would name it by a kind it is not, and
    // could not be loaded.
    if (DatenbankArtAusPfad(name) != typ) {
        abgelehnt(DatenbankNameText(name, typ));
        return;
    }
    // What was typed in the substance editor goes only with the user's word;
    // changed substance data go with the database in use: offered for a
    // private one first.
    if (!StoffEditor().DarfSchliessen(EditorTuer::Datenbank) || !StoffAenderungenErledigt("Datenbank laden")) {
        Fehler = true;
        return;
    }

    bool leer = false;
    DatenbankBefund befund;
    LadeDatenbank(typ, name, leer, Fehler, &befund);
    if (Fehler || leer) {
        // A file that is there but no database (or a damaged one) is named so.
        const std::string wer = befund.Mangel == DatenbankMangel::KeineDatenbank ? "Datei " : "Datenbank ";
        abgelehnt(DatenbankMangelText(wer, name, typ, befund));
        return;
    }
    // The path keeps its folder; the choice window shows only the file name.
    if (auto* fenster = StoffWahlFenster()) fenster->ZeigeDatenbank(DateiNameAusPfad(name));
    Bank.LetzterDatenbankPfad = name;
}

bool LeseSatz(int64_t nr, StoffSatzQ07& satz) { return LeseSatzVon(nr, satz); }
bool LeseSatz(int64_t nr, StoffSatzQ06& satz) { return LeseSatzVon(nr, satz); }

}  // namespace qirv
