#ifndef _BaseGGeom_ParametricTransformer_HeaderFile
#define _BaseGGeom_ParametricTransformer_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

namespace velto {
namespace internal {

//! Re-parametrisation of a surface: a 2D transformation of the (U, V) plane
//! followed by separate U and V scales. Readers map a source format's surface
//! parameters onto the kernel surface's with it, writers the other way round.
//! The fields are public because the format drivers fill them directly.
class VELTO_EXPORT BaseGGeom_ParametricTransformer
{
public:
    BaseGGeom_ParametricTransformer() : myUScale (1.0), myVScale (1.0) {}

    BaseGGeom_ParametricTransformer (double theUScale, double theVScale)
        : myUScale (theUScale), myVScale (theVScale) {}

    //! Maps a parameter point in place; false (and the point untouched) when
    //! the mapping is the identity.
    bool Transform (gp_Pnt2d& thePoint) const;

    //! Replaces theCurve by a new, mapped curve. [theFirst, theLast] is the
    //! used range; it bounds unbounded curves that must become B-splines.
    //! False (and theCurve untouched) when the mapping is the identity.
    bool TransformPCurve (opencascade::handle<Geom2d_Curve>& theCurve,
                          double                            theFirst,
                          double                            theLast) const;

    bool TransformPCurve (opencascade::handle<Geom2d_Curve>& theCurve) const
    {
        return TransformPCurve (theCurve, 0.0, 0.0);
    }

    //! Replaces theCurve by a new curve mapped by the inverse mapping.
    bool InvertTransformPCurve (opencascade::handle<Geom2d_Curve>& theCurve) const;

    //! True when the mapping changes nothing (within the parametric tolerance).
    bool IsIdentity() const;

    //! Makes the mapping (u, v) -> ((u + theShift.X()) * theUScale,
    //! (v + theShift.Y()) * theVScale), whether or not the two scales are
    //! equal: equal scales act on the point before the translation is added,
    //! so the shift is then scaled into the transformation itself.
    void SetShiftThenScale (const gp_Vec2d& theShift, double theUScale, double theVScale);

public:
    gp_Trsf2d myTrsf;
    double    myUScale;
    double    myVScale;
};

}
}

#endif
