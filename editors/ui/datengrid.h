#pragma once
// The data grid of the two point editors: a thin layer over QTableWidget that
// offers what the editors do with their grid, in the grid's own terms. Rows
// and columns count from 0; widths and positions are twips; there is one
// current cell (the cursor) and one marked rectangle that always holds it;
// colours are 0x00BBGGRR.
//
// - Code that moves the cursor, writes texts or check marks, adds rows or
//   marks cells raises no event; only the user's actions do.
// - Fixed columns (and rows) are never edited in place; the other cells are
//   edited by typing, double click or F2.
// - A Boolean column shows a check box in each row and no text; the user's
//   tick raises NachEdit(row, column).
// - Ctrl+C, Ctrl+V and Ctrl+X do nothing of their own: the editor does what it
//   wants with them in BeiTasteRunter.
// - A right click raises BeiMausRunter with button 2 and leaves cursor and
//   marking as they are.
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editors/auswahltext.h"

namespace qirv::ui {

class DatenGrid : public QTableWidget {
    Q_OBJECT
public:
    // Column alignment codes (the editors use 1).
    enum Ausrichtung { LinksOben = 0, LinksMitte = 1, LinksUnten = 2, MitteOben = 3, MitteMitte = 4, MitteUnten = 5,
                       RechtsOben = 6, RechtsMitte = 7, RechtsUnten = 8 };
    static constexpr int TypBoolean = 11;  // column data type with a check box in every row
    // Check state of a cell: 1 checked, 2 unchecked, 0 no check box.
    static constexpr int OhneHaken = 0, Angehakt = 1, NichtAngehakt = 2;
    // Shift state of key and mouse events, summed.
    static constexpr int Umschalt = 1, Strg = 2, Alt = 4;
    // Mouse buttons.
    static constexpr int Links = 1, Rechts = 2, Mitte = 4;

    explicit DatenGrid(QWidget* parent = nullptr);
    ~DatenGrid() override;

    // ---- shape ----
    int Spalten() const { return columnCount(); }
    void SetzeSpalten(int n);
    int FesteSpalten() const { return festeSpalten_; }
    void SetzeFesteSpalten(int n);
    int FesteZeilen() const { return festeZeilen_; }
    void SetzeFesteZeilen(int n);
    void SetzeAusrichtung(int spalte, int code);
    int SpaltenBreite(int spalte) const;
    void SetzeSpaltenBreite(int spalte, int twips);
    // No column gets wider than this (0: no bound).
    void SetzeBreitenGrenze(int twips);
    void SetzeDatentyp(int spalte, int typ);
    void SetzeSchrift(const QString& name, int punkte);

    // ---- rows ----
    int Zeilen() const { return rowCount(); }
    // New rows are empty; 0 empties the grid.
    void SetzeZeilen(int n);
    // Removes all rows and their contents.
    void Leeren();
    // Appends a row; the TAB-separated parts of `text` fill its cells from column 0.
    void ZeileAnfuegen(const std::string& text);

    // ---- cursor (moving it raises no event) ----
    // -1 while the grid has no row.
    int Zeile() const;
    int Spalte() const;
    void SetzeZeile(int zeile);
    void SetzeSpalte(int spalte);
    // The cell becomes current and is scrolled into view.
    void WaehleZelle(int zeile, int spalte);
    void GibFokus();

    // ---- the current cell ----
    // While the cell is edited in place: the text typed so far.
    std::string Text() const;
    void SetzeText(const std::string& text);
    int Haken() const;
    void SetzeHaken(int zustand);
    uint32_t Hintergrund() const;
    void SetzeHintergrund(uint32_t farbe);

    // ---- any cell, the cursor left where it is ----
    std::string ZellenText(int zeile, int spalte) const;
    void SetzeZellenText(int zeile, int spalte, const std::string& text);
    int ZellenHaken(int zeile, int spalte) const;
    void SetzeZellenHintergrund(int zeile, int spalte, uint32_t farbe);

    // ---- the marked rectangle ----
    Markierung Auswahl() const;
    // The marking runs from the current cell to this row (column).
    void SetzeEndZeile(int zeile);
    void SetzeEndSpalte(int spalte);
    // The marked cells' texts: cells by TAB, rows by CR LF.
    std::string AuswahlText() const;
    // Spreads a text over the marked rectangle from its first cell (one line
    // per row, one TAB-separated field per column, only inside the rectangle).
    void SetzeAuswahlText(const std::string& text);

    // ---- events ----
    std::function<void()> BeiKlick;
    // Key code (letters and digits as their capitals' codes, 46 Delete, 13
    // Enter ...) and shift state. Setting the code to 0 swallows the key.
    std::function<void(int& taste, int shift)> BeiTasteRunter;
    std::function<void(int& taste, int shift)> BeiTasteHoch;
    // Button, shift state, position in twips within the grid.
    std::function<void(int knopf, int shift, int x, int y)> BeiMausRunter;
    std::function<void(int knopf, int shift, int x, int y)> BeiMausHoch;
    // An in-place edit of the cell ended, or the user ticked a check box.
    std::function<void(int zeile, int spalte)> NachEdit;
    // Every character typed into the in-place editor, Enter too, before the
    // editor sees it: 0 swallows the key, another code replaces it.
    std::function<void(int zeile, int spalte, int& zeichen)> BeiEditTaste;

    // The open in-place editor, or nullptr.
    QLineEdit* OffenerEditor() const;
    // Whether the in-place edit that ended last left the cell with another
    // text than it had (an edit dropped with Esc leaves it as it was).
    bool EditGeaendert() const { return editGeaendert_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    friend class ZellEditor;
    QTableWidgetItem* Zelle(int zeile, int spalte);
    void Gestalte(QTableWidgetItem* item, int zeile, int spalte) const;
    void GestalteAlle();
    bool IstBoolean(int spalte) const;
    bool IstFest(int zeile, int spalte) const;
    void Setze(int zeile, int spalte);
    void Markiere(int zeile1, int spalte1, int zeile2, int spalte2);
    void NimmTaste(QKeyEvent* event, bool runter);
    // A control the user moves to beside the cell edited in place: the grid
    // itself or another control of its window on screen. What holds the grid
    // only passes the keyboard on; a window going down hands it to its hidden
    // controls.
    bool Daneben(const QWidget* w) const;
    // Whether the cell edited in place stays open as its editor loses the
    // keyboard: to no control (another program), a menu, another window of
    // the program or what holds the grid. A move beside it ends the edit.
    bool BleibtOffen() const;
    // Ends the edit of a cell left open when the keyboard comes back to
    // another control of the grid's window.
    void EditorVerlassen(QWidget* jetzt);

    int festeSpalten_ = 0;
    int festeZeilen_ = 0;
    int breitenGrenze_ = 0;  // twips, 0 none
    std::vector<int> ausrichtung_;
    std::vector<int> datentyp_;
    int schreibt_ = 0;          // the program is writing: no event
    bool linksGedrueckt_ = false;
    QMetaObject::Connection fokusWechsel_;
    QPointer<QLineEdit> editor_;
    int editZeile_ = -1;
    int editSpalte_ = -1;
    QString editVorher_;
    bool editGeaendert_ = false;
};

}  // namespace qirv::ui
