// The drivers of STEP points and curves: elementary curves, B-spline curves
// and the curves defined through other entities.

#include <STEPG_Driver.hxx>
#include <STEPG_DriverTools.hxx>
#include <STEPG_Helper.hxx>
#include <STEPGGeom_Helper.hxx>

#include <P21Schema_ValueEntity.hxx>
#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_Axis2Placement2d.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_BSplineCurve.hxx>
#include <STEPSchema_BSplineCurveWithKnots.hxx>
#include <STEPSchema_BoundedCurve.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_Circle.hxx>
#include <STEPSchema_CombinedCurve.hxx>
#include <STEPSchema_DefinitionalRepresentation.hxx>
#include <STEPSchema_Direction.hxx>
#include <STEPSchema_Ellipse.hxx>
#include <STEPSchema_Hyperbola.hxx>
#include <STEPSchema_Line.hxx>
#include <STEPSchema_OffsetCurve2d.hxx>
#include <STEPSchema_OffsetCurve3d.hxx>
#include <STEPSchema_Parabola.hxx>
#include <STEPSchema_ParameterValueEntity.hxx>
#include <STEPSchema_Pcurve.hxx>
#include <STEPG_GeneratorContext.hxx>
#include <STEPSchema_Polyline.hxx>
#include <STEPSchema_QuasiUniformCurve.hxx>
#include <STEPSchema_RationalBSplineCurve.hxx>
#include <STEPSchema_Surface.hxx>
#include <STEPSchema_SurfaceCurve.hxx>
#include <STEPSchema_TrimmedCurve.hxx>
#include <STEPSchema_Vector.hxx>

#include <Algo_MakeBSplineHelper.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_FarPCurve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <GeomLib_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Turns STEP points and curves into kernel geometry, one Paste specialisation per entity class. A
// Paste checks its entity first, reports refusals on the generator and stores theResult once a
// kernel object exists; the alias is the kernel's common base handle because that object may be a
// bare point, a wrapped 3D curve or a wrapped 2D curve. The kind of wrapper is how dimension
// travels: curves built on another curve convert it through STEPG_DriverTools::Convert and cast
// the result to learn whether they work in 3D or 2D. The helpers in the unnamed namespace hold
// what both dimensions share, mostly as templates over the kernel types.
typedef opencascade::handle<Standard_Transient> STEPGGeom_CurveResult;

//! The largest number of control points of one B-spline curve or polyline
//! the kernel is given; a file claiming more is broken.
const size_t STEPGGeom_CurveDrivers_MaxPoints = 1u << 24;

//! A length or radius the kernel can build on: finite and not negative.
bool STEPGGeom_CurveDrivers_IsLength (double theValue)
{
    // Zero passes, so a degenerate circle or ellipse still reaches the kernel. Callers test the
    // value after unit scaling, which also catches a product that overflows: a radius of 1e308
    // times a factor of 1000 is infinite and is refused, though the radius itself is finite.
    return std::isfinite (theValue) && theValue >= 0.;
}

//! The ellipse's axes swapped when the second is the longer one: the kernel
//! wants the major radius first. The parameter then moves by a quarter turn.
void STEPGGeom_CurveDrivers_SwapAxes (gp_Ax2& theAxis, double& theA, double& theB)
{
    // With semi-axes 2 and 5 the radii become 5 and 2, the new X is the old -Y and the new Y the
    // old X. The point the file puts at parameter t then lies at t + pi/2 on the kernel curve, and
    // STEPGGeom_CurveDrivers_Trim adds that same shift to trim values. Turning the axes the other
    // way here would need the opposite shift there. Equal axes are left alone in both places.
    if (theB > theA) {
        std::swap (theA, theB);
        const gp_Dir anOldX = theAxis.XDirection();
        const gp_Dir anOldY = theAxis.YDirection();
        // Both old directions are copied beforehand because setting X on a gp_Ax2 recomputes Y as
        // well. The main direction stays, so the plane and its orientation are unchanged.
        theAxis.SetXDirection (anOldY.Reversed());
        theAxis.SetYDirection (anOldX);
    }
}

// The 2D twin of the swap above. A gp_Ax22d may be left-handed, which a gp_Ax2 cannot be, so the
// handedness has to be carried over by hand.
void STEPGGeom_CurveDrivers_SwapAxes (gp_Ax22d& theAxis, double& theA, double& theB)
{
    if (theB > theA) {
        std::swap (theA, theB);
        const gp_Dir2d anOldX = theAxis.XDirection();
        const gp_Dir2d anOldY = theAxis.YDirection();
        // The sign of the cross product tells the handedness. For X (1,0) and Y (0,1) the new axes
        // are (0,-1) and (1,0); for the left-handed Y (0,-1) they are (0,1) and (1,0). In both
        // cases the new Y is the old X, so the quarter-turn shift holds for either orientation.
        const bool     isDirect = anOldX.Crossed (anOldY) >= 0.;
        const gp_Dir2d aNewX    = anOldY.Reversed();
        const gp_Dir2d aNewY    = isDirect ? gp_Dir2d (-aNewX.Y(), aNewX.X()) : gp_Dir2d (aNewX.Y(), -aNewX.X());
        theAxis = gp_Ax22d (theAxis.Location(), aNewX, aNewY);
    }
}

//! The conic drivers share their placement handling: the placement decides
//! the dimension; the factory makes the 3D or the 2D kernel curve from the
//! converted system (lengths scaled in 3D only).
template <typename Conic, typename Make3D, typename Make2D>
void STEPGGeom_CurveDrivers_Conic (const boost::intrusive_ptr<Conic>& theEntity,
                                   STEPGGeom_CurveResult&             theResult,
                                   Base_GDriverContext&               theContext,
                                   Make3D                             theMake3D,
                                   Make2D                             theMake2D)
{
    // theMake3D receives the placement and the length factor, theMake2D the placement alone. A
    // factory returns a null handle for sizes it refuses, and the fail is reported here, so the
    // factories need neither the entity nor the generator.
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (theEntity->position.IsNull()) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (const boost::intrusive_ptr<STEPSchema_Axis2Placement3d> aPlacement = theEntity->position.Axis2Placement3d()) {
        if (!STEPGGeom_Helper::IsValid (*aPlacement)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        // The Refuse helpers get the entity and the generator, so the drivers return after them
        // without adding a fail of their own. The location is read only after IsValid has accepted
        // the placement.
        if (STEPGGeom_Helper::RefuseBeyondModelSize (aPlacement->location.get(), theEntity, aGen)) {
            return;
        }
        bool   isDegenerate = false;
        gp_Ax2 anAxis       = STEPGGeom_Helper::ConvertAxis3D (*aPlacement, aGen.UnitCoef(), isDegenerate);
        // A degenerate reference direction does not stop the conversion: the curve is still built
        // on the axes ConvertAxis3D returned, and the entity gets a warning.
        if (isDegenerate) {
            aGen.AddWarning (theEntity, STEPGGeom_Helper::THE_PARALLEL_REFERENCE);
        }
        const opencascade::handle<Geom_Curve> aCurve = theMake3D (anAxis, aGen.UnitCoef());
        if (aCurve.IsNull()) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        theResult = new BaseGGeom_Curve (aCurve);
    } else if (const boost::intrusive_ptr<STEPSchema_Axis2Placement2d> aPlacement2d = theEntity->position.Axis2Placement2d()) {
        if (!STEPGGeom_Helper::IsValid (*aPlacement2d)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        gp_Ax22d anAxis = STEPGGeom_Helper::ConvertAxis2D (*aPlacement2d);
        const opencascade::handle<Geom2d_Curve> aCurve = theMake2D (anAxis);
        if (aCurve.IsNull()) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        theResult = new BaseGGeom_PCurve (aCurve);
    } else {
        aGen.AddFail (theEntity, "Unexpected dimensions");
    }
}

//! The point lists that make B-spline curves and polylines, checked: every
//! point present, finite and of the first one's dimension.
template <typename Vector>
bool STEPGGeom_CurveDrivers_Points (const STEPSchema_List<boost::intrusive_ptr<STEPSchema_CartesianPoint>>& thePoints,
                                    size_t                                                                  theDimension,
                                    double                                                                  theFactor,
                                    Vector&                                                                 theResult)
{
    // The size is tested before reserve, so an oversized list costs no memory. The limit is 2^24,
    // that is 16777216 points.
    if (thePoints.size() > STEPGGeom_CurveDrivers_MaxPoints) {
        return false;
    }
    theResult.clear();
    theResult.reserve (thePoints.size());
    for (const boost::intrusive_ptr<STEPSchema_CartesianPoint>& aPoint : thePoints) {
        // The null test has to come first, since the other two read through the pointer. One bad
        // point refuses the whole list; theResult may then hold the points converted so far, and
        // callers must not use it.
        if (!aPoint || aPoint->coordinates.size() != theDimension || !STEPGGeom_Helper::IsFinite (*aPoint)) {
            return false;
        }
        typename Vector::value_type aKernelPoint;
        STEPGGeom_Helper::ConvertPoint (*aPoint, aKernelPoint, theFactor);
        theResult.push_back (aKernelPoint);
    }
    return true;
}

//! Gathers the data of a B-spline curve spread over its supertype, its
//! subtypes and the parts of a complex instance.
class STEPGGeom_CurveDrivers_BSplineData : public STEPBase_VoidEntityVisitor<true>
{
public:
    using STEPBase_VoidEntityVisitor<true>::VisitEnter;
    using STEPBase_VoidEntityVisitor<true>::VisitLeave;

    // Supplies the degree and the control points, which all B-spline curves share. Returning false
    // keeps the walk from going below this level into the points, which are read through the list
    // pointer instead.
    bool VisitEnter (const STEPSchema_BSplineCurve& theCurve) override
    {
        myDegree        = theCurve.degree;
        myControlPoints = &theCurve.control_points_list;
        return false;
    }
    // The knots and multiplicities are borrowed from the entity, not copied. Returning true lets
    // the walk go on to the supertype level, where the degree and the points are picked up.
    bool VisitEnter (const STEPSchema_BSplineCurveWithKnots& theCurve) override
    {
        myKnots          = &theCurve.knots;
        myMultiplicities = &theCurve.knot_multiplicities;
        return true;
    }
    // Weights are optional: while this level is not met, myWeights stays null and the curve is
    // built as a non-rational one.
    bool VisitEnter (const STEPSchema_RationalBSplineCurve& theCurve) override
    {
        myWeights = &theCurve.weights_data;
        return true;
    }
    bool VisitEnter (const STEPSchema_QuasiUniformCurve&) override { return true; }
    // Quasi-uniform curves carry no knots in the file, so they are made up here. This happens on
    // leaving, not on entering, because the count depends on the degree and the points, which are
    // gathered at the supertype level visited in between.
    void VisitLeave (const STEPSchema_QuasiUniformCurve&) override
    {
        if (!myControlPoints) {
            return;
        }
        // n - p + 1 knots; a degree that leaves fewer than two is refused later.
        const long aCount = static_cast<long> (myControlPoints->size()) - myDegree + 1;
        // These limits are checked before anything is allocated. Three points of degree 3 give a
        // count of 1, which is no parameter range at all, so the curve is flagged. The flag is
        // kept apart from missing data so that the caller can report it as invalid.
        if (myDegree < 1 || aCount < 2 || myControlPoints->size() > STEPGGeom_CurveDrivers_MaxPoints) {
            myIsQuasiUniformInvalid = true;
            return;
        }
        myOwnKnots.clear();
        myOwnMultiplicities.assign (static_cast<size_t> (aCount), 1);
        for (long i = 0; i < aCount; ++i) {
            myOwnKnots.push_back (static_cast<double> (i));
        }
        // The end knots get multiplicity degree + 1, which clamps the curve to its first and last
        // points. Six points of degree 3 give knots 0, 1, 2, 3 with multiplicities 4, 1, 1, 4;
        // their sum of 10 equals points + degree + 1, as the kernel requires of a non-periodic
        // curve.
        myOwnMultiplicities.front() = myOwnMultiplicities.back() = myDegree + 1;
        // From here the pointers lead into this visitor's own lists, not into the entity. They
        // hold as long as this object lives; a copy of the visitor would still point into the one
        // it was copied from.
        myKnots          = &myOwnKnots;
        myMultiplicities = &myOwnMultiplicities;
    }

    // Zero doubles as "no B-spline level was seen", which the caller tests together with the null
    // pointers below.
    int                                                                     myDegree = 0;
    const STEPSchema_List<boost::intrusive_ptr<STEPSchema_CartesianPoint>>* myControlPoints = nullptr;
    const STEPSchema_List<double>*                                          myWeights = nullptr;
    const STEPSchema_List<double>*                                          myKnots = nullptr;
    const STEPSchema_List<int>*                                             myMultiplicities = nullptr;
    STEPSchema_List<double>                                                 myOwnKnots;
    STEPSchema_List<int>                                                    myOwnMultiplicities;
    bool                                                                    myIsQuasiUniformInvalid = false;
};

// Needed before the ordering and sign tests on knots and weights, since NaN makes comparisons
// false and could slip past them.
template <typename List>
bool STEPGGeom_CurveDrivers_AllFinite (const List& theValues)
{
    for (double aValue : theValues) {
        if (!std::isfinite (aValue)) {
            return false;
        }
    }
    return true;
}

// Marked but built open reads "Curve is marked as closed, but the result is not closed"; the
// opposite case moves the "not" to the front.
std::string STEPGGeom_CurveDrivers_ClosedText (bool theMarked, bool theBuilt)
{
    // Plain concatenation: boost::format parses through the global locale's
    // character table, which the standard library fills lazily, unguarded,
    // while the drivers run on many threads.
    return std::string ("Curve is ") + (theMarked ? "" : "not ") + "marked as closed, but the result is "
         + (theBuilt ? "" : "not ") + "closed";
}

// This overload and the next let the B-spline template end in one call for both dimensions: the
// static type of the curve handle picks the 3D or the 2D wrapper.
STEPGGeom_CurveResult STEPGGeom_CurveDrivers_Wrap (const opencascade::handle<Geom_BSplineCurve>& theCurve)
{
    return new BaseGGeom_Curve (theCurve);
}

STEPGGeom_CurveResult STEPGGeom_CurveDrivers_Wrap (const opencascade::handle<Geom2d_BSplineCurve>& theCurve)
{
    return new BaseGGeom_PCurve (theCurve);
}

// Builds a B-spline in either dimension: gather the data, refuse what is missing or out of range,
// convert the poles, hand all of it to the helper, then compare closedness. Vector and Curve must
// fit theDimension: gp_Pnt poles go with 3, gp_Pnt2d poles with 2. theResult is set on the last
// line alone, so a refused curve leaves it as it was.
template <typename Vector, typename Curve>
void STEPGGeom_CurveDrivers_BSpline (const boost::intrusive_ptr<STEPSchema_BSplineCurve>& theEntity,
                                     STEPGGeom_CurveResult&                               theResult,
                                     Base_GeneratorV2&                                    theGen,
                                     size_t                                               theDimension)
{
    STEPGGeom_CurveDrivers_BSplineData aData;
    // The data is spread over several class levels, so it is collected by a walk and not by casts.
    // The same code then serves plain subtypes and complex instances alike.
    theEntity->Accept (aData, true);
    // Tested first because an invalid quasi-uniform curve also has null knot pointers and would
    // otherwise be reported as lacking data.
    if (aData.myIsQuasiUniformInvalid) {
        theGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // A curve that has neither explicit knots nor the quasi-uniform level ends here with null knot
    // pointers. From this point on the pointers to points, knots and multiplicities may be
    // dereferenced; myWeights may still be null.
    if (aData.myDegree == 0 || !aData.myControlPoints || !aData.myKnots || !aData.myMultiplicities) {
        theGen.AddFail (theEntity, "Not enough data to create BSpline");
        return;
    }
    // The kernel's own limit on the degree; anything beyond it would throw
    // from inside the kernel, or worse.
    if (aData.myDegree < 1 || aData.myDegree > 25) {
        theGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // The model size limit concerns points in model space, so 2D poles are not held to it.
    if (theDimension == 3 && STEPGGeom_Helper::RefuseAnyBeyondModelSize (*aData.myControlPoints, theEntity, theGen)) {
        return;
    }
    Vector aPoles;
    if (!STEPGGeom_CurveDrivers_Points (*aData.myControlPoints, theDimension, theGen.UnitCoef(), aPoles)
        || !STEPGGeom_CurveDrivers_AllFinite (*aData.myKnots)
        || (aData.myWeights && !STEPGGeom_CurveDrivers_AllFinite (*aData.myWeights))) {
        theGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // The weight test depends on the pointer test in front of it, since a non-rational curve has
    // no list to pass. Finiteness was settled above, so these helpers compare real numbers.
    if (STEPGGeom_Helper::RefuseParameterBeyondModelSize (theEntity, "B_SPLINE_CURVE_WITH_KNOTS", "curve", "knot", *aData.myKnots, theGen)
        || STEPGGeom_Helper::RefuseDecreasingKnots (theEntity, "B_SPLINE_CURVE_WITH_KNOTS", "curve", *aData.myKnots, theGen)
        || (aData.myWeights
            && STEPGGeom_Helper::RefuseParameterBeyondModelSize (theEntity, "RATIONAL_B_SPLINE_CURVE", "curve", "weight", *aData.myWeights,
                                                                 theGen))) {
        return;
    }
    // A knot that is listed must occur at least once; zero and negative multiplicities are refused
    // before the kernel sees them.
    for (int aMult : *aData.myMultiplicities) {
        if (aMult < 1) {
            theGen.AddFail (theEntity, "Invalid data");
            return;
        }
    }
    if (aData.myWeights) {
        for (double aWeight : *aData.myWeights) {
            // Zero is refused along with negative weights: a rational curve divides by the
            // weighted sum of its basis functions, which must not vanish. The negated form would
            // refuse NaN as well.
            if (!(aWeight > 0.)) {
                theGen.AddFail (theEntity, "Invalid data");
                return;
            }
        }
    }
    const Algo_MakeBSplineHelper::RealVector aKnots (aData.myKnots->begin(), aData.myKnots->end());
    const Algo_MakeBSplineHelper::IntVector  aMults (aData.myMultiplicities->begin(), aData.myMultiplicities->end());
    Algo_MakeBSplineHelper::RealVector       aWeights;
    if (aData.myWeights) {
        aWeights.assign (aData.myWeights->begin(), aData.myWeights->end());
    }
    Algo_MakeBSplineHelper::ErrorType aMessage;
    // A null weight pointer asks for a non-rational curve, so an empty aWeights is not passed in
    // its place. Failure comes back as a null handle, with the reason in aMessage if the helper
    // gave one.
    opencascade::handle<Curve> aCurve = Algo_MakeBSplineHelper::MakeBSpline (
        aData.myDegree, aPoles, aData.myWeights ? &aWeights : nullptr, aKnots, aMults, 1e-5, &aMessage);
    if (aCurve.IsNull()) {
        theGen.AddFail (theEntity, aMessage.empty() ? "Failed to create BSpline" : aMessage.c_str());
        return;
    }
    // closed_curve is a three-valued logical, so both false and unknown count as not marked. A
    // mismatch only warns, and the curve is delivered as its poles and knots define it.
    const bool isMarked = theEntity->closed_curve == STEPSchema_Logical_T;
    const bool isBuilt  = aCurve->IsClosed();
    if (isMarked != isBuilt) {
        theGen.AddWarning (theEntity, STEPGGeom_CurveDrivers_ClosedText (isMarked, isBuilt).c_str());
    }
    theResult = STEPGGeom_CurveDrivers_Wrap (aCurve);
}

//! The parameter value a trim holds, if it holds one: typed, or a bare real
//! (written without its type keyword, as some writers do; the select's only
//! real is the parameter value), as the IFC reader takes it too.
bool STEPGGeom_CurveDrivers_TrimValue (const STEPSchema_TrimmingSelect& theTrim, double& theValue)
{
    // A select that holds a point, or no entity at all, fails the cast and gives false, leaving
    // theValue untouched.
    if (const P21Schema_ValueEntity<double>* aValue = dynamic_cast<const P21Schema_ValueEntity<double>*> (theTrim.Entity().get())) {
        theValue = aValue->Value();
        return true;
    }
    return false;
}

//! The trimming select to use: the first of the preferred kind, else the first.
const STEPSchema_TrimmingSelect* STEPGGeom_CurveDrivers_PreferredTrim (const STEPSchema_List<STEPSchema_TrimmingSelect>& theTrims,
                                                                       STEPSchema_TrimmingPreference                    thePreference)
{
    // aValue is scratch here; only the success of the read matters. With PARAMETER preferred, the
    // list (point, 1.5) yields its second entry, and the list (point) falls back to the point.
    // Null comes back for an empty list alone. The trimmed curve driver refuses empty lists
    // beforehand, which is why Trim dereferences the result without a test.
    double aValue = 0.;
    for (const STEPSchema_TrimmingSelect& aTrim : theTrims) {
        if ((thePreference == STEPSchema_TrimmingPreference_PARAMETER && STEPGGeom_CurveDrivers_TrimValue (aTrim, aValue))
            || (thePreference == STEPSchema_TrimmingPreference_CARTESIAN && aTrim.CartesianPoint())) {
            return &aTrim;
        }
    }
    return theTrims.empty() ? nullptr : &theTrims.front();
}

//! The kernel parameter of one trim on the basis curve.
template <typename CurveHandle, typename Point>
bool STEPGGeom_CurveDrivers_TrimParameter (const STEPSchema_TrimmingSelect& theTrim,
                                           const CurveHandle&               theCurve,
                                           double                           theScale,
                                           double                           theShift,
                                           double                           theFactor,
                                           size_t                           theDimension,
                                           double&                          theParameter)
{
    double aValue = 0.;
    if (STEPGGeom_CurveDrivers_TrimValue (theTrim, aValue)) {
        // The value is in the file's parametrisation and must be moved to the kernel's: scale
        // first, then shift. On an ellipse whose axes were swapped, a value of 0 at scale 1
        // becomes pi/2. The finiteness test follows the arithmetic, so an overflowing product is
        // refused too.
        theParameter = aValue * theScale + theShift;
        return std::isfinite (theParameter);
    }
    if (const boost::intrusive_ptr<STEPSchema_CartesianPoint> aPoint = theTrim.CartesianPoint()) {
        if (aPoint->coordinates.size() != theDimension || !STEPGGeom_Helper::IsFinite (*aPoint)) {
            return false;
        }
        Point aKernelPoint;
        STEPGGeom_Helper::ConvertPoint (*aPoint, aKernelPoint, theFactor);
        // A point needs neither scale nor shift, because its parameter is found on the finished
        // kernel curve. The call gives false when the point lies farther than 1e-7 from the curve,
        // so a trim point that misses the basis makes the trim fail.
        return GeomLib_Tool::Parameter (theCurve, aKernelPoint, 1e-7, theParameter);
    }
    return false;
}

// Cuts the converted basis curve between its two trims. The four kernel types must belong to one
// dimension, the one in theDimension. The basis entity is read again next to its kernel curve,
// because scale and shift depend on how the file describes it.
template <typename CurveHandle, typename Trimmed, typename Wrapper, typename Point>
void STEPGGeom_CurveDrivers_Trim (const boost::intrusive_ptr<STEPSchema_TrimmedCurve>& theEntity,
                                  const CurveHandle&                                   theBasis,
                                  STEPGGeom_CurveResult&                               theResult,
                                  Base_GeneratorV2&                                    theGen,
                                  size_t                                               theDimension)
{
    // With no stated preference, parameter values win over points: they locate the trim directly,
    // without projecting onto the curve.
    const STEPSchema_TrimmingPreference aPreference = theEntity->master_representation == STEPSchema_TrimmingPreference_UNSPECIFIED
                                                          ? STEPSchema_TrimmingPreference_PARAMETER
                                                          : theEntity->master_representation;
    const STEPSchema_TrimmingSelect* aTrims[2] = { STEPGGeom_CurveDrivers_PreferredTrim (theEntity->trim_1, aPreference),
                                                   STEPGGeom_CurveDrivers_PreferredTrim (theEntity->trim_2, aPreference) };
    const double aScale = STEPGGeom_Helper::CurveParameterScale (*theEntity->basis_curve, theGen);
    double       aShift = 0.;
    if (const STEPSchema_Ellipse* anEllipse = dynamic_cast<const STEPSchema_Ellipse*> (theEntity->basis_curve.get())) {
        // This has to stay the same comparison as in STEPGGeom_CurveDrivers_SwapAxes. If the axes
        // were swapped without the shift, or the other way round, value trims would cut an arc a
        // quarter turn away.
        if (anEllipse->semi_axis_2 > anEllipse->semi_axis_1) {
            aShift = M_PI_2;
        }
    }
    double aParams[2] = { 0., 0. };
    for (int i = 0; i < 2; ++i) {
        if (!STEPGGeom_CurveDrivers_TrimParameter<CurveHandle, Point> (*aTrims[i], theBasis, aScale, aShift, theGen.UnitCoef(),
                                                                       theDimension, aParams[i])) {
            theGen.AddFail (theEntity, ("Failed to extract parameter for trim " + std::to_string (i + 1)).c_str());
            return;
        }
    }
    // Geom_TrimmedCurve throws on equal parameters, so near-equal ones are refused first. A full
    // circle trimmed at 0 and 2 pi passes, as the raw values are compared without regard to the
    // period.
    if (std::abs (aParams[0] - aParams[1]) < 9.999999999999999e-10) {
        theGen.AddFail (theEntity, "Trim parameters are same");
        return;
    }
    // Files may trim slightly past the ends of an open curve, where the kernel would throw, so the
    // parameters are clamped to the basis range. Periodic curves are left out, as their parameters
    // may wrap round.
    if (!theBasis->IsPeriodic()) {
        // The references write back into aParams whichever trim is the lower, so trim 1 and trim 2
        // keep their roles. Both must be bound before either is changed. On a range of [0, 3],
        // trims 3.2 and 0.5 become 3 and 0.5.
        double& aLow  = aParams[0] < aParams[1] ? aParams[0] : aParams[1];
        double& aHigh = aParams[0] < aParams[1] ? aParams[1] : aParams[0];
        aLow  = std::max (aLow, theBasis->FirstParameter());
        aHigh = std::min (aHigh, theBasis->LastParameter());
        // Clamping can close or invert the interval, hence a second test. Trims 4 and 5 on [0, 3]
        // become 4 and 3, and the difference of -1 is refused.
        if (!(aHigh - aLow > 9.999999999999999e-10)) {
            theGen.AddFail (theEntity, "Trim parameters are same");
            return;
        }
    }
    const bool isSame = theEntity->sense_agreement;
    // The kernel wants the parameters in the basis curve's direction plus a sense flag, so a
    // disagreeing sense swaps them. On a circle, trims 3 and 1 with agreement give the arc from 3
    // to 1 + 2 pi. Without agreement they give the arc between 1 and 3, run backwards from 3. The
    // last argument lets the kernel bring periodic parameters into its range.
    theResult = new Wrapper (new Trimmed (theBasis, aParams[isSame ? 0 : 1], aParams[isSame ? 1 : 0], isSame, Standard_True));
}

//! The two-point polyline is a trimmed line: its parameter is the length.
template <typename Point>
bool STEPGGeom_CurveDrivers_Distinct (const std::vector<Point>& thePoints)
{
    // Comparing with the first point is enough to find out whether all points coincide. A closed
    // polyline passes, since its inner points lie away from the start. An empty or one-point list
    // gives false.
    for (size_t i = 1; i < thePoints.size(); ++i) {
        if (thePoints[i].Distance (thePoints[0]) > 1e-9) {
            return true;
        }
    }
    return false;
}

//! The polyline through thePoints as it is defined: a degree-1 B-spline with
//! a pole at each point and knots 0, 1, 2, ... (segment i spans [i, i+1]),
//! exact and linear in the number of points. Repeated points make no
//! segment.
template <typename Curve, typename PointArray, typename Point>
opencascade::handle<Curve> STEPGGeom_CurveDrivers_PolylineCurve (const std::vector<Point>& thePoints)
{
    std::vector<Point> aPoles;
    aPoles.reserve (thePoints.size());
    for (const Point& aPoint : thePoints) {
        // A point is compared with the last pole kept, not with its neighbour in the list, so a
        // run of tiny steps cannot add up unnoticed. Dropped points also use up no knot: A, A, B,
        // C gives three poles with knots 0, 1, 2.
        if (aPoles.empty() || aPoles.back().Distance (aPoint) > 1e-12) {
            aPoles.push_back (aPoint);
        }
    }
    if (aPoles.size() < 2) {
        return nullptr;
    }
    const int               aCount = static_cast<int> (aPoles.size());
    PointArray              aPoleArray (1, aCount);
    TColStd_Array1OfReal    aKnots (1, aCount);
    TColStd_Array1OfInteger aMults (1, aCount);
    for (int i = 1; i <= aCount; ++i) {
        aPoleArray.SetValue (i, aPoles[static_cast<size_t> (i - 1)]);
        aKnots.SetValue (i, static_cast<double> (i - 1));
        aMults.SetValue (i, 1);
    }
    // End multiplicities of degree + 1 make the curve start and end at its outer poles. Four poles
    // have multiplicities 2, 1, 1, 2, whose sum of 6 is poles + degree + 1.
    aMults.SetValue (1, 2);
    aMults.SetValue (aCount, 2);
    return new Curve (aPoleArray, aKnots, aMults, 1);
}

} // namespace

// The one driver here whose result is a bare kernel object without a curve wrapper. It takes 3D
// points only; 2D points are converted in place by the drivers that use them.
template <>
void STEPG_Driver<STEPSchema_CartesianPoint>::Paste (const boost::intrusive_ptr<STEPSchema_CartesianPoint>& theEntity,
                                                     STEPGGeom_CurveResult&                                  theResult,
                                                     Base_GDriverContext&                                    theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!STEPGGeom_Helper::Is3D (*theEntity)) {
        aGen.AddFail (theEntity, "Unexpected dimensions");
        return;
    }
    if (!STEPGGeom_Helper::IsFinite (*theEntity)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (STEPGGeom_Helper::RefuseBeyondModelSize (theEntity.get(), theEntity, aGen)) {
        return;
    }
    theResult = new Geom_CartesianPoint (STEPGGeom_Helper::ConvertPoint3D (*theEntity, aGen.UnitCoef()));
}

// Point and direction together decide the dimension. Only the vector's orientation is used, and
// the kernel line runs along a unit direction, so its parameter is a distance from the point.
template <>
void STEPG_Driver<STEPSchema_Line>::Paste (const boost::intrusive_ptr<STEPSchema_Line>& theEntity,
                                           STEPGGeom_CurveResult&                        theResult,
                                           Base_GDriverContext&                          theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->pnt || !theEntity->dir || !theEntity->dir->orientation) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    const STEPSchema_CartesianPoint& aPoint = *theEntity->pnt;
    const STEPSchema_Direction&      aDir   = *theEntity->dir->orientation;
    if (!STEPGGeom_Helper::IsFinite (aPoint) || !STEPGGeom_Helper::IsFinite (aDir)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // Checked for 3D points before the directions are looked at, so a point that is too far away
    // is reported as such even if the dimensions do not match either.
    if (STEPGGeom_Helper::Is3D (aPoint) && STEPGGeom_Helper::RefuseBeyondModelSize (&aPoint, theEntity, aGen)) {
        return;
    }
    if (STEPGGeom_Helper::Is3D (aPoint) && STEPGGeom_Helper::Is3D (aDir)) {
        theResult = new BaseGGeom_Curve (new Geom_Line (STEPGGeom_Helper::ConvertPoint3D (aPoint, aGen.UnitCoef()),
                                                        STEPGGeom_Helper::ConvertDirection3D (aDir)));
    } else if (STEPGGeom_Helper::Is2D (aPoint) && aDir.direction_ratios.size() >= 2) {
        theResult = new BaseGGeom_PCurve (new Geom2d_Line (STEPGGeom_Helper::ConvertPoint2D (aPoint),
                                                           STEPGGeom_Helper::ConvertDirection2D (aDir)));
    } else {
        aGen.AddFail (theEntity, "Unexpected dimensions");
    }
}

// The lambdas carry the radius, and STEPGGeom_CurveDrivers_Conic calls the one that fits the
// placement. The 3D lambda scales the radius by the length factor before testing it; the 2D one
// takes it as read.
template <>
void STEPG_Driver<STEPSchema_Circle>::Paste (const boost::intrusive_ptr<STEPSchema_Circle>& theEntity,
                                             STEPGGeom_CurveResult&                          theResult,
                                             Base_GDriverContext&                            theContext)
{
    const double aRadius = theEntity->radius;
    STEPGGeom_CurveDrivers_Conic (
        theEntity, theResult, theContext,
        [aRadius] (const gp_Ax2& theAxis, double theL) -> opencascade::handle<Geom_Curve> {
            const double aR = aRadius * theL;
            return STEPGGeom_CurveDrivers_IsLength (aR) ? new Geom_Circle (theAxis, aR) : nullptr;
        },
        [aRadius] (const gp_Ax22d& theAxis) -> opencascade::handle<Geom2d_Curve> {
            return STEPGGeom_CurveDrivers_IsLength (aRadius) ? new Geom2d_Circle (theAxis, aRadius) : nullptr;
        });
}

// The two semi-axes may come in either order in the file, while Geom_Ellipse throws if the major
// radius is the smaller. The swap therefore has to come before construction, and after both
// lengths are known to be valid.
template <>
void STEPG_Driver<STEPSchema_Ellipse>::Paste (const boost::intrusive_ptr<STEPSchema_Ellipse>& theEntity,
                                              STEPGGeom_CurveResult&                           theResult,
                                              Base_GDriverContext&                             theContext)
{
    const double anA = theEntity->semi_axis_1, aB = theEntity->semi_axis_2;
    STEPGGeom_CurveDrivers_Conic (
        theEntity, theResult, theContext,
        [anA, aB] (const gp_Ax2& theAxis, double theL) -> opencascade::handle<Geom_Curve> {
            double aMajor = anA * theL, aMinor = aB * theL;
            if (!STEPGGeom_CurveDrivers_IsLength (aMajor) || !STEPGGeom_CurveDrivers_IsLength (aMinor)) {
                return nullptr;
            }
            // SwapAxes changes its arguments, so it works on a copy of the placement and on local
            // lengths.
            gp_Ax2 anAxis = theAxis;
            STEPGGeom_CurveDrivers_SwapAxes (anAxis, aMajor, aMinor);
            return new Geom_Ellipse (anAxis, aMajor, aMinor);
        },
        [anA, aB] (const gp_Ax22d& theAxis) -> opencascade::handle<Geom2d_Curve> {
            double aMajor = anA, aMinor = aB;
            if (!STEPGGeom_CurveDrivers_IsLength (aMajor) || !STEPGGeom_CurveDrivers_IsLength (aMinor)) {
                return nullptr;
            }
            gp_Ax22d anAxis = theAxis;
            STEPGGeom_CurveDrivers_SwapAxes (anAxis, aMajor, aMinor);
            return new Geom2d_Ellipse (anAxis, aMajor, aMinor);
        });
}

// No axis swap as for the ellipse: a hyperbola's real and imaginary axes are not interchangeable,
// and the kernel accepts a major radius smaller than the minor one.
template <>
void STEPG_Driver<STEPSchema_Hyperbola>::Paste (const boost::intrusive_ptr<STEPSchema_Hyperbola>& theEntity,
                                                STEPGGeom_CurveResult&                             theResult,
                                                Base_GDriverContext&                               theContext)
{
    const double anA = theEntity->semi_axis, aB = theEntity->semi_imag_axis;
    STEPGGeom_CurveDrivers_Conic (
        theEntity, theResult, theContext,
        [anA, aB] (const gp_Ax2& theAxis, double theL) -> opencascade::handle<Geom_Curve> {
            const double aMajor = anA * theL, aMinor = aB * theL;
            return STEPGGeom_CurveDrivers_IsLength (aMajor) && STEPGGeom_CurveDrivers_IsLength (aMinor)
                       ? new Geom_Hyperbola (theAxis, aMajor, aMinor)
                       : nullptr;
        },
        [anA, aB] (const gp_Ax22d& theAxis) -> opencascade::handle<Geom2d_Curve> {
            return STEPGGeom_CurveDrivers_IsLength (anA) && STEPGGeom_CurveDrivers_IsLength (aB)
                       ? new Geom2d_Hyperbola (theAxis, anA, aB)
                       : nullptr;
        });
}

// A focal distance is a length like a radius, so it follows the circle's pattern: scaled and then
// tested in 3D, tested as read in 2D.
template <>
void STEPG_Driver<STEPSchema_Parabola>::Paste (const boost::intrusive_ptr<STEPSchema_Parabola>& theEntity,
                                               STEPGGeom_CurveResult&                            theResult,
                                               Base_GDriverContext&                              theContext)
{
    const double aFocal = theEntity->focal_dist;
    STEPGGeom_CurveDrivers_Conic (
        theEntity, theResult, theContext,
        [aFocal] (const gp_Ax2& theAxis, double theL) -> opencascade::handle<Geom_Curve> {
            const double aF = aFocal * theL;
            return STEPGGeom_CurveDrivers_IsLength (aF) ? new Geom_Parabola (theAxis, aF) : nullptr;
        },
        [aFocal] (const gp_Ax22d& theAxis) -> opencascade::handle<Geom2d_Curve> {
            return STEPGGeom_CurveDrivers_IsLength (aFocal) ? new Geom2d_Parabola (theAxis, aFocal) : nullptr;
        });
}

template <>
void STEPG_Driver<STEPSchema_BSplineCurve>::Paste (const boost::intrusive_ptr<STEPSchema_BSplineCurve>& theEntity,
                                                   STEPGGeom_CurveResult&                                theResult,
                                                   Base_GDriverContext&                                  theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (theEntity->control_points_list.empty() || !theEntity->control_points_list.front()) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // The first control point decides the dimension for the whole curve. The point conversion
    // later holds the others to it, so a mixed list is refused as invalid and not as a wrong
    // dimension.
    const STEPSchema_CartesianPoint& aFirst = *theEntity->control_points_list.front();
    if (STEPGGeom_Helper::Is3D (aFirst)) {
        STEPGGeom_CurveDrivers_BSpline<Algo_MakeBSplineHelper::PntVector, Geom_BSplineCurve> (theEntity, theResult, aGen, 3);
    } else if (STEPGGeom_Helper::Is2D (aFirst)) {
        STEPGGeom_CurveDrivers_BSpline<Algo_MakeBSplineHelper::Pnt2dVector, Geom2d_BSplineCurve> (theEntity, theResult, aGen, 2);
    } else {
        aGen.AddFail (theEntity, "Unexpected dimensions");
    }
}

template <>
void STEPG_Driver<STEPSchema_TrimmedCurve>::Paste (const boost::intrusive_ptr<STEPSchema_TrimmedCurve>& theEntity,
                                                   STEPGGeom_CurveResult&                                theResult,
                                                   Base_GDriverContext&                                  theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // Only the front entry of each list is tested, because that is the one PreferredTrim falls
    // back to; an entry further on is chosen only if it holds a value or a point.
    if (!theEntity->basis_curve || theEntity->trim_1.empty() || theEntity->trim_2.empty()
        || theEntity->trim_1.front().IsNull() || theEntity->trim_2.front().IsNull()) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // aBasis owns the wrapper that the raw pointers below look into, so it must stay alive until
    // the trim is done.
    STEPGGeom_CurveResult aBasis;
    if (!STEPG_DriverTools::Convert (theEntity->basis_curve, aGen, aBasis)) {
        aGen.AddFail (theEntity, "Failed to convert basis curve");
        return;
    }
    // The converted basis decides the dimension, not the trimmed entity. A result of neither kind,
    // such as a point, counts as a failed basis.
    if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aBasis.get())) {
        STEPGGeom_CurveDrivers_Trim<opencascade::handle<Geom_Curve>, Geom_TrimmedCurve, BaseGGeom_Curve, gp_Pnt> (
            theEntity, aCurve->Curve(), theResult, aGen, 3);
    } else if (const BaseGGeom_PCurve* aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (aBasis.get())) {
        STEPGGeom_CurveDrivers_Trim<opencascade::handle<Geom2d_Curve>, Geom2d_TrimmedCurve, BaseGGeom_PCurve, gp_Pnt2d> (
            theEntity, aPCurve->Curve(), theResult, aGen, 2);
    } else {
        aGen.AddFail (theEntity, "Failed to convert basis curve");
    }
}

template <>
void STEPG_Driver<STEPSchema_OffsetCurve3d>::Paste (const boost::intrusive_ptr<STEPSchema_OffsetCurve3d>& theEntity,
                                                    STEPGGeom_CurveResult&                                 theResult,
                                                    Base_GDriverContext&                                   theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // The pointers are tested before they are dereferenced further along the same condition. The
    // distance may be negative, which puts the offset on the other side.
    if (!theEntity->ref_direction || !theEntity->basis_curve || !std::isfinite (theEntity->distance)
        || !STEPGGeom_Helper::Is3D (*theEntity->ref_direction) || !STEPGGeom_Helper::IsFinite (*theEntity->ref_direction)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    STEPGGeom_CurveResult aBasis;
    const BaseGGeom_Curve* aCurve = nullptr;
    // The short circuit matters: aCurve is assigned only after the conversion succeeded and is
    // read only once it is not null. A basis that came out as a 2D curve fails the cast and is
    // refused too.
    if (!STEPG_DriverTools::Convert (theEntity->basis_curve, aGen, aBasis)
        || !(aCurve = dynamic_cast<const BaseGGeom_Curve*> (aBasis.get())) || aCurve->Curve().IsNull()) {
        aGen.AddFail (theEntity, "Failed to convert basis curve");
        return;
    }
    // Geom_OffsetCurve throws on a basis that is merely C0, as the offset needs a tangent
    // everywhere. A polyline of three or more distinct points is a degree-1 B-spline and stops
    // here; one of two points is a trimmed line and passes.
    if (aCurve->Curve()->Continuity() == GeomAbs_C0) {
        aGen.AddFail (theEntity, "Offset can not be created on C0 basis curve");
        return;
    }
    theResult = new BaseGGeom_Curve (new Geom_OffsetCurve (aCurve->Curve(), theEntity->distance * aGen.UnitCoef(),
                                                           STEPGGeom_Helper::ConvertDirection3D (*theEntity->ref_direction)));
}

// The 2D offset needs no reference direction, since its side follows from the sign of the distance
// and the direction of the basis. The basis must have come out as a 2D curve, and the distance
// goes in without the length factor that the 3D driver applies.
template <>
void STEPG_Driver<STEPSchema_OffsetCurve2d>::Paste (const boost::intrusive_ptr<STEPSchema_OffsetCurve2d>& theEntity,
                                                    STEPGGeom_CurveResult&                                 theResult,
                                                    Base_GDriverContext&                                   theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->basis_curve || !std::isfinite (theEntity->distance)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    STEPGGeom_CurveResult   aBasis;
    const BaseGGeom_PCurve* aCurve = nullptr;
    if (!STEPG_DriverTools::Convert (theEntity->basis_curve, aGen, aBasis)
        || !(aCurve = dynamic_cast<const BaseGGeom_PCurve*> (aBasis.get())) || aCurve->Curve().IsNull()) {
        aGen.AddFail (theEntity, "Failed to convert basis curve");
        return;
    }
    if (aCurve->Curve()->Continuity() == GeomAbs_C0) {
        aGen.AddFail (theEntity, "Offset can not be created on C0 basis curve");
        return;
    }
    theResult = new BaseGGeom_PCurve (new Geom2d_OffsetCurve (aCurve->Curve(), theEntity->distance));
}

// Stands for its 3D curve alone: that curve's result becomes this entity's result, with no wrapper
// of its own. The p-curves listed with it are not read here.
template <>
void STEPG_Driver<STEPSchema_SurfaceCurve>::Paste (const boost::intrusive_ptr<STEPSchema_SurfaceCurve>& theEntity,
                                                   STEPGGeom_CurveResult&                                theResult,
                                                   Base_GDriverContext&                                  theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->curve_3d) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (!STEPG_DriverTools::Convert (theEntity->curve_3d, aGen, theResult)) {
        aGen.AddFail (theEntity, "Failed to translate 3D curve");
    }
}

namespace {

//! Maps a parameter line (or a trimmed piece of one) onto a surface whose U
//! and V scales differ, as the line that is its image. The general mapping
//! makes a B-spline of the curve over its range, which an unbounded line
//! has not: every seam and generatrix of a cone, and lines on cylinders of
//! inch and metre files, would fail. The image line runs at the speed the
//! mapping gives it, so its parameter follows the 3D line's, which the
//! length factor stretches the same way. False when the general mapping
//! applies.
bool STEPGGeom_CurveDrivers_MapLine (const BaseGGeom_Surface& theSurface, opencascade::handle<Geom2d_Curve>& theCurve)
{
    if (theSurface.IsIdentity() || std::fabs (theSurface.myUScale - theSurface.myVScale) < 1e-9) {
        return false;
    }
    // A curve that is not trimmed gives a null aTrimmed, and the curve itself is then tried as a
    // line. A trimmed one is looked through to its basis, and aTrimmed is kept for its range.
    const opencascade::handle<Geom2d_TrimmedCurve> aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (theCurve);
    const opencascade::handle<Geom2d_Line>         aLine =
        opencascade::handle<Geom2d_Line>::DownCast (aTrimmed.IsNull() ? theCurve : aTrimmed->BasisCurve());
    if (aLine.IsNull()) {
        return false;
    }
    gp_Pnt2d anOrigin = aLine->Location();
    // Two points one parameter unit apart are mapped, and their images give the new origin,
    // direction and speed. If the surface keeps U and multiplies V by 25.4, a line along V has
    // speed 25.4, and a trim of [0, 2] becomes [0, 50.8].
    gp_Pnt2d aNext    = anOrigin.Translated (gp_Vec2d (aLine->Direction()));
    theSurface.Transform (anOrigin);
    theSurface.Transform (aNext);
    const double aSpeed = anOrigin.Distance (aNext);
    // If both images coincide there is no direction, and gp_Dir2d would throw. theCurve has not
    // been touched yet, so the caller can still apply the general mapping to it.
    if (!std::isfinite (aSpeed) || aSpeed < gp::Resolution()) {
        return false;
    }
    opencascade::handle<Geom2d_Curve> aMapped = new Geom2d_Line (anOrigin, gp_Dir2d (gp_Vec2d (anOrigin, aNext)));
    if (!aTrimmed.IsNull()) {
        aMapped = new Geom2d_TrimmedCurve (aMapped, aTrimmed->FirstParameter() * aSpeed, aTrimmed->LastParameter() * aSpeed);
    }
    theCurve = aMapped;
    return true;
}

} // namespace

// Works in four steps: convert the surface, convert the 2D curve, map that curve into the
// parameters of the kernel surface, then check that it lies where the surface can use it. The
// surface comes first because it decides whether p-curves are wanted at all.
template <>
void STEPG_Driver<STEPSchema_Pcurve>::Paste (const boost::intrusive_ptr<STEPSchema_Pcurve>& theEntity,
                                             STEPGGeom_CurveResult&                          theResult,
                                             Base_GDriverContext&                            theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->basis_surface || !theEntity->reference_to_curve || theEntity->reference_to_curve->items.empty()) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    STEPGGeom_CurveResult    aSurfaceResult;
    const BaseGGeom_Surface* aSurface = nullptr;
    if (!STEPG_DriverTools::Convert (theEntity->basis_surface, aGen, aSurfaceResult)
        || !(aSurface = dynamic_cast<const BaseGGeom_Surface*> (aSurfaceResult.get()))) {
        aGen.AddFail (theEntity, "Failed to translate surface");
        return;
    }
    // This is a warning and not a fail: the driver returns with theResult unset, and the 2D curve
    // is not even converted.
    if (aSurface->IsPCurvesUnusable()) {
        aGen.AddWarning (theEntity, "PCurve ignored");
        return;
    }
    // Only the first item of the representation is used. An item that is null or not a curve
    // leaves anItem null and is caught by the next condition before Convert is called.
    const boost::intrusive_ptr<STEPSchema_Curve> anItem (
        dynamic_cast<STEPSchema_Curve*> (theEntity->reference_to_curve->items.front().get()));
    STEPGGeom_CurveResult   aCurveResult;
    const BaseGGeom_PCurve* aCurve = nullptr;
    if (!anItem || !STEPG_DriverTools::Convert (anItem, aGen, aCurveResult)
        || !(aCurve = dynamic_cast<const BaseGGeom_PCurve*> (aCurveResult.get())) || aCurve->Curve().IsNull()) {
        aGen.AddFail (theEntity, "Failed to translate associated PCurve");
        return;
    }
    opencascade::handle<Geom2d_Curve> aMapped = aCurve->Curve();
    // Exactly one of the two mappings is applied. Running the general one after a successful line
    // mapping would scale the curve twice.
    if (!STEPGGeom_CurveDrivers_MapLine (*aSurface, aMapped)) {
        aSurface->TransformPCurve (aMapped);
    }
    // Damage the XT reader refuses alike: the mesher would heal the edges on
    // it for minutes and gigabytes.
    const STEPG_GeneratorContext* aContext = dynamic_cast<const STEPG_GeneratorContext*> (aGen.Context().get());
    // The record number only serves the message. It stays 0 if the generator has a context of
    // another type, and the text passed on is then empty.
    const uint64_t                aCurveNumber = aContext ? aContext->RecordNumber (*anItem) : 0;
    // The check needs the mapped curve, because it is held against the kernel surface and its
    // parameters. An empty answer means there is nothing to report; otherwise the answer itself is
    // the fail text.
    const std::string             aFarOff =
        BaseGGeom_FarPCurve::Tell (STEPGGeom_Helper::MessageName (*theEntity, "PCURVE", "p-curve", aGen), aMapped, *aSurface->Surface(),
                                   aCurveNumber != 0 ? "#" + std::to_string (aCurveNumber) : std::string());
    if (!aFarOff.empty()) {
        aGen.AddFail (theEntity, aFarOff.c_str());
        return;
    }
    opencascade::handle<BaseGGeom_PCurve> aPCurve = new BaseGGeom_PCurve (aMapped);
    // The p-curve takes its surface along, since 2D coordinates mean nothing without the surface
    // they are parameters of.
    aPCurve->SetSurface (aSurface->Surface());
    theResult = aPCurve;
}

template <>
void STEPG_Driver<STEPSchema_Polyline>::Paste (const boost::intrusive_ptr<STEPSchema_Polyline>& theEntity,
                                               STEPGGeom_CurveResult&                            theResult,
                                               Base_GDriverContext&                              theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (theEntity->points.empty() || !theEntity->points.front()) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    const STEPSchema_CartesianPoint& aFirst = *theEntity->points.front();
    if (STEPGGeom_Helper::Is3D (aFirst)) {
        if (STEPGGeom_Helper::RefuseAnyBeyondModelSize (theEntity->points, theEntity, aGen)) {
            return;
        }
        std::vector<gp_Pnt> aPoints;
        // The order keeps the tests cheap and valid: convert, then count, then compare. A single
        // point and a list of coinciding points are both refused, so at least two distinct points
        // remain below.
        if (!STEPGGeom_CurveDrivers_Points (theEntity->points, 3, aGen.UnitCoef(), aPoints) || aPoints.size() < 2
            || !STEPGGeom_CurveDrivers_Distinct (aPoints)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        // Two points make a trimmed line whose parameter is the length: (0,0,0) and (3,4,0) at
        // factor 1 give the range [0, 5]. Longer polylines run by segment number instead, so the
        // two forms must not be mixed up when parameters are interpreted. The Distinct test above
        // keeps gp_Dir from getting a zero vector.
        if (aPoints.size() == 2) {
            const double aLength = aPoints[0].Distance (aPoints[1]);
            theResult = new BaseGGeom_Curve (new Geom_TrimmedCurve (new Geom_Line (aPoints[0], gp_Dir (gp_Vec (aPoints[0], aPoints[1]))),
                                                                    0., aLength, Standard_True, Standard_True));
            return;
        }
        const opencascade::handle<Geom_BSplineCurve> aCurve =
            STEPGGeom_CurveDrivers_PolylineCurve<Geom_BSplineCurve, TColgp_Array1OfPnt> (aPoints);
        if (aCurve.IsNull()) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        theResult = new BaseGGeom_Curve (aCurve);
    } else if (STEPGGeom_Helper::Is2D (aFirst)) {
        std::vector<gp_Pnt2d> aPoints;
        // Same steps as in 3D, but the factor is 1 and there is no model size test: these
        // coordinates are not model lengths.
        if (!STEPGGeom_CurveDrivers_Points (theEntity->points, 2, 1., aPoints) || aPoints.size() < 2
            || !STEPGGeom_CurveDrivers_Distinct (aPoints)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        if (aPoints.size() == 2) {
            const double aLength = aPoints[0].Distance (aPoints[1]);
            theResult = new BaseGGeom_PCurve (new Geom2d_TrimmedCurve (
                new Geom2d_Line (aPoints[0], gp_Dir2d (gp_Vec2d (aPoints[0], aPoints[1]))), 0., aLength, Standard_True, Standard_True));
            return;
        }
        const opencascade::handle<Geom2d_BSplineCurve> aCurve =
            STEPGGeom_CurveDrivers_PolylineCurve<Geom2d_BSplineCurve, TColgp_Array1OfPnt2d> (aPoints);
        if (aCurve.IsNull()) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        theResult = new BaseGGeom_PCurve (aCurve);
    } else {
        aGen.AddFail (theEntity, "Unexpected dimensions");
    }
}

// A combined curve is one instance made of several parts, and a single part is chosen to stand for
// it. The chosen part goes through the normal conversion, so its own driver does the checks.
template <>
void STEPG_Driver<STEPSchema_CombinedCurve>::Paste (const boost::intrusive_ptr<STEPSchema_CombinedCurve>& theEntity,
                                                    STEPGGeom_CurveResult&                                 theResult,
                                                    Base_GDriverContext&                                   theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    boost::intrusive_ptr<STEPSchema_Curve> aPart;
    for (const P21Schema_EntityPtr& anEntity : theEntity->Parts()) {
        // A surface curve is looked for among all parts before a bounded curve is considered, so
        // it wins wherever it stands in the list. Its driver then delivers the 3D curve.
        if (STEPSchema_SurfaceCurve* aCurve = dynamic_cast<STEPSchema_SurfaceCurve*> (anEntity.get())) {
            aPart = aCurve;
            break;
        }
    }
    if (!aPart) {
        for (const P21Schema_EntityPtr& anEntity : theEntity->Parts()) {
            // Second choice, reached only if no part is a surface curve. The first bounded part is
            // taken, and any others are ignored.
            if (STEPSchema_BoundedCurve* aCurve = dynamic_cast<STEPSchema_BoundedCurve*> (anEntity.get())) {
                aPart = aCurve;
                break;
            }
        }
    }
    if (!aPart) {
        aGen.AddFail (theEntity, "Failed to convert combined curve");
        return;
    }
    STEPG_DriverTools::Convert (aPart, aGen, theResult);
}

} // namespace internal
} // namespace velto
