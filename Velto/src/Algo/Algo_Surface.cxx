/*
 * Prepares surfaces for use elsewhere: simplifies and converts them, splits or smooths them at
 * continuity breaks, rescales their knots and picks the surface to put under a face.
 * PreprocessSurface chains three processors, each fed with the output of the one before, and
 * gathers their reversals and parameter changes. UpgradeContinuity tries a plain split first, then
 * higher degrees, then looser tolerances, with helpers for B-spline and swept surfaces. Several
 * functions alter the B-spline they are given in place although the handle is const, so whoever
 * shares that geometry sees the change.
 */
#include <Algo_Surface.hxx>

#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_ProceduralSurface.hxx>
#include <Algo_BSplineSurfaceProcessor.hxx>
#include <Algo_IndirectSurfaceProcessor.hxx>
#include <Algo_SimplifySurfaceProcessor.hxx>
#include <ModelData_Box2d.hxx>

#include <BRepTools.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <TopoDS_Face.hxx>

#include <BSplCLib.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_SweptSurface.hxx>
#include <ShapeExtend_CompositeSurface.hxx>
#include <ShapeUpgrade_SplitCurve3dContinuity.hxx>
#include <ShapeUpgrade_SplitSurfaceContinuity.hxx>
#include <TColGeom_HArray1OfCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Lin.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! Whether theSurface is a plane, cylinder, cone, sphere or torus.
bool IsElementary (const opencascade::handle<Geom_Surface>& theSurface)
{
    // A cast on the bare pointer makes no new handle, so the shared reference count is not
    // touched. A null surface gives false.
    return dynamic_cast<const Geom_ElementarySurface*> (theSurface.get()) != nullptr;
}

// The kernel's own limit on the degree of a B-spline; asking IncreaseDegree for more would throw.
const int Algo_Surface_MaxDegree = 25;

//! Thins a list of breaks: where two neighbours are closer than the minimum
//! length one of them goes (the later one next to the first value, the
//! earlier one elsewhere), so both bounds always stay.
void Algo_Surface_Filter (Algo_Surface::BreakList& theList, double theMinLength)
{
    size_t i = 0;
    while (i + 1 < theList.size()) {
        // The size test spares a list of only two bounds, however close they are: 0 and 0.05 both
        // stay with a minimum of 0.1.
        if (theList[i + 1] - theList[i] < theMinLength && theList.size() > 2) {
            theList.erase (theList.begin() + static_cast<std::ptrdiff_t> (i == 0 ? 1 : i));
        }
        ++i;
    }
}

// Works for either direction: theCount gives the number of intervals and theFill writes their
// ends. The array has to be sized first, with one more value than there are intervals: 3 intervals
// have 4 ends, at indices 1 to 4.
template <typename Count, typename Fill>
Algo_Surface::BreakList Algo_Surface_Breaks (const Count& theCount, const Fill& theFill, double theMinLength)
{
    const int aN = theCount();
    TColStd_Array1OfReal aBreaks (1, aN + 1);
    theFill (aBreaks);
    Algo_Surface::BreakList aList (aBreaks.begin(), aBreaks.end());
    Algo_Surface_Filter (aList, theMinLength);
    return aList;
}

//! The split of theSurface at its continuity breaks within theTolerance.
struct Algo_Surface_Split
{
    // Whether the kernel reports that it split or modified something; false also covers a surface
    // that needed nothing.
    bool                              myDone;
    int                               myNbU;
    int                               myNbV;
    // Set only when the outcome is a single patch, null otherwise.
    opencascade::handle<Geom_Surface> myPatch;

    Algo_Surface_Split (const opencascade::handle<Geom_Surface>& theSurface, GeomAbs_Shape theCriterion, double theTolerance)
        : myDone (false), myNbU (0), myNbV (0)
    {
        ShapeUpgrade_SplitSurfaceContinuity aSplit;
        aSplit.Init (theSurface);
        aSplit.SetCriterion (theCriterion);
        aSplit.SetTolerance (theTolerance);
        aSplit.Perform (true);
        myDone = aSplit.Status (ShapeExtend_DONE);
        const opencascade::handle<ShapeExtend_CompositeSurface>& aResult = aSplit.ResSurfaces();
        // Several patches are only counted, not kept: the users of this struct want one patch or
        // none, and the counts tell them which direction is still broken.
        if (!aResult.IsNull()) {
            myNbU = aResult->NbUPatches();
            myNbV = aResult->NbVPatches();
            if (myNbU == 1 && myNbV == 1) {
                myPatch = aResult->Patch (1, 1);
            }
        } else if (!myDone) {
            // Nothing to split: the surface is one patch as it stands.
            myNbU = myNbV = 1;
            myPatch = theSurface;
        }
    }

    bool IsOnePatch() const { return myNbU == 1 && myNbV == 1 && !myPatch.IsNull(); }
};

//! Raises the degree of one direction and tries tolerances; the first
//! single patch wins. theStrip tells whether the worked direction became a
//! single strip while the other did not.
bool Algo_Surface_UpgradeDirection (const opencascade::handle<Geom_BSplineSurface>& theSurface, bool theU,
                                    GeomAbs_Shape theCriterion, double theTolerance,
                                    opencascade::handle<Geom_Surface>& theResult, bool& theIncreased)
{
    // One attempt. theResult is written only on success. On failure theStrip looks at the worked
    // direction alone: with theU, 1 by 3 patches give true and 2 by 1 give false.
    const auto aTest = [&] (double theTol, bool& theStrip) {
        const Algo_Surface_Split aSplit (theSurface, theCriterion, theTol);
        if (aSplit.IsOnePatch()) {
            theResult = aSplit.myPatch;
            return true;
        }
        theStrip = (theU ? aSplit.myNbU : aSplit.myNbV) == 1;
        return false;
    };
    bool aStrip = false;
    // Up to ten raises by one degree, so degree 3 can reach 13, while degree 20 stops after five
    // at 25. A strip ends the loop, because the breaks that remain are in the other direction,
    // which this call does not work on.
    for (int r = 0; r < 10 && !aStrip; ++r) {
        const int aDegree = theU ? theSurface->UDegree() : theSurface->VDegree();
        if (aDegree >= Algo_Surface_MaxDegree) {
            break;
        }
        // The surface itself is changed, not a copy. Its shape stays the same, but the raised
        // degree remains for the attempts that follow, and also after a failure.
        if (theU) {
            theSurface->IncreaseDegree (aDegree + 1, theSurface->VDegree());
        } else {
            theSurface->IncreaseDegree (theSurface->UDegree(), aDegree + 1);
        }
        if (aTest (theTolerance, aStrip)) {
            return true;
        }
    }
    // Starts at twice the given tolerance, since the given one has just been tried, and can reach
    // 1024 times it: from 1e-4 up to about 0.1. theIncreased tells the caller that the result
    // holds only within a larger tolerance than asked for.
    double aTolerance = theTolerance;
    for (int r = 0; r < 10 && !aStrip; ++r) {
        aTolerance *= 2.;
        if (aTest (aTolerance, aStrip)) {
            theIncreased = true;
            return true;
        }
    }
    return false;
}

// The curve counterpart of Algo_Surface_Split, but stricter: the split must report success and
// leave exactly one curve. Otherwise theResult is untouched.
bool Algo_Surface_IsOneCurve (const opencascade::handle<Geom_Curve>& theCurve, GeomAbs_Shape theCriterion,
                              double theTolerance, opencascade::handle<Geom_Curve>& theResult)
{
    ShapeUpgrade_SplitCurve3dContinuity aSplit;
    aSplit.Init (theCurve);
    aSplit.SetCriterion (theCriterion);
    aSplit.SetTolerance (theTolerance);
    aSplit.Perform (true);
    const opencascade::handle<TColGeom_HArray1OfCurve>& aCurves = aSplit.GetCurves();
    if (!aSplit.Status (ShapeExtend_DONE) || aCurves.IsNull() || aCurves->Length() != 1) {
        return false;
    }
    theResult = aCurves->First();
    return true;
}

// Only the basis curve needs work, since sweeping along a line or around an axis adds no breaks of
// its own. A basis that is not a B-spline is refused.
bool Algo_Surface_UpgradeSwept (const opencascade::handle<Geom_SweptSurface>& theSurface, GeomAbs_Shape theCriterion,
                                double theTolerance, opencascade::handle<Geom_Surface>& theResult, bool& theIncreased)
{
    const opencascade::handle<Geom_BSplineCurve> aBasis = opencascade::handle<Geom_BSplineCurve>::DownCast (theSurface->BasisCurve());
    if (aBasis.IsNull()) {
        return false;
    }
    opencascade::handle<Geom_Curve> aCurve;
    bool aDone = false;
    // As for surfaces, up to ten raises at the given tolerance come first, then ten doublings of
    // it. The raises act on the curve handle taken from the surface, and the doublings start from
    // the degree reached here.
    for (int r = 0; r < 10 && !aDone && aBasis->Degree() < Algo_Surface_MaxDegree; ++r) {
        aBasis->IncreaseDegree (aBasis->Degree() + 1);
        aDone = Algo_Surface_IsOneCurve (aBasis, theCriterion, theTolerance, aCurve);
    }
    double aTolerance = theTolerance;
    for (int r = 0; r < 10 && !aDone; ++r) {
        aTolerance *= 2.;
        aDone = Algo_Surface_IsOneCurve (aBasis, theCriterion, aTolerance, aCurve);
        theIncreased = aDone;
    }
    if (!aDone) {
        return false;
    }
    // The joined curve is swept again with the old direction or axis, so just the basis differs
    // from the input.
    if (const Geom_SurfaceOfLinearExtrusion* anExtrusion = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*> (theSurface.get())) {
        theResult = new Geom_SurfaceOfLinearExtrusion (aCurve, anExtrusion->Direction());
    } else if (const Geom_SurfaceOfRevolution* aRevolution = dynamic_cast<const Geom_SurfaceOfRevolution*> (theSurface.get())) {
        theResult = new Geom_SurfaceOfRevolution (aCurve, aRevolution->Axis());
    } else {
        return false;
    }
    return true;
}

// U selects the direction at compile time, true for U and false for V. The knots are mapped
// linearly onto the new range and the poles stay, so the shape is unchanged while curves on the
// surface need the same mapping. Knots 0, 0.25, 1 sent to the range 2 to 6 become 2, 3, 6.
// Anything but a B-spline gives false.
template <bool U>
bool Algo_Surface_Reparametrize (const opencascade::handle<Geom_Surface>& theSurface, double theFirst, double theLast)
{
    Geom_BSplineSurface* aSurface = dynamic_cast<Geom_BSplineSurface*> (theSurface.get());
    if (!aSurface) {
        return false;
    }
    double aU1, aU2, aV1, aV2;
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    const double aFirst = U ? aU1 : aV1;
    const double aLast  = U ? aU2 : aV2;
    // Compared exactly: when the range already fits, the surface is not written to at all.
    if (theFirst == aFirst && theLast == aLast) {
        return true;
    }
    TColStd_Array1OfReal aKnots (U ? aSurface->UKnots() : aSurface->VKnots());
    BSplCLib::Reparametrize (theFirst, theLast, aKnots);
    if (U) {
        aSurface->SetUKnots (aKnots);
    } else {
        aSurface->SetVKnots (aKnots);
    }
    return true;
}

} // namespace

bool Algo_Surface::PreprocessSurface (const opencascade::handle<Geom_Surface>& theSurface,
                                      double theU1, double theU2, double theV1, double theV2,
                                      opencascade::handle<Geom_Surface>& theResult,
                                      bool&                              theReversed,
                                      gp_Trsf2d&                         theTrsf,
                                      bool                               theLinearExtrusions,
                                      bool                               theTrimmedCurves)
{
    // A handle of its own, because the overload for a face passes one variable as both input and
    // result.
    opencascade::handle<Geom_Surface> aWork = theSurface;
    theTrsf = gp_Trsf2d();
    bool aReversed = false;
    if (IsElementary (theSurface)) {
        // Neither simplified nor converted (no type below is elementary):
        // only its handedness may change, and the tables of types, whose
        // handles every thread counts, need not be made.
        opencascade::handle<Geom_Surface> aResult;
        bool      aFlag = false;
        gp_Trsf2d aTrsf;
        const bool isChanged = Algo_IndirectSurfaceProcessor().Process (aWork, theU1, theU2, theV1, theV2, aResult, aFlag, aTrsf);
        if (isChanged) {
            aWork     = aResult;
            aReversed = aFlag;
            // Pre-multiplying puts the new step after those already gathered, so theTrsf takes
            // parameters of the input surface to parameters of the result.
            theTrsf.PreMultiply (aTrsf);
        }
        theResult   = aWork;
        theReversed = aReversed;
        return isChanged;
    }

    // Simplifying has to come before the conversion: an offset of a circle under a sweep becomes a
    // circle here, while left as an offset curve it would be among the types listed for conversion
    // below.
    Algo_SimplifySurfaceProcessor aSimplify (true);
    Algo_BSplineSurfaceProcessor  aBSpline;
    aBSpline.Types().Add (STANDARD_TYPE (Geom_BezierSurface));
    // Extrusions and trimmed curves are converted only if the caller asks; the other types are
    // always listed.
    if (theLinearExtrusions) {
        aBSpline.Types().Add (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion));
    }
    if (theTrimmedCurves) {
        aBSpline.Types().Add (STANDARD_TYPE (Geom_TrimmedCurve));
    }
    aBSpline.Types().Add (STANDARD_TYPE (Geom_BezierCurve));
    aBSpline.Types().Add (STANDARD_TYPE (Geom_OffsetCurve));
    aBSpline.Types().Add (STANDARD_TYPE (Geom_Hyperbola));
    aBSpline.Types().Add (STANDARD_TYPE (Geom_Parabola));
    Algo_IndirectSurfaceProcessor anIndirect;

    bool aChanged = false;
    // The casts give the list one element type, the common base. The order matters, as each
    // processor works on what the previous one left in aWork.
    for (const Algo_SurfaceProcessor* aProcessor : { static_cast<const Algo_SurfaceProcessor*> (&aSimplify),
                                                      static_cast<const Algo_SurfaceProcessor*> (&aBSpline),
                                                      static_cast<const Algo_SurfaceProcessor*> (&anIndirect) }) {
        opencascade::handle<Geom_Surface> aResult;
        bool      aFlag = false;
        gp_Trsf2d aTrsf;
        if (aProcessor->Process (aWork, theU1, theU2, theV1, theV2, aResult, aFlag, aTrsf)) {
            aWork     = aResult;
            // An exclusive or: two steps that both reverse the surface cancel out.
            aReversed = aReversed != aFlag;
            theTrsf.PreMultiply (aTrsf);
            aChanged = true;
        }
    }
    theResult   = aWork;
    theReversed = aReversed;
    return aChanged;
}

bool Algo_Surface::PreprocessSurface (opencascade::handle<Geom_Surface>& theSurface,
                                      const TopoDS_Face&                 theFace,
                                      bool&                              theReversed,
                                      gp_Trsf2d&                         theTrsf,
                                      bool                               theLinearExtrusions)
{
    // The bounds, which cost a pass over the face's edges and their curves
    // on it, are read by no step that an elementary surface takes.
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    if (!IsElementary (theSurface)) {
        BRepTools::UVBounds (theFace, aU1, aU2, aV1, aV2);
    }
    // theSurface is replaced by the result, or keeps its value when nothing changed. Trimmed
    // curves are always listed for conversion on this path.
    return PreprocessSurface (theSurface, aU1, aU2, aV1, aV2, theSurface, theReversed, theTrsf, theLinearExtrusions, true);
}

bool Algo_Surface::ReparametrizeU (const opencascade::handle<Geom_Surface>& theSurface, double theFirst, double theLast)
{
    return Algo_Surface_Reparametrize<true> (theSurface, theFirst, theLast);
}

bool Algo_Surface::ReparametrizeV (const opencascade::handle<Geom_Surface>& theSurface, double theFirst, double theLast)
{
    return Algo_Surface_Reparametrize<false> (theSurface, theFirst, theLast);
}

// Fills list 0 with the breaks in U and list 1 with those in V, each ascending and including both
// ends of the box.
Algo_Surface::BreakLists Algo_Surface::ContinuityIntervals (const opencascade::handle<Geom_Surface>& theSurface,
                                                            const ModelData_Box2d&                   theBox,
                                                            GeomAbs_Shape                            theOrder,
                                                            const std::array<double, 2>&             theMinLengths)
{
    const double aUMin = theBox.MinCorner().X();
    const double aUMax = theBox.MaxCorner().X();
    const double aVMin = theBox.MinCorner().Y();
    const double aVMax = theBox.MaxCorner().Y();
    // Limiting the adaptor to the box makes it report the breaks inside the box only, with the box
    // sides as the first and last value.
    const GeomAdaptor_Surface anAdaptor (theSurface, aUMin, aUMax, aVMin, aVMax, 0., 0.);
    BreakLists aLists;
    // Positional continuity is taken for granted, so each direction is one interval and the
    // minimum lengths play no part: a box from 0 to 2 in U gives just 0 and 2.
    if (theOrder == GeomAbs_C0) {
        aLists[0] = { aUMin, aUMax };
        aLists[1] = { aVMin, aVMax };
        return aLists;
    }
    aLists[0] = Algo_Surface_Breaks ([&] { return anAdaptor.NbUIntervals (theOrder); },
                                     [&] (TColStd_Array1OfReal& theT) { anAdaptor.UIntervals (theT, theOrder); },
                                     theMinLengths[0]);
    aLists[1] = Algo_Surface_Breaks ([&] { return anAdaptor.NbVIntervals (theOrder); },
                                     [&] (TColStd_Array1OfReal& theT) { anAdaptor.VIntervals (theT, theOrder); },
                                     theMinLengths[1]);
    return aLists;
}

// Returns true only with a single patch in theResult; on false theResult is left as the caller had
// it, though the surface may have had its degree raised by the attempts.
bool Algo_Surface::UpgradeContinuity (const opencascade::handle<Geom_Surface>& theSurface,
                                      GeomAbs_Shape                            theCriterion,
                                      double                                   theTolerance,
                                      opencascade::handle<Geom_Surface>&       theResult,
                                      bool&                                    theIncreased)
{
    theIncreased = false;
    {
        const Algo_Surface_Split aSplit (theSurface, theCriterion, theTolerance);
        // The kernel had nothing to do or could not do it, so there is no upgraded surface to hand
        // back.
        if (!aSplit.myDone) {
            return false;
        }
        if (aSplit.IsOnePatch()) {
            theResult = aSplit.myPatch;
            return true;
        }
    }
    if (const opencascade::handle<Geom_BSplineSurface> aBSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (theSurface)) {
        // The kernel lists its continuities as C0, G1, C1, G2, C2, so halving C1 (2) gives 1 and
        // C2 (4) gives 2, the order of derivative that IsCNu and IsCNv expect.
        const int k = static_cast<int> (theCriterion) / 2;
        const bool aNeedU = !aBSpline->IsCNu (k);
        const bool aNeedV = !aBSpline->IsCNv (k);
        opencascade::handle<Geom_Surface> aResult;
        bool anIncreased = false;
        // Only directions that lack the continuity are worked on. V is tried only if U did not
        // already succeed, and then starts from the surface with the U degree raised. anIncreased
        // is set just before a success, so a failed U pass leaves no false report.
        if ((aNeedU && Algo_Surface_UpgradeDirection (aBSpline, true, theCriterion, theTolerance, aResult, anIncreased))
            || (aNeedV && Algo_Surface_UpgradeDirection (aBSpline, false, theCriterion, theTolerance, aResult, anIncreased))) {
            theResult    = aResult;
            theIncreased = anIncreased;
            return true;
        }
        return false;
    }
    if (const opencascade::handle<Geom_SweptSurface> aSwept = opencascade::handle<Geom_SweptSurface>::DownCast (theSurface)) {
        opencascade::handle<Geom_Surface> aResult;
        bool anIncreased = false;
        if (Algo_Surface_UpgradeSwept (aSwept, theCriterion, theTolerance, aResult, anIncreased)) {
            theResult    = aResult;
            theIncreased = anIncreased;
            return true;
        }
    }
    return false;
}

// Looks through any nesting of rectangular trims first, so a trimmed procedural surface also
// yields its approximation. A surface of no type tested here, or a null one, comes back unchanged.
opencascade::handle<Geom_Surface> Algo_Surface::SurfaceForFace (const opencascade::handle<Geom_Surface>& theSurface)
{
    if (const Geom_RectangularTrimmedSurface* aTrim = dynamic_cast<const Geom_RectangularTrimmedSurface*> (theSurface.get())) {
        return SurfaceForFace (aTrim->BasisSurface());
    }
    if (const AlgoGeom_ProceduralSurface* aProcedural = dynamic_cast<const AlgoGeom_ProceduralSurface*> (theSurface.get())) {
        return aProcedural->Approximation();
    }
    if (const AlgoGeom_OffsetSurface* anOffset = dynamic_cast<const AlgoGeom_OffsetSurface*> (theSurface.get())) {
        return anOffset->OffsetSurface().get();
    }
    return theSurface;
}

bool Algo_Surface::IsBounded (const opencascade::handle<Geom_Curve>& theCurve)
{
    // The kernel marks an infinite end by 2e100, so half of that separates the cases with a wide
    // margin: a line, from -2e100 to 2e100, is unbounded, and a circle, from 0 to 2 pi, is
    // bounded.
    return std::abs (theCurve->FirstParameter()) < 1e100 && std::abs (theCurve->LastParameter()) < 1e100;
}

// Cuts a conic that crosses the axis of revolution down to one half, since revolving the whole of
// a circle would cover the surface twice. Null means that the curve does not qualify.
opencascade::handle<Geom_TrimmedCurve> AdjustGeneratrix (const opencascade::handle<Geom_Curve>& theCurve, const gp_Ax1& theAxis)
{
    const opencascade::handle<Geom_Conic> aConic = opencascade::handle<Geom_Conic>::DownCast (theCurve);
    // The conic must be centred on the axis, within 1e-7; a circle beside it, as for a torus, is
    // swept whole and needs no cut.
    if (aConic.IsNull() || gp_Lin (theAxis).Distance (aConic->Location()) > 1e-7) {
        return nullptr;
    }
    const gp_Dir& aD = theAxis.Direction();
    // The axis must also lie in the plane of the conic, which means at a right angle to the
    // conic's normal.
    if (std::abs (M_PI / 2. - aD.Angle (aConic->Axis().Direction())) > 1e-12) {
        return nullptr;
    }
    const double anAngle = aD.Angle (aConic->XAxis().Direction());
    // With the conic's X axis along the axis of revolution, in either sense, parameters 0 and pi
    // of a circle or an ellipse lie on that axis, so this half runs from pole to pole.
    if (anAngle <= 1e-12 || M_PI - anAngle <= 1e-12) {
        return new Geom_TrimmedCurve (aConic, 0., M_PI, true, true);
    }
    // A circle whose X axis is at a right angle to the axis gets the range -pi/2 to pi/2, again
    // from pole to pole. The last flag lets the kernel shift the range by full turns. Other conics
    // in such a position give null.
    if (aConic->IsKind (STANDARD_TYPE (Geom_Circle))) {
        return new Geom_TrimmedCurve (aConic, anAngle - M_PI, anAngle, true, true);
    }
    return nullptr;
}

} // namespace internal
} // namespace velto
