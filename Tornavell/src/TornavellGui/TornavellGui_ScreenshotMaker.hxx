#ifndef _TornavellGui_ScreenshotMaker_HeaderFile
#define _TornavellGui_ScreenshotMaker_HeaderFile

#include <Base_Macro.hxx>

#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class QQuickItemGrabResult;

namespace velto {

class TornavellGui_Document;

//! Grabs the document's 3D view into an image for an image export.
class VELTO_EXPORT TornavellGui_ScreenshotMaker : public QObject
{
    Q_OBJECT

public:
    //! The document becomes the parent.
    explicit TornavellGui_ScreenshotMaker (TornavellGui_Document* theDocument);
    ~TornavellGui_ScreenshotMaker() override;

    //! Starts grabbing; done() follows on the GUI thread, with a null image
    //! when the view cannot be grabbed.
    void Grab();

    //! Stamps the logo into the bottom-right corner, sized by the image.
    static void AddLogo (QImage& theImage);
    //! The side of the logo for an image whose smaller side is theSide.
    static int LogoSize (int theSide);

    //! ".png", ".jpg", ".jpeg", ".bmp".
    static QStringList FileExtensions();

Q_SIGNALS:
    void done (const QImage& theImage);

private Q_SLOTS:
    void OnGrabDone();

private:
    QSharedPointer<QQuickItemGrabResult> myResult;
};

} // namespace velto

#endif
