/*
 * Presents one edge of a rolling-ball blend as a surface with no width in V. Questions about U go
 * to the blend, while those about V are answered here as for a surface that is constant in that
 * direction. RealBoundary links the two: it turns the stored boundary number into the blend's V,
 * which then serves as both ends of the V range, as the V interval bounds and as the place to cut
 * the approximation.
 */
#include <AlgoGeom_BlendBoundSurface.hxx>

#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceHelper.hxx>

#include <Standard_NullObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_BlendBoundSurface, AlgoGeom_UserDefinedSurface)

AlgoGeom_BlendBoundSurface::AlgoGeom_BlendBoundSurface (const boost::intrusive_ptr<AlgoGeom_RollingBallSurface>& theBlend,
                                                        int theBoundary, bool theSense)
    : myBlend (theBlend), myBoundary (static_cast<int8_t> (theBoundary)), mySense (theSense)
{
    // The methods use the blend without testing it again, so SetBlend must be given a non-null one
    // too. The protected default constructor leaves it null; a subclass built that way has to
    // override whatever reads it.
    if (!myBlend) {
        throw Standard_NullObject ("AlgoGeom_BlendBoundSurface: null blend");
    }
}

int AlgoGeom_BlendBoundSurface::RealBoundary() const
{
    // The number is kept or swapped according to the blend's support order: boundary 0 lies at V =
    // 0 when SupportIndex (0) is 1, else at V = 1. It is worked out at each call, so the answer
    // follows a blend changed by SetBlend.
    return myBlend->SupportIndex (0) == 1 ? myBoundary : 1 - myBoundary;
}

opencascade::handle<Geom_Curve> AlgoGeom_BlendBoundSurface::Approximation() const
{
    const opencascade::handle<Geom_Surface>& aSurface = myBlend->Approximation();
    // A V isoline runs along U, so the curve is parametrized by the U of the approximating
    // surface.
    return aSurface.IsNull() ? opencascade::handle<Geom_Curve>() : aSurface->VIso (RealBoundary());
}

void AlgoGeom_BlendBoundSurface::Transform (const gp_Trsf&) {}

opencascade::handle<Geom_Geometry> AlgoGeom_BlendBoundSurface::Copy() const
{
    const boost::intrusive_ptr<Geom_Surface> aCopy = AlgoGeom_SurfaceHelper::Copy (boost::intrusive_ptr<Geom_Surface> (myBlend.get()));
    // If the copied surface is not a rolling-ball blend, the cast gives null and the constructor
    // raises Standard_NullObject.
    return new AlgoGeom_BlendBoundSurface (dynamic_cast<AlgoGeom_RollingBallSurface*> (aCopy.get()), myBoundary, mySense);
}

void AlgoGeom_BlendBoundSurface::UReverse() {}

Standard_Real AlgoGeom_BlendBoundSurface::UReversedParameter (const Standard_Real) const
{
    return 0.;
}

void AlgoGeom_BlendBoundSurface::VReverse() {}

Standard_Real AlgoGeom_BlendBoundSurface::VReversedParameter (const Standard_Real) const
{
    return 0.;
}

void AlgoGeom_BlendBoundSurface::Bounds (Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                         Standard_Real& theV2) const
{
    double aV1, aV2;
    myBlend->Bounds (theU1, theU2, aV1, aV2);
    // The blend's own V range is dropped. Both bounds are equal, so callers must not divide by the
    // V length.
    theV1 = theV2 = RealBoundary();
}

Standard_Boolean AlgoGeom_BlendBoundSurface::IsUClosed() const
{
    return myBlend->IsUClosed();
}

Standard_Boolean AlgoGeom_BlendBoundSurface::IsVClosed() const
{
    return false;
}

Standard_Boolean AlgoGeom_BlendBoundSurface::IsUPeriodic() const
{
    return myBlend->IsUPeriodic();
}

Standard_Boolean AlgoGeom_BlendBoundSurface::IsVPeriodic() const
{
    return false;
}

gp_Vec AlgoGeom_BlendBoundSurface::DN (const Standard_Real, const Standard_Real, const Standard_Integer,
                                       const Standard_Integer) const
{
    return gp_Vec (0., 0., 0.);
}

bool AlgoGeom_BlendBoundSurface::DN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const
{
    // theV is passed on as given, so the caller has to supply the boundary's V, as found in
    // Bounds, to get a point on the edge.
    const bool aDone = myBlend->DN (theU, theV, theN, theP, theD);
    // The surface has no extent in V: no derivative involves V.
    if (theN >= 1) {
        // The blend fills the array first, then the entries that involve V are cleared. What stays
        // are the pure U derivatives at 0, 2 and 5; theD needs room for 2, 5 or 9 vectors for
        // orders 1, 2 and 3.
        theD[1] = gp_Vec (0., 0., 0.);
    }
    if (theN >= 2) {
        theD[3] = gp_Vec (0., 0., 0.);
        theD[4] = gp_Vec (0., 0., 0.);
    }
    if (theN >= 3) {
        theD[6] = theD[7] = theD[8] = gp_Vec (0., 0., 0.);
    }
    return aDone;
}

void AlgoGeom_BlendBoundSurface::DomainExtension (std::array<std::array<double, 2>, 2>& theExtension) const
{
    myBlend->DomainExtension (theExtension);
    // No extension in V, so that an extended domain still has the edge as its only V.
    theExtension[1] = {0., 0.};
}

GeomAbs_Shape AlgoGeom_BlendBoundSurface::UContinuity() const
{
    return myBlend->UContinuity();
}

GeomAbs_Shape AlgoGeom_BlendBoundSurface::VContinuity() const
{
    return GeomAbs_CN;
}

int AlgoGeom_BlendBoundSurface::NbUIntervals (GeomAbs_Shape theContinuity) const
{
    return myBlend->NbUIntervals (theContinuity);
}

int AlgoGeom_BlendBoundSurface::NbVIntervals (GeomAbs_Shape) const
{
    return 1;
}

void AlgoGeom_BlendBoundSurface::UIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    myBlend->UIntervals (theParams, theContinuity);
}

void AlgoGeom_BlendBoundSurface::VIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape) const
{
    // One interval has two bounds, and here they coincide.
    theParams (theParams.Lower()) = theParams (theParams.Upper()) = RealBoundary();
}

double AlgoGeom_BlendBoundSurface::UResolution (double theTolerance3d) const
{
    return myBlend->UResolution (theTolerance3d);
}

double AlgoGeom_BlendBoundSurface::VResolution (double theTolerance3d) const
{
    return theTolerance3d;
}

} // namespace internal
} // namespace velto
