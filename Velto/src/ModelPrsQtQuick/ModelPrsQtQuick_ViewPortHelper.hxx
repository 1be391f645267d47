#ifndef _ModelPrsQtQuick_ViewPortHelper_HeaderFile
#define _ModelPrsQtQuick_ViewPortHelper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Box2d.hxx>
#include <ModelData_Color.hxx>
#include <ModelPrs_WindowContext.hxx>

#include <QColor>
#include <QRect>

class QOpenGLContext;
class QWindow;

namespace velto {
namespace internal {

//! Conversions between Qt's and the kit's values.
class VELTO_EXPORT ModelPrsQtQuick_ViewPortHelper
{
public:
    //! The window's X id and the GLX context behind the Qt context.
    static ModelPrs_WindowContext Convert (QWindow* theWindow, QOpenGLContext* theContext);
    static QColor                 Convert (const ModelData_Color& theColor);
    static ModelData_Color        Convert (const QColor& theColor);
    static ModelData_Box2d        Convert (const QRect& theRect);
    static QRect                  Convert (const ModelData_Box2d& theBox);
    //! More than 1e-4 apart in some component.
    static bool IsDifferent (const ModelData_Color& theA, const ModelData_Color& theB);
};

} // namespace internal
} // namespace velto

#endif
