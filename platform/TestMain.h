/*
 * Gives a Qt Test program its main function, and a recorder that takes the place of the
 * application's error box.
 */
#pragma once

#include "TApplication.h"
#include "TQtApplication.h"

#include <QStringList>
#include <QTest>

// Records every error box a test provokes instead of showing it.
struct TErrorRecorder {
    QStringList Captions;
    QStringList Messages;
    // The installed function keeps a pointer to this recorder, so the recorder must outlive every
    // error box call. Both lists grow together: equal indexes belong to the same error.
    void Install() {
        TApplication::Instance().SetErrorBox([this](const QString& c, const QString& m) {
            Captions << c;
            Messages << m;
        });
    }
    void Clear() { Captions.clear(), Messages.clear(); }
};

// The test object is built after the application object and destroyed before it.
#define PLATFORM_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char** argv) {                                                              \
        TQtApplication app(argc, argv);                                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
