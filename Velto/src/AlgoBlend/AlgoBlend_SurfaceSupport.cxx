/*
 * Projects points onto a surface support and evaluates its point, normal and normal derivatives.
 * Elementary basis surfaces go through the kernel's extrema, while others take a start from
 * FindApproximation and refine it with the shared Newton scheme, except that a rolling-ball
 * surface uses its start as the answer. That start comes from the spine if the constructor found
 * one, otherwise from a grid search over the surface. Extrema and grid are built on first use and
 * kept in the support. ComputeSupportData has to fill a record block before
 * ComputeNormalDerivatives reads it.
 */
#include <AlgoBlend_SurfaceSupport.hxx>

#include <AlgoBlend_CurveSupport.hxx>
#include <AlgoBlend_PointData.hxx>
#include <AlgoGeom_EvaluationHelper.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_IntersectionCurveHelper.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceHelper.hxx>
#include <AlgoGeom_SurfaceNormalEvaluator.hxx>
#include <AlgoGeom_SurfaceVisitor.hxx>
#include <AlgoGeom_SurfaceVisitorApplier.hxx>

#include <ElCLib.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// The square of the confusion, 1e-7 * 1e-7.
const double THE_SURFACESUPPORT_SQCONF = 1e-7 * 1e-7;

//! Finds the curve a surface is built from: the spine of a rolling-ball
//! surface, through any wrapper the applier opens.
class AlgoBlend_SurfaceSupport_CurveDefVisitor : public AlgoGeom_SurfaceVisitor
{
public:
    // These kinds leave myCurve null, so the support gets no defining curve and FindApproximation
    // searches its own surface grid.
    void operator() (const Geom_Plane&) override {}
    void operator() (const Geom_ToroidalSurface&) override {}
    void operator() (const Geom_ConicalSurface&) override {}
    void operator() (const Geom_CylindricalSurface&) override {}
    void operator() (const Geom_SphericalSurface&) override {}
    void operator() (const Geom_BezierSurface&) override {}
    void operator() (const Geom_BSplineSurface&) override {}
    void operator() (const Geom_SurfaceOfLinearExtrusion&) override {}
    void operator() (const Geom_SurfaceOfRevolution&) override {}
    void operator() (const AlgoGeom_RollingBallSurface& theSurface) override { myCurve = theSurface.Spine(); }

    // Null unless a rolling-ball surface was visited.
    boost::intrusive_ptr<Geom_Curve> myCurve;
};

// Bounds gives one period for a periodic direction, for example 0 to 2 pi around a cylinder.
// Widening it to the unbounded range keeps the seam from acting as a boundary, and makes the span
// too large to count in the relative move measured by ProjectWithApproximation.
AlgoBlend_SupportV2::DomainType AlgoBlend_SurfaceSupport_Domain (const Geom_Surface& theSurface)
{
    AlgoBlend_SupportV2::DomainType aDomain;
    theSurface.Bounds (aDomain[0][0], aDomain[0][1], aDomain[1][0], aDomain[1][1]);
    if (theSurface.IsUPeriodic()) {
        aDomain[0] = {{-2e100, 2e100}};
    }
    if (theSurface.IsVPeriodic()) {
        aDomain[1] = {{-2e100, 2e100}};
    }
    return aDomain;
}

} // namespace

//! Start parameters of a projection onto a surface defined by a curve,
//! derived from that curve: the spine of a rolling ball, the profile of an
//! extrusion or of a revolution. Other kinds leave (0, 0).
class AlgoBlend_SurfaceSupport::ProjectApproximationFinder : public AlgoGeom_SurfaceVisitor
{
public:
    ProjectApproximationFinder (const std::shared_ptr<AlgoBlend_CurveSupport>& theCurve, const gp_Pnt& theP, double theR)
        : myCurve (theCurve), myP (theP), myResult (0., 0.), myR (theR)
    {}

    const gp_Pnt2d& Result() const { return myResult; }

    void operator() (const Geom_Plane&) override {}
    void operator() (const Geom_ToroidalSurface&) override {}
    void operator() (const Geom_ConicalSurface&) override {}
    void operator() (const Geom_CylindricalSurface&) override {}
    void operator() (const Geom_SphericalSurface&) override {}
    void operator() (const Geom_BezierSurface&) override {}
    void operator() (const Geom_BSplineSurface&) override {}

    void operator() (const Geom_SurfaceOfLinearExtrusion& theSurface) override
    {
        const opencascade::handle<Geom_Curve>& aBasis = theSurface.BasisCurve();
        const gp_Dir aDir = theSurface.Direction();
        const gp_Lin anAxis (aBasis->Value (aBasis->FirstParameter()), aDir);
        // V is the height of the point along the extrusion direction, measured from the start of
        // the profile. With direction Z, a profile starting at z = 2 and a point at z = 7, V is 5
        // and the point is moved back to z = 2 before the profile is searched for U. If the
        // profile is not flat across the direction, V is only approximate, which is enough for a
        // start.
        const double aV = ElCLib::LineParameter (anAxis.Position(), myP);
        gp_Pnt2d     aUV;
        myCurve->FindApproximation (myP.Translated (-aV * gp_Vec (aDir)), myR, aUV);
        myResult.SetCoord (aUV.X(), aV);
    }

    void operator() (const Geom_SurfaceOfRevolution& theSurface) override
    {
        const opencascade::handle<Geom_Curve>& aBasis = theSurface.BasisCurve();
        const gp_Ax1 anAxis = theSurface.Axis();
        // The middle of the profile fixes the half-plane where U is 0. An end point would serve
        // less well, as profiles often begin or end on the axis.
        const gp_Pnt aM     = aBasis->Value ((aBasis->FirstParameter() + aBasis->LastParameter()) * 0.5);
        const gp_Lin aLine (anAxis);
        const gp_Pnt aFoot  = ElCLib::Value (ElCLib::Parameter (aLine, aM), aLine);
        gp_Vec       aRadial (aFoot, aM);
        aRadial -= gp_Vec (anAxis.Direction()) * aRadial.Dot (gp_Vec (anAxis.Direction()));
        gp_Ax2 aFrame;
        // A profile middle on the axis has no radial direction and gp_Dir would raise on a null
        // vector, so the frame then takes an arbitrary X direction.
        if (aRadial.SquareMagnitude() > THE_SURFACESUPPORT_SQCONF) {
            aFrame = gp_Ax2 (anAxis.Location(), anAxis.Direction(), gp_Dir (aRadial));
        } else {
            aFrame = gp_Ax2 (anAxis.Location(), anAxis.Direction());
        }
        // U is the angle from the profile's half-plane to the point, and turning the point back by
        // U brings it into that half-plane. With axis Z, a profile middle at (3, 0, 1) and a point
        // at (0, 5, 1), U is pi / 2 and the point becomes (5, 0, 1). The profile's own parameter
        // is then the surface's V.
        const double aU = ElCLib::CircleParameter (aFrame, myP);
        const gp_Pnt aRotated = myP.Rotated (anAxis, -aU);
        gp_Pnt2d     aUV;
        myCurve->FindApproximation (aRotated, myR, aUV);
        myResult.SetCoord (aU, aUV.X());
    }

    using AlgoGeom_SurfaceVisitor::VisitEnter;
    using AlgoGeom_SurfaceVisitor::VisitLeave;
    bool VisitEnter (const Geom_OffsetSurface& theSurface) override
    {
        // The radius is shifted so that the search runs against the surface under the offset:
        // radius 3 with an offset of 2 looks for distance 5. The sign of theR matters here.
        // VisitLeave takes the same amount off again, so nested offsets add up on the way in and
        // cancel on the way out.
        myR += theSurface.Offset();
        return true;
    }
    void VisitLeave (const Geom_OffsetSurface& theSurface) override { myR -= theSurface.Offset(); }

    void operator() (const AlgoGeom_RollingBallSurface& theSurface) override
    {
        const AlgoGeom_ExtendedCurve* anExtended = dynamic_cast<const AlgoGeom_ExtendedCurve*> (myCurve->Curve().get());
        // Without an extended spine the result stays at (0, 0).
        if (!anExtended) {
            return;
        }
        double aT = 0.;
        // The spine parameter found for the point becomes U; the surface then derives V from the
        // point, that U and the shifted radius.
        AlgoGeom_IntersectionCurveHelper::GlobalSearch (anExtended->BasisCurve(), myP, myR,
                                                        std::abs (theSurface.Radius (0)), aT, theSurface.Tolerance());
        myResult.SetCoord (aT, theSurface.VParameterHint (myP, aT, myR));
    }

private:
    std::shared_ptr<AlgoBlend_CurveSupport> myCurve;
    gp_Pnt                                  myP;
    gp_Pnt2d                                myResult;
    // Signed, and holds the caller's radius plus the offsets entered so far.
    double                                  myR;
};

// theSurface must not be null, as it is dereferenced at once. Density 0 means that no grid has
// been built yet, so the first request for density 1 builds one.
AlgoBlend_SurfaceSupport::AlgoBlend_SurfaceSupport (const boost::intrusive_ptr<Geom_Surface>& theSurface, bool theIsReversed)
    : myAdaptor (theSurface), myDensity (0), myIsReversed (theIsReversed)
{
    AlgoBlend_SurfaceSupport_CurveDefVisitor aVisitor;
    AlgoGeom_SurfaceVisitorApplier::Apply (*theSurface, aVisitor);
    if (aVisitor.myCurve) {
        myCurveDef = std::allocate_shared<AlgoBlend_CurveSupport> (Base_Allocator<AlgoBlend_CurveSupport>(), aVisitor.myCurve);
    }
}

AlgoBlend_SurfaceSupport::~AlgoBlend_SurfaceSupport() {}

// BasisDomain and IsAnalytical both rest on this choice, so a change here also changes which
// projection route Project takes.
const boost::intrusive_ptr<Geom_Surface>& AlgoBlend_SurfaceSupport::BasisGeometry() const
{
    const boost::intrusive_ptr<Geom_Surface>& aSurface = Surface();
    if (const AlgoGeom_ExtendedSurface* anExtended = dynamic_cast<const AlgoGeom_ExtendedSurface*> (aSurface.get())) {
        return anExtended->BasisSurface();
    }
    // Only an offset over an extended surface loses its extension: any other
    // offset is its own basis.
    if (const AlgoGeom_OffsetSurface* anOffset = dynamic_cast<const AlgoGeom_OffsetSurface*> (aSurface.get())) {
        if (const AlgoGeom_ExtendedSurface* anExtended =
                dynamic_cast<const AlgoGeom_ExtendedSurface*> (anOffset->BasisSurface().get())) {
            return anExtended->BasisSurface();
        }
    }
    return aSurface;
}

std::shared_ptr<AlgoBlend_SupportV2> AlgoBlend_SurfaceSupport::Copy() const
{
    // The geometry is duplicated and the orientation kept, but none of the lazily built state is
    // carried over: the copy starts at density 0 and builds its own extrema when needed.
    return std::allocate_shared<AlgoBlend_SurfaceSupport> (Base_Allocator<AlgoBlend_SurfaceSupport>(),
                                                           AlgoGeom_SurfaceHelper::Copy (Surface()), myIsReversed);
}

AlgoBlend_SupportV2::DomainType AlgoBlend_SurfaceSupport::Domain() const
{
    return AlgoBlend_SurfaceSupport_Domain (*Surface());
}

AlgoBlend_SupportV2::DomainType AlgoBlend_SurfaceSupport::BasisDomain() const
{
    return AlgoBlend_SurfaceSupport_Domain (*BasisGeometry());
}

bool AlgoBlend_SurfaceSupport::IsPeriodic0 (size_t theIndex) const
{
    return theIndex == 0 ? myAdaptor.IsUPeriodic() : myAdaptor.IsVPeriodic();
}

// Meaningful only in a direction for which IsPeriodic0 holds. Index 0 is U and any other index is
// V.
double AlgoBlend_SurfaceSupport::Period0 (size_t theIndex) const
{
    return theIndex == 0 ? myAdaptor.UPeriod() : myAdaptor.VPeriod();
}

bool AlgoBlend_SurfaceSupport::IsInsideBasisDomain (const gp_Pnt2d& theUV) const
{
    const Geom_Surface* aSurface = Surface().get();
    if (const AlgoGeom_OffsetSurface* anOffset = dynamic_cast<const AlgoGeom_OffsetSurface*> (aSurface)) {
        // An offset shares its parameters with the surface beneath, so the extended surface there
        // can judge theUV directly.
        if (dynamic_cast<const AlgoGeom_ExtendedSurface*> (anOffset->BasisSurface().get())) {
            aSurface = anOffset->BasisSurface().get();
        }
    }
    if (const AlgoGeom_ExtendedSurface* anExtended = dynamic_cast<const AlgoGeom_ExtendedSurface*> (aSurface)) {
        return anExtended->IsInsideBasisDomain (theUV);
    }
    double aBounds[2][2];
    aSurface->Bounds (aBounds[0][0], aBounds[0][1], aBounds[1][0], aBounds[1][1]);
    const bool   aPeriodic[2] = {aSurface->IsUPeriodic(), aSurface->IsVPeriodic()};
    const double aTol         = 1e-7 / 100.;
    for (int i = 0; i < 2; ++i) {
        const double aX = theUV.Coord (i + 1);
        // The margin is 1e-9 on each side: with bounds 0 and 1, a parameter of 1 + 5e-10 is inside
        // and 1 + 1e-8 is outside. A periodic direction has no outside.
        if (!aPeriodic[i] && (aX < aBounds[i][0] - aTol || aX > aBounds[i][1] + aTol)) {
            return false;
        }
    }
    return true;
}

bool AlgoBlend_SurfaceSupport::IsAnalytical() const
{
    return BasisGeometry()->IsKind (STANDARD_TYPE (Geom_ElementarySurface));
}

void AlgoBlend_SurfaceSupport::ComputeSupportData (AlgoBlend_PointData& thePD, int theJ, int theOrder) const
{
    AlgoBlend_PointData::SupportData& aB = thePD.Supports[theJ];
    // One order more than requested is evaluated because the normal is itself built from first
    // derivatives: order 0 needs Su and Sv, order 1 also the second partials.
    AlgoGeom_EvaluationHelper::DN (*Surface(), aB.Parameters, std::max (theOrder + 1, 0), aB.Position, aB.SrfDerivatives);
    aB.Normal = aB.SrfDerivatives[0].Crossed (aB.SrfDerivatives[1]);
    if (myIsReversed) {
        aB.Normal.Reverse();
    }
    // The limit compares squares, so it is met when the cross product is shorter than 1e-7. This
    // happens where a partial vanishes, as at the pole of a sphere, or where Su and Sv are
    // parallel. If the evaluator has no normal either, the record is flagged as a tangency.
    if (aB.Normal.SquareMagnitude() < THE_SURFACESUPPORT_SQCONF) {
        gp_Dir aNormal (1., 0., 0.);
        if (AlgoGeom_SurfaceNormalEvaluator::Normal (*Surface(), aB.Parameters.X(), aB.Parameters.Y(), aNormal)) {
            aB.Normal = gp_Vec (aNormal);
        } else {
            thePD.IsTangency = 1;
        }
    }
    // Must come last, once the normal has its final value.
    thePD.UpdateNormal (theJ);
}

// Reads the normal, the surface partials up to theOrder + 1 and the curve derivatives of the
// block, so all of these must be filled for the same parameters beforehand.
void AlgoBlend_SurfaceSupport::ComputeNormalDerivatives (AlgoBlend_PointData& thePD, int theJ, int theOrder,
                                                         gp_Vec* theND) const
{
    const AlgoBlend_PointData::SupportData& aB = thePD.Supports[theJ];
    theND[0]                                   = aB.Normal;
    if (theOrder <= 0) {
        return;
    }
    // The normal is Su x Sv times this sign, so every partial of it carries the same factor.
    const double  s = myIsReversed ? -1. : 1.;
    const gp_Vec* S = aB.SrfDerivatives;
    // Su, Sv, Suu, Svv, Suv, Suuu, Svvv, Suuv, Suvv
    const gp_Vec &Su = S[0], &Sv = S[1], &Suu = S[2], &Svv = S[3], &Suv = S[4];
    gp_Vec aN[9];
    // Product rule on Su x Sv. The results follow the layout of the surface partials: Nu, Nv, Nuu,
    // Nvv, Nuv.
    aN[0] = s * (Suu.Crossed (Sv) + Su.Crossed (Suv));
    aN[1] = s * (Suv.Crossed (Sv) + Su.Crossed (Svv));
    if (theOrder >= 2) {
        const gp_Vec &Suuu = S[5], &Svvv = S[6], &Suuv = S[7], &Suvv = S[8];
        aN[2] = s * (Suuu.Crossed (Sv) + 2. * Suu.Crossed (Suv) + Su.Crossed (Suuv));
        aN[3] = s * (Suvv.Crossed (Sv) + 2. * Suv.Crossed (Svv) + Su.Crossed (Svvv));
        // Differentiating Nu by v also gives Suv x Suv, which is zero and is left out.
        aN[4] = s * (Suuv.Crossed (Sv) + Suu.Crossed (Svv) + Su.Crossed (Suvv));
    }
    // The chain rule along the spine turns the partials into derivatives of order 1 and up,
    // written after theND[0].
    AlgoGeom_EvaluationHelper::ComputeDerivativesOnSurface (theOrder, aB.CrvDerivatives, aN, theND + 1);
}

bool AlgoBlend_SurfaceSupport::Project (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS, double theMaxDev)
{
    if (IsAnalytical()) {
        if (!myExtrema) {
            // The adaptor is a member and is set first because the extrema keep a pointer to it
            // between calls. The search limits come from the support's own surface, not from the
            // basis.
            myBasisAdaptor.emplace (opencascade::handle<Geom_Surface> (BasisGeometry().get()));
            myExtrema.emplace();
            myExtrema->Initialize (*myBasisAdaptor, myAdaptor.FirstUParameter(), myAdaptor.LastUParameter(),
                                   myAdaptor.FirstVParameter(), myAdaptor.LastVParameter(), 1e-6, 1e-6);
        }
        myExtrema->Perform (theP);
        if (!myExtrema->IsDone() || myExtrema->NbExt() < 1) {
            return false;
        }
        ExtremaChoice aChoice;
        const double  aR = std::abs (theR);
        // Several extrema are normal. For a sphere of radius 2 and a point 5 from its centre the
        // distances are 3 and 7: theR = 0 picks the near one and theR = 7 the far one. Extrema
        // indices start at 1.
        for (int i = 1; i <= myExtrema->NbExt(); ++i) {
            const Extrema_POnSurf& aPoint = myExtrema->Point (i);
            double aU = 0., aV = 0.;
            aPoint.Parameter (aU, aV);
            const gp_Pnt2d aUV (aU, aV);
            if (aChoice.Offer (std::abs (std::sqrt (myExtrema->SquareDistance (i)) - aR), IsInsideBasisDomain (aUV))) {
                theUV = aUV;
                theS  = aPoint.Value();
            }
        }
        return aChoice.Taken;
    }
    // On this route the start found here replaces the caller's theUV before any solve.
    const bool aFound = FindApproximation (theP, theR, theUV);
    double     anOffset = 0.;
    const boost::intrusive_ptr<Geom_Surface> anInner = AlgoGeom_IntersectionCurveHelper::GetBasisSurface (Surface(), anOffset);
    if (anInner && anInner->IsKind (STANDARD_TYPE (AlgoGeom_RollingBallSurface))) {
        // The finder's start is the answer: the spine gives the ball's own
        // parameters, which no further solve would improve.
        theS = anInner->Value (theUV.X(), theUV.Y());
        return aFound;
    }
    if (!aFound) {
        return false;
    }
    // A solution on the basis boundary, code 1, counts as found.
    return ProjectWithApproximation (theP, theR, theUV, theS, theMaxDev) != 2;
}

bool AlgoBlend_SurfaceSupport::FindApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV)
{
    // With a defining curve the finder's result is always reported as found, and the surface grid
    // is never built.
    if (myCurveDef) {
        ProjectApproximationFinder aFinder (myCurveDef, theP, theR);
        AlgoGeom_SurfaceVisitorApplier::Apply (*Surface(), aFinder);
        theUV = aFinder.Result();
        return true;
    }
    // Only ensures that some grid exists. When ProjectWithApproximation has already raised the
    // density to 2 or 3, this returns at once and the denser grid is searched.
    ReInitializeExtrema (1);
    gp_Pnt aS;
    return gridSearch (theP, theR, theUV, aS);
}

int AlgoBlend_SurfaceSupport::ProjectWithApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS,
                                                        double theMaxDev)
{
    return AlgoBlend_SupportV2::ProjectWithApproximation (theP, theR, theUV, theS, theMaxDev);
}

void AlgoBlend_SurfaceSupport::ReInitializeExtrema (int theDensity)
{
    // The density is then tracked by the curve support, and myDensity here stays 0.
    if (myCurveDef) {
        myCurveDef->ReInitializeExtrema (theDensity);
        return;
    }
    // A grid never becomes coarser: after density 3, requests for 1 or 2 change nothing.
    if (myDensity >= theDensity) {
        return;
    }
    myDensity = theDensity;
    Helper::DoReInitializeExtrema (*this, theDensity);
}

bool AlgoBlend_SurfaceSupport::gridSearch (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS)
{
    if (!myGridExtrema) {
        return false;
    }
    AlgoGeom_GenExtPG<AlgoGeom_GenExtPSurfaceTraits>& anExtrema = *myGridExtrema;
    // The extrema object is reused between calls, so solutions for the previous point have to go
    // before new ones are collected.
    anExtrema.Clear();
    for (const Extrema_POnSurfParams& aSeed : anExtrema.Grid().FindStartPoints (theP)) {
        anExtrema.FindSolution (theP, aSeed);
    }
    if (!anExtrema.IsDone() || anExtrema.Solutions().empty()) {
        return false;
    }
    ExtremaChoice aChoice;
    const double  aR = std::abs (theR);
    for (const auto& aSolution : anExtrema.Solutions()) {
        const gp_Pnt2d aUV = AlgoGeom_GenExtPSurfaceTraits::Parameters (aSolution.first);
        // The second member of a solution is a squared distance, hence the root before it is
        // compared with the radius. The outputs are written only when a candidate is taken, so
        // they end up holding the best one.
        if (aChoice.Offer (std::abs (std::sqrt (aSolution.second) - aR), IsInsideBasisDomain (aUV))) {
            theUV = aUV;
            theS  = aSolution.first.Value();
        }
    }
    return aChoice.Taken;
}

} // namespace internal
} // namespace velto
