/*
 * Keeps a most-recent-first list of files, each with a preview picture, and serves it to item
 * views as a flat model. AddItem puts a file in front and drops the last one when the list is
 * full, while AddPreview writes a picture to the writable folder and hands its URL to UpdateItem,
 * which swaps it in. Pictures that are replaced or dropped go through DeletePreview, which removes
 * only what IsPreviewFile recognises. PreviewFileName and the pattern in IsPreviewFile must
 * therefore change together, or old pictures stay on disk.
 */
#include <TornavellGui_RecentFileModel.hxx>

#include <TornavellGui_Helper.hxx>

#include <Base_Logger.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace velto {

TornavellGui_RecentFileModel::TornavellGui_RecentFileModel (QObject* theParent)
    : QAbstractListModel (theParent)
{}

TornavellGui_RecentFileModel::~TornavellGui_RecentFileModel() = default;

int TornavellGui_RecentFileModel::rowCount (const QModelIndex& theParent) const
{
    if (theParent.isValid()) {
        return 0; // a flat list: rows have no children
    }
    return qMin (myItems.size(), int (numberOfRecentFiles));
}

QVariant TornavellGui_RecentFileModel::data (const QModelIndex& theIndex, int theRole) const
{
    if (theIndex.row() < 0 || theIndex.row() >= myItems.size()) {
        return QVariant();
    }
    const Item& anItem = *myItems.at (theIndex.row());
    switch (theRole) {
        case FileUrlRole: return anItem.myFileUrl;
        case FileNameRole: return anItem.myFileUrl.fileName (QUrl::FullyDecoded);
        // Removing the file name keeps the trailing slash, so /a/b/c.x gives /a/b/; a URL that is
        // not a local file gives an empty string.
        case FileFolderRole: return anItem.myFileUrl.adjusted (QUrl::RemoveFilename).toLocalFile();
        case FilePreviewUrlRole: return anItem.myPreviewUrl;
        default: return QVariant();
    }
}

QHash<int, QByteArray> TornavellGui_RecentFileModel::roleNames() const
{
    return { { FileUrlRole, "fileUrl" },
             { FileNameRole, "fileName" },
             { FileFolderRole, "fileFolder" },
             { FilePreviewUrlRole, "filePreviewUrl" } };
}

int TornavellGui_RecentFileModel::IndexOf (const QUrl& theFileUrl) const
{
    for (int aRow = 0; aRow < myItems.size(); ++aRow) {
        if (myItems.at (aRow)->myFileUrl == theFileUrl) {
            return aRow;
        }
    }
    return -1;
}

bool TornavellGui_RecentFileModel::IsPreviewFile (const QString& thePath)
{
    static const QRegularExpression THE_NAME (QStringLiteral ("^[0-9]+(@[0-9]+x)?\\.png$"));
    const QString aFolder = TornavellGui_Helper::GetPathToWritableFolder();
    if (thePath.isEmpty() || aFolder.isEmpty()) {
        return false;
    }
    const QFileInfo anInfo (thePath);
    if (!THE_NAME.match (anInfo.fileName()).hasMatch() || anInfo.isSymLink()) {
        return false;
    }
    return QDir::cleanPath (anInfo.absolutePath()) == QDir::cleanPath (QFileInfo (aFolder).absoluteFilePath());
}

void TornavellGui_RecentFileModel::DeletePreview (const QUrl& thePreviewUrl)
{
    const QString aPath = thePreviewUrl.toLocalFile();
    if (!IsPreviewFile (aPath)) {
        VELTO_LOG_WARNING ("Not a preview of the data folder, kept: " << aPath.toUtf8().constData());
        return;
    }
    QFile::remove (aPath);
}

void TornavellGui_RecentFileModel::AddItem (const QUrl& theFileUrl, const QUrl& thePreviewUrl)
{
    const int aRow = IndexOf (theFileUrl);
    // The front row has nowhere to move, and Qt rejects a move of a row onto itself.
    if (aRow == 0) {
        return;
    }
    if (aRow > 0) {
        beginMoveRows (QModelIndex(), aRow, aRow, QModelIndex(), 0);
        std::shared_ptr<Item> anItem = myItems.takeAt (aRow);
        myItems.prepend (anItem);
        if (thePreviewUrl.isValid() && thePreviewUrl != anItem->myPreviewUrl) {
            if (!anItem->myPreviewUrl.isEmpty()) {
                DeletePreview (anItem->myPreviewUrl);
            }
            anItem->myPreviewUrl = thePreviewUrl;
        }
        endMoveRows();
        return;
    }
    std::shared_ptr<Item> aNew = std::make_shared<Item>();
    aNew->myFileUrl            = theFileUrl;
    aNew->myPreviewUrl         = thePreviewUrl;
    // With a full list the row count stays the same, so the new item and the loss of the last one
    // are reported as changed data in all rows rather than as an insertion and a removal.
    if (myItems.size() >= numberOfRecentFiles) {
        myItems.prepend (aNew);
        const std::shared_ptr<Item> aLast = myItems.takeLast();
        if (aLast->myPreviewUrl.isValid()) {
            DeletePreview (aLast->myPreviewUrl);
        }
        Q_EMIT dataChanged (index (0), index (rowCount() - 1), {});
        return;
    }
    beginInsertRows (QModelIndex(), 0, 0);
    myItems.prepend (aNew);
    endInsertRows();
}

void TornavellGui_RecentFileModel::UpdateItem (QUrl theFileUrl, QUrl thePreviewUrl)
{
    if (!thePreviewUrl.isValid()) {
        return;
    }
    for (int aRow = 0; aRow < myItems.size(); ++aRow) {
        const std::shared_ptr<Item>& anItem = myItems.at (aRow);
        if (anItem->myFileUrl != theFileUrl) {
            continue;
        }
        if (thePreviewUrl != anItem->myPreviewUrl) {
            // A new name is shown at once: a quit meanwhile keeps it.
            if (!anItem->myPreviewUrl.isEmpty()) {
                DeletePreview (anItem->myPreviewUrl);
            }
            anItem->myPreviewUrl = thePreviewUrl;
            Q_EMIT dataChanged (index (aRow), index (aRow), { FilePreviewUrlRole });
            continue;
        }
        // The same name of a new picture: the views read it again only
        // once it was gone for a moment.
        anItem->myPreviewUrl = QUrl();
        Q_EMIT dataChanged (index (aRow), index (aRow), { FilePreviewUrlRole });
        QTimer::singleShot (50, this, [this, theFileUrl, thePreviewUrl]() {
            // The row is looked up again because the item may have moved or been dropped during
            // the 50 ms.
            const int aNewRow = IndexOf (theFileUrl);
            if (aNewRow >= 0) {
                myItems.at (aNewRow)->myPreviewUrl = thePreviewUrl;
                Q_EMIT dataChanged (index (aNewRow), index (aNewRow), { FilePreviewUrlRole });
            }
        });
    }
}

// The fixed seed 0 gives a URL the same name in each run, so a new picture overwrites the old one.
// The ratio is rounded up and capped at 9: 1.0 adds no suffix, 1.25 adds @2x, 12 adds @9x.
QString TornavellGui_RecentFileModel::PreviewFileName (const QUrl& theFileUrl, qreal theDevicePixelRatio)
{
    const int     aRatio  = qMin (9, int (std::ceil (theDevicePixelRatio)));
    const QString aSuffix = aRatio >= 2 ? QStringLiteral ("@%1x").arg (aRatio) : QString();
    return QString::number (qHash (theFileUrl, 0)) + aSuffix + QStringLiteral (".png");
}

void TornavellGui_RecentFileModel::AddPreview (QUrl theFileUrl, QImage theImage)
{
    const QString aFolder = TornavellGui_Helper::GetPathToWritableFolder();
    if (aFolder.isEmpty()) {
        return;
    }
    const QScreen* aScreen = QGuiApplication::primaryScreen();
    const QString  aPath =
        aFolder + QLatin1Char ('/') + PreviewFileName (theFileUrl, aScreen ? aScreen->devicePixelRatio() : 1.);
    // The item is touched only after the picture is on disk; if saving fails, it keeps its former
    // preview.
    if (TornavellGui_Helper::SaveImage (theImage, aPath)) {
        UpdateItem (theFileUrl, QUrl::fromLocalFile (aPath));
    }
}

} // namespace velto
