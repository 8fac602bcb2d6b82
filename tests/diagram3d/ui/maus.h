#pragma once
// Mouse events sent straight to a widget, with the buttons held as a user
// holds them (QTest's moves carry no held button).
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace qirv::test {

inline void Maus(QWidget& w, QEvent::Type typ, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons gehalten,
                 Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QMouseEvent e(typ, QPointF(p), w.mapToGlobal(QPointF(p)), knopf, gehalten, mod);
    QApplication::sendEvent(&w, &e);
}

// A left-button drag in `schritte` moves.
inline void Ziehe(QWidget& w, QPoint von, QPoint bis, int schritte = 4) {
    Maus(w, QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
    for (int k = 1; k <= schritte; ++k)
        Maus(w, QEvent::MouseMove, von + (bis - von) * k / schritte, Qt::NoButton, Qt::LeftButton);
    Maus(w, QEvent::MouseButtonRelease, bis, Qt::LeftButton, Qt::NoButton);
}

}  // namespace qirv::test
