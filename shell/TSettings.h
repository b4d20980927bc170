#pragma once

#include <QString>

class QSettings;

// What a parent or a school may set for both programs, in one INI file read
// from the XDG config places (~/.config/vivido-tangram/settings.ini first, then
// /etc/xdg/vivido-tangram/settings.ini). A missing file or key keeps the default;
// an unknown key or a bad value is ignored with one line on standard error.
struct TSettings {
    // [General]
    bool Music = true;             // music=false starts with the music off
    bool ShowExit = true;          // exit=false hides the exit control (kiosk)
    int IdleTimeoutSeconds = 300;  // idle-timeout: seconds without input before sleep; 0 never
    bool SleepWhenInactive = true; // sleep-when-inactive: sleep while another application is active
    // [vivido]
    bool ShowSave = true;   // save=false hides the save control
    bool ShowPrint = true;  // print=false hides the print control
    QString PicturesFolder; // pictures-folder: where pictures are saved; empty means the default
    // [tangram]
    bool RecordStars = true;   // record-stars=false keeps no record of solved figures
    bool ForgivingDrop = true; // forgiving-drop=false accepts only exact drops

    // Reads the file through QSettings in the XDG places.
    static TSettings Load();
    // Reads from any settings object; tests hand it a file of their own.
    static TSettings Read(QSettings& source);
    // The settings the running program uses, loaded on first use.
    static const TSettings& Current();
    // Replaces what Current() answers (command-line options, tests).
    static void SetCurrent(const TSettings& settings);
};
