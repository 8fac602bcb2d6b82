#pragma once
// The main window: a multiple-document window with the menu bar, the tool bar
// with its strip (data lamp, diagnosis and first-steps buttons), the status bar
// with four panels and the MDI area in which the child windows open. Its load
// handler is the program's start-up; closing it by any means is the exit.
//
// Menus and tool bar are built from the tables in app/hauptmenue.h. The menu
// items, buttons and panels are reached by their names (Menu("mnuCalc(15)"),
// Knopf(8)) and, from code without a window, through platform::MainWindow().
// A handler is attached with Verbinde(...); until an item has one it stays
// disabled on screen, whatever its enabled state (which Enabled() reports).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/fensternamen.h"
#include "platform/mainwindow.h"
#include "platform/ui/forms.h"

namespace qirv {

class mdiQIRV : public ui::DefaultForm<mdiQIRV>, public platform::MainWindowControls {
public:
    static constexpr const char* Name = fensternamen::mdiQIRV;
    static constexpr ui::FormKind Kind = ui::FormKind::Window;
    static constexpr const char* Titel =
        "QIRV-6     thermodynamische Zustands- und Prozessberechnungen an Reinstoffsystemen";

    mdiQIRV();
    ~mdiQIRV() override;

    // ---- controls ----
    QMainWindow* Rahmen;
    QMdiArea* MDIArea;
    QToolBar* Toolbar1;
    QWidget* Streifen;  // tool-bar button 30: room for the strip below
    QLineEdit* txtAmpel;
    QPushButton* cmdDatenDiagnose;
    QPushButton* cmdErstnutzer;
    QStatusBar* StatusBar1;
    QLabel* Panel(int i) const { return panels_.at(static_cast<size_t>(i)); }

    // A menu item, separator or menu by its name; throws for an unknown name.
    QAction* Menu(std::string_view name) const;
    // The menu below a menu item (the menu bar's menus, submenus, the pop-ups).
    QMenu* Untermenue(std::string_view name) const;
    // Tool-bar button 1..32.
    QAction* Knopf(int index) const;

    // ---- handlers ----
    // Click of a menu item or of a strip control (cmdDatenDiagnose, cmdErstnutzer, txtAmpel).
    void Verbinde(std::string_view name, std::function<void()> handler);
    // Click of every item of a menu array ("mnuCalc"), with the item's index.
    void VerbindeFeld(std::string_view feld, std::function<void(int)> handler);
    // Opening of a menu or submenu.
    void VerbindeOeffnen(std::string_view name, std::function<void()> handler);
    // Command of a tool-bar button.
    void VerbindeKnopf(int index, std::function<void()> handler);
    // Runs the click handler of a menu item or strip control as a procedure
    // (whatever its enabled state); nothing when it has none yet.
    void RufeAuf(std::string_view name);

    // ---- MainWindowControls ----
    void SetEnabled(const std::string& control, bool on) override;
    bool Enabled(const std::string& control) const override;
    void SetPanelText(int panel, const std::string& text) override;
    std::string PanelText(int panel) const override;
    void SetLampColor(uint32_t color) override;
    uint32_t LampColor() const override { return lampe_; }
    void SetCaption(const std::string& item, const std::string& caption) override;
    std::string Caption(const std::string& item) const override;
    void SetVisible(const std::string& item, bool on) override;
    bool Visible(const std::string& item) const override;
    void SetChecked(const std::string& item, bool on) override;
    bool Checked(const std::string& item) const override;
    void PopupMenu(const std::string& menu) override;

    // ---- public procedures ----
    void aktualisiereBankAnzeige();
    // A passing note in the status bar (e.g. that no help file is installed).
    void ZeigeHinweis(const QString& text);
    void Toolbar1_ButtonClick(int index);
    void mnuData_Exit_Click();

    // How the program ends after the exit procedure (tests put a recorder here).
    static std::function<void()> ProgrammEnde;

protected:
    void Form_Load() override;  // MDIForm_Load
    void Form_Resize() override;
    void Form_QueryUnload(bool& cancel, ui::UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Eintrag {
        QAction* action = nullptr;
        QWidget* widget = nullptr;  // strip controls
        QMenu* menu = nullptr;
        bool aktiv = true;           // the enabled state code sets and reads
        bool hatHandler = false;
        std::function<void()> handler;
    };
    void BaueMenues();
    void BaueToolbar();
    void BaueStatusleiste();
    void Zeige(Eintrag& e);
    Eintrag& Finde(std::string_view name);
    const Eintrag& Finde(std::string_view name) const;
    void Abmelden();
    int ToolbarHoehe() const;

    std::map<std::string, Eintrag, std::less<>> eintraege_;
    std::array<QAction*, 33> knoepfe_{};
    std::array<bool, 33> knopfAktiv_{};
    std::map<int, std::function<void()>> knopfHandler_;
    std::array<QLabel*, 5> panels_{};
    uint32_t lampe_ = platform::vbButtonFace;
    bool beendet_ = false;
};

}  // namespace qirv
