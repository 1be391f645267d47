#ifndef _IFCGGeom_ProfileHelper_HeaderFile
#define _IFCGGeom_ProfileHelper_HeaderFile

#include <IFCGGeom_Profile.hxx>

#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

class IFCSchema_IfcParameterizedProfileDef;

//! What the profile drivers share: the placement of a parameterised
//! profile, the segment and arc makers and the lifting of converted
//! two-dimensional curves into a contour.
class VELTO_EXPORT IFCGGeom_ProfileHelper
{
public:
    //! Moves a profile built around the origin to the profile's Position
    //! (identity without one); the location is scaled by theUnitCoef.
    static gp_Trsf GetTrsfToProfilePosition (const IFCSchema_IfcParameterizedProfileDef& theProfile, double theUnitCoef);

    //! The segment from (x1, y1, 0) to (x2, y2, 0), parameters 0 to its length.
    static opencascade::handle<Geom_Curve> LineSegment (double theX1, double theY1, double theX2, double theY2);

    //! The arc around (cx, cy, 0) from theStart through theSweep radians,
    //! counterclockwise for a positive sweep.
    static opencascade::handle<Geom_Curve> CircleArc (double theCX, double theCY, double theRadius,
                                                      double theStart, double theSweep);

    //! The converted result of a two-dimensional curve (one wrapped curve or
    //! an array of curves) lifted into the XY plane and scaled by theScale;
    //! empty for anything else.
    static IFCGGeom_Profile::Contour WrapConvertedCurveInContour (const opencascade::handle<Standard_Transient>& theConverted,
                                                                  double theScale);
};

} // namespace internal
} // namespace velto

#endif
