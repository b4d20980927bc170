#pragma once

#include <QString>
#include <exception>
#include <functional>

// The application object: the title that captions error boxes, the standard
// error box, and the one place where an error raised while an event is handled
// is caught and shown, after which the program goes on.
class TApplication {
public:
    using ErrorBox = std::function<void(const QString& caption, const QString& message)>;

    static TApplication& Instance();

    QString Title;

    // Shows the message in the error box, with a full stop appended when its
    // last character sorts after ".".
    void ShowError(const QString& message);
    void HandleException(const std::exception& error);

    // An error the program cannot go on after: shown in the error box and on standard
    // error, then the program ends with exit code 1 (at once when the message loop
    // runs; before it starts, the entry sees Ending() and does not start it).
    void Fatal(const QString& message);
    bool Ending() const { return FEnding; }
    void CancelEnding() { FEnding = false; } // tests that provoke Fatal one after another
    // Why the programs cannot draw on a screen of this depth (bits a pixel); empty
    // when they can. The error box cannot be drawn there either.
    static QString DepthFault(int depth);

    // Runs one event's work; an error it raises is shown and swallowed.
    // Returns false when an error was shown.
    bool Guard(const std::function<void()>& work);

    // Tests put a recorder here; an empty box restores the message box.
    void SetErrorBox(ErrorBox box) { FErrorBox = std::move(box); }

    static QString WithFullStop(const QString& message);

private:
    ErrorBox FErrorBox;
    bool FEnding = false;
};
