#pragma once
// Window tests with the platform's own file dialog (QtFileDialog of
// platform/ui/qtservices.h): it is worked as a user works it, and what it
// lists in its folder is read from its list.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace qirv::test {

// How long the file dialog may take to appear, fill its list or close before
// the test gives up: a guard against a hang only, generous for a loaded
// machine, as the dialog fills its lists in a thread of its own.
inline constexpr int DateiDialogFrist = 30000;

// Works the file dialog the next call opens: `aktion` runs again and again
// while it is open (it fills its lists asynchronously and may refuse an
// accept that comes too early) until it has closed. One that never appears
// or never closes fails the test and is closed.
inline void BedieneDateiDialog(std::function<void(QFileDialog*)> aktion) {
    // Owned by the application: its deleteLater, posted inside the dialog's own
    // event loop, need not run once that loop has ended.
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    const QDeadlineTimer frist(DateiDialogFrist);
    auto dialog = std::make_shared<QPointer<QFileDialog>>();
    auto gesehen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, aktion, ticks, frist, dialog, gesehen] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Closed, or gone with the call that showed it: the next dialog is another's.
        const bool fertig = *gesehen && (dialog->isNull() || !(*dialog)->isVisible() || d != dialog->data());
        if (fertig || frist.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            if (!fertig) {
                QWidget* w = QApplication::activeModalWidget();
                const auto* box = qobject_cast<QMessageBox*>(w);
                ADD_FAILURE() << (*gesehen ? "the file dialog did not close" : "no file dialog appeared")
                              << "; in front: " << (w ? w->metaObject()->className() : "nothing") << " "
                              << (w ? w->windowTitle().toStdString() : "") << " "
                              << (box ? box->text().toStdString() : "");
                if (w) w->close();
            }
        } else if (d && ++*ticks % 10 == 1) {
            *dialog = d;
            *gesehen = true;
            aktion(d);
        }
    });
    timer->start(10);
}

// The names the dialog's list shows in its folder now; one a filter greys out
// is not listed.
inline QStringList GelisteteNamen(QFileDialog* d) {
    QStringList namen;
    auto* liste = d->findChild<QListView*>(QStringLiteral("listView"));
    if (!liste || !liste->model()) return namen;
    const QAbstractItemModel* m = liste->model();
    const QModelIndex ordner = liste->rootIndex();
    for (int i = 0; i < m->rowCount(ordner); ++i) {
        const QModelIndex e = m->index(i, 0, ordner);
        if (m->flags(e) & Qt::ItemIsEnabled) namen << e.data().toString();
    }
    return namen;
}

// A click on the entry `name` of the dialog's list.
inline void KlickeInDerListe(QFileDialog* d, const QString& name) {
    auto* liste = d->findChild<QListView*>(QStringLiteral("listView"));
    if (!liste || !liste->model()) return;
    const QAbstractItemModel* m = liste->model();
    const QModelIndex ordner = liste->rootIndex();
    for (int i = 0; i < m->rowCount(ordner); ++i) {
        const QModelIndex e = m->index(i, 0, ordner);
        if (e.data().toString() == name)
            liste->selectionModel()->select(e, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

// Whether the dialog would take exactly the file `pfad` now. A name it
// selects itself once its folder is read may replace what was typed before.
inline bool NimmtDatei(QFileDialog* d, const QString& pfad) {
    return d->selectedFiles() == QStringList{pfad};
}

// The path `pfad` typed into the save dialog's name field, then its button.
inline void SpeichereAls(const QString& pfad) {
    BedieneDateiDialog([pfad](QFileDialog* d) {
        auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(feld, nullptr);
        if (!NimmtDatei(d, pfad)) {
            // Typing into the field drops the name the list had selected.
            if (auto* liste = d->findChild<QListView*>(QStringLiteral("listView"))) liste->clearSelection();
            feld->setText(pfad);
            return;
        }
        static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
    });
}

// In the open dialog the filter `filter` chosen; once its list shows `name`,
// that file is taken. `vorher` gets called with the dialog just before.
inline void OeffneAusDerListe(const QString& filter, const QString& name,
                              std::function<void(QFileDialog*)> vorher = {}) {
    BedieneDateiDialog([filter, name, vorher](QFileDialog* d) {
        if (d->selectedNameFilter() != filter) {
            if (!d->nameFilters().contains(filter)) {
                ADD_FAILURE() << "no filter " << filter.toStdString() << " in "
                              << d->nameFilters().join(" | ").toStdString();
                d->reject();
                return;
            }
            d->selectNameFilter(filter);
            return;
        }
        if (!GelisteteNamen(d).contains(name)) return;
        if (!NimmtDatei(d, d->directory().absoluteFilePath(name))) {
            KlickeInDerListe(d, name);
            return;
        }
        if (vorher) vorher(d);
        static_cast<QDialog*>(d)->accept();
    });
}

}  // namespace qirv::test
