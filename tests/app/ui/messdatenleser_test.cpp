// The readers of the experimental rows where the rows may be another
// substance's than the current one (kept at a substance choice, a project or
// the last run): the 2D window's measured points, the batch calculation, the
// editor's control graphs, the rows' editor without a current substance, the
// fit's take-over of rows of a substance the database lacks, and the rows
// through a corrected CAS-RN and a rename of their own substance.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/helpers.h"
#include "core/state.h"
#include "core/trim.h"
#include "curves/ui/frmtpvsinputbox.h"
#include "data/baq.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "data/protokoll.h"
#include "data/stoffaenderung.h"
#include "data/ui/frmqcmndlg.h"
#include "data/ui/frmqstoffwahl.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "diagram2d/graph2d.h"
#include "diagram2d/ui/frmqgraph2d.h"
#include "editors/ui/frmtprhoedit.h"
#include "fitting/fitslots.h"
#include "fitting/ui/frmqfitting.h"
#include "mitbeispielbank.h"
#include "platform/forms.h"
#include "platform/statereset.h"
#include "platform/ui/qtservices.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "statecalc/ui/frmqcalcout.h"
#include "stofftippen.h"
#include "support/modal.h"
#include "support/test_env.h"

namespace qirv {
namespace {

namespace fs = std::filesystem;
using namespace platform;

// Water's rows as a user types them: T / K, p / kPa, rho(L) / (kg/m^3),
// saturated liquid from 280 to 380 K.
struct Zeile {
    const char *T, *p, *rhoL;
};
constexpr Zeile WasserZeilen[] = {{"280", "0.99182", "999.91"}, {"300", "3.5368", "996.52"},
                                  {"320", "10.546", "989.39"},  {"340", "27.188", "979.43"},
                                  {"360", "62.194", "967.37"},  {"380", "128.85", "953.33"}};
// Water's molar mass in the sample database's table, kg/kmol.
constexpr double MWasser = 18.01528;

class MessdatenLeser : public test::MitBeispielbank {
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
    static fs::path ImProgramm(const std::string& name) { return fs::path(Prog.ProgrammVerzeichnis) / name; }
    // The rows typed into the editor that "NEU" opens, unsaved.
    void Tippe(const std::vector<Zeile>& zeilen) {
        svc.msg.answers.push_back(vbYes);  // "Es wird Daten-Neueingabe erwartet", where rows were loaded
        W().RufeAuf("mnuData_BatchInput");
        svc.msg.answers.clear();
        auto& e = frmTpRhoEdit::Instance();
        for (const Zeile& z : zeilen) {
            ui::SetText(e.y[0], QString::fromLatin1(z.T));
            ui::SetText(e.y[1], QString::fromLatin1(z.p));
            ui::SetText(e.y[3], QString::fromLatin1(z.rhoL));
            ui::Press(e.OKinput);
        }
        ASSERT_EQ(Daten.AnzahlDatensaetze, static_cast<int>(zeilen.size()));
    }
    // Another substance typed into the choice, the rows kept.
    void Behalten(const char* stoff) {
        svc.msg.answers = {vbNo};  // "Geladene exper. Daten jetzt löschen?"
        W().RufeAuf("mnuStoffwahl");
        test::StoffTippen(stoff);
        svc.msg.answers.clear();
    }
    // The rows' editor, from the data menu.
    static frmTpRhoEdit& Editor() {
        W().RufeAuf("mnuData_BatchEdit");
        return frmTpRhoEdit::Instance();
    }
    // The own file dialog answered with `pfad` as soon as it shows.
    static void DateiImDialog(const std::string& pfad) {
        QTimer::singleShot(0, [pfad] {
            frmQCmnDlg& d = frmQCmnDlg::Instance();
            ui::SetText(d.txtOpenFile, QString::fromStdString(pfad));
            ui::Press(d.cmdOpenOK);
        });
    }
    // A data file of `zeilen` rows at T 300, 310, ... K of substance `zeile3`.
    static std::string DatenDatei(const std::string& name, const std::string& zeile3, int zeilen) {
        std::string t = "03-14-2025\r\n" + name + "\r\n" + zeile3 + "\r\n" + std::to_string(zeilen) + "\r\n";
        for (int i = 0; i < zeilen; ++i) t += std::to_string(300 + 10 * i) + "\r\n5\r\n0\r\n900\r\n0\r\n0\r\n";
        const std::string pfad = ImProgramm(name).string();
        std::ofstream(pfad, std::ios::binary | std::ios::trunc) << t;
        return pfad;
    }
    // Water's rows of WasserZeilen in their data file.
    static std::string WasserDatei() {
        std::string t = "03-14-2025\r\nWasser\r\n7732-18-5   ;Wasser\r\n6\r\n";
        for (const Zeile& z : WasserZeilen)
            t += std::string(z.T) + "\r\n" + z.p + "\r\n0\r\n" + z.rhoL + "\r\n0\r\n0\r\n";
        const std::string pfad = ImProgramm("wasser.BAQ").string();
        std::ofstream(pfad, std::ios::binary | std::ios::trunc) << t;
        return pfad;
    }
    std::vector<std::string> Gezeigt() const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown) t.push_back(m.text);
        return t;
    }
    // Peng-Robinson taken in the model window.
    static void PengRobinson() {
        W().RufeAuf("mnuModel");
        auto& modelle = frmQModell::Instance();
        ui::SetListIndex(modelle.EOSKombi, modelle.EOSKombi->findText("CEOS Peng / Robinson"));
        ui::Press(modelle.cmdOKModell);
        frmQModell::UnloadDefault();
    }
    // The batch mode chosen in the options.
    static void Stapel() {
        QTimer::singleShot(0, [] {
            auto& o = frmQOptions::Instance();
            ui::Select(o.OptCalcMode[1]);
            QTest::mouseClick(o.cmdOK, Qt::LeftButton);
        });
        W().Menu("mnuOptions")->trigger();
        ASSERT_TRUE(Daten.StapelModus);
    }
    static frmQFitting& F() { return frmQFitting::Instance(); }
    // The rows' rho(L) sent from the editor and the polynomial of slot 11 fitted.
    static void RhoLGefittet() {
        auto& e = Editor();
        ui::Select(e.optFitFunction[3]);
        ui::Press(e.cmdFitting);
        QCoreApplication::processEvents();
        ASSERT_TRUE(frmQFitting::Loaded());
        const int seite = FitSlotDaten(11).Seite;
        QTabBar* t = F().SSTab1->tabBar();
        QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(seite).center());
        ui::Select(F().optFit[11]);
        ui::Press(F().cmdStart);
        ASSERT_TRUE(F().cmdApply->isEnabled());
    }
    // "Parameter übernehmen", its questions answered Ja: whether rho(L)'s block changed.
    bool RhoLUebernommen() {
        svc.msg.shown.clear();
        svc.msg.answers.assign(4, vbYes);
        const auto vorher = AktStoff.rhoLGl;
        ui::Press(F().cmdApply);
        return AktStoff.rhoLGl.Par != vorher.Par;
    }
    std::string LetzteBox() const { return svc.msg.shown.empty() ? "" : svc.msg.shown.back().text; }
    // The last box shown, as the program's Qt box draws it, saved as
    // build/bildschirmfotos/<name>_<screen width>x<height>.png.
    void BoxFoto(const std::string& name) const {
        ASSERT_FALSE(svc.msg.shown.empty());
        const ShownMessage m = svc.msg.shown.back();
        const QSize schirm = QGuiApplication::primaryScreen()->size();
        const fs::path datei = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos" /
                               (name + "_" + std::to_string(schirm.width()) + "x" + std::to_string(schirm.height()) +
                                ".png");
        fs::create_directories(datei.parent_path());
        bool gesehen = false;
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || gesehen) return;
            gesehen = true;
            EXPECT_TRUE(box->grab().save(QString::fromStdString(datei.string())));
            if (QAbstractButton* b = box->defaultButton())
                b->click();
            else
                box->close();
        });
        t.start();
        QtMessages().MsgBox(m.text, m.style, m.title);
        EXPECT_TRUE(gesehen);
    }
    // The main window as large as the screen, saved as
    // build/bildschirmfotos/<name>_<width>x<height>.png.
    static void Foto(const std::string& name) {
        const QSize gross = QGuiApplication::primaryScreen()->availableGeometry().size();
        W().resize(gross);
        QCoreApplication::processEvents();
        const fs::path ordner = fs::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        fs::create_directories(ordner);
        const std::string datei =
            name + "_" + std::to_string(gross.width()) + "x" + std::to_string(gross.height()) + ".png";
        ASSERT_TRUE(W().grab().save(QString::fromStdString((ordner / datei).string())));
    }
};

// Water's row kept under ethane and inserted into ethane's p-v isotherm at
// 300 K: the question names both, "Nein" draws nothing; "Ja" draws it at the
// volume of water's molar mass, labelled as water's.
TEST_F(MessdatenLeser, TheTwoDInsertOfRowsOfAnotherSubstanceAsksAndTakesTheirMolarMass) {
    ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("wasser"));
    ASSERT_NO_FATAL_FAILURE(Tippe({WasserZeilen[1]}));
    ASSERT_NO_FATAL_FAILURE(Behalten("ethan"));
    ASSERT_EQ(AktStoff.StoffName, "Ethan");
    PengRobinson();
    for (const char* m : {"mnu2D", "mnuGraf(1)"}) emit W().Untermenue(m)->aboutToShow();
    W().Menu("mnuGraf_sub_cut(1)")->trigger();
    auto& box = frmTpVSInputBox::Instance();
    ui::SetText(box.rText, QStringLiteral("300"));
    box.rText->setFocus();
    QTest::keyClick(box.rText, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    ASSERT_EQ(Diagramm2D.DiagrammTyp, 1);
    ASSERT_EQ(Einheit.VolFaktor, 1);
    auto& f = frmQGraph2D::Instance();
    const std::string frage = "Die geladenen exper. Daten gehören zu Wasser, nicht zu Ethan.\n\n"
                              "Trotzdem als Punkte zu Wasser in das Diagramm von Ethan einzeichnen?";

    svc.msg.shown.clear();
    svc.msg.answers = {vbNo};
    f.Menue("mnuAddPunkte")->trigger();
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{frage});
    if (!svc.msg.shown.empty()) {
        EXPECT_EQ(svc.msg.shown[0].style, vbYesNo + vbQuestion + vbDefaultButton2);
        BoxFoto("frage_messpunkte_fremder_stoff");
    }
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 0) << "Nein: nothing drawn";
    EXPECT_EQ(f.Chart().Reihe(2, 1).Punktzahl(), 0);

    svc.msg.shown.clear();
    svc.msg.answers = {vbYes};
    f.Menue("mnuAddPunkte")->trigger();
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{frage});
    const chart2d::Reihe& r = f.Chart().Reihe(2, 1);
    ASSERT_EQ(r.Punktzahl(), 1);
    EXPECT_NEAR(r.X(1), MWasser / 996.52, 1e-6) << "v of water's own molar mass";
    EXPECT_NEAR(r.Y(1), 3.5368, 1e-4);
    EXPECT_EQ(r.Legendentext, "P.1   \"Einfügen\", Editor für exp. Daten, Wasser ");
    Foto("messpunkte_fremder_stoff");

    // Rows of a substance the database lacks have no molar mass for a volume.
    const std::string x = DatenDatei("x.BAQ", "99999-99-9  ;Xstoff", 1);
    svc.msg.answers = {vbNo, vbYes};  // not saved; "Stoff nicht in aktueller Datenbank gefunden ... trotzdem laden?"
    DateiImDialog(x);
    ui::Press(Editor().cmdBatchLoad);
    ASSERT_EQ(StoffDerMessdaten(), "Xstoff");
    svc.msg.shown.clear();
    f.Menue("mnuAddPunkte")->trigger();
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{"Die geladenen exper. Daten gehören zu Xstoff, nicht zu Ethan.\n\n"
                                                  "Die geladene Datenbank enthält die Molmasse von Xstoff nicht;\n"
                                                  "ihre Dichten lassen sich nicht in Volumina umrechnen."});
    if (!svc.msg.shown.empty()) BoxFoto("messpunkte_ohne_molmasse");
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
}

// Water's row as the preset of a batch under propane: refused, naming both,
// before any window opens, so that no result of it reaches the record file.
// With water current the same row is calculated; rows that become propane's
// while the result window is open are not calculated at its next step.
TEST_F(MessdatenLeser, ABatchOverAnotherSubstancesRowsIsRefusedNamingBoth) {
    ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("wasser"));
    ASSERT_NO_FATAL_FAILURE(Tippe({WasserZeilen[1]}));
    ASSERT_NO_FATAL_FAILURE(Behalten("propan"));
    ASSERT_EQ(AktStoff.StoffName, "Propan");
    ASSERT_NO_FATAL_FAILURE(Stapel());
    svc.msg.shown.clear();
    emit W().Untermenue("mnuCalcMain")->aboutToShow();
    W().RufeAuf("mnuCalc(1)");
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{
                             "Die geladenen exper. Daten gehören zu Wasser, nicht zu Propan.\n"
                             "Mit den Stoffdaten und Modellen von Propan werden sie nicht berechnet.\n\n"
                             "Berechnen lassen sie sich mit Wasser als aktuellem Stoff (Stoffwahl Wasser, die exper. "
                             "Daten beibehalten)."});
    if (!svc.msg.shown.empty()) BoxFoto("stapel_fremder_stoff");
    EXPECT_FALSE(frmQCalcOut::Loaded());
    EXPECT_EQ(Protokoll.ProtokollZeilen, 0);

    ASSERT_NO_FATAL_FAILURE(Behalten("wasser"));
    ASSERT_NO_FATAL_FAILURE(Stapel());
    svc.msg.shown.clear();
    emit W().Untermenue("mnuCalcMain")->aboutToShow();
    W().RufeAuf("mnuCalc(1)");
    ASSERT_TRUE(frmQCalcOut::Loaded()) << LetzteBox();
    auto& aus = frmQCalcOut::Instance();
    const QString bericht = aus.Liste->toPlainText();
    EXPECT_FALSE(bericht.isEmpty()) << "calculated";

    // Propane's two rows loaded in the editor, on the user's word.
    const std::string propan = DatenDatei("p.BAQ", "74-98-6     ;Propan", 2);
    svc.msg.answers = {vbNo, vbYes};  // not saved; "trotzdem laden?"
    DateiImDialog(propan);
    ui::Press(Editor().cmdBatchLoad);
    ASSERT_EQ(StoffDerMessdaten(), "Propan");
    svc.msg.shown.clear();
    ui::Press(aus.cmdVor);
    const std::string propans = "Die geladenen exper. Daten gehören zu Propan, nicht zu Wasser.\n"
                                "Mit den Stoffdaten und Modellen von Wasser werden sie nicht berechnet.\n\n"
                                "Berechnen lassen sie sich mit Propan als aktuellem Stoff (Stoffwahl Propan, die "
                                "exper. Daten beibehalten).";
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{propans});
    EXPECT_EQ(aus.Liste->toPlainText(), bericht) << "the report of water's row stays";
    // Nor does the result list of the run take them as water's.
    ui::Select(aus.optResultPrint[2]);
    svc.msg.shown.clear();
    svc.fileDialog.requests.clear();
    ui::Press(aus.cmdCalc_OK);
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{propans});
    EXPECT_TRUE(svc.fileDialog.requests.empty()) << "no list file";
    EXPECT_TRUE(frmQCalcOut::Loaded());
}

// The control graphs of water's rows kept under ethane name water; an open
// ln p graph of ethane's rows is not taken for water's.
TEST_F(MessdatenLeser, TheControlGraphsOfAnotherSubstancesRowsNameIt) {
    ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("wasser"));
    ASSERT_NO_FATAL_FAILURE(Tippe({WasserZeilen[0], WasserZeilen[1], WasserZeilen[2]}));
    ASSERT_NO_FATAL_FAILURE(Behalten("ethan"));
    auto& e = Editor();
    ui::Press(e.cmdGraphFunction);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(frmQGraph2D::Instance().Caption().toStdString(), " 2D-Diagramm, Wasser");
    ui::Press(e.cmdlogGraf);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(frmQGraph2D::Instance().Caption().toStdString(), " 2D-Diagramm, Wasser");
    Foto("kontrollgrafik_fremder_stoff");

    // Ethane's own rows in an ln p graph, then water's file loaded in their
    // place: its ln p graph is a new one, of water's points alone.
    frmQGraph2D::UnloadDefault();
    ASSERT_NO_FATAL_FAILURE(Tippe({WasserZeilen[0], WasserZeilen[1], WasserZeilen[2]}));
    ASSERT_EQ(StoffDerMessdaten(), "Ethan");
    ui::Press(frmTpRhoEdit::Instance().cmdlogGraf);
    ASSERT_EQ(frmQGraph2D::Instance().Caption().toStdString(), " 2D-Diagramm, Ethan");
    const std::string wasser = DatenDatei("w.BAQ", "7732-18-5   ;Wasser", 3);
    svc.msg.answers = {vbNo, vbYes};  // not saved; "trotzdem laden?"
    DateiImDialog(wasser);
    ui::Press(frmTpRhoEdit::Instance().cmdBatchLoad);
    ASSERT_EQ(StoffDerMessdaten(), "Wasser");
    // Curves mixed into open diagrams: asked, naming both; "Nein" leaves ethane's graph alone.
    Option.KurvenMischen = true;
    const std::string frage = "Das vorhandene Diagramm zeigt Daten zu Ethan, die exper. Daten gehören zu Wasser.\n\n"
                              "Das vorhandene Diagramm löschen?";
    svc.msg.shown.clear();
    svc.msg.answers = {vbNo};
    ui::Press(frmTpRhoEdit::Instance().cmdlogGraf);
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{frage});
    if (!svc.msg.shown.empty()) BoxFoto("lnp_diagramm_anderer_stoff");
    EXPECT_EQ(frmQGraph2D::Instance().Caption().toStdString(), " 2D-Diagramm, Ethan");
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1);
    svc.msg.shown.clear();
    svc.msg.answers = {vbYes};
    ui::Press(frmTpRhoEdit::Instance().cmdlogGraf);
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{frage});
    EXPECT_EQ(frmQGraph2D::Instance().Caption().toStdString(), " 2D-Diagramm, Wasser");
    EXPECT_EQ(Graph2D.AnzahlPunktsaetze, 1) << "ethane's points are not in water's graph";
}

// The database opened again and its substance choice left without one: the
// rows' editor is grey in the menu as on the tool bar. A substance chosen
// with the rows kept opens it from both again.
TEST_F(MessdatenLeser, WithoutACurrentSubstanceTheRowsEditorIsGreyInTheMenuToo) {
    ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("wasser"));
    ASSERT_NO_FATAL_FAILURE(Tippe({WasserZeilen[1]}));
    frmTpRhoEdit::UnloadDefault();
    svc.fileDialog.answers.push_back({false, ImProgramm("QIRV.Q07").string(), 1});
    W().RufeAuf("mnuData_OpenBank(0)");
    ASSERT_TRUE(frmQStoffWahl::Instance().Visible());
    frmQStoffWahl::Instance().Hide();
    ASSERT_EQ(Bank.StoffIndex, 0);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
    EXPECT_FALSE(W().Enabled("Toolbar1(22)"));
    EXPECT_FALSE(W().Enabled("mnuData_BatchEdit"));

    svc.msg.answers = {vbNo};  // "Geladene exper. Daten jetzt löschen?"
    W().RufeAuf("mnuStoffwahl");
    test::StoffTippen("ethan");
    ASSERT_EQ(AktStoff.StoffName, "Ethan");
    EXPECT_TRUE(W().Enabled("Toolbar1(22)"));
    EXPECT_TRUE(W().Enabled("mnuData_BatchEdit"));
}

// Rows of a substance the database does not hold, fitted under water: the
// take-over and a batch over them advise a step that can be taken.
TEST_F(MessdatenLeser, RowsOfASubstanceTheDatabaseLacksAreAdvisedAWayThatCanBeTaken) {
    ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("wasser"));
    const std::string x = DatenDatei("x.BAQ", "99999-99-9  ;Xstoff", 5);
    svc.msg.answers = {vbYes};  // "Stoff nicht in aktueller Datenbank gefunden ... trotzdem laden?"
    W().RufeAuf("mnuData_BatchInput");
    DateiImDialog(x);
    ui::Press(frmTpRhoEdit::Instance().cmdBatchLoad);
    ASSERT_EQ(StoffDerMessdaten(), "Xstoff");
    ASSERT_NO_FATAL_FAILURE(RhoLGefittet());
    EXPECT_FALSE(RhoLUebernommen());
    EXPECT_EQ(LetzteBox(),
              "Die Fitting-Punkte gehören zu Xstoff (CAS-RN 99999-99-9), nicht zu Wasser (CAS-RN 7732-18-5), dem "
              "aktuellen Stoff.\r\n\r\nEs wurde nichts übernommen. Die Parameter lassen sich nur in die Stoffdaten "
              "von Xstoff übernehmen (die geladene Datenbank enthält Xstoff nicht: eine Datenbank mit Xstoff öffnen, "
              "Stoffwahl Xstoff, die exper. Daten beibehalten).");
    BoxFoto("fit_stoff_nicht_in_datenbank");
    // The fit's graph of them names their substance.
    ui::Press(F().cmdGraphFunction);
    ASSERT_TRUE(frmQGraph2D::Loaded());
    EXPECT_EQ(frmQGraph2D::Instance().Caption().toStdString(), " 2D-Diagramm, Xstoff");
}

// Water's rows, its CAS-RN corrected in the substance data editor and the
// project saved with the data written ("Jetzt schreiben? Ja"), the rows
// saved in the same save: the private database, the rows' file and the
// project name the corrected CAS-RN. Loaded in the next run, the rows are
// water's, and their fit is written into it. The same with the rows in a
// file from before the correction, saved over it.
TEST_F(MessdatenLeser, ACorrectedCasRnKeepsTheRowsTheSubstancesThroughTheProjectAndItsReload) {
    for (const bool dateiVorher : {false, true}) {
        SCOPED_TRACE(dateiVorher ? "rows in a file before" : "rows unsaved");
        ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("wasser"));
        ASSERT_NO_FATAL_FAILURE(Tippe({std::begin(WasserZeilen), std::end(WasserZeilen)}));
        const fs::path baq = ImProgramm(dateiVorher ? "w.BAQ" : "w_neu.BAQ");
        fs::remove(baq);
        if (dateiVorher) {
            svc.fileDialog.answers.push_back({false, baq.string(), 1});
            ui::Press(frmTpRhoEdit::Instance().cmdBatchSave);
            ASSERT_FALSE(Daten.TpRhoGeaendert);
        }
        W().RufeAuf("mnuData_EditDatenbank");
        auto& bank = frmQBankEdit::Instance();
        ui::SetText(bank.DD[dd::CAS], QStringLiteral("7732-18-6"));
        ui::Press(bank.OK);
        QCoreApplication::processEvents();
        frmQBankEdit::UnloadDefault();
        ASSERT_EQ(Trim(AktStoff.CASNr), "7732-18-6");
        EXPECT_EQ(FremdeMessdatenText(Bank.StoffIndex), "") << "still water's rows";

        const fs::path privat = ImProgramm("wasser_cas.Q07"), projekt = ImProgramm("wasser_cas.QC6");
        fs::remove(privat);
        fs::remove(projekt);
        Hinweis.ProjektSpeichernHinweis = false;
        svc.msg.shown.clear();
        // "Jetzt schreiben?", "jetzt in *.BAQ speichern?", over their own file "Überschreiben?".
        svc.msg.answers = {vbYes, vbYes, vbYes};
        svc.fileDialog.answers = {{false, privat.string(), 1}, {false, baq.string(), 1}, {false, projekt.string(), 1}};
        W().RufeAuf("mnuData_SaveProject");
        ASSERT_TRUE(fs::exists(projekt)) << ::testing::PrintToString(Gezeigt());
        // Rows saved before: their only change is the CAS-RN, which the question names.
        std::vector<std::string> fragen = {StoffAenderungFrage,
                                           dateiVorher ? "Die Daten wurden nach Änderung noch nicht gespeichert.\n\n"
                                                         "Ihr Stoff Wasser hat jetzt die CAS-RN 7732-18-6 statt "
                                                         "7732-18-5.\n\njetzt in *.BAQ speichern?"
                                                       : "Die Daten wurden nach Änderung noch nicht gespeichert.\n\n"
                                                         "jetzt in *.BAQ speichern?"};
        if (dateiVorher)
            fragen.push_back("Eine solche Datei ist bereits vorhanden.\nÜberschreiben?\n\nDie Datei enthält Daten zu "
                             "Wasser (CAS-RN 7732-18-5), die zu speichernden Daten gehören zu Wasser (CAS-RN "
                             "7732-18-6).");
        EXPECT_EQ(Gezeigt(), fragen);
        if (dateiVorher) BoxFoto("ueberschreiben_korrigierte_cas");
        const auto z = test::CrLfZeilen(test::ReadFile(baq.string()));
        ASSERT_GE(z.size(), 4u);
        EXPECT_EQ(Trim(z[2].substr(0, z[2].find(';'))), "7732-18-6") << "the rows' file";
        EXPECT_EQ(Trim(LeseProjektDatei(projekt.string()).CAS), "7732-18-6") << "the project";
        EXPECT_EQ(DateiNameAusPfad(LeseProjektDatei(projekt.string()).BAQDatei), baq.filename().string());

        // The next run.
        Daten.TpRhoGeaendert = false;
        for (const std::string& n : LoadedFormNames()) UnloadForm(n);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string programm = Prog.ProgrammVerzeichnis;
        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm;
        Hinweis.ProjektSpeichernHinweis = false;
        W().resize(1600, 1000);
        W().Show();
        svc.msg.shown.clear();
        svc.msg.answers.clear();
        test::ProjektStatusSchliesser status;
        DateiImDialog(projekt.string());
        W().RufeAuf("mnuData_LoadProject");
        EXPECT_EQ(Gezeigt(), std::vector<std::string>{}) << "nothing to ask";
        ASSERT_EQ(AktStoff.StoffName, "Wasser");
        EXPECT_EQ(Trim(AktStoff.CASNr), "7732-18-6");
        ASSERT_EQ(Daten.AnzahlDatensaetze, 6);
        ASSERT_NO_FATAL_FAILURE(RhoLGefittet());
        EXPECT_TRUE(RhoLUebernommen()) << LetzteBox();
        EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
        StoffAenderung = {};
        Daten.TpRhoGeaendert = false;
        for (const std::string& n : LoadedFormNames()) UnloadForm(n);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetAllProgramState();
        Prog.ProgrammVerzeichnis = programm;
        Hinweis.ProjektSpeichernHinweis = false;
    }
}

// Water is the first substance of the sample database: its rows, loaded from
// their file and sent while it is current, renamed since, are still its own
// and their fit is written.
TEST_F(MessdatenLeser, RowsOfTheFirstSubstanceStayItsOwnThroughARename) {
    ASSERT_NO_FATAL_FAILURE(StoffGewaehlt("wasser"));
    ASSERT_EQ(Bank.StoffIndex, 1);
    W().RufeAuf("mnuData_BatchInput");
    DateiImDialog(WasserDatei());
    ui::Press(frmTpRhoEdit::Instance().cmdBatchLoad);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 6);
    EXPECT_EQ(Gezeigt(), std::vector<std::string>{}) << "water's file under water";
    ASSERT_NO_FATAL_FAILURE(RhoLGefittet());
    W().RufeAuf("mnuData_EditDatenbank");
    auto& bank = frmQBankEdit::Instance();
    bank.DD[dd::Name]->selectAll();
    QTest::keyClicks(bank.DD[dd::Name], "Wasser-neu");
    ui::Press(bank.OK);
    QCoreApplication::processEvents();
    frmQBankEdit::UnloadDefault();
    ASSERT_EQ(AktStoff.StoffName, "Wasser-neu");
    EXPECT_TRUE(RhoLUebernommen()) << LetzteBox();
    EXPECT_EQ(svc.msg.shown.back().title, "Parameterübernahme OK");
}

}  // namespace
}  // namespace qirv
