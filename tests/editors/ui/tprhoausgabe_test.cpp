// The experimental-point editor's list as a whole: pasting from the clipboard,
// printing the table and sorting.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "einfuegegrenze.h"
#include "support/keindrucker.h"
#include "support/test_env.h"
#include "tprhofenster.h"

namespace qirv {
namespace {

using test::Punkt;
using test::SetzePunkte;

// Works the experimental-point editor through its controls and checks that the stored points in
// Daten, the texts in the grid and the input line with its label agree. A test sets the points,
// opens the window, fills the clipboard or queues a dialog answer, chooses a grid cell and presses
// the control; the chosen cell takes the first pasted field. Grid rows count from 0 and points
// from 1, so grid row 2 shows Datenpunkt[3]. The change flag and the messages shown are part of
// the result.
class TpRhoAusgabe : public test::TpRhoFenster {
protected:
    test::TempDir dir;
};

TEST_F(TpRhoAusgabe, APasteOnTheEmptyListMakesItsPoints) {
    SetzePunkte({});
    auto& w = Oeffne();
    // True while the list is empty; the paste below has to turn it to false.
    ASSERT_TRUE(Auftrag.TpRhoGeladen);
    // Text without a field makes no point, and the grid keeps its one placeholder row while the
    // count stays 0.
    for (const char* nichts : {"", "\r\n"}) {
        svc.clipboard.text = nichts;
        ui::Press(w.cmdClipEinfuegen);
        EXPECT_EQ(Daten.AnzahlDatensaetze, 0);
        EXPECT_EQ(Zellen(w)[0][2], "leere Liste");
    }
    svc.clipboard.text = "300\t100\r\n310\t120\r\n";
    w.Grid->WaehleZelle(0, 2);
    ui::Press(w.cmdClipEinfuegen);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 2);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300);
    EXPECT_EQ(Daten.Datenpunkt[1].p, 100);
    EXPECT_EQ(Daten.Datenpunkt[2].T, 310);
    EXPECT_EQ(Daten.Datenpunkt[2].p, 120);
    // Columns the paste did not reach are stored as 0, while their cells stay empty.
    EXPECT_EQ(Daten.Datenpunkt[2].cp, 0);
    EXPECT_FALSE(Daten.Datenpunkt[2].Inaktiv);
    // The pasted texts stay as pasted.
    EXPECT_EQ(Zellen(w), (std::vector<std::vector<std::string>>{{"1", "", "300", "100", "", "", "", ""},
                                                                 {"2", "", "310", "120", "", "", "", ""}}));
    EXPECT_FALSE(Angehakt(w, 1));
    EXPECT_TRUE(w.optInputMode[1]->isChecked());
    EXPECT_TRUE(w.ZeileEditieren);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
    EXPECT_EQ(w.Grid->Zeile(), 0);
    EXPECT_EQ(w.Grid->Spalte(), TpRhoSpalteT);
    EXPECT_TRUE(Daten.TpRhoGeaendert) << "pasted points are not saved yet";
    EXPECT_FALSE(Auftrag.TpRhoGeladen) << "points exist now";
    EXPECT_TRUE(w.TSort->isEnabled());

    // From the p column of the placeholder row: its text goes too.
    auto& neu = OeffneMit({});
    svc.clipboard.text = "100";  // without a line break
    // The placeholder text stands in column 2, which a paste from column 3 does not write; it has
    // to be cleared separately, or "leere Liste" would stay in the T cell of the new point.
    neu.Grid->WaehleZelle(0, 3);
    ui::Press(neu.cmdClipEinfuegen);
    ASSERT_EQ(Daten.AnzahlDatensaetze, 1);
    EXPECT_EQ(Daten.Datenpunkt[1].p, 100);
    EXPECT_EQ(Zellen(neu)[0], (std::vector<std::string>{"1", "", "", "100", "", "", "", ""}));
}

TEST_F(TpRhoAusgabe, APasteInTheListReadsOnlyWhatItCovers) {
    SetzePunkte({});
    auto& w = Oeffne();
    // The first T has more digits than its cell shows: the point holds 300.123456789, the cell
    // 300.1234. Reading that row back from the grid would lose the rest.
    for (const char* T : {"300.123456789", "310", "320"}) {
        TippeZeile(w, {T, "100"});
        ui::Press(w.OKinput);
    }
    ASSERT_EQ(Zellen(w)[0][2], "300.1234") << "the input line's cell shows the 32-bit value";
    // Set directly in the data: the mark has to survive the paste, and the flag cleared next has
    // to be raised by it.
    Daten.Datenpunkt[3].Inaktiv = true;
    Daten.TpRhoGeaendert = false;
    svc.clipboard.text = "1,5\t7\n2,5\t8\n";
    // Grid row 1, column 3 is p of point 2. Two lines of two fields therefore cover p and rhoV of
    // points 2 and 3, and nothing else.
    w.Grid->WaehleZelle(1, 3);
    ui::Press(w.cmdClipEinfuegen);
    EXPECT_EQ(Daten.AnzahlDatensaetze, 3);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 300.123456789) << "a row the paste did not reach keeps every digit";
    EXPECT_EQ(Daten.Datenpunkt[2].p, 1.5);
    EXPECT_EQ(Daten.Datenpunkt[2].rhoV, 7);
    EXPECT_EQ(Daten.Datenpunkt[3].p, 2.5);
    EXPECT_EQ(Daten.Datenpunkt[3].T, 320);
    EXPECT_TRUE(Daten.Datenpunkt[3].Inaktiv);
    EXPECT_TRUE(Daten.TpRhoGeaendert);
    // The cell keeps the pasted comma although the stored value is 1.5.
    EXPECT_EQ(Zellen(w)[1][3], "1,5");
    EXPECT_EQ(Zellen(w)[2][0], "3");
}

TEST_F(TpRhoAusgabe, APasteShowsTheRowItWroteSoPlusKeepsThePastedValues) {
    SetzePunkte({Punkt(300, 100), Punkt(310, 110), Punkt(320, 120)});
    auto& w = Oeffne();
    ASSERT_TRUE(w.ZeileEditieren) << "already editing: choosing the mode again runs no handler";
    // Puts the input line on point 3, so that the paste from row 0 has to move it.
    KlickeZelle(w, 2, 2);
    ASSERT_EQ(Text(w.lblZeile), "Zeile 3");
    ASSERT_EQ(Text(w.y[0]), " 320");
    svc.clipboard.text = "400\r\n410\r\n420\r\n";
    w.Grid->WaehleZelle(0, 2);
    ui::Press(w.cmdClipEinfuegen);
    ASSERT_EQ(Daten.Datenpunkt[3].T, 420);
    EXPECT_EQ(Text(w.lblZeile), "Zeile 1");
    EXPECT_EQ(w.AktZeile, 1);
    EXPECT_EQ(Text(w.y[0]), " 400") << "the input line shows the row the label names";
    EXPECT_EQ(Text(w.y[1]), " 100");

    // Plus writes the input line into the row named by the label. Had the line kept the 320 of
    // point 3 under "Zeile 1", the pasted 400 would be overwritten here.
    QTest::keyClick(w.y[1], '+');
    // 390 + 10 * i gives the pasted 400, 410 and 420.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Daten.Datenpunkt[static_cast<size_t>(i)].T, 390 + 10 * i) << i;
    EXPECT_EQ(Daten.Datenpunkt[1].p, 100);
}

// A paste beyond the room of the list (32767 points) takes what fits and says
// how many lines it took; a paste that fits says nothing.
TEST_F(TpRhoAusgabe, APasteBeyondTheListsRoomSaysHowManyLinesItTook) {
    for (const test::EinfuegeGrenzeFall& f : test::EinfuegeGrenzeFaelle()) {
        SCOPED_TRACE(f.was);
        // Messages of the case before would spoil the count below.
        svc.msg.shown.clear();
        auto& w = OeffneMit(std::vector<Messpunkt>(static_cast<size_t>(f.punkte), Punkt(300, 100)));
        svc.clipboard.text = test::EinfuegeZeilen(f.zeilen);
        w.Grid->WaehleZelle(f.zeile, TpRhoSpalteT);
        ui::Press(w.cmdClipEinfuegen);
        ASSERT_EQ(Daten.AnzahlDatensaetze, 32767);
        EXPECT_EQ(w.Grid->Zeilen(), 32767);
        EXPECT_EQ(Daten.Datenpunkt[static_cast<size_t>(f.zeile) + 1].T, 1) << "the first line at the cursor";
        EXPECT_EQ(Daten.Datenpunkt[32767].T, 32767 - f.zeile) << "the last line that fits";
        // A null text marks a case whose lines fit.
        if (!f.meldung) {
            EXPECT_TRUE(svc.msg.shown.empty());
            continue;
        }
        ASSERT_EQ(svc.msg.shown.size(), 1u);
        EXPECT_EQ(svc.msg.shown[0].text, f.meldung);
        EXPECT_EQ(svc.msg.shown[0].title, "Hinweis");
    }
}

TEST_F(TpRhoAusgabe, APasteByKeyOrButtonShowsTheFirstRowItWroteWithItsValues) {
    // One way to start the paste. The window is passed in because each round opens its own.
    struct Weg {
        const char* name;
        std::function<void(frmTpRhoEdit&)> fuegeEin;
    };
    const Weg wege[] = {
        {"Ctrl+V", [](frmTpRhoEdit& w) { QTest::keyClick(w.Grid, Qt::Key_V, Qt::ControlModifier); }},
        {"Einfügen Clipboard-Inhalt", [](frmTpRhoEdit& w) { Klicke(w.cmdClipEinfuegen); }},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        auto& w = OeffneMit({Punkt(301, 101), Punkt(302, 102), Punkt(303, 103), Punkt(304, 104), Punkt(305, 105)});
        ASSERT_TRUE(w.ZeileEditieren);
        // Grid row 3 is point 4, so the two pasted lines fill points 4 and 5, up to the end of the
        // list.
        KlickeZelle(w, 3, 2);
        ASSERT_EQ(Text(w.lblZeile), "Zeile 4");
        svc.clipboard.text = "400\t200\r\n410\t210\r\n";
        weg.fuegeEin(w);
        ASSERT_EQ(Daten.Datenpunkt[4].T, 400);
        ASSERT_EQ(Daten.Datenpunkt[5].T, 410);
        EXPECT_EQ(Text(w.lblZeile), "Zeile 4");
        EXPECT_EQ(w.AktZeile, 4);
        EXPECT_EQ(Text(w.y[0]), " 400");
        EXPECT_EQ(Text(w.y[1]), " 200");
        EXPECT_EQ(w.Grid->Zeile(), 3) << "the grid's cursor on the row shown";
        EXPECT_TRUE(w.optInputMode[1]->isChecked());
        // "+" takes the line over into the row it shows.
        Tippe(w.y[1], "250");
        QTest::keyClick(w.y[1], '+');
        EXPECT_EQ(Daten.Datenpunkt[4].p, 250);
        // The first point is checked too, since a line written to the wrong row would most likely
        // land there.
        EXPECT_EQ(Daten.Datenpunkt[1].T, 301);
        EXPECT_EQ(Daten.Datenpunkt[1].p, 101);
        // No unsaved change is carried into the next round.
        Daten.TpRhoGeaendert = false;
    }
}

TEST_F(TpRhoAusgabe, TheTableGoesToTheDefaultPrinterWithoutADialog) {
    std::vector<Messpunkt> punkte;
    for (int i = 1; i <= 60; ++i) punkte.push_back(Punkt(300 + i, 100 + i, 1, 900, 40000, 75));
    SetzePunkte(punkte);
    auto& w = Oeffne();
    // No printer: said as the result list and the 2D window say it, and
    // nothing printed, not even where the answer names a file.
    const std::filesystem::path pdf = dir / "tabelle.pdf";
    test::KeinDrucker(svc, pdf);
    ui::Press(w.cmdPrintTpVListe);
    ASSERT_EQ(svc.printDialog.requests.size(), 1u);
    EXPECT_TRUE(svc.printDialog.requests[0].defaultPrinter);
    test::ErwarteKeinDrucker(svc, pdf);
    // Emptied so that the silence of the successful print can be checked.
    svc.msg.shown.clear();

    platform::PrintDialogResult datei;
    datei.cancelled = false;
    datei.pdfFile = pdf.string();
    svc.printDialog.answers.push_back(datei);
    ui::Press(w.cmdPrintTpVListe);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // A PDF file starts with these four characters; the table inside is not compared.
    EXPECT_EQ(test::ReadFile(pdf).substr(0, 4), "%PDF");
    EXPECT_TRUE(svc.msg.shown.empty());
}

TEST_F(TpRhoAusgabe, SortingByTAndByP) {
    // T and p run in opposite directions, so both sorts have to move rows: by T the order is 300,
    // 310, 320, by p it is 90, 100, 110. The inactive point comes first in one and last in the
    // other, and its mark has to travel along.
    SetzePunkte({Punkt(320, 90), Punkt(300, 110, 0, 0, 0, 0, true), Punkt(310, 100)});
    auto& w = Oeffne();
    ui::Press(w.TSort);
    EXPECT_EQ(Zellen(w)[0], (std::vector<std::string>{"1", "", "300", "110", "0", "0", "0", "0"}));
    EXPECT_EQ(Zellen(w)[2][2], "320");
    EXPECT_TRUE(Angehakt(w, 0));
    EXPECT_FALSE(Angehakt(w, 2));
    EXPECT_TRUE(Daten.Datenpunkt[1].Inaktiv);
    ui::Press(w.pSort);
    EXPECT_EQ(Daten.Datenpunkt[1].T, 320);
    EXPECT_EQ(Zellen(w)[1][3], "100");
    EXPECT_TRUE(Angehakt(w, 2));
    // A new order of the same points does not count as a change to be saved.
    EXPECT_FALSE(Daten.TpRhoGeaendert);
    EXPECT_EQ(svc.sound.beeps, 0);

    auto& leer = OeffneMit({});
    ui::Press(leer.TSort);
    // With nothing to sort the button beeps once and leaves the placeholder row.
    EXPECT_EQ(svc.sound.beeps, 1);
    EXPECT_EQ(Zellen(leer)[0][2], "leere Liste");
}

}  // namespace
}  // namespace qirv
