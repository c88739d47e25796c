// Tells when fonts were added to or removed from the folders fontconfig reads: the Linux
// counterpart of the system's font-change message.
#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

class QFileSystemWatcher;

namespace tarvellon::host {

class FontFolderWatcher : public QObject {
    Q_OBJECT
public:
    using FolderSource = std::function<QStringList()>;

    // The folders come from fontconfig unless a source is given.
    explicit FontFolderWatcher(FolderSource folders = {}, int settleMs = 500, QObject *parent = nullptr);

    // Every folder fontconfig is configured to read, existing or not, and the ones below them it found.
    static QStringList fontconfigFolders();
    QStringList watchedPaths() const;

signals:
    // Once per burst of changes: copying a font file touches its folder several times.
    void fontsChanged();

private:
    void rewatch();
    void folderChanged(const QString &path);

    FolderSource _source;
    QFileSystemWatcher *_watcher;
    QTimer _settle;
    QSet<QString> _fontFolders; // existing font folders and those below them
};

} // namespace tarvellon::host
