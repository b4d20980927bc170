/*
 * Checks the header fields of the icon resource in its raw bytes, then has QIcon load it and give
 * a 32 x 32 pixmap.
 */
#include "TResourceStream.h"
#include "TestMain.h"

#include <QIcon>
#include <QtEndian>

// The program's MAINICON: one 32 x 32 image of 256 colours.
class TstIcon : public QObject {
    Q_OBJECT
private slots:
    void mainIconForm() {
        const QByteArray ico = TResourceStream("MainIcon", "ICON").Data();
        // A 6-byte header and one 16-byte directory entry make 22 bytes; the reads below stay
        // inside them.
        QVERIFY(ico.size() > 22);
        const auto* d = reinterpret_cast<const uchar*>(ico.constData());
        QCOMPARE(qFromLittleEndian<quint16>(d + 2), quint16(1)); // an icon
        QCOMPARE(qFromLittleEndian<quint16>(d + 4), quint16(1)); // one image
        QCOMPARE(int(d[6]), 32);
        QCOMPARE(int(d[7]), 32);
        QCOMPARE(int(d[8]), 0); // 0 stands for 256 colours
        // 8 bits per pixel, and 2^8 = 256.
        QCOMPARE(qFromLittleEndian<quint16>(d + 12), quint16(8));
        const QIcon icon(TResourceStream::Find("MAINICON", "ICON"));
        QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
    }
};

PLATFORM_TEST_MAIN(TstIcon)
#include "tst_icon.moc"
