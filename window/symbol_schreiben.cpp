// Writes the desktop's icons, drawn by the program's own emblem code, into a hicolor tree:
// PNGs at the usual sizes and a scalable SVG, all named by the application's id.
#include "emblem.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s hicolor-folder application-id\n", argv[0]);
        return 2;
    }
    // Drawing text-free pictures needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString wurzel = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int groesse : {16, 24, 32, 48, 64, 128, 256}) {
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(wurzel).arg(groesse);
        if (!QDir().mkpath(ordner) ||
            !emblemBild(groesse).save(ordner + QLatin1Char('/') + id + QStringLiteral(".png")))
            return 1;
    }
    const QString ordner = wurzel + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(ordner))
        return 1;
    QSvgGenerator svg;
    svg.setFileName(ordner + QLatin1Char('/') + id + QStringLiteral(".svg"));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Vantrosk"));
    QPainter painter(&svg);
    emblemMalen(painter, 256);
    return painter.end() ? 0 : 1;
}
