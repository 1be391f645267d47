/*
 * Evaluates a pcurve and a surface as one 3D curve. Parameter questions go to the pcurve, while
 * points, derivatives, intervals and resolution come from the adaptor built over both. Third
 * derivatives are instead composed here from pcurve and surface derivatives. Whatever changes the
 * pcurve or the surface must therefore bring the adaptor along, or range and evaluation would
 * describe different curves. The evaluating methods take the mutex, and the private d3 relies on
 * its caller holding it.
 */
#include <AlgoGeom_CurveOnSurface.hxx>

#include <AlgoGeom_EvaluationHelper.hxx>
#include <Algo_CurveOnSurfaceAdaptor.hxx>

#include <Adaptor2d_Curve2d.hxx>

#include <Standard_NullObject.hxx>
#include <gp_Trsf2d.hxx>

#include <algorithm>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_CurveOnSurface, AlgoGeom_UserDefinedCurve)

AlgoGeom_CurveOnSurface::AlgoGeom_CurveOnSurface (const boost::intrusive_ptr<Geom2d_Curve>& thePCurve,
                                                  const boost::intrusive_ptr<Geom_Surface>& theSurface)
    : mySurface (theSurface), myPCurve (thePCurve)
{
    // Checked before the adaptor is built, so the other methods can use both pointers without
    // testing them.
    if (!mySurface || !myPCurve) {
        throw Standard_NullObject ("AlgoGeom_CurveOnSurface: null pcurve or surface");
    }
    myAdaptor = new Algo_CurveOnSurfaceAdaptor (myPCurve, mySurface);
}

AlgoGeom_CurveOnSurface::~AlgoGeom_CurveOnSurface() {}

void AlgoGeom_CurveOnSurface::Transform (const gp_Trsf& theTrsf)
{
    // Transformed returns a new surface, so one shared with the caller stays where it was. The
    // pcurve is kept, since its (u, v) values are passed on unchanged to the moved surface.
    const opencascade::handle<Geom_Geometry> aMoved = mySurface->Transformed (theTrsf);
    mySurface = static_cast<Geom_Surface*> (aMoved.get());
    // The adaptor was made for the old surface and has to be replaced. The new one is built before
    // locking, so the mutex is held just for the swap.
    const opencascade::handle<Algo_CurveOnSurfaceAdaptor> anAdaptor = new Algo_CurveOnSurfaceAdaptor (myPCurve, mySurface);
    const std::lock_guard<std::mutex> aLock (myMutex);
    myAdaptor = anAdaptor;
}

opencascade::handle<Geom_Geometry> AlgoGeom_CurveOnSurface::Copy() const
{
    // The copy shares neither geometry nor adaptor nor mutex with this object. It is built from
    // the current members, so an earlier Reverse or Transform carries over.
    const opencascade::handle<Geom2d_Geometry> aPCurve = myPCurve->Copy();
    const opencascade::handle<Geom_Geometry> aSurface = mySurface->Copy();
    return new AlgoGeom_CurveOnSurface (boost::intrusive_ptr<Geom2d_Curve> (static_cast<Geom2d_Curve*> (aPCurve.get())),
                                        boost::intrusive_ptr<Geom_Surface> (static_cast<Geom_Surface*> (aSurface.get())));
}

void AlgoGeom_CurveOnSurface::Reverse()
{
    // Reversed leaves the original pcurve untouched for its other owners. Both the member and the
    // adaptor must turn: the range and Copy read the member, evaluation reads the adaptor.
    const opencascade::handle<Geom2d_Geometry> aReversed = myPCurve->Reversed();
    myPCurve = static_cast<Geom2d_Curve*> (aReversed.get());
    const std::lock_guard<std::mutex> aLock (myMutex);
    myAdaptor->Reverse();
}

Standard_Real AlgoGeom_CurveOnSurface::ReversedParameter (const Standard_Real theU) const
{
    return myPCurve->ReversedParameter (theU);
}

Standard_Real AlgoGeom_CurveOnSurface::TransformedParameter (const Standard_Real theU, const gp_Trsf& theTrsf) const
{
    return myPCurve->TransformedParameter (theU, gp_Trsf2d (theTrsf));
}

Standard_Real AlgoGeom_CurveOnSurface::ParametricTransformation (const gp_Trsf& theTrsf) const
{
    return myPCurve->ParametricTransformation (gp_Trsf2d (theTrsf));
}

Standard_Real AlgoGeom_CurveOnSurface::FirstParameter() const { return myPCurve->FirstParameter(); }
Standard_Real AlgoGeom_CurveOnSurface::LastParameter() const { return myPCurve->LastParameter(); }
// Asked of the adaptor and not of the pcurve, because an open pcurve can trace a closed 3D curve,
// such as the line from u = 0 to 2 pi on a cylinder.
Standard_Boolean AlgoGeom_CurveOnSurface::IsClosed() const { return myAdaptor->IsClosed(); }
Standard_Boolean AlgoGeom_CurveOnSurface::IsPeriodic() const { return myAdaptor->IsPeriodic(); }
Standard_Real AlgoGeom_CurveOnSurface::Period() const { return myAdaptor->Period(); }

GeomAbs_Shape AlgoGeom_CurveOnSurface::Continuity() const
{
    // GeomAbs_Shape lists its values from C0 up to CN, so std::min picks the weaker one: C2 and C1
    // give C1.
    return std::min (mySurface->Continuity(), myPCurve->Continuity());
}

// The kernel's curve-on-surface adaptor gets third derivatives wrong (on a
// bicubic patch along a straight pcurve, where the curve is quadratic, it
// reports a non-zero third derivative); they come from the chain rule here.
void AlgoGeom_CurveOnSurface::d3 (double theU, gp_Pnt& theP, gp_Vec* theV) const
{
    // The pcurve is evaluated directly below, so the parameter first goes through the adaptor's
    // own adjustment.
    const double aT = myAdaptor->AdjustParameter (theU);
    gp_Pnt2d aUV;
    gp_Vec2d aW[3];
    myAdaptor->GetCurve()->D3 (aT, aUV, aW[0], aW[1], aW[2]);
    // Nine vectors hold the surface's partial derivatives up to order 3: two of the first order,
    // three of the second and four of the third.
    gp_Vec aS[9];
    AlgoGeom_EvaluationHelper::DN (*mySurface, aUV, 3, theP, aS);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOnSurface (3, aW, aS, theV);
}

gp_Vec AlgoGeom_CurveOnSurface::DN (const Standard_Real theU, const Standard_Integer theN) const
{
    // std::mutex is not recursive: d3 runs under this lock and must not take it again, nor call a
    // public method that does.
    const std::lock_guard<std::mutex> aLock (myMutex);
    if (theN == 3) {
        gp_Pnt aP;
        gp_Vec aV[3];
        d3 (theU, aP, aV);
        return aV[2];
    }
    return myAdaptor->DN (theU, theN);
}

bool AlgoGeom_CurveOnSurface::DN (double theU, int theN, gp_Pnt& theP, gp_Vec* theV) const
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    // theV needs room for theN vectors; order 0 does not touch it, so it may be null there. An
    // order outside 0 to 3 leaves theP and theV as they were.
    switch (theN) {
        case 0: myAdaptor->D0 (theU, theP); break;
        case 1: myAdaptor->D1 (theU, theP, theV[0]); break;
        case 2: myAdaptor->D2 (theU, theP, theV[0], theV[1]); break;
        case 3: d3 (theU, theP, theV); break;
        default: break;
    }
    return true;
}

int AlgoGeom_CurveOnSurface::NbIntervals (GeomAbs_Shape theContinuity) const
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    return myAdaptor->NbIntervals (theContinuity);
}

void AlgoGeom_CurveOnSurface::Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    myAdaptor->Intervals (theParams, theContinuity);
}

double AlgoGeom_CurveOnSurface::Resolution (double theTolerance3d) const
{
    const std::lock_guard<std::mutex> aLock (myMutex);
    return myAdaptor->Resolution (theTolerance3d);
}

void AlgoGeom_CurveOnSurface::DomainExtension (std::array<double, 2>& theExtension) const
{
    theExtension = { 0., 0. };
}

} // namespace internal
} // namespace velto
