/*
 * Watches the font folders and the folders below them, and turns a burst of changes into one
 * fontsChanged signal. A directory change runs folderChanged, which has rewatch() rebuild the
 * watched set and then starts the settle timer if the change concerns fonts; the timer's timeout
 * emits the signal. _fontFolders holds the last scan, which the next change is compared with.
 */
#include "font_folder_watcher.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <fontconfig/fontconfig.h>

namespace tarvellon::host {

FontFolderWatcher::FontFolderWatcher(FolderSource folders, int settleMs, QObject *parent)
    : QObject(parent), _source(folders ? std::move(folders) : FolderSource(&FontFolderWatcher::fontconfigFolders)),
      _watcher(new QFileSystemWatcher(this))
{
    // Starting a running timer restarts it, so the signal comes settleMs after the last change of
    // a burst, not the first.
    _settle.setSingleShot(true);
    _settle.setInterval(settleMs);
    connect(&_settle, &QTimer::timeout, this, &FontFolderWatcher::fontsChanged);
    connect(_watcher, &QFileSystemWatcher::directoryChanged, this, &FontFolderWatcher::folderChanged);
    rewatch();
}

QStringList FontFolderWatcher::fontconfigFolders()
{
    QStringList folders;
    // The configured folders include those that do not exist yet, such as ~/.local/share/fonts.
    for (FcStrList *list : {FcConfigGetConfigDirs(nullptr), FcConfigGetFontDirs(nullptr)}) {
        if (!list)
            continue;
        while (FcChar8 *dir = FcStrListNext(list))
            folders << QFile::decodeName(reinterpret_cast<const char *>(dir));
        FcStrListDone(list);
    }
    folders.removeDuplicates();
    return folders;
}

QStringList FontFolderWatcher::watchedPaths() const { return _watcher->directories(); }

void FontFolderWatcher::rewatch()
{
    QSet<QString> fonts;
    QSet<QString> watch;
    for (const QString &folder : _source()) {
        const QString clean = QDir::cleanPath(folder);
        if (QFileInfo(clean).isDir()) {
            fonts.insert(clean);
            QDirIterator below(clean, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (below.hasNext())
                fonts.insert(QDir::cleanPath(below.next()));
            continue;
        }
        // A folder that is not there yet: watch the nearest one above it to see it appear.
        QString up = clean;
        // With only /home/u/.local present, /home/u/.local/share/fonts climbs past share and stops
        // at .local. The size test ends the climb at "/" or ".".
        do {
            up = QFileInfo(up).path();
        } while (up.size() > 1 && !QFileInfo(up).isDir());
        if (QFileInfo(up).isDir())
            watch.insert(up);
    }
    watch += fonts;

    // Just the differences go to the watcher, so folders that stay are watched without a gap.
    QStringList gone;
    const QStringList watched = _watcher->directories();
    for (const QString &path : watched) {
        if (!watch.contains(path))
            gone << path;
    }
    if (!gone.isEmpty())
        _watcher->removePaths(gone);
    QStringList added;
    for (const QString &path : std::as_const(watch)) {
        if (!watched.contains(path))
            added << path;
    }
    if (!added.isEmpty())
        _watcher->addPaths(added);
    _fontFolders = fonts;
}

void FontFolderWatcher::folderChanged(const QString &path)
{
    // Copied before rewatch() replaces it. A new font file leaves the set equal, so the path test
    // catches it; a new subfolder changes the set.
    const QSet<QString> before = _fontFolders;
    rewatch();
    // A change in a folder above the font folders matters only when it made or removed one.
    if (before.contains(path) || _fontFolders != before)
        _settle.start();
}

} // namespace tarvellon::host
