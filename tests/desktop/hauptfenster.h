#pragma once
// The program started with the sample project, its main window framed by the
// window manager (and active, so that input through the X server goes to it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <utility>

#include "app/ui/beispielstart.h"
#include "calcsetup/ui/frmparinput.h"
#include "core/state.h"
#include "session/programm.h"
#include "desktop.h"

namespace qirv::desktop {

// The start with the sample project on the desktop: its project status is
// closed once the window manager focused it, as a user closes it (closed
// before, it left Qt taking the application for inactive a moment later).
class MitBeispielprojekt : public test::MitBeispielprojekt {
protected:
    MitBeispielprojekt() {
        status.schliessenWenn = [](ui::Form& f) { return VomFensterverwalterFokussiert(&f); };
        status.wartetAuf = "the window manager to focus it";
    }
    // The start runs the project status's modal loop: the status closes it, at
    // the latest after its bound, failing the test then.
    void SetUp() override {
        test::MitBeispielprojekt::SetUp();
        ASSERT_FALSE(HasFailure()) << "Qt has " << Beschreibe(QApplication::focusWidget()) << " focused";
        ASSERT_EQ(status.geschlossen.size(), 1u) << "the start showed no project status";
        ASSERT_TRUE(WarteAufRahmen(&W()));
    }
};

class MitAktivemHauptfenster : public MitBeispielprojekt {
protected:
    void SetUp() override {
        MitBeispielprojekt::SetUp();
        W().activateWindow();
        ASSERT_TRUE(WarteBisAktiv(&W()));
    }
    // The calculation menu's item, clicked with the mouse.
    void Berechnung(const char* punkt) {
        ASSERT_TRUE(MenuePfad(&W(), {W().Menu("mnuCalcMain"), W().Menu(punkt)})) << punkt;
    }
    // Berechnung, "T, rho => p": T = 400 K and rho = 0.5455612 kg/m^3 typed into
    // the empty fields, Enter after T (after rho too where `rechnen`: it calculates).
    void TRhoGetippt(bool rechnen) {
        Daten.Datenpunkt.at(0) = Messpunkt{};  // empty fields: the typing starts with T
        Berechnung("mnuCalc(0)");
        ASSERT_TRUE(
            WARTE_BIS(5000, frmParinput::Loaded() && frmParinput::Instance().isActiveWindow()));
        auto& eingabe = frmParinput::Instance();
        ASSERT_TRUE(WarteAufRahmen(&eingabe));
        for (auto [feld, wert] : {std::pair{0, "400"}, {2, "0.5455612"}}) {
            QLineEdit* f = eingabe.par[static_cast<size_t>(feld)];
            ASSERT_TRUE(WARTE_BIS(5000, QApplication::focusWidget() == f && f->selectedText() == f->text()))
                << "focus on " << Beschreibe(QApplication::focusWidget());
            Tippe(wert);
            ASSERT_TRUE(Warte([f, wert = wert] { return f->text() == QString::fromLatin1(wert); },
                              "the typed value in the field", 5000))
                << "field " << feld << " reads \"" << f->text().toStdString() << "\"";
            if (feld == 0 || rechnen) Taste(Eingabetaste);
        }
    }
};

// The same with the synonym file beside the program.
class MitSynonymdatei : public MitAktivemHauptfenster {
protected:
    void SetUp() override {
        MitAktivemHauptfenster::SetUp();
        std::filesystem::copy_file(std::filesystem::path(QIRV_PROGRAM_DIR) / "SYNOM7.TXT",
                                   std::filesystem::path(Prog.ProgrammVerzeichnis) / "SYNOM7.TXT");
    }
};

}  // namespace qirv::desktop
