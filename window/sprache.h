#pragma once

#include <QString>

// The window speaks German, and English where the user's first interface language is English.
namespace sprache {

// The language the system asks for: "en" or "de".
QString gewuenscht();

// Installs the translation for "en", removes any for every other language, and for German Qt's
// own German texts where they are installed; chosen once at start-up, before the window is
// built. False if the English translation could not be loaded.
bool setzen(const QString &sprache);

} // namespace sprache
