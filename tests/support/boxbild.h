#pragma once
// Window tests: a message box as the platform shows it, saved as a picture with
// a plain title bar (build/bildschirmfotos/<name>.png), so that its lines can be
// looked at; the box is then answered with its default.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/services.h"
#include "platform/ui/qtservices.h"

namespace qirv::test {

// Runs `ausloesen` with the real Qt message boxes; the first box it shows is
// saved as `name`.png and accepted. Returns that box's text (empty: no box).
inline QString BoxAlsBild(const std::string& name, const std::function<void()>& ausloesen) {
    platform::QtMessages qt;
    platform::MessageService* alt = platform::Svc().msg;
    platform::Svc().msg = &qt;
    const std::filesystem::path ordner = std::filesystem::path(QIRV_PROGRAM_DIR).parent_path() / "bildschirmfotos";
    std::filesystem::create_directories(ordner);
    QString text;
    QTimer warten;
    warten.setInterval(5);
    QObject::connect(&warten, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !text.isEmpty()) return;
        text = box->text();
        QPixmap bild(box->width() + 2, box->height() + 25);
        bild.fill(QColor(58, 84, 120));
        {
            QPainter p(&bild);
            p.setPen(Qt::white);
            p.drawText(QRect(8, 0, box->width() - 16, 24), Qt::AlignVCenter | Qt::AlignLeft, box->windowTitle());
            p.drawPixmap(1, 24, box->grab());
        }
        EXPECT_TRUE(bild.save(QString::fromStdString((ordner / (name + ".png")).string())));
        box->accept();
    });
    warten.start();
    ausloesen();
    warten.stop();
    platform::Svc().msg = alt;
    return text;
}

}  // namespace qirv::test
