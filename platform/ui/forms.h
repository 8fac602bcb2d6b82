#pragma once
// The window system every window of the program is built on.
//
// A window is a class derived from DefaultForm<itself> with exactly one default
// instance:
//
//     class frmQTextEdit : public ui::DefaultForm<frmQTextEdit> {
//     public:
//         static constexpr const char* Name = fensternamen::frmQTextEdit;
//         static constexpr ui::FormKind Kind = ui::FormKind::Window;
//         ...
//     };
//     frmQTextEdit::Instance().txtEditText->...   // loads the window if needed
//
// - Instance() creates and loads the window on first use: the constructor
//   builds the controls, then Form_Load runs. The window is not shown; Show()
//   or ShowModal() show it. Unload() runs Form_QueryUnload and Form_Unload,
//   takes the window off the list of loaded windows and destroys it; the next
//   Instance() loads a fresh one. Closing a window with its close box unloads it
//   the same way. Loaded() and platform::IsFormLoaded never load a window.
// - Geometry is in twips, 15 per pixel, kept in plain ints. Left/Top/Width/
//   Height are those of the outer window, title bar and border included; an MDI
//   child counts within the main window's MDI area, and so does a free window
//   while there is a main window (Left/Top from the MDI area's top-left corner).
// - Kinds: MDI children live in the main window's MDI area, windows are free
//   windows owned by the main window (transient for it, so that they stay in
//   front of it), top-level windows stand beside the main window as equals
//   (the one the user clicks comes in front; one that windows shown over the
//   main window covered comes back once they are closed), tool windows stay on
//   top of all windows.
//   ShowModal() shows a window modal and returns when it is hidden or unloaded.
// - A window opens wholly on the free part of its screen: Show() moves (and if
//   need be shrinks) a free window that its place would put partly off it, and
//   moves a child window that stands out of the MDI area into view, shrunk to
//   it when larger. Where a window's controls need more room than it then has
//   (a fixed layout on a small screen or in a large font), its content scrolls
//   inside it. Without a main window (tests of one window) a window stays
//   exactly where it is put.
// - Code that sets a control's value runs the control's handler the way the
//   user's action would: use Press / Select / SetChecked / SetText /
//   SetListIndex below, and connect click handlers to `clicked`, change
//   handlers to `textChanged`, list handlers to the current-index signals.
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/fensterlage.h"
#include "platform/forms.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QTextEdit;

namespace qirv::ui {

// The program's colour values are 0x00BBGGRR.
inline QColor VonBGR(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// ---- twips -----------------------------------------------------------------
inline constexpr int TwipsProPixel = 15;
int Px(int twips);  // rounded to the nearest pixel
int Twips(int px);
int ScreenWidthTwips();
int ScreenHeightTwips();

// Geometry of a control in twips, relative to its parent's client area.
// Widgets snap to whole pixels; a value set here reads back exactly as long as
// the widget still sits on the pixel it was put on.
int Left(const QWidget* w);
int Top(const QWidget* w);
int Width(const QWidget* w);
int Height(const QWidget* w);
void SetLeft(QWidget* w, int twips);
void SetTop(QWidget* w, int twips);
void SetWidth(QWidget* w, int twips);
void SetHeight(QWidget* w, int twips);
void Move(QWidget* w, int left, int top, int width, int height);

// The width in twips a button (command, check or option button) needs to show
// its caption, every line of it, in its own font with the style's margins and
// indicator. Fixed layouts widen their buttons to it: a desktop's font may be
// wider than the design's.
int KnopfTextBreite(const QAbstractButton* button);
// Widens `button` to KnopfTextBreite when it is narrower; its left edge stays.
void MindestensTextBreite(QAbstractButton* button);
// The width in twips a text box needs to show `text` whole, from its first
// character, in its own font (made bold with `fett`), with the style's frame
// and margins: a text wider than that Qt shows scrolled to its end.
int FeldTextBreite(const QLineEdit* field, const QString& text, bool fett = false);

// ---- control values that run handlers --------------------------------------
// A command button's value: its click handler runs at once (also when the
// button is hidden or disabled, as code pressing it intends).
void Press(QAbstractButton* button);
// Selecting an option button: its click handler runs when it was not selected.
void Select(QRadioButton* option);
// A check box's value: its click handler runs when the value changes.
void SetChecked(QCheckBox* box, bool on);
// A text: the change handler runs only when the new text differs.
void SetText(QLineEdit* field, const QString& text);
void SetText(QPlainTextEdit* field, const QString& text);
void SetText(QTextEdit* field, const QString& text);
// Selecting a list entry (-1 none): the click handler runs when the entry changes.
void SetListIndex(QListWidget* list, int index);
void SetListIndex(QComboBox* list, int index);

// ---- windows ---------------------------------------------------------------
enum class FormKind { MdiChild, Window, TopLevel, ToolWindow };

// Why a window is being unloaded (the values of the classic query-unload event).
enum class UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4 };

// Title bar and borders that a free window adds to its client area, in twips.
inline constexpr int RahmenBreite = 8 * TwipsProPixel;
inline constexpr int RahmenHoehe = 30 * TwipsProPixel;

// The free part of the desktop (without panels) that windows open on: that of
// the main window's screen, else of the window's own (primary when none).
QRect Arbeitsflaeche(const QWidget* fenster);
// A free window's outer rectangle on the desktop: its frame, counted with at
// least the title bar and borders above (before a window manager framed it).
QRect AussenRechteck(const QWidget* fenster);

class Form : public QWidget, public platform::LoadedForm {
    Q_OBJECT
public:
    ~Form() override;

    const std::string& FormName() const { return name_; }
    FormKind Kind() const { return kind_; }

    // Outer geometry in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);
    platform::TwipsPos Position() const { return {Left(), Top()}; }
    void SetPosition(const platform::TwipsPos& p) { Move(p.Left, p.Top); }
    // Start places suit a wide screen: a child window that would stand out on
    // the right of a narrower main window moves left into view.
    void LinksInSicht();
    // A child window that stands out below its MDI area (a laptop's 800 lines
    // less the bars) moves up, then gets lower with its sub-window's own frame,
    // its client area down to `mindestHoehe` twips.
    void HoeheInSicht(int mindestHoehe);

    QString Caption() const { return windowTitle(); }
    std::string FensterTitel() const override { return windowTitle().trimmed().toStdString(); }
    void SetCaption(const QString& caption);

    // Shows the window (modeless) and makes it the active one.
    void Show();
    // Shows the window modal, in the middle of the main window; returns when
    // it is hidden or unloaded.
    void ShowModal();
    void Hide();
    // The window's own visibility (also while the main window is hidden).
    bool Visible() const;
    // Runs the query-unload and unload handlers, then destroys the window.
    // False when a handler cancelled; true also when already unloaded.
    bool Unload(UnloadMode mode = UnloadMode::FormCode);
    bool UnloadFromCode() override { return Unload(UnloadMode::FormCode); }
    bool IsUnloaded() const { return unloaded_; }
    // Activates the window (an MDI child also brings the main window forward).
    void SetFocus();
    // A minimized window comes back as it stood before, maximized where it
    // was; any other stays as it is.
    void Wiederherstellen();
    void ZOrder();

    // Esc anywhere in the window presses the cancel button, Enter the default
    // button; Enter on a command button that has the focus presses that one.
    // Esc held down presses once: no window takes its key repeats.
    void SetCancelButton(QAbstractButton* button);
    void SetDefaultButton(QAbstractButton* button);

    // The outer widget: the MDI sub-window of an MDI child, else the window itself.
    QWidget* Frame() const;
    QMdiSubWindow* SubWindow() const { return sub_; }
    // The scroll area the window's content scrolls in, once the window had
    // less room than its controls need; nullptr before.
    QScrollArea* Rollbereich() const { return rolle_; }
    // The width in twips of its vertical scroll bar while that shows, else 0:
    // a window that keeps its own width adds it.
    int RollbalkenBreite() const;

    // How far down its client area the rows reach that the user works in (a
    // tool row, an input row), in pixels; a tool window opening beside the
    // window leaves them free with the title bar. 0: the window has none.
    virtual int ObereZeilen() const { return 0; }
    // What else the user reads in the window (a status line, the texts of a
    // chart), in its own pixels; such a tool window leaves them free too where
    // it can.
    virtual std::vector<QRect> Lesestellen() const { return {}; }
    // The width in pixels the window needs to show its menu bar and status
    // line whole; a child window opened narrower widens to it, as far as its
    // MDI area allows. 0: the window asks for none.
    virtual int Mindestbreite() const { return 0; }

signals:
    // The window was hidden or unloaded.
    void Closed();

protected:
    Form(std::string name, FormKind kind);

    virtual void Form_Load() {}
    virtual void Form_QueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
    virtual void Form_Unload(bool& /*cancel*/) {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Loads the window into `slot`: frame, list of loaded windows, Form_Load.
    void LoadInto(Form** slot);
    // A free window whose controls stand where its code puts them, not where
    // its size would: the window manager offers no resizing (a larger window
    // would show empty room, a smaller one cut its buttons) and draws a plain
    // border instead of a resize handle. Sizes its code sets still apply.
    void Groessenfest();
    // Where Left and Top count from on the screen, in pixels: the main
    // window's MDI area for a free window (none without a main window).
    QPoint Ursprung() const;

private:
    friend struct FormAccess;
    // An MDI child whose controls all lack the focus gives it to the control
    // that had it last, else to the first control in the tab order that can
    // take it: Esc and Enter reach the window only through one. The MDI
    // sub-window tries its first control alone, enabled or not (the fitting
    // window's "T-p-rho-Editor" is off without T-p-rho points), and else keeps
    // the focus itself or gives it to the scroll area, which pass no key on.
    void FokusAufBedienteil();
    // Before the window closes: the window the user worked in before it (a
    // child window's the child window) takes the keyboard; the free window
    // asked for, if any.
    QWidget* VorgaengerAktivieren();
    // The window hidden, the one the user worked in before it active.
    void Verbergen();
    void InSicht();
    void Detach();
    void ResizeClient(int widthTwips, int heightTwips);
    // The client size the window's code set: the content's while it scrolls.
    QSize Innengroesse() const;
    // A child window whose controls stand out of it: its content scrolls.
    void UeberstandRollen();
    // A free window of fixed size as large as `platz` allows, its content
    // scrolling where it is larger.
    void Einpassen(const QSize& platz);

    std::string name_;
    FormKind kind_;
    QMdiSubWindow* sub_ = nullptr;
    Form** slot_ = nullptr;
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> default_;
    bool unloaded_ = false;
    bool loading_ = false;
    bool groessenfest_ = false;
    QScrollArea* rolle_ = nullptr;
    QWidget* inhalt_ = nullptr;  // a free window's content while it scrolls
    bool rollt_ = false;         // while the content's size is being set
    // A child window's MDI sub-window, and what it passes on to the window.
    void InsUnterfenster();
    // A child window's state before it was minimized: its sub-window keeps none.
    Qt::WindowStates vorMinimiert_ = Qt::WindowNoState;
    // A child window's control that had the focus last.
    QPointer<QWidget> fokus_;
};

// Puts the tool window `werkzeug` (a free window) beside the shown window
// `fenster` it serves, off the title bar and working rows of that window and of
// the other open windows that have such rows, and then off what the user reads
// in `fenster` (platform::NebenDemFenster); it keeps its place where it covers
// none of them. Without a main window (tests of one window) it stays where it is.
void NebenDasFenster(Form& werkzeug, const Form& fenster);

// A rectangle for the placement rules of platform/fensterlage.h.
platform::Flaeche AlsFlaeche(const QRect& r);

// ---- windows by name ----------------------------------------------------------
// Code of a lower layer reaches a window of a later one by its name. Every
// window class registers its default instance when its file is part of the
// program (a window that nothing in the program refers to is left out by the
// linker and stays unknown here).
using FormInstance = Form& (*)();
// Called by DefaultForm; a second class under the same name is an error.
void RegisterFormClass(std::string_view name, FormInstance instance);
// The default instance of that window, loaded when it is not; nullptr when no
// class of that name is in the program.
Form* FormByName(std::string_view name);
// Whether a class of that window is in the program (never loads it).
bool HasFormClass(std::string_view name);
// Shows window `form` (loading it when needed) and presses its command button
// `button` (found by object name) as code pressing it does. False when the
// window is not in the program, or has no such button (it is loaded, not shown).
bool ShowAndPress(std::string_view form, std::string_view button);

// The class of a window with its default instance.
template <class F>
class DefaultForm : public Form {
public:
    // The default instance; loads it (without showing it) when it is not loaded.
    static F& Instance() {
        if (!slot_) {
            F* form = new F();
            form->LoadInto(&slot_);
        }
        return *static_cast<F*>(slot_);
    }
    // Whether the default instance is loaded. Never loads it.
    static bool Loaded() { return slot_ != nullptr; }
    // Unloads the default instance if it is loaded.
    static bool UnloadDefault() { return !slot_ || slot_->Unload(UnloadMode::FormCode); }

protected:
    DefaultForm() : Form(F::Name, F::Kind) { (void)registered_; }

private:
    static Form& AsForm() { return Instance(); }
    static inline Form* slot_ = nullptr;
    static inline const bool registered_ = (RegisterFormClass(F::Name, &AsForm), true);
};

// The loaded window of that name, or nullptr; never loads one. Lets code reach
// a window whose class it does not know (or that is built later).
Form* LoadedFormByName(std::string_view name);

// The window in an MDI sub-window, nullptr when it holds none.
Form* FensterIn(const QMdiSubWindow* sub);

// The main window registers itself: free windows belong to it and MDI children
// open in its MDI area. Without one (tests of single windows) MDI children open
// in a plain MDI area of their own.
void SetMainWindow(QWidget* window, QMdiArea* area);
QWidget* MainWindowWidget();
QMdiArea* MdiHost();

// The window a dialog belongs to, which it stands over: a modal window that is
// open; the one the dialog before belonged to, when a handler opens one dialog
// after another; the one the user works in; the one he worked in last that is
// still shown; else the main window. (While a dialog closes, the window system
// hands the focus back in its own time, maybe to the main window first: a
// second dialog would then stand beneath a window that stays on top.)
QWidget* DialogBesitzer();
// A dialog of `besitzer` has closed: a dialog opened before control returns to
// the event loop belongs to it as well.
void DialogGeschlossen(QWidget* besitzer);
// A modal window about to open while a window that stays on top is shown (a
// tool window such as the curve-parameter box) stays on top as well: the
// window manager would otherwise stand it, and the answer it waits for,
// beneath that window when it belongs to a window below it. Until it is hidden
// the other windows that stay on top (not the open modal ones) step down to
// the ordinary windows on the screen, so that a click on one cannot lift it
// over the modal window; their windowFlags() keep the hint. True when it set
// the flag (the caller clears it again on a window that outlives the dialog).
bool UeberObenBleibenden(QWidget& modal);

}  // namespace qirv::ui
