/*
 * Answers an image request with a grab of the primary screen's centre, or with a null pixmap when
 * there is no screen or no application instance.
 */
#include <TornavellGui_ScreenImageProvider.hxx>

#include <TornavellGui_Application.hxx>

#include <QGuiApplication>
#include <QScreen>

namespace velto {

ScreenImageProvider::ScreenImageProvider()
    : QQuickImageProvider (QQuickImageProvider::Pixmap)
{}

// A request of 800 by 600 on a 1920 by 1080 screen starts at (560, 240); one wider than the screen
// gives a negative x.
QRect ScreenImageProvider::CentredRect (const QSize& theScreen, const QSize& theRequested)
{
    return QRect ((theScreen.width() - theRequested.width()) / 2, (theScreen.height() - theRequested.height()) / 2,
                  theRequested.width(), theRequested.height());
}

QPixmap ScreenImageProvider::requestPixmap (const QString&, QSize*, const QSize& theRequestedSize)
{
    QScreen* aScreen = QGuiApplication::primaryScreen();
    if (!aScreen || !TornavellGui_Application::Instance()) {
        return QPixmap();
    }
    const QRect aRect = CentredRect (aScreen->geometry().size(), theRequestedSize);
    return aScreen->grabWindow (0, aRect.x(), aRect.y(), aRect.width(), aRect.height());
}

} // namespace velto
