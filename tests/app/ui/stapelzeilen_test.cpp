// The result window of a batch run while the rows change in their editor: it
// follows them as it follows a write into the record, or closes and says so;
// after a write it refuses another substance's rows before it calculates any.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "data/protokoll.h"
#include "data/ui/frmqcmndlg.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "mitbeispielbank.h"
#include "platform/forms.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "session/zustandsdienste.h"
#include "statecalc/ergebnis.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/messpunkte.h"
#include "zustandrechnen.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using platform::vbYes;

// Water's rows of the run: row i at T = 290 + 10 i K and p = 2600 - 100 i kPa
// (liquid throughout), so that sorting by p turns the list round.
constexpr int StapelZeilenZahl = 15;
double StapelT(int i) { return 290 + 10 * i; }
double StapelP(int i) { return 2600 - 100 * i; }

class StapelZeilen : public test::MitBeispielbank {
public:
    using test::MitBeispielbank::svc;

protected:
    void SetUp() override {
        test::MitBeispielbank::SetUp();
        Hinweis.ProjektSpeichernHinweis = false;
    }
    void TearDown() override {
        Daten.TpRhoGeaendert = false;
        test::MitBeispielbank::TearDown();
    }
    static mdiQIRV& W() { return mdiQIRV::Instance(); }
    // Water chosen, its rows, "T, p => rho" over them, stepped to row 12.
    void LaufBisZeile12() {
        ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
        std::vector<Messpunkt> zeilen;
        for (int i = 1; i <= StapelZeilenZahl; ++i) zeilen.push_back(test::Punkt(StapelT(i), StapelP(i)));
        test::SetzePunkte(zeilen);
        Daten.StoffCAS = "7732-18-5";
        Daten.StoffListenName = "Wasser";
        // Rows loaded, as a file or the editor leaves them.
        Auftrag.TpRhoGeladen = false;
        Daten.StapelModus = true;
        emit W().Untermenue("mnuCalcMain")->aboutToShow();
        W().Menu("mnuCalc(2)")->trigger();
        ASSERT_TRUE(frmQCalcOut::Loaded());
        for (int i = 1; i < 12; ++i) ui::Press(frmQCalcOut::Instance().cmdVor);
        ASSERT_EQ(Daten.AktDatenpunkt, 12);
        ASSERT_EQ(ErgebnisWerte[0], StapelT(12));
    }

public:
    static frmTpRhoEdit& Editor() {
        W().RufeAuf("mnuData_BatchEdit");
        return frmTpRhoEdit::Instance();
    }
    // A data file of `text` written as `name` and loaded in the editor, its
    // questions answered Ja.
    void LadeDatei(const std::string& name, const std::string& text, frmTpRhoEdit& e) {
        DateiMit(name, text, e.cmdBatchLoad);
    }
    // The same, appended.
    void HaengeDateiAn(const std::string& name, const std::string& text, frmTpRhoEdit& e) {
        DateiMit(name, text, e.cmdBatchAdd);
    }
    // A data file of `text` written as `name` and chosen in the file dialog `knopf` opens.
    void DateiMit(const std::string& name, const std::string& text, QAbstractButton* knopf) {
        const std::string pfad = (fs::path(Prog.ProgrammVerzeichnis) / name).string();
        std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
        QTimer::singleShot(0, [pfad] {
            frmQCmnDlg& d = frmQCmnDlg::Instance();
            ui::SetText(d.txtOpenFile, QString::fromStdString(pfad));
            ui::Press(d.cmdOpenOK);
        });
        svc.msg.answers = {vbYes, vbYes};
        ui::Press(knopf);
        svc.msg.answers.clear();
    }
    // Rows `von` to `bis` (from 1) marked in the editor and deleted.
    void Entferne(int von, int bis) {
        auto& e = Editor();
        e.Grid->WaehleZelle(von - 1, TpRhoSpalteT);
        e.Grid->SetzeEndZeile(bis - 1);
        svc.msg.answers = {vbYes};
        ui::Press(e.cmdErase);
        svc.msg.answers.clear();
    }
    // Water's rows as a data file, row i at T = `T0` + i K and 1000 kPa.
    static std::string WasserDatei(int zeilen, double T0) {
        std::string text = "03-14-2025\r\nw.BAQ\r\n7732-18-5   ;Wasser\r\n" + std::to_string(zeilen) + "\r\n";
        for (int i = 1; i <= zeilen; ++i)
            text += std::to_string(static_cast<int>(T0) + i) + "\r\n1000\r\n0\r\n0\r\n0\r\n0\r\n";
        return text;
    }
    // A click on cell (r, c) of the editor's grid, `links` px from its left edge.
    static void KlickeZelle(frmTpRhoEdit& e, int r, int c, int links = -1) {
        const QRect rect = e.Grid->visualItemRect(e.Grid->item(r, c));
        QTest::mouseClick(e.Grid->viewport(), Qt::LeftButton, {},
                          links < 0 ? rect.center() : QPoint(rect.left() + links, rect.center().y()));
    }
    // `text` typed over cell (r, c) as a user does, the edit ended with Enter.
    static void TippeInZelle(frmTpRhoEdit& e, int r, int c, const QString& text) {
        e.Grid->setFocus();
        e.Grid->WaehleZelle(r, c);
        QTest::keyClicks(e.Grid, text.left(1));
        QLineEdit* feld = e.Grid->OffenerEditor();
        ASSERT_NE(feld, nullptr);
        QTest::keyClicks(feld, text.mid(1));
        QTest::keyClick(feld, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The T of the protocol's rows, in their order.
    static std::vector<float> ProtokollT() {
        std::vector<float> t;
        for (int i = 1; i <= Protokoll.ProtokollZeilen; ++i)
            t.push_back(Protokoll.ProtokollWerte.at(static_cast<size_t>(i))[0]);
        return t;
    }
    // The run-time errors a calculation reported ("Meldung von Sub CalcBatch: ...").
    std::vector<std::string> Laufzeitfehler() const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown)
            if (m.text.find("CalcBatch") != std::string::npos) t.push_back(m.text);
        return t;
    }
    std::vector<std::string> Boxen(const std::string& titel) const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown)
            if (m.title == titel) t.push_back(m.text);
        return t;
    }
};

// The user's example: the rows cut to 3 while the window shows row 12. It
// shows row 3 at once, calculated, the rows before it calculated anew; the
// steps go back and forth over the three rows, and the protocol takes row 3.
TEST_F(StapelZeilen, RowsCutBelowThePointShownMoveTheWindowToTheLastRow) {
    ASSERT_NO_FATAL_FAILURE(LaufBisZeile12());
    svc.msg.shown.clear();
    Entferne(4, StapelZeilenZahl);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 3);

    ASSERT_TRUE(frmQCalcOut::Loaded());
    auto& w = frmQCalcOut::Instance();
    EXPECT_EQ(Laufzeitfehler(), std::vector<std::string>{});
    EXPECT_EQ(Daten.AktDatenpunkt, 3);
    EXPECT_EQ(w.fraBatchVorgabe->title().toStdString(), "Vorgabewerte aus Datenpunkt 3");
    EXPECT_EQ(ErgebnisWerte[0], StapelT(3));
    EXPECT_EQ(ErgebnisWerte[1], StapelP(3));
    EXPECT_FALSE(w.ListeText().empty());
    ASSERT_EQ(Rechenergebnis.Ergebnis.size(), 4u);
    for (int i : {1, 2}) EXPECT_EQ(Rechenergebnis.Ergebnis[static_cast<size_t>(i)].Phase, PhaseL) << i;

    ui::Press(w.cmdRueck);
    EXPECT_EQ(Daten.AktDatenpunkt, 2);
    EXPECT_EQ(ErgebnisWerte[0], StapelT(2));
    ui::Press(w.cmdVor);
    ui::Press(w.cmdVor);
    EXPECT_EQ(Daten.AktDatenpunkt, 3);
    EXPECT_EQ(ErgebnisWerte[0], StapelT(3));
    EXPECT_EQ(svc.sound.beeps, 1) << "no row after the third";

    ui::Press(w.cmdProtokoll);
    ASSERT_EQ(Protokoll.ProtokollZeilen, 1);
    EXPECT_EQ(Protokoll.ProtokollWerte.at(1)[0], static_cast<float>(StapelT(3)));
    EXPECT_EQ(Laufzeitfehler(), std::vector<std::string>{});
}

// Each change of the rows in their editor is followed at once: the point
// shown is calculated from its row as it is now, and the run's records are
// as many as the rows.
TEST_F(StapelZeilen, EveryChangeOfTheRowsInTheEditorIsFollowedAtOnce) {
    struct Fall {
        const char* name;
        std::function<void(StapelZeilen&, frmTpRhoEdit&)> aendern;
        int zeilen;     // after the change
        double T;       // of the point shown
    };
    const Fall faelle[] = {
        {"rows 13 to 15 deleted", [](StapelZeilen& t, frmTpRhoEdit&) { t.Entferne(13, 15); }, 12, StapelT(12)},
        // Sorted by p the list turns round: row 12 is the fourth row of before.
        {"sorted by p", [](StapelZeilen&, frmTpRhoEdit& e) { ui::Press(e.pSort); }, 15, StapelT(4)},
        {"two rows pasted over the last",
         [](StapelZeilen& t, frmTpRhoEdit& e) {
             t.svc.clipboard.text = "450\t1000\r\n460\t1000";
             e.Grid->WaehleZelle(StapelZeilenZahl - 1, TpRhoSpalteT);
             ui::Press(e.cmdClipEinfuegen);
         },
         16, StapelT(12)},
        {"another file of water's rows loaded",
         [](StapelZeilen& t, frmTpRhoEdit& e) {
             std::string text = "03-14-2025\r\nw.BAQ\r\n7732-18-5   ;Wasser\r\n15\r\n";
             for (int i = 1; i <= 15; ++i) text += std::to_string(500 + i) + "\r\n5000\r\n0\r\n0\r\n0\r\n0\r\n";
             t.LadeDatei("w.BAQ", text, e);
         },
         15, 512},
        {"a row typed",
         [](StapelZeilen&, frmTpRhoEdit& e) {
             ui::Select(e.optInputMode[0]);
             ui::SetText(e.y[0], QStringLiteral("470"));
             ui::SetText(e.y[1], QStringLiteral("1000"));
             ui::Press(e.OKinput);
         },
         16, StapelT(12)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(LaufBisZeile12());
        auto& e = Editor();
        // A changed value in the record of the point shown tells a calculation anew.
        ErgebnisWerte[0] = 0;
        f.aendern(*this, e);
        ASSERT_EQ(Daten.AnzahlDatensaetze, f.zeilen);
        ASSERT_TRUE(frmQCalcOut::Loaded());
        EXPECT_EQ(Daten.AktDatenpunkt, 12);
        EXPECT_EQ(ErgebnisWerte[0], f.T);
        EXPECT_EQ(Rechenergebnis.Ergebnis.size(), static_cast<size_t>(f.zeilen) + 1);
        EXPECT_EQ(Laufzeitfehler(), std::vector<std::string>{});
        for (const char* n : {fensternamen::frmQCalcOut, fensternamen::frmTpRhoEdit}) platform::UnloadForm(n);
        Daten.TpRhoGeaendert = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The rows changed in their editor while the window shows row 12: the window
// follows at once, before any of its buttons is pressed. It shows the point it
// moved to, calculated from that row as it is now; "Ergebnis protokollieren"
// records that point (twice when pressed twice), and the first "Vor" steps on
// from it.
TEST_F(StapelZeilen, TheWindowFollowsEachChangeAtOnceAndRecordsThePointItShows) {
    struct Fall {
        const char* name;
        std::function<void(StapelZeilen&, frmTpRhoEdit&)> aendern;
        int punkt;  // shown after the change
        double T;   // its row's T now
        int vor;    // after one "Vor"
        int zeilen;
    };
    const Fall faelle[] = {
        {"row 12 marked inactive with \"Aus\"",
         [](StapelZeilen&, frmTpRhoEdit& e) {
             KlickeZelle(e, 11, TpRhoSpalteT);
             ui::Press(e.cmdAus);
         },
         11, StapelT(11), 13, StapelZeilenZahl},
        {"row 12 ticked inactive in its box",
         [](StapelZeilen&, frmTpRhoEdit& e) { KlickeZelle(e, 11, TpRhoSpalteAus, 9); }, 11, StapelT(11), 13,
         StapelZeilenZahl},
        {"T of row 12 typed over in its cell",
         [](StapelZeilen&, frmTpRhoEdit& e) { TippeInZelle(e, 11, TpRhoSpalteT, QStringLiteral("405")); }, 12, 405,
         13, StapelZeilenZahl},
        {"p of row 11 set to 0 with \"markierte Zelle(n) => 0\"",
         [](StapelZeilen&, frmTpRhoEdit& e) {
             e.Grid->WaehleZelle(10, TpRhoSpalteT + 1);
             ui::Press(e.cmdEraseSelected);
         },
         12, StapelT(12), 13, StapelZeilenZahl},
        {"five rows appended with \"Hinzufügen\"",
         [](StapelZeilen& t, frmTpRhoEdit& e) { t.HaengeDateiAn("w5.BAQ", WasserDatei(5, 300), e); }, 12,
         StapelT(12), 13, StapelZeilenZahl + 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(LaufBisZeile12());
        auto& e = Editor();
        QCoreApplication::processEvents();
        svc.msg.shown.clear();
        f.aendern(*this, e);
        ASSERT_EQ(Daten.AnzahlDatensaetze, f.zeilen);
        ASSERT_TRUE(frmQCalcOut::Loaded());
        auto& w = frmQCalcOut::Instance();
        EXPECT_EQ(w.fraBatchVorgabe->title().toStdString(), "Vorgabewerte aus Datenpunkt " + std::to_string(f.punkt));
        EXPECT_EQ(ErgebnisWerte[0], f.T);
        EXPECT_EQ(Rechenergebnis.Ergebnis.size(), static_cast<size_t>(f.zeilen) + 1);

        ui::Press(w.cmdProtokoll);
        ui::Press(w.cmdProtokoll);
        EXPECT_EQ(ProtokollT(), (std::vector<float>{static_cast<float>(f.T), static_cast<float>(f.T)}));
        ui::Press(w.cmdVor);
        EXPECT_EQ(Daten.AktDatenpunkt, f.vor);
        EXPECT_EQ(w.fraBatchVorgabe->title().toStdString(), "Vorgabewerte aus Datenpunkt " + std::to_string(f.vor));
        EXPECT_EQ(Boxen("Hinweis"), std::vector<std::string>{});
        EXPECT_EQ(Laufzeitfehler(), std::vector<std::string>{});

        ui::Press(w.cmdOpenNew);
        for (const char* n : {fensternamen::frmQCalcOut, fensternamen::frmTpRhoEdit}) platform::UnloadForm(n);
        Daten.TpRhoGeaendert = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Daten-Neueingabe" answered Ja drops every row: the window closes at once and
// one box names it, so nothing is left to record for rows no longer there;
// answered Nein, rows and window stay. Opening the fitting window, which no
// longer counts the rows, closes it alike.
TEST_F(StapelZeilen, RowsDroppedOutsideTheEditorCloseTheWindowAtOnce) {
    const std::string geschlossen = "Die exper. Daten wurden geändert.\nDieses Fenster passt nicht mehr zu ihnen und "
                                    "wurde geschlossen:\n\n\"Ergebnis der Berechnung  T, p => rho\": Es gibt keine "
                                    "exper. Daten mehr.";
    struct Fall {
        const char* name;
        std::function<void(StapelZeilen&)> verwerfen;
        bool offen;  // the window after it
    };
    const Fall faelle[] = {
        {"\"Daten-Neueingabe\" answered Ja",
         [](StapelZeilen& t) {
             t.svc.msg.answers = {vbYes};
             W().RufeAuf("mnuData_BatchInput");
         },
         false},
        {"\"Daten-Neueingabe\" answered Nein",
         [](StapelZeilen& t) {
             t.svc.msg.answers = {platform::vbNo};
             W().RufeAuf("mnuData_BatchInput");
         },
         true},
        {"the fitting window opened", [](StapelZeilen&) { W().RufeAuf("mnuData_Fitting"); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(LaufBisZeile12());
        svc.msg.shown.clear();
        f.verwerfen(*this);
        svc.msg.answers.clear();
        EXPECT_EQ(frmQCalcOut::Loaded(), f.offen);
        EXPECT_EQ(Boxen("Hinweis"), f.offen ? std::vector<std::string>{} : std::vector<std::string>{geschlossen});
        if (f.offen) {
            ui::Press(frmQCalcOut::Instance().cmdProtokoll);
            EXPECT_EQ(ProtokollT(), std::vector<float>{static_cast<float>(StapelT(12))});
            ui::Press(frmQCalcOut::Instance().cmdOpenNew);
        }
        EXPECT_EQ(Laufzeitfehler(), std::vector<std::string>{});
        for (const std::string& n : platform::LoadedFormNames())
            if (n != fensternamen::mdiQIRV) platform::UnloadForm(n);
        Daten.TpRhoGeaendert = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every row deleted: nothing is left to calculate; the window closes and one
// box names it.
TEST_F(StapelZeilen, EveryRowDeletedClosesTheWindowAndABoxNamesIt) {
    ASSERT_NO_FATAL_FAILURE(LaufBisZeile12());
    svc.msg.shown.clear();
    Entferne(1, StapelZeilenZahl);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 0);
    EXPECT_FALSE(frmQCalcOut::Loaded());
    EXPECT_EQ(Boxen("Hinweis"), std::vector<std::string>{"Die exper. Daten wurden geändert.\n"
                                                         "Dieses Fenster passt nicht mehr zu ihnen und wurde "
                                                         "geschlossen:\n\n\"Ergebnis der Berechnung  T, p => rho\": "
                                                         "Es gibt keine exper. Daten mehr."});
    EXPECT_EQ(Laufzeitfehler(), std::vector<std::string>{});
}

// Propane's rows loaded beside water's run, then water's T(cr) taken over in
// the substance data editor: the result window refuses the rows with the
// calculation's own message, and no row of propane is calculated with water's
// record.
TEST_F(StapelZeilen, AfterAWriteAnotherSubstancesRowsAreRefusedBeforeAnyIsCalculated) {
    ASSERT_NO_FATAL_FAILURE(LaufBisZeile12());
    std::string t = "03-14-2025\r\np.BAQ\r\n74-98-6     ;Propan\r\n" + std::to_string(StapelZeilenZahl) + "\r\n";
    for (int i = 1; i <= StapelZeilenZahl; ++i) t += std::to_string(200 + 5 * i) + "\r\n500\r\n0\r\n0\r\n0\r\n0\r\n";
    LadeDatei("p.BAQ", t, Editor());
    ASSERT_EQ(Daten.StoffListenName.substr(0, 6), "Propan");
    const std::string propans = "Die geladenen exper. Daten gehören zu Propan, nicht zu Wasser.\n"
                                "Mit den Stoffdaten und Modellen von Wasser werden sie nicht berechnet.\n\n"
                                "Berechnen lassen sie sich mit Propan als aktuellem Stoff (Stoffwahl Propan, die "
                                "exper. Daten beibehalten).";
    svc.msg.shown.clear();
    ASSERT_EQ(Rechenergebnis.Ergebnis.size(), static_cast<size_t>(StapelZeilenZahl) + 1);
    for (ErgebnisSatz& s : Rechenergebnis.Ergebnis) s.Phase = PhaseLeer;

    W().RufeAuf("mnuData_EditDatenbank");
    auto& bank = frmQBankEdit::Instance();
    test::FeldTippen(bank.DD[static_cast<size_t>(dd::Tkrit)], "700");
    QTest::mouseClick(bank.OK, Qt::LeftButton);
    ASSERT_EQ(AktStoff.Tkrit, 700);

    EXPECT_EQ(Boxen("Ausführung nicht möglich"), std::vector<std::string>{propans});
    for (size_t i = 1; i < Rechenergebnis.Ergebnis.size(); ++i)
        EXPECT_EQ(Rechenergebnis.Ergebnis[i].Phase, PhaseLeer) << "row " << i << " not calculated";
}

// Propane's rows loaded in the editor while the window runs over water's: the
// window refuses them with the calculation's own message before it calculates
// any of them with water's record, and "Ergebnis protokollieren" then refuses
// water's row 12, which is no row of the list any more.
TEST_F(StapelZeilen, AnotherSubstancesRowsLoadedWhileTheWindowIsOpenAreRefusedBeforeAnyIsCalculated) {
    ASSERT_NO_FATAL_FAILURE(LaufBisZeile12());
    std::string t = "03-14-2025\r\np.BAQ\r\n74-98-6     ;Propan\r\n" + std::to_string(StapelZeilenZahl) + "\r\n";
    for (int i = 1; i <= StapelZeilenZahl; ++i) t += std::to_string(200 + 5 * i) + "\r\n500\r\n0\r\n0\r\n0\r\n0\r\n";
    svc.msg.shown.clear();
    LadeDatei("p.BAQ", t, Editor());
    ASSERT_EQ(Daten.StoffListenName.substr(0, 6), "Propan");
    EXPECT_EQ(Boxen("Ausführung nicht möglich"),
              std::vector<std::string>{"Die geladenen exper. Daten gehören zu Propan, nicht zu Wasser.\n"
                                       "Mit den Stoffdaten und Modellen von Wasser werden sie nicht berechnet.\n\n"
                                       "Berechnen lassen sie sich mit Propan als aktuellem Stoff (Stoffwahl Propan, "
                                       "die exper. Daten beibehalten)."});
    ASSERT_TRUE(frmQCalcOut::Loaded());
    for (size_t i = 1; i < Rechenergebnis.Ergebnis.size(); ++i)
        EXPECT_EQ(Rechenergebnis.Ergebnis[i].Phase, PhaseLeer) << "row " << i << " not calculated";

    svc.msg.shown.clear();
    ui::Press(frmQCalcOut::Instance().cmdProtokoll);
    EXPECT_EQ(Protokoll.ProtokollZeilen, 0);
    EXPECT_EQ(Boxen("Hinweis"), std::vector<std::string>{"Das gezeigte Ergebnis von Datenpunkt 12 gehört nicht zu "
                                                         "den exper. Daten, wie sie jetzt sind.\nEs wurde nichts "
                                                         "protokolliert."});
}

}  // namespace
}  // namespace qirv
