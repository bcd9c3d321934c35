#include "hauptfenster.h"

#include "emblem.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrosk"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Emblem_Symbol())));
    Hauptfenster fenster;
    fenster.show();
    return QApplication::exec();
}
