// The drivers of STEP surfaces: elementary, B-spline, swept, offset and
// rectangular trimmed surfaces. Each gives the kernel surface with the
// mapping of the STEP surface's parameters onto the kernel's.

#include <STEPG_Driver.hxx>
#include <STEPG_DriverTools.hxx>
#include <STEPGGeom_Helper.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_Axis1Placement.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_BSplineSurface.hxx>
#include <STEPSchema_BSplineSurfaceWithKnots.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ConicalSurface.hxx>
#include <STEPSchema_Curve.hxx>
#include <STEPSchema_CylindricalSurface.hxx>
#include <STEPSchema_Direction.hxx>
#include <STEPSchema_OffsetSurface.hxx>
#include <STEPSchema_Plane.hxx>
#include <STEPSchema_QuasiUniformSurface.hxx>
#include <STEPSchema_RationalBSplineSurface.hxx>
#include <STEPSchema_RectangularTrimmedSurface.hxx>
#include <STEPSchema_SphericalSurface.hxx>
#include <STEPSchema_SurfaceOfLinearExtrusion.hxx>
#include <STEPSchema_SurfaceOfRevolution.hxx>
#include <STEPSchema_ToroidalSurface.hxx>
#include <STEPSchema_Vector.hxx>

#include <Algo_MakeBSplineHelper.hxx>
#include <Algo_Surface.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <string>

namespace velto {
namespace internal {

namespace {

// The general handle that driver conversions fill; the helpers below cast it down to the surface
// or curve wrapper they expect.
typedef opencascade::handle<Standard_Transient> STEPGGeom_SurfaceResult;

// 16777216. It bounds both the whole pole grid and the pole count of one direction when knots are
// generated, so that counts from a file cannot ask for unlimited memory.
const size_t STEPGGeom_SurfaceDrivers_MaxPoles = 1u << 24;

//! The elementary surfaces share the placement: missing, or with values of
//! the wrong count or not finite, the surface has no frame.
template <typename Surface>
bool STEPGGeom_SurfaceDrivers_Frame (const boost::intrusive_ptr<Surface>& theEntity, Base_GeneratorV2& theGen, gp_Ax3& theFrame)
{
    // The null test has to come first, as the validity check takes the placement by reference.
    if (!theEntity->position || !STEPGGeom_Helper::IsValid (*theEntity->position)) {
        theGen.AddFail (theEntity, "Invalid data");
        return false;
    }
    // Nothing is added to the report at this point; the helper gets the entity and the generator
    // for that. The frame of the caller stays as it was.
    if (STEPGGeom_Helper::RefuseBeyondModelSize (theEntity->position->location.get(), theEntity, theGen)) {
        return false;
    }
    bool isDegenerate = false;
    theFrame          = gp_Ax3 (STEPGGeom_Helper::ConvertAxis3D (*theEntity->position, theGen.UnitCoef(), isDegenerate));
    // A degenerate reference direction is worth a warning but still gives a frame, so the surface
    // is built.
    if (isDegenerate) {
        theGen.AddWarning (theEntity, STEPGGeom_Helper::THE_PARALLEL_REFERENCE);
    }
    return true;
}

// Zero passes; negative values, infinities and NaN do not. The callers hand over the radius
// already scaled, so an overflow in the scaling is caught as well.
bool STEPGGeom_SurfaceDrivers_IsRadius (double theValue)
{
    return std::isfinite (theValue) && theValue >= 0.;
}

//! The data of a B-spline surface spread over its supertype, subtypes and
//! the parts of a complex instance.
class STEPGGeom_SurfaceDrivers_BSplineData : public STEPBase_VoidEntityVisitor<true>
{
public:
    using STEPBase_VoidEntityVisitor<true>::VisitEnter;
    using STEPBase_VoidEntityVisitor<true>::VisitLeave;

    // Keeps a pointer to the entity's own grid instead of a copy, so the entity must outlive this
    // object. The same holds for the knots, multiplicities and weights taken below.
    bool VisitEnter (const STEPSchema_BSplineSurface& theSurface) override
    {
        myUDegree       = theSurface.u_degree;
        myVDegree       = theSurface.v_degree;
        myControlPoints = &theSurface.control_points_list;
        return false;
    }
    bool VisitEnter (const STEPSchema_BSplineSurfaceWithKnots& theSurface) override
    {
        myUKnots = &theSurface.u_knots;
        myVKnots = &theSurface.v_knots;
        myUMults = &theSurface.u_multiplicities;
        myVMults = &theSurface.v_multiplicities;
        return true;
    }
    bool VisitEnter (const STEPSchema_RationalBSplineSurface& theSurface) override
    {
        myWeights = &theSurface.weights_data;
        return true;
    }
    bool VisitEnter (const STEPSchema_QuasiUniformSurface&) override { return true; }
    // The knots are generated on leaving, not on entering, because they depend on the degrees and
    // the pole grid, which another visit method collects. Without a grid nothing is set, and the
    // driver then finds the knots missing.
    void VisitLeave (const STEPSchema_QuasiUniformSurface&) override
    {
        if (!myControlPoints || myControlPoints->empty()) {
            return;
        }
        // The number of rows counts the poles along U, the length of the first row those along V.
        // Whether the other rows have that length is checked later, with the poles.
        if (!uniform (static_cast<long> (myControlPoints->size()), myUDegree, myOwnUKnots, myOwnUMults)
            || !uniform (static_cast<long> (myControlPoints->front().size()), myVDegree, myOwnVKnots, myOwnVMults)) {
            // Lets the driver tell data that is there but unusable from data that is absent, as
            // the knot pointers may be null in both cases.
            myIsQuasiUniformInvalid = true;
            return;
        }
        // From here the pointers lead into this very object. A copy of it would still point at the
        // lists of the original, so it has to stay where it was visited.
        myUKnots = &myOwnUKnots;
        myVKnots = &myOwnVKnots;
        myUMults = &myOwnUMults;
        myVMults = &myOwnVMults;
    }

    // The outer list runs along U, the inner ones along V.
    typedef STEPSchema_List<STEPSchema_List<boost::intrusive_ptr<STEPSchema_CartesianPoint>>> PointGrid;

    // Zero stands for "not collected"; the driver tests for it.
    int                                            myUDegree = 0;
    int                                            myVDegree = 0;
    const PointGrid*                               myControlPoints = nullptr;
    // Stays null for a surface without weights, which is then built as a polynomial one.
    const STEPSchema_List<STEPSchema_List<double>>* myWeights = nullptr;
    const STEPSchema_List<double>*                 myUKnots = nullptr;
    const STEPSchema_List<double>*                 myVKnots = nullptr;
    const STEPSchema_List<int>*                    myUMults = nullptr;
    const STEPSchema_List<int>*                    myVMults = nullptr;
    // Storage for generated knots and multiplicities; unused when the entity brings its own.
    STEPSchema_List<double>                        myOwnUKnots, myOwnVKnots;
    STEPSchema_List<int>                           myOwnUMults, myOwnVMults;
    bool                                           myIsQuasiUniformInvalid = false;

private:
    // Knots 0, 1, 2 and so on, with the end ones repeated degree + 1 times so that the surface
    // reaches its border poles. Six poles of degree 3 give the knots 0 1 2 3 with multiplicities 4
    // 1 1 4; their sum is 10, which is poles + degree + 1 as a B-spline requires.
    static bool uniform (long theCount, int theDegree, STEPSchema_List<double>& theKnots, STEPSchema_List<int>& theMults)
    {
        const long aKnots = theCount - theDegree + 1;
        // Fewer than two knots means there are not more poles than the degree: 3 poles of degree 3
        // would leave one knot and no span. Four poles are the least for that degree, giving the
        // knots 0 1 with multiplicities 4 4.
        if (theDegree < 1 || aKnots < 2 || theCount > static_cast<long> (STEPGGeom_SurfaceDrivers_MaxPoles)) {
            return false;
        }
        theKnots.clear();
        for (long i = 0; i < aKnots; ++i) {
            theKnots.push_back (static_cast<double> (i));
        }
        theMults.assign (static_cast<size_t> (aKnots), 1);
        // Done after the fill with ones; with two knots these are the only entries.
        theMults.front() = theMults.back() = theDegree + 1;
        return true;
    }
};

template <typename List>
bool STEPGGeom_SurfaceDrivers_AllFinite (const List& theValues)
{
    // An empty list passes, as there is no value to refuse.
    for (double aValue : theValues) {
        if (!std::isfinite (aValue)) {
            return false;
        }
    }
    return true;
}

//! The pole grid: rows of one length, every point 3D and finite.
bool STEPGGeom_SurfaceDrivers_Poles (const STEPGGeom_SurfaceDrivers_BSplineData& theData, double theFactor,
                                     Algo_MakeBSplineHelper::PntRows& thePoles, Algo_MakeBSplineHelper::RealRows& theWeights)
{
    // Relies on the caller for a grid that is present and has at least one row. After a false
    // return the output rows may be partly filled and must not be used.
    const auto&  aGrid   = *theData.myControlPoints;
    const size_t aLength = aGrid.front().size();
    // Checked before the first reservation, so that an oversized grid is refused without
    // allocating for it.
    if (aLength == 0 || aGrid.size() * aLength > STEPGGeom_SurfaceDrivers_MaxPoles) {
        return false;
    }
    thePoles.reserve (aGrid.size());
    for (const auto& aRow : aGrid) {
        if (aRow.size() != aLength) {
            return false;
        }
        Algo_MakeBSplineHelper::PntVector aPoles;
        aPoles.reserve (aLength);
        for (const boost::intrusive_ptr<STEPSchema_CartesianPoint>& aPoint : aRow) {
            // The null test guards the two helper calls, which take the point by reference.
            if (!aPoint || !STEPGGeom_Helper::Is3D (*aPoint) || !STEPGGeom_Helper::IsFinite (*aPoint)) {
                return false;
            }
            // The length factor applies to the poles alone; the weights below are ratios and stay
            // as they are.
            aPoles.push_back (STEPGGeom_Helper::ConvertPoint3D (*aPoint, theFactor));
        }
        thePoles.push_back (std::move (aPoles));
    }
    if (theData.myWeights) {
        // Each pole needs its own weight, so the weight grid must match the pole grid in the
        // number of rows and in the length of each row.
        if (theData.myWeights->size() != aGrid.size()) {
            return false;
        }
        for (const auto& aRow : *theData.myWeights) {
            if (aRow.size() != aLength) {
                return false;
            }
            for (double aWeight : aRow) {
                // A rational surface divides by the weighted sum of its basis functions; strictly
                // positive weights keep that sum above zero, so zero and negative ones are
                // refused.
                if (!std::isfinite (aWeight) || !(aWeight > 0.)) {
                    return false;
                }
            }
            theWeights.emplace_back (aRow.begin(), aRow.end());
        }
    }
    return true;
}

// Called when the flag and the result disagree. Marked but not built as closed in U reads "Surface
// is marked as U closed, but the result is not closed".
std::string STEPGGeom_SurfaceDrivers_ClosedText (bool theMarked, const char* theDirection, bool theBuilt)
{
    // Plain concatenation, as the curve drivers' text: boost::format would
    // read the locale's lazily filled character table from many threads.
    return std::string ("Surface is ") + (theMarked ? "" : "not ") + "marked as " + theDirection + " closed, but the result is "
         + (theBuilt ? "" : "not ") + "closed";
}

//! The converted surface wrapper of a referenced entity, or null.
template <typename X>
opencascade::handle<BaseGGeom_Surface> STEPGGeom_SurfaceDrivers_Basis (const boost::intrusive_ptr<X>& theEntity, Base_GeneratorV2& theGen)
{
    // A failed conversion, a result of another type and a wrapper without geometry all end as
    // null, so callers need a single test. The wrapper is returned rather than the bare surface
    // because the callers also need its parameter mapping.
    STEPGGeom_SurfaceResult aResult;
    if (!STEPG_DriverTools::Convert (theEntity, theGen, aResult)) {
        return nullptr;
    }
    opencascade::handle<BaseGGeom_Surface> aSurface = opencascade::handle<BaseGGeom_Surface>::DownCast (aResult);
    return !aSurface.IsNull() && !aSurface->Surface().IsNull() ? aSurface : nullptr;
}

// Gives the bare kernel curve. How its parameters relate to those of the STEP curve is lost here,
// so the drivers ask for that scale separately, from the entity.
opencascade::handle<Geom_Curve> STEPGGeom_SurfaceDrivers_SweptCurve (const boost::intrusive_ptr<STEPSchema_Curve>& theEntity,
                                                                     Base_GeneratorV2&                             theGen)
{
    STEPGGeom_SurfaceResult aResult;
    if (!STEPG_DriverTools::Convert (theEntity, theGen, aResult)) {
        return nullptr;
    }
    // Casting a null pointer yields null, so an empty result needs no test of its own.
    const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aResult.get());
    return aCurve ? aCurve->Curve() : nullptr;
}

} // namespace

template <>
void STEPG_Driver<STEPSchema_Plane>::Paste (const boost::intrusive_ptr<STEPSchema_Plane>& theEntity,
                                            STEPGGeom_SurfaceResult&                       theResult,
                                            Base_GDriverContext&                           theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    gp_Ax3            aFrame;
    if (STEPGGeom_SurfaceDrivers_Frame (theEntity, aGen, aFrame)) {
        // Both parameters of a plane are lengths, so both take the length factor: with a factor of
        // 1000, the point (2, 3) moves to (2000, 3000). Without a frame the result is left unset.
        theResult = new BaseGGeom_Surface (new Geom_Plane (aFrame), aGen.UnitCoef(), aGen.UnitCoef());
    }
}

template <>
void STEPG_Driver<STEPSchema_CylindricalSurface>::Paste (const boost::intrusive_ptr<STEPSchema_CylindricalSurface>& theEntity,
                                                         STEPGGeom_SurfaceResult&                                    theResult,
                                                         Base_GDriverContext&                                        theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    gp_Ax3            aFrame;
    if (!STEPGGeom_SurfaceDrivers_Frame (theEntity, aGen, aFrame)) {
        return;
    }
    // Scaled before the check, so the value tested is the one the kernel receives.
    const double aRadius = theEntity->radius * aGen.UnitCoef();
    if (!STEPGGeom_SurfaceDrivers_IsRadius (aRadius)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // U is an angle and V a length along the axis. With an angle factor of pi/180, u = 90 becomes
    // pi/2.
    theResult = new BaseGGeom_Surface (new Geom_CylindricalSurface (aFrame, aRadius), aGen.AngleCoef(), aGen.UnitCoef());
}

template <>
void STEPG_Driver<STEPSchema_ConicalSurface>::Paste (const boost::intrusive_ptr<STEPSchema_ConicalSurface>& theEntity,
                                                     STEPGGeom_SurfaceResult&                                theResult,
                                                     Base_GDriverContext&                                    theContext)
{
    Base_GeneratorV2& aGen    = *theContext.Generator();
    const double      aRadius = theEntity->radius * aGen.UnitCoef();
    const double      anAngle = theEntity->semi_angle * aGen.AngleCoef();
    // The spacing of doubles at 1. A half angle this close to 0 would make the cone a cylinder,
    // and one this close to pi/2 a plane with a vanishing cosine to divide by below.
    const double      anEps   = 2.220446049250313e-16;
    // The comparisons use the absolute value, so a negative half angle within the limits is
    // accepted. The angle is in radians by now, hence the comparison with pi/2.
    if (!theEntity->position || !STEPGGeom_SurfaceDrivers_IsRadius (aRadius) || !std::isfinite (anAngle)
        || std::abs (anAngle) < anEps || std::abs (std::abs (anAngle) - M_PI_2) < anEps || std::abs (anAngle) > M_PI_2) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    gp_Ax3 aFrame;
    if (!STEPGGeom_SurfaceDrivers_Frame (theEntity, aGen, aFrame)) {
        return;
    }
    // STEP measures V along the axis, the kernel along the slanted generatrix, which is longer by
    // 1 / cos of the half angle. At 60 degrees the cosine is 0.5, so an axial distance of 10 is 20
    // for the kernel.
    theResult = new BaseGGeom_Surface (new Geom_ConicalSurface (aFrame, anAngle, aRadius), aGen.AngleCoef(),
                                       aGen.UnitCoef() / std::cos (anAngle));
}

template <>
void STEPG_Driver<STEPSchema_SphericalSurface>::Paste (const boost::intrusive_ptr<STEPSchema_SphericalSurface>& theEntity,
                                                       STEPGGeom_SurfaceResult&                                  theResult,
                                                       Base_GDriverContext&                                      theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    gp_Ax3            aFrame;
    if (!STEPGGeom_SurfaceDrivers_Frame (theEntity, aGen, aFrame)) {
        return;
    }
    const double aRadius = theEntity->radius * aGen.UnitCoef();
    if (!STEPGGeom_SurfaceDrivers_IsRadius (aRadius)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // Longitude and latitude are both angles, so the length factor affects the frame and the
    // radius but not the mapping.
    theResult = new BaseGGeom_Surface (new Geom_SphericalSurface (aFrame, aRadius), aGen.AngleCoef(), aGen.AngleCoef());
}

template <>
void STEPG_Driver<STEPSchema_ToroidalSurface>::Paste (const boost::intrusive_ptr<STEPSchema_ToroidalSurface>& theEntity,
                                                      STEPGGeom_SurfaceResult&                                 theResult,
                                                      Base_GDriverContext&                                     theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    gp_Ax3            aFrame;
    if (!STEPGGeom_SurfaceDrivers_Frame (theEntity, aGen, aFrame)) {
        return;
    }
    // The kernel torus is built from absolute values. What a negative radius means for the
    // parameters is expressed afterwards through the 2D transformation of the wrapper.
    const double aMajor = std::abs (theEntity->major_radius * aGen.UnitCoef());
    const double aMinor = std::abs (theEntity->minor_radius * aGen.UnitCoef());
    if (!std::isfinite (aMajor) || !std::isfinite (aMinor)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    opencascade::handle<BaseGGeom_Surface> aSurface =
        new BaseGGeom_Surface (new Geom_ToroidalSurface (aFrame, aMajor, aMinor), aGen.AngleCoef(), aGen.AngleCoef());
    // The signs are read from the entity, since the scaled radii have lost them.
    const bool isMajorNegative = theEntity->major_radius < 0.;
    const bool isMinorNegative = theEntity->minor_radius < 0.;
    if (!isMajorNegative && isMinorNegative) {
        // A negative minor radius gives the point that the positive one has half a turn further
        // along V, as -cos v = cos (v + pi) and -sin v = sin (v + pi).
        aSurface->myTrsf.SetTranslation (gp_Vec2d (0., M_PI));
    } else if (isMajorNegative && !isMinorNegative) {
        aSurface->myTrsf.SetTranslation (gp_Vec2d (M_PI, M_PI));
    } else if (isMajorNegative && isMinorNegative) {
        gp_Trsf2d aMirror, aShift;
        // The mirror about the U axis turns v into -v, and the shift then moves u by half a turn,
        // so (0, 1) goes to (pi, -1). With both radii negative this names the same point on the
        // torus with positive radii.
        aMirror.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)));
        aShift.SetTranslation (gp_Vec2d (M_PI, 0.));
        aSurface->myTrsf = aShift.Multiplied (aMirror);
    }
    aSurface->SetNormalReversed (isMajorNegative);
    theResult = aSurface;
}

template <>
void STEPG_Driver<STEPSchema_BSplineSurface>::Paste (const boost::intrusive_ptr<STEPSchema_BSplineSurface>& theEntity,
                                                     STEPGGeom_SurfaceResult&                                theResult,
                                                     Base_GDriverContext&                                    theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // Comes before the visit and the pole conversion, as the latter reads the first row without
    // asking whether there is one.
    if (theEntity->control_points_list.empty()) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    STEPGGeom_SurfaceDrivers_BSplineData aData;
    // Fills the collector from the entity, whichever of the B-spline types it is made of. The
    // pointers it gathers are used to the end of this method, while the entity is alive.
    theEntity->Accept (aData, true);
    // Has to precede the test for missing data: a failed knot generation may leave the knot
    // pointers null and would otherwise be reported as the wrong problem.
    if (aData.myIsQuasiUniformInvalid) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // Past this test the required pointers can be followed. The weights are not among them, as
    // they are optional.
    if (aData.myUDegree == 0 || aData.myVDegree == 0 || !aData.myControlPoints || !aData.myUKnots || !aData.myVKnots
        || !aData.myUMults || !aData.myVMults) {
        aGen.AddFail (theEntity, "Not enough data to create BSpline");
        return;
    }
    // Refusal ends the driver without a result, before the points are converted.
    for (const auto& aRow : *aData.myControlPoints) {
        if (STEPGGeom_Helper::RefuseAnyBeyondModelSize (aRow, theEntity, aGen)) {
            return;
        }
    }
    Algo_MakeBSplineHelper::PntRows  aPoles;
    Algo_MakeBSplineHelper::RealRows aWeights;
    // 25 is the highest degree the kernel's B-splines support. The grid shape, the points and the
    // weights are checked while they are converted, and the knots must be finite before the
    // comparisons that follow.
    if (aData.myUDegree < 1 || aData.myUDegree > 25 || aData.myVDegree < 1 || aData.myVDegree > 25
        || !STEPGGeom_SurfaceDrivers_Poles (aData, aGen.UnitCoef(), aPoles, aWeights)
        || !STEPGGeom_SurfaceDrivers_AllFinite (*aData.myUKnots) || !STEPGGeom_SurfaceDrivers_AllFinite (*aData.myVKnots)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // Both directions go through the same two checks, on size and on order, so that the
    // construction below does not meet knots that run backwards.
    for (const auto* aKnots : { aData.myUKnots, aData.myVKnots }) {
        if (STEPGGeom_Helper::RefuseParameterBeyondModelSize (theEntity, "B_SPLINE_SURFACE_WITH_KNOTS", "surface", "knot", *aKnots, aGen)
            || STEPGGeom_Helper::RefuseDecreasingKnots (theEntity, "B_SPLINE_SURFACE_WITH_KNOTS", "surface", *aKnots, aGen)) {
            return;
        }
    }
    // Runs over the converted weights, so the loop is skipped for a surface without them.
    for (const Algo_MakeBSplineHelper::RealVector& aRow : aWeights) {
        if (STEPGGeom_Helper::RefuseParameterBeyondModelSize (theEntity, "RATIONAL_B_SPLINE_SURFACE", "surface", "weight", aRow, aGen)) {
            return;
        }
    }
    // A knot that occurs less than once has no meaning. Whether the multiplicities fit the pole
    // count and the degree is not tested here.
    for (const STEPSchema_List<int>* aMults : { aData.myUMults, aData.myVMults }) {
        for (int aMult : *aMults) {
            if (aMult < 1) {
                aGen.AddFail (theEntity, "Invalid data");
                return;
            }
        }
    }
    // Copies into the vector types the construction helper takes; the lists of the entity stay
    // unchanged.
    const Algo_MakeBSplineHelper::RealVector aUKnots (aData.myUKnots->begin(), aData.myUKnots->end());
    const Algo_MakeBSplineHelper::RealVector aVKnots (aData.myVKnots->begin(), aData.myVKnots->end());
    const Algo_MakeBSplineHelper::IntVector  aUMults (aData.myUMults->begin(), aData.myUMults->end());
    const Algo_MakeBSplineHelper::IntVector  aVMults (aData.myVMults->begin(), aData.myVMults->end());
    Algo_MakeBSplineHelper::ErrorType        aMessage;
    // A null weight pointer asks for a polynomial surface; an empty grid of weights would not say
    // the same.
    const opencascade::handle<Geom_BSplineSurface> aSurface = Algo_MakeBSplineHelper::MakeBSplineSurface (
        aData.myUDegree, aData.myVDegree, aPoles, aData.myWeights ? &aWeights : nullptr, aUKnots, aVKnots, aUMults, aVMults, 1e-5,
        &aMessage);
    if (aSurface.IsNull()) {
        // The helper's own message is preferred, with a general text for when it gives none.
        aGen.AddFail (theEntity, aMessage.empty() ? "Failed to create BSpline" : aMessage.c_str());
        return;
    }
    // Only an explicit "true" counts as marked; "false" and "unknown" are treated alike. A surface
    // with an unknown flag that turns out closed therefore gets the warning as well.
    const bool isUMarked = theEntity->u_closed == STEPSchema_Logical_T;
    // The geometry decides: a flag that disagrees is reported, but the surface is kept as built.
    if (isUMarked != static_cast<bool> (aSurface->IsUClosed())) {
        aGen.AddWarning (theEntity, STEPGGeom_SurfaceDrivers_ClosedText (isUMarked, "U", aSurface->IsUClosed()).c_str());
    }
    const bool isVMarked = theEntity->v_closed == STEPSchema_Logical_T;
    if (isVMarked != static_cast<bool> (aSurface->IsVClosed())) {
        aGen.AddWarning (theEntity, STEPGGeom_SurfaceDrivers_ClosedText (isVMarked, "V", aSurface->IsVClosed()).c_str());
    }
    // The knots went in without a factor, so the STEP parameters are already the kernel's.
    theResult = new BaseGGeom_Surface (aSurface, 1., 1.);
}

template <>
void STEPG_Driver<STEPSchema_SurfaceOfLinearExtrusion>::Paste (const boost::intrusive_ptr<STEPSchema_SurfaceOfLinearExtrusion>& theEntity,
                                                               STEPGGeom_SurfaceResult&                                          theResult,
                                                               Base_GDriverContext&                                              theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // The tests follow the chain of references: curve, axis, then the direction inside the axis,
    // each proved present before it is followed.
    if (!theEntity->swept_curve || !theEntity->extrusion_axis || !theEntity->extrusion_axis->orientation
        || !STEPGGeom_Helper::Is3D (*theEntity->extrusion_axis->orientation)
        || !STEPGGeom_Helper::IsFinite (*theEntity->extrusion_axis->orientation)
        || !std::isfinite (theEntity->extrusion_axis->magnitude)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    const opencascade::handle<Geom_Curve> aCurve = STEPGGeom_SurfaceDrivers_SweptCurve (theEntity->swept_curve, aGen);
    // The failure is recorded for the surface too, so that the report names the entity that could
    // not be built and not just its curve.
    if (aCurve.IsNull()) {
        aGen.AddFail (theEntity, "Failed to convert swept curve");
        return;
    }
    // U follows the curve, V the extrusion. The kernel sweeps along a unit direction, so the
    // length of the STEP vector moves into the V scale: with magnitude 5 and a length factor of
    // 1000, v = 2 becomes 10000.
    theResult = new BaseGGeom_Surface (
        new Geom_SurfaceOfLinearExtrusion (aCurve, STEPGGeom_Helper::ConvertDirection3D (*theEntity->extrusion_axis->orientation)),
        STEPGGeom_Helper::CurveParameterScale (*theEntity->swept_curve, aGen), aGen.UnitCoef() * theEntity->extrusion_axis->magnitude);
}

template <>
void STEPG_Driver<STEPSchema_SurfaceOfRevolution>::Paste (const boost::intrusive_ptr<STEPSchema_SurfaceOfRevolution>& theEntity,
                                                          STEPGGeom_SurfaceResult&                                     theResult,
                                                          Base_GDriverContext&                                         theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->swept_curve || !theEntity->axis_position || !STEPGGeom_Helper::IsValid (*theEntity->axis_position)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (STEPGGeom_Helper::RefuseBeyondModelSize (theEntity->axis_position->location.get(), theEntity, aGen)) {
        return;
    }
    // Not const, as the curve may be replaced by a part of itself below.
    opencascade::handle<Geom_Curve> aCurve = STEPGGeom_SurfaceDrivers_SweptCurve (theEntity->swept_curve, aGen);
    if (aCurve.IsNull()) {
        aGen.AddFail (theEntity, "Failed to convert swept curve");
        return;
    }
    const gp_Ax1 anAxis      = STEPGGeom_Helper::ConvertAxis1 (*theEntity->axis_position, aGen.UnitCoef());
    bool         isTrimmed   = false;
    // A full circle or ellipse turned about an axis that cuts it into mirrored halves would cover
    // the surface twice. The test is for the exact types, so a curve that is already trimmed does
    // not enter here.
    if (aCurve->IsInstance (STANDARD_TYPE (Geom_Circle)) || aCurve->IsInstance (STANDARD_TYPE (Geom_Ellipse))) {
        const opencascade::handle<Geom_TrimmedCurve> aHalf = AdjustGeneratrix (aCurve, anAxis);
        // A null half means there is nothing to trim, and the curve is kept whole.
        if (!aHalf.IsNull()) {
            aCurve    = aHalf;
            isTrimmed = true;
            aGen.AddWarning (theEntity, "Swept curve has been trimmed to avoid self overlapping");
        }
    }
    opencascade::handle<BaseGGeom_Surface> aSurface = new BaseGGeom_Surface (new Geom_SurfaceOfRevolution (aCurve, anAxis));
    // The parameter curves of the file refer to the untrimmed generatrix, so after trimming they
    // are marked unusable and the scales keep what the constructor gave them. Whoever reads the
    // scales has to look at the mark first.
    if (isTrimmed) {
        aSurface->SetPCurvesUnusable (true);
    } else {
        // The roles are the reverse of those in an extrusion: U is the angle of rotation and V
        // follows the curve.
        aSurface->myUScale = aGen.AngleCoef();
        aSurface->myVScale = STEPGGeom_Helper::CurveParameterScale (*theEntity->swept_curve, aGen);
    }
    theResult = aSurface;
}

template <>
void STEPG_Driver<STEPSchema_OffsetSurface>::Paste (const boost::intrusive_ptr<STEPSchema_OffsetSurface>& theEntity,
                                                    STEPGGeom_SurfaceResult&                               theResult,
                                                    Base_GDriverContext&                                   theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // The sign of the distance is not restricted, as it tells the side of the offset; zero passes
    // too.
    if (!theEntity->basis_surface || !std::isfinite (theEntity->distance)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    const opencascade::handle<BaseGGeom_Surface> aBasis = STEPGGeom_SurfaceDrivers_Basis (theEntity->basis_surface, aGen);
    if (aBasis.IsNull()) {
        aGen.AddFail (theEntity, "Failed to convert basis surface");
        return;
    }
    // Scaled once here; both the tolerance and the offset surface use this value.
    const double                      aDistance  = theEntity->distance * aGen.UnitCoef();
    opencascade::handle<Geom_Surface> aSurface   = aBasis->Surface();
    bool                              isWidened = false;
    // The kernel's offset surface follows the normals of its basis and refuses one that is merely
    // C0, so such a basis is made smoother first.
    if (aSurface->Continuity() == GeomAbs_C0) {
        // The upgrade may change the surface it is given: it gets a copy.
        const opencascade::handle<Geom_Surface> aCopy = opencascade::handle<Geom_Surface>::DownCast (aSurface->Copy());
        opencascade::handle<Geom_Surface>       anUpgraded;
        // The size of the offset, held between 1e-7 and 1: a distance of 0.25 gives 0.25, a
        // distance of 0 gives 1e-7 and one of -40 gives 1.
        const double aTolerance = std::min (1., std::max (1e-7, std::abs (aDistance)));
        // A reported success without a surface counts as a failure as well.
        if (!Algo_Surface::UpgradeContinuity (aCopy, GeomAbs_C1, aTolerance, anUpgraded, isWidened) || anUpgraded.IsNull()) {
            aGen.AddFail (theEntity, "Failed to make the underlying surface C1-continuous");
            return;
        }
        aSurface = anUpgraded;
        aGen.AddWarning (theEntity, "Basis C0-continuous surface has been converted into C1");
        // The flag is set by the upgrade and used again below, where it rules out the parameter
        // curves.
        if (isWidened) {
            aGen.AddWarning (theEntity, "Surface tolerance has been significantly changed - PCurves will be ignored");
        }
    }
    opencascade::handle<BaseGGeom_Surface> aResult = new BaseGGeom_Surface (new Geom_OffsetSurface (aSurface, aDistance));
    // Once a basis has lost its parameter curves, a surface built on it cannot have them back, so
    // the mark is handed on.
    if (isWidened || aBasis->IsPCurvesUnusable()) {
        aResult->SetPCurvesUnusable (true);
    } else {
        // An offset surface shares the parameters of its basis, so the mapping is taken over as a
        // whole: transformation and both scales.
        aResult->myTrsf   = aBasis->myTrsf;
        aResult->myUScale = aBasis->myUScale;
        aResult->myVScale = aBasis->myVScale;
    }
    theResult = aResult;
}

template <>
void STEPG_Driver<STEPSchema_RectangularTrimmedSurface>::Paste (const boost::intrusive_ptr<STEPSchema_RectangularTrimmedSurface>& theEntity,
                                                                STEPGGeom_SurfaceResult&                                           theResult,
                                                                Base_GDriverContext&                                               theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // Finite bounds are all that is asked for here; their order is not tested.
    if (!theEntity->basis_surface || !std::isfinite (theEntity->u1) || !std::isfinite (theEntity->u2)
        || !std::isfinite (theEntity->v1) || !std::isfinite (theEntity->v2)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    const opencascade::handle<BaseGGeom_Surface> aBasis = STEPGGeom_SurfaceDrivers_Basis (theEntity->basis_surface, aGen);
    if (aBasis.IsNull()) {
        aGen.AddFail (theEntity, "Failed to convert basis surface");
        return;
    }
    // The bounds are given in STEP parameters and need the scales of the basis before the kernel
    // can use them. On a cylinder in degrees the U scale is pi/180, so bounds of 0 and 90 become 0
    // and pi/2, while those along V take the length factor.
    const double aU1 = aBasis->myUScale * theEntity->u1, aU2 = aBasis->myUScale * theEntity->u2;
    const double aV1 = aBasis->myVScale * theEntity->v1, aV2 = aBasis->myVScale * theEntity->v2;
    // The two senses matter most on periodic surfaces, where the same pair of bounds delimits two
    // complementary parts and the sense selects one of them.
    opencascade::handle<BaseGGeom_Surface> aResult = new BaseGGeom_Surface (
        new Geom_RectangularTrimmedSurface (aBasis->Surface(), aU1, aU2, aV1, aV2, theEntity->usense, theEntity->vsense));
    // Trimming narrows the range but does not change what a parameter means, so the mark or the
    // mapping of the basis carries over, as with an offset.
    if (aBasis->IsPCurvesUnusable()) {
        aResult->SetPCurvesUnusable (true);
    } else {
        aResult->myTrsf   = aBasis->myTrsf;
        aResult->myUScale = aBasis->myUScale;
        aResult->myVScale = aBasis->myVScale;
    }
    theResult = aResult;
}

} // namespace internal
} // namespace velto
