/*
 * Wraps a kernel offset surface so that it can be used as one of the own surfaces. The constructor
 * builds that kernel surface from the basis and the distance and then loads an adaptor with it.
 * Points, derivatives, bounds and reversals go to the kernel surface, continuity, intervals and
 * resolutions to the adaptor. The basis as given is kept beside them and serves the domain
 * extension, which a kernel surface cannot report.
 */
#include <AlgoGeom_OffsetSurface.hxx>

#include <AlgoGeom_OffsetSurfaceHelper.hxx>

#include <Standard_NullObject.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_OffsetSurface, AlgoGeom_UserDefinedSurface)

namespace {

// Called from the initialiser list, before the constructor body runs, so the null test has to be
// here, ahead of the kernel constructor.
boost::intrusive_ptr<Geom_OffsetSurface> AlgoGeom_OffsetSurface_Make (const boost::intrusive_ptr<Geom_Surface>& theBasis,
                                                                      double theOffset)
{
    if (!theBasis) {
        throw Standard_NullObject ("AlgoGeom_OffsetSurface: null basis surface");
    }
    return boost::intrusive_ptr<Geom_OffsetSurface> (
        new Geom_OffsetSurface (opencascade::handle<Geom_Surface> (theBasis.get()), theOffset, Standard_False));
}

} // namespace

AlgoGeom_OffsetSurface::AlgoGeom_OffsetSurface (const boost::intrusive_ptr<Geom_Surface>& theBasis, double theOffset)
    : myBasis (theBasis), myOffset (AlgoGeom_OffsetSurface_Make (theBasis, theOffset))
{
    double aU1, aU2, aV1, aV2;
    myOffset->Bounds (aU1, aU2, aV1, aV2);
    // The adaptor is given the full bounds, so interval and continuity queries cover the whole
    // surface. It refers to the same kernel object as myOffset, not to a duplicate.
    myAdaptor.Load (opencascade::handle<Geom_Surface> (myOffset.get()), aU1, aU2, aV1, aV2);
}

double AlgoGeom_OffsetSurface::Offset() const
{
    // Read from the kernel surface instead of a stored number, because transformations and
    // reversals can change the distance there.
    return myOffset->Offset();
}

void AlgoGeom_OffsetSurface::Transform (const gp_Trsf& theTrsf)
{
    myOffset->Transform (theTrsf);
}

opencascade::handle<Geom_Geometry> AlgoGeom_OffsetSurface::Copy() const
{
    // Basis and distance are both taken from the kernel surface, so they fit each other even after
    // a transformation or a reversal has changed them.
    AlgoGeom_OffsetSurface* aCopy = new AlgoGeom_OffsetSurface (
        boost::intrusive_ptr<Geom_Surface> (myOffset->BasisSurface().get()), myOffset->Offset());
    // The handle takes ownership before the raw pointer is used further.
    const opencascade::handle<Geom_Geometry> aResult (aCopy);
    // The constructor has set myBasis to the kernel's basis. Putting the given one back lets
    // DomainExtension of the copy still find an own surface.
    aCopy->myBasis = myBasis;
    return aResult;
}

// Reversing one direction turns the normal round, so the kernel surface also negates its distance
// to keep the same points: 2 becomes -2, and a second reversal gives 2 again.
void AlgoGeom_OffsetSurface::UReverse() { myOffset->UReverse(); }
Standard_Real AlgoGeom_OffsetSurface::UReversedParameter (const Standard_Real theU) const { return myOffset->UReversedParameter (theU); }
void AlgoGeom_OffsetSurface::VReverse() { myOffset->VReverse(); }
Standard_Real AlgoGeom_OffsetSurface::VReversedParameter (const Standard_Real theV) const { return myOffset->VReversedParameter (theV); }

void AlgoGeom_OffsetSurface::Bounds (Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const
{
    myOffset->Bounds (theU1, theU2, theV1, theV2);
}

Standard_Boolean AlgoGeom_OffsetSurface::IsUClosed() const { return myOffset->IsUClosed(); }
Standard_Boolean AlgoGeom_OffsetSurface::IsVClosed() const { return myOffset->IsVClosed(); }
Standard_Boolean AlgoGeom_OffsetSurface::IsUPeriodic() const { return myOffset->IsUPeriodic(); }
Standard_Boolean AlgoGeom_OffsetSurface::IsVPeriodic() const { return myOffset->IsVPeriodic(); }

gp_Vec AlgoGeom_OffsetSurface::DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                   const Standard_Integer theNv) const
{
    // Not the kernel offset's own DN: in this kernel it disagrees with its D1
    // to D3 over B-spline and own bases.
    return AlgoGeom_OffsetSurfaceHelper::DN (*myOffset, theU, theV, theNu, theNv);
}

bool AlgoGeom_OffsetSurface::DN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const
{
    // theD needs room for 2, 5 or 9 vectors at order 1, 2 or 3 and is not touched at order 0.
    // Other orders return false and leave the outputs as they were.
    switch (theN) {
        case 0: myOffset->D0 (theU, theV, theP); return true;
        case 1: myOffset->D1 (theU, theV, theP, theD[0], theD[1]); return true;
        case 2: myOffset->D2 (theU, theV, theP, theD[0], theD[1], theD[2], theD[3], theD[4]); return true;
        case 3:
            myOffset->D3 (theU, theV, theP, theD[0], theD[1], theD[2], theD[3], theD[4], theD[5], theD[6], theD[7], theD[8]);
            return true;
        default: return false;
    }
}

void AlgoGeom_OffsetSurface::DomainExtension (std::array<std::array<double, 2>, 2>& theExtension) const
{
    // Only the own surface class has this query; a kernel basis fails the cast and gets zeros.
    if (const AlgoGeom_UserDefinedSurface* anOwn = dynamic_cast<const AlgoGeom_UserDefinedSurface*> (myBasis.get())) {
        anOwn->DomainExtension (theExtension);
    } else {
        theExtension = { { { 0., 0. }, { 0., 0. } } };
    }
}

GeomAbs_Shape AlgoGeom_OffsetSurface::UContinuity() const { return myAdaptor.UContinuity(); }
GeomAbs_Shape AlgoGeom_OffsetSurface::VContinuity() const { return myAdaptor.VContinuity(); }
int AlgoGeom_OffsetSurface::NbUIntervals (GeomAbs_Shape theContinuity) const { return myAdaptor.NbUIntervals (theContinuity); }
int AlgoGeom_OffsetSurface::NbVIntervals (GeomAbs_Shape theContinuity) const { return myAdaptor.NbVIntervals (theContinuity); }

void AlgoGeom_OffsetSurface::UIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    // theParams has to hold one value more than NbUIntervals returns for the same continuity.
    myAdaptor.UIntervals (theParams, theContinuity);
}

void AlgoGeom_OffsetSurface::VIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    myAdaptor.VIntervals (theParams, theContinuity);
}

double AlgoGeom_OffsetSurface::UResolution (double theTolerance3d) const { return myAdaptor.UResolution (theTolerance3d); }
double AlgoGeom_OffsetSurface::VResolution (double theTolerance3d) const { return myAdaptor.VResolution (theTolerance3d); }

} // namespace internal
} // namespace velto
