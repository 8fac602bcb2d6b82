#pragma once
// The program's own file dialog for projects (*.QC6) and experimental data
// files (*.BAQ): drive, folder and file lists, a name field, a preview of the
// highlighted file's header with its editable comment, and a status bar naming
// the database in use. ZeigeDateiDialog shows it modal and returns the choice.
//
// The "drives" are the file-system roots and mount points. Browsing only reads:
// the preview of a project looks at the project's database without taking it
// into use, so nothing changes until a file is taken.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/fensternamen.h"
#include "platform/ui/forms.h"

namespace qirv {

// The folder list: the folders from the root down to its path, then the
// folders in it. A click highlights an entry; a double click opens it.
class Verzeichnisliste : public QListWidget {
    Q_OBJECT
public:
    explicit Verzeichnisliste(QWidget* parent);
    const std::string& Path() const { return pfad_; }
    // Shows `ordner` (throws std::filesystem::filesystem_error when it cannot be
    // read); emits PathChanged when the path differs.
    void SetPath(const std::string& ordner);
    // The folder of the highlighted entry (the path when none is highlighted).
    std::string Markiert() const;
    void Refresh();
signals:
    void PathChanged();

private:
    std::string pfad_;
};

// The file list: the files of its path that match its pattern.
class Dateiliste : public QListWidget {
    Q_OBJECT
public:
    explicit Dateiliste(QWidget* parent);
    const std::string& Path() const { return pfad_; }
    const std::string& Pattern() const { return muster_; }
    // Both throw std::filesystem::filesystem_error when the folder cannot be
    // read (path and list then stay as they were); emit their signal on a change.
    void SetPath(const std::string& ordner);
    void SetPattern(const std::string& muster);
    // The highlighted file's name, "" when none.
    std::string FileName() const;
    std::vector<std::string> Namen() const;
    void Refresh();
signals:
    void PathChange();
    void PatternChange();

private:
    void Fuelle(const std::string& ordner, const std::string& muster);
    std::string pfad_;
    std::string muster_ = "*.*";
};

class frmQCmnDlg : public ui::DefaultForm<frmQCmnDlg> {
    Q_OBJECT
public:
    static constexpr const char* Name = fensternamen::frmQCmnDlg;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;

    frmQCmnDlg();

    // Prepares the dialog, shows it modal and returns the choice (data/dateidialog.h).
    static void ZeigeDateiDialog(std::string& Pfad, std::string& Titel, std::string& Verzeichnis,
                                 const std::string& Filter, const std::string& Ueberschrift, bool& Abbruch);

    // ---- controls ----
    QWidget* pctFileOpen;
    QLabel* Label1;
    QLabel* lblOpenPath;
    QLabel* lblOpenFile;
    QLineEdit* txtOpenFile;
    QLineEdit* txtDatum;
    QPushButton* cmdReturn;
    QComboBox* drvOpenList;
    Verzeichnisliste* dirOpenList;
    Dateiliste* filOpenList;
    QGroupBox* fraViewStoff;
    QLabel* Label3;
    QLineEdit* Text1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label2;
    QLineEdit* Text2;
    QPushButton* cmdOpenOK;
    QPushButton* cmdOpenCancel;
    QStatusBar* StatusBar1;

    // "OPEN" while opening; a mode with "SAVE" would accept a name not in the list.
    std::string Modus;
    // "FALSE" once a file was taken; anything else means cancelled.
    std::string Ergebnis;

    // The roots and mount points the drive list offers.
    static std::vector<std::string> Laufwerke();

    // A step that fails is reported and tried once more, then given up.
    static constexpr int MaxVersuche = 2;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What each showing does (run by ZeigeDateiDialog just before the dialog
    // shows, as a modal dialog is activated only then).
    void Aktivierung();
    void drvOpenList_Change();
    void dirOpenList_Change();
    void filOpenList_Click();
    void filOpenList_DblClick();
    void filOpenList_KeyDown(int key);
    void filOpenList_PathChange();
    void filOpenList_PatternChange();
    void cmdOpenOK_Click();
    void cmdOpenCancel_Click();
    void cmdReturn_Click();
    void Text2_Change();

    // The file list takes a typed name: a pattern, a folder, or a file of the list.
    void SetzeDateiName(const std::string& text);
    // Runs `schritt`; a failure is shown (title: the caption), `zurueck` runs and
    // the step is tried again, at most MaxVersuche times in all.
    void Versuche(const std::function<void()>& schritt, const std::function<void()>& zurueck);
    void Melde(const std::string& text);
    void ZeigeLaufwerk(const std::string& laufwerk);
    std::string LaufwerkVon(const std::string& pfad) const;  // among the drives of the list
    void FaerbeLabel5(bool fehlt);
    void LeereVorschau();
    // The folder shown above the file list, shortened from the front to fit.
    void ZeigePfad(const std::string& pfad);
    void PassePfadAn();

    std::map<std::string, std::string> letzterOrdner_;  // by drive, as the drives keep their folder
    bool vorschau_ = false;                             // the preview fills the comment field
    std::string pfad_;                                  // the folder lblOpenPath shows
};

}  // namespace qirv
