#pragma once

#include <string>
#include <variant>
#include <vector>

#include "settings/Settings.h"

// Every key of the settings file that has a fixed name, as one table: the
// loader, its clamps, its write-back and UpdateGlobalSettings all walk it, so
// adding a setting is one row. Rows of a section are in the loader's order,
// which is also the order a first run writes them in. The 150 fish counts
// ("Fish0".."Fish149") follow one rule and are not rows.

// How a value is written: flags, colours and numbers as "%d", phases as "%f",
// texts verbatim. The loader reads every kind as the leading integer.
enum class SettingKind { Flag, Colour, Phase, Number, Text };

// What the loader does with a number outside the row's range.
enum class OutOfRange {
    Keep,      // any value is meaningful (flags, colours, formula numbers)
    Clamp,     // the nearest end of the range; the file keeps its text
    FirstRun,  // the first-run value, written back to the file
};

// Where a loaded value goes: nowhere (a key only the dialogs read), an int,
// a float (taking the integer read, or a record field's bits), or a flag
// that counts as set only when it reads 1.
using SettingGlobal = std::variant<std::monostate, int*, float*, bool*>;

struct SettingKey {
    const char* section;
    const char* key;
    const char* firstRun;  // written back when missing or empty; null: never written by the loader
    SettingKind kind;
    SettingGlobal global;
    int SettingsValues::*field;  // the dialog record's field, or null
    int lo, hi;
    OutOfRange outside;
    int dialogSlot;  // 1..32: where the Settings dialog writes it; 0: not the dialog's
};

const std::vector<SettingKey>& SettingKeys();

// The Settings dialog's keys, in the order it writes them (its slideshow
// keys first, the formula last), which is not the loader's order.
const std::vector<const SettingKey*>& SettingsDialogKeys();

// Phases as the Settings dialog writes and reads them, in the C locale
// whatever the user's locale is: "%f" (six decimals after a point), and the
// leading decimal number with full precision (atof). Other numbers are
// written "%d" (std::to_string) and read as the leading integer
// (plat::ParseLeadingInt), neither of which depends on the locale.
std::string FormatPhase(double phase);
double ParsePhase(const std::string& text);
