#pragma once

#include <QString>

// The font files of the program, each registered once: the program and its panel name the
// same files, and every registration keeps a copy of the file and faces of its own.
class TFontFiles {
public:
    // True when the file is registered (now or before); false when it cannot be read (as a
    // movie's files are read) or holds no font.
    static bool Add(const QString& path);
};
