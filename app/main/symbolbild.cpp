// Writes the program's emblem as a PNG picture for the desktop's icon:
//   qirv_symbolbild <file.png> <pixels>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "app/ui/symbole.h"

// Exit codes: 2 for a wrong argument count or size, 1 when the picture could not be saved, 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qirv_symbolbild <file.png> <pixels>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int groesse = std::atoi(argv[2]);
    // Text that is not a number comes out of atoi as 0 and is refused here as well.
    if (groesse < 16 || groesse > 1024) return 2;
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background must be cleared before drawing.
    bild.fill(Qt::transparent);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        // Scales 24 drawing units to the picture's width: 48 pixels give a factor of 2.
        p.scale(groesse / 24.0, groesse / 24.0);
        qirv::ZeichneProgrammSymbol(p);
    }
    return bild.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
