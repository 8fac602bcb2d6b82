// The tool bar's vessel button offers what the calculation menu offers: it is
// enabled exactly while the menu is and the menu's vessel item for the concept
// chosen is (GLOBAL "mnuCalc(15)", PARTIAL "mnuCalc(16)"), in direct input
// and in batch mode, after the options, the model window and the substance
// data editor's take-over. A batch start without rows is refused with the
// calculation menu's own message, whatever item or button starts it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/ui/frmqoptions.h"
#include "app/ui/mdiqirv.h"
#include "calcsetup/ui/frmqmodell.h"
#include "core/state.h"
#include "dbeditor/feldkarte.h"
#include "dbeditor/ui/frmqbankedit.h"
#include "mitbeispielbank.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/mainwindow.h"
#include "session/sitzung.h"
#include "statecalc/ui/frmqcalcout.h"
#include "support/messpunkte.h"
#include "zustandrechnen.h"

namespace qirv {
namespace {

constexpr const char* OhneZeilen =
    "Diese Berechnungsart ist nur möglich, wenn exper. T-p-rho-...-Daten\n"
    " (\"Stapeldaten\") bereitgestellt sind.\n\n"
    "Geben Sie experimentelle Daten ein\n"
    "(per File oder Neueingabe) => Icon 7 oder Menü \"Daten/Editor exp. Daten...\"";

class BehaelterKnopf : public test::MitBeispielbank {
public:
    struct Stand {
        bool menue, global, partial, knopf;
        bool operator==(const Stand&) const = default;
    };

protected:
    static mdiQIRV& W() { return mdiQIRV::Instance(); }
    // Direct input or batch mode chosen in the options and confirmed.
    static void Modus(bool stapel) {
        QTimer::singleShot(0, [stapel] {
            auto& o = frmQOptions::Instance();
            ui::Select(o.OptCalcMode[stapel ? 1 : 0]);
            QTest::mouseClick(o.cmdOK, Qt::LeftButton);
        });
        W().Menu("mnuOptions")->trigger();
        ASSERT_EQ(Daten.StapelModus, stapel);
    }
    // The equation of state whose list entry begins with `gleichung`, chosen in
    // the model window, which applies it.
    static void Gleichung(const char* gleichung) {
        auto& m = frmQModell::Instance();
        const int i = m.EOSKombi->findText(QString::fromUtf8(gleichung), Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << gleichung;
        ui::SetListIndex(m.EOSKombi, i);
        ui::Press(m.cmdOKModell);
        frmQModell::UnloadDefault();
    }
    // T(cr) typed and taken over in the substance data editor, the model window
    // closed (open, it would apply the models at once).
    static void Uebernahme(const char* Tkrit) {
        frmQModell::UnloadDefault();
        W().RufeAuf("mnuData_EditDatenbank");
        auto& bank = frmQBankEdit::Instance();
        test::FeldTippen(bank.DD[static_cast<size_t>(dd::Tkrit)], Tkrit);
        QTest::mouseClick(bank.OK, Qt::LeftButton);
        frmQBankEdit::UnloadDefault();
    }
    // What the main window shows: every state read from its controls, the
    // button's also as the store of the engine code reports it.
    static Stand Jetzt() {
        auto& w = W();
        EXPECT_EQ(w.Knopf(15)->isEnabled(), platform::MainWindow().Enabled("Toolbar1(15)"));
        return {w.Menu("mnuCalcMain")->isEnabled(), w.Menu("mnuCalc(15)")->isEnabled(),
                w.Menu("mnuCalc(16)")->isEnabled(), w.Knopf(15)->isEnabled()};
    }
    std::vector<std::string> Boxen(const std::string& titel) const {
        std::vector<std::string> t;
        for (const auto& m : svc.msg.shown)
            if (m.title == titel) t.push_back(m.text);
        return t;
    }
};

std::ostream& operator<<(std::ostream& o, const BehaelterKnopf::Stand& s) {
    return o << "menu " << s.menue << ", GLOBAL item " << s.global << ", PARTIAL item " << s.partial << ", button "
             << s.knopf;
}

// Water from the sample database through the steps a user takes; after each
// the menu, its two vessel items and the button as this table has them.
TEST_F(BehaelterKnopf, TheButtonIsEnabledExactlyAsTheMenuItemItStarts) {
    ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
    struct Schritt {
        const char* name;
        std::function<void()> tun;
        Stand stand;
    };
    const Schritt schritte[] = {
        {"Peng-Robinson, direct input", [] { Gleichung("CEOS Peng / Robinson"); }, {true, true, true, true}},
        {"batch mode", [] { Modus(true); }, {true, false, false, false}},
        {"the models applied again in batch mode", [] { Gleichung("CEOS Soave"); }, {true, false, false, false}},
        {"direct input again", [] { Modus(false); }, {true, true, true, true}},
        // A vapour-only equation has no GLOBAL vessel; its concept is PARTIAL.
        {"the ideal gas", [] { Gleichung("Idealgas-EOS"); }, {true, false, true, true}},
        {"batch mode with the ideal gas", [] { Modus(true); }, {true, false, false, false}},
        {"direct input with the ideal gas", [] { Modus(false); }, {true, false, true, true}},
        {"Peng-Robinson again", [] { Gleichung("CEOS Peng / Robinson"); }, {true, true, true, true}},
        {"batch mode again", [] { Modus(true); }, {true, false, false, false}},
        // A substance chosen anew starts in direct input, its menu too.
        {"ethanol chosen",
         [] {
             W().RufeAuf("mnuStoffwahl");
             test::StoffTippen("ethanol");
             ASSERT_FALSE(Daten.StapelModus);
             EXPECT_EQ(W().Menu("mnuCalc(2)")->text().toStdString(),
                       "T, p         => rho, Zustand L/V  + thermod. Fu.");
         },
         {true, true, true, true}},
        // The calculations wait for the model window after a take-over.
        {"T(cr) taken over in the substance data editor", [] { Uebernahme("650"); }, {false, true, true, false}},
        {"the models applied", [] { Gleichung("CEOS Peng / Robinson"); }, {true, true, true, true}},
    };
    for (const Schritt& s : schritte) {
        s.tun();
        QCoreApplication::processEvents();
        EXPECT_EQ(Jetzt(), s.stand) << s.name;
        EXPECT_EQ(Boxen("Ausführung nicht möglich"), std::vector<std::string>{}) << s.name;
    }
}

// Batch mode without rows (a run over two rows, then every row dropped by
// "Daten-Neueingabe"): the button is grey as the vessel items are, and a
// click on it starts nothing. Every start of a calculation without rows, the
// vessel's items called as the button calls them included, is refused with
// the message the menu shows as it opens; no calculation window opens and no
// calculation fails.
TEST_F(BehaelterKnopf, ABatchStartWithoutRowsIsRefusedWithTheMenusOwnMessage) {
    ASSERT_NO_FATAL_FAILURE(WasserGewaehlt());
    ASSERT_NO_FATAL_FAILURE(Gleichung("CEOS Peng / Robinson"));
    ASSERT_NO_FATAL_FAILURE(Modus(true));
    test::SetzePunkte({test::Punkt(300, 1000), test::Punkt(310, 1000)});
    Daten.StoffCAS = "7732-18-5";
    Daten.StoffListenName = "Wasser";
    Auftrag.TpRhoGeladen = false;
    emit W().Untermenue("mnuCalcMain")->aboutToShow();
    W().Menu("mnuCalc(2)")->trigger();
    ASSERT_TRUE(platform::IsFormLoaded(fensternamen::frmQCalcOut));
    ui::Press(frmQCalcOut::Instance().cmdVor);
    ASSERT_EQ(Daten.AktDatenpunkt, 2);
    svc.msg.answers = {platform::vbYes};
    W().RufeAuf("mnuData_BatchInput");
    ASSERT_EQ(Daten.AnzahlDatensaetze, 0);
    EXPECT_FALSE(W().Knopf(15)->isEnabled());
    // A picture of the tool bar: build/bildschirmfotos/werkzeugleiste_stapel.png.
    const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    std::filesystem::create_directories(ordner);
    QCoreApplication::processEvents();
    ASSERT_TRUE(W().grab(QRect(0, 0, W().width(), 120))
                    .save(QString::fromStdString((ordner / "werkzeugleiste_stapel.png").string())));
    svc.msg.shown.clear();
    W().Toolbar1_ButtonClick(15);
    for (const auto& b : svc.msg.shown) ADD_FAILURE() << b.title << ": " << b.text;

    emit W().Untermenue("mnuCalcMain")->aboutToShow();
    EXPECT_EQ(Boxen("Ausführung nicht möglich"), std::vector<std::string>{OhneZeilen});
    for (const char* item : {"mnuCalc(0)", "mnuCalc(2)", "mnuCalc(5)", "mnuCalc(8)", "mnuCalc(13)", "mnuCalc(15)",
                             "mnuCalc(16)", "mnuCalc(18)"}) {
        SCOPED_TRACE(item);
        svc.msg.shown.clear();
        W().RufeAuf(item);
        QCoreApplication::processEvents();
        EXPECT_EQ(Boxen("Ausführung nicht möglich"), std::vector<std::string>{OhneZeilen});
        EXPECT_EQ(svc.msg.shown.size(), 1u);
        for (const auto& b : svc.msg.shown) EXPECT_EQ(b.text.find("CalcBatch"), std::string::npos) << b.text;
        for (const char* fenster : {fensternamen::frmQCalcOut, fensternamen::frmCalcIn, fensternamen::frmParinput,
                                    fensternamen::frmInputProzessLinien, fensternamen::frmKessel})
            EXPECT_FALSE(platform::IsFormLoaded(fenster)) << fenster;
    }
}

}  // namespace
}  // namespace qirv
