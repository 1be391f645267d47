/*
 * Lets a 3D curve act as a blend support by answering in (u, v) pairs where u runs along the curve
 * and v stays at mySecond. Projection splits on IsAnalytical: lines and conics go to an
 * Extrema_ExtPC built on first use, while other curves get a start value from gridSearch that the
 * base class then refines. Both searches offer their foot points to an ExtremaChoice, rated by how
 * far the distance misses the absolute radius. For point data, ComputeSupportData has to fill the
 * support's position and derivatives before ComputeNormalDerivatives reads them.
 */
#include <AlgoBlend_CurveSupport.hxx>

#include <AlgoBlend_PointData.hxx>
#include <AlgoGeom_CurveHelper.hxx>
#include <AlgoGeom_EvaluationHelper.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>

#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Standard_NullObject.hxx>

#include <cmath>

namespace velto {
namespace internal {

// Density 0 means that no search grid has been asked for yet, so the first positive request in
// ReInitializeExtrema goes through.
AlgoBlend_CurveSupport::AlgoBlend_CurveSupport (const boost::intrusive_ptr<Geom_Curve>& theCurve)
    : mySecond (0.), myAdaptor (boost::intrusive_ptr<Geom_Curve> (new AlgoGeom_ExtendedCurve (theCurve, 0.0))), myDensity (0)
{}

AlgoBlend_CurveSupport::~AlgoBlend_CurveSupport() {}

const boost::intrusive_ptr<Geom_Curve>& AlgoBlend_CurveSupport::BasisGeometry() const
{
    // The unchecked cast holds because the constructor wraps the given curve in an
    // AlgoGeom_ExtendedCurve; a different curve type in myAdaptor would break it.
    return static_cast<const AlgoGeom_ExtendedCurve&> (*Curve()).BasisCurve();
}

std::shared_ptr<AlgoBlend_SupportV2> AlgoBlend_CurveSupport::Copy() const
{
    // Only the basis curve is duplicated. The constructor wraps it again, and the copy starts
    // without extrema tools or grid, so it builds its own on demand.
    return std::allocate_shared<AlgoBlend_CurveSupport> (Base_Allocator<AlgoBlend_CurveSupport>(),
                                                         AlgoGeom_CurveHelper::Copy (BasisGeometry()));
}

namespace {

AlgoBlend_SupportV2::DomainType AlgoBlend_CurveSupport_Domain (const Geom_Curve& theCurve, double theSecond)
{
    AlgoBlend_SupportV2::DomainType aDomain;
    if (theCurve.IsPeriodic()) {
        // A periodic curve accepts a parameter on any turn, so u is left practically unbounded
        // instead of being cut at the seam.
        aDomain[0] = {{-2e100, 2e100}};
    } else {
        aDomain[0] = {{theCurve.FirstParameter(), theCurve.LastParameter()}};
    }
    // The second range has zero width, which pins v to the fixed value.
    aDomain[1] = {{theSecond, theSecond}};
    return aDomain;
}

} // namespace

AlgoBlend_SupportV2::DomainType AlgoBlend_CurveSupport::Domain() const
{
    return AlgoBlend_CurveSupport_Domain (*Curve(), mySecond);
}

AlgoBlend_SupportV2::DomainType AlgoBlend_CurveSupport::BasisDomain() const
{
    return AlgoBlend_CurveSupport_Domain (*BasisGeometry(), mySecond);
}

bool AlgoBlend_CurveSupport::IsPeriodic0 (size_t theIndex) const
{
    return theIndex == 0 && myAdaptor.IsPeriodic();
}

double AlgoBlend_CurveSupport::Period0 (size_t theIndex) const
{
    // The fixed second parameter has no period, so a huge value stands in for it.
    return theIndex == 0 ? myAdaptor.Period() : 2e100;
}

bool AlgoBlend_CurveSupport::IsInsideBasisDomain (const gp_Pnt2d& theUV) const
{
    return static_cast<const AlgoGeom_ExtendedCurve&> (*Curve()).IsInsideBasisDomain (theUV.X());
}

bool AlgoBlend_CurveSupport::IsAnalytical() const
{
    // The basis curve decides, since the extended wrapper is itself neither a conic nor a line. A
    // null basis counts as not analytical.
    const boost::intrusive_ptr<Geom_Curve>& aBasis = BasisGeometry();
    return aBasis && (aBasis->IsKind (STANDARD_TYPE (Geom_Conic)) || aBasis->IsKind (STANDARD_TYPE (Geom_Line)));
}

void AlgoBlend_CurveSupport::ComputeSupportData (AlgoBlend_PointData& thePD, int theJ, int theOrder) const
{
    AlgoBlend_PointData::SupportData& aB = thePD.Supports[theJ];
    gp_Vec     aD[3];
    // One derivative more than the order is evaluated, within 0 to 3: order 0 gives C', order 2
    // gives C', C'' and C''', and order -1 gives the position alone.
    const int  aN = std::min (std::max (theOrder + 1, 0), 3);
    AlgoGeom_EvaluationHelper::DN (*Curve(), aB.Parameters.X(), aN, aB.Position, aD);
    // The u slots of the surface order: Su, Suu, Suuu.
    const int aSlots[3] = {0, 2, 5};
    for (int k = 0; k < aN; ++k) {
        aB.SrfDerivatives[aSlots[k]] = aD[k];
    }
    // A curve has no single normal, so the slots are cleared here; ComputeNormalDerivatives sets
    // the normal once the ball position is known.
    aB.Normal        = gp_Vec (0., 0., 0.);
    aB.UnitNormal[0] = gp_Vec (0., 0., 0.);
}

// Takes the vector from the contact point to thePD.Position as the normal and differentiates it
// along the blend. theND needs room for theOrder + 1 vectors, up to three.
void AlgoBlend_CurveSupport::ComputeNormalDerivatives (AlgoBlend_PointData& thePD, int theJ, int theOrder,
                                                       gp_Vec* theND) const
{
    AlgoBlend_PointData::SupportData& aB = thePD.Supports[theJ];
    aB.Normal                            = gp_Vec (aB.Position, thePD.Position);
    thePD.UpdateNormal (theJ);
    theND[0] = aB.Normal;
    const double aU1 = aB.CrvDerivatives[0].X(), aU2 = aB.CrvDerivatives[1].X();
    if (theOrder >= 1) {
        theND[1] = thePD.Derivatives[0] - aB.SrfDerivatives[0] * aU1;
    }
    if (theOrder >= 2) {
        // Chain rule for C(u(t)): with u' = 2 and u'' = 1 the curve's part is 4 C'' + C', which is
        // subtracted from the second derivative of the position.
        theND[2] = thePD.Derivatives[1] - (aB.SrfDerivatives[2] * (aU1 * aU1) + aB.SrfDerivatives[0] * aU2);
    }
}

bool AlgoBlend_CurveSupport::Project (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS, double theMaxDev)
{
    theUV.SetY (mySecond);
    if (IsAnalytical()) {
        if (!myExtrema) {
            const boost::intrusive_ptr<Geom_Curve>& aBasis = BasisGeometry();
            if (!aBasis) {
                throw Standard_NullObject ("blend support: no basis curve");
            }
            // The extrema tool keeps a reference to the adaptor it is initialised with, so the
            // adaptor is a member and is created first; a local one would dangle at the next
            // Perform.
            myBasisAdaptor.emplace (opencascade::handle<Geom_Curve> (aBasis.get()), aBasis->FirstParameter(),
                                    aBasis->LastParameter());
            myExtrema.emplace();
            myExtrema->Initialize (*myBasisAdaptor, myAdaptor.FirstParameter(), myAdaptor.LastParameter(), 1e-6);
        }
        myExtrema->Perform (theP);
        if (!myExtrema->IsDone() || myExtrema->NbExt() < 1) {
            return false;
        }
        ExtremaChoice aChoice;
        const double  aR = std::abs (theR);
        for (int i = 1; i <= myExtrema->NbExt(); ++i) {
            const Extrema_POnCurv& aPoint = myExtrema->Point (i);
            const gp_Pnt2d         aUV (aPoint.Parameter(), mySecond);
            // The sign of the radius is dropped: for theR = -5 and a foot point at distance 5.2
            // the deviation offered is 0.2. The outputs change only when the offer is taken.
            if (aChoice.Offer (std::abs (std::sqrt (myExtrema->SquareDistance (i)) - aR), IsInsideBasisDomain (aUV))) {
                theUV = aUV;
                theS  = aPoint.Value();
            }
        }
        return aChoice.Taken;
    }
    if (!FindApproximation (theP, theR, theUV)) {
        return false;
    }
    // A solution on the domain's boundary is no foot point on a curve.
    return ProjectWithApproximation (theP, theR, theUV, theS, theMaxDev) == 0;
}

bool AlgoBlend_CurveSupport::FindApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV)
{
    if (IsAnalytical()) {
        // Qualified because the Project declared in this class hides the base class overload
        // without a foot point argument.
        return AlgoBlend_SupportV2::Project (theP, theR, theUV, -1.0);
    }
    theUV.SetY (mySecond);
    // Density 1 is enough for a start value, and a finer grid already present is kept.
    ReInitializeExtrema (1);
    return gridSearch (theP, theR, theUV);
}

int AlgoBlend_CurveSupport::ProjectWithApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS,
                                                      double theMaxDev)
{
    return AlgoBlend_SupportV2::ProjectWithApproximation (theP, theR, theUV, theS, theMaxDev);
}

void AlgoBlend_CurveSupport::ReInitializeExtrema (int theDensity)
{
    // Density only grows: after a request for 4, a request for 2 returns here and the finer grid
    // stays.
    if (IsAnalytical() || myDensity >= theDensity) {
        return;
    }
    myDensity = theDensity;
    Helper::DoReInitializeExtrema (*this, theDensity);
}

bool AlgoBlend_CurveSupport::gridSearch (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV)
{
    if (!myGridExtrema) {
        return false;
    }
    AlgoGeom_GenExtPG<AlgoGeom_GenExtPCurveTraits>& anExtrema = *myGridExtrema;
    // The extrema object is reused between calls, so results for the previous point must go before
    // new ones are collected.
    anExtrema.Clear();
    for (unsigned int aSegment : anExtrema.Grid().FindStartPoints (theP)) {
        anExtrema.FindSolution (theP, aSegment);
    }
    if (!anExtrema.IsDone() || anExtrema.Solutions().empty()) {
        return false;
    }
    ExtremaChoice aChoice;
    const double  aR = std::abs (theR);
    for (const auto& aSolution : anExtrema.Solutions()) {
        const gp_Pnt2d aUV (aSolution.first.Parameter(), mySecond);
        // The second member of a solution is a squared distance, hence the root before comparing
        // it with the radius.
        if (aChoice.Offer (std::abs (std::sqrt (aSolution.second) - aR), IsInsideBasisDomain (aUV))) {
            theUV = aUV;
        }
    }
    return aChoice.Taken;
}

} // namespace internal
} // namespace velto
