#include <TornavellGui_ScreenshotMaker.hxx>

#include <TornavellGui_Document.hxx>

#include <UZQuickOcc_View3d.hxx>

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

void TornavellGui_ScreenshotMaker::Grab()
{
    TornavellGui_Document* aDocument = qobject_cast<TornavellGui_Document*> (parent());
    UZQuickOcc_View3d*     aView     = aDocument ? aDocument->View3d() : nullptr;
    if (!aView) {
        return;
    }
    myResult = aView->grabToImage();
    if (myResult) {
        connect (myResult.data(), &QQuickItemGrabResult::ready, this, &TornavellGui_ScreenshotMaker::OnGrabDone,
                 Qt::DirectConnection);
    }
}

void TornavellGui_ScreenshotMaker::OnGrabDone()
{
    if (myResult) {
        Q_EMIT done (myResult->image());
    }
}

} // namespace velto
