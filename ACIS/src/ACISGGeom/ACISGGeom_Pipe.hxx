#ifndef _ACISGGeom_Pipe_HeaderFile
#define _ACISGGeom_Pipe_HeaderFile

#include <Base_Macro.hxx>

#include <GeomAbs_Shape.hxx>
#include <Standard_Handle.hxx>

class Adaptor3d_Curve;
class Geom2d_BSplineCurve;
class Geom_Surface;
class Law_Function;

namespace velto {
namespace internal {

//! A pipe whose radius varies along its path: a unit circle scaled by the
//! radius law and swept with a corrected Frenet frame.
class VELTO_EXPORT ACISGGeom_Pipe
{
public:
    //! Raises Standard_DomainError for a path with an infinite bound.
    explicit ACISGGeom_Pipe (const opencascade::handle<Adaptor3d_Curve>& thePath);

    //! The radius law from the x coordinates of a 2D B-spline, its knots
    //! mapped onto the path's range.
    void SetEvol (const opencascade::handle<Geom2d_BSplineCurve>& theLaw);

    //! A radius running linearly from |theR1| to |theR2| along the path.
    void SetEvol (double theR1, double theR2);

    //! Sweeps; nothing without a radius law.
    void Perform (double theTolerance, bool theUnused, GeomAbs_Shape theContinuity, int theMaxDegree, int theMaxSegments);

    //! Null until a sweep succeeds.
    const opencascade::handle<Geom_Surface>& Surface() const { return mySurface; }

    //! -1 until a sweep succeeds.
    double ErrorOnSurface() const { return myError; }

private:
    opencascade::handle<Adaptor3d_Curve> myPath;
    opencascade::handle<Law_Function>    myLaw;
    opencascade::handle<Geom_Surface>    mySurface;
    double                               myError;
    bool                                 myWithKPart;
};

} // namespace internal
} // namespace velto

#endif
