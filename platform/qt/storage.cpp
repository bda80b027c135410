// Files, settings and the wall clock on Linux: the data folder under $XDG_DATA_HOME (~/.local/share), the
// settings under $XDG_CONFIG_HOME (~/.config), both through Qt's standard paths. Files are written with the
// system calls themselves, so that an append is exactly one write() on a descriptor opened with O_APPEND.

#include "platform/qt/storage.h"

#include "platform/qt/text.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileResult failed(int code) {
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return {FileError::NoSpace, code};
    case EACCES:
    case EPERM:
    case EROFS:
        return {FileError::NotAllowed, code};
    case EISDIR:
        return {FileError::IsFolder, code};
    case ENOTDIR:
        return {FileError::NoFolder, code};
    default:
        return {FileError::Other, code};
    }
}

// Writes all of `bytes`, going on after a write the system cut short.
FileResult writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// The folders above `path`, made private to the user where they are new.
FileResult makeFolders(const std::string& path) {
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    QString made;
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        made += QLatin1Char('/') + part;
        const QByteArray p = QFile::encodeName(made);
        if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
            return failed(errno);
        struct stat st {};
        if (::stat(p.constData(), &st) != 0)
            return failed(errno);
        if (!S_ISDIR(st.st_mode))
            return {FileError::NoFolder, ENOTDIR};
    }
    return {};
}

// $XDG_CONFIG_HOME/morvato/morvato.ini
std::unique_ptr<QSettings> settingsFile() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("morvato"),
                                       QStringLiteral("morvato"));
}

} // namespace

std::string QtFiles::dataPath(std::string_view name) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (data + QStringLiteral("/morvato/") + toQString(name)).toStdString();
}

FileResult QtFiles::create(const std::string& path, std::string_view head) {
    if (const FileResult r = makeFolders(path); !r.ok())
        return r;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? FileResult{} : failed(errno);
    FileResult r = writeAll(fd, head);
    if (::close(fd) != 0 && r.ok())
        r = failed(errno);
    return r;
}

FileResult QtFiles::append(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    // One write for the whole text: O_APPEND puts it at the end in one piece, whoever else appends.
    FileResult r;
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0)
        r = failed(errno);
    else if (static_cast<std::size_t>(n) < bytes.size()) // a full disk cuts a write short
        r = failed(ENOSPC);
    if (::close(fd) != 0 && r.ok())
        r = failed(errno);
    return r;
}

FileResult QtFiles::flush(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    FileResult r;
    if (::fsync(fd) != 0)
        r = failed(errno);
    ::close(fd);
    return r;
}

FileResult QtFiles::read(const std::string& path, const std::function<void(std::string_view)>& piece) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileResult{} : failed(errno);
    // Only a file: a device in its place (a link to /dev/full, say) would read on without end.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? failed(EISDIR) : failed(EINVAL);
    }
    std::string buffer(1 << 16, '\0');
    FileResult r;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            r = failed(errno);
            break;
        }
        if (n == 0)
            break;
        piece(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    ::close(fd);
    return r;
}

bool QtFiles::endsWithLineBreak(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    char last = '\n';
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1)
        last = '\n';
    ::close(fd);
    return last == '\n';
}

FileResult QtFiles::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return failed(errno);
    // The program's folder goes with its last file; a folder that holds anything else stays.
    ::rmdir(QFile::encodeName(QFileInfo(QString::fromStdString(path)).absolutePath()).constData());
    return {};
}

void QtFiles::showFolder(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absolutePath()));
}

std::optional<std::string> QtSettings::value(std::string_view key) {
    // A missing settings file is not created by reading it.
    const QVariant v = settingsFile()->value(toQString(key));
    if (!v.isValid())
        return std::nullopt;
    return v.toString().toStdString();
}

bool QtSettings::setValue(std::string_view key, std::string_view value) {
    const std::unique_ptr<QSettings> s = settingsFile();
    s->setValue(toQString(key), toQString(value));
    s->sync();
    return s->status() == QSettings::NoError;
}

bool QtSettings::remove(std::string_view key) {
    const std::unique_ptr<QSettings> s = settingsFile();
    s->remove(toQString(key));
    const bool empty = s->allKeys().isEmpty();
    const QString file = s->fileName();
    s->sync();
    const bool ok = s->status() == QSettings::NoError;
    if (empty) { // the last setting gone: no file and no folder of ours left behind
        QFile::remove(file);
        QDir().rmdir(QFileInfo(file).absolutePath());
    }
    return ok;
}

LocalTime QtWallClock::now() const {
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second(), t.offsetFromUtc() / 60};
}

} // namespace platform
