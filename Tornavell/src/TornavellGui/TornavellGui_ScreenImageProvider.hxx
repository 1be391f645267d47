#ifndef _TornavellGui_ScreenImageProvider_HeaderFile
#define _TornavellGui_ScreenImageProvider_HeaderFile

#include <Base_Macro.hxx>

#include <QQuickImageProvider>

namespace velto {

//! "screenprovider": the part of the screen that lies behind a centred
//! window of the requested size, for the splash window's blurred backdrop.
class VELTO_EXPORT ScreenImageProvider : public QQuickImageProvider
{
public:
    ScreenImageProvider();

    QPixmap requestPixmap (const QString& theId, QSize* theSize, const QSize& theRequestedSize) override;

    //! The centred rectangle of a size on a screen of another size.
    static QRect CentredRect (const QSize& theScreen, const QSize& theRequested);
};

} // namespace velto

#endif
