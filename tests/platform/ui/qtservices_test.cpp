#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "core/helpers.h"
#include "platform/scripted.h"
#include "platform/ui/qtservices.h"
#include "support/qtdateidialog.h"
#include "support/test_env.h"

using namespace qirv;
using namespace qirv::platform;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// How long a dialog may take to appear or close before the test gives up: a
// guard against a hang only, generous for a loaded machine, as the Qt file
// dialog fills its lists in a thread of its own.
constexpr int DialogFrist = 30000;

// Works the modal dialog of type D that the next call opens. A dialog the
// action leaves open is closed after a while, so a failing test cannot hang.
template <class D>
void Bediene(std::function<void(D*)> aktion) {
    // Owned by the application: its deleteLater, posted inside the dialog's own
    // event loop, need not run once that loop has ended.
    auto* timer = new QTimer(qApp);
    const QDeadlineTimer frist(DialogFrist);
    QObject::connect(timer, &QTimer::timeout, [timer, aktion, frist] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<D*>(w)) {
            timer->stop();
            timer->deleteLater();
            aktion(d);
        } else if (frist.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog appeared, or another one";
            // A question without an answer for Esc ignores a close.
            if (auto* dlg = qobject_cast<QDialog*>(w)) dlg->reject();
            else if (w) w->close();
        }
    });
    timer->start(10);
}

using test::BedieneDateiDialog;

QStringList KnopfTexte(QMessageBox* box) {
    QStringList t;
    for (auto* b : box->buttons()) t << b->text();
    t.sort();
    return t;
}

QAbstractButton* Knopf(QMessageBox* box, const QString& text) {
    for (auto* b : box->buttons())
        if (b->text() == text) return b;
    return nullptr;
}

// Installs the Qt services for one test and puts the previous ones back.
class QtServicesTest : public ::testing::Test {
protected:
    Services vorher_ = Svc();
    QtServices& qt_ = InstallQtServices();
    ~QtServicesTest() override { Svc() = vorher_; }
};

TEST_F(QtServicesTest, InstallPutsEveryServiceInPlace) {
    EXPECT_EQ(Svc().msg, &qt_.msg);
    EXPECT_EQ(Svc().input, &qt_.input);
    EXPECT_EQ(Svc().fileDialog, &qt_.fileDialog);
    EXPECT_EQ(Svc().colorDialog, &qt_.colorDialog);
    EXPECT_EQ(Svc().fontDialog, &qt_.fontDialog);
    EXPECT_EQ(Svc().clipboard, &qt_.clipboard);
    EXPECT_EQ(Svc().help, &qt_.help);
    EXPECT_EQ(Svc().cursor, &qt_.cursor);
    EXPECT_EQ(Svc().sound, &qt_.sound);
    EXPECT_EQ(Svc().process, &qt_.process);
    EXPECT_EQ(Svc().printDialog, &qt_.printDialog);
}

TEST_F(QtServicesTest, MessageBoxShowsTextTitleIconAndTheButtonsOfTheStyle) {
    struct Fall {
        int style;
        QStringList knoepfe;
        QMessageBox::Icon symbol;
        const char* druecken;
        int antwort;
    } faelle[] = {
        {vbOKOnly, {"OK"}, QMessageBox::NoIcon, "OK", vbOK},
        {vbOKCancel + vbInformation, {"Abbrechen", "OK"}, QMessageBox::Information, "Abbrechen", vbCancel},
        {vbAbortRetryIgnore + vbCritical, {"&Abbrechen", "&Ignorieren", "&Wiederholen"}, QMessageBox::Critical,
         "&Ignorieren", vbIgnore},
        {vbYesNoCancel + vbQuestion, {"&Ja", "&Nein", "Abbrechen"}, QMessageBox::Question, "&Nein", vbNo},
        {vbYesNo + vbExclamation, {"&Ja", "&Nein"}, QMessageBox::Warning, "&Ja", vbYes},
        {vbRetryCancel, {"&Wiederholen", "Abbrechen"}, QMessageBox::NoIcon, "&Wiederholen", vbRetry},
    };
    for (const auto& f : faelle) {
        Bediene<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), "Ausführung nicht möglich");
            EXPECT_EQ(box->text(), "Zeile 1\nZeile <2>");
            EXPECT_EQ(box->icon(), f.symbol);
            EXPECT_EQ(KnopfTexte(box), f.knoepfe);
            if (auto* b = Knopf(box, f.druecken)) b->click();
            else box->close();
        });
        EXPECT_EQ(MsgBox("Zeile 1\r\nZeile <2>", f.style, "Ausführung nicht möglich"), f.antwort) << f.style;
    }
}

// A short text under a long title: the box is wide enough for the whole title
// beside the title bar's buttons.
TEST_F(QtServicesTest, AMessageBoxKeepsRoomForItsWholeTitle) {
    const std::string titel = " Parameter der generalisierten Zustandsgleichung ";
    int breite = 0;
    Bediene<QMessageBox>([&](QMessageBox* box) {
        breite = box->width();
        box->close();
    });
    MsgBox("Idealgasgleichung eingestellt", vbInformation, titel);
    QFont fett = QApplication::font();
    fett.setBold(true);
    EXPECT_GE(breite, QFontMetrics(fett).horizontalAdvance(QString::fromStdString(titel)) + kTitelleistenRand);
}

TEST_F(QtServicesTest, MessageBoxDefaultButtonAndEscapeAnswerLikeTheScriptedDouble) {
    const int styles[] = {vbOKOnly, vbOKCancel, vbYesNo + vbDefaultButton2, vbYesNoCancel + vbDefaultButton3,
                          vbAbortRetryIgnore + vbDefaultButton2};
    for (int style : styles) {
        Bediene<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        EXPECT_EQ(MsgBox("?", style, ""), ScriptedMessages::DefaultAnswer(style)) << style;
    }
    Bediene<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), kAnwendungsTitel);  // no title given
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(MsgBox("?", vbYesNoCancel, ""), vbCancel);
}

// A box without "Abbrechen" and with more than "OK" has no answer for Esc: Esc
// and the close box leave it open, and only one of its buttons answers it
// ("Jetzt speichern?" must not become "Nein"). A box with "Abbrechen", or with
// only "OK", answers both with that button.
TEST_F(QtServicesTest, EscAndTheCloseBoxAnswerOnlyABoxWithACancelOrOnlyOK) {
    enum class Weg { Esc, Schliessen };
    struct Fall {
        int style;
        const char* knopf;  // clicked when the box is still open; nullptr: it must have closed
        int antwort;
    } faelle[] = {
        {vbYesNo + vbQuestion, "&Ja", vbYes},
        {vbYesNo + vbDefaultButton2, "&Nein", vbNo},
        {vbAbortRetryIgnore, "&Wiederholen", vbRetry},
        {vbYesNoCancel, nullptr, vbCancel},
        {vbOKCancel, nullptr, vbCancel},
        {vbRetryCancel, nullptr, vbCancel},
        {vbOKOnly, nullptr, vbOK},
    };
    for (const Fall& f : faelle) {
        for (const Weg weg : {Weg::Esc, Weg::Schliessen}) {
            SCOPED_TRACE(testing::Message() << "style " << f.style << (weg == Weg::Esc ? ", Esc" : ", close box"));
            bool offen = false;
            Bediene<QMessageBox>([&](QMessageBox* box) {
                if (weg == Weg::Esc) {
                    // Where a user's key goes: to the button with the focus, then the box.
                    QWidget* fokus = box->focusWidget();
                    QTest::keyClick(fokus ? fokus : static_cast<QWidget*>(box), Qt::Key_Escape);
                } else {
                    box->close();
                }
                offen = box->isVisible();
                QAbstractButton* b = f.knopf ? Knopf(box, f.knopf) : nullptr;
                EXPECT_TRUE(b || !f.knopf) << f.knopf;
                if (offen && b) b->click();
                else if (offen) box->reject();  // it should have closed: the test goes on
            });
            EXPECT_EQ(MsgBox("Jetzt speichern?", f.style, "Programmende"), f.antwort);
            EXPECT_EQ(offen, f.knopf != nullptr) << "open after it";
        }
    }
}

TEST_F(QtServicesTest, InputBoxReturnsTheTextOrNothingOnCancel) {
    Bediene<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), " Datei-Kommentar (optional) ");
        EXPECT_EQ(d->labelText(), "Eingabe Kommentartext\n<Abbrechen> = kein Kommentar");
        EXPECT_EQ(d->textValue(), "alt");
        d->setTextValue("Methan, Messreihe 2");
        d->accept();
    });
    EXPECT_EQ(Svc().input->InputBox("Eingabe Kommentartext\r\n<Abbrechen> = kein Kommentar",
                                    " Datei-Kommentar (optional) ", "alt"),
              "Methan, Messreihe 2");
    Bediene<QInputDialog>([](QInputDialog* d) { d->reject(); });
    EXPECT_EQ(Svc().input->InputBox("x", "y", "alt"), std::nullopt);
}

// The project comment's box: its whole title beside the title bar's symbol and
// buttons, and the comment it proposes whole in the field, from its first
// character to its last; a comment longer than the desktop is wide keeps the
// box on the desktop.
TEST_F(QtServicesTest, AnInputBoxShowsItsWholeTitleAndItsWholeText) {
    const QString titel = QStringLiteral(" Datei-Kommentar (optional) ");
    const QString lang = QString::fromUtf8("Dampfdruck und Dichten von Propan, Messreihe März 2024 (Labor 3, Probe B)");
    struct Fall {
        QString text;
        bool ganz;  // fits the desktop's width
    } faelle[] = {{QStringLiteral("<>"), true}, {lang, true}, {QString(lang + QLatin1Char(' ')).repeated(12), false}};
    QFont fett = QApplication::font();
    fett.setBold(true);
    const int titelBreite = QFontMetrics(fett).horizontalAdvance(titel) + kTitelleistenRand;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.left(20).toStdString());
        Bediene<QInputDialog>([&](QInputDialog* d) {
            EXPECT_GE(d->width(), titelBreite);
            const QRect desktop = d->screen()->availableGeometry();
            EXPECT_LE(d->frameGeometry().width(), desktop.width());
            EXPECT_TRUE(desktop.contains(d->frameGeometry()));
            auto* feld = d->findChild<QLineEdit*>();
            ASSERT_NE(feld, nullptr);
            EXPECT_EQ(feld->text(), f.text);
            if (f.ganz) {
                // As the box shows it, the cursor behind the last character: the
                // first one is in view, at the field's left edge.
                feld->end(false);
                feld->grab();  // lays the text out as drawn
                const QRect innen = feld->contentsRect();
                const int mitte = innen.center().y();
                EXPECT_EQ(feld->cursorPositionAt(QPoint(innen.left() + 3, mitte)), 0);
                EXPECT_EQ(feld->cursorPositionAt(QPoint(innen.right() - 2, mitte)), f.text.size());
            }
            d->reject();
        });
        Svc().input->InputBox("Eingabe Kommentartext\r\n<Abbrechen> = kein Kommentar", titel.toStdString(),
                              f.text.toStdString());
    }
}

TEST(QtNameFilters, ClassicFilterTextsBecomeQtFilters) {
    EXPECT_EQ(QtNameFilters("QIRV-Projektdatei (*.QC6)|*.QC6"), QStringList{"QIRV-Projektdatei (*.QC6 *.qc6)"});
    EXPECT_EQ(QtNameFilters("Bitmap-file (*.BMP)|*.BMP|Alle Dateien (*.*)|*.*"),
              (QStringList{"Bitmap-file (*.BMP *.bmp)", "Alle Dateien (*)"}));
    EXPECT_EQ(QtNameFilters("X-Y-Daten|*.XY;*.lrg"), QStringList{"X-Y-Daten (*.XY *.xy *.lrg *.LRG)"});
    EXPECT_EQ(QtNameFilters("*.BAQ"), QStringList{"*.BAQ *.baq"});
    // The patterns once, also after a description whose bracket is left open.
    EXPECT_EQ(QtNameFilters("Datenbank (*.Q07)|*.Q07"), QStringList{"Datenbank (*.Q07 *.q07)"});
    EXPECT_EQ(QtNameFilters("Datenbank (*.Q07|*.Q07"), QStringList{"Datenbank (*.Q07 *.q07)"});
    EXPECT_TRUE(QtNameFilters("").isEmpty());
}

TEST_F(QtServicesTest, FileDialogOpensAndSavesWithTheRequestedSettings) {
    test::TempDir dir;
    test::WriteFile(dir / "Methan.QC6", "x");
    FileDialogRequest r;
    r.title = "Projekt laden";
    r.filter = "QIRV-Projektdatei (*.QC6)|*.QC6|Alle Dateien (*.*)|*.*";
    r.filterIndex = 2;
    r.initDir = (dir / "Methan.QC6").string();  // a file path: its folder
    r.fileMustExist = true;
    bool erstes = true;
    BedieneDateiDialog([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Projekt laden");
        EXPECT_EQ(d->directory().absolutePath(), QString::fromStdString(dir.str()));
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        if (erstes) {
            EXPECT_EQ(d->selectedNameFilter(), "Alle Dateien (*)");  // before our choice below
        }
        erstes = false;
        d->selectNameFilter("QIRV-Projektdatei (*.QC6 *.qc6)");
        d->selectFile(QString::fromStdString((dir / "Methan.QC6").string()));
        static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
    });
    auto a = Svc().fileDialog->Show(r);
    EXPECT_FALSE(a.cancelled);
    EXPECT_EQ(a.path, (dir / "Methan.QC6").string());
    EXPECT_EQ(a.filterIndex, 1);

    r = {};
    r.save = true;
    r.filter = "systemeigene BAQ-Datei (*.BAQ)|*.BAQ";
    r.defaultExt = ".BAQ";
    r.initDir = dir.str();
    BedieneDateiDialog([&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d->defaultSuffix(), "BAQ");
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");  // where the user types
        ASSERT_NE(name, nullptr);
        name->setText("neu");
        static_cast<QDialog*>(d)->accept();
    });
    a = Svc().fileDialog->Show(r);
    EXPECT_FALSE(a.cancelled);
    EXPECT_EQ(a.path, (dir / "neu.BAQ").string());

    BedieneDateiDialog([](QFileDialog* d) { d->reject(); });
    EXPECT_TRUE(Svc().fileDialog->Show(r).cancelled);
}

// An open dialog lists every file of its kind also under a name with a leading
// "." (the program writes a file under the name the user typed), and every
// file under "Alle Dateien": build/bildschirmfotos/dateidialog_alle_dateien.png.
TEST_F(QtServicesTest, AnOpenDialogListsHiddenFilesAndEveryFileUnderAllFiles) {
    test::TempDir dir;
    for (const char* n : {"a.XY", ".b.XY", "p.txt", ".werte"}) test::WriteFile(dir / n, "x");
    FileDialogRequest r;
    r.title = "(Kurven)punkte vom File laden";
    r.filter = std::string("x-y-Daten (*.XY)|*.XY") + AlleDateienFilter;
    r.initDir = dir.str();
    r.fileMustExist = true;
    QStringList xy, alle;
    BedieneDateiDialog([&](QFileDialog* d) {
        const QStringList namen = test::GelisteteNamen(d);
        if (d->selectedNameFilter() == "x-y-Daten (*.XY *.xy)") {
            if (!namen.contains("a.XY")) return;
            xy = namen;
            d->selectNameFilter("Alle Dateien (*)");
            return;
        }
        if (!namen.contains("p.txt")) return;
        alle = namen;
        const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
        std::filesystem::create_directories(ordner);
        EXPECT_TRUE(d->grab().save(QString::fromStdString((ordner / "dateidialog_alle_dateien.png").string())));
        d->reject();
    });
    EXPECT_TRUE(Svc().fileDialog->Show(r).cancelled);
    xy.sort();
    alle.sort();
    EXPECT_EQ(xy, (QStringList{".b.XY", "a.XY"}));
    EXPECT_EQ(alle, (QStringList{".b.XY", ".werte", "a.XY", "p.txt"}));
}

TEST_F(QtServicesTest, PrintDialogOffersOnlyTheRequestedChoices) {
    struct Fall {
        PrintDialogRequest anfrage;
    } faelle[] = {
        {{false, false, true}},
        {{true, true, true}},
    };
    for (const auto& f : faelle) {
        Bediene<QPrintDialog>([&](QPrintDialog* d) {
            EXPECT_EQ(d->testOption(QAbstractPrintDialog::PrintToFile), f.anfrage.allowPrintToFile);
            EXPECT_EQ(d->testOption(QAbstractPrintDialog::PrintSelection), f.anfrage.allowSelection);
            EXPECT_EQ(d->testOption(QAbstractPrintDialog::PrintPageRange), f.anfrage.allowPageRange);
            EXPECT_FALSE(d->testOption(QAbstractPrintDialog::PrintCurrentPage));
            d->reject();
        });
        const PrintDialogResult r = Svc().printDialog->Show(f.anfrage);
        EXPECT_TRUE(r.cancelled);
        EXPECT_EQ(r.error, "");
    }
}

TEST_F(QtServicesTest, PrintDialogAcceptedGivesThePrinterOrFileAndThePage) {
    Bediene<QPrintDialog>([](QPrintDialog* d) { d->accept(); });
    const PrintDialogResult r = Svc().printDialog->Show(PrintDialogRequest{false, false, true});
    EXPECT_FALSE(r.cancelled);
    EXPECT_NE(r.printerName.empty(), r.pdfFile.empty()) << r.printerName << " | " << r.pdfFile;
    EXPECT_GE(r.copies, 1);
    EXPECT_GT(r.pageWidthPt, 100);
    EXPECT_GT(r.pageHeightPt, 100);
}

TEST_F(QtServicesTest, PrintDialogWithoutAnyPrinterSaysSoInsteadOfOpening) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this system has a printer";
    const PrintDialogResult r = Svc().printDialog->Show(PrintDialogRequest{});
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.error, QtPrintDialog::KeinDruckerText);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtServicesTest, TheDefaultPrinterIsAnsweredWithoutADialog) {
    PrintDialogRequest anfrage;
    anfrage.defaultPrinter = true;
    const PrintDialogResult r = Svc().printDialog->Show(anfrage);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull()) {
        EXPECT_TRUE(r.cancelled);
        EXPECT_EQ(r.error, QtPrintDialog::KeinDruckerText);
    } else {
        EXPECT_FALSE(r.cancelled);
        EXPECT_EQ(r.printerName, standard.printerName().toStdString());
    }
}

TEST_F(QtServicesTest, ColourDialogSpeaksTheProgramsColourValues) {
    Bediene<QColorDialog>([](QColorDialog* d) {
        EXPECT_EQ(d->currentColor(), QColor(255, 0, 0));  // 0x0000FF is red
        d->setCurrentColor(QColor(0, 128, 255));
        d->accept();
    });
    EXPECT_EQ(Svc().colorDialog->ChooseColor(0x0000FF), 0xFF8000u);
    Bediene<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_EQ(Svc().colorDialog->ChooseColor(0), std::nullopt);
}

TEST_F(QtServicesTest, FontDialogTakesAndGivesTheFontSpec) {
    // The dialog offers the styles a family has: take one with bold and italic.
    QString familie, kursiv;
    for (const QString& fam : QFontDatabase::families()) {
        const QStringList st = QFontDatabase::styles(fam);
        for (const char* k : {"Italic", "Oblique"})
            if (st.contains("Bold") && st.contains(k)) kursiv = k;
        if (!kursiv.isEmpty()) {
            familie = fam;
            break;
        }
    }
    if (familie.isEmpty()) GTEST_SKIP() << "no font family with bold and italic styles";
    FontSpec f;
    f.name = familie.toStdString();
    f.size = 12;
    f.bold = true;
    Bediene<QFontDialog>([&](QFontDialog* d) {
        EXPECT_EQ(d->currentFont().family(), familie);
        EXPECT_TRUE(d->currentFont().bold());
        EXPECT_EQ(d->currentFont().pointSizeF(), 12);
        d->setCurrentFont(QFontDatabase::font(familie, kursiv, 14));
        d->accept();
    });
    auto r = Svc().fontDialog->ChooseFont(f);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->italic);
    EXPECT_FALSE(r->bold);
    EXPECT_EQ(r->size, 14);
    EXPECT_EQ(r->name, f.name);
    Bediene<QFontDialog>([](QFontDialog* d) { d->reject(); });
    EXPECT_EQ(Svc().fontDialog->ChooseFont(f), std::nullopt);
}

TEST_F(QtServicesTest, ClipboardCarriesText) {
    Svc().clipboard->SetText("T\tp\r\n273.15\t101.325");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "T\tp\r\n273.15\t101.325");
    EXPECT_EQ(Svc().clipboard->GetText(), "T\tp\r\n273.15\t101.325");
    Svc().clipboard->Clear();
    EXPECT_EQ(Svc().clipboard->GetText(), "");
}

TEST_F(QtServicesTest, HelpSaysThatNoHelpFileIsInstalled) {
    Svc().help->ShowTopic("/nirgends/QIRV_50.chm", 10380);  // no status callback: nothing happens
    std::string status;
    qt_.help.status = [&](const std::string& s) { status = s; };
    Svc().help->ShowTopic("/nirgends/QIRV_50.chm", 11124);
    EXPECT_EQ(status, "Keine Hilfedatei installiert (Hilfethema 11124)");
    Svc().help->CloseAll();
    qt_.help.status = nullptr;
}

TEST_F(QtServicesTest, WaitCursorIsTheOverrideCursor) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    SetHourglass();
    SetHourglass();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ResetHourglass();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    ResetHourglass();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Svc().cursor->AppPointer(), PointerDefault);

    Svc().cursor->SetAppPointer(2);
    Svc().cursor->SetAppPointer(PointerHourglass);  // changes, does not stack
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Svc().cursor->SetAppPointer(PointerDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
