/*
 * Turns errors into message boxes for the whole program through one shared object. Guard catches
 * what an event's work throws, HandleException picks the text, and ShowError shows it through the
 * replaceable box or Qt's own.
 */
#include "TApplication.h"

#include "EPlatformError.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

TApplication& TApplication::Instance() {
    static TApplication app;
    return app;
}

QString TApplication::WithFullStop(const QString& message) {
    // "Failed" gains a stop; "Failed." and "Failed!" stay, as "!" sorts before ".".
    if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
    return message;
}

void TApplication::ShowError(const QString& message) {
    const QString text = WithFullStop(message);
    if (FErrorBox) {
        FErrorBox(Title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void TApplication::Fatal(const QString& message) {
    fprintf(stderr, "%s\n", qPrintable(WithFullStop(message)));
    // Set before the box opens, because its exec() runs a nested event loop whose handlers can
    // already ask Ending().
    FEnding = true;
    ShowError(message);
    QCoreApplication::exit(1);
}

QString TApplication::DepthFault(int depth) {
    if (depth >= 16) return {};
    return QStringLiteral("The screen shows %1 bits a pixel; the program needs at least 16 and "
                          "ends")
        .arg(depth);
}

void TApplication::HandleException(const std::exception& error) {
    // The platform error's own Message is used directly, without a conversion from local 8-bit
    // text.
    if (const auto* platform = dynamic_cast<const EPlatformError*>(&error))
        ShowError(platform->Message);
    else
        ShowError(QString::fromLocal8Bit(error.what()));
}

bool TApplication::Guard(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        ShowError(QStringLiteral("Unknown error"));
    }
    return false;
}
