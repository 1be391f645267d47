#include <ParaAlgo_BlendedEdge.hxx>

#include <Algo_Surface.hxx>
#include <Base_Debugger.hxx>

#include <Geom_BSplineSurface.hxx>
#include <gp_Dir.hxx>

#include <cmath>

namespace velto {
namespace internal {

ParaAlgo_BlendedEdge::ParaAlgo_BlendedEdge (const opencascade::handle<Geom_Curve>& theSpine, double theFirst, double theLast,
                                            bool theIsReversedSpine, double theRadius)
    : Spine (theSpine), First (theFirst), Last (theLast), Radius (theRadius), ReversedSpine (theIsReversedSpine), FullTube (false),
      VReversed (false)
{
    Support[0].second = Support[1].second = false;
}

bool ParaAlgo_BlendedEdge::SetSupport (int theIndex, const opencascade::handle<Geom_Geometry>& theGeometry)
{
    Support[theIndex].first  = theGeometry;
    Support[theIndex].second = !theGeometry.IsNull() && theGeometry->IsKind (STANDARD_TYPE (Geom_Surface));
    return Support[theIndex].second;
}

bool ParaAlgo_BlendedEdge::IsNegativeCrossSection (const opencascade::handle<Geom_Curve>&   theSpine,
                                                   const opencascade::handle<Geom_Surface>& theSurface,
                                                   double                                   theRadius)
{
    const double aFirst  = theSpine->FirstParameter();
    const double aLast   = theSpine->LastParameter();
    const double aSquare = theRadius * theRadius;
    for (const int aCount : {20, 54, 114}) {
        int aValid = 0, aPositive = 0, aNegative = 0;
        for (int j = 0; j < aCount && aValid < 3; ++j) {
            const double u = aFirst + j * (aLast - aFirst) / (aCount - 1);
            gp_Pnt       aP;
            gp_Vec       aT;
            theSpine->D1 (u, aP, aT);
            const gp_Pnt anA = theSurface->Value (u, 0.0);
            const gp_Pnt aB  = theSurface->Value (u, 1.0);
            const double aDa = aP.SquareDistance (anA);
            const double aDb = aP.SquareDistance (aB);
            if (std::fabs (aDa - aSquare) >= 0.04 * aSquare || std::fabs (aDb - aSquare) >= 0.04 * aSquare
                || aT.SquareMagnitude() <= 1e-28) {
                continue;
            }
            ++aValid;
            const double anAngle = gp_Dir (gp_Vec (aP, anA)).AngleWithRef (gp_Dir (gp_Vec (aP, aB)), gp_Dir (aT));
            if (anAngle > 0.0) {
                ++aPositive;
            } else {
                ++aNegative;
            }
        }
        if (aValid >= 3) {
            return aNegative >= aPositive;
        }
    }
    return true;
}

bool ParaAlgo_BlendedEdge::Perform()
{
    Result.Nullify();
    First = Spine->FirstParameter();
    Last  = Spine->LastParameter();
    if (std::fabs (First) >= 1e100 || std::fabs (Last) >= 1e100 || Support[0].first.IsNull() || Support[1].first.IsNull()) {
        FullTube = true;
        Result   = MakePipeSurface (Spine, Radius, First, Last);
    } else {
        bool isTube = false;
        Result      = MakeRBSurface (Spine, Support[0].first, Support[0].second, Support[1].first, Support[1].second, Radius, 0.0, 1.0,
                                     First, Last, isTube);
        FullTube = isTube;
    }
    if (Result.IsNull()) {
        return false;
    }
    const opencascade::handle<Geom_BSplineSurface> aSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (Result);
    if (aSpline.IsNull()) {
        return true;
    }
    aSpline->ExchangeUV();
    opencascade::handle<Geom_Curve> aSpine = Spine;
    if (ReversedSpine) {
        aSpline->UReverse();
        aSpine = aSpine->Reversed();
    }
    if (!FullTube) {
        VReversed = !IsNegativeCrossSection (aSpine, aSpline, Radius);
        if (VReversed) {
            aSpline->VReverse();
        }
    }
    Base_Debugger::GlobalInstance().Save (Result, "res");
    return true;
}

} // namespace internal
} // namespace velto
