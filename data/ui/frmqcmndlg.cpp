/*
 * Lets the user pick a project or data file: drive, folder and file list move together, and a
 * preview shows the header of the highlighted file. The lists signal only a real change of path,
 * and the handlers pass the new path on, so a change started in one list reaches the others and
 * then dies out. Steps that may meet an unreadable folder run in a bounded retry with a way back.
 * ZeigeDateiDialog sets pattern, folder and proposed name in that order, runs the window modally
 * and reads the outcome from Ergebnis, where "FALSE" stands for a file taken.
 */
#include "data/ui/frmqcmndlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cctype>
#include <filesystem>

#include "core/helpers.h"
#include "core/state.h"
#include "data/baq.h"
#include "data/dateiliste.h"
#include "data/dateiwerkzeug.h"
#include "data/datenbank.h"
#include "data/projekt.h"
#include "platform/fensternamen.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/ui/text.h"
#include "session/fensterpos.h"
#include "session/programm.h"
#include "session/sitzung.h"

namespace fs = std::filesystem;

namespace qirv {

namespace {

using datei::Gross;

using ui::Q;
using ui::S;

// The last three characters of a file name, upper-cased.
std::string Endung(const std::string& name) { return Gross(name.size() >= 3 ? name.substr(name.size() - 3) : name); }

// Joins work by plain concatenation after this: "/a" becomes "/a/", while "/" stays as it is, so
// that entries of the root do not come out as "//name". An empty folder gives "/".
std::string MitTrenner(const std::string& ordner) {
    return !ordner.empty() && ordner.back() == '/' ? ordner : ordner + "/";
}

// A text shown from its first character: the substance names of the list are
// padded with blanks, and a field scrolled to the end of such a text showed
// "asser" for " Wasser".
void ZeigeVonAnfang(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    feld->setCursorPosition(0);
}

// Design measures, twips.
constexpr int DesignBreite = 7400;
constexpr int DesignHoehe = 8000;
constexpr int KnopfBreite = 1440;
constexpr int FrameHoehe = 2400;
constexpr int ListenTop = 1100;

}  // namespace

// ---- folder list -------------------------------------------------------------------

Verzeichnisliste::Verzeichnisliste(QWidget* parent) : QListWidget(parent) {
    // Each entry carries its full path in UserRole, since the visible text is only an indented
    // name that could not be turned back into a path.
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A folder that cannot be read leaves the list where it was.
        try {
            SetPath(S(item->data(Qt::UserRole).toString()));
        } catch (const fs::filesystem_error& e) {
            platform::MsgBox(e.what(), platform::vbCritical, S(window()->windowTitle()));
        }
    });
}

// Rebuilds the list as the chain of folders down to `ordner`, followed by its subfolders. The new
// path is stored before the signal goes out, because the handlers read Path() at once and come
// back here with the same folder; that nested call finds no change and emits nothing, which ends
// the round.
void Verzeichnisliste::SetPath(const std::string& ordner) {
    const std::string neu = NormalerOrdner(ordner);
    const auto unter = UnterOrdner(neu);  // throws before anything changes
    const bool anders = neu != pfad_;
    pfad_ = neu;
    clear();
    const auto kette = OrdnerKette(pfad_);
    int tiefe = 0;
    for (const std::string& o : kette) {
        const std::string name = o == "/" ? "/" : DateiNameAusPfad(o);
        // Two blanks of indent for each level: with a chain of three folders these stand at 0, 2
        // and 4 blanks, and the subfolders below at 6. The parent argument also appends the item
        // to the list.
        auto* item = new QListWidgetItem(QString(tiefe * 2, ' ') + Q(name), this);
        item->setData(Qt::UserRole, Q(o));
        item->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        ++tiefe;
    }
    for (const std::string& u : unter) {
        auto* item = new QListWidgetItem(QString(tiefe * 2, ' ') + Q(u), this);
        item->setData(Qt::UserRole, Q(MitTrenner(pfad_) + u));
        item->setIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
    // The last folder of the chain is highlighted, not a subfolder, so Markiert() differs from the
    // path only after the user has chosen another entry. cmdOpenOK_Click relies on this
    // difference.
    setCurrentRow(static_cast<int>(kette.size()) - 1);
    if (anders) emit PathChanged();
}

// Full path of the highlighted entry. Without one it falls back to the folder shown, which callers
// then see as no other folder chosen.
std::string Verzeichnisliste::Markiert() const {
    const QListWidgetItem* item = currentItem();
    return item ? S(item->data(Qt::UserRole).toString()) : pfad_;
}

// Reads the same folder again; as the path stays equal, no PathChanged follows. Before the first
// SetPath there is nothing to read.
void Verzeichnisliste::Refresh() {
    if (!pfad_.empty()) SetPath(pfad_);
}

// ---- file list ---------------------------------------------------------------------

Dateiliste::Dateiliste(QWidget* parent) : QListWidget(parent) {}

// The names are read completely before the list is cleared, so an unreadable folder leaves the old
// entries standing. Refilling drops the highlight, and FileName() is empty until a row is chosen
// again.
void Dateiliste::Fuelle(const std::string& ordner, const std::string& muster) {
    const auto namen = DateienImOrdner(ordner, muster);  // throws before anything changes
    clear();
    for (const std::string& n : namen) addItem(Q(n));
}

// The path is taken over only after the list was filled, so that a throwing folder leaves path and
// entries matching each other. The signal comes last, when Path() already gives the new folder.
void Dateiliste::SetPath(const std::string& ordner) {
    const std::string neu = NormalerOrdner(ordner);
    Fuelle(neu, muster_);
    const bool anders = neu != pfad_;
    pfad_ = neu;
    if (anders) emit PathChange();
}

// Before a folder is set, the pattern is only stored and the first SetPath applies it. Later calls
// refill the list even when the pattern is the same, but only a different one is signalled.
void Dateiliste::SetPattern(const std::string& muster) {
    if (!pfad_.empty()) Fuelle(pfad_, muster);
    const bool anders = muster != muster_;
    muster_ = muster;
    if (anders) emit PatternChange();
}

// Empty when no row is highlighted; taking, deleting and commenting a file all use this as the
// sign that there is no file to act on.
std::string Dateiliste::FileName() const {
    const QListWidgetItem* item = currentItem();
    return item ? S(item->text()) : std::string();
}

std::vector<std::string> Dateiliste::Namen() const {
    std::vector<std::string> n;
    for (int i = 0; i < count(); ++i) n.push_back(S(item(i)->text()));
    return n;
}

void Dateiliste::Refresh() {
    if (!pfad_.empty()) Fuelle(pfad_, muster_);
}

// ---- the dialog ----------------------------------------------------------------------

std::vector<std::string> frmQCmnDlg::Laufwerke() {
    // The root is put in first and kept out of the sort below, so the list begins with it whatever
    // else is mounted. Volumes that are not ready or whose root is no folder are left out, and the
    // search drops a mount point reported twice, including "/" itself.
    std::vector<std::string> l{"/"};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady() || !QFileInfo(v.rootPath()).isDir()) continue;
        const std::string w = S(v.rootPath());
        if (std::find(l.begin(), l.end(), w) == l.end()) l.push_back(w);
    }
    std::sort(l.begin() + 1, l.end());
    return l;
}

// Builds the controls at their design positions and connects them at the end. Sizes that depend on
// the window are set again by Form_Resize, so a changed measure usually has to be changed there
// too.
frmQCmnDlg::frmQCmnDlg()
    : pctFileOpen(new QWidget(this)),
      Label1(new QLabel("Verz.", pctFileOpen)),
      lblOpenPath(new QLabel(pctFileOpen)),
      lblOpenFile(new QLabel("File", pctFileOpen)),
      txtOpenFile(new QLineEdit(pctFileOpen)),
      txtDatum(new QLineEdit(pctFileOpen)),
      cmdReturn(new QPushButton(pctFileOpen)),
      drvOpenList(new QComboBox(pctFileOpen)),
      dirOpenList(new Verzeichnisliste(pctFileOpen)),
      filOpenList(new Dateiliste(pctFileOpen)),
      fraViewStoff(new QGroupBox(" Projektinformation", this)),
      Label3(new QLabel("Stoff", fraViewStoff)),
      Text1(new QLineEdit(fraViewStoff)),
      Label4(new QLabel("Datenbank", fraViewStoff)),
      Label5(new QLabel(fraViewStoff)),
      Label6(new QLabel("exp. Daten", fraViewStoff)),
      Label7(new QLabel(fraViewStoff)),
      Label2(new QLabel("Dateikommentar (kann beim Abspeichern eines Projekts geändert werden)", fraViewStoff)),
      Text2(new QLineEdit(fraViewStoff)),
      cmdOpenOK(new QPushButton("OK, Laden", this)),
      cmdOpenCancel(new QPushButton("Abbrechen <Esc>", this)),
      StatusBar1(new QStatusBar(this)) {
    SetCaption("Standard Dialoge");
    for (auto [w, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {pctFileOpen, "pctFileOpen"}, {Label1, "Label1"}, {lblOpenPath, "lblOpenPath"},
             {lblOpenFile, "lblOpenFile"}, {txtOpenFile, "txtOpenFile"}, {txtDatum, "txtDatum"},
             {cmdReturn, "cmdReturn"}, {drvOpenList, "drvOpenList"}, {dirOpenList, "dirOpenList"},
             {filOpenList, "filOpenList"}, {fraViewStoff, "fraViewStoff"}, {Label3, "Label3"}, {Text1, "Text1"},
             {Label4, "Label4"}, {Label5, "Label5"}, {Label6, "Label6"}, {Label7, "Label7"}, {Label2, "Label2"},
             {Text2, "Text2"}, {cmdOpenOK, "cmdOpenOK"}, {cmdOpenCancel, "cmdOpenCancel"},
             {StatusBar1, "StatusBar1"}})
        w->setObjectName(name);
    cmdReturn->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    cmdReturn->setToolTip(" übergeordneter Ordner ");
    txtDatum->setReadOnly(true);
    Label2->setWordWrap(true);
    for (QPushButton* b : {cmdOpenOK, cmdOpenCancel}) {
        QFont f = b->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        b->setFont(f);
    }
    Text1->setReadOnly(true);
    StatusBar1->setSizeGripEnabled(false);
    // Filled before the signals are connected: the first entry added to an empty combo box becomes
    // the current one, and drvOpenList_Change would otherwise run in the middle of the
    // construction.
    for (const std::string& l : Laufwerke()) drvOpenList->addItem(Q(l));

    // Design positions; the resize handler sets the widths and heights that follow the window.
    ui::Move(Label1, 120, 150, 520, 255);
    ui::Move(lblOpenPath, 700, 150, DesignBreite - 2700, 255);
    ui::Move(lblOpenFile, 120, 650, 520, 255);
    ui::Move(txtOpenFile, 700, 620, DesignBreite - 2700, 330);
    ui::Move(txtDatum, 700 + DesignBreite - 2700 - 20, 620, 1332, 330);
    ui::Move(cmdReturn, ui::Left(txtDatum) + 100, 80, 480, 360);
    ui::Move(filOpenList, 120, ListenTop, 2640, 3240);
    ui::Move(drvOpenList, 2940, ListenTop, 2640, 330);
    // The folder list starts 300 lower to leave room for the drive list and is 300 shorter for it,
    // so both lists end level: 1100 + 300 + 2940 = 1100 + 3240 = 4340.
    ui::Move(dirOpenList, 2940, ListenTop + 300, 2640, 2940);
    // Both buttons as wide as the wider caption needs in the desktop's font.
    const int knopf = std::max({KnopfBreite, ui::KnopfTextBreite(cmdOpenOK), ui::KnopfTextBreite(cmdOpenCancel)});
    ui::Move(cmdOpenOK, DesignBreite - knopf - 360, ListenTop, knopf, 450);
    ui::Move(cmdOpenCancel, DesignBreite - knopf - 360, ListenTop + 560, knopf, 450);
    ui::Move(Label3, 120, 330, 1000, 255);
    ui::Move(Text1, 1150, 300, DesignBreite - 1750, 330);
    ui::Move(Label4, 120, 690, 1000, 255);
    ui::Move(Label5, 1150, 690, DesignBreite - 1750, 255);
    ui::Move(Label6, 120, 1010, 1000, 255);
    ui::Move(Label7, 1150, 1010, DesignBreite - 1750, 255);
    ui::Move(Label2, 120, 1330, DesignBreite - 750, 420);
    ui::Move(Text2, 120, 1780, DesignBreite - 750, 330);
    ui::Move(fraViewStoff, 0, DesignHoehe - FrameHoehe - 860, DesignBreite, FrameHoehe);
    // Form_Resize gives pctFileOpen the full window width, so it reaches under the buttons; they
    // have to lie above it to be seen and clicked.
    cmdOpenOK->raise();
    cmdOpenCancel->raise();

    connect(drvOpenList, &QComboBox::currentIndexChanged, this, [this] { drvOpenList_Change(); });
    connect(dirOpenList, &Verzeichnisliste::PathChanged, this, [this] { dirOpenList_Change(); });
    // Clearing or refilling the list can report row -1, for which there is no file to preview.
    connect(filOpenList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) filOpenList_Click();
    });
    connect(filOpenList, &QListWidget::itemDoubleClicked, this, [this] { filOpenList_DblClick(); });
    connect(filOpenList, &Dateiliste::PathChange, this, [this] { filOpenList_PathChange(); });
    connect(filOpenList, &Dateiliste::PatternChange, this, [this] { filOpenList_PatternChange(); });
    connect(cmdOpenOK, &QPushButton::clicked, this, [this] { cmdOpenOK_Click(); });
    connect(cmdOpenCancel, &QPushButton::clicked, this, [this] { cmdOpenCancel_Click(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    // The Delete key is caught in eventFilter, since the list is a separate widget and gets its
    // key events itself.
    filOpenList->installEventFilter(this);
    SetCancelButton(cmdOpenCancel);
    SetDefaultButton(cmdOpenOK);
    resize(ui::Px(DesignBreite - ui::RahmenBreite), ui::Px(DesignHoehe - ui::RahmenHoehe));
}

// The three path arguments go in as proposals and come back changed only when a file was taken;
// after a cancel the caller still has its old values. Titel is not read on the way in.
void frmQCmnDlg::ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis,
                                  const std::string& Filter, const std::string& Ueberschrift, bool& Abbruch) {
    frmQCmnDlg& d = Instance();
    // A dialog for opening; previews of projects or of data files.
    d.Modus = "OPEN";
    // Compared exactly and before the pattern is upper-cased by its handler, so the data-file
    // captions depend on the caller passing "*.BAQ" in capitals.
    const bool baq = Filter == "*.BAQ";
    d.fraViewStoff->setTitle(baq ? "Datei-Information" : "Projektinformation");
    d.Label4->setVisible(!baq);
    d.Label5->setVisible(!baq);
    // A failing step is skipped.
    d.SetCaption(Q(Ueberschrift));
    try {
        // Set before the folder, so that the folder change below already lists by the new pattern.
        // An empty filter shows files of every name by "*.*".
        d.filOpenList->SetPattern(Filter.empty() ? "*.*" : Filter);
    } catch (const fs::filesystem_error&) {
    }
    if (!Verzeichnis.empty()) {
        try {
            // SetPath throws before it changes the list, so with an unreadable folder the dialog
            // opens in the one shown last.
            d.dirOpenList->SetPath(Verzeichnis);
        } catch (const fs::filesystem_error&) {
        }
    }
    d.ZeigePfad(d.filOpenList->Path());
    // The dialog stays loaded between calls: nothing of the last file's
    // preview (a data file's, when a project is to be chosen) stays shown.
    d.LeereVorschau();
    // The proposed name as the file list has it: an upper-cased name, or one
    // not in the folder shown, would name a file that is not there.
    std::string name = d.filOpenList->Pattern();
    // Compared in upper case but taken in the list's own spelling: a proposed "WASSER.BAQ" finds
    // "Wasser.baq" and shows that. Without a match the field shows the pattern.
    if (!Pfad.empty()) {
        const std::string gesucht = Gross(DateiNameAusPfad(Pfad));
        for (const std::string& n : d.filOpenList->Namen())
            if (Gross(n) == gesucht) name = n;
    }
    d.txtOpenFile->setText(Q(name));
    d.pctFileOpen->setVisible(true);
    // It starts without a result.
    d.Ergebnis.clear();
    // After the proposed name, because it may highlight the current project or data file, and the
    // preview this starts then puts that file's name into the field.
    d.Aktivierung();
    d.ShowModal();
    if (!Loaded()) {  // closed by its close box: a cancel
        Abbruch = true;
        return;
    }
    // Only filOpenList_DblClick writes "FALSE"; Cancel hides the window and leaves the text empty
    // as it was cleared above. The word therefore means not cancelled.
    if (d.Ergebnis != "FALSE") {
        Abbruch = true;
    } else {
        Abbruch = false;
        // Taken from the file list, not from the text field, so the result is an entry that was
        // listed: folder "/a" and title "X.BAQ" give the path "/a/X.BAQ".
        Verzeichnis = d.filOpenList->Path();
        Titel = d.filOpenList->FileName();
        Pfad = MitTrenner(Verzeichnis) + Titel;
        d.Ergebnis.clear();
    }
    // It stays loaded for the next call.
    d.Hide();
}

void frmQCmnDlg::Form_Load() {
    SetPosition(FensterPos.PosCmnDlg);
    // The design width, or wider when the buttons need more room beside the
    // two lists (which take 2 / 2.8 of the width and 300 twips between them).
    const int knoepfe = ui::Width(cmdOpenCancel) + 360 + 300;
    // The lists take 2 / 2.8 of the width, so the remaining 2 / 7 must hold the buttons with their
    // margins, that is 3.5 times that room in all. Buttons of 1440 need 2100 and so about 7350,
    // and the design width of 7400 wins; from about 1455 on the window grows.
    SetWidth(std::max(DesignBreite, static_cast<int>(std::ceil(knoepfe / (1 - 2 / 2.8)))));
    SetHeight(DesignHoehe);
    txtDatum->clear();
    ui::SetWidth(txtDatum, 1332);
    cmdOpenOK->setEnabled(false);
    // The lists start in the program directory.
    try {
        dirOpenList->SetPath(Prog.ProgrammVerzeichnis.empty() ? fs::current_path().string()
                                                              : Prog.ProgrammVerzeichnis);
    } catch (const fs::filesystem_error&) {
        // The root stands in when the program directory cannot be read, so that both lists have a
        // path to begin with.
        dirOpenList->SetPath("/");
    }
}

// The counterpart of Form_Load, which places the window at this position the next time it is
// loaded.
void frmQCmnDlg::Form_QueryUnload(bool&, ui::UnloadMode) { FensterPos.PosCmnDlg = Position(); }

// Runs before each showing, as the window stays loaded and the database or the current file may
// have changed since the last one.
void frmQCmnDlg::Aktivierung() {
    // The database in use in the status bar.
    std::string bank;
    if (Bank.DatenbankTyp == 6) bank = Bank.PfadDatenbankQ06;
    if (Bank.DatenbankTyp == 7) bank = Bank.PfadDatenbankQ07;
    StatusBar1->showMessage(bank.empty() ? "aktive Datenbank:  keine"
                                         : Q("aktive Datenbank: " + KuerzePfad(bank, 45)));
    // The current project or data file, when it is in the list.
    const std::string muster = Gross(filOpenList->Pattern());
    // Only the project pattern and the data-file pattern have a current file to look for; for
    // other patterns nothing is highlighted.
    const std::string gesucht = muster == "*.QC6" ? Projekt.ProjektTitel : muster == "*.BAQ" ? BAQ.BAQTitel : "";
    if (gesucht.empty()) return;
    const auto namen = filOpenList->Namen();
    for (size_t i = 0; i < namen.size(); ++i) {
        if (Gross(namen[i]) != Gross(gesucht)) continue;
        // Highlighting runs the preview, also for the entry highlighted already.
        if (filOpenList->currentRow() == static_cast<int>(i))
            filOpenList_Click();
        else
            ui::SetListIndex(filOpenList, static_cast<int>(i));
        return;
    }
}

// Lays the window out in twips from its outer size. The order counts: several controls are placed
// by the position or size of one set just before, as txtDatum by txtOpenFile and cmdReturn by
// txtDatum.
void frmQCmnDlg::Form_Resize() {
    const int b = Width();
    const int h = Height();
    // The buttons on the right.
    ui::SetLeft(cmdOpenCancel, b - ui::Width(cmdOpenCancel) - 360);
    ui::SetLeft(cmdOpenOK, ui::Left(cmdOpenCancel));
    ui::SetWidth(fraViewStoff, b);
    // Fields and lists grow with the width, down to a width of 4000.
    if (b > 4000) {
        ui::SetWidth(txtOpenFile, b - 2700);
        ui::SetLeft(txtDatum, ui::Left(txtOpenFile) + ui::Width(txtOpenFile) - 20);
        ui::SetWidth(lblOpenPath, ui::Width(txtOpenFile));
        ui::SetLeft(cmdReturn, ui::Left(txtDatum) + 100);
        ui::SetWidth(Text1, b - 1750);
        ui::SetWidth(Label5, ui::Width(Text1));
        ui::SetWidth(Label7, ui::Width(Text1));
        ui::SetWidth(Text2, ui::Width(Text1) + 1000);
        ui::SetWidth(pctFileOpen, b);
        // At the design width of 7400 each list is 2642 wide; the folder list starts at 2942 and
        // ends at 5584, just left of buttons of 1440, which start at 5600.
        ui::SetWidth(filOpenList, static_cast<int>(b / 2.8));
        ui::SetLeft(dirOpenList, ui::Width(filOpenList) + 300);
        ui::SetWidth(dirOpenList, ui::Width(filOpenList));
        ui::SetLeft(drvOpenList, ui::Left(dirOpenList));
        ui::SetWidth(drvOpenList, ui::Width(filOpenList));
    } else {
        // Below the limit the window is set back to 4000, and the fields keep the widths they had
        // last. The height is held at 6000 in the same way further down.
        SetWidth(4000);
    }
    // Has to follow the new label width, since the path is shortened to the room the label has
    // now.
    PassePfadAn();
    // The file name row under the path.
    ui::SetTop(lblOpenFile, ui::Top(lblOpenPath) + 500);
    ui::SetTop(txtOpenFile, ui::Top(lblOpenFile));
    ui::SetTop(txtDatum, ui::Top(lblOpenFile));
    // The preview at the bottom.
    ui::SetTop(fraViewStoff, h - ui::Height(fraViewStoff) - 860);
    // The lists take the height left.
    if (h > 6000) {
        // At the design height of 8000 with the preview 2400 high, the panel gets 4540, the file
        // list 3240 and the folder list 2940, the same as the constructor's values. The panel ends
        // 200 above the preview.
        ui::SetHeight(pctFileOpen, h - ui::Height(fraViewStoff) - 1060);
        ui::SetHeight(filOpenList, ui::Height(pctFileOpen) - 1300);
        ui::SetHeight(dirOpenList, ui::Height(filOpenList) - 300);
    } else {
        SetHeight(6000);
    }
    // The status bar along the bottom edge.
    const int leiste = ui::Twips(StatusBar1->sizeHint().height());
    // Width() and Height() include the window frame, but child positions count inside it, so the
    // frame measures are taken off here.
    ui::Move(StatusBar1, 0, h - ui::RahmenHoehe - leiste, b - ui::RahmenBreite, leiste);
}

// ---- error handling ------------------------------------------------------------------

void frmQCmnDlg::Melde(const std::string& text) { platform::MsgBox(text, platform::vbCritical, S(Caption())); }

// Runs `schritt` until it passes, at most MaxVersuche times. Each failure is shown, then `zurueck`
// restores a state from which the next try can succeed; its own errors are swallowed so that they
// cannot end the loop. After the last failure it simply returns, so a caller that must know the
// outcome has to set a flag at the end of its step.
void frmQCmnDlg::Versuche(const std::function<void()>& schritt, const std::function<void()>& zurueck) {
    for (int versuch = 1; versuch <= MaxVersuche; ++versuch) {
        try {
            schritt();
            return;
        } catch (const std::exception& e) {
            Melde(e.what());
            try {
                zurueck();
            } catch (const std::exception&) {
            }
        }
    }
}

// ---- navigation ------------------------------------------------------------------------

// Shows `laufwerk` in the drive list. A drive keeps the folder last shown on it,
// so showing the drive of the folder in use leaves that folder where it is.
void frmQCmnDlg::ZeigeLaufwerk(const std::string& laufwerk) {
    // Selecting another entry runs drvOpenList_Change at once, which looks up letzterOrdner_.
    // Callers that want a certain folder to stay must therefore enter it there before calling
    // this.
    const int i = drvOpenList->findText(Q(laufwerk));
    if (i >= 0)
        ui::SetListIndex(drvOpenList, i);
    else if (!laufwerk.empty()) {
        drvOpenList->addItem(Q(laufwerk));
        ui::SetListIndex(drvOpenList, drvOpenList->count() - 1);
    }
}

// Goes to the folder last shown on the chosen drive, or to its root on the first visit. When that
// fails, the way back selects the drive of the folder still shown, and the next try reads that
// drive from the box and passes.
void frmQCmnDlg::drvOpenList_Change() {
    Versuche(
        [this] {
            const std::string laufwerk = S(drvOpenList->currentText());
            auto it = letzterOrdner_.find(laufwerk);
            dirOpenList->SetPath(it != letzterOrdner_.end() ? it->second : laufwerk);
        },
        [this] {
            const std::string zurueck = LaufwerkVon(dirOpenList->Path());
            // Entered before the drive is shown, because the nested change handler reads it;
            // otherwise it would jump to an older folder or the drive's root.
            letzterOrdner_[zurueck] = dirOpenList->Path();
            ZeigeLaufwerk(zurueck);
        });
}

// Keeps the full path beside the shortened text, so that a wider window can show more of it again.
void frmQCmnDlg::ZeigePfad(const std::string& pfad) {
    pfad_ = pfad;
    PassePfadAn();
}

void frmQCmnDlg::PassePfadAn() {
    // A deep folder or a wide font would run past the label: leading folders
    // give way first, so that the folder the list shows stays readable.
    const QFontMetrics fm(lblOpenPath->font());
    const int platz = lblOpenPath->contentsRect().width();
    const int laenge = static_cast<int>(pfad_.size());
    // Counts down from the longest form, so the first text that fits is also the fullest. A path
    // of 100 bytes starts at 60, one of 45 at 45. The fallback below cuts by pixels when even the
    // shortest form is too wide, and serves an empty path as well.
    for (int n = std::min(laenge, 60); n > 0; --n) {
        const QString t = Q(KuerzePfad(pfad_, n));
        if (fm.horizontalAdvance(t) <= platz) {
            lblOpenPath->setText(t);
            return;
        }
    }
    lblOpenPath->setText(fm.elidedText(Q(KuerzePfad(pfad_, 1)), Qt::ElideLeft, platz));
}

void frmQCmnDlg::dirOpenList_Change() {
    Versuche(
        [this] {
            filOpenList->SetPath(dirOpenList->Path());
            ZeigePfad(dirOpenList->Path());
            // A new folder leaves no file chosen, so the pattern replaces the name of a file from
            // the folder before.
            txtOpenFile->setText(Q(filOpenList->Pattern()));
        },
        [this] { txtOpenFile->setFocus(); });
}

// Brings drive and folder list to the file list's folder. That matters when a typed path moved the
// file list first; when the folder list led, both calls find their value already set and nothing
// more is signalled.
void frmQCmnDlg::filOpenList_PathChange() {
    Versuche(
        [this] {
            const std::string pfad = filOpenList->Path();
            const std::string laufwerk = LaufwerkVon(pfad);
            letzterOrdner_[laufwerk] = pfad;
            ZeigeLaufwerk(laufwerk);
            dirOpenList->SetPath(pfad);
        },
        [this] {
            // The folder list throws before it changes, so its path is still the last one that
            // could be shown, and the file list is taken back to it.
            const std::string zurueck = dirOpenList->Path();
            letzterOrdner_[LaufwerkVon(zurueck)] = zurueck;
            ZeigeLaufwerk(LaufwerkVon(zurueck));
            filOpenList->SetPath(zurueck);
        });
}

// Keeps the pattern in capitals, as other methods compare it that way. Setting "*.baq" to "*.BAQ"
// signals a change and enters this method again, where the comparison is equal and ends it.
void frmQCmnDlg::filOpenList_PatternChange() {
    const std::string gross = Gross(filOpenList->Pattern());
    if (gross == filOpenList->Pattern()) return;
    try {
        filOpenList->SetPattern(gross);
    } catch (const fs::filesystem_error&) {
    }
}

void frmQCmnDlg::cmdReturn_Click() {
    const std::string oben = UebergeordneterOrdner(dirOpenList->Path());
    if (oben == dirOpenList->Path()) return;  // at the root
    try {
        // A parent folder that cannot be read leaves the lists where they are, without a message.
        dirOpenList->SetPath(oben);
    } catch (const fs::filesystem_error&) {
    }
}

// ---- preview -----------------------------------------------------------------------------

// The database line: black and plain, or red and bold for a database that is missing.
void frmQCmnDlg::FaerbeLabel5(bool fehlt) {
    QPalette pal = Label5->palette();
    pal.setColor(QPalette::WindowText, fehlt ? QColor(255, 50, 50) : QColor(Qt::black));
    Label5->setPalette(pal);
    QFont f = Label5->font();
    f.setBold(fehlt);
    Label5->setFont(f);
}

// Offers the entries of the drive box, including those ZeigeLaufwerk added, as the candidates. The
// qualified call is needed because the plain name would find this method instead of the free
// function.
std::string frmQCmnDlg::LaufwerkVon(const std::string& pfad) const {
    std::vector<std::string> laufwerke;
    for (int i = 0; i < drvOpenList->count(); ++i) laufwerke.push_back(S(drvOpenList->itemText(i)));
    return qirv::LaufwerkVon(pfad, laufwerke);
}

// The flag keeps Text2_Change quiet: clearing the comment field would otherwise store an empty
// comment for the current project or data file. The file name goes too, so callers set it
// afterwards.
void frmQCmnDlg::LeereVorschau() {
    vorschau_ = true;
    for (QLineEdit* t : {txtOpenFile, txtDatum, Text1, Text2}) t->clear();
    vorschau_ = false;
    Label5->clear();
    Label7->clear();
}

// Runs for each newly highlighted row and shows the file's header. OK is enabled first for any
// type, and only the project branch may take that back.
void frmQCmnDlg::filOpenList_Click() {
    // The name taken, no preview yet.
    txtDatum->clear();
    cmdOpenOK->setEnabled(true);
    txtOpenFile->setText(Q(DateiNameAusPfad(filOpenList->FileName())));
    std::string voll = MitTrenner(filOpenList->Path()) + S(txtOpenFile->text());
    const std::string endung = Endung(S(txtOpenFile->text()));
    // The header goes into the fields only: the comment is taken over when the
    // file is taken or when the user edits it.
    vorschau_ = true;
    if (endung == "BAQ") {
        // A data file: its header.
        std::string datum, name, cas, kommentar;
        // Starts at -1 to tell an unknown number from none: 0 is shown as "0 experimentelle
        // Punkte", a negative value leaves the label empty.
        int anzahl = -1;
        bool ok = false;
        LeseBAQKopf(voll, datum, name, cas, anzahl, kommentar, ok);
        if (ok) {
            if (!datum.empty()) txtDatum->setText(Q("  " + datum));
            ZeigeVonAnfang(Text1, Q(" " + name));
            Text2->setText(Q(kommentar));
            Label7->setText(anzahl >= 0 ? Q(std::to_string(anzahl) + " experimentelle Punkte") : QString());
        }
    } else if (endung == "QC6") {
        // A project: its header and its database.
        std::string datum, stoff, kommentar, bank, baqName;
        int anzahl = 0;
        bool bankOk = false, stoffOk = false;
        LeseProjektKopf(voll, datum, stoff, kommentar, bank, baqName, anzahl, bankOk, stoffOk);
        if (DatenbankArtAusPfad(bank) < 6) {
            // An old database kind (the reader has said so), or no header at all.
            cmdOpenOK->setEnabled(false);
            Label5->setText(Q(bank));
            FaerbeLabel5(false);
            Label7->clear();
            Text1->clear();
            Text2->clear();
            // This early exit has to lower the flag as well, or later edits of the comment would
            // be ignored.
            vorschau_ = false;
            return;
        }
        // Date, substance and comment.
        if (!datum.empty()) txtDatum->setText(Q("  " + datum));
        Label5->clear();
        Label7->clear();
        ZeigeVonAnfang(Text1, Q(" " + stoff));
        Text2->setText(Q(kommentar));
        const std::string bankName = Gross(DateiNameAusPfad(bank));
        if (bankOk) {
            // Its database is read: the project's substance decides.
            FaerbeLabel5(false);
            Label5->setText(Q(bankName));
            cmdOpenOK->setEnabled(stoffOk);
        } else {
            // Its database is missing: a loaded database may stand in.
            FaerbeLabel5(true);
            Label5->setText(Q(" " + bankName + " nicht im QIRV-Arbeitsverzeichnis"));
            cmdOpenOK->setEnabled(Bank.DatenbankGeladen);
        }
        // Its data file and the number of points.
        std::string daten = baqName.empty() ? "(keine)" : baqName;
        // With 12 points and the file "X.BAQ" the line reads "X.BAQ  (12 exper. Punkte)"; without
        // points the bracket is left out.
        if (anzahl > 0) daten += "  (" + std::to_string(anzahl) + " exper. Punkte)";
        Label7->setText(Q(daten));
    }
    vorschau_ = false;
}

// Takes over what the user types, by the type of the highlighted file. While a preview fills the
// field, vorschau_ holds this back, so merely looking at a file changes no stored comment.
void frmQCmnDlg::Text2_Change() {
    if (vorschau_) return;
    const std::string endung = Endung(filOpenList->FileName());
    if (endung == "BAQ") BAQ.BAQKommentar = S(Text2->text());
    if (endung == "QC6") Projekt.ProjektKommentar = S(Text2->text());
}

// ---- taking a file -------------------------------------------------------------------------

void frmQCmnDlg::filOpenList_DblClick() {
    // The one place where a file is taken; OK and a typed name end here too. It needs a
    // highlighted row.
    if (filOpenList->FileName().empty()) return;
    txtOpenFile->setFocus();
    // The comment shown belongs to the file taken.
    const std::string endung = Endung(filOpenList->FileName());
    if (endung == "BAQ") BAQ.BAQKommentar = S(Text2->text());
    if (endung == "QC6") Projekt.ProjektKommentar = S(Text2->text());
    Hide();
    // ZeigeDateiDialog reads this after the modal run and then fetches folder and name from the
    // file list, so the highlight must not change in between.
    Ergebnis = "FALSE";
    platform::UnloadForm(fensternamen::frmQStoffWahl);
}

// Acts on a typed name: a pattern filters the list, a folder is entered, a listed file is taken.
// With "/a" shown, "sub\X.BAQ" becomes the folder "/a/sub/" and the name "X.BAQ". Blank input does
// nothing.
void frmQCmnDlg::SetzeDateiName(const std::string& eingabe) {
    std::string text = eingabe;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (text.empty()) return;
    std::replace(text.begin(), text.end(), '\\', '/');
    const size_t schnitt = text.find_last_of('/');
    std::string ordner = schnitt == std::string::npos ? std::string() : text.substr(0, schnitt + 1);
    const std::string name = schnitt == std::string::npos ? text : text.substr(schnitt + 1);
    if (!ordner.empty() && ordner.front() != '/') ordner = MitTrenner(filOpenList->Path()) + ordner;

    if (IstMuster(name)) {
        if (!ordner.empty()) filOpenList->SetPath(ordner);
        filOpenList->SetPattern(name);
        return;
    }
    const std::string ziel = (ordner.empty() ? MitTrenner(filOpenList->Path()) : ordner) + name;
    std::error_code ec;
    // A name is empty when the text ended in a slash, which means the folder itself. The error
    // code keeps the test from throwing; a target that cannot be examined counts as no folder and
    // is looked for as a file.
    if (name.empty() || fs::is_directory(ziel, ec)) {
        filOpenList->SetPath(name.empty() ? ordner : ziel);
        return;
    }
    if (!ordner.empty()) filOpenList->SetPath(ordner);
    const int i = FindeName(filOpenList->Namen(), name);
    // Not found: the window stays visible, and by that cmdOpenOK_Click knows that no file was
    // taken.
    if (i < 0) return;
    // The row is highlighted first, since filOpenList_DblClick takes whatever file the list has as
    // current.
    ui::SetListIndex(filOpenList, i);
    filOpenList_DblClick();
}

void frmQCmnDlg::cmdOpenOK_Click() {
    bool fertig = false;
    Versuche(
        [&] {
            cmdOpenOK->setFocus();
            // A highlighted subfolder is opened before the text is read. The folder change puts
            // the pattern into the field, so the pattern branch below runs and OK only enters the
            // folder without taking a file.
            if (dirOpenList->Markiert() != dirOpenList->Path()) dirOpenList->SetPath(dirOpenList->Markiert());
            const std::string name = S(txtOpenFile->text());
            // The file highlighted: taken as by a double click.
            if (!name.empty() && name == filOpenList->FileName()) {
                filOpenList_DblClick();
            } else {
                // Another name: looked for, or a pattern shown.
                const std::string muster = filOpenList->Pattern();
                if (Modus == "OPEN") SetzeDateiName(name);
                // Hidden by now means that SetzeDateiName took a file. Still visible, it has shown
                // a pattern or folder or found nothing, and the text typed decides which answer
                // follows.
                if (Visible()) {
                    if (name.find_first_of("?*") != std::string::npos) {
                        txtOpenFile->setText(Q(filOpenList->Pattern()));
                        txtOpenFile->setFocus();
                    } else if (Modus.find("SAVE") == std::string::npos) {
                        platform::MsgBox("Datei im QIRV-Verzeichnis nicht gefunden", platform::vbCritical,
                                         S(Caption()));
                        filOpenList->SetPattern(muster);
                        txtOpenFile->setFocus();
                    } else {
                        filOpenList_DblClick();
                    }
                }
            }
            // Set last, so it stays false when every try threw; Versuche gives no result of its
            // own.
            fertig = true;
        },
        [this] { txtOpenFile->setFocus(); });
    // The substance choice goes with a file taken.
    if (fertig) platform::UnloadForm(fensternamen::frmQStoffWahl);
}

void frmQCmnDlg::cmdOpenCancel_Click() {
    txtOpenFile->setFocus();
    // Ergebnis is left empty, which ZeigeDateiDialog takes as a cancel.
    Hide();
}

// ---- keys ------------------------------------------------------------------------------------

void frmQCmnDlg::filOpenList_KeyDown(int key) {
    // Deletes the highlighted file after a question whose preset answer is No, so that a quick
    // Enter deletes nothing.
    if (key != Qt::Key_Delete) return;
    const std::string name = filOpenList->FileName();
    if (name.empty()) return;
    if (platform::MsgBox("File " + name + " wirklich löschen?",
                         platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                         "Löschen von Dateien bestätigen") != platform::vbYes)
        return;
    std::string fehler;
    if (!LoescheDatei(MitTrenner(dirOpenList->Path()) + name, fehler)) {
        Melde(fehler);
        return;
    }
    try {
        filOpenList->Refresh();
    } catch (const fs::filesystem_error& e) {
        Melde(e.what());
    }
    // The deleted file's header and name must not stay on show. This runs even when the list could
    // not be read again.
    LeereVorschau();
}

// Returning true ends the handling of Delete here, so the list never sees that key; other keys go
// on to it through the base class.
bool frmQCmnDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filOpenList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            filOpenList_KeyDown(key);
            return true;
        }
    }
    return ui::DefaultForm<frmQCmnDlg>::eventFilter(watched, event);
}

void frmQCmnDlg::keyPressEvent(QKeyEvent* event) {
    // Enter presses OK only while it can be pressed.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !cmdOpenOK->isEnabled()) return;
    ui::DefaultForm<frmQCmnDlg>::keyPressEvent(event);
}

}  // namespace qirv
