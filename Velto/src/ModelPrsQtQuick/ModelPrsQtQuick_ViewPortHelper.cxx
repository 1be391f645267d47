// GLX headers define macros (None, Bool, Status...): compiled on its own,
// outside the unity batches.
#include <ModelPrsQtQuick_ViewPortHelper.hxx>

#include <QOpenGLContext>
#include <QWindow>
#include <QtPlatformHeaders/QGLXNativeContext>

#include <cmath>

namespace velto {
namespace internal {

ModelPrs_WindowContext ModelPrsQtQuick_ViewPortHelper::Convert (QWindow* theWindow, QOpenGLContext* theContext)
{
    // Stays null when the window or context is missing, or when the platform's native handle is
    // not a GLX one; the window id is still passed on in those last two cases.
    void* aNative = nullptr;
    if (theWindow && theContext) {
        const QVariant aHandle = theContext->nativeHandle();
        if (aHandle.canConvert<QGLXNativeContext>()) {
            aNative = reinterpret_cast<void*> (aHandle.value<QGLXNativeContext>().context());
        }
    }
    return ModelPrs_WindowContext (theWindow ? static_cast<unsigned long> (theWindow->winId()) : 0UL, aNative);
}

QColor ModelPrsQtQuick_ViewPortHelper::Convert (const ModelData_Color& theColor)
{
    return QColor::fromRgbF (theColor.R(), theColor.G(), theColor.B(), theColor.A());
}

ModelData_Color ModelPrsQtQuick_ViewPortHelper::Convert (const QColor& theColor)
{
    // Reads 8-bit components, so results fall on steps of 1/255: 128 becomes about 0.502.
    return ModelData_Color (theColor.red() / 255.f, theColor.green() / 255.f, theColor.blue() / 255.f, theColor.alpha() / 255.f);
}

ModelData_Box2d ModelPrsQtQuick_ViewPortHelper::Convert (const QRect& theRect)
{
    // QRect's right and bottom are inclusive: a rectangle at 0, 0 of size 100 x 50 gives the
    // corners (0, 0) and (99, 49).
    return ModelData_Box2d (ModelData_Point2d (theRect.left(), theRect.top()), ModelData_Point2d (theRect.right(), theRect.bottom()));
}

QRect ModelPrsQtQuick_ViewPortHelper::Convert (const ModelData_Box2d& theBox)
{
    // The two-point constructor is inclusive as well, so (0, 0) and (99, 49) restore 100 x 50. The
    // casts drop fractions towards zero.
    return QRect (QPoint (static_cast<int> (theBox.MinCorner().X()), static_cast<int> (theBox.MinCorner().Y())),
                  QPoint (static_cast<int> (theBox.MaxCorner().X()), static_cast<int> (theBox.MaxCorner().Y())));
}

bool ModelPrsQtQuick_ViewPortHelper::IsDifferent (const ModelData_Color& theA, const ModelData_Color& theB)
{
    // The tolerance hides float rounding yet is far below one 8-bit step of about 0.0039.
    return std::abs (theA.R() - theB.R()) > 1e-4f || std::abs (theA.G() - theB.G()) > 1e-4f || std::abs (theA.B() - theB.B()) > 1e-4f
        || std::abs (theA.A() - theB.A()) > 1e-4f;
}

} // namespace internal
} // namespace velto
