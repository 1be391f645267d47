/*
 * Grabs the 3D view asynchronously, stamps a logo on the picture and hands it out through done().
 * Grab() starts the work, and the ready signal of the grab result leads to OnGrabDone(), which
 * adds the logo and emits. A refused grab reaches the same signal with a null image.
 */
#include <TornavellGui_ScreenshotMaker.hxx>

#include <TornavellGui_Document.hxx>

#include <Base_Logger.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <QMetaObject>
#include <QPainter>
#include <QQuickItemGrabResult>

namespace velto {

TornavellGui_ScreenshotMaker::TornavellGui_ScreenshotMaker (TornavellGui_Document* theDocument)
    : QObject (theDocument)
{}

TornavellGui_ScreenshotMaker::~TornavellGui_ScreenshotMaker() = default;

QStringList TornavellGui_ScreenshotMaker::FileExtensions()
{
    return { QStringLiteral (".png"), QStringLiteral (".jpg"), QStringLiteral (".jpeg"), QStringLiteral (".bmp") };
}

int TornavellGui_ScreenshotMaker::LogoSize (int theSide)
{
    static const int THE_LIMITS[][2] = { { 32, 24 },   { 48, 32 },   { 64, 48 },   { 72, 64 },
                                         { 96, 72 },   { 120, 96 },  { 144, 120 }, { 168, 144 },
                                         { 192, 168 }, { 240, 192 }, { 288, 240 } };
    // A tenth of the side, cut to a whole number, picks the first row whose limit is above it: a
    // side of 1080 gives 108, the row { 120, 96 } and a logo of 96. From 2880 up no row fits and
    // 288 is used.
    const int        aScaled        = static_cast<int> (theSide * 0.1);
    for (const auto& aLimit : THE_LIMITS) {
        if (aScaled < aLimit[0]) {
            return aLimit[1];
        }
    }
    return 288;
}

void TornavellGui_ScreenshotMaker::AddLogo (QImage& theImage)
{
    if (theImage.isNull()) {
        return;
    }
    const int    aSize = LogoSize (qMin (theImage.width(), theImage.height()));
    const QImage aLogo (QStringLiteral (":/images/desktop/nodpi/logo-%1.png").arg (aSize));
    if (aLogo.isNull()) {
        return;
    }
    QPainter aPainter (&theImage);
    // The logo starts 4/3 of its size from the right and bottom edges, which leaves a third as
    // margin: 128 pixels for a logo of 96, so 32 stay free.
    aPainter.drawImage (theImage.width() - 4 * aSize / 3, theImage.height() - 4 * aSize / 3, aLogo);
}

void TornavellGui_ScreenshotMaker::Grab()
{
    TornavellGui_Document* aDocument = qobject_cast<TornavellGui_Document*> (parent());
    UZQuickOcc_View3d*     aView     = aDocument ? aDocument->View3d() : nullptr;
    VELTO_LOG_DEBUG ("Screenshot generating started");
    myResult = aView ? aView->grabToImage() : QSharedPointer<QQuickItemGrabResult>();
    if (!myResult) {
        // Qt refuses the grab (no window, no size): the export still hears
        // of it and reports the failure.
        VELTO_LOG_WARNING ("Screenshot generating failed: the view cannot be grabbed");
        // Queued so that done() is emitted after Grab() has returned, not from inside it.
        QMetaObject::invokeMethod (this, [this]() { Q_EMIT done (QImage()); }, Qt::QueuedConnection);
        return;
    }
    // myResult has to stay held until ready arrives, since dropping the last reference would
    // destroy the sender.
    connect (myResult.data(), &QQuickItemGrabResult::ready, this, &TornavellGui_ScreenshotMaker::OnGrabDone,
             Qt::DirectConnection);
}

void TornavellGui_ScreenshotMaker::OnGrabDone()
{
    QImage anImage = myResult ? myResult->image() : QImage();
    AddLogo (anImage);
    VELTO_LOG_DEBUG ("Screenshot generating finished");
    Q_EMIT done (anImage);
}

} // namespace velto
