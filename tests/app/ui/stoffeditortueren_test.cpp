// Values typed into the substance data editor and not taken over go only with
// the user's word: every command that closes or reloads the editor asks once,
// where the user commits to it, and says what is about to happen. "Nein" keeps
// the editor with what was typed and leaves everything else as it was: the
// question comes before the command's others (an edit taken over earlier is
// offered for a private database by the commands that drop it).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "beispielstart.h"
#include "calcsetup/modellwahl.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "session/ablage.h"
#include "session/programm.h"
#include "stofftippen.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using namespace platform;

constexpr const char* Getippt = "18.5";
constexpr const char* StrukturGetippt = "H-O-H gewinkelt";

class Tueren;

// One command that closes or reloads the editor.
struct Tuer {
    const char* name;
    const char* frage;                  // the question it asks while values are typed
    void (*vorbereiten)(Tueren&);       // before the editor opens (nullptr: nothing)
    void (*gehen)(Tueren&);             // the command, its boxes answered from the script
    std::deque<int> weitere;            // the answers to its other boxes after "Ja"
    void (*geschehen)(Tueren&);         // what the command did
    bool zeigtWieder;                   // the editor shown again by the command itself
    const char* molmasseDanach;         // the editor's molar mass then (nullptr: as before the typing)
};

void PrintTo(const Tuer& t, std::ostream* os) { *os << t.name; }

// What the user sees of the substance, the database, the project and the models.
std::string Stand() {
    std::ostringstream s;
    s << AktStoff.StoffName << " (" << AktStoff.CASNr << ") Nr. " << Bank.StoffIndex << ", Datenbank "
      << Bank.DatenbankTyp << " " << Bank.LetzterDatenbankPfad << ", Projekt " << Projekt.ProjektDatei << ", EOS "
      << Modell.EOSTyp << ", p(LV) " << Modell.pLVTyp << ", cp " << Modell.cpIdGTyp << ", Molmasse "
      << AktStoff.Molmasse;
    if (frmQModell::Loaded()) {
        const frmQModell& m = frmQModell::Instance();
        s << ", Listen: " << m.EOSKombi->currentText().toStdString() << " | " << m.pKombi->currentText().toStdString()
          << " | " << m.cpKombi->currentText().toStdString();
    }
    return s.str();
}

class Tueren : public test::MitBeispielprojekt, public ::testing::WithParamInterface<Tuer> {
public:
    using test::MitBeispielprojekt::svc;
    using test::MitBeispielprojekt::W;
    using test::MitBeispielprojekt::DateiImDialog;

protected:
    void SetUp() override {
        test::MitBeispielprojekt::SetUp();
        mdiQIRV::ProgrammEnde = [this] { ++beendet; };
        ASSERT_EQ(AktStoff.StoffName, "Wasser");
        if (GetParam().vorbereiten) {
            ASSERT_NO_FATAL_FAILURE(GetParam().vorbereiten(*this));
        }
        W().RufeAuf("mnuModel");
        ASSERT_TRUE(frmQModell::Loaded());
        ui::Press(frmQModell::Instance().cmdEditDatenBank);
        ASSERT_TRUE(frmQBankEdit::Loaded());
        // An edit taken over: the commands that drop it offer it for a private
        // database too, a question that writes a file on "Ja".
        Tippe(dd::dHBildung, "-240");
        ui::Press(frmQBankEdit::Instance().OK);
        QCoreApplication::processEvents();
        ASSERT_TRUE(StoffAenderung.Ungeschrieben);
        ASSERT_TRUE(frmQBankEdit::Loaded());
        pLVVorher = Modell.pLVTyp;
        molmasse = Feld(dd::Molmasse);
        struktur = Feld(dd::Struktur);
        ASSERT_NE(molmasse, Getippt);
        svc.msg.shown.clear();
    }

public:
    static std::string Feld(int dd) {
        return frmQBankEdit::Instance().DD[static_cast<size_t>(dd)]->text().toStdString();
    }
    static void Tippe(int dd, const char* text) {
        QLineEdit* feld = frmQBankEdit::Instance().DD[static_cast<size_t>(dd)];
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromUtf8(text));
    }

    // Another equation of state than the project's, picked in the model window.
    static void AndereZustandsgleichung(Tueren&) {
        W().RufeAuf("mnuModel");
        QComboBox* eos = frmQModell::Instance().EOSKombi;
        const int pr = eos->currentIndex();
        ASSERT_GE(eos->count(), 2);
        WaehleInListe(eos, pr == 0 ? 1 : 0);
        ASSERT_NE(eos->currentIndex(), pr);
    }
    // An entry of a list picked as with the mouse.
    static void WaehleInListe(QComboBox* liste, int index) {
        liste->setCurrentIndex(index);
        emit liste->activated(index);
        QCoreApplication::processEvents();
    }
    // The next entry of a model window's list (the same where it has one only).
    static void NaechsterEintrag(QComboBox* liste) { WaehleInListe(liste, (liste->currentIndex() + 1) % liste->count()); }

public:
    std::string molmasse, struktur;
    int pLVVorher = 0;
    int beendet = 0;
};

// The boxes shown, as "title: text".
std::vector<std::string> Boxen(const std::vector<ShownMessage>& shown) {
    std::vector<std::string> v;
    for (const auto& m : shown) v.push_back(m.title + ": " + m.text);
    return v;
}

TEST_P(Tueren, AskOnceBeforeTypedValuesGoAndNeinKeepsEverything) {
    const Tuer& t = GetParam();
    Tippe(dd::Molmasse, Getippt);
    Tippe(dd::Struktur, StrukturGetippt);
    ASSERT_EQ(Feld(dd::Molmasse), Getippt);
    const std::string vorher = Stand();

    svc.msg.shown.clear();
    svc.msg.answers = {vbNo};
    t.gehen(*this);
    QCoreApplication::processEvents();
    ASSERT_EQ(svc.msg.shown.size(), 1u) << ::testing::PrintToString(Boxen(svc.msg.shown));
    EXPECT_EQ(svc.msg.shown[0].title, "Warnung");
    EXPECT_EQ(svc.msg.shown[0].text, t.frage);
    EXPECT_EQ(svc.msg.shown[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
    ASSERT_TRUE(frmQBankEdit::Loaded()) << "Nein keeps the editor";
    EXPECT_EQ(Feld(dd::Molmasse), Getippt);
    EXPECT_EQ(Feld(dd::Struktur), StrukturGetippt);
    EXPECT_TRUE(frmQBankEdit::Instance().DatenGeaendert);
    EXPECT_EQ(Stand(), vorher) << "nothing of the command happened";
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(mdiQIRV::Loaded());

    // "Ja": the command goes on, and what was typed is gone.
    svc.msg.shown.clear();
    svc.msg.answers = t.weitere;
    svc.msg.answers.push_front(vbYes);
    t.gehen(*this);
    QCoreApplication::processEvents();
    ASSERT_FALSE(svc.msg.shown.empty());
    EXPECT_EQ(svc.msg.shown[0].text, t.frage);
    int fragen = 0;
    for (const auto& m : svc.msg.shown) fragen += m.text == t.frage;
    EXPECT_EQ(fragen, 1) << ::testing::PrintToString(Boxen(svc.msg.shown));
    ASSERT_NO_FATAL_FAILURE(t.geschehen(*this));
    EXPECT_NE(AktStoff.Molmasse, 18.5f);
    if (!mdiQIRV::Loaded() || Bank.StoffIndex == 0) return;
    EXPECT_EQ(frmQBankEdit::Loaded(), t.zeigtWieder);
    if (!t.zeigtWieder) W().RufeAuf("mnuData_EditDatenbank");
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(Feld(dd::Molmasse), t.molmasseDanach ? t.molmasseDanach : molmasse);
    EXPECT_NE(Feld(dd::Struktur), StrukturGetippt);
    if (!t.molmasseDanach) {
        EXPECT_EQ(Feld(dd::Struktur), struktur);
    }
    EXPECT_FALSE(frmQBankEdit::Instance().DatenGeaendert);
}

// Enter, pressed by habit at the question, answers "Nein": what was typed
// stays, and the command does not happen. (The scripted box answers an
// unscripted question with its default button, as Enter does on the real one.)
TEST_P(Tueren, EnterAtTheQuestionKeepsWhatWasTyped) {
    const Tuer& t = GetParam();
    Tippe(dd::Molmasse, Getippt);
    const std::string vorher = Stand();
    svc.msg.shown.clear();
    svc.msg.answers.clear();
    t.gehen(*this);
    QCoreApplication::processEvents();
    ASSERT_EQ(svc.msg.shown.size(), 1u) << ::testing::PrintToString(Boxen(svc.msg.shown));
    EXPECT_EQ(svc.msg.shown[0].text, t.frage);
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(Feld(dd::Molmasse), Getippt);
    EXPECT_EQ(Stand(), vorher);
    EXPECT_EQ(beendet, 0);
}

// "Ja" lets the typed values go only with the command: cancelled at its next
// question, the command leaves the editor as it was.
class TuerenMitWeitererFrage : public Tueren {};

TEST_P(TuerenMitWeitererFrage, JaThenAbbrechenAtTheNextQuestionKeepsWhatWasTyped) {
    const Tuer& t = GetParam();
    Tippe(dd::Molmasse, Getippt);
    Tippe(dd::Struktur, StrukturGetippt);
    const std::string vorher = Stand();
    svc.msg.answers = {vbYes, vbCancel};
    t.gehen(*this);
    QCoreApplication::processEvents();
    ASSERT_EQ(svc.msg.shown.size(), 2u) << ::testing::PrintToString(Boxen(svc.msg.shown));
    EXPECT_EQ(svc.msg.shown[0].text, t.frage);
    EXPECT_EQ(svc.msg.shown[1].style, vbYesNoCancel | vbQuestion);
    ASSERT_TRUE(frmQBankEdit::Loaded());
    EXPECT_EQ(Feld(dd::Molmasse), Getippt);
    EXPECT_EQ(Feld(dd::Struktur), StrukturGetippt);
    EXPECT_EQ(Stand(), vorher);
    EXPECT_EQ(beendet, 0);
}

TEST_P(Tueren, NothingTypedNoQuestion) {
    const Tuer& t = GetParam();
    svc.msg.answers = t.weitere;
    t.gehen(*this);
    QCoreApplication::processEvents();
    for (const auto& m : svc.msg.shown) EXPECT_NE(m.title, "Warnung") << m.text;
    ASSERT_NO_FATAL_FAILURE(t.geschehen(*this));
}

const char* const ZeileVerloren = "Die im Stoffdaten-Editor eingegebenen, nicht übernommenen Werte gehen dabei verloren.";

std::string Frage(const char* was, const char* trotzdem) {
    return std::string(was) + "\n" + ZeileVerloren + "\n\n" + trotzdem;
}

const std::vector<Tuer>& AlleTueren() {
    static const std::string stoffwahl =
        Frage("Der gewählte Stoff wird geladen und der Stoffdaten-Editor geschlossen.", "Trotzdem den Stoff laden?");
    static const std::string projekt =
        Frage("Das Projekt wird geladen und der Stoffdaten-Editor geschlossen.", "Trotzdem das Projekt laden?");
    static const std::string letzte = Frage("Die letzte Sitzung wird geladen und der Stoffdaten-Editor geschlossen.",
                                            "Trotzdem die letzte Sitzung laden?");
    static const std::string datenbank =
        Frage("Die Datenbank wird geladen und der Stoffdaten-Editor geschlossen.", "Trotzdem die Datenbank laden?");
    static const std::string dampfdruck =
        Frage("Der Stoffdaten-Editor wird für die gewählte Dampfdruckgleichung neu geladen.",
              "Trotzdem die Dampfdruckgleichung wechseln?");
    static const std::string cp =
        Frage("Der Stoffdaten-Editor wird für das gewählte Modell der Idealgas-Wärmekapazität neu geladen.",
              "Trotzdem das Modell wechseln?");
    static const std::string ende =
        Frage("QIRV wird beendet und der Stoffdaten-Editor geschlossen.", "Trotzdem beenden?");
    static const std::vector<Tuer> t = {
        {"Stoffwahl", stoffwahl.c_str(), nullptr,
         [](Tueren&) {
             Tueren::W().RufeAuf("mnuStoffwahl");
             auto& wahl = frmQStoffWahl::Instance();
             ASSERT_TRUE(wahl.Visible());
             // Entries highlighted are no choice: nothing asked, the editor stays.
             for (const char* stoff : {"Stickstoff", "Chlor"}) {
                 ASSERT_NO_FATAL_FAILURE(test::KlickeStoff(wahl, stoff));
                 EXPECT_TRUE(frmQBankEdit::Loaded()) << stoff << " highlighted";
             }
             QTest::mouseClick(wahl.StoffOK, Qt::LeftButton);
         },
         {vbNo},
         [](Tueren&) {
             EXPECT_EQ(AktStoff.StoffName, "Chlor");
             EXPECT_FALSE(frmQStoffWahl::Instance().Visible());
         },
         false, " 70.906"},
        {"Projekt", projekt.c_str(), &Tueren::AndereZustandsgleichung,
         [](Tueren&) {
             Tueren::DateiImDialog(test::BeispielprojektImProgrammverzeichnis());
             Tueren::W().RufeAuf("mnuData_LoadProject");
         },
         {vbNo},
         [](Tueren&) {
             EXPECT_EQ(AktStoff.StoffName, "Wasser");
             EXPECT_EQ(frmQModell::Instance().EOSKombi->currentText().toStdString(), "CEOS Peng / Robinson");
         },
         false, nullptr},
        {"LetzteSitzung", letzte.c_str(),
         [](Tueren& t) {
             fs::copy_file(test::BeispielprojektImProgrammverzeichnis(), AblagePfad(LetzteSitzungDatei),
                           fs::copy_options::overwrite_existing);
             Tueren::AndereZustandsgleichung(t);
         },
         [](Tueren&) { Tueren::W().RufeAuf("mnuData_LoadLastSession"); },
         {vbNo},
         [](Tueren&) {
             EXPECT_EQ(AktStoff.StoffName, "Wasser");
             EXPECT_TRUE(Projekt.IstLetzteSitzung);
             EXPECT_EQ(frmQModell::Instance().EOSKombi->currentText().toStdString(), "CEOS Peng / Robinson");
         },
         false, nullptr},
        {"Datenbank", datenbank.c_str(), nullptr,
         [](Tueren& t) {
             t.svc.fileDialog.answers.push_back({false, (fs::path(Prog.ProgrammVerzeichnis) / "QIRV.Q07").string(), 1});
             emit Tueren::W().Untermenue("mnuData")->aboutToShow();
             Tueren::W().Menu("mnuData_OpenBank(0)")->trigger();
         },
         {vbNo},
         [](Tueren&) {
             EXPECT_EQ(Bank.StoffIndex, 0) << "no substance until one is chosen";
             EXPECT_FALSE(frmQBankEdit::Loaded());
             EXPECT_TRUE(frmQStoffWahl::Loaded() && frmQStoffWahl::Instance().Visible());
         },
         false, nullptr},
        {"Dampfdruckgleichung", dampfdruck.c_str(), nullptr,
         [](Tueren&) {
             QComboBox* liste = frmQModell::Instance().pKombi;
             ASSERT_GE(liste->count(), 2);
             Tueren::NaechsterEintrag(liste);
         },
         {},
         [](Tueren& t) {
             EXPECT_NE(Modell.pLVTyp, t.pLVVorher);
             EXPECT_EQ(frmQModell::Instance().pKombi->currentText().toStdString(), pLVListenText(Modell.pLVTyp));
             EXPECT_EQ(frmQBankEdit::Instance().SSTab1->currentIndex(), 1) << "on the page Dampfdruck";
         },
         true, nullptr},
        {"IdealgasCp", cp.c_str(), nullptr, [](Tueren&) { Tueren::NaechsterEintrag(frmQModell::Instance().cpKombi); }, {},
         [](Tueren&) {
             EXPECT_TRUE(frmQBankEdit::Loaded());
             EXPECT_EQ(frmQBankEdit::Instance().SSTab1->currentIndex(), 2) << "on the page of the ideal-gas cp";
         },
         true, nullptr},
        {"Programmende", ende.c_str(), nullptr, [](Tueren&) { Tueren::W().close(); }, {vbNo},
         [](Tueren& t) {
             EXPECT_EQ(t.beendet, 1);
             EXPECT_FALSE(mdiQIRV::Loaded());
         },
         false, nullptr},
    };
    return t;
}

// The commands that offer an edit taken over for a private database.
std::vector<Tuer> MitWeitererFrage() {
    std::vector<Tuer> v;
    for (const Tuer& t : AlleTueren())
        if (!t.weitere.empty()) v.push_back(t);
    return v;
}

std::string TuerName(const ::testing::TestParamInfo<Tuer>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(StoffEditor, Tueren, ::testing::ValuesIn(AlleTueren()), TuerName);
INSTANTIATE_TEST_SUITE_P(StoffEditor, TuerenMitWeitererFrage, ::testing::ValuesIn(MitWeitererFrage()), TuerName);

}  // namespace
}  // namespace qirv
