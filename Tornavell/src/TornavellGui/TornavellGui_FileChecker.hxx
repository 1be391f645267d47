#ifndef _TornavellGui_FileChecker_HeaderFile
#define _TornavellGui_FileChecker_HeaderFile

#include <Base_Macro.hxx>

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace velto {

//! The QML's questions about files: which dropped files an importer can
//! read, which importer or exporter claims a name, whether a path exists or
//! may be written, and moving a file. Answers come from the file system and
//! the plug-in cache; it keeps no state.
class VELTO_EXPORT TornavellGui_FileChecker : public QObject
{
    Q_OBJECT

public:
    explicit TornavellGui_FileChecker (QObject* theParent = nullptr);
    ~TornavellGui_FileChecker() override;

    Q_INVOKABLE QString     importerName (QString theFile) const;
    Q_INVOKABLE QString     exporterName (QString theFile) const;
    Q_INVOKABLE bool        hasAcceptableImportUrls (QList<QUrl> theUrls) const;
    Q_INVOKABLE QList<QUrl> acceptableImportUrls (QList<QUrl> theUrls) const;
    Q_INVOKABLE QString     fixExtention (QString theFileName, QStringList theExtentions, int theIndex) const;
    Q_INVOKABLE bool        exists (QVariant theFile) const;
    Q_INVOKABLE bool        isWritable (QUrl theFile) const;
    //! Whether the file's folder exists and may be written; creates nothing.
    Q_INVOKABLE bool        isValidPath (QVariant theFile) const;
    //! Moves a file over another, keeping the target until the move is done.
    //! True when the file is at the target afterwards (a move onto itself
    //! changes nothing and answers true); false when the source is missing or
    //! the move failed, which leaves both files as they were.
    Q_INVOKABLE bool        moveTo (QUrl theFile, QUrl theTargetLocation) const;

    //! The path text of a value: a URL's local file, or the value's text.
    static QString PathOf (const QVariant& theFile);
};

} // namespace velto

#endif
