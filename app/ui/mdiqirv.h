#pragma once
// The main window: the MDI parent of the program's windows with the status bar
// StatusBar1 and its four panels (1 the loaded database, 2 the substance, 3 the
// equation of state, 4 the vapour-pressure equation).
#include <QMainWindow>
#include <array>

class QLabel;
class QMdiArea;

namespace qirv::ui {

class mdiQIRV : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* Titel =
        "QIRV-6     thermodynamische Zustands- und Prozessberechnungen an Reinstoffsystemen";

    explicit mdiQIRV(QWidget* parent = nullptr);

    QMdiArea* MdiArea() const { return mdiArea_; }
    // Panels 1 to 4 of StatusBar1.
    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // A passing note in the status bar (e.g. that no help file is installed).
    void ZeigeHinweis(const QString& text);

private:
    QMdiArea* mdiArea_;
    std::array<QLabel*, 4> panels_{};
};

}  // namespace qirv::ui
