#include "TSystem.h"

#include "TResourceStream.h"
#include "TSound.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}

// The kernel's own link to the running file, read as bytes; Qt's application path
// (text) only where there is no /proc.
QByteArray OwnPath() {
    std::vector<char> buffer(PATH_MAX);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n > 0 && size_t(n) < buffer.size()) return QByteArray(buffer.data(), n);
    if (!QCoreApplication::instance()) return {};
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

ssize_t Retry(const std::function<ssize_t()>& call) {
    ssize_t r;
    do
        r = call();
    while (r < 0 && errno == EINTR);
    return r;
}

// Double fork: the program is the grandchild, adopted by init, so no zombie is left
// and nothing is waited for. A pipe closed by the exec tells that the exec happened.
bool SpawnDetached(const QByteArray& file, const QStringList& args) {
    std::vector<QByteArray> bytes{file};
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) execv(argv[0], argv.data());
        if (grandchild <= 0) { // the exec or the second fork failed
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    if (child > 0) Retry([&] { return ssize_t(waitpid(child, &status, 0)); });
    int error = 0;
    const ssize_t n = Retry([&] { return read(report[0], &error, sizeof error); });
    close(report[0]);
    return child > 0 && n == 0;
}

// The programs' own short sound: the X bell is silent on most desktops.
void PlayBeep(unsigned) {
    if (TResourceStream::Find("MESSAGEBEEP", "SOUND").isEmpty()) return;
    TSound::Instance().PlayEffect("MESSAGEBEEP", TResourceStream("MESSAGEBEEP", "SOUND").Data());
}

TSystemHooks DefaultHooks() {
    return {PrimaryScreenSize, OwnPath, SpawnDetached, [](int x, int y) { QCursor::setPos(x, y); },
            PlayBeep};
}

// A folder whose name is not valid text, reached through a handle on it; one handle
// per folder, kept open for the program's life.
QString ThroughHandle(const QByteArray& folder) {
    static QHash<QByteArray, int> handles;
    int fd = handles.value(folder, -1);
    if (fd < 0) {
        fd = open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return {};
        handles.insert(folder, fd);
    }
    return QStringLiteral("/proc/self/fd/%1/").arg(fd);
}

} // namespace

TSystemHooks& TSystem::Hooks() {
    static TSystemHooks hooks = DefaultHooks();
    return hooks;
}

void TSystem::RestoreDefaults() {
    Hooks() = DefaultHooks();
}

int GetSystemMetrics(int index) {
    const QSize size = TSystem::Hooks().ScreenSize();
    if (index == SM_CXSCREEN) return size.width();
    if (index == SM_CYSCREEN) return size.height();
    return 0;
}

QByteArray ExeFolderBytes() {
    const QByteArray path = TSystem::Hooks().ExecutablePath();
    if (!path.startsWith('/')) return {};
    return path.left(path.lastIndexOf('/') + 1);
}

QString ExeFolder() {
    const QByteArray folder = ExeFolderBytes();
    QString text = QFile::decodeName(folder);
    if (!folder.isEmpty() && QFile::encodeName(text) != folder) text = ThroughHandle(folder);
    static bool told = false;
    if (text.isEmpty() && !told) {
        told = true;
        fprintf(stderr, "The program's own folder cannot be found: help and the banner are "
                        "not started\n");
    }
    return text;
}

bool StartOwnProgram(const QString& name, const QString& argument) {
    if (ExeFolder().isEmpty()) return false;
    const QByteArray path = ExeFolderBytes() + QFile::encodeName(name);
    struct stat info {};
    if (lstat(path.constData(), &info) != 0) {
        fprintf(stderr, "%s is not started: %s\n", path.constData(), strerror(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode) || access(path.constData(), X_OK) != 0) {
        fprintf(stderr, "%s is not started: it is not a regular executable file\n",
                path.constData());
        return false;
    }
    if (TSystem::Hooks().StartProgram(path, {argument})) return true;
    fprintf(stderr, "%s could not be started\n", path.constData());
    return false;
}

bool SetCursorPos(int x, int y) {
    TSystem::Hooks().SetCursorPos(x, y);
    return true;
}

void MessageBeep(unsigned type) {
    TSystem::Hooks().MessageBeep(type);
}
