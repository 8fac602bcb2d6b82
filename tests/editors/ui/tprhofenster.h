#pragma once
// The editor of the experimental points opened in its own MDI area, with
// helpers that type, click and read its controls as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <string>
#include <vector>

#include "core/state.h"
#include "editors/tprhoedit.h"
#include "editors/ui/frmtprhoedit.h"
#include "platform/scripted.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"
#include "support/messpunkte.h"
#include "support/test_env.h"

namespace qirv::test {

class TpRhoFenster : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeStartPositionen(20000);
        AktStoff.StoffName = " Wasser ";
        AktStoff.Molmasse = 18.0153f;
        // A child window: its MDI area must be on screen and active for keys
        // and clicks, whatever window a test before left active.
        ui::MdiHost()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::MdiHost(), test::Frist(5000)));
        ui::MdiHost()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui::MdiHost(), test::Frist(5000)));
    }
    void TearDown() override { Schliesse(); }
    static frmTpRhoEdit& Oeffne() {
        auto& w = frmTpRhoEdit::Instance();
        w.Show();
        QCoreApplication::processEvents();
        return w;
    }
    // Closes the editor (without asking) and takes the window away.
    static void Schliesse() {
        frmTpRhoEdit::UnloadDefault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The editor opened anew on these points.
    static frmTpRhoEdit& OeffneMit(const std::vector<Messpunkt>& punkte) {
        Schliesse();
        SetzePunkte(punkte);
        return Oeffne();
    }
    // Replaces the text of a field by typing it, key by key.
    static void Tippe(QLineEdit* feld, const QString& text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }
    static void TippeZeile(frmTpRhoEdit& w, const std::vector<QString>& werte) {
        for (size_t k = 0; k < werte.size(); ++k) Tippe(w.y[k], werte[k]);
    }
    static void Klicke(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    static std::string Text(const QWidget* w) {
        if (auto* f = qobject_cast<const QLineEdit*>(w)) return f->text().toStdString();
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
        return qobject_cast<const QAbstractButton*>(w)->text().toStdString();
    }
    // The grid's cells as texts, row by row.
    static std::vector<std::vector<std::string>> Zellen(frmTpRhoEdit& w) {
        std::vector<std::vector<std::string>> z;
        for (int r = 0; r < w.Grid->Zeilen(); ++r) {
            auto& zeile = z.emplace_back();
            for (int c = 0; c < TpRhoSpaltenZahl; ++c) {
                const QTableWidgetItem* it = w.Grid->item(r, c);
                zeile.push_back(it ? it->text().toStdString() : std::string());
            }
        }
        return z;
    }
    static bool Angehakt(frmTpRhoEdit& w, int zeile) {
        return w.Grid->item(zeile, TpRhoSpalteAus)->checkState() == Qt::Checked;
    }
    // The buttons of the enabling table, in its order.
    static std::vector<bool> Knoepfe(frmTpRhoEdit& w) {
        std::vector<bool> an;
        for (QWidget* k : std::initializer_list<QWidget*>{w.cmdBatchAdd, w.cmdBatchSave, w.cmdErase, w.cmdAus,
                                                          w.cmdPrintTpVListe, w.cmdSaveXY, w.TSort, w.pSort,
                                                          w.cmdGraphFunction, w.cmdlogGraf, w.cmdFitting})
            an.push_back(k->isEnabled());
        return an;
    }
    // Where cell (r, c) lies on the grid's viewport; `links` px from its left edge.
    static QPoint ZellPunkt(frmTpRhoEdit& w, int r, int c, int links = -1) {
        const QRect rect = w.Grid->visualItemRect(w.Grid->item(r, c));
        return links < 0 ? rect.center() : QPoint(rect.left() + links, rect.center().y());
    }
    static void KlickeZelle(frmTpRhoEdit& w, int r, int c, Qt::MouseButton knopf = Qt::LeftButton, int links = -1) {
        QTest::mouseClick(w.Grid->viewport(), knopf, {}, ZellPunkt(w, r, c, links));
    }
    // Marks the cells from (r1, c1) to (r2, c2); the first is current.
    static void Markiere(frmTpRhoEdit& w, int r1, int c1, int r2, int c2) {
        w.Grid->WaehleZelle(r1, c1);
        w.Grid->SetzeEndZeile(r2);
        w.Grid->SetzeEndSpalte(c2);
        w.Grid->setFocus();
    }
    // Types into cell (r, c) as a user does: the first key starts the edit in
    // place, the others go to its editor, which stays open.
    static QLineEdit* TippeInZelle(frmTpRhoEdit& w, int r, int c, const QString& text) {
        w.Grid->setFocus();
        w.Grid->WaehleZelle(r, c);
        QTest::keyClicks(w.Grid, text.left(1));
        QLineEdit* e = w.Grid->OffenerEditor();
        if (e && text.size() > 1) QTest::keyClicks(e, text.mid(1));
        return e;
    }
    // Points 1..n with T = 300 + i and p = 100 + i; every odd one inactive.
    static std::vector<Messpunkt> Reihe(int n) {
        std::vector<Messpunkt> v;
        for (int i = 1; i <= n; ++i) v.push_back(Punkt(300 + i, 100 + i, 0, 0, 0, 0, i % 2 == 1));
        return v;
    }
    static bool Hervorgehoben(const QRadioButton* o) {
        return o->font().bold() && o->autoFillBackground() &&
               o->palette().color(o->backgroundRole()) == frmTpRhoEdit::ModusFarbe;
    }

    platform::ScriptedServices svc;
};

}  // namespace qirv::test
