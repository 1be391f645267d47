#include <Base_OCCHelper.hxx>

#include <Base_String.hxx>

#include <Base_Debugger.hxx>

#include <BRep_CurveOnClosedSurface.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Msg.hxx>
#include <Message_Printer.hxx>
#include <Standard_GUID.hxx>
#include <TopTools_LocationSet.hxx>
#include <gp.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

bool Base_OCCHelper::IsSpace (const TCollection_ExtendedString& theText)
{
    if (theText.Length() == 0) {
        return false;
    }
    for (int i = 1; i <= theText.Length(); ++i) {
        switch (theText.Value (i)) {
            case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
                break;
            default:
                return false;
        }
    }
    return true;
}

TCollection_AsciiString Base_OCCHelper::UTF16ToAscii (const Base_UTF16String& theText)
{
    return TCollection_AsciiString (theText.ToUTF8().Data());
}

const Standard_GUID& Base_OCCHelper::NullGuid()
{
    static const Standard_GUID aGuid;
    return aGuid;
}

const TCollection_ExtendedString& Base_OCCHelper::EmptyUnicodeString()
{
    static const TCollection_ExtendedString aString;
    return aString;
}

const TopoDS_Shape& Base_OCCHelper::NullShape()
{
    static const TopoDS_Shape aShape;
    return aShape;
}

const TopLoc_Location& Base_OCCHelper::IdentityLocation()
{
    static const TopLoc_Location aLocation;
    return aLocation;
}

void Base_OCCHelper::InitStatic()
{
    // Called under the lock of Base_Helper::InitStatic.
    static bool anIsDone = false;
    if (anIsDone) {
        return;
    }
    // The kernel's constants are function-local statics: create them before
    // any thread uses them.
    gp::Origin();
    gp::DX();
    gp::DY();
    gp::DZ();
    gp::OX();
    gp::OY();
    gp::OZ();
    gp::XOY();
    gp::ZOX();
    gp::YOZ();
    gp::Origin2d();
    gp::DX2d();
    gp::DY2d();
    gp::OX2d();
    gp::OY2d();

    if (Base_Debugger::GlobalInstance().DebugLevel() == 0) {
        // The kernel prints nothing of its own unless the kit is debugged.
        Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_Printer));
        Message_Msg aMessage ("DummyKey"); // loads the kernel's message registry
        aMessage.Get();
    }

    EmptyUnicodeString();
    NullGuid();
    NullShape();
    IdentityLocation();

    TopTools_LocationSet aLocations;
    aLocations.Location (-1); // the kernel's own identity location constant

    // Run-time type records, queried concurrently by conversions later.
    STANDARD_TYPE (Geom2d_BSplineCurve);
    STANDARD_TYPE (Geom2d_BezierCurve);
    STANDARD_TYPE (Geom2d_Circle);
    STANDARD_TYPE (Geom2d_Ellipse);
    STANDARD_TYPE (Geom2d_Hyperbola);
    STANDARD_TYPE (Geom2d_Line);
    STANDARD_TYPE (Geom2d_OffsetCurve);
    STANDARD_TYPE (Geom2d_Parabola);
    STANDARD_TYPE (Geom2d_TrimmedCurve);
    STANDARD_TYPE (Geom_BSplineCurve);
    STANDARD_TYPE (Geom_BezierCurve);
    STANDARD_TYPE (Geom_Circle);
    STANDARD_TYPE (Geom_Ellipse);
    STANDARD_TYPE (Geom_Hyperbola);
    STANDARD_TYPE (Geom_Line);
    STANDARD_TYPE (Geom_OffsetCurve);
    STANDARD_TYPE (Geom_Parabola);
    STANDARD_TYPE (Geom_TrimmedCurve);
    STANDARD_TYPE (Geom_BezierSurface);
    STANDARD_TYPE (Geom_BSplineSurface);
    STANDARD_TYPE (Geom_ConicalSurface);
    STANDARD_TYPE (Geom_CylindricalSurface);
    STANDARD_TYPE (Geom_OffsetSurface);
    STANDARD_TYPE (Geom_RectangularTrimmedSurface);
    STANDARD_TYPE (Geom_SphericalSurface);
    STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion);
    STANDARD_TYPE (Geom_SurfaceOfRevolution);
    STANDARD_TYPE (Geom_ToroidalSurface);
    STANDARD_TYPE (BRep_CurveOnClosedSurface);
    STANDARD_TYPE (BaseGGeom_PCurve);
    anIsDone = true;
}

} // namespace internal
} // namespace velto
