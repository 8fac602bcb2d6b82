#include "editors/ui/datengrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "calcsetup/ui/steuerelemente.h"
#include "platform/ui/forms.h"

namespace qirv::ui {

namespace {

// The program's key codes of the keys it knows, with Qt's keys.
struct TastenPaar {
    int code;
    int qt;
};
constexpr TastenPaar kTasten[] = {
    {8, Qt::Key_Backspace}, {9, Qt::Key_Tab},       {13, Qt::Key_Return},   {13, Qt::Key_Enter},
    {16, Qt::Key_Shift},    {17, Qt::Key_Control},  {18, Qt::Key_Alt},      {27, Qt::Key_Escape},
    {32, Qt::Key_Space},    {33, Qt::Key_PageUp},   {34, Qt::Key_PageDown}, {35, Qt::Key_End},
    {36, Qt::Key_Home},     {37, Qt::Key_Left},     {38, Qt::Key_Up},       {39, Qt::Key_Right},
    {40, Qt::Key_Down},     {45, Qt::Key_Insert},   {46, Qt::Key_Delete},   {107, Qt::Key_Plus},
    {109, Qt::Key_Minus},   {110, Qt::Key_Period},  {188, Qt::Key_Comma},   {190, Qt::Key_Period},
};

int TastenCode(int qt) {
    if (qt >= Qt::Key_A && qt <= Qt::Key_Z) return 'A' + (qt - Qt::Key_A);
    if (qt >= Qt::Key_0 && qt <= Qt::Key_9) return '0' + (qt - Qt::Key_0);
    if (qt >= Qt::Key_F1 && qt <= Qt::Key_F12) return 112 + (qt - Qt::Key_F1);
    for (const TastenPaar& t : kTasten)
        if (t.qt == qt) return t.code;
    return 0;
}

int QtTaste(int code) {
    if (code >= 'A' && code <= 'Z') return Qt::Key_A + (code - 'A');
    if (code >= '0' && code <= '9') return Qt::Key_0 + (code - '0');
    if (code >= 112 && code <= 123) return Qt::Key_F1 + (code - 112);
    for (const TastenPaar& t : kTasten)
        if (t.code == code) return t.qt;
    return 0;
}

int ShiftZustand(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? DatenGrid::Umschalt : 0) | (m & Qt::ControlModifier ? DatenGrid::Strg : 0) |
           (m & Qt::AltModifier ? DatenGrid::Alt : 0);
}

int MausKnopf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return DatenGrid::Links;
        case Qt::RightButton: return DatenGrid::Rechts;
        case Qt::MiddleButton: return DatenGrid::Mitte;
        default: return 0;
    }
}

Qt::Alignment QtAusrichtung(int code) {
    static constexpr Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (code < 0 || code > 8) return Qt::AlignLeft | Qt::AlignVCenter;
    return h[code / 3] | v[code % 3];
}

uint32_t AlsBGR(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

constexpr uint32_t Weiss = 0xFFFFFF;

// The window a widget belongs to for the keyboard: its child window in an MDI
// area, else its top-level window.
const QWidget* GridTastaturFenster(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w)) return w;
    return nullptr;
}

// Program writes raise no event.
class Schreiben {
public:
    explicit Schreiben(int& zaehler) : z_(zaehler) { ++z_; }
    ~Schreiben() { --z_; }
    Schreiben(const Schreiben&) = delete;
    Schreiben& operator=(const Schreiben&) = delete;

private:
    int& z_;
};

}  // namespace

// The in-place editor: a line edit whose typed characters pass the grid's
// BeiEditTaste first.
class ZellEditor : public QStyledItemDelegate {
public:
    explicit ZellEditor(DatenGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            grid_->editor_ = e;
            grid_->editZeile_ = index.row();
            grid_->editSpalte_ = index.column();
            grid_->editVorher_ = index.data().toString();
        }
        return w;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // What the user typed stays while the program paints or writes the
        // cell (a colour comes to the editor as a change of the cell).
        if (auto* e = qobject_cast<QLineEdit*>(editor); e && e->isModified()) return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        // Left with its window, the cell stays open as the user left it; the
        // line edit still sees the focus going.
        if (editor && event->type() == QEvent::FocusOut && grid_->BleibtOffen()) return false;
        if (editor && event->type() == QEvent::KeyPress && grid_->BeiEditTaste) {
            auto* k = static_cast<QKeyEvent*>(event);
            // Ctrl+A, copy, paste and undo mean in a cell what they mean in any text box.
            if (IstBearbeitungsTaste(k)) return QStyledItemDelegate::eventFilter(object, event);
            const int code = ZeichenCode(k);
            if (code != 0) {
                int neu = code;
                grid_->BeiEditTaste(grid_->editZeile_, grid_->editSpalte_, neu);
                if (neu == 0) return true;
                if (neu != code) {
                    if (neu >= 32) {
                        editor->insert(QString(QChar(neu)));
                    } else if (neu == 8) {
                        editor->backspace();
                    } else if (neu == 13) {
                        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                        return QStyledItemDelegate::eventFilter(object, &enter);
                    }
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    DatenGrid* grid_;
};

DatenGrid::DatenGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setItemDelegate(new ZellEditor(this));
    fokusWechsel_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) { EditorVerlassen(jetzt); });
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Texts change only by program or in-place editing (NachEdit comes when
        // the editor closes): what is left is the user's tick.
        if (schreibt_ || !IstBoolean(item->column()) || !NachEdit) return;
        NachEdit(item->row(), item->column());
    });
}

DatenGrid::~DatenGrid() {
    // The window going away moves the focus while the grid is half gone: the
    // focus handlers must not come back into it.
    disconnect(fokusWechsel_);
    if (editor_) editor_->removeEventFilter(itemDelegate());
}

// ---- shape --------------------------------------------------------------------

bool DatenGrid::IstBoolean(int spalte) const {
    return spalte >= 0 && spalte < static_cast<int>(datentyp_.size()) && datentyp_[spalte] == TypBoolean;
}

bool DatenGrid::IstFest(int zeile, int spalte) const { return zeile < festeZeilen_ || spalte < festeSpalten_; }

void DatenGrid::Gestalte(QTableWidgetItem* item, int zeile, int spalte) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IstBoolean(spalte)) {
        f |= Qt::ItemIsUserCheckable;
        if (!item->data(Qt::CheckStateRole).isValid()) item->setCheckState(Qt::Unchecked);
    } else if (!IstFest(zeile, spalte)) {
        f |= Qt::ItemIsEditable;
    }
    item->setFlags(f);
    const int code = spalte < static_cast<int>(ausrichtung_.size()) ? ausrichtung_[spalte] : LinksMitte;
    item->setTextAlignment(QtAusrichtung(code));
}

QTableWidgetItem* DatenGrid::Zelle(int zeile, int spalte) {
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= columnCount()) return nullptr;
    QTableWidgetItem* item = this->item(zeile, spalte);
    if (!item) {
        Schreiben s(schreibt_);
        item = new QTableWidgetItem;
        Gestalte(item, zeile, spalte);
        if (IstFest(zeile, spalte)) item->setBackground(palette().button());
        setItem(zeile, spalte, item);
    }
    return item;
}

void DatenGrid::GestalteAlle() {
    Schreiben s(schreibt_);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* it = item(r, c)) {
                Gestalte(it, r, c);
                if (IstFest(r, c)) it->setBackground(palette().button());
            } else {
                Zelle(r, c);
            }
        }
}

void DatenGrid::SetzeSpalten(int n) {
    n = std::max(0, n);
    setColumnCount(n);
    ausrichtung_.resize(static_cast<size_t>(n), LinksMitte);
    datentyp_.resize(static_cast<size_t>(n), 0);
    GestalteAlle();
}

void DatenGrid::SetzeFesteSpalten(int n) {
    festeSpalten_ = std::clamp(n, 0, columnCount());
    GestalteAlle();
}

void DatenGrid::SetzeFesteZeilen(int n) {
    festeZeilen_ = std::max(0, n);
    GestalteAlle();
}

void DatenGrid::SetzeAusrichtung(int spalte, int code) {
    if (spalte < 0 || spalte >= columnCount()) return;
    ausrichtung_[spalte] = code;
    Schreiben s(schreibt_);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, spalte)) it->setTextAlignment(QtAusrichtung(code));
}

int DatenGrid::SpaltenBreite(int spalte) const { return Twips(columnWidth(spalte)); }

void DatenGrid::SetzeSpaltenBreite(int spalte, int twips) {
    if (spalte < 0 || spalte >= columnCount()) return;
    if (breitenGrenze_ > 0) twips = std::min(twips, breitenGrenze_);
    setColumnWidth(spalte, Px(twips));
}

void DatenGrid::SetzeBreitenGrenze(int twips) {
    breitenGrenze_ = std::max(0, twips);
    if (breitenGrenze_ == 0) return;
    for (int c = 0; c < columnCount(); ++c)
        if (SpaltenBreite(c) > breitenGrenze_) setColumnWidth(c, Px(breitenGrenze_));
}

void DatenGrid::SetzeDatentyp(int spalte, int typ) {
    if (spalte < 0 || spalte >= columnCount()) return;
    datentyp_[spalte] = typ;
    GestalteAlle();
}

void DatenGrid::SetzeSchrift(const QString& name, int punkte) {
    QFont f(name, punkte);
    setFont(f);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
}

// ---- rows -----------------------------------------------------------------------

void DatenGrid::SetzeZeilen(int n) {
    const int alt = rowCount();
    {
        Schreiben s(schreibt_);
        setRowCount(std::max(0, n));
    }
    for (int r = alt; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) Zelle(r, c);
}

void DatenGrid::Leeren() { SetzeZeilen(0); }

void DatenGrid::ZeileAnfuegen(const std::string& text) {
    const int r = rowCount();
    SetzeZeilen(r + 1);
    Schreiben s(schreibt_);
    const QStringList teile = QString::fromStdString(text).split(QLatin1Char('\t'));
    for (int c = 0; c < std::min(static_cast<int>(teile.size()), columnCount()); ++c)
        if (!IstBoolean(c)) Zelle(r, c)->setText(teile[c]);
}

// ---- cursor ---------------------------------------------------------------------

int DatenGrid::Zeile() const {
    if (rowCount() == 0) return -1;
    const int r = currentRow();
    return r >= 0 ? r : std::min(festeZeilen_, rowCount() - 1);
}

int DatenGrid::Spalte() const {
    if (columnCount() == 0) return -1;
    const int c = currentColumn();
    return c >= 0 ? c : std::min(festeSpalten_, columnCount() - 1);
}

void DatenGrid::Setze(int zeile, int spalte) {
    Schreiben s(schreibt_);
    // Through the view, so that the user's Shift+arrow marks from here.
    setCurrentIndex(model()->index(zeile, spalte));
}

QItemSelectionModel::SelectionFlags DatenGrid::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    // A cursor the program moves takes the marking with it, whatever keys are held.
    if (schreibt_) return QItemSelectionModel::ClearAndSelect;
    return QTableWidget::selectionCommand(index, event);
}

void DatenGrid::SetzeZeile(int zeile) {
    if (zeile < 0 || zeile >= rowCount() || columnCount() == 0) return;
    Setze(zeile, Spalte());
}

void DatenGrid::SetzeSpalte(int spalte) {
    if (spalte < 0 || spalte >= columnCount() || rowCount() == 0) return;
    Setze(Zeile(), spalte);
}

void DatenGrid::WaehleZelle(int zeile, int spalte) {
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= columnCount()) return;
    Setze(zeile, spalte);
    scrollToItem(Zelle(zeile, spalte));
}

void DatenGrid::GibFokus() { setFocus(); }

// ---- the current cell --------------------------------------------------------------

QLineEdit* DatenGrid::OffenerEditor() const { return state() == EditingState ? editor_ : nullptr; }

std::string DatenGrid::Text() const { return ZellenText(Zeile(), Spalte()); }

void DatenGrid::SetzeText(const std::string& text) { SetzeZellenText(Zeile(), Spalte(), text); }

int DatenGrid::Haken() const { return ZellenHaken(Zeile(), Spalte()); }

void DatenGrid::SetzeHaken(int zustand) {
    if (zustand != Angehakt && zustand != NichtAngehakt) return;
    if (QTableWidgetItem* it = Zelle(Zeile(), Spalte())) {
        Schreiben s(schreibt_);
        it->setCheckState(zustand == Angehakt ? Qt::Checked : Qt::Unchecked);
    }
}

std::string DatenGrid::ZellenText(int zeile, int spalte) const {
    if (QLineEdit* e = OffenerEditor(); e && editZeile_ == zeile && editSpalte_ == spalte) return e->text().toStdString();
    const QTableWidgetItem* it = zeile >= 0 && spalte >= 0 ? item(zeile, spalte) : nullptr;
    return it && !IstBoolean(spalte) ? it->text().toStdString() : std::string();
}

void DatenGrid::SetzeZellenText(int zeile, int spalte, const std::string& text) {
    if (IstBoolean(spalte)) return;
    if (QTableWidgetItem* it = Zelle(zeile, spalte)) {
        Schreiben s(schreibt_);
        it->setText(QString::fromStdString(text));
    }
}

int DatenGrid::ZellenHaken(int zeile, int spalte) const {
    const QTableWidgetItem* it = zeile >= 0 && spalte >= 0 ? item(zeile, spalte) : nullptr;
    if (!it || !it->data(Qt::CheckStateRole).isValid()) return OhneHaken;
    return it->checkState() == Qt::Checked ? Angehakt : NichtAngehakt;
}

uint32_t DatenGrid::Hintergrund() const {
    const QTableWidgetItem* it = Zeile() >= 0 && Spalte() >= 0 ? item(Zeile(), Spalte()) : nullptr;
    if (!it || it->background().style() == Qt::NoBrush) return Weiss;
    return AlsBGR(it->background().color());
}

void DatenGrid::SetzeHintergrund(uint32_t farbe) { SetzeZellenHintergrund(Zeile(), Spalte(), farbe); }

void DatenGrid::SetzeZellenHintergrund(int zeile, int spalte, uint32_t farbe) {
    if (QTableWidgetItem* it = Zelle(zeile, spalte)) {
        Schreiben s(schreibt_);
        it->setBackground(VonBGR(farbe));
    }
}

// ---- the marked rectangle ------------------------------------------------------------

Markierung DatenGrid::Auswahl() const {
    Markierung m;
    const QList<QTableWidgetSelectionRange> bereiche = selectedRanges();
    if (bereiche.isEmpty()) {
        if (Zeile() < 0 || Spalte() < 0) return m;
        return {Zeile(), Spalte(), Zeile(), Spalte()};
    }
    m = {bereiche[0].topRow(), bereiche[0].leftColumn(), bereiche[0].bottomRow(), bereiche[0].rightColumn()};
    for (const QTableWidgetSelectionRange& b : bereiche) {
        m.ErsteZeile = std::min(m.ErsteZeile, b.topRow());
        m.ErsteSpalte = std::min(m.ErsteSpalte, b.leftColumn());
        m.LetzteZeile = std::max(m.LetzteZeile, b.bottomRow());
        m.LetzteSpalte = std::max(m.LetzteSpalte, b.rightColumn());
    }
    return m;
}

void DatenGrid::Markiere(int zeile1, int spalte1, int zeile2, int spalte2) {
    Schreiben s(schreibt_);
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(std::min(zeile1, zeile2), std::min(spalte1, spalte2),
                                                std::max(zeile1, zeile2), std::max(spalte1, spalte2)),
                     true);
}

void DatenGrid::SetzeEndZeile(int zeile) {
    if (zeile < 0 || zeile >= rowCount() || Zeile() < 0) return;
    const Markierung m = Auswahl();
    const int endSpalte = m.ErsteSpalte == Spalte() ? m.LetzteSpalte : m.ErsteSpalte;
    Markiere(Zeile(), Spalte(), zeile, endSpalte);
}

void DatenGrid::SetzeEndSpalte(int spalte) {
    if (spalte < 0 || spalte >= columnCount() || Zeile() < 0) return;
    const Markierung m = Auswahl();
    const int endZeile = m.ErsteZeile == Zeile() ? m.LetzteZeile : m.ErsteZeile;
    Markiere(Zeile(), Spalte(), endZeile, spalte);
}

std::string DatenGrid::AuswahlText() const {
    const Markierung m = Auswahl();
    ZellTexte zeilen;
    for (int r = m.ErsteZeile; r <= m.LetzteZeile; ++r) {
        auto& z = zeilen.emplace_back();
        for (int c = m.ErsteSpalte; c <= m.LetzteSpalte; ++c) {
            const QTableWidgetItem* it = item(r, c);
            z.push_back(it && !IstBoolean(c) ? it->text().toStdString() : std::string());
        }
    }
    return qirv::AuswahlText(zeilen);
}

void DatenGrid::SetzeAuswahlText(const std::string& text) {
    for (const ZellText& z : VerteileAuswahlText(text, Auswahl())) {
        if (IstBoolean(z.Spalte)) continue;
        QTableWidgetItem* it = Zelle(z.Zeile, z.Spalte);
        Schreiben s(schreibt_);
        it->setText(QString::fromStdString(z.Text));
    }
}

// ---- events -------------------------------------------------------------------------

void DatenGrid::NimmTaste(QKeyEvent* event, bool runter) {
    // Keys the in-place editor passes on are not the grid's.
    if (state() == EditingState) {
        if (runter)
            QTableWidget::keyPressEvent(event);
        else
            QTableWidget::keyReleaseEvent(event);
        return;
    }
    const auto& handler = runter ? BeiTasteRunter : BeiTasteHoch;
    int code = TastenCode(event->key());
    if (code != 0 && handler) {
        const int vorher = code;
        handler(code, ShiftZustand(event->modifiers()));
        if (code == 0) {
            event->accept();
            return;
        }
        if (code != vorher && QtTaste(code) != 0) {
            const bool buchstabe = code >= 'A' && code <= 'Z';
            const QString text = buchstabe ? QString(QChar(event->modifiers() & Qt::ShiftModifier ? code : code + 32))
                                 : code >= '0' && code <= '9' ? QString(QChar(code))
                                                              : QString();
            QKeyEvent neu(event->type(), QtTaste(code), event->modifiers(), text);
            if (runter)
                QTableWidget::keyPressEvent(&neu);
            else
                QTableWidget::keyReleaseEvent(&neu);
            event->setAccepted(neu.isAccepted());
            return;
        }
    }
    if (runter && (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
                   event->matches(QKeySequence::Cut))) {
        event->accept();
        return;
    }
    if (runter)
        QTableWidget::keyPressEvent(event);
    else
        QTableWidget::keyReleaseEvent(event);
}

void DatenGrid::keyPressEvent(QKeyEvent* event) { NimmTaste(event, true); }

void DatenGrid::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return QTableWidget::keyReleaseEvent(event);
    NimmTaste(event, false);
}

void DatenGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int knopf = MausKnopf(event->button());
    if (BeiMausRunter && knopf) BeiMausRunter(knopf, ShiftZustand(event->modifiers()), Twips(p.x()), Twips(p.y()));
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    linksGedrueckt_ = event->button() == Qt::LeftButton && itemAt(p) != nullptr;
    QTableWidget::mousePressEvent(event);
}

void DatenGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int knopf = MausKnopf(event->button());
    if (event->button() != Qt::RightButton) QTableWidget::mouseReleaseEvent(event);
    event->accept();
    if (BeiMausHoch && knopf) BeiMausHoch(knopf, ShiftZustand(event->modifiers()), Twips(p.x()), Twips(p.y()));
    const bool klick = event->button() == Qt::LeftButton && linksGedrueckt_;
    linksGedrueckt_ = false;
    if (klick && BeiKlick) BeiKlick();
}

void DatenGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

bool DatenGrid::Daneben(const QWidget* w) const {
    if (!w || (editor_ && editor_->isAncestorOf(w))) return false;
    if (w == this) return true;
    return w->isVisible() && !w->isAncestorOf(this) && GridTastaturFenster(w) == GridTastaturFenster(this);
}

bool DatenGrid::BleibtOffen() const {
    return !Daneben(QApplication::focusWidget());
}

void DatenGrid::EditorVerlassen(QWidget* jetzt) {
    QLineEdit* e = OffenerEditor();
    if (!e || !Daneben(jetzt)) return;
    // Another control of the window took the keyboard while the cell stood
    // open from before: it ends the edit as a move from the cell does.
    commitData(e);
    closeEditor(e, QAbstractItemDelegate::NoHint);
}

void DatenGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool unserer = editor == editor_;
    const int r = editZeile_, c = editSpalte_;
    if (unserer) editor_ = nullptr;
    QTableWidget::closeEditor(editor, hint);
    if (!unserer) return;
    // The text is committed before the editor closes; Esc commits nothing.
    const QTableWidgetItem* it = item(r, c);
    editGeaendert_ = it && it->text() != editVorher_;
    if (NachEdit) NachEdit(r, c);
}

}  // namespace qirv::ui
