#include "editors/ui/frmtprhoedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "core/state.h"
#include "data/baq.h"
#include "data/projekt.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmqxyedit.h"
#include "platform/mainwindow.h"
#include "platform/scripted.h"
#include "platform/ui/qtservices.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/messpunkte.h"
#include "tprhofenster.h"

namespace qirv {
namespace {

using test::Punkt;
using test::SetzePunkte;
using test::TpRhoFenster;

// A row's six values, each compared exactly with the one `soll` holds.
void ErwarteWerte(const Messpunkt& p, const Messpunkt& soll) {
    EXPECT_EQ(p.T, soll.T);
    EXPECT_EQ(p.p, soll.p);
    EXPECT_EQ(p.rhoV, soll.rhoV);
    EXPECT_EQ(p.rhoL, soll.rhoL);
    EXPECT_EQ(p.dhLV, soll.dhLV);
    EXPECT_EQ(p.cp, soll.cp);
}

TEST_F(TpRhoFenster, WithoutPointsItOpensOnTheEmptyList) {
    SetzePunkte({});
    Daten.TpRhoGeaendert = true;
    auto& w = Oeffne();
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"", "", "leere Liste", "", "", "", "", ""}}));
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_TRUE(Hervorgehoben(w.optInputMode[0]));
    EXPECT_FALSE(Hervorgehoben(w.optInputMode[1]));
    EXPECT_FALSE(w.ZeileEditieren);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
    EXPECT_EQ(Knoepfe(w), std::vector<bool>(11, false));
    for (QWidget* k : std::initializer_list<QWidget*>{w.cmdBatchLoad, w.cmdClipEinfuegen, w.OKinput, w.Edit_OK})
        EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_TRUE(Auftrag.TpRhoGeladen);
    EXPECT_FALSE(Daten.TpRhoGeaendert);
    EXPECT_EQ(w.Caption().toStdString(), "exper. Daten Wasser, eingeben/editieren (File )");
    // K, kPa and rho chosen: their fields rewritten.
    EXPECT_EQ((std::vector<std::string>{Text(w.y[0]), Text(w.y[1]), Text(w.y[2]), Text(w.y[3]), Text(w.y[4]),
                                        Text(w.y[5])}),
              (std::vector<std::string>{" 0", " 0", " 0", " 0", "0", "0"}));
    EXPECT_EQ((std::vector<std::string>{Text(w.Bz2[0]), Text(w.Bz2[1]), Text(w.Bz2[2]), Text(w.Bz2[3])}),
              (std::vector<std::string>{"K", "kPa", "kg/m^3", "kg/m^3"}));
    EXPECT_EQ(Text(w.lblT1[2]), "rho_V");
    EXPECT_EQ(Text(w.lblKreis), "•");
    EXPECT_EQ(Text(w.cmdFitting), "Daten zum\nFitting senden");
    EXPECT_FALSE(w.txtMol->isEnabled());
    // Choosing to edit without a point falls back to appending.
    Klicke(w.optInputMode[1]);
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_FALSE(w.ZeileEditieren);
    EXPECT_TRUE(Hervorgehoben(w.optInputMode[0]));
}

// Opening the editor changes no point, so it keeps their changed flag (the
// exit and a project load offer them for saving); only the new list that
// drops the points by the user's leave has nothing left to save.
TEST_F(TpRhoFenster, OpeningKeepsTheChangedFlagOfThePointsItShows) {
    struct Fall {
        const char* name;
        bool geaendert, neueListe, danach;
    };
    for (const Fall& f : {Fall{"changed", true, false, true}, Fall{"unchanged", false, false, false},
                          Fall{"changed, new list", true, true, false}}) {
        SCOPED_TRACE(f.name);
        SetzePunkte({Punkt(300, 100), Punkt(310, 110)});
        Daten.TpRhoGeaendert = f.geaendert;
        Auftrag.TpRhoGeladen = f.neueListe;
        Oeffne();
        EXPECT_EQ(Daten.AnzahlDatensaetze, f.neueListe ? 0 : 2);
        EXPECT_EQ(Daten.TpRhoGeaendert, f.danach);
        Schliesse();
    }
}

TEST_F(TpRhoFenster, WithPointsOneRowEachAndTheButtonsByTheirCount) {
    struct Fall {
        char dezimal;
        const char* rhoV;
    };
    for (const Fall& f : {Fall{'.', "1.5"}, Fall{',', "1,5"}}) {
        SCOPED_TRACE(f.rhoV);
        Prog.Dezimaltrennzeichen = f.dezimal;
        SetzePunkte({Punkt(300, 100, 1.5f, 998), Punkt(310.5, 120, 0, 0, 40000, 75, true)});
        Option.FitYSpalte = 1;
        auto& w = Oeffne();
        const std::string T2 = f.dezimal == '.' ? "310.5" : "310,5";
        EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"1", "", "300", "100", f.rhoV, "998", "0", "0"},
                                                                     {"2", "", T2, "120", "0", "0", "40000", "75"}}));
        EXPECT_FALSE(Angehakt(w, 0));
        EXPECT_TRUE(Angehakt(w, 1));
        EXPECT_TRUE(w.optInputMode[1]->isChecked());
        EXPECT_TRUE(w.ZeileEditieren);
        EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
        EXPECT_EQ(Text(w.y[0]), " 300");
        EXPECT_EQ(Text(w.y[2]), " 1.5") << "the input line writes \".\" whatever the system";
        EXPECT_EQ(w.Grid->Zeile(), 0);
        EXPECT_EQ(w.Grid->Spalte(), TpRhoSpalteT);
        // Sorting and the y(T) graph need two points, fitting three; ln p needs the pair T-p.
        EXPECT_EQ(Knoepfe(w), (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, false}));

        // Every refill shows the inactive marks anew.
        Daten.Datenpunkt[1].Inaktiv = true;
        Daten.Datenpunkt[2].Inaktiv = false;
        w.FuelleTabelle();
        EXPECT_TRUE(Angehakt(w, 0));
        EXPECT_FALSE(Angehakt(w, 1));
        frmTpRhoEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Prog.Dezimaltrennzeichen = '.';
    // A pair needs three temperatures, else the refresh falls back to T-p.
    SetzePunkte({Punkt(300, 100, 1.5f, 998), Punkt(310.5, 120, 0, 0, 40000, 75, true), Punkt(320, 130, 2)});
    Option.FitYSpalte = 2;
    auto& w = Oeffne();
    EXPECT_TRUE(w.optFitFunction[2]->isChecked());
    EXPECT_TRUE(w.TSort->isEnabled());
    EXPECT_FALSE(w.cmdlogGraf->isEnabled()) << "the pair T-rho(V) is chosen";
    Klicke(w.optFitFunction[1]);
    EXPECT_EQ(Option.FitYSpalte, 1);
    EXPECT_TRUE(w.cmdlogGraf->isEnabled());
}

TEST_F(TpRhoFenster, TheFirstTakeOverReplacesTheEmptyListRow) {
    SetzePunkte({});
    platform::MainWindow().SetEnabled("mnuData_BatchEdit", false);
    platform::MainWindow().SetEnabled("Toolbar1(22)", false);
    auto& w = Oeffne();
    TippeZeile(w, {"300.123456789", "100", "1.5", "998", "40000", "75"});
    ui::Press(w.OKinput);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300.123456789) << "stored as typed";
    EXPECT_EQ(Daten.Datenpunkt[1].rhoV, 1.5f);
    EXPECT_EQ(Daten.Datenpunkt[1].rhoL, 998.0f);
    EXPECT_FALSE(Daten.Datenpunkt[1].Inaktiv);
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"1", "", "300.1234", "100", "1.5", "998", "40000", "75"}}));
    EXPECT_FALSE(Angehakt(w, 0));
    EXPECT_EQ(Text(w.lblZeile), "Zeile 2");
    EXPECT_TRUE(Daten.TpRhoGeaendert);
    EXPECT_FALSE(Auftrag.TpRhoGeladen) << "points exist now";
    EXPECT_TRUE(platform::MainWindow().Enabled("mnuData_BatchEdit"));
    EXPECT_TRUE(platform::MainWindow().Enabled("Toolbar1(22)"));
    EXPECT_TRUE(w.optInputMode[0]->isChecked()) << "appending goes on";
    EXPECT_EQ(Knoepfe(w), (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false}));

    Tippe(w.y[0], "310");
    ui::Press(w.OKinput);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_EQ(w.Grid->Zeilen(), 2);
    EXPECT_EQ(Zellen(w)[1][2], "310");
    EXPECT_EQ(Zellen(w)[1][5], "998") << "fields not typed keep their values";
    EXPECT_EQ(w.Grid->Zeile(), 1);
    EXPECT_EQ(w.Grid->Spalte(), TpRhoSpalteT);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 3");
    EXPECT_EQ(svc.sound.beeps, 0);
}

TEST_F(TpRhoFenster, EditingReplacesTheSixValuesOfTheRowAndKeepsItsMark) {
    SetzePunkte({Punkt(300, 100, 1, 2, 3, 4), Punkt(310, 110, 5, 6, 7, 8, true), Punkt(320, 120)});
    auto& w = Oeffne();
    // The user's click shows the row in the input line.
    QTest::mouseClick(w.Grid->viewport(), Qt::LeftButton, {},
                      w.Grid->visualItemRect(w.Grid->item(1, 4)).center());
    EXPECT_EQ(w.AktZeile, 2);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 2");
    EXPECT_EQ(Text(w.y[0]), " 310");
    EXPECT_EQ(Text(w.y[5]), " 8");
    TippeZeile(w, {"315", "115", "0.5", "900", "41000", "76"});
    ui::Press(w.OKinput);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 3);
    const Messpunkt& p = Daten.Datenpunkt[2];
    ErwarteWerte(p, Punkt(315, 115, 0.5f, 900, 41000, 76));
    EXPECT_TRUE(p.Inaktiv);
    EXPECT_EQ(Zellen(w)[1], (std::vector<std::string>{"2", "", "315", "115", "0.5", "900", "41000", "76"}));
    EXPECT_TRUE(Angehakt(w, 1));
    EXPECT_EQ(w.Grid->Zeilen(), 3);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 2");
    EXPECT_TRUE(w.optInputMode[1]->isChecked());
    EXPECT_EQ(Daten.Datenpunkt[3].T, 320);
}

TEST_F(TpRhoFenster, ALineOfZerosIsRefusedWithABeepEvenInCelsius) {
    SetzePunkte({});
    auto& w = Oeffne();
    Klicke(w.opt_T_unit[1]);
    EXPECT_EQ(Text(w.Bz2[0]), "°C");
    EXPECT_EQ(Text(w.y[0]), "-273.15");
    Tippe(w.y[0], "0");
    EXPECT_DOUBLE_EQ(w.EingabeWert[0], 273.15) << "0 °C";
    ui::Press(w.OKinput);
    EXPECT_EQ(svc.sound.beeps, 1);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    EXPECT_EQ(Zellen(w)[0][2], "leere Liste");
    EXPECT_FALSE(Daten.TpRhoGeaendert);
}

TEST_F(TpRhoFenster, EnterWalksTheFieldsAndPlusTakesTheLineOver) {
    SetzePunkte({});
    auto& w = Oeffne();
    w.y[0]->setFocus();
    for (int k = 1; k < 6; ++k) {
        QTest::keyClicks(w.focusWidget(), QString::number(k));
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), w.y[k]) << k;
    }
    QTest::keyClicks(w.y[5], QStringLiteral("6"));
    QTest::keyClick(w.y[5], Qt::Key_Return);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 1) << "Enter in cp takes the line over";
    EXPECT_EQ(Daten.Datenpunkt[1].T, 1);
    EXPECT_EQ(Daten.Datenpunkt[1].cp, 6.0f);
    EXPECT_EQ(w.focusWidget(), w.y[0]);

    // "+" takes over from any field and is never typed; "," is typed as ".".
    Tippe(w.y[2], "2,5+");
    EXPECT_EQ(Text(w.y[2]), "2.5");
    EXPECT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_EQ(Daten.Datenpunkt[2].rhoV, 2.5f);
    QTest::keyClick(w.y[3], Qt::Key_Plus);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 3);
    // Letters other than the exponent's are refused; Ctrl+C passes.
    Tippe(w.y[4], "1e3x");
    EXPECT_EQ(Text(w.y[4]), "1e3");
    // A pasted comma is the point, as a typed one.
    ui::SetText(w.y[0], QStringLiteral("1,5"));
    EXPECT_EQ(w.EingabeWert[0], 1.5);
}

// The input line: values pasted with a decimal comma are the point ("1,5" was
// 1); an empty field is a value left out (0); a field that is not wholly a
// number is named with its symbol and unit, keeps the keyboard, and no row is
// taken over. With volumes the amount n must be a number too.
TEST_F(TpRhoFenster, TheInputLineTakesWholeNumbersAndNamesAFieldThatIsNone) {
    const struct {
        std::vector<const char*> felder;  // T, p, rho(V), rho(L), delta(LV)h, cp
        bool volumen;
        const char* mol;
        const char* meldung;  // "" taken over
        int feld;             // that has the keyboard; 6 the amount
    } faelle[] = {
        {{"300,5", "1,5", "", "", "", "75,3"}, false, " 1", "", -1},
        {{"300,5", "1,5x", "", "", "", ""}, false, " 1", "\"1,5x\" im Feld \"p/kPa\" ist keine Zahl.", 1},
        {{"300", "1", "", "", "4O000", ""}, false, " 1", "\"4O000\" im Feld \"delta(LV)h/kJ/kmol\" ist keine Zahl.", 4},
        {{"300", "1", "1e999", "", "", ""}, false, " 1",
         "\"1e999\" im Feld \"rho_V/kg/m^3\" liegt außerhalb des Zahlenbereichs.", 2},
        {{"300", "1", "", ".018", "", ""}, true, "1kmol", "\"1kmol\" im Feld \"n/kmol\" ist keine Zahl.", 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        svc.msg.shown.clear();
        auto& w = OeffneMit({});
        if (f.volumen) Klicke(w.opt_Rho_Unit[1]);
        ui::SetText(w.txtMol, " 2");
        ui::SetText(w.txtMol, QString::fromUtf8(f.mol));
        for (QLineEdit* feld : w.y) ui::SetText(feld, "9");
        for (size_t k = 0; k < f.felder.size(); ++k) ui::SetText(w.y[k], QString::fromUtf8(f.felder[k]));
        // A text that is no number writes no value while it stands there.
        if (f.feld >= 0 && f.feld < 6) {
            EXPECT_EQ(w.EingabeWert[static_cast<size_t>(f.feld)], 9);
        }
        if (f.feld == 6) {
            EXPECT_EQ(w.MolMenge, 2);
        }
        Klicke(w.OKinput);
        if (!*f.meldung) {
            EXPECT_TRUE(svc.msg.shown.empty());
            ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
            EXPECT_EQ(Daten.Datenpunkt[1].T, 300.5);
            EXPECT_EQ(Daten.Datenpunkt[1].p, 1.5);
            EXPECT_EQ(Daten.Datenpunkt[1].rhoV, 0) << "an empty field is a value left out";
            EXPECT_EQ(Daten.Datenpunkt[1].cp, 75.3f);
        } else {
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
            EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
            EXPECT_EQ(Daten.AnzahlDatensaetze, 0) << "no row taken over";
            EXPECT_EQ(svc.sound.beeps, 0);
            EXPECT_EQ(w.focusWidget(), f.feld == 6 ? w.txtMol : w.y[f.feld]);
        }
        Daten.TpRhoGeaendert = false;
    }
}

// The row holds the values read from the input line's texts, whole and as
// they are: not their leading part ("300,5" as 300, "1,23456789e2" as 1), nor
// the values rounded or written anew as the fields show them (p to 5
// decimals: 123.45679), whether the texts were typed key by key or pasted.
TEST_F(TpRhoFenster, TheRowHoldsExactlyTheValuesReadFromTheInputLine) {
    const std::vector<const char*> texte = {"300,5", "1,23456789e2", "0,0123456789", "9,87654321E2", "4,0655e4",
                                            "75,3"};
    platform::QtClipboard ablage;  // the program's own clipboard service: the desktop's clipboard
    for (const bool einfuegen : {false, true}) {
        SCOPED_TRACE(einfuegen ? "pasted" : "typed");
        auto& w = OeffneMit({});
        for (size_t k = 0; k < texte.size(); ++k) {
            const QString text = QString::fromUtf8(texte[k]);
            if (einfuegen) {
                Tippe(w.y[k], "");
                ablage.SetText(texte[k]);
                QTest::keyClick(w.y[k], Qt::Key_V, Qt::ControlModifier);
                ASSERT_EQ(Text(w.y[k]), texte[k]) << "a pasted comma stays";
            } else {
                Tippe(w.y[k], text);
                ASSERT_EQ(w.y[k]->text(), QString(text).replace(',', '.')) << "a typed comma is the point";
            }
        }
        Klicke(w.OKinput);
        EXPECT_TRUE(svc.msg.shown.empty());
        ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
        const Messpunkt& p = Daten.Datenpunkt[1];
        ErwarteWerte(p, Punkt(300.5, 123.456789, 0.0123456789f, 987.654321f, 40655, 75.3f));
        Daten.TpRhoGeaendert = false;
    }
}

// A value a point cannot hold is named as out of range and nothing is taken
// over: "1e39" in a density or cp, which a point holds as a 32-bit value (the
// row was taken with 0 there, or, edited, kept its old value without a word),
// "1e308" atm, beyond the range in kPa (the value typed before it was
// stored), and a volume whose density lies beyond the 32-bit range.
TEST_F(TpRhoFenster, AValueAPointCannotHoldIsNamedAndNothingIsTaken) {
    const struct {
        int druckEinheit;  // 0 kPa, 1 atm
        bool volumen;
        int feld;
        const char* text;
        const char* meldung;
    } faelle[] = {
        {0, false, 2, "1e39", "\"1e39\" im Feld \"rho_V/kg/m^3\" liegt außerhalb des Zahlenbereichs."},
        {0, false, 5, "-1e-50", "\"-1e-50\" im Feld \"cp/kJ/(kmol K)\" liegt außerhalb des Zahlenbereichs."},
        {1, false, 1, "1e308", "\"1e308\" im Feld \"p/atm\" liegt außerhalb des Zahlenbereichs."},
        {0, true, 3, "1e-40", "\"1e-40\" im Feld \"v_L/m^3\" liegt außerhalb des Zahlenbereichs."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        for (const bool editieren : {false, true}) {
            svc.msg.shown.clear();
            const Messpunkt alt = Punkt(300, 100, 1, 2, 3, 4);
            Auftrag.TpRhoGeladen = false;  // the point stands loaded
            auto& w = OeffneMit(editieren ? std::vector<Messpunkt>{alt} : std::vector<Messpunkt>{});
            ASSERT_EQ(w.ZeileEditieren, editieren);
            if (f.volumen) Klicke(w.opt_Rho_Unit[1]);
            Klicke(w.opt_p_Unit[f.druckEinheit]);
            for (QLineEdit* feld : w.y) ui::SetText(feld, "9");
            ui::SetText(w.y[f.feld], f.text);
            Klicke(w.OKinput);
            ASSERT_EQ(svc.msg.shown.size(), 1u);
            EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
            EXPECT_EQ(svc.msg.shown[0].title, "EINGABE-FEHLER");
            EXPECT_EQ(w.focusWidget(), w.y[f.feld]);
            EXPECT_EQ(Text(w.y[f.feld]), f.text);
            ASSERT_EQ(Daten.AnzahlDatensaetze, editieren ? 1 : 0) << "no row taken over";
            if (editieren) {
                const Messpunkt& p = Daten.Datenpunkt[1];
                ErwarteWerte(p, alt);
            }
            Daten.TpRhoGeaendert = false;
        }
    }
}

// A field whose text is no number keeps it when the unit changes: the
// take-over names it, rather than the field showing some value it never had.
TEST_F(TpRhoFenster, AUnitChangeKeepsAFieldThatIsNoNumber) {
    auto& w = OeffneMit({});
    ui::SetText(w.y[0], "300");
    ui::SetText(w.y[1], "1,5x");
    Klicke(w.opt_T_unit[1]);
    Klicke(w.opt_p_Unit[1]);
    EXPECT_EQ(Text(w.y[0]), " 26.85");
    EXPECT_EQ(Text(w.y[1]), "1,5x");
}

TEST_F(TpRhoFenster, CtrlAInAFieldSelectsSoTheTypedValueReplacesTheOld) {
    SetzePunkte({Punkt(373.155, 100)});
    auto& w = Oeffne();
    ASSERT_EQ(Text(w.y[0]), " 373.155");
    // A click into the field leaves the cursor at its end.
    QTest::mouseClick(w.y[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::keyClick(w.y[0], Qt::Key_End);
    QTest::keyClick(w.y[0], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.y[0], QStringLiteral("500+"));
    EXPECT_EQ(Text(w.y[0]), "500");
    EXPECT_EQ(Daten.Datenpunkt[1].T, 500);
    // The comment box, which drops line breaks, keeps the editing keys too.
    ui::SetText(w.txtComment, QStringLiteral("alt"));
    QTest::keyClick(w.txtComment, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.txtComment, QStringLiteral("neu"));
    EXPECT_EQ(BAQ.BAQKommentar, "neu");
}

// A row typed into a full list is not added, and a box says why.
TEST_F(TpRhoFenster, ARowTypedIntoAFullListIsRefusedWithAWord) {
    auto& w = OeffneMit(std::vector<Messpunkt>(MaxDatenpunkte, Punkt(300, 100)));
    Klicke(w.optInputMode[0]);
    ASSERT_EQ(Text(w.lblZeile), "Zeile 32768");
    Tippe(w.y[0], "350");
    ui::Press(w.OKinput);
    EXPECT_EQ(Daten.AnzahlDatensaetze, MaxDatenpunkte);
    EXPECT_EQ(w.Grid->Zeilen(), MaxDatenpunkte);
    ASSERT_EQ(svc.msg.shown.size(), 1u);
    EXPECT_EQ(svc.msg.shown[0].text, "Die Liste fasst höchstens 32767 Punkte.\nDie Zeile wurde nicht zugefügt.");
    EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    EXPECT_EQ(svc.msg.shown[0].style, platform::vbExclamation);
    // Its rows are still edited.
    Klicke(w.optInputMode[1]);
    ASSERT_EQ(w.AktZeile, 1);
    Tippe(w.y[0], "350");
    ui::Press(w.OKinput);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 350);
    EXPECT_EQ(svc.msg.shown.size(), 1u);
}

TEST_F(TpRhoFenster, UnitsConvertTheFieldsAndTheStoredValuesStayInternal) {
    SetzePunkte({});
    auto& w = Oeffne();
    Klicke(w.opt_T_unit[1]);
    Tippe(w.y[0], "27");
    EXPECT_DOUBLE_EQ(w.EingabeWert[0], 300.15);
    Klicke(w.opt_T_unit[0]);
    EXPECT_EQ(Text(w.y[0]), " 300.15");
    EXPECT_EQ(Text(w.Bz2[0]), "K");

    Klicke(w.opt_p_Unit[2]);
    Tippe(w.y[1], "760");
    EXPECT_DOUBLE_EQ(w.EingabeWert[1], 101.325);
    Klicke(w.opt_p_Unit[0]);
    EXPECT_EQ(Text(w.y[1]), " 101.325");
    Tippe(w.y[1], "50");
    Klicke(w.opt_p_Unit[1]);
    EXPECT_EQ(Text(w.y[1]), " .4934616");
    EXPECT_EQ(Text(w.Bz2[1]), "atm");

    // Densities as the volume of n kmol.
    Klicke(w.opt_Rho_Unit[1]);
    EXPECT_EQ(Text(w.lblT0[2]), "mol. Volumen");
    EXPECT_EQ(Text(w.lblT1[3]), "v_L");
    EXPECT_EQ(Text(w.Bz2[2]), "m^3");
    EXPECT_TRUE(w.txtMol->isEnabled());
    EXPECT_TRUE(w.Label1->isEnabled());
    Tippe(w.y[2], "0.018");
    EXPECT_FLOAT_EQ(static_cast<float>(w.EingabeWert[2]), 1000.85f);
    // Typed anew, the amount passes through "" (no amount) on its way to 2.
    Tippe(w.txtMol, "2");
    EXPECT_EQ(w.MolMenge, 2);
    EXPECT_EQ(Text(w.y[2]), " .036");
    EXPECT_FLOAT_EQ(static_cast<float>(w.EingabeWert[2]), 1000.85f) << "the density stays";
    ui::Press(w.OKinput);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
    EXPECT_FLOAT_EQ(Daten.Datenpunkt[1].rhoV, 1000.85f);
    EXPECT_NEAR(Daten.Datenpunkt[1].p, 50, 1e-4);
    EXPECT_EQ(Zellen(w)[0][2], "300.15");

    // A volume of 0 or below gives no density, not that of the row before.
    for (const char* v : {"0", "-1"}) {
        Tippe(w.y[2], v);
        EXPECT_EQ(w.EingabeWert[2], 0) << v;
    }
    ui::Press(w.OKinput);
    EXPECT_EQ(Daten.Datenpunkt[2].rhoV, 0);
    Klicke(w.opt_Rho_Unit[0]);
    EXPECT_EQ(Text(w.Bz2[3]), "kg/m^3");
    EXPECT_FALSE(w.txtMol->isEnabled());
}

TEST_F(TpRhoFenster, ARowWithoutDensityShowsNoVolumeOfAnotherRow) {
    SetzePunkte({Punkt(300, 100, 1000, 0), Punkt(310, 110, 0, 0, 5)});
    auto& w = Oeffne();
    Klicke(w.opt_Rho_Unit[1]);
    EXPECT_NE(Text(w.y[2]), " 0");
    w.Grid->WaehleZelle(1, 2);
    w.ZeigeAktuelleZeile();
    EXPECT_EQ(Text(w.y[2]), " 0");
    ui::Press(w.OKinput);
    EXPECT_EQ(Daten.Datenpunkt[2].rhoV, 0);
    EXPECT_EQ(Daten.Datenpunkt[2].dhLV, 5.0f);
}

TEST_F(TpRhoFenster, TheVolumeOptionNeedsAMolarMass) {
    SetzePunkte({});
    AktStoff.Molmasse = 0;
    auto& w = Oeffne();
    EXPECT_FALSE(w.opt_Rho_Unit[1]->isEnabled());
    frmTpRhoEdit::UnloadDefault();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AktStoff.Molmasse = 18.0153f;
    auto& w2 = Oeffne();
    EXPECT_TRUE(w2.opt_Rho_Unit[1]->isEnabled());
    const std::string tip = w2.opt_Rho_Unit[1]->toolTip().toStdString();
    EXPECT_NE(tip.find("(Molmasse M/(kg/kmol) = 18.02) "), std::string::npos) << tip;
}

TEST_F(TpRhoFenster, PointsTypedIntoANewListAreThereWhenTheEditorIsShownAgain) {
    // As the new-data item leaves it: open on an empty list.
    SetzePunkte({Punkt(1, 1)});
    Auftrag.TpRhoGeladen = true;
    auto& w = Oeffne();
    EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
    TippeZeile(w, {"300", "100"});
    ui::Press(w.OKinput);
    Tippe(w.y[0], "310");
    ui::Press(w.OKinput);
    svc.msg.answers = {platform::vbNo};  // not saved
    ui::Press(w.Edit_OK);
    EXPECT_FALSE(frmTpRhoEdit::Loaded());
    EXPECT_TRUE(platform::MainWindow().Enabled("mnuData_BatchEdit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto& neu = Oeffne();
    EXPECT_EQ(Daten.AnzahlDatensaetze, 2);
    ASSERT_EQ(neu.Grid->Zeilen(), 2);
    EXPECT_EQ(Zellen(neu)[0][2], "300");
    EXPECT_EQ(Zellen(neu)[1][2], "310");
    EXPECT_TRUE(neu.ZeileEditieren);
}

TEST_F(TpRhoFenster, TheCloseBoxStoresThePlaceAndEscCloses) {
    SetzePunkte({});
    auto& w = Oeffne();
    w.Move(3000, 1500);
    w.SubWindow()->close();
    EXPECT_FALSE(frmTpRhoEdit::Loaded());
    EXPECT_EQ(FensterPos.PosTpRhoEdit.Left, 3000);
    EXPECT_EQ(FensterPos.PosTpRhoEdit.Top, 1500);
    EXPECT_FALSE(platform::MainWindow().Enabled("mnuData_BatchEdit"));
    EXPECT_FALSE(platform::MainWindow().Enabled("Toolbar1(22)"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto& w2 = Oeffne();
    EXPECT_EQ(w2.Left(), 3000);
    EXPECT_EQ(w2.Top(), 1500);
    QTest::keyClick(w2.y[1], Qt::Key_Escape);
    EXPECT_FALSE(frmTpRhoEdit::Loaded());
}

// Thirty points, the list scrolled down while another window is active: a
// click on a row activates the editor and takes that row, the one under the
// pointer, and "Zeile aktiv | inaktiv" leaves that point out.
TEST_F(TpRhoFenster, AClickIntoTheListOfTheInactiveEditorTakesTheRowUnderThePointer) {
    std::vector<Messpunkt> punkte;
    for (int i = 0; i < 30; ++i) punkte.push_back(Punkt(300 + i, 100 + i));
    auto& w = OeffneMit(punkte);
    QWidget anderes;
    QMdiSubWindow* fenster = ui::MdiHost()->addSubWindow(&anderes);
    fenster->show();
    ui::MdiHost()->setActiveSubWindow(fenster);
    ASSERT_NE(ui::MdiHost()->activeSubWindow()->widget(), &w);
    const int zeile = 24;
    w.Grid->scrollToItem(w.Grid->item(zeile, TpRhoSpalteT));
    QCoreApplication::processEvents();
    const QPoint mitte = w.Grid->visualItemRect(w.Grid->item(zeile, TpRhoSpalteT)).center();
    ASSERT_EQ(w.Grid->itemAt(mitte), w.Grid->item(zeile, TpRhoSpalteT));
    QTest::mouseClick(w.Grid->viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(w.Grid->Zeile(), zeile);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 25");
    ui::Press(w.cmdAus);
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(Daten.Datenpunkt[static_cast<size_t>(i)].Inaktiv, i == zeile + 1) << i;
    ui::MdiHost()->removeSubWindow(&anderes);
    delete fenster;
}

// Forty points scrolled down to the middle, a cell clicked (T, or cp with the
// list scrolled to its right end, or T with the list at its left end and the
// pair T-cp, whose column is partly out of view): the user goes to the X-Y
// editor and comes back, through "Fenster..." or by closing it. The editor's
// activation recolours the pair's columns; the same rows and columns are in
// view, the same cell is current and marked, and the input line still shows
// its row.
TEST_F(TpRhoFenster, ComingBackToTheEditorShowsTheSameRowsAndTheSameCell) {
    struct Weg {
        const char* was;
        bool schliessen;  // back by closing the X-Y editor, else by choosing the editor
        int spalte;       // the cell clicked
        bool breiter = false;  // the columns wider than the view, which scrolls
        bool rechts = false;   // scrolled to the right end
        int paar = 1;          // the pair chosen: T-p, or T-cp
    };
    const Weg wege[] = {
        {"chosen again", false, TpRhoSpalteT},
        {"the X-Y editor closed", true, TpRhoSpalteT},
        {"the pair T-cp, the list at its left end, chosen again", false, TpRhoSpalteT, true, false, 5},
        {"cp, chosen again", false, TpRhoSpalteCp, true, true},
        {"cp, the X-Y editor closed", true, TpRhoSpalteCp, true, true},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.was);
        std::vector<Messpunkt> punkte;
        for (int i = 0; i < 40; ++i) punkte.push_back(Punkt(300 + i, 100 + i, 0, 0, 0, 75));
        Option.FitYSpalte = weg.paar;
        auto& w = OeffneMit(punkte);
        ASSERT_TRUE(w.optFitFunction[weg.paar]->isChecked());
        ASSERT_EQ(ui::MdiHost()->activeSubWindow(), w.SubWindow());
        w.Grid->scrollToItem(w.Grid->item(26, TpRhoSpalteT), QAbstractItemView::PositionAtCenter);
        QCoreApplication::processEvents();
        if (weg.breiter) {
            // The columns a little wider than the list's view, as a style's
            // wider scroll bar leaves them.
            w.Grid->setColumnWidth(TpRhoSpalteCp, w.Grid->columnWidth(TpRhoSpalteCp) + 40);
            QCoreApplication::processEvents();
            ASSERT_GT(w.Grid->horizontalScrollBar()->maximum(), 0);
            w.Grid->horizontalScrollBar()->setValue(weg.rechts ? w.Grid->horizontalScrollBar()->maximum() : 0);
            QCoreApplication::processEvents();
        }
        KlickeZelle(w, 25, weg.spalte);
        ASSERT_EQ(w.Grid->Zeile(), 25);
        ASSERT_EQ(Text(w.lblZeile), "Zeile 26");
        const int oben = w.Grid->rowAt(0), unten = w.Grid->rowAt(w.Grid->viewport()->height() - 1);
        ASSERT_GT(oben, 10) << "scrolled down";
        ASSERT_LT(unten, 39) << "the list's end not in view";
        const int rollwert = w.Grid->verticalScrollBar()->value();
        const int seitlich = w.Grid->horizontalScrollBar()->value();
        if (weg.rechts) {
            ASSERT_GT(seitlich, 0) << "scrolled to the right";
        }
        const std::string feldT = Text(w.y[0]);

        // Away; meanwhile the substance's molar mass changes, which the
        // activation shows in the volume option's tool tip.
        auto& xy = frmQXYEdit::Instance();
        xy.Show();
        QCoreApplication::processEvents();
        ASSERT_EQ(ui::MdiHost()->activeSubWindow(), xy.SubWindow());
        AktStoff.Molmasse = 44.1f;
        const QString tipp = w.opt_Rho_Unit[1]->toolTip();
        if (weg.schliessen) {
            frmQXYEdit::UnloadDefault();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            w.SetFocus();
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(ui::MdiHost()->activeSubWindow(), w.SubWindow());
        ASSERT_NE(w.opt_Rho_Unit[1]->toolTip(), tipp) << "the editor was not activated again";

        EXPECT_EQ(w.Grid->rowAt(0), oben);
        EXPECT_EQ(w.Grid->rowAt(w.Grid->viewport()->height() - 1), unten);
        EXPECT_EQ(w.Grid->verticalScrollBar()->value(), rollwert);
        EXPECT_EQ(w.Grid->horizontalScrollBar()->value(), seitlich);
        EXPECT_EQ(w.Grid->Zeile(), 25);
        EXPECT_EQ(w.Grid->Spalte(), weg.spalte);
        const Markierung m = w.Grid->Auswahl();
        EXPECT_EQ(std::vector<int>({m.ErsteZeile, m.LetzteZeile, m.ErsteSpalte, m.LetzteSpalte}),
                  std::vector<int>({25, 25, weg.spalte, weg.spalte}));
        EXPECT_EQ(Text(w.lblZeile), "Zeile 26");
        EXPECT_EQ(Text(w.y[0]), feldT);

        frmQXYEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (HasFailure()) return;
    }
}

TEST_F(TpRhoFenster, TheGridTakesTheHeightAndTheWidthStays) {
    SetzePunkte({});
    auto& w = Oeffne();
    EXPECT_EQ(w.Width(), TpRhoBreite);
    EXPECT_EQ(w.Height(), TpRhoHoehe);
    EXPECT_EQ(ui::Height(w.Grid), 4200);
    EXPECT_EQ(ui::Top(w.fraXYComment), 7780);
    EXPECT_EQ(ui::Top(w.Edit_OK), 7940);
    w.SetHeight(5000);
    EXPECT_EQ(ui::Height(w.Grid), 2000);
    EXPECT_EQ(ui::Top(w.fraXYComment), 3500);
    w.SetWidth(9000);
    EXPECT_EQ(w.Width(), TpRhoBreite);
    w.SetHeight(12000);
    EXPECT_EQ(ui::Height(w.Grid), 6920);
}

}  // namespace
}  // namespace qirv
