/*
 * Turns STEP points, directions, placements, transformation operators and mapped items into kernel
 * gp values, and finds how a curve's STEP parameter scales to the kernel's. The functions keep no
 * state between calls. Point and direction conversions report no failure but put defaults in place
 * of missing or unusable values, so the checks (Is3D, IsFinite, IsValid, BeyondModelSize) have to
 * run before them. Placements are built from those conversions, and the mapped-item transformation
 * combines the placement and operator ones after checking its own input. CurveParameterScale sends
 * a short-lived visitor over the curve and reads the scale it leaves behind.
 */
#include <STEPGGeom_Helper.hxx>

#include <STEPG_DriverApplier.hxx>
#include <STEPG_WalkOnceVisitor.hxx>
#include <STEPSchema_Axis1Placement.hxx>
#include <STEPSchema_Axis2Placement.hxx>
#include <STEPSchema_Axis2Placement2d.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_BSplineCurve.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_CartesianTransformationOperator3d.hxx>
#include <STEPSchema_Circle.hxx>
#include <STEPSchema_Direction.hxx>
#include <STEPSchema_Ellipse.hxx>
#include <STEPSchema_Line.hxx>
#include <STEPSchema_MappedItem.hxx>
#include <STEPSchema_RepresentationMap.hxx>
#include <STEPSchema_TrimmedCurve.hxx>
#include <STEPSchema_Vector.hxx>

#include <Base_GeneratorV2.hxx>
#include <STEPG_DriverTools.hxx>
#include <STEPG_GeneratorContext.hxx>
#include <Base_ModelSize.hxx>

#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! A direction this short has no direction (the kernel's angular precision
//! squared is the same bound).
const double STEPGGeom_Helper_MinSquareLength = 9.999999999999998e-15;

// Reads past the end give 0, so a two-coordinate point converted as 3D lies at z = 0 and an empty
// list gives the origin.
template <typename List>
double STEPGGeom_Helper_At (const List& theList, size_t theIndex)
{
    return theIndex < theList.size() ? theList[theIndex] : 0.;
}

// An empty list passes, as it holds nothing non-finite. That is why the IsValid overloads test the
// number of values as well.
template <typename List>
bool STEPGGeom_Helper_AllFinite (const List& theList)
{
    for (double aValue : theList) {
        if (!std::isfinite (aValue)) {
            return false;
        }
    }
    return true;
}

//! Walks a curve and what it is built on, each entity once.
class STEPGGeom_Helper_CurveScaleGetter : public STEPG_WalkOnceVisitor<STEPGGeom_Helper_CurveScaleGetter>
{
public:
    explicit STEPGGeom_Helper_CurveScaleGetter (const Base_GeneratorV2& theGenerator) : myGenerator (theGenerator) {}

    using STEPG_WalkOnceVisitor<STEPGGeom_Helper_CurveScaleGetter>::VisitEnter;

    // A STEP line's parameter counts multiples of its vector, while a kernel line's parameter is a
    // length, so the scale is the vector's magnitude. On a 3D line that length is also converted:
    // magnitude 10 with a unit coefficient of 25.4 gives 254. A 2D line lies in a parameter space
    // and stays at 10. Without a vector the scale remains 1.
    bool VisitEnter (const STEPSchema_Line& theLine) override
    {
        if (theLine.dir) {
            myScale = std::abs (theLine.dir->magnitude);
            if (theLine.pnt && STEPGGeom_Helper::Is3D (*theLine.pnt)) {
                myScale *= myGenerator.UnitCoef();
            }
        }
        return false;
    }
    bool VisitEnter (const STEPSchema_Circle&) override
    {
        // Conics are parametrised by angle and the kernel counts in radians. With a file in
        // degrees the coefficient is about 0.0174533, so the STEP parameter 90 becomes about
        // 1.5708. The radius plays no part.
        myScale = myGenerator.AngleCoef();
        return false;
    }
    bool VisitEnter (const STEPSchema_Ellipse&) override
    {
        myScale = myGenerator.AngleCoef();
        return false;
    }
    bool VisitEnter (const STEPSchema_BSplineCurve&) override
    {
        // B-spline parameters are knot values, which have no unit.
        myScale = 1.;
        return false;
    }
    //! A chain of trimmed curves takes the scale of the curve at its foot:
    //! followed in a loop, not down the stack, and no further than a
    //! conversion can nest.
    bool VisitEnter (const STEPSchema_TrimmedCurve& theCurve) override
    {
        const STEPSchema_TrimmedCurve* aTrimmed = &theCurve;
        // The bound also ends a chain that leads back to itself. When it is reached, or when a
        // basis curve is missing, no other handler runs and the scale keeps its present value, 1
        // for a fresh visitor.
        for (int i = 0; aTrimmed && aTrimmed->basis_curve && i < STEPG_DriverApplier::THE_MAX_DEPTH; ++i) {
            const STEPSchema_Curve& aBasis = *aTrimmed->basis_curve;
            aTrimmed = dynamic_cast<const STEPSchema_TrimmedCurve*> (&aBasis);
            if (!aTrimmed) {
                // The first basis that is not itself trimmed is dispatched to the handler of its
                // own type, which sets the scale. aTrimmed is null by now, so the loop ends after
                // this step. A circle trimmed twice thus yields the angle coefficient.
                aBasis.Accept (*this, true);
            }
        }
        return false;
    }
    // Any curve type without a handler of its own leaves the scale as it is.
    bool VisitEnter (const STEPSchema_Curve&) override { return false; }

    double myScale = 1.;

private:
    // Held by reference, so the generator must outlive the visitor. CurveParameterScale ensures
    // this by keeping the visitor local.
    const Base_GeneratorV2& myGenerator;
};

} // namespace

bool STEPGGeom_Helper::Is3D (const STEPSchema_CartesianPoint& thePoint)
{
    return thePoint.coordinates.size() == 3;
}

bool STEPGGeom_Helper::Is3D (const STEPSchema_Direction& theDirection)
{
    return theDirection.direction_ratios.size() == 3;
}

bool STEPGGeom_Helper::Is2D (const STEPSchema_CartesianPoint& thePoint)
{
    return thePoint.coordinates.size() == 2;
}

bool STEPGGeom_Helper::Is2D (const STEPSchema_Direction& theDirection)
{
    return theDirection.direction_ratios.size() == 2;
}

// A placement select answers by which alternative it holds, not by counting coordinates. Both this
// and the 2D test are false when neither alternative is set.
bool STEPGGeom_Helper::Is3D (const STEPSchema_Axis2Placement& thePlacement)
{
    return static_cast<bool> (thePlacement.Axis2Placement3d());
}

bool STEPGGeom_Helper::Is2D (const STEPSchema_Axis2Placement& thePlacement)
{
    return static_cast<bool> (thePlacement.Axis2Placement2d());
}

bool STEPGGeom_Helper::IsFinite (const STEPSchema_CartesianPoint& thePoint)
{
    return STEPGGeom_Helper_AllFinite (thePoint.coordinates);
}

std::string STEPGGeom_Helper::BeyondModelSize (const STEPSchema_CartesianPoint& thePoint, const Base_GeneratorV2& theGen)
{
    // Stops at the first coordinate that is too large. The test uses the scaled value, but the
    // message gets the value as the representation states it.
    for (const double aValue : thePoint.coordinates) {
        // Millimetres per unit of the representation.
        if (!std::isfinite (aValue) || Base_ModelSize::IsWithin (aValue * theGen.UnitCoef() * 1e-3)) {
            continue;
        }
        return Base_ModelSize::Beyond (MessageName (thePoint, "CARTESIAN_POINT", "point", theGen), "coordinate", aValue);
    }
    return std::string();
}

std::string STEPGGeom_Helper::MessageName (const P21Schema_BaseEntity& theEntity, const char* theType, const char* theKind,
                                           const Base_GeneratorV2& theGen)
{
    // A generator with no context, or with one of another type, gives number 0, which stands for
    // "no record number". A circle of record 42 is named "Entity #42 (CIRCLE)", and one without a
    // number "A curve (CIRCLE)" if theKind is "curve".
    const STEPG_GeneratorContext* aContext = dynamic_cast<const STEPG_GeneratorContext*> (theGen.Context().get());
    const uint64_t                aNumber  = aContext ? aContext->RecordNumber (theEntity) : 0;
    return aNumber != 0 ? "Entity #" + std::to_string (aNumber) + " (" + theType + ")"
                        : std::string ("A ") + theKind + " (" + theType + ")";
}

bool STEPGGeom_Helper::IsFinite (const STEPSchema_Direction& theDirection)
{
    return STEPGGeom_Helper_AllFinite (theDirection.direction_ratios);
}

bool STEPGGeom_Helper::IsValid (const STEPSchema_Axis2Placement3d& thePlacement)
{
    // The directions are not examined in this case, since ConvertAxis3D ignores them too when
    // there is no location.
    if (!thePlacement.location) {
        return true; // the standard system
    }
    if (!Is3D (*thePlacement.location) || !IsFinite (*thePlacement.location)) {
        return false;
    }
    // A missing direction is allowed because ConvertAxis3D has defaults for it. Zero-length and
    // parallel directions pass as well: the conversion replaces them instead of refusing the
    // placement.
    for (const STEPSchema_Direction* aDir : { STEPG_DriverTools::Get (thePlacement.axis), STEPG_DriverTools::Get (thePlacement.ref_direction) }) {
        if (aDir && (!Is3D (*aDir) || !IsFinite (*aDir))) {
            return false;
        }
    }
    return true;
}

bool STEPGGeom_Helper::IsValid (const STEPSchema_Axis2Placement2d& thePlacement)
{
    if (!thePlacement.location) {
        return true;
    }
    if (!Is2D (*thePlacement.location) || !IsFinite (*thePlacement.location)) {
        return false;
    }
    const STEPSchema_Direction* aDir = STEPG_DriverTools::Get (thePlacement.ref_direction);
    // Unlike the point, the direction may have more than two ratios. ConvertDirection2D reads just
    // the first two, yet every ratio has to be finite.
    return !aDir || (aDir->direction_ratios.size() >= 2 && IsFinite (*aDir));
}

bool STEPGGeom_Helper::IsValid (const STEPSchema_Axis1Placement& thePlacement)
{
    if (!thePlacement.location) {
        return true;
    }
    if (!Is3D (*thePlacement.location) || !IsFinite (*thePlacement.location)) {
        return false;
    }
    const STEPSchema_Direction* anAxis = STEPG_DriverTools::Get (thePlacement.axis);
    return !anAxis || (Is3D (*anAxis) && IsFinite (*anAxis));
}

gp_Pnt STEPGGeom_Helper::ConvertPoint3D (const STEPSchema_CartesianPoint& thePoint, double theFactor)
{
    const auto& aCoords = thePoint.coordinates;
    return gp_Pnt (STEPGGeom_Helper_At (aCoords, 0) * theFactor, STEPGGeom_Helper_At (aCoords, 1) * theFactor,
                   STEPGGeom_Helper_At (aCoords, 2) * theFactor);
}

void STEPGGeom_Helper::ConvertPoint (const STEPSchema_CartesianPoint& thePoint, gp_Pnt& theResult, double theFactor)
{
    theResult = ConvertPoint3D (thePoint, theFactor);
}

gp_Pnt2d STEPGGeom_Helper::ConvertPoint2D (const STEPSchema_CartesianPoint& thePoint)
{
    return gp_Pnt2d (STEPGGeom_Helper_At (thePoint.coordinates, 0), STEPGGeom_Helper_At (thePoint.coordinates, 1));
}

// The result type selects the overload, so generic code can convert to 2D or 3D with the same
// call. The factor is accepted for that symmetry and not applied.
void STEPGGeom_Helper::ConvertPoint (const STEPSchema_CartesianPoint& thePoint, gp_Pnt2d& theResult, double)
{
    theResult = ConvertPoint2D (thePoint);
}

gp_Dir STEPGGeom_Helper::ConvertDirection3D (const STEPSchema_Direction& theDirection)
{
    const auto&  aRatios = theDirection.direction_ratios;
    const gp_XYZ aXYZ (STEPGGeom_Helper_At (aRatios, 0), STEPGGeom_Helper_At (aRatios, 1), STEPGGeom_Helper_At (aRatios, 2));
    const double aSquare = aXYZ.SquareModulus();
    // Written as a negated comparison so that a NaN is caught too. The second test catches
    // overflow: a ratio of 1e200 is finite, but its square is not. Either way gp_Dir never gets a
    // vector it could not normalise.
    if (!(aSquare > STEPGGeom_Helper_MinSquareLength) || !std::isfinite (aSquare)) {
        return gp::DZ();
    }
    return gp_Dir (aXYZ);
}

void STEPGGeom_Helper::ConvertDirection (const STEPSchema_Direction& theDirection, gp_Dir& theResult)
{
    theResult = ConvertDirection3D (theDirection);
}

gp_Dir2d STEPGGeom_Helper::ConvertDirection2D (const STEPSchema_Direction& theDirection)
{
    const auto&   aRatios = theDirection.direction_ratios;
    const gp_XY   aXY (STEPGGeom_Helper_At (aRatios, 0), STEPGGeom_Helper_At (aRatios, 1));
    const double  aSquare = aXY.SquareModulus();
    if (!(aSquare > STEPGGeom_Helper_MinSquareLength) || !std::isfinite (aSquare)) {
        return gp::DY2d();
    }
    return gp_Dir2d (aXY);
}

void STEPGGeom_Helper::ConvertDirection (const STEPSchema_Direction& theDirection, gp_Dir2d& theResult)
{
    theResult = ConvertDirection2D (theDirection);
}

gp_Ax2 STEPGGeom_Helper::ConvertAxis3D (const STEPSchema_Axis2Placement3d& thePlacement, double theFactor)
{
    bool isDegenerate = false;
    return ConvertAxis3D (thePlacement, theFactor, isDegenerate);
}

// The Z axis is kept exactly and the reference direction is bent to fit it, so an oblique
// ref_direction is valid input. The flag is reset first, so the caller need not initialise it.
gp_Ax2 STEPGGeom_Helper::ConvertAxis3D (const STEPSchema_Axis2Placement3d& thePlacement, double theFactor, bool& theIsDegenerate)
{
    theIsDegenerate = false;
    if (!thePlacement.location) {
        return gp_Ax2();
    }
    const gp_Pnt aLocation = ConvertPoint3D (*thePlacement.location, theFactor);
    const STEPSchema_Direction* anAxis = STEPG_DriverTools::Get (thePlacement.axis);
    const STEPSchema_Direction* aRefDir = STEPG_DriverTools::Get (thePlacement.ref_direction);
    const gp_Dir aMain     = anAxis ? ConvertDirection3D (*anAxis) : gp::DZ();
    auto aDefault = [&aMain]() {
        // X serves as the default reference unless the main axis runs along +X or -X, where it
        // would have no part normal to the axis. Y is used there.
        const double anAngle = aMain.Angle (gp::DX());
        return anAngle <= 1e-12 || std::abs (anAngle - M_PI) <= 1e-12 ? gp::DY() : gp::DX();
    };
    gp_Dir aRef = aRefDir ? ConvertDirection3D (*aRefDir) : aDefault();
    // Axis x (ref x axis) is the part of ref normal to the axis. For axis (0,0,1) and ref
    // (1,0,1)/sqrt(2) it is about (0.707,0,0), which normalises to +X.
    gp_XYZ aX   = aMain.XYZ().Crossed (aRef.XYZ().Crossed (aMain.XYZ()));
    // Both vectors are unit length, so the square is that of the sine of their angle, and the
    // bound is about 1e-7 radians. A zero-length ref_direction can end here as well:
    // ConvertDirection3D turns it into +Z, which is parallel to a +Z axis, so X is used and the
    // flag is set.
    if (aX.SquareModulus() <= STEPGGeom_Helper_MinSquareLength) {
        theIsDegenerate = true;
        aRef            = aDefault();
        aX              = aMain.XYZ().Crossed (aRef.XYZ().Crossed (aMain.XYZ()));
    }
    const gp_Dir aXDir (aX);
    // Taking Y as axis x X keeps the system right-handed.
    const gp_Dir aYDir (aMain.XYZ().Crossed (aXDir.XYZ()));
    gp_Ax2 aSystem (aLocation, aMain, aXDir);
    aSystem.SetYDirection (aYDir);
    return aSystem;
}

gp_Ax22d STEPGGeom_Helper::ConvertAxis2D (const STEPSchema_Axis2Placement2d& thePlacement)
{
    if (!thePlacement.location) {
        return gp_Ax22d();
    }
    const gp_Pnt2d aLocation = ConvertPoint2D (*thePlacement.location);
    const STEPSchema_Direction* aRefDir = STEPG_DriverTools::Get (thePlacement.ref_direction);
    const gp_Dir2d aX        = aRefDir ? ConvertDirection2D (*aRefDir) : gp::DX2d();
    // X turned by a quarter counter-clockwise: ratios (3,4) give X = (0.6,0.8) and Y = (-0.8,0.6).
    const gp_Dir2d aY (-aX.Y(), aX.X());
    return gp_Ax22d (aLocation, aX, aY);
}

// The result is left untouched when the select holds no 3D placement, so the caller must test the
// return value before using it.
bool STEPGGeom_Helper::ConvertAxis (const STEPSchema_Axis2Placement& thePlacement, gp_Ax2& theResult, double theFactor)
{
    const boost::intrusive_ptr<STEPSchema_Axis2Placement3d> aPlacement = thePlacement.Axis2Placement3d();
    if (!aPlacement) {
        return false;
    }
    theResult = ConvertAxis3D (*aPlacement, theFactor);
    return true;
}

bool STEPGGeom_Helper::ConvertAxis (const STEPSchema_Axis2Placement& thePlacement, gp_Ax22d& theResult, double)
{
    const boost::intrusive_ptr<STEPSchema_Axis2Placement2d> aPlacement = thePlacement.Axis2Placement2d();
    if (!aPlacement) {
        return false;
    }
    theResult = ConvertAxis2D (*aPlacement);
    return true;
}

gp_Ax1 STEPGGeom_Helper::ConvertAxis1 (const STEPSchema_Axis1Placement& thePlacement, double theFactor)
{
    if (!thePlacement.location) {
        return gp_Ax1();
    }
    return gp_Ax1 (ConvertPoint3D (*thePlacement.location, theFactor),
                   STEPG_DriverTools::Get (thePlacement.axis) ? ConvertDirection3D (*STEPG_DriverTools::Get (thePlacement.axis)) : gp::DZ());
}

gp_Trsf STEPGGeom_Helper::CreateTransformation (const STEPSchema_Axis2Placement3d& theFrom,
                                                double                             theFromFactor,
                                                const STEPSchema_Axis2Placement3d& theTo,
                                                double                             theToFactor)
{
    // The kernel's SetTransformation (A, B) changes coordinates from A to B,
    // which is the inverse of the motion that carries A onto B: the target
    // system goes first.
    gp_Trsf aTrsf;
    // With theFrom at the origin and theTo at (10,0,0), both with standard axes, the point (1,0,0)
    // is carried to (11,0,0).
    aTrsf.SetTransformation (gp_Ax3 (ConvertAxis3D (theTo, theToFactor)), gp_Ax3 (ConvertAxis3D (theFrom, theFromFactor)));
    return aTrsf;
}

bool STEPGGeom_Helper::CreateTransformation (const STEPSchema_CartesianTransformationOperator3d& theOperator,
                                             double                                            theFactor,
                                             gp_Trsf&                                          theTrsf,
                                             double&                                           theScale)
{
    const STEPSchema_CartesianPoint* anOrigin = theOperator.local_origin.get();
    if (!anOrigin || !Is3D (*anOrigin) || !IsFinite (*anOrigin)) {
        return false;
    }
    // Defaults for axes that are not given. The third starts at zero and is filled in after the
    // loop, once the first two are known.
    gp_XYZ anAxes[3] = { gp::DX().XYZ(), gp::DY().XYZ(), gp_XYZ() };
    const STEPSchema_Direction* aGiven[3] = { STEPG_DriverTools::Get (theOperator.axis1), STEPG_DriverTools::Get (theOperator.axis2),
                                              STEPG_DriverTools::Get (theOperator.axis3) };
    for (int i = 0; i < 3; ++i) {
        if (!aGiven[i]) {
            continue;
        }
        if (!Is3D (*aGiven[i]) || !IsFinite (*aGiven[i])) {
            return false;
        }
        const auto& aRatios = aGiven[i]->direction_ratios;
        anAxes[i]           = gp_XYZ (aRatios[0], aRatios[1], aRatios[2]);
        // The conversion functions would put a default in place of a zero-length direction. Here
        // it makes the whole operator unusable.
        if (!(anAxes[i].SquareModulus() > STEPGGeom_Helper_MinSquareLength)) {
            return false;
        }
        anAxes[i].Normalize();
    }
    if (!aGiven[2]) {
        anAxes[2] = anAxes[0].Crossed (anAxes[1]);
    }
    // Catches parallel axes in both cases. A given third axis may run along the first. If it was
    // computed, equal first and second axes have already made it the zero vector, for example when
    // only axis2 is given and it is +X.
    if (!(anAxes[2].Crossed (anAxes[0]).SquareModulus() > STEPGGeom_Helper_MinSquareLength)) {
        return false;
    }
    const double aScale = theOperator.scale ? *theOperator.scale : 1.;
    if (!std::isfinite (aScale)) {
        return false;
    }
    // A scale of practically zero counts as unset. A negative one keeps its sign. Both outputs are
    // written only after the checks have passed.
    theScale = std::abs (aScale) > gp::Resolution() ? aScale : 1.;
    // The standard frame carried onto the operator's frame, the first axis
    // projected normal to the third.
    const gp_Ax3 aFrame (ConvertPoint3D (*anOrigin, theFactor), gp_Dir (anAxes[2]), gp_Dir (anAxes[0]));
    theTrsf.SetTransformation (aFrame, gp_Ax3());
    return true;
}

bool STEPGGeom_Helper::CreateTransformation (const STEPSchema_MappedItem& theItem, double theFactor, gp_Trsf& theTrsf, bool& theIsScaled)
{
    theIsScaled = false;
    if (!theItem.mapping_source) {
        return false;
    }
    const STEPSchema_Axis2Placement3d* anOrigin =
        dynamic_cast<const STEPSchema_Axis2Placement3d*> (theItem.mapping_source->mapping_origin.get());
    if (!anOrigin || !IsValid (*anOrigin)) {
        return false;
    }
    // A placement as target needs no operator: the motion carries one system onto the other, with
    // both locations scaled by the same factor. theIsScaled stays false.
    if (const STEPSchema_Axis2Placement3d* aTarget = dynamic_cast<const STEPSchema_Axis2Placement3d*> (theItem.mapping_target.get())) {
        if (!IsValid (*aTarget)) {
            return false;
        }
        theTrsf = CreateTransformation (*anOrigin, theFactor, *aTarget, theFactor);
        return true;
    }
    const STEPSchema_CartesianTransformationOperator3d* anOperator =
        dynamic_cast<const STEPSchema_CartesianTransformationOperator3d*> (theItem.mapping_target.get());
    gp_Trsf aMotion;
    double  aScale = 1.;
    if (!anOperator || !CreateTransformation (*anOperator, theFactor, aMotion, aScale)) {
        return false;
    }
    // The scale is reported and not built into the motion, so a scale of 2 sets the flag while
    // theTrsf stays rigid.
    theIsScaled = std::abs (aScale - 1.) > 1e-12;
    // Coordinates relative to the origin are moved by the operator.
    gp_Trsf aToOrigin;
    aToOrigin.SetTransformation (gp_Ax3 (ConvertAxis3D (*anOrigin, theFactor)));
    // The right-hand factor acts first. With the mapping origin at (5,0,0), the operator's origin
    // at (100,0,0) and standard axes, the point (6,0,0) becomes (1,0,0) relative to the origin and
    // then (101,0,0). Swapping the factors would give another placement as soon as a rotation is
    // involved.
    theTrsf = aMotion * aToOrigin;
    return true;
}

double STEPGGeom_Helper::CurveParameterScale (const STEPSchema_Curve& theCurve, const Base_GeneratorV2& theGenerator)
{
    // A new visitor for each call, so the scale starts at 1 and nothing carries over from a curve
    // measured before.
    STEPGGeom_Helper_CurveScaleGetter aGetter (theGenerator);
    theCurve.Accept (aGetter, true);
    return aGetter.myScale;
}

} // namespace internal
} // namespace velto
