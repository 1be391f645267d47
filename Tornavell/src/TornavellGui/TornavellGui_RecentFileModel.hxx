#ifndef _TornavellGui_RecentFileModel_HeaderFile
#define _TornavellGui_RecentFileModel_HeaderFile

#include <Base_Macro.hxx>

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QUrl>

#include <memory>

namespace velto {

//! The recently imported files, most recent first, each with an optional
//! preview picture in the writable data folder. At most ten are kept.
//! Preview files are deleted only when they are preview-named files of the
//! data folder: the settings that list them are outside input.
class VELTO_EXPORT TornavellGui_RecentFileModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static const int numberOfRecentFiles = 10;

    enum Roles
    {
        FileUrlRole = Qt::UserRole + 1,
        FileNameRole,
        FileFolderRole,
        FilePreviewUrlRole
    };

    explicit TornavellGui_RecentFileModel (QObject* theParent = nullptr);
    ~TornavellGui_RecentFileModel() override;

    int                    rowCount (const QModelIndex& theParent = QModelIndex()) const override;
    QVariant               data (const QModelIndex& theIndex, int theRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    //! Puts a file first (moving it when listed, dropping the oldest when full).
    void AddItem (const QUrl& theFileUrl, const QUrl& thePreviewUrl);

    //! Whether a path names a preview this model may delete: a file of the
    //! data folder named by a decimal hash, an optional "@<n>x" and ".png".
    static bool IsPreviewFile (const QString& thePath);

    //! The preview's file name for a device pixel ratio: the hash of the URL,
    //! "@<n>x" for n = the ratio rounded up (at most 9) from 2 on, ".png".
    static QString PreviewFileName (const QUrl& theFileUrl, qreal theDevicePixelRatio);

public Q_SLOTS:
    void UpdateItem (QUrl theFileUrl, QUrl thePreviewUrl = QUrl());
    void AddPreview (QUrl theFileUrl, QImage theImage);

private:
    struct Item
    {
        QUrl myFileUrl;
        QUrl myPreviewUrl;
    };

    int  IndexOf (const QUrl& theFileUrl) const;
    static void DeletePreview (const QUrl& thePreviewUrl);

private:
    QList<std::shared_ptr<Item> > myItems;
};

} // namespace velto

#endif
