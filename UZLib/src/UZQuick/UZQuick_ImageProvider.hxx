#ifndef _UZQuick_ImageProvider_HeaderFile
#define _UZQuick_ImageProvider_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <QQuickImageProvider>

namespace velto {
namespace internal {

//! Serves the program's icons from Qt resources in the screen's density,
//! optionally tinted: an id "icon-name" or "icon-name/#rrggbb".
class UZQUICK_EXPORT UZQuick_ImageProvider : public QQuickImageProvider
{
public:
    enum ScreenResolution
    {
        NoDensity = -2,
        Unknown   = -1,
        Low       = 0,
        Medium    = 1,
        High      = 2,
        XHigh     = 3,
        XXHigh    = 4,
        XXXHigh   = 5
    };

    explicit UZQuick_ImageProvider (int theResolution);

    QImage requestImage (const QString& theId, QSize* theSize, const QSize& theRequestedSize) override;

    const QString& DensityFolder() const { return myDensityFolder; }

    static const char* DefaultImageName() { return "icon-unknown.png"; }

private:
    QString myDensityFolder;
};

} // namespace internal
} // namespace velto

#endif
