#include "statecalc/ui/frmqcalcout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "calcsetup/eingabe.h"
#include "calcsetup/ui/frmceosdiagnose.h"
#include "calcsetup/ui/frmisocalc.h"
#include "calcsetup/ui/frmkessel.h"
#include "calcsetup/ui/frmparinput.h"
#include "calcsetup/ui/rechenfenster.h"
#include "core/cp1252.h"
#include "core/helpers.h"
#include "core/state.h"
#include "data/datenbank.h"
#include "data/protokoll.h"
#include "platform/scripted.h"
#include "session/ablage.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/programmpfad.h"
#include "statecalc/ergebnis.h"
#include "statecalc/ergebnisfenster.h"
#include "statecalc/listenausgabe.h"
#include "statecalc/ui/ergebnisfensteranbindung.h"
#include "statecalc/zustandsrechner.h"
#include "support/dienste_fake.h"
#include "support/festeschrift.h"
#include "support/test_env.h"
#include "tests/statecalc/korrelationen.h"
#include "tests/statecalc/rechnung.h"

namespace qirv {
namespace {

// Records the result list calls and answers with `fehler`.
class ListenAufnahme : public ErgebnisListenAusgabe {
public:
    ListenAufnahme() { InstalliereErgebnisListe(this); }
    ~ListenAufnahme() override { InstalliereErgebnisListe(nullptr); }
    struct Aufruf {
        std::string art, datei, situation;
        bool erweitert, global;
    };
    std::vector<Aufruf> aufrufe;
    bool fehler = false;
    bool PrintResult(bool erweitert, bool global, const std::string& situation, bool& f) override {
        aufrufe.push_back({"Drucker", "", situation, erweitert, global});
        if (fehler) f = true;
        return true;
    }
    void ResultFile(std::string& datei, bool erweitert, bool global, const std::string& situation,
                    bool& f) override {
        aufrufe.push_back({"File", datei, situation, erweitert, global});
        if (fehler) f = true;
    }
};

// The program's own state calculation, with every call counted.
class ZaehlenderRechner : public ZustandsDienste {
public:
    ZaehlenderRechner() { InstalliereZustandsDienste(this); }
    ~ZaehlenderRechner() override { InstalliereZustandsDienste(nullptr); }
    std::vector<int> modi;
    void CalcBatch(int m, int& pt, bool oa, bool mm, double& p, float& f, bool& L, bool& V, int& n,
                   ErgebnisVektor& w, std::string& s) override {
        modi.push_back(m);
        Zustandsrechner().CalcBatch(m, pt, oa, mm, p, f, L, V, n, w, s);
    }
    void ErgebnisFensterZeigen() override { Zustandsrechner().ErgebnisFensterZeigen(); }
    void ErgebnisFensterFokus() override { Zustandsrechner().ErgebnisFensterFokus(); }
    void IsoCalcFreigeben(bool an) override { Zustandsrechner().IsoCalcFreigeben(an); }
};

class ErgebnisFenster : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        InstalliereErgebnisFensterZugriff();
        test::SetzeTestStoff();
        Protokoll.ProtokollDatei = GetNewCSVFileName();
    }
    void TearDown() override {
        frmQCalcOut::UnloadDefault();
        frmParinput::UnloadDefault();
        frmIsoCalc::UnloadDefault();
        frmKessel::UnloadDefault();
        frmCEOSDiagnose::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static frmQCalcOut& Oeffne(int modus, bool stapel = false) {
        Modell.BerechnungsModus = modus;
        Daten.StapelModus = stapel;
        auto& w = frmQCalcOut::Instance();
        w.Show();
        return w;
    }
    // n data points with values, the listed ones inactive.
    static void Punkte(int n, std::initializer_list<int> inaktiv) {
        Daten.Datenpunkt.assign(static_cast<size_t>(n) + 1, Messpunkt{});
        for (int i = 1; i <= n; ++i) {
            Daten.Datenpunkt[static_cast<size_t>(i)].T = 300 + i;
            Daten.Datenpunkt[static_cast<size_t>(i)].p = 100;
        }
        for (int i : inaktiv) Daten.Datenpunkt[static_cast<size_t>(i)].Inaktiv = true;
        Daten.AnzahlDatensaetze = n;
    }
    std::vector<int> Punkte() const {
        std::vector<int> p;
        for (const auto& a : zustand.aufrufe) p.push_back(a.Punkt);
        return p;
    }
    static std::string Text(const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
        if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().toStdString();
        return {};
    }
    static std::string Bild(const std::string& name) {
        return (std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / name).string();
    }

    platform::ScriptedServices svc;
    test::ZustandsDiensteAufnahme zustand;
    ListenAufnahme liste;
};

TEST_F(ErgebnisFenster, CaptionsAndControlsOfTheSituations) {
    struct Fall {
        int modus;
        bool global, benson, stapel;
        const char* caption;
        int hoehe;
        bool erweitertAn;
    };
    const Fall faelle[] = {
        {4, false, true, true, "Ergebnis der Berechnung  T => p(LV) (PARTIAL-Berechnung)", 10500, false},
        {10, false, false, false,
         "Phasenzustand und Druck in einem Behälter (PARTIAL-Berechnung, rho(L)  aus Datenbank)", 10500, true},
        {12, true, true, true, "Ergebnis der Berechnung Polytropen-Prozess", 10500 - 1700, true},
        {3, true, true, false, "Ergebnis der Berechnung  T, p => rho", 10500, true},
    };
    Punkte(3, {});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        Modell.GlobalBerechnung = f.global;
        Modell.PartialBenson = f.benson;
        auto& w = Oeffne(f.modus, f.stapel);
        EXPECT_EQ(w.Caption().toStdString(), f.caption);
        EXPECT_EQ(w.Height(), f.hoehe);
        EXPECT_EQ(w.fraCalcErweitert->isEnabled(), f.erweitertAn);
        EXPECT_EQ(w.ResPlus[1]->isEnabled(), f.erweitertAn);
        EXPECT_EQ(Text(w.cmdCalc_OK), f.stapel ? "Beenden (+Ausgabe)" : "Schließen");
        EXPECT_EQ(w.cmdVor->isEnabled(), f.stapel);
        EXPECT_EQ(w.cmdRueck->isEnabled(), f.stapel);
        EXPECT_EQ(!w.fraResultOutput->isHidden(), f.stapel);
        EXPECT_EQ(!w.fraProtokoll->isHidden(), f.modus != 10);
        EXPECT_FALSE(w.cmdIsoCalc->isEnabled());
        EXPECT_EQ(w.lblProtText2->text().toStdString(), Protokoll.ProtokollDatei);
        if (!f.stapel) {
            EXPECT_EQ(w.cmdCalc_OK->toolTip().toStdString(), "...Eingabe und Ausgabe ");
        }
        EXPECT_GE(w.Liste->geometry().bottom(), w.height() - ui::Px(2700)) << "the report fills the window";
        frmQCalcOut::UnloadDefault();
    }
    // Every window of this table calculated once on loading.
    EXPECT_EQ(zustand.aufrufe.size(), 4u);
}

// Points 1, 2, 4 and 5 inactive: the window opens on 3, steps skip every
// inactive point, and at either end it beeps and calculates nothing.
TEST_F(ErgebnisFenster, StepsSkipEveryInactivePoint) {
    Punkte(7, {1, 2, 4, 5});
    Rechenergebnis.ErweiterungsStufe = 3;
    auto& w = Oeffne(3, true);
    EXPECT_EQ(Punkte(), std::vector<int>{3});
    EXPECT_EQ(Text(w.fraBatchVorgabe), " Vorgabewert(e) aus Datenpunkt #3");
    EXPECT_EQ(Rechenergebnis.Ergebnis.size(), 8u);

    ui::Press(w.cmdRueck);
    EXPECT_EQ(svc.sound.beeps, 1);
    EXPECT_EQ(Daten.AktDatenpunkt, 3);
    EXPECT_EQ(Punkte(), std::vector<int>{3});

    ui::Press(w.cmdVor);
    EXPECT_EQ(Punkte(), (std::vector<int>{3, 6}));
    EXPECT_EQ(Text(w.fraBatchVorgabe), "Vorgabewerte aus Datenpunkt 6");
    ui::Press(w.cmdVor);
    ui::Press(w.cmdVor);
    EXPECT_EQ(svc.sound.beeps, 2);
    EXPECT_EQ(Punkte(), (std::vector<int>{3, 6, 7}));
    EXPECT_EQ(Daten.AktDatenpunkt, 7);
    EXPECT_EQ(Text(w.fraBatchVorgabe), "Vorgabewerte aus Datenpunkt 7");
    ui::Press(w.cmdRueck);
    EXPECT_EQ(Punkte(), (std::vector<int>{3, 6, 7, 6}));

    // A recalculation by an option box calculates the point shown.
    ui::SetChecked(w.chkUHS, true);
    EXPECT_TRUE(Rechenergebnis.ThermoFunktionenAusgeben);
    EXPECT_EQ(Punkte().back(), 6);
    for (const auto& a : zustand.aufrufe) {
        EXPECT_EQ(a.BerechnungsModus, 3);
        EXPECT_FALSE(a.OhneAnzeige);
        EXPECT_TRUE(a.MitMeldungen);
    }
}

TEST_F(ErgebnisFenster, ABatchOfInactivePointsCalculatesNothing) {
    Punkte(3, {1, 2, 3});
    Daten.AktDatenpunkt = 2;
    auto& w = Oeffne(3, true);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "alle Datenpunkte sind inaktiv");
    EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
    ui::SetChecked(w.chkUHS, true);
    ui::Press(w.cmdVor);
    EXPECT_TRUE(zustand.aufrufe.empty());
    EXPECT_EQ(svc.sound.beeps, 1);
}

// The rows changed where the window was not told (a load of another kind):
// the first button that calculates finds it out and follows the rows as they
// are now. Each case: 15 rows, stepped to row 12, then the rows as given, one
// button pressed; the point shown and calculated after it.
TEST_F(ErgebnisFenster, AButtonAfterTheRowsChangedFollowsThemFirst) {
    struct Fall {
        const char* name;
        int zeilen;
        std::vector<int> inaktiv;
        int knopf;  // 0 "vorwärts", 1 "rückwärts", 2 an option of the extended output, 3 "Beenden" with the list to a file
        int punkt;    // shown and calculated after the press
        int zurueck;  // after "rückwärts" then
    };
    const Fall faelle[] = {
        {"cut to 3, forward", 3, {}, 0, 3, 2},
        {"cut to 3, back", 3, {}, 1, 3, 2},
        {"cut to 3, an option", 3, {}, 2, 3, 2},
        {"cut to 13, row 12 inactive", 13, {12}, 0, 11, 10},
        {"rows 1 to 12 inactive", 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0, 13, 13},
        {"grown to 20", 20, {}, 0, 12, 11},
        {"grown to 20, the list to a file", 20, {}, 3, 12, 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Punkte(15, {});
        auto& w = Oeffne(3, true);
        for (int i = 1; i < 12; ++i) ui::Press(w.cmdVor);
        ASSERT_EQ(Daten.AktDatenpunkt, 12);
        zustand.aufrufe.clear();
        Punkte(f.zeilen, std::initializer_list<int>{});
        for (int i : f.inaktiv) Daten.Datenpunkt[static_cast<size_t>(i)].Inaktiv = true;
        QAbstractButton* knopf[] = {w.cmdVor, w.cmdRueck, w.ResPlus[2], w.cmdCalc_OK};
        if (f.knopf == 3) ui::Select(w.optResultPrint[2]);
        ui::Press(knopf[f.knopf]);
        ASSERT_TRUE(frmQCalcOut::Loaded());
        EXPECT_TRUE(liste.aufrufe.empty()) << "the list waits for the rows as they are now";
        EXPECT_EQ(Daten.AktDatenpunkt, f.punkt);
        EXPECT_EQ(Punkte(), std::vector<int>{f.punkt});
        EXPECT_EQ(Text(w.fraBatchVorgabe), "Vorgabewerte aus Datenpunkt " + std::to_string(f.punkt));
        EXPECT_EQ(Rechenergebnis.Ergebnis.size(), static_cast<size_t>(f.zeilen) + 1);
        EXPECT_EQ(svc.sound.beeps, 0);
        // Stepping goes on from there.
        ui::Press(w.cmdRueck);
        EXPECT_EQ(Daten.AktDatenpunkt, f.zurueck);
        svc.sound.beeps = 0;
        frmQCalcOut::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(svc.msg.shown.empty());
}

// No row left, or none active: the window cannot follow; it closes and one
// box names it.
TEST_F(ErgebnisFenster, WithNoActiveRowLeftTheWindowClosesAndABoxNamesIt) {
    for (const bool leer : {true, false}) {
        SCOPED_TRACE(leer ? "no rows" : "every row inactive");
        svc.msg.shown.clear();
        Punkte(15, {});
        auto& w = Oeffne(3, true);
        Punkte(leer ? 0 : 3, leer ? std::initializer_list<int>{} : std::initializer_list<int>{1, 2, 3});
        ui::Press(w.cmdVor);
        EXPECT_FALSE(frmQCalcOut::Loaded());
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
        EXPECT_EQ(svc.msg.shown[0].text,
                  std::string("Die exper. Daten wurden geändert.\n"
                              "Dieses Fenster passt nicht mehr zu ihnen und wurde geschlossen:\n"
                              "\n\"Ergebnis der Berechnung  T, p => rho\": ") +
                      (leer ? "Es gibt keine exper. Daten mehr." : "alle Datenpunkte sind inaktiv"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A run opened over inactive rows only calculates once the rows give it an
// active one, and steps from there.
TEST_F(ErgebnisFenster, ARunOfInactiveRowsCalculatesOnceARowIsActive) {
    Punkte(3, {1, 2, 3});
    auto& w = Oeffne(3, true);
    ASSERT_TRUE(zustand.aufrufe.empty());
    Punkte(3, {3});
    ui::Press(w.cmdVor);
    ui::Press(w.cmdVor);
    EXPECT_EQ(Punkte(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Daten.AktDatenpunkt, 2);
}

// "Ergebnis protokollieren" in a batch run takes the point shown only while
// its values come from an active row of the rows as they are now. Rows changed
// where the window was not told: the press records nothing and says why, and
// the window follows the rows; the next press records the point it shows then.
// Each case: 15 rows, stepped to row 12, the rows as given, two presses.
TEST_F(ErgebnisFenster, TheProtocolRefusesAPointOfRowsNoLongerThere) {
    const std::string keinAktiver = "Datenpunkt 12 ist kein aktiver Datenpunkt mehr.\nEs wurde nichts protokolliert.";
    const std::string geaendert = "Das gezeigte Ergebnis von Datenpunkt 12 gehört nicht zu den exper. Daten, wie sie "
                                  "jetzt sind.\nEs wurde nichts protokolliert.";
    struct Fall {
        const char* name;
        int zeilen;
        std::vector<int> inaktiv;
        double T12;         // row 12's T then, 0 as before
        std::string grund;  // the refusal
        int punkt;          // shown after it, 0 closed
    };
    const Fall faelle[] = {
        {"cut to 3", 3, {}, 0, keinAktiver, 3},
        {"row 12 inactive", 15, {12}, 0, keinAktiver, 11},
        {"T of row 12 changed", 15, {}, 555, geaendert, 12},
        {"every row dropped", 0, {}, 0, keinAktiver, 0},
    };
    // The fake calculation gives each point its T.
    zustand.beiCalcBatch = [] { ErgebnisWerte[0] = Daten.Datenpunkt.at(static_cast<size_t>(Daten.AktDatenpunkt)).T; };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        svc.msg.shown.clear();
        Punkte(15, {});
        auto& w = Oeffne(3, true);
        for (int i = 1; i < 12; ++i) ui::Press(w.cmdVor);
        ASSERT_EQ(ErgebnisWerte[0], 312);
        Punkte(f.zeilen, {});
        for (int i : f.inaktiv) Daten.Datenpunkt[static_cast<size_t>(i)].Inaktiv = true;
        if (f.T12 > 0) Daten.Datenpunkt[12].T = f.T12;
        ui::Press(w.cmdProtokoll);
        EXPECT_EQ(Protokoll.ProtokollZeilen, 0);
        ASSERT_FALSE(svc.msg.shown.empty());
        EXPECT_EQ(svc.msg.shown[0].text, f.grund);
        EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
        EXPECT_EQ(frmQCalcOut::Loaded(), f.punkt > 0);
        if (f.punkt > 0) {
            EXPECT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(Text(w.fraBatchVorgabe), "Vorgabewerte aus Datenpunkt " + std::to_string(f.punkt));
            ui::Press(w.cmdProtokoll);
            ASSERT_EQ(Protokoll.ProtokollZeilen, 1);
            const double T = Daten.Datenpunkt.at(static_cast<size_t>(f.punkt)).T;
            EXPECT_EQ(Protokoll.ProtokollWerte.at(1)[0], static_cast<float>(T));
            ui::Press(w.cmdOpenNew);
            frmQCalcOut::UnloadDefault();
        } else {
            // The window's own box follows the refusal.
            EXPECT_EQ(svc.msg.shown.size(), 2u);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Rows that became another substance's without a change of theirs (the
// current substance's CAS-RN corrected): a step is refused after it moved to
// row 13, whose values it did not calculate; the press records nothing.
TEST_F(ErgebnisFenster, TheProtocolRefusesThePointAStepMovedToWithoutCalculatingIt) {
    zustand.beiCalcBatch = [] { ErgebnisWerte[0] = Daten.Datenpunkt.at(static_cast<size_t>(Daten.AktDatenpunkt)).T; };
    Bank.AnzahlStoffe = 1;
    Bank.StoffIndex = 1;
    Bank.CASListe = {"", "7732-18-5"};
    Bank.StoffListe = {"", "Wasser"};
    Punkte(15, {});
    Daten.StoffCAS = "7732-18-5";
    Daten.StoffListenName = "Wasser";
    auto& w = Oeffne(3, true);
    for (int i = 1; i < 12; ++i) ui::Press(w.cmdVor);
    ASSERT_EQ(ErgebnisWerte[0], 312);
    Bank.CASListe[1] = "7732-18-6";
    ui::Press(w.cmdVor);
    ASSERT_EQ(Daten.AktDatenpunkt, 13);
    ASSERT_EQ(svc.msg.shown.size(), 1u) << "the step's refusal";
    svc.msg.shown.clear();
    ui::Press(w.cmdProtokoll);
    EXPECT_EQ(Protokoll.ProtokollZeilen, 0);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Das gezeigte Ergebnis von Datenpunkt 12 gehört nicht zu den exper. Daten, wie "
                                     "sie jetzt sind.\nEs wurde nichts protokolliert.");
}

// A run whose rows are all inactive calculates nothing: the press records no
// result of a calculation before it.
TEST_F(ErgebnisFenster, TheProtocolOfARunWithoutAPointCalculatedRecordsNothing) {
    ErgebnisWerte.fill(0);
    ErgebnisWerte[0] = 777;
    Punkte(3, {1, 2, 3});
    auto& w = Oeffne(3, true);
    svc.msg.shown.clear();
    ui::Press(w.cmdProtokoll);
    EXPECT_EQ(Protokoll.ProtokollZeilen, 0);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Es wurde noch kein Datenpunkt berechnet.\nEs wurde nichts protokolliert.");
}

// "Ergebnis protokollieren" after a calculation without values: a box says
// so, no row is added and no record file written.
TEST_F(ErgebnisFenster, AProtocolRowWithoutValuesIsRefusedAndNoFileWritten) {
    const std::string datei = Protokoll.ProtokollDatei;
    auto& w = Oeffne(3);
    ErgebnisWerte.fill(0);
    ui::Press(w.cmdProtokoll);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die letzte Berechnung hat keine Werte ergeben.\nEs wurde nichts protokolliert.");
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(Protokoll.ProtokollZeilen, 0);
    EXPECT_FALSE(w.cmdOpenNew->isEnabled());
    w.Unload(ui::UnloadMode::FormControlMenu);
    EXPECT_FALSE(std::filesystem::exists(AblagePfad(datei)));
}

TEST_F(ErgebnisFenster, ExtendedOutputLevelsAndTheListChoice) {
    Punkte(2, {});
    struct Fall {
        bool erste, zweite;
        int stufe;
    };
    auto& w = Oeffne(3, true);
    EXPECT_EQ(Rechenergebnis.ErweiterungsStufe, 1);
    ui::Select(w.optResultPrint[1]);
    EXPECT_FALSE(w.chkFuncPrint->isEnabled()) << "no extended output yet";
    size_t rechnungen = zustand.aufrufe.size();
    for (const Fall& f : {Fall{true, false, 2}, Fall{true, true, 4}, Fall{false, true, 3}, Fall{false, false, 1}}) {
        ui::SetChecked(w.ResPlus[1], f.erste);
        ui::SetChecked(w.ResPlus[2], f.zweite);
        EXPECT_EQ(Rechenergebnis.ErweiterungsStufe, f.stufe);
        EXPECT_EQ(w.chkFuncPrint->isEnabled(), f.stufe > 1) << f.stufe;
        EXPECT_GT(zustand.aufrufe.size(), rechnungen) << "each box recalculates";
        rechnungen = zustand.aufrufe.size();
    }
    ui::SetChecked(w.ResPlus[1], true);
    ui::SetChecked(w.chkFuncPrint, true);
    EXPECT_TRUE(w.ListeErweitert());
    ASSERT_TRUE(w.grab().save(QString::fromStdString(Bild("frmQCalcOut_Stapel.png"))));
    ui::Select(w.optResultPrint[0]);
    EXPECT_FALSE(w.chkFuncPrint->isEnabled());
    EXPECT_FALSE(w.chkFuncPrint->isChecked());
    EXPECT_FALSE(w.ListeErweitert());
    ui::SetChecked(w.ResPlus[2], true);
    EXPECT_FALSE(w.chkFuncPrint->isEnabled()) << "\"keine\" chosen";
    frmQCalcOut::UnloadDefault();

    // From the heats of vaporisation on the list has no extended values.
    Punkte(2, {});
    auto& v = Oeffne(7, true);
    ui::Select(v.optResultPrint[2]);
    ui::SetChecked(v.ResPlus[1], true);
    EXPECT_FALSE(v.chkFuncPrint->isEnabled());
}

// A direct input and a vessel input through the input dialog and the program's
// own calculation: one calculation each, each box once.
TEST_F(ErgebnisFenster, InputsCalculateOnceEach) {
    InstalliereRechenFenster();
    ZaehlenderRechner rechner;
    test::SetzeAntoine(AktStoff.ParALP);
    Modell.GlobalBerechnung = true;

    Modell.BerechnungsModus = 4;
    Eingabe.EingabeArt = EingabeDirekt + 4;
    auto& eingabe = frmParinput::Instance();
    eingabe.Show();
    ui::SetText(eingabe.par[0], QStringLiteral("150"));  // below the triple point: one hint
    ui::Press(eingabe.cmdParameter_OK);
    EXPECT_EQ(rechner.modi, std::vector<int>{4});
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    ASSERT_TRUE(frmQCalcOut::Loaded());
    EXPECT_TRUE(frmQCalcOut::Instance().Visible());
    EXPECT_EQ(Text(frmQCalcOut::Instance().fraBatchVorgabe), " Vorgabewert(e) Direkteingabe ");
    frmQCalcOut::UnloadDefault();
    frmParinput::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    rechner.modi.clear();
    svc.msg.shown.clear();
    Rechenergebnis.ErweiterungsStufe = 4;
    Modell.BerechnungsModus = 9;
    Eingabe.EingabeArt = EingabeBehaelter;
    Eingabe.BehaelterV = 1;
    Eingabe.BehaelterMenge = 10;
    Eingabe.BehaelterT = 300;
    auto& behaelter = frmParinput::Instance();
    behaelter.Show();
    ui::Press(behaelter.cmdParameter_OK);
    EXPECT_EQ(rechner.modi, std::vector<int>{9});
    EXPECT_TRUE(svc.msg.shown.empty());
    EXPECT_EQ(Rechenergebnis.ErweiterungsStufe, 1);
    EXPECT_EQ(frmQCalcOut::Instance().Caption().toStdString(),
              "Phasenzustand und Druck in einem Behälter (GLOBAL-Berechnung)");
    EXPECT_TRUE(frmKessel::Loaded());
}

// A real report, applied after the calculation, and the picture of the window.
TEST_F(ErgebnisFenster, ShowsTheReportOfTheProgramsCalculation) {
    ZaehlenderRechner rechner;
    test::SetzeAntoine(AktStoff.ParALP);
    Modell.GlobalBerechnung = true;
    test::SetzePunkt(350, 0);
    auto& w = Oeffne(4);
    EXPECT_EQ(rechner.modi, std::vector<int>{4});
    ASSERT_FALSE(w.ListeText().empty());
    EXPECT_EQ(w.Liste->toPlainText().toStdString().find('\r'), std::string::npos);
    EXPECT_EQ(w.Liste->toPlainText().toStdString().find("\xC2\xAD"), std::string::npos) << "no soft hyphen on screen";
    EXPECT_TRUE(w.Liste->isReadOnly());
    EXPECT_TRUE(test::InZeichenspalten(w.Liste->font()));
    ASSERT_TRUE(w.grab().save(QString::fromStdString(Bild("frmQCalcOut.png"))));
}

// Situation 13 through the program's calculation: a point without a
// temperature shows " Fehler" on red, the next one its value on the report's
// background again.
TEST_F(ErgebnisFenster, TheRedFieldOfSituation13ReachesTheWindow) {
    ZaehlenderRechner rechner;
    Punkte(2, {});
    Daten.Datenpunkt[1].p = 500;
    Daten.Datenpunkt[1].rhoV = 800;  // below the co-volume: no temperature
    Daten.Datenpunkt[2].p = 500;
    Daten.Datenpunkt[2].rhoV = 5;
    auto& w = Oeffne(13, true);
    // What the user sees right of the text in the field.
    auto feld = [&w] {
        const QImage b = w.txtco2->grab().toImage();
        return b.pixelColor(b.width() - 8, b.height() / 2).name().toStdString();
    };
    EXPECT_EQ(w.txtco2->text().toStdString(), " Fehler");
    EXPECT_EQ(feld(), "#ff0000");
    ASSERT_TRUE(w.grab().save(QString::fromStdString(Bild("frmQCalcOut_13.png"))));
    ui::Press(w.cmdVor);
    EXPECT_EQ(w.txtco2->text().toStdString().rfind(" T = ", 0), 0u);
    EXPECT_EQ(feld(), w.Liste->palette().color(QPalette::Base).name().toStdString());
    EXPECT_EQ(rechner.modi, (std::vector<int>{13, 13}));
}

TEST_F(ErgebnisFenster, AppliesTheViewModel) {
    auto& w = Oeffne(3);
    ErgebnisAnsicht a;
    a.par1 = {"T = 300 K", FarbeDunkelrot};
    a.par2 = {"p = 100 kPa", FarbeSchwarz};
    a.co1 = {"Dampf", FarbeTiefrot, true, 10, std::string("Hinweis")};
    a.txtco2 = {"rho = 5", FarbeSchwarz};
    a.Liste = {"a\xC2\xAD\xC2\xAD b\r\nc\r\n", FarbeDunkelrot};
    a.InfoSuperCritSichtbar = false;
    a.Phasen = AnsichtPhasenSpalten{"L-Phase", "V-Phase", true, false, "identisch", true};
    a.Diagnose = AnsichtKnopf{true, FarbeHellgruen};
    a.Verbergen = {"fraProtokoll", "co1"};
    w.Anwenden(a);
    EXPECT_EQ(Text(w.par1), "T = 300 K");
    EXPECT_EQ(w.par1->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_TRUE(w.co1->font().bold());
    EXPECT_EQ(w.co1->font().pointSize(), 10);
    EXPECT_EQ(w.co1->toolTip().toStdString(), "Hinweis");
    EXPECT_EQ(w.txtco2->text().toStdString(), "rho = 5");
    EXPECT_EQ(w.Liste->toPlainText().toStdString(), "a-- b\nc\n");
    EXPECT_EQ(w.ListeText(), "a\xC2\xAD\xC2\xAD b\r\nc\r\n") << "the text keeps code 173";
    EXPECT_EQ(w.Liste->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_TRUE(w.cmdInfoSuperCrit->isHidden());
    EXPECT_FALSE(w.lblLphase->isHidden());
    EXPECT_TRUE(w.lblVphase->isHidden());
    EXPECT_FALSE(w.lblGleich->isHidden());
    EXPECT_TRUE(w.cmdCEOSDiagnose->isEnabled());
    EXPECT_EQ(w.cmdCEOSDiagnose->palette().color(QPalette::Button), QColor(192, 255, 192));
    EXPECT_TRUE(w.fraProtokoll->isHidden());
    EXPECT_TRUE(w.co1->isHidden());

    // Optional parts left out keep what the last calculation set.
    w.Anwenden(ErgebnisAnsicht{});
    EXPECT_TRUE(w.cmdCEOSDiagnose->isEnabled());
    EXPECT_FALSE(w.lblLphase->isHidden());
    EXPECT_EQ(Text(w.par1), "");
    EXPECT_EQ(w.Liste->toPlainText().toStdString(), "");

    // The diagnosis window opens modal on the button.
    QTimer::singleShot(0, [] {
        if (auto* f = qobject_cast<ui::Form*>(QApplication::activeModalWidget())) f->Unload();
    });
    ui::Press(w.cmdCEOSDiagnose);
    EXPECT_FALSE(frmCEOSDiagnose::Loaded());
}

TEST_F(ErgebnisFenster, ProtocolRowsGoToTheRecordFileAndTheClipboard) {
    Prog.DezimalKomma = true;
    Prog.Dezimaltrennzeichen = ',';
    const std::string erste = Protokoll.ProtokollDatei;
    auto& w = Oeffne(3);
    EXPECT_FALSE(w.cmdOpenNew->isEnabled());
    ErgebnisWerte.fill(0);
    ErgebnisWerte[0] = 300.5;
    ErgebnisWerte[1] = 100;
    ui::Press(w.cmdProtokoll);
    ErgebnisWerte[0] = 301.5;
    ui::Press(w.cmdProtokoll);
    EXPECT_TRUE(svc.msg.shown.empty()) << "\";\" beside a decimal comma is fine";
    EXPECT_TRUE(w.cmdOpenNew->isEnabled());
    ui::Press(w.cmdOpenNew);
    const std::string datei = test::ReadFile(AblagePfad(erste));
    EXPECT_NE(datei.find("T;p;\r\n300,5;100;\r\n301,5;100;\r\n"), std::string::npos) << datei;
    std::string tabs = Cp1252ToUtf8(datei);
    for (char& c : tabs)
        if (c == ';') c = '\t';
    EXPECT_EQ(svc.clipboard.text, tabs);
    EXPECT_FALSE(w.cmdOpenNew->isEnabled());
    EXPECT_EQ(w.lblProtText2->text().toStdString(), Protokoll.ProtokollDatei);
    EXPECT_NE(Protokoll.ProtokollDatei, erste);
    EXPECT_EQ(Protokoll.ProtokollDatei, GetNewCSVFileName());

    // "," beside a decimal comma: the warning at every press.
    Protokoll.TrennzeichenCSV = ',';
    ui::Press(w.cmdProtokoll);
    ui::Press(w.cmdProtokoll);
    ASSERT_EQ(svc.msg.shown.size(), 2u);
    EXPECT_EQ(svc.msg.shown[1].title, "Warnung Trennzeichen (Delimiter)");

    // Closing the window with the protocol open writes and copies it too.
    const std::string zweite = Protokoll.ProtokollDatei;
    svc.clipboard.text.clear();
    w.Unload(ui::UnloadMode::FormControlMenu);
    EXPECT_FALSE(Protokoll.ProtokollAn);
    EXPECT_NE(test::ReadFile(AblagePfad(zweite)).find("301,5,100,\r\n301,5,100,\r\n"), std::string::npos);
    EXPECT_NE(svc.clipboard.text.find("301\t5\t100\t\r\n"), std::string::npos);
    EXPECT_TRUE(liste.aufrufe.empty()) << "the close box writes no list";
}

// The name after "File geöffnet:" is that of the file the rows go to. Another
// copy of the program wrote the name chosen at the start before the window
// opened, and the next one before this copy's first row; once every name of
// the day is taken the label names none, and the save says why.
TEST_F(ErgebnisFenster, TheRecordFileShownIsTheOneTheRowsGoTo) {
    const std::string erste = Protokoll.ProtokollDatei;
    ASSERT_EQ(erste.substr(6), "01.CSV");
    const std::string tag = erste.substr(0, 6);
    const auto Name = [&tag](int nr) { return tag + (nr < 10 ? "0" : "") + std::to_string(nr) + ".CSV"; };
    test::WriteFile(AblagePfad(Name(1)), "fremd");
    auto& w = Oeffne(3);
    EXPECT_EQ(Text(w.lblFile), "File geöffnet:");
    EXPECT_EQ(Text(w.lblProtText2), Name(2));

    test::WriteFile(AblagePfad(Name(2)), "fremd");
    ErgebnisWerte.fill(0);
    ErgebnisWerte[0] = 300.5;
    ErgebnisWerte[1] = 100;
    ui::Press(w.cmdProtokoll);
    EXPECT_EQ(Text(w.lblProtText2), Name(3));
    ASSERT_TRUE(w.grab().save(QString::fromStdString(Bild("frmQCalcOut_Protokolldatei.png"))));
    ui::Press(w.cmdOpenNew);
    EXPECT_NE(test::ReadFile(AblagePfad(Name(3))).find("T;p;\r\n300.5;100;\r\n"), std::string::npos);
    for (int nr : {1, 2}) EXPECT_EQ(test::ReadFile(AblagePfad(Name(nr))), "fremd") << nr;
    EXPECT_EQ(Text(w.lblProtText2), Name(4));

    for (int nr = 4; nr <= 999; ++nr) test::WriteFile(AblagePfad(Name(nr)), "fremd");
    ui::Press(w.cmdProtokoll);
    EXPECT_EQ(Text(w.lblProtText2), "");
    ui::Press(w.cmdOpenNew);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    const std::string grund = "Kein freier Name für die Protokoll-Datei:\n";
    EXPECT_EQ(svc.msg.shown[0].text.substr(0, grund.size()), grund);
    EXPECT_EQ(Text(w.lblProtText2), "");
    EXPECT_TRUE(w.cmdOpenNew->isEnabled()) << "the rows are kept";
    EXPECT_EQ(test::ReadFile(AblagePfad(Name(999))), "fremd");
}

TEST_F(ErgebnisFenster, AFailedProtocolWriteKeepsTheButton) {
    auto& w = Oeffne(3);
    ErgebnisWerte[0] = 300.5;
    Protokoll.ProtokollDatei = Prog.ProgrammVerzeichnis + "/fehlt/x.CSV";
    ui::Press(w.cmdProtokoll);
    ui::Press(w.cmdOpenNew);
    EXPECT_TRUE(w.cmdOpenNew->isEnabled());
    EXPECT_TRUE(Protokoll.ProtokollAn);
    EXPECT_EQ(Protokoll.ProtokollZeilen, 1);
}

TEST_F(ErgebnisFenster, TheIsoButtonNeedsAGivenState) {
    Daten.Datenpunkt[0].T = 300;
    Daten.Datenpunkt[0].p = 100;
    Modell.BerechnungsModus = 8;
    Eingabe.EingabeArt = EingabeDirekt + 8;
    auto& eingabe = frmParinput::Instance();
    eingabe.Show();
    auto& w = Oeffne(8);
    for (const char* t : {"0", " 0 "}) {
        svc.msg.shown.clear();
        ui::SetText(eingabe.par[0], QString::fromUtf8(t));
        ui::Press(w.cmdIsoCalc);
        ASSERT_EQ(svc.msg.shown.size(), 1u) << t;
        EXPECT_EQ(svc.msg.shown[0].text, "noch keine p- oder T-Vorgabe!");
        EXPECT_EQ(svc.msg.shown[0].title, "Ausführung nicht möglich");
        EXPECT_EQ(svc.msg.shown[0].style, platform::vbCritical);
        EXPECT_FALSE(frmIsoCalc::Loaded());
        ui::SetText(eingabe.par[0], QStringLiteral(" 300"));
        ui::SetText(eingabe.par[1], QString::fromUtf8(t));
        ui::Press(w.cmdIsoCalc);
        EXPECT_EQ(svc.msg.shown.size(), 2u) << t;
        ui::SetText(eingabe.par[1], QStringLiteral(" 100"));
    }
    ui::Press(w.cmdIsoCalc);
    EXPECT_TRUE(frmIsoCalc::Loaded());
    EXPECT_TRUE(frmIsoCalc::Instance().isVisible());
    frmIsoCalc::UnloadDefault();

    // Without the input dialog the slot decides, and the dialog stays unloaded.
    frmParinput::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Daten.Datenpunkt[0].p = 0;
    svc.msg.shown.clear();
    ui::Press(w.cmdIsoCalc);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_FALSE(frmParinput::Loaded());
    EXPECT_FALSE(frmIsoCalc::Loaded());

    // In batch mode the search would move the direct-input slot: nothing happens.
    Daten.Datenpunkt[0].p = 100;
    Daten.StapelModus = true;
    ui::Press(w.cmdIsoCalc);
    EXPECT_FALSE(frmIsoCalc::Loaded());
    EXPECT_EQ(svc.msg.shown.size(), 1u);
}

TEST_F(ErgebnisFenster, IsoButtonEnabledByTheServices) {
    ErgebnisFensterZugriff* f = qirv::ErgebnisFenster();
    ASSERT_NE(f, nullptr);
    f->IsoCalcFreigeben(false);
    EXPECT_FALSE(frmQCalcOut::Loaded()) << "disabling needs no window";
    f->IsoCalcFreigeben(true);
    ASSERT_TRUE(frmQCalcOut::Loaded());
    EXPECT_TRUE(zustand.aufrufe.empty()) << "loaded for the calculation that follows, without one of its own";
    EXPECT_TRUE(frmQCalcOut::Instance().cmdIsoCalc->isEnabled());
    f->IsoCalcFreigeben(false);
    EXPECT_FALSE(frmQCalcOut::Instance().cmdIsoCalc->isEnabled());
}

// The main button: the list output by the choice, the window staying when it fails.
TEST_F(ErgebnisFenster, MainButtonWritesTheListOrStays) {
    Punkte(2, {});
    Modell.GlobalBerechnung = false;
    auto* w = &Oeffne(4, true);
    EXPECT_TRUE(w->optResultPrint[1]->isEnabled());
    EXPECT_TRUE(w->optResultPrint[2]->isEnabled());
    const std::string situation = " T => p(LV) (PARTIAL-Berechnung)";

    // "File" and the dialog cancelled: open, "File" stays, nothing written.
    ui::Select(w->optResultPrint[2]);
    ui::Press(w->cmdCalc_OK);
    ASSERT_EQ(svc.fileDialog.requests.size(), 1u);
    const auto& r = svc.fileDialog.requests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.title, "QIRV-Ergebnisliste speichern unter ...");
    EXPECT_EQ(r.filter, "Ergebnis-Datei (*.LST)|*.LST");
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(frmQCalcOut::Loaded());
    EXPECT_TRUE(w->optResultPrint[2]->isChecked());
    EXPECT_TRUE(liste.aufrufe.empty());

    // The list output fails: the window stays with the results of the run.
    Rechenergebnis.Ergebnis[1].TBer = 7;
    liste.fehler = true;
    svc.fileDialog.answers.push_back({false, "/tmp/liste", 1});
    ui::Press(w->cmdCalc_OK);
    ASSERT_EQ(liste.aufrufe.size(), 1u);
    EXPECT_EQ(liste.aufrufe[0].art, "File");
    EXPECT_EQ(liste.aufrufe[0].datei, "/tmp/liste");
    EXPECT_EQ(liste.aufrufe[0].situation, situation);
    EXPECT_FALSE(liste.aufrufe[0].global);
    EXPECT_TRUE(frmQCalcOut::Loaded());
    EXPECT_EQ(Rechenergebnis.Ergebnis[1].TBer, 7);

    // The printer, with the extended values, succeeds: everything closes.
    liste.fehler = false;
    frmParinput::Instance();
    frmIsoCalc::Instance();
    ui::Select(w->optResultPrint[1]);
    w->Move(3000, 4000);
    ui::Press(w->cmdCalc_OK);
    ASSERT_EQ(liste.aufrufe.size(), 2u);
    EXPECT_EQ(liste.aufrufe[1].art, "Drucker");
    EXPECT_FALSE(liste.aufrufe[1].erweitert);
    EXPECT_FALSE(frmQCalcOut::Loaded());
    EXPECT_FALSE(frmParinput::Loaded());
    EXPECT_FALSE(frmIsoCalc::Loaded());
    EXPECT_EQ(FensterPos.PosCalcOut.Left, 3000);
    EXPECT_EQ(FensterPos.PosCalcOut.Top, 4000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The program's list file, through the window.
    InstalliereErgebnisListe(nullptr);
    w = &Oeffne(4, true);
    ui::Select(w->optResultPrint[2]);
    const std::string lst = Prog.ProgrammVerzeichnis + "/liste.LST";
    svc.fileDialog.answers.push_back({false, lst, 1});
    ui::Press(w->cmdCalc_OK);
    EXPECT_FALSE(frmQCalcOut::Loaded());
    EXPECT_NE(test::ReadFile(lst).find("QIRV Results of Calculation"), std::string::npos);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without list routines in the program printer and file are not offered;
    // chosen all the same, the output fails and the window stays.
    SetzeProgrammErgebnisListe(nullptr);
    w = &Oeffne(4, true);
    EXPECT_FALSE(w->optResultPrint[1]->isEnabled());
    EXPECT_FALSE(w->optResultPrint[2]->isEnabled());
    EXPECT_TRUE(w->optResultPrint[0]->isEnabled());
    ui::Select(w->optResultPrint[1]);
    ui::Press(w->cmdCalc_OK);
    EXPECT_TRUE(frmQCalcOut::Loaded());
    InstalliereErgebnisListe(&liste);

    // "keine" closes without a list.
    ui::Select(w->optResultPrint[0]);
    ui::Press(w->cmdCalc_OK);
    EXPECT_FALSE(frmQCalcOut::Loaded());
    EXPECT_EQ(liste.aufrufe.size(), 2u);
}

// The extended output switched on at the last point of a run: the list file
// still has the extended block of every point calculated, each with its own values.
TEST_F(ErgebnisFenster, AnExtendedListHoldsEveryPointCalculated) {
    ZaehlenderRechner rechner;
    InstalliereErgebnisListe(nullptr);
    Punkte(3, {});
    auto& w = Oeffne(3, true);
    ui::Press(w.cmdVor);
    ui::Press(w.cmdVor);
    ui::SetChecked(w.ResPlus[1], true);
    ui::Select(w.optResultPrint[2]);
    ui::SetChecked(w.chkFuncPrint, true);
    const std::string lst = Prog.ProgrammVerzeichnis + "/erweitert.LST";
    svc.fileDialog.answers.push_back({false, lst, 1});
    ui::Press(w.cmdCalc_OK);
    ASSERT_FALSE(frmQCalcOut::Loaded());
    EXPECT_EQ(rechner.modi.size(), 4u) << "the window's calculations, the run before the list goes to the core";

    const std::string datei = test::ReadFile(lst);
    std::vector<std::string> ableitungen;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const size_t block = datei.find("for data set " + std::to_string(i) + "\r\nT/K = " + std::to_string(300 + i) + " ");
        ASSERT_NE(block, std::string::npos) << datei.substr(datei.find("T -, p -"));
        const size_t zeile = datei.find("(dp/dV) bei T: ", block);
        ASSERT_NE(zeile, std::string::npos);
        ableitungen.push_back(datei.substr(zeile, datei.find("\r\n", zeile) - zeile));
    }
    EXPECT_NE(ableitungen[0], ableitungen[1]);
    EXPECT_NE(ableitungen[1], ableitungen[2]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The printer chosen and its dialog cancelled: the window stays as it was,
// with the results of the run and "Drucker" chosen, and prints nothing.
TEST_F(ErgebnisFenster, ACancelledPrintDialogKeepsTheWindow) {
    InstalliereErgebnisListe(nullptr);  // the program's printout
    Punkte(2, {});
    auto& w = Oeffne(3, true);
    frmParinput::Instance();
    Rechenergebnis.Ergebnis[1].TBer = 7;
    ui::Select(w.optResultPrint[1]);
    ui::Press(w.cmdCalc_OK);  // the scripted dialog answers with a cancel
    EXPECT_EQ(svc.printDialog.requests.size(), 1u);
    EXPECT_TRUE(svc.msg.shown.empty());
    ASSERT_TRUE(frmQCalcOut::Loaded());
    EXPECT_FALSE(w.IsUnloaded());
    EXPECT_TRUE(w.optResultPrint[1]->isChecked());
    EXPECT_TRUE(frmParinput::Loaded()) << "nothing else is closed either";
    ASSERT_EQ(Rechenergebnis.Ergebnis.size(), 3u);
    EXPECT_EQ(Rechenergebnis.Ergebnis[1].TBer, 7);
    InstalliereErgebnisListe(&liste);
}

// Esc presses the main button, wherever the focus is: "Schließen" of a direct
// input closes the window and the input dialog; in batch mode the list output
// chosen is asked for first, and a cancel there keeps the window.
TEST_F(ErgebnisFenster, EscPressesTheMainButton) {
    for (const char* fokus : {"Liste", "txtco2", "cmdProtokoll"}) {
        SCOPED_TRACE(fokus);
        auto& w = Oeffne(3);
        frmParinput::Instance();
        QWidget* k = w.findChild<QWidget*>(QString::fromLatin1(fokus));
        ASSERT_NE(k, nullptr);
        QTest::keyClick(k, Qt::Key_Escape);
        EXPECT_FALSE(frmQCalcOut::Loaded());
        EXPECT_FALSE(frmParinput::Loaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Punkte(2, {});
    auto& w = Oeffne(3, true);
    ui::Select(w.optResultPrint[1]);
    QTest::keyClick(w.Liste, Qt::Key_Escape);
    EXPECT_EQ(liste.aufrufe.size(), 1u) << "the printout chosen";
    EXPECT_FALSE(frmQCalcOut::Loaded());
}

TEST_F(ErgebnisFenster, HelpAndActivation) {
    Daten.Datenpunkt[0].T = 300;
    Daten.Datenpunkt[0].p = 100;
    auto& w = Oeffne(8);
    ui::Press(w.cmdIsoHelp);
    ASSERT_EQ(svc.help.topics.size(), 1u);
    EXPECT_EQ(svc.help.topics[0].contextId, 15380);
    w.SetFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.cmdIsoCalc->isEnabled()) << "situation 8 with T and p";
    ui::Press(w.cmdShowManuInput);  // the X-Y editor is not part of this program yet
    ui::Press(w.cmdInfoSuperCrit);  // nor the picture of supercritical states
}

}  // namespace
}  // namespace qirv
