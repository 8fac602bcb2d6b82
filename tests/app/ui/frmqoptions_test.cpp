/*
 * Drives the options window with simulated clicks and key presses and compares the result with the
 * program's global settings. A test first puts values into globals such as Einheit, Option, Daten
 * and Protokoll, then opens the window, because loading is what copies them into the controls.
 * Choices stay in the window until OK writes them back; Cancel and the jump to the reference state
 * window drop them. Message boxes, help calls and curve services are captured by the fixture's two
 * recorders, so their effects can be checked without user input.
 */
#include "app/ui/frmqoptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <string>
#include <vector>

#include "calcsetup/propan_fixture.h"
#include "calcsetup/ui/frmreferenz.h"
#include "core/state.h"
#include "data/protokoll.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/kurvendienste.h"
#include "session/programm.h"
#include "support/dienste_fake.h"
#include "support/test_env.h"

namespace qirv {
namespace {

class OptionenFenster : public ::testing::Test {
protected:
    // Runs before each test body, so a test that needs other data overwrites these values and must
    // do so before it calls Oeffne.
    void SetUp() override {
        SetzeStartPositionen(20000);
        test::SetzePropan();
        Vorgabe.VorgabeT = 300;
    }
    // The windows are default instances that outlive a test body, so both are unloaded here. The
    // recorders are fixture members and still exist at this point.
    void TearDown() override {
        frmQOptions::UnloadDefault();
        frmReferenz::UnloadDefault();
        // Objects released through deleteLater are destroyed only when their event is delivered.
        // No event loop runs between tests, so the pending deletions are flushed by hand for all
        // receivers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns the current default instance. After OK, Cancel or Normierung that window is
    // unloaded, so the reference must not be used again and a new call is needed. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    static frmQOptions& Oeffne() {
        auto& w = frmQOptions::Instance();
        w.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, test::Frist(5000)));
        return w;
    }
    // Clicks 8 pixels from the left edge at half height, for example at (8, 10) on a button 20
    // pixels high. Check boxes and radio buttons react only on their indicator and label, so the
    // centre of a wide one could miss.
    static void Klicke(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }
    static std::string Text(const QAbstractButton* b) { return b->text().toStdString(); }

    platform::ScriptedServices svc;
    test::KurvenDiensteAufnahme kurven;
};

TEST_F(OptionenFenster, CaptionsTipsAndLayout) {
    FensterPos.PosOptions = {1500, 900};
    auto& w = Oeffne();
    EXPECT_EQ(w.Caption().toStdString(), "   Optionen");
    EXPECT_EQ(w.Left(), 1500);
    // Top is compared with the window's real position, not with the 900 set above; the test asks
    // only that the stored and the actual value agree.
    EXPECT_EQ(FensterPos.PosOptions.Top, w.Top());
    EXPECT_EQ(ui::Top(w.Fra12), 4180);
    // Frame4 must follow directly below Fra12 with a gap of 120: if Fra12 were 1000 high, Frame4
    // would start at 4180 + 1000 + 120 = 5300.
    EXPECT_EQ(ui::Top(w.Frame4), ui::Top(w.Fra12) + ui::Height(w.Fra12) + 120);

    struct Knopf {
        QAbstractButton* b;
        const char* text;
        const char* tip;
    };
    // Texts are compared exactly, including the blanks at the start and end of the tips. An empty
    // tip means the control must have none.
    const Knopf knoepfe[] = {
        {w.optMolarSpez[0], "molare Größen", " z. B. kJ/kmol oder m^3/kmol "},
        {w.optMolarSpez[1], "spezifische Größen", " z. B. kJ/kg oder m^3/kg "},
        {w.chkReduziert, "reduzierte Größen  z(red) = z / z(cr)", ""},
        {w.optKurvenMischen[0], "ein vorhandenes Diagramm immer löschen, bevor das neue gezeichnet wird (= Standard)",
         " gilt nur für Diagramme verschiedenen Kurventyps aus dem Menü "},
        {w.optKurvenMischen[1],
         "beliebige neue Kurven hinzufügen, falls die Einheiten der Diagramm-Achsen passen (Misch-Diagramme)", ""},
        {w.OptCalcMode[0], "Direkt-Berechnung", " Einzeleingabe T, p, ... => Berechnung "},
        {w.OptCalcMode[1], "Stapel-Berechnung",
         " Abarbeitung einer \"Stapel-Liste\" mit Vorgabewerten T, p, ...; Eingabe unter \"Daten/exper. Daten...\"  "},
        {w.cmdNormierung, "Einstellen / Sichten", ""},
        {w.chkUnloadGraph2D, "löschen bei Einheiten-Änderungen", ""},
        {w.chkParSpeichern,
         "Parameterwerte für isotherme, isobare und isochore Kurven im Projektfile LastSession speichern?",
         " \"nicht speichern\" => Vorgabewerte immer T(cr), p(cr), v(cr)_berechnet "},
        {w.chkPartialKurve,
         "nur Teilkurve \"Gasphase\" für Fu(T) (isobar) oder Fu(p) (isotherm), d. h. nur Kurve für T > T(LV) bzw. p "
         "< p(LV)  zeichnen ",
         " vorerst nur wirksam für Virial-EOS "},
        {w.chkSKurveOhneKonnode, "für kubische EOS: Bei T < T(cr) instab./metastab. Verlauf zeichnen (ohne Konnode)",
         " Beachten Sie: Diese Option wirkt nur im isothermen p-v-Diagramm "},
        {w.chkCurveTpRestricted, "nur physikalisch realen Bereich zeichnen (T>T(trip) bzw. p> p(trip))",
         " Kurventeile unterhalb des Gefrierpunktes zeichnen? "},
        {w.cmdOK, "OK", ""},
        {w.cmdClose, "Abbrechen <Esc>", ""},
    };
    for (const auto& k : knoepfe) {
        EXPECT_EQ(Text(k.b), k.text);
        EXPECT_EQ(k.b->toolTip().toStdString(), k.tip) << k.text;
    }
    EXPECT_EQ(w.Frame1->title().toStdString(), "Einheiten für berechnete Größen");
    EXPECT_EQ(w.Fra12->title().toStdString(), " Diagramm-Verhalten beim Aufruf über");
    EXPECT_EQ(Text(w.Label11), "den Menü-Punkt \"Diagramme-2D\"");
    EXPECT_EQ(w.Frame5->title().toStdString(), "Normierung für thermodynamische ");
    EXPECT_EQ(Text(w.Label2), "(betrifft nur Menüpunkt \"Berechnungen\")");
    EXPECT_EQ(w.fraSep->title().toStdString(), "Trennzeichen für Protokoll-Datei (CSV)");
    EXPECT_EQ(w.cmbSepCSV->toolTip().toStdString(), " Semikolon empfohlen ");
    EXPECT_EQ(Text(w.Label4), "<F1> Hilfe");
    // Both lists share this order, and the other tests select by index: 0 semicolon, 1 comma, 2
    // tab.
    for (QComboBox* liste : {w.cmbSepCSV, w.cmbSepXY}) {
        ASSERT_EQ(liste->count(), 3);
        EXPECT_EQ(liste->itemText(0).toStdString(), "Semikolon");
        EXPECT_EQ(liste->itemText(1).toStdString(), "Komma");
        EXPECT_EQ(liste->itemText(2).toStdString(), "Tab");
    }
}

TEST_F(OptionenFenster, LoadingShowsTheSettings) {
    // EnergieBasis 3 must select the second button of optMolarSpez, and EinheitenModus 2 must tick
    // chkReduziert.
    Einheit.EnergieBasis = 3;
    Einheit.EinheitenModus = 2;
    Option.KurvenMischen = true;
    Daten.StapelModus = true;
    Option.KurvenPunktZahl = 230;
    Option.UnloadGraph2D = false;
    Option.KurveNurUeberTripel = false;
    Protokoll.TrennzeichenCSV = '\t';
    Option.TrennzeichenXY = ",";
    auto& w = Oeffne();
    EXPECT_TRUE(w.optMolarSpez[1]->isChecked());
    EXPECT_TRUE(w.optMolarSpez[1]->font().bold());
    EXPECT_FALSE(w.optMolarSpez[0]->font().bold());
    EXPECT_TRUE(w.chkReduziert->isEnabled());
    EXPECT_TRUE(w.chkReduziert->isChecked());
    EXPECT_TRUE(w.optKurvenMischen[1]->isChecked());
    EXPECT_EQ(w.optKurvenMischen[1]->palette().color(QPalette::Window), frmQOptions::Hellrot);
    EXPECT_TRUE(w.OptCalcMode[1]->isChecked());
    EXPECT_FALSE(w.chkUnloadGraph2D->isChecked());
    EXPECT_FALSE(w.Label6->isVisible());
    EXPECT_FALSE(w.chkCurveTpRestricted->isChecked());
    EXPECT_TRUE(w.chkSKurveOhneKonnode->isEnabled());
    EXPECT_FALSE(w.chkPartialKurve->isEnabled());
    EXPECT_EQ(w.Slider1_punktdichte->value(), 230);
    EXPECT_EQ(w.PunktZahlWahl(), 230);
    EXPECT_EQ(Text(w.Label54), "230");
    EXPECT_EQ(Text(w.lblSlideMin), "50");
    EXPECT_EQ(Text(w.lblSlideMax), "800");
    EXPECT_EQ(w.cmbSepCSV->currentIndex(), 2);
    EXPECT_EQ(w.cmbSepXY->currentIndex(), 1);
    EXPECT_EQ(w.SepCSVWahl(), '\t');
    EXPECT_EQ(w.SepXYWahl(), ',');
}

TEST_F(OptionenFenster, WithoutCriticalDataReducedUnitsAreOffEvenWhenCancelled) {
    // Replaces the substance from SetUp with an empty one. Together with vkritCalc = 0 this has to
    // happen before opening, since the window decides on loading whether reduced units are
    // available.
    AktStoff = Stoff{};
    Eos.vkritCalc = 0;
    Einheit.EinheitenModus = 2;
    auto& w = Oeffne();
    EXPECT_FALSE(w.chkReduziert->isEnabled());
    EXPECT_FALSE(w.chkReduziert->isChecked());
    // Loading itself resets the mode from 2 to 0, so Escape below has nothing to restore and the
    // value stays 0.
    EXPECT_EQ(Einheit.EinheitenModus, 0);
    QTest::keyClick(w.OptCalcMode[0], Qt::Key_Escape);
    EXPECT_FALSE(frmQOptions::Loaded());
    EXPECT_EQ(Einheit.EinheitenModus, 0);
}

TEST_F(OptionenFenster, ChoicesWhileOpen) {
    auto& w = Oeffne();
    Klicke(w.optMolarSpez[1]);
    EXPECT_TRUE(w.optMolarSpez[1]->font().bold());
    EXPECT_FALSE(w.optMolarSpez[0]->font().bold());
    Klicke(w.optMolarSpez[0]);
    EXPECT_TRUE(w.optMolarSpez[0]->font().bold());
    EXPECT_FALSE(w.optMolarSpez[1]->font().bold());

    Klicke(w.optKurvenMischen[1]);
    EXPECT_EQ(w.optKurvenMischen[1]->palette().color(QPalette::Window), frmQOptions::Hellrot);
    Klicke(w.optKurvenMischen[0]);
    // Deselecting the mixing option must take back the red background and return to the
    // application's ordinary button colour.
    EXPECT_EQ(w.optKurvenMischen[1]->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));

    EXPECT_TRUE(w.Label6->isVisible());
    Klicke(w.chkUnloadGraph2D);
    EXPECT_FALSE(w.Label6->isVisible());
    Klicke(w.chkUnloadGraph2D);
    EXPECT_TRUE(w.Label6->isVisible());

    // Arrow keys move the slider by 10, page keys by 50, within 50 to 800.
    QSlider* s = w.Slider1_punktdichte;
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(w.PunktZahlWahl(), 510);
    QTest::keyClick(s, Qt::Key_PageUp);
    EXPECT_EQ(w.PunktZahlWahl(), 560);
    EXPECT_EQ(Text(w.Label54), "560");
    // Ten steps of 50 from 560 would reach 1060, so the value stops at 800; the twenty steps back
    // would reach -200 and stop at 50.
    for (int i = 0; i < 10; ++i) QTest::keyClick(s, Qt::Key_PageUp);
    EXPECT_EQ(w.PunktZahlWahl(), 800);
    for (int i = 0; i < 20; ++i) QTest::keyClick(s, Qt::Key_PageDown);
    EXPECT_EQ(w.PunktZahlWahl(), 50);
    EXPECT_EQ(Option.KurvenPunktZahl, 500);  // applied only by OK

    ui::SetListIndex(w.cmbSepCSV, 1);
    EXPECT_EQ(w.SepCSVWahl(), ',');
    ui::SetListIndex(w.cmbSepXY, 2);
    EXPECT_EQ(w.SepXYWahl(), '\t');
}

TEST_F(OptionenFenster, OkAppliesAndClosesCancelAppliesNothing) {
    Option.KurvenPunktZahl = 420;
    auto& w = Oeffne();
    Klicke(w.optMolarSpez[1]);
    Klicke(w.OptCalcMode[1]);
    Klicke(w.cmdClose);
    EXPECT_FALSE(frmQOptions::Loaded());
    EXPECT_EQ(Einheit.EnergieBasis, 0);
    EXPECT_FALSE(Daten.StapelModus);
    EXPECT_TRUE(kurven.ereignisse.empty());

    // The cancelled window is gone, so a second one is opened. It starts from the unchanged
    // settings, which is why the same choices are clicked again.
    auto& w2 = Oeffne();
    w2.Move(2345, 1200);
    Klicke(w2.optMolarSpez[1]);
    Klicke(w2.OptCalcMode[1]);
    Klicke(w2.chkCurveTpRestricted);
    Klicke(w2.cmdOK);
    EXPECT_FALSE(frmQOptions::Loaded());
    EXPECT_EQ(FensterPos.PosOptions.Left, 2345);
    EXPECT_EQ(Einheit.EnergieBasis, 3);
    // The factor converts from molar to specific values; a molar mass of 44 would give about
    // 0.0227.
    EXPECT_DOUBLE_EQ(Einheit.EnergieFaktor, 1.0 / AktStoff.Molmasse);
    EXPECT_TRUE(Daten.StapelModus);
    // The box starts ticked, so the single click above clears it.
    EXPECT_FALSE(Option.KurveNurUeberTripel);
    EXPECT_EQ(Option.KurvenPunktZahl, 420);  // the slider was not touched
    // Comparing the whole list proves that OK triggered exactly this one call, where Cancel
    // triggered none.
    EXPECT_EQ(kurven.ereignisse, std::vector<std::string>{"IniStandardBereich"});
    EXPECT_EQ(platform::MainWindow().Caption("mnuCalc(3)"), "Spalten p, rho(V) => T, Zustand L/V     + thermod. Fu.");
}

TEST_F(OptionenFenster, ARefusedOkKeepsTheWindowOpen) {
    // Set before opening; OK then reports the missing value and leaves the window loaded, so w is
    // still valid below.
    AktStoff.Tkrit = 0;
    auto& w = Oeffne();
    Klicke(w.cmdOK);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Für diesen Stoff fehlt die kritische Temperatur.");
    EXPECT_TRUE(frmQOptions::Loaded());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(OptionenFenster, ACommaForTheRecordFileBesideTheDecimalCommaCanBeTurnedIntoASemicolon) {
    Prog.DezimalKomma = true;
    for (int antwort : {platform::vbYes, platform::vbNo}) {
        // The answer must be queued before OK is clicked, because the question is asked while that
        // click is being handled.
        svc.msg.answers.push_back(antwort);
        auto& w = Oeffne();
        ui::SetListIndex(w.cmbSepCSV, 1);
        Klicke(w.cmdOK);
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].title, "Warnung für CSV-File");
        // Yes replaces the chosen comma by a semicolon, No keeps it. The second round starts from
        // the semicolon stored by the first, so finding a comma shows that OK really wrote it.
        EXPECT_EQ(Protokoll.TrennzeichenCSV, antwort == platform::vbYes ? ';' : ',');
        // Without this the second round would find two messages and fail the size check.
        svc.msg.shown.clear();
    }
}

TEST_F(OptionenFenster, NormierungOpensTheReferenceStateWithoutApplying) {
    auto& w = Oeffne();
    Klicke(w.optKurvenMischen[1]);
    Klicke(w.cmdNormierung);
    EXPECT_FALSE(frmQOptions::Loaded());
    EXPECT_TRUE(frmReferenz::Loaded());
    EXPECT_TRUE(frmReferenz::Instance().Visible());
    // The mixing option was selected before leaving, yet the setting is still false: this way out
    // discards choices as Cancel does.
    EXPECT_FALSE(Option.KurvenMischen);
}

TEST_F(OptionenFenster, HelpButtonsOpenTheirTopics) {
    auto& w = Oeffne();
    const std::pair<QPushButton*, int> knoepfe[] = {
        {w.cmdHelpKurvenMischen, 12346}, {w.cmdReferenzHelp, 12000}, {w.cmdHelp3, 8570},   {w.cmdkeineKonnode, 8565},
        {w.cmdRealBreichHelp, 8555},     {w.cmdHelpSepCSV, 2001},    {w.cmdHelpSepXY, 2001},
    };
    for (const auto& [knopf, kontext] : knoepfe) {
        EXPECT_EQ(Text(knopf), "Hilfe");
        Klicke(knopf);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(svc.help.topics.empty());
        EXPECT_EQ(svc.help.topics.back().contextId, kontext);
        EXPECT_EQ(svc.help.topics.back().helpFile, Prog.ProgrammVerzeichnis + "/QIRV_50.chm");
    }
    // One topic per click. The last two buttons share topic 2001, so if the final one did nothing
    // the checks in the loop would still pass; only this count would show it.
    EXPECT_EQ(svc.help.topics.size(), 7u);
}

}  // namespace
}  // namespace qirv
