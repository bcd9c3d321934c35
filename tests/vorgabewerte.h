#pragma once

// The seven presets compared, worked out by hand from their faces once: what "=>" shows for
// each, as the German window writes it. The core's tests and the window's read them here.

#include "vorgaben.h"

#include <QStringList>

#include <vector>

struct Vorgabewerte {
    const char *name; // the row's name in a table of cases
    vantrosk::Vorgabe vorgabe;
    const char *knopf, *typ;
    QStringList summen;
    QStringList siege; // 1-2, 2-1, 2-3, 3-2, 3-1, 1-3
    QStringList wahr;  // in the same order
    QStringList quot;  // 1-2, 2-3, 3-1
    QString p;
};

// clang-format off
inline const std::vector<Vorgabewerte> kVorgabewerte = {
    {"standard", vantrosk::Vorgabe::normal, "cmd_normal", "Norm-Würfel",
     {"21", "21", "21"}, {"15", "15", "15", "15", "15", "15"},
     {"0,5", "0,5", "0,5", "0,5", "0,5", "0,5"}, {"1", "1", "1"}, "0,5"},
    {"Zolbrecht", vantrosk::Vorgabe::Zolbrecht, "cmd_Zolbrecht", "Zolbrecht-Würfel",
     {"21", "21", "21"}, {"20", "16", "21", "12", "21", "12"},
     {"0,5555556", "0,4444444", "0,6363636", "0,3636364", "0,6363636", "0,3636364"},
     {"1,25", "1,75", "1,75"}, "0,6094276"},
    {"Tolvar", vantrosk::Vorgabe::tolvar, "cmd_tolvar", "TolVar'sche Würfel",
     {"30", "30", "30"}, {"17", "16", "17", "16", "17", "16"},
     {"0,5151515", "0,4848485", "0,5151515", "0,4848485", "0,5151515", "0,4848485"},
     {"1,0625", "1,0625", "1,0625"}, "0,5151515"},
    {"Gorv", vantrosk::Vorgabe::gorv, "cmd_gorv", "Gorv-Würfel",
     {"30", "30", "30"}, {"20", "16", "20", "16", "20", "16"},
     {"0,5555556", "0,4444444", "0,5555556", "0,4444444", "0,5555556", "0,4444444"},
     {"1,25", "1,25", "1,25"}, "0,5555556"},
    {"Opt-1-5", vantrosk::Vorgabe::opt_1_5, "cmd_opt_1_5", "Opt-1-5-Würfel   ",
     {"18", "18", "18"}, {"24", "12", "20", "16", "24", "12"},
     {"0,6666667", "0,3333333", "0,5555556", "0,4444444", "0,6666667", "0,3333333"},
     {"2", "1,25", "2"}, "0,6296297"},
    {"Opt-2-6", vantrosk::Vorgabe::opt_2_6, "cmd_opt_2_6", "Opt-2-6-Würfel   ",
     {"24", "24", "24"}, {"24", "12", "20", "16", "24", "12"},
     {"0,6666667", "0,3333333", "0,5555556", "0,4444444", "0,6666667", "0,3333333"},
     {"2", "1,25", "2"}, "0,6296297"},
    {"Top", vantrosk::Vorgabe::top, "cmd_top", "Top-Würfel   ",
     {"21", "21", "21"}, {"21", "15", "25", "11", "21", "15"},
     {"0,5833333", "0,4166667", "0,6944444", "0,3055556", "0,5833333", "0,4166667"},
     {"1,4", "2,272727", "1,4"}, "0,6203703"},
};
// clang-format on
