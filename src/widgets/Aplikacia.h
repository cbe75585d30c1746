#pragma once
// What every window of the program shares and the application object holds: the program's names,
// the style, and the typeface Tahoma, which the windows' controls were measured for.

#include <QFont>
#include <QString>

// Debian's fonts-wine package puts Tahoma here, where fontconfig does not look.
inline constexpr const char* PRIECINOK_PISIEM = "/usr/share/wine/fonts";

// Loads Tahoma, regular and bold, from the folder into the application; false when either file is
// missing or unusable there.
bool NacitajPisma(const QString& priecinok = QString::fromUtf8(PRIECINOK_PISIEM));

// Tahoma with the given character height in pixels. Where Tahoma is missing, a narrow face made a
// little smaller, so that the texts still fit the controls sized for Tahoma.
QFont PismoTahoma(int pixely, bool tucne);

// Once the application object exists: its names (the title bars of the other windows end with
// " — Trelun"), the style, the typeface from the folder, and Tahoma 11 px as the default font.
void PripravAplikaciu(const QString& priecinokPisiem = QString::fromUtf8(PRIECINOK_PISIEM));
