// The result window of a batch run over random sequences of changes of its
// rows in their editor (fixed seed): a row marked inactive with "Aus" or its
// box, a T typed over in its cell, rows deleted, appended from a file with
// "Hinzufügen", pasted, sorted, typed in the input line, a cell set to 0, a
// new data input answered Nein or Ja, the window's own steps and "Ergebnis
// protokollieren", and a new start of the run. After each step the window,
// where it is open, shows an active row of the rows as they are now with that
// row's T in its result, and a protocol row it adds carries that T; where no
// active row is left it is closed; a batch start without rows opens nothing.
//
// QIRV_STAPELZEILEN_FOLGEN (sequences) turns the short run into a long one.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ui/mdiqirv.h"
#include "core/state.h"
#include "data/protokoll.h"
#include "data/ui/frmqcmndlg.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "mitbeispielbank.h"
#include "platform/forms.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/messpunkte.h"

namespace qirv {
// Its own namespace: the names of its steps are those of the other models.
namespace stapelzeilenmodell {
namespace {

namespace fs = std::filesystem;

// The values index ArtName and the counter array of the test, so a new kind goes before
// AnzahlArten, with its name at the same place in ArtName, a case in Tue and a weight in the
// generator.
enum Art {
    Aus,
    Haken,
    ZelleT,
    Entfernen,
    Anfuegen,
    Einfuegen,
    SortiereT,
    SortiereP,
    Zeile,
    Nullen,
    Vor,
    Zurueck,
    Protokollieren,
    NeueingabeNein,
    NeueingabeJa,
    Neustart,
    AnzahlArten
};
constexpr const char* ArtName[] = {"Aus",       "Haken",     "ZelleT", "Entfernen", "Anfuegen",       "Einfuegen",
                                   "SortiereT", "SortiereP", "Zeile",  "Nullen",    "Vor",            "Zurueck",
                                   "Protokollieren", "NeueingabeNein", "NeueingabeJa", "Neustart"};
// Catches a kind added without a name. It compares the counts only; two names in the wrong order
// still compile and would mislabel the failure messages.
static_assert(std::size(ArtName) == AnzahlArten);

// One drawn step. wert is a raw number from 0 to 999 that each kind reduces to what it needs when
// it runs, so a step still has a meaning after earlier steps have changed the number of rows, or
// after RapidCheck has shortened the sequence.
struct Schritt {
    int art = 0;
    int wert = 0;  // which row, how many, which T
};

// RapidCheck finds this overload by the type's namespace and prints a counterexample with it, for
// instance "ZelleT 250" instead of raw bytes.
void showValue(const Schritt& s, std::ostream& os) { os << ArtName[s.art] << " " << s.wert; }

// Water, liquid at every T of the run (300 to 440 K) and p of 1500 kPa and more.
double T(int wert) { return 300 + wert % 141; }

// All sequences run inside one test and so share one SetUp and the same global state; Anfang is
// what separates one sequence from the next.
class StapelZeilenModell : public test::MitBeispielbank {
protected:
    // The rows a failed sequence left are no user's: the exit does not offer them for saving.
    void TearDown() override {
        // RC_FAIL and RC_ASSERT leave a sequence by an exception and skip the reset at the end of
        // Folge, so the flag is cleared here too, before the base class takes the program down.
        Daten.TpRhoGeaendert = false;
        test::MitBeispielbank::TearDown();
    }
    static mdiQIRV& W() { return mdiQIRV::Instance(); }
    static frmTpRhoEdit& Editor() {
        auto& e = frmTpRhoEdit::Instance();
        // Events are run only when the window has just been shown, so that it is on screen before
        // a click aims at a cell. A timer already due would fire here as well, which matters to
        // Anfuegen.
        if (!e.Visible()) {
            e.Show();
            QCoreApplication::processEvents();
        }
        return e;
    }
    static int N() { return Daten.AnzahlDatensaetze; }
    // Grid rows count from 0, the data rows from 1. With 10 rows wert 237 gives grid row 7, which
    // is data row 8. The test for an empty list avoids a modulo by zero.
    static int GridZeile(int wert) { return N() < 1 ? 0 : wert % N(); }  // from 0
    // i counts from 1. The range is tested first, so a number beyond the list gives false instead
    // of an exception from at().
    static bool Aktiv(int i) { return i >= 1 && i <= N() && !Daten.Datenpunkt.at(static_cast<size_t>(i)).Inaktiv; }
    static bool EineAktiv() {
        for (int i = 1; i <= N(); ++i)
            if (Aktiv(i)) return true;
        return false;
    }
    // Without links the click lands in the middle of the cell; Haken passes 9 to hit the box near
    // the left edge of its column.
    static void KlickeZelle(frmTpRhoEdit& e, int r, int c, int links = -1) {
        const QRect rect = e.Grid->visualItemRect(e.Grid->item(r, c));
        QTest::mouseClick(e.Grid->viewport(), Qt::LeftButton, {},
                          links < 0 ? rect.center() : QPoint(rect.left() + links, rect.center().y()));
    }

    // The run starts anew: "Spalten T, p => rho" from the menu.
    void Starte() {
        // trigger() does not open the menu, so the signal is emitted by hand; otherwise whatever
        // the main window has connected to it would not run before the entry is used.
        emit W().Untermenue("mnuCalcMain")->aboutToShow();
        W().Menu("mnuCalc(2)")->trigger();
        QCoreApplication::processEvents();
    }
    // Ten rows of water at 1500 kPa and more with a heat capacity, the run over them.
    void Anfang() {
        // Windows of the previous sequence go first. Their deferred deletes are delivered
        // explicitly, so that the old widgets are gone before the rows are replaced and a new run
        // opens its window.
        for (const char* n : {fensternamen::frmQCalcOut, fensternamen::frmTpRhoEdit}) platform::UnloadForm(n);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<Messpunkt> zeilen;
        // Row 1 is 310 K at 1600 kPa, row 10 is 400 K at 2500 kPa.
        for (int i = 1; i <= 10; ++i) zeilen.push_back(test::Punkt(300 + 10 * i, 1500 + 100 * i, 0, 0, 0, 75));
        test::SetzePunkte(zeilen);
        Daten.StoffCAS = "7732-18-5";
        Daten.StoffListenName = "Wasser";
        Daten.TpRhoGeaendert = false;
        Auftrag.TpRhoGeladen = false;
        Daten.StapelModus = true;
        Starte();
        // RC_ASSERT throws, which ends the sequence at once and lets RapidCheck shrink it; a gtest
        // ASSERT would only return from this helper.
        RC_ASSERT(frmQCalcOut::Loaded());
    }

    // Does one step through the widgets as a user would. A step that needs rows or an open window
    // returns early when there are none, and it has to do so before it queues an answer, because
    // the return skips the clearing at the end.
    void Tue(const Schritt& s) {
        const int w = s.wert;
        switch (s.art) {
            case Aus: {
                if (N() < 1) return;
                auto& e = Editor();
                KlickeZelle(e, GridZeile(w), TpRhoSpalteT);
                ui::Press(e.cmdAus);
                break;
            }
            case Haken:
                if (N() < 1) return;
                KlickeZelle(Editor(), GridZeile(w), TpRhoSpalteAus, 9);
                break;
            case ZelleT: {
                if (N() < 1) return;
                auto& e = Editor();
                const QString text = QString::number(T(w));
                e.Grid->setFocus();
                e.Grid->WaehleZelle(GridZeile(w), TpRhoSpalteT);
                // The first character typed on the grid opens the cell's editor, the rest goes
                // into that editor and Enter ends the edit. wert 250 gives 409 K: "4" to the grid,
                // "09" to the field.
                QTest::keyClicks(e.Grid, text.left(1));
                QLineEdit* feld = e.Grid->OffenerEditor();
                RC_ASSERT(feld != nullptr);
                QTest::keyClicks(feld, text.mid(1));
                QTest::keyClick(feld, Qt::Key_Return);
                QCoreApplication::processEvents();
                break;
            }
            case Entfernen: {
                if (N() < 1) return;
                auto& e = Editor();
                // Marks one to five rows, cut off at the end of the list. With 10 rows and wert
                // 807, von is 7 and bis is min(9, 7 + 4) = 9, so the last three rows go. A short
                // list can be emptied this way.
                const int von = GridZeile(w), bis = std::min(N() - 1, von + w / 200);
                e.Grid->WaehleZelle(von, TpRhoSpalteT);
                e.Grid->SetzeEndZeile(bis);
                svc.msg.answers = {platform::vbYes};
                ui::Press(e.cmdErase);
                break;
            }
            case Anfuegen: {
                // The editor first: showing it runs the events, the file dialog's answer among them.
                auto& e = Editor();
                // One to three rows, 7 K apart unless T wraps round at 440 K. wert 500 gives three
                // rows at 377, 384 and 391 K. The count in the fourth line of the file has to
                // match the rows that follow.
                const int n = 1 + w % 3;
                std::string text = "03-14-2025\r\nw.BAQ\r\n7732-18-5   ;Wasser\r\n" + std::to_string(n) + "\r\n";
                for (int i = 0; i < n; ++i)
                    text += std::to_string(static_cast<int>(T(w + 7 * i))) + "\r\n2000\r\n0\r\n0\r\n0\r\n0\r\n";
                const std::string pfad = (fs::path(Prog.ProgrammVerzeichnis) / "w.BAQ").string();
                // The temporary stream is closed at the end of this statement, so the file is
                // complete before the dialog is told its name. Each such step overwrites the same
                // file.
                std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
                // Set up before the button is pressed, because the press does not return until the
                // dialog has been answered; the timer fires in the event loop that runs meanwhile.
                QTimer::singleShot(0, [pfad] {
                    frmQCmnDlg& d = frmQCmnDlg::Instance();
                    ui::SetText(d.txtOpenFile, QString::fromStdString(pfad));
                    ui::Press(d.cmdOpenOK);
                });
                svc.msg.answers = {platform::vbYes, platform::vbYes};
                ui::Press(e.cmdBatchAdd);
                break;
            }
            case Einfuegen: {
                if (N() < 1) return;
                auto& e = Editor();
                svc.clipboard.text = std::to_string(static_cast<int>(T(w))) + "\t1800\r\n";
                // An odd wert aims one row further down; min keeps the target on the last row, as
                // for wert 9 with 10 rows.
                e.Grid->WaehleZelle(std::min(N() - 1, GridZeile(w) + w % 2), TpRhoSpalteT);
                ui::Press(e.cmdClipEinfuegen);
                break;
            }
            case SortiereT:
                if (N() >= 1) ui::Press(Editor().TSort);
                break;
            case SortiereP:
                if (N() >= 1) ui::Press(Editor().pSort);
                break;
            // Like Anfuegen this step works without rows, so a sequence can go on with new rows
            // after the list has been emptied.
            case Zeile: {
                auto& e = Editor();
                ui::Select(e.optInputMode[0]);
                ui::SetText(e.y[0], QString::number(T(w)));
                ui::SetText(e.y[1], QStringLiteral("1700"));
                ui::Press(e.OKinput);
                break;
            }
            case Nullen: {
                // The heat capacity's cell: the row changes, its state stays.
                if (N() < 1) return;
                auto& e = Editor();
                e.Grid->WaehleZelle(GridZeile(w), TpRhoSpalteT + 5);
                ui::Press(e.cmdEraseSelected);
                break;
            }
            case Vor:
                if (frmQCalcOut::Loaded()) ui::Press(frmQCalcOut::Instance().cmdVor);
                break;
            case Zurueck:
                if (frmQCalcOut::Loaded()) ui::Press(frmQCalcOut::Instance().cmdRueck);
                break;
            case Protokollieren: {
                if (!frmQCalcOut::Loaded()) return;
                // Both are read before the press: the protocol is judged by its growth, since it
                // may already hold rows, and the recorded T by the row that was current when the
                // button was pressed.
                const int vorher = Protokoll.ProtokollZeilen, punkt = Daten.AktDatenpunkt;
                // A run opened over inactive rows only shows nothing, and records nothing.
                const bool nichts = frmQCalcOut::Instance().ListeText().empty();
                ui::Press(frmQCalcOut::Instance().cmdProtokoll);
                if (nichts) {
                    RC_ASSERT(Protokoll.ProtokollZeilen == vorher);
                    break;
                }
                RC_ASSERT(Protokoll.ProtokollZeilen == vorher + 1);
                // Protocol rows count from 1, so the new one stands at ProtokollZeilen, with T as
                // its first value. It is held as a float, hence the cast of the row's double
                // before comparing.
                const float t = Protokoll.ProtokollWerte.at(static_cast<size_t>(Protokoll.ProtokollZeilen))[0];
                if (t != static_cast<float>(Daten.Datenpunkt.at(static_cast<size_t>(punkt)).T))
                    RC_FAIL("recorded T " + std::to_string(t) + " for row " + std::to_string(punkt) + " of T " +
                            std::to_string(Daten.Datenpunkt.at(static_cast<size_t>(punkt)).T));
                break;
            }
            case NeueingabeNein:
            case NeueingabeJa:
                svc.msg.answers = {s.art == NeueingabeJa ? platform::vbYes : platform::vbNo};
                W().RufeAuf("mnuData_BatchInput");
                break;
            case Neustart: {
                // Without rows the start has to be refused with a message that begins with the
                // expected words, and no window may be open afterwards.
                const bool zeilen = N() >= 1;
                svc.msg.shown.clear();
                Starte();
                if (!zeilen) {
                    RC_ASSERT(!frmQCalcOut::Loaded());
                    bool abgelehnt = false;
                    for (const auto& b : svc.msg.shown)
                        abgelehnt = abgelehnt || b.text.find("Diese Berechnungsart ist nur möglich") == 0;
                    RC_ASSERT(abgelehnt);
                }
                break;
            }
            default: break;
        }
        // Answers a step queued but did not use must not reply to a question of a later step.
        svc.msg.answers.clear();
        QCoreApplication::processEvents();
    }

    // Checks what must hold after any step; wo names the step in the message. Calculation errors
    // are looked for first, even with the window closed. A closed window then passes, also beside
    // active rows, because it stays closed until a Neustart.
    void Pruefe(const std::string& wo) {
        for (const auto& b : svc.msg.shown)
            if (b.text.find("CalcBatch") != std::string::npos) RC_FAIL(wo + ": " + b.text);
        if (!frmQCalcOut::Loaded()) return;
        auto& f = frmQCalcOut::Instance();
        // Opened over inactive rows only, it says so and shows nothing.
        if (f.ListeText().empty()) {
            if (EineAktiv()) RC_FAIL(wo + ": the window shows nothing beside an active row");
            return;
        }
        if (!EineAktiv()) RC_FAIL(wo + ": the window is open without an active row");
        const int n = Daten.AktDatenpunkt;
        if (!Aktiv(n)) RC_FAIL(wo + ": the window is on row " + std::to_string(n) + ", no active row");
        const std::string titel = f.fraBatchVorgabe->title().toStdString();
        const std::string nr = std::to_string(n);
        // The title has to end in exactly this number. For row 2 a title ending in "12" also ends
        // in "2", so the character before it must not be a digit; the length test makes sure there
        // is one. The cast is needed because isdigit is undefined for negative char values.
        if (titel.size() <= nr.size() || titel.compare(titel.size() - nr.size(), nr.size(), nr) != 0 ||
            std::isdigit(static_cast<unsigned char>(titel[titel.size() - nr.size() - 1])))
            RC_FAIL(wo + ": row " + nr + " shown as \"" + titel + "\"");
        const double t = Daten.Datenpunkt.at(static_cast<size_t>(n)).T;
        // T is an input of this calculation and has to arrive unchanged, so the comparison is
        // exact.
        if (ErgebnisWerte[0] != t)
            RC_FAIL(wo + ": row " + nr + " of T " + std::to_string(t) + " shows T " + std::to_string(ErgebnisWerte[0]));
    }

    void Folge(const std::vector<Schritt>& schritte) {
        Anfang();
        for (size_t i = 0; i < schritte.size(); ++i) {
            const Schritt& s = schritte[i];
            // Cleared before each step, so that Pruefe blames a message on the step that caused
            // it.
            svc.msg.shown.clear();
            Tue(s);
            std::ostringstream wo;
            wo << "step " << i + 1 << " " << ArtName[s.art] << " " << s.wert;
            Pruefe(wo.str());
        }
        Daten.TpRhoGeaendert = false;
    }
};

TEST_F(StapelZeilenModell, TheWindowShowsAndRecordsAnActiveRowOfTheRowsAsTheyAre) {
    ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
    const char* anzahl = std::getenv("QIRV_STAPELZEILEN_FOLGEN");
    // Starts from the global RapidCheck settings and overrides two of them for this test alone;
    // the fixed seed makes a failure repeatable.
    rc::detail::TestParams params = rc::detail::configuration().testParams;
    params.seed = 2718;
    // atoi turns a text without a number into 0; no sequence runs then, and the count check at the
    // end fails.
    params.maxSuccess = anzahl ? std::atoi(anzahl) : 60;
    rc::detail::TestMetadata meta;
    meta.id = meta.description = "StapelZeilenModell";
    int gelaufen = 0;
    std::array<int, AnzahlArten> arten{};
    const auto ergebnis = rc::detail::checkTestable(
        [&] {
            // inRange narrows its range at small sizes, and RapidCheck begins with small ones. The
            // fixed nominal size gives the early sequences the full span too, here 1 to 24 steps.
            const int laenge = *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(1, 25));
            // The weights add up to 32, so Protokollieren is about every eighth step and
            // NeueingabeJa, which drops the rows, one in 32.
            const auto schritte = *rc::gen::container<std::vector<Schritt>>(
                laenge, rc::gen::build<Schritt>(
                            rc::gen::set(&Schritt::art, rc::gen::weightedElement<int>({{3, Aus},
                                                                                       {2, Haken},
                                                                                       {3, ZelleT},
                                                                                       {2, Entfernen},
                                                                                       {2, Anfuegen},
                                                                                       {2, Einfuegen},
                                                                                       {1, SortiereT},
                                                                                       {1, SortiereP},
                                                                                       {2, Zeile},
                                                                                       {1, Nullen},
                                                                                       {3, Vor},
                                                                                       {2, Zurueck},
                                                                                       {4, Protokollieren},
                                                                                       {1, NeueingabeNein},
                                                                                       {1, NeueingabeJa},
                                                                                       {2, Neustart}})),
                            rc::gen::set(&Schritt::wert,
                                         rc::gen::resize(rc::kNominalSize, rc::gen::inRange(0, 1000)))));
            // Counts the steps drawn, including those that find no rows or no window and do
            // nothing.
            for (const Schritt& s : schritte) ++arten[static_cast<size_t>(s.art)];
            ++gelaufen;
            Folge(schritte);
        },
        meta, params);
    // The result is handed to gtest by hand, with RapidCheck's own text, which includes the shrunk
    // sequence.
    if (!ergebnis.template is<rc::detail::SuccessResult>()) {
        std::ostringstream t;
        rc::detail::printResultMessage(ergebnis, t);
        FAIL() << t.str();
    }
    // Guards the generator: a kind missing from the weights would otherwise go unnoticed. A very
    // small number of sequences can fail here by chance.
    for (int a = 0; a < AnzahlArten; ++a) EXPECT_GT(arten[static_cast<size_t>(a)], 0) << ArtName[a] << " never ran";
    std::cout << "StapelZeilenModell: " << gelaufen << " sequences;";
    for (int a = 0; a < AnzahlArten; ++a) std::cout << " " << ArtName[a] << " " << arten[static_cast<size_t>(a)];
    std::cout << "\n";
}

}  // namespace
}  // namespace stapelzeilenmodell
}  // namespace qirv
