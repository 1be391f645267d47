/*
 * Serves PNG images from the resources to QML, optionally painted in one colour. The constructor
 * fixes the density folder; each request splits the id, tries the folders in order, falls back to
 * the default image and tints the result last.
 */
#include <UZQuick_ImageProvider.hxx>

#include <QColor>
#include <QPainter>
#include <QStringList>

namespace velto {
namespace internal {

UZQuick_ImageProvider::UZQuick_ImageProvider (int theResolution) : QQuickImageProvider (QQuickImageProvider::Image)
{
    switch (theResolution) {
        // The empty folder makes the first two search paths the desktop and common roots
        // themselves.
        case NoDensity: myDensityFolder = QString(); break;
        case Medium: myDensityFolder = QStringLiteral ("mdpi/"); break;
        case High: myDensityFolder = QStringLiteral ("hdpi/"); break;
        case XHigh: myDensityFolder = QStringLiteral ("xhdpi/"); break;
        case XXHigh: myDensityFolder = QStringLiteral ("xxhdpi/"); break;
        case XXXHigh: myDensityFolder = QStringLiteral ("xxxhdpi/"); break;
        default: myDensityFolder = QStringLiteral ("ldpi/"); break;
    }
}

QImage UZQuick_ImageProvider::requestImage (const QString& theId, QSize* theSize, const QSize&)
{
    // The first slash separates name and colour: "save/red" loads save.png and paints it red,
    // "save" keeps its own colours.
    const int     aSlash = theId.indexOf (QLatin1Char ('/'));
    const QString aName  = aSlash < 0 ? theId : theId.left (aSlash);
    const QString aColor = aSlash < 0 ? QString() : theId.mid (aSlash + 1);
    // The first hit wins: density folders come before nodpi, and desktop before common within each
    // pair.
    const QStringList aFolders = {QStringLiteral (":/images/desktop/") + myDensityFolder, QStringLiteral (":/images/common/") + myDensityFolder,
                                  QStringLiteral (":/images/desktop/nodpi/"), QStringLiteral (":/images/common/nodpi/")};
    auto aLoad = [&aFolders] (const QString& theFile) {
        QImage anImage;
        for (const QString& aFolder : aFolders) {
            if (anImage.load (aFolder + theFile)) {
                break;
            }
        }
        return anImage;
    };
    QImage anImage = aLoad (aName + QStringLiteral (".png"));
    if (anImage.isNull()) {
        anImage = aLoad (QString::fromLatin1 (DefaultImageName()));
    }
    // Reports the size of the loaded image; the size asked for is not used.
    if (theSize) {
        *theSize = anImage.size();
    }
    if (!aColor.isEmpty() && !anImage.isNull()) {
        anImage = anImage.convertToFormat (QImage::Format_ARGB32_Premultiplied);
        QPainter aPainter (&anImage);
        // SourceIn keeps the alpha of the image and replaces its colour, so a half transparent
        // pixel becomes half transparent red. The conversion above provides the alpha channel this
        // needs.
        aPainter.setCompositionMode (QPainter::CompositionMode_SourceIn);
        aPainter.fillRect (anImage.rect(), QColor (aColor));
    }
    return anImage;
}

} // namespace internal
} // namespace velto
