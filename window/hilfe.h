#pragma once

#include <QDialog>

// The help window F1 opens, in the window's language: a tour, the formulas, the keyboard,
// copying and pasting sets. "About" is reached from it. Both close with Esc.
class Hilfe : public QDialog {
    Q_OBJECT

public:
    explicit Hilfe(QWidget *parent = nullptr);

    // The help's text, as rich text.
    static QString inhalt();
    // Name, version, licence and application id.
    static QString ueber();

    void ueberZeigen();
};
