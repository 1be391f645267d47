/*
 * Turns IFC points, directions, placements, transformation operators and mapped items into gp
 * values, and finds the dimension and parameter scale of a curve by walking it with a visitor. The
 * placements and operators are put together from the point and direction conversions, which in
 * turn rest on At, Normalize and Normalize2d; a mapped item joins an operator with a placement.
 * Unusable directions, missing coordinates and bad scales are mostly replaced by defaults and told
 * through the reporter handed down the calls. CheckLengths and ConvertMappedItemScaling can refuse
 * their input instead, so their return value has to be looked at. Nothing is kept between calls: a
 * curve query makes a getter of its own, whose depth and answer last for one walk.
 */
#include <IFCGGeom_Helper.hxx>

#include <IFCSchema_IfcCompositeCurveSegment.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCBase_VoidEntityVisitor.hxx>
#include <IFCSchema_IfcAxis1Placement.hxx>
#include <IFCSchema_IfcAxis2Placement.hxx>
#include <IFCSchema_IfcAxis2Placement2D.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcBSplineCurve.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcCartesianTransformationOperator2D.hxx>
#include <IFCSchema_IfcCartesianTransformationOperator3D.hxx>
#include <IFCSchema_IfcCartesianTransformationOperator3DnonUniform.hxx>
#include <IFCSchema_IfcConic.hxx>
#include <IFCSchema_IfcCurve.hxx>
#include <IFCSchema_IfcDirection.hxx>
#include <IFCSchema_IfcLine.hxx>
#include <IFCSchema_IfcLocalPlacement.hxx>
#include <IFCSchema_IfcMappedItem.hxx>
#include <IFCSchema_IfcPolyline.hxx>
#include <IFCSchema_IfcRepresentationMap.hxx>
#include <IFCSchema_IfcTrimmedCurve.hxx>
#include <IFCSchema_IfcVector.hxx>

#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <sstream>
#include <string>

namespace velto {
namespace internal {

namespace IFCGGeom_HelperLocal {

//! Below this squared length a direction, or the part of a reference
//! direction square to an axis, has no direction.
const double THE_MIN_SQUARE_LENGTH = 1.0e-24;

//! The coordinate at theIndex; 0 with a Warning past the end of the list.
double At (const IFCSchema_List<double>& theList, size_t theIndex, bool& theIsMissing)
{
    if (theIndex < theList.size()) {
        return theList[theIndex];
    }
    // The flag is only ever raised here, so a caller sets it to false once, reads several
    // coordinates with it and learns afterwards whether one of them was missing. Telling the user
    // is left to that caller.
    theIsMissing = true;
    return 0.0;
}

// One NaN or infinite component is enough to spoil the vector; the test runs before any modulus is
// taken.
bool IsFinite (const gp_XYZ& theXYZ)
{
    return std::isfinite (theXYZ.X()) && std::isfinite (theXYZ.Y()) && std::isfinite (theXYZ.Z());
}

//! The unit vector along theXYZ; false for a zero or non-finite one.
bool Normalize (const gp_XYZ& theXYZ, gp_Dir& theResult)
{
    if (!IsFinite (theXYZ)) {
        return false;
    }
    // Finite components can still overflow when squared: (1e200, 0, 0) has an infinite square and
    // is refused. The lower bound matters because gp_Dir throws on a vector of no length; 1e-24
    // squared means a length of 1e-12, and exactly that length is refused too. (3, 4, 0) passes
    // and gives (0.6, 0.8, 0).
    const double aSquare = theXYZ.SquareModulus();
    if (!(aSquare > THE_MIN_SQUARE_LENGTH) || !std::isfinite (aSquare)) {
        return false;
    }
    // Written only on success. The direction conversions rely on this: they load the default into
    // the result first and keep it when this function answers false.
    theResult = gp_Dir (theXYZ);
    return true;
}

// The plane counterpart of Normalize, with the same bounds and the same promise to leave theResult
// alone on failure.
bool Normalize2d (const gp_XY& theXY, gp_Dir2d& theResult)
{
    if (!std::isfinite (theXY.X()) || !std::isfinite (theXY.Y())) {
        return false;
    }
    const double aSquare = theXY.SquareModulus();
    if (!(aSquare > THE_MIN_SQUARE_LENGTH) || !std::isfinite (aSquare)) {
        return false;
    }
    theResult = gp_Dir2d (theXY);
    return true;
}

//! The direction held by an optional attribute, or theDefault.
gp_Dir Optional3D (const boost::optional<boost::intrusive_ptr<IFCSchema_IfcDirection>>& theDirection,
                   const gp_Dir& theDefault, const IFCGGeom_Reporter& theReporter)
{
    // Two ways of being absent are covered: an unset optional and an optional that holds a null
    // pointer. Both give theDefault silently, while a direction that is present but unusable gives
    // theDefault with a Warning from the conversion.
    if (theDirection && *theDirection) {
        return IFCGGeom_Helper::Convert3DDirection (**theDirection, theDefault, theReporter);
    }
    return theDefault;
}

gp_Dir2d Optional2D (const boost::optional<boost::intrusive_ptr<IFCSchema_IfcDirection>>& theDirection,
                     const gp_Dir2d& theDefault, const IFCGGeom_Reporter& theReporter)
{
    if (theDirection && *theDirection) {
        return IFCGGeom_Helper::Convert2DDirection (**theDirection, theDefault, theReporter);
    }
    return theDefault;
}

// Dereferencing an attribute twice, as Convert2DTransformation does, is allowed only after this
// test has answered true.
bool IsPresent (const boost::optional<boost::intrusive_ptr<IFCSchema_IfcDirection>>& theDirection)
{
    return theDirection && *theDirection;
}

//! (0, 1, 0) along or against X, otherwise (1, 0, 0).
gp_Dir DefaultReference (const gp_Dir& theMain)
{
    // The tolerance of 1e-12 radians matches THE_MIN_SQUARE_LENGTH: the part of X square to an
    // axis at angle a has length sin(a), so outside the tolerance that part is still long enough
    // for Normalize. Changing one of the two numbers means changing the other.
    const double anAngle = theMain.Angle (gp::DX());
    return anAngle <= 1e-12 || std::abs (anAngle - M_PI) <= 1e-12 ? gp::DY() : gp::DX();
}

//! The part of theReference square to theMain, normalised; false when
//! there is none.
bool SquarePart (const gp_Dir& theMain, const gp_Dir& theReference, gp_Dir& theResult)
{
    // For a unit main direction M the double product M x (R x M) equals R less its part along M.
    // With M = (0, 0, 1) and R = (0.6, 0, 0.8), R x M is (0, -0.6, 0) and the result (0.6, 0, 0),
    // normalised to (1, 0, 0). If R runs along or against M the product vanishes and Normalize
    // answers false.
    const gp_XYZ aPart = theMain.XYZ().Crossed (theReference.XYZ().Crossed (theMain.XYZ()));
    return Normalize (aPart, theResult);
}

//! A walk through curves that ends at a fixed nesting: files may make
//! curves refer to themselves through trims and composite segments.
class CurveWalker : public IFCBase_VoidEntityVisitor<true>
{
public:
    using IFCBase_VoidEntityVisitor<true>::VisitEnter;
    using IFCBase_VoidEntityVisitor<true>::VisitLeave;

    // Overriding one overload hides the inherited ones of the same name, which is why the using
    // declarations above, and those in the derived getters, are needed.
    bool VisitEnter (const IFCSchema_IfcCompositeCurveSegment&) override { return Enter(); }
    void VisitLeave (const IFCSchema_IfcCompositeCurveSegment&) override { --myDepth; }

protected:
    //! Walks the basis curve of a trim unless the walk is too deep.
    void WalkBasis (const IFCSchema_IfcTrimmedCurve& theCurve)
    {
        if (theCurve.BasisCurve && Enter()) {
            theCurve.BasisCurve->Accept (*this, true);
        }
        --myDepth;
    }

private:
    // The count is raised before it is compared, so the levels 1 to 64 are entered and the 65th is
    // refused; it goes up on a refusal as well. Trims and composite segments share the one count,
    // which bounds a cycle that alternates between them.
    bool Enter() { return ++myDepth <= 64; }

    int myDepth = 0;
};

//! The dimension of the first curve of a walk that tells it.
class CurveDimensionGetter : public CurveWalker
{
public:
    // 0 stands for "not told": both Is2D and Is3D of a curve then answer false.
    CurveDimensionGetter() : myDimension (0) {}

    using CurveWalker::VisitEnter;

    bool VisitEnter (const IFCSchema_IfcBSplineCurve& theCurve) override
    {
        // The first control point speaks for the whole curve; the others are not compared with it.
        // An empty list or a null first point leaves the dimension as it was.
        if (!theCurve.ControlPointsList.empty() && theCurve.ControlPointsList[0]) {
            Take (*theCurve.ControlPointsList[0]);
        }
        return false;
    }

    bool VisitEnter (const IFCSchema_IfcConic& theCurve) override
    {
        // A conic has no point list, so its placement tells the dimension, by which of the two
        // placement types it holds.
        if (IFCGGeom_Helper::Is2D (theCurve.Position)) {
            myDimension = 2;
        } else if (IFCGGeom_Helper::Is3D (theCurve.Position)) {
            myDimension = 3;
        }
        return false;
    }

    // Catches curves without an overload of their own here: they add nothing to the answer.
    bool VisitEnter (const IFCSchema_IfcCurve&) override { return false; }

    bool VisitEnter (const IFCSchema_IfcLine& theLine) override
    {
        if (theLine.Pnt) {
            Take (*theLine.Pnt);
        }
        return false;
    }

    bool VisitEnter (const IFCSchema_IfcPolyline& thePolyline) override
    {
        if (!thePolyline.Points.empty() && thePolyline.Points[0]) {
            Take (*thePolyline.Points[0]);
        }
        return false;
    }

    bool VisitEnter (const IFCSchema_IfcTrimmedCurve& theCurve) override
    {
        // A trimmed curve has the dimension of its basis curve, which is visited explicitly so
        // that the depth limit applies to it.
        WalkBasis (theCurve);
        return false;
    }

    int Dimension() const { return myDimension; }

private:
    void Take (const IFCSchema_IfcCartesianPoint& thePoint)
    {
        // A point with one coordinate, or with more than three, matches neither test and changes
        // nothing.
        if (IFCGGeom_Helper::Is2D (thePoint)) {
            myDimension = 2;
        } else if (IFCGGeom_Helper::Is3D (thePoint)) {
            myDimension = 3;
        }
    }

    int myDimension;
};

//! The parameter scale of the last curve of a walk that tells it.
class CurveScaleGetter : public CurveWalker
{
public:
    // The scale starts at 0, which no handled curve kind sets on purpose except a line whose
    // vector has magnitude 0, so 0 reads as "not told". The coefficients are copied and stay fixed
    // for the walk.
    CurveScaleGetter (double theLengthCoef, double theAngleCoef)
        : myScale (0.0), myLengthCoef (theLengthCoef), myAngleCoef (theAngleCoef) {}

    using CurveWalker::VisitEnter;

    bool VisitEnter (const IFCSchema_IfcBSplineCurve&) override
    {
        myScale = 1.0;
        return false;
    }

    bool VisitEnter (const IFCSchema_IfcConic&) override
    {
        // The parameter of a conic is an angle, which the kernel takes in radians. With files in
        // degrees the coefficient is about 0.0174533, and a parameter of 90 becomes about 1.5708.
        myScale = myAngleCoef;
        return false;
    }

    bool VisitEnter (const IFCSchema_IfcCurve&) override { return false; }

    bool VisitEnter (const IFCSchema_IfcLine& theLine) override
    {
        if (theLine.Dir) {
            // An IFC line runs by its whole vector for each unit of parameter, while a kernel line
            // runs by length along a unit direction, hence the magnitude. The length coefficient
            // follows only for a 3D point, since 2D points stay in file units: magnitude 2.5 with
            // coefficient 1000 gives 2500 in 3D and 2.5 in 2D. Without a vector the scale is left
            // alone.
            myScale = theLine.Dir->Magnitude;
            if (theLine.Pnt && IFCGGeom_Helper::Is3D (*theLine.Pnt)) {
                myScale *= myLengthCoef;
            }
        }
        return false;
    }

    bool VisitEnter (const IFCSchema_IfcTrimmedCurve& theCurve) override
    {
        WalkBasis (theCurve);
        return false;
    }

    double Scale() const { return myScale; }

private:
    double myScale;
    double myLengthCoef;
    double myAngleCoef;
};

} // namespace IFCGGeom_HelperLocal

// =======================================================================
void IFCGGeom_Reporter::Warn (const char* theText) const
{
    // Both pointers have to be set; a reporter with only one of them stays as silent as an empty
    // one. The const_cast is there because the warning takes a counted pointer to a non-const
    // object. That pointer uses the count inside the entity, so the entity has to be owned by a
    // counted pointer already.
    if (Generator && Entity) {
        Generator->AddWarning (boost::intrusive_ptr<Base_HandledObject> (const_cast<Base_HandledObject*> (Entity)),
                               theText);
    }
}

// =======================================================================
bool IFCGGeom_Helper::Is2D (const IFCSchema_IfcDirection& theDirection) { return theDirection.DirectionRatios.size() == 2; }
bool IFCGGeom_Helper::Is3D (const IFCSchema_IfcDirection& theDirection) { return theDirection.DirectionRatios.size() == 3; }
bool IFCGGeom_Helper::Is2D (const IFCSchema_IfcCartesianPoint& thePoint) { return thePoint.Coordinates.size() == 2; }
bool IFCGGeom_Helper::Is3D (const IFCSchema_IfcCartesianPoint& thePoint) { return thePoint.Coordinates.size() == 3; }
// These ask which alternative the select holds. One that holds neither placement type answers
// false to both questions, so "not 2D" doesn't mean 3D.
bool IFCGGeom_Helper::Is2D (const IFCSchema_IfcAxis2Placement& thePlacement) { return bool (thePlacement.IfcAxis2Placement2D()); }
bool IFCGGeom_Helper::Is3D (const IFCSchema_IfcAxis2Placement& thePlacement) { return bool (thePlacement.IfcAxis2Placement3D()); }

bool IFCGGeom_Helper::IsFinite (const IFCSchema_IfcCartesianPoint& thePoint)
{
    // A point with no coordinates at all passes, as there is nothing in it that is not finite; the
    // number of coordinates is a separate question, answered by Is2D and Is3D.
    for (size_t i = 0; i < thePoint.Coordinates.size(); ++i) {
        if (!std::isfinite (thePoint.Coordinates[i])) {
            return false;
        }
    }
    return true;
}

bool IFCGGeom_Helper::CheckLengths (const Base_GeneratorV2& theGenerator, const Base_HandledObject* theEntity, const char* theWhat,
                                    std::initializer_list<double> theValues)
{
    const boost::intrusive_ptr<Base_HandledObject> anEntity (const_cast<Base_HandledObject*> (theEntity));
    for (double aValue : theValues) {
        // This test has to come before the comparison with the limit: NaN compares false with
        // everything and would pass it, and infinity would be told as a size and not as a Fail.
        // The first offending value ends the check, so one call gives at most one message.
        if (!std::isfinite (aValue)) {
            theGenerator.AddFail (anEntity, (std::string (theWhat) + " has a non-finite dimension").c_str());
            return false;
        }
        // The absolute value is compared, so a large negative length is refused like a positive
        // one. A length of exactly THE_MAX_LENGTH passes, and so do zero and small negative
        // lengths, which callers have to test for themselves if they matter.
        if (std::abs (aValue) > THE_MAX_LENGTH) {
            std::ostringstream aText;
            aText << theWhat << " has a dimension of " << aValue << " mm, beyond " << THE_MAX_LENGTH << " mm: it is refused as implausible";
            theGenerator.AddWarning (anEntity, aText.str().c_str());
            return false;
        }
    }
    return true;
}

// =======================================================================
gp_Pnt2d IFCGGeom_Helper::Convert2DPoint (const IFCSchema_IfcCartesianPoint& thePoint, const IFCGGeom_Reporter& theReporter)
{
    // One flag serves all coordinates, so a point gives one Warning however many are missing: (5)
    // becomes (5, 0). Coordinates past the second are ignored, and non-finite ones pass through
    // unchanged; IsFinite is the test for those.
    bool isMissing = false;
    const gp_Pnt2d aPoint (IFCGGeom_HelperLocal::At (thePoint.Coordinates, 0, isMissing),
                           IFCGGeom_HelperLocal::At (thePoint.Coordinates, 1, isMissing));
    if (isMissing) {
        theReporter.Warn ("Point has fewer coordinates than needed; the missing ones are read as 0");
    }
    return aPoint;
}

void IFCGGeom_Helper::ConvertPoint (const IFCSchema_IfcCartesianPoint& thePoint, gp_Pnt2d& theResult, double)
{
    theResult = Convert2DPoint (thePoint);
}

gp_Pnt IFCGGeom_Helper::Convert3DPoint (const IFCSchema_IfcCartesianPoint& thePoint, double theCoef,
                                        const IFCGGeom_Reporter& theReporter)
{
    // Each coordinate is scaled as it is read, so callers must not apply the coefficient again.
    // With a coefficient of 1000 the point (1, 2) becomes (1000, 2000, 0) and a Warning tells of
    // the missing third coordinate.
    bool isMissing = false;
    const IFCSchema_List<double>& aList = thePoint.Coordinates;
    const gp_Pnt aPoint (IFCGGeom_HelperLocal::At (aList, 0, isMissing) * theCoef,
                         IFCGGeom_HelperLocal::At (aList, 1, isMissing) * theCoef,
                         IFCGGeom_HelperLocal::At (aList, 2, isMissing) * theCoef);
    if (isMissing) {
        theReporter.Warn ("Point has fewer coordinates than needed; the missing ones are read as 0");
    }
    return aPoint;
}

void IFCGGeom_Helper::ConvertPoint (const IFCSchema_IfcCartesianPoint& thePoint, gp_Pnt& theResult, double theCoef)
{
    theResult = Convert3DPoint (thePoint, theCoef);
}

// =======================================================================
bool IFCGGeom_Helper::TryConvert2DDirection (const IFCSchema_IfcDirection& theDirection, gp_Dir2d& theResult)
{
    // The flag is needed for the call only and is not looked at afterwards: a single ratio (2) is
    // read as (2, 0) and gives (1, 0) without a message.
    bool isMissing = false;
    const IFCSchema_List<double>& aList = theDirection.DirectionRatios;
    return IFCGGeom_HelperLocal::Normalize2d (
        gp_XY (IFCGGeom_HelperLocal::At (aList, 0, isMissing), IFCGGeom_HelperLocal::At (aList, 1, isMissing)), theResult);
}

bool IFCGGeom_Helper::TryConvert3DDirection (const IFCSchema_IfcDirection& theDirection, gp_Dir& theResult)
{
    // As in two dimensions, missing ratios count as 0 silently, so a direction with two ratios
    // lies in the XY plane.
    bool isMissing = false;
    const IFCSchema_List<double>& aList = theDirection.DirectionRatios;
    return IFCGGeom_HelperLocal::Normalize (gp_XYZ (IFCGGeom_HelperLocal::At (aList, 0, isMissing),
                                                    IFCGGeom_HelperLocal::At (aList, 1, isMissing),
                                                    IFCGGeom_HelperLocal::At (aList, 2, isMissing)),
                                            theResult);
}

gp_Dir2d IFCGGeom_Helper::Convert2DDirection (const IFCSchema_IfcDirection& theDirection, const gp_Dir2d& theDefault,
                                              const IFCGGeom_Reporter& theReporter)
{
    // The default is loaded first and survives a failed conversion, because TryConvert2DDirection
    // writes its result on success only. Convert3DDirection works the same way.
    gp_Dir2d aResult = theDefault;
    if (!TryConvert2DDirection (theDirection, aResult)) {
        theReporter.Warn ("Direction is zero or not finite; the default direction is used");
    }
    return aResult;
}

gp_Dir IFCGGeom_Helper::Convert3DDirection (const IFCSchema_IfcDirection& theDirection, const gp_Dir& theDefault,
                                            const IFCGGeom_Reporter& theReporter)
{
    gp_Dir aResult = theDefault;
    if (!TryConvert3DDirection (theDirection, aResult)) {
        theReporter.Warn ("Direction is zero or not finite; the default direction is used");
    }
    return aResult;
}

void IFCGGeom_Helper::ConvertDirection (const IFCSchema_IfcDirection& theDirection, gp_Dir2d& theResult)
{
    theResult = Convert2DDirection (theDirection);
}

void IFCGGeom_Helper::ConvertDirection (const IFCSchema_IfcDirection& theDirection, gp_Dir& theResult)
{
    theResult = Convert3DDirection (theDirection);
}

// =======================================================================
gp_Ax1 IFCGGeom_Helper::ConvertAxis1Placement (const IFCSchema_IfcAxis1Placement& thePlacement, double theCoef,
                                               const IFCGGeom_Reporter& theReporter)
{
    // A missing Location is taken as the origin without a Warning, here and in the placements
    // below; only defects within a given point are told.
    const gp_Pnt aLocation = thePlacement.Location ? Convert3DPoint (*thePlacement.Location, theCoef, theReporter) : gp::Origin();
    return gp_Ax1 (aLocation, IFCGGeom_HelperLocal::Optional3D (thePlacement.Axis, gp::DZ(), theReporter));
}

// =======================================================================
gp_Ax22d IFCGGeom_Helper::Convert2DPlacement (const IFCSchema_IfcAxis2Placement2D& thePlacement, double theCoef,
                                              const IFCGGeom_Reporter& theReporter)
{
    const gp_Pnt2d aLocation = thePlacement.Location ? Convert2DPoint (*thePlacement.Location, theReporter) : gp::Origin2d();
    const gp_Dir2d aX = IFCGGeom_HelperLocal::Optional2D (thePlacement.RefDirection, gp::DX2d(), theReporter);
    // A turn by +90 degrees: X = (0.6, 0.8) gives Y = (-0.8, 0.6). The two are unit and square by
    // construction, so the frame is right-handed.
    const gp_Dir2d aY (-aX.Y(), aX.X());
    // The coefficient is applied here because Convert2DPoint returns file units; the directions
    // carry no length and are left out of it.
    return gp_Ax22d (gp_Pnt2d (aLocation.XY() * theCoef), aX, aY);
}

void IFCGGeom_Helper::ConvertPlacement (const IFCSchema_IfcAxis2Placement& thePlacement, gp_Ax22d& theResult, double)
{
    const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement2D> aPlacement = thePlacement.IfcAxis2Placement2D();
    // A select without a 2D placement silently gives the default frame. Callers that need to tell
    // the two cases apart ask Is2D first.
    theResult = aPlacement ? Convert2DPlacement (*aPlacement, 1.0) : gp_Ax22d();
}

// =======================================================================
gp_Ax2 IFCGGeom_Helper::Convert3DPlacement (const IFCSchema_IfcAxis2Placement3D& thePlacement, double theCoef,
                                            const IFCGGeom_Reporter& theReporter)
{
    const gp_Pnt aLocation = thePlacement.Location ? Convert3DPoint (*thePlacement.Location, theCoef, theReporter) : gp::Origin();
    const gp_Dir aMain = IFCGGeom_HelperLocal::Optional3D (thePlacement.Axis, gp::DZ(), theReporter);
    // The default depends on the main direction, so that is settled first. It serves twice: for an
    // absent or unusable RefDirection, and again below when a given one turns out parallel to the
    // axis.
    const gp_Dir aDefault = IFCGGeom_HelperLocal::DefaultReference (aMain);
    const gp_Dir aReference = IFCGGeom_HelperLocal::Optional3D (thePlacement.RefDirection, aDefault, theReporter);
    gp_Dir aX;
    if (!IFCGGeom_HelperLocal::SquarePart (aMain, aReference, aX)) {
        // A reference along the axis gives no X direction.
        theReporter.Warn ("Reference direction is parallel to the axis; the default reference direction is used");
        // The result needs no check: DefaultReference never returns a direction along or against
        // the axis, so a square part exists.
        IFCGGeom_HelperLocal::SquarePart (aMain, aDefault, aX);
    }
    // gp_Ax2 takes Y as the main direction crossed with X. It throws when the two directions given
    // are parallel, which the steps above rule out.
    gp_Ax2 aFrame (aLocation, aMain, aX);
    return aFrame;
}

void IFCGGeom_Helper::ConvertPlacement (const IFCSchema_IfcAxis2Placement& thePlacement, gp_Ax2& theResult, double theCoef)
{
    const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement3D> aPlacement = thePlacement.IfcAxis2Placement3D();
    theResult = aPlacement ? Convert3DPlacement (*aPlacement, theCoef) : gp_Ax2();
}

gp_Ax2 IFCGGeom_Helper::ConvertLocalPlacement (const boost::intrusive_ptr<IFCSchema_IfcLocalPlacement>& thePlacement,
                                               double                                                   theCoef)
{
    // A null placement leaves the default frame: the origin with the global axes.
    gp_Ax2 aFrame;
    if (thePlacement) {
        ConvertPlacement (thePlacement->RelativePlacement, aFrame, theCoef);
    }
    return aFrame;
}

// =======================================================================
gp_Trsf IFCGGeom_Helper::Convert3DTransformation (const IFCSchema_IfcCartesianTransformationOperator3D& theOperator,
                                                  double theCoef, const IFCGGeom_Reporter& theReporter)
{
    const gp_Pnt anOrigin = theOperator.LocalOrigin ? Convert3DPoint (*theOperator.LocalOrigin, theCoef, theReporter)
                                                    : gp::Origin();
    const gp_Dir aZ = IFCGGeom_HelperLocal::Optional3D (theOperator.Axis3, gp::DZ(), theReporter);
    const gp_Dir aDefault = aZ.Angle (gp::DX()) <= 1e-12 ? gp::DY() : gp::DX();
    const gp_Dir anA1 = IFCGGeom_HelperLocal::Optional3D (theOperator.Axis1, aDefault, theReporter);
    gp_Dir aX;
    // Takes the part along Z out of the first axis, as SquarePart does, but by subtraction: aZ is
    // a unit vector, so the dot product is the length of that part.
    if (!IFCGGeom_HelperLocal::Normalize (anA1.XYZ() - aZ.XYZ() * anA1.Dot (aZ), aX)) {
        theReporter.Warn ("Reference direction is parallel to the axis; the default reference direction is used");
        // Along or against X the default first axis is Y, which is square to it.
        const gp_Dir aSafe = aZ.IsParallel (gp::DX(), 1e-12) ? gp::DY() : gp::DX();
        IFCGGeom_HelperLocal::Normalize (aSafe.XYZ() - aZ.XYZ() * aSafe.Dot (aZ), aX);
    }
    const gp_Dir anA2 = IFCGGeom_HelperLocal::Optional3D (theOperator.Axis2, gp::DY(), theReporter);
    gp_Dir aY;
    // The second axis loses its parts along both Z and X, so aX has to be final by now. Its side
    // is kept: with Z = (0, 0, 1) and X = (1, 0, 0), an Axis2 along (1, -2, 0) gives Y = (0, -1,
    // 0), a left-handed set, and the transformation mirrors.
    if (!IFCGGeom_HelperLocal::Normalize (anA2.XYZ() - aZ.XYZ() * anA2.Dot (aZ) - aX.XYZ() * anA2.Dot (aX), aY)) {
        theReporter.Warn ("Reference direction is parallel to the axis; the default reference direction is used");
        // With no usable second axis the set is closed as a right-handed one. Z and X are unit and
        // square to each other, so the product has length 1.
        aY = gp_Dir (aZ.XYZ().Crossed (aX.XYZ()));
    }
    gp_Trsf aRotation;
    // The columns are the images of the unit axes, so X, Y and Z are written down the columns, not
    // along the rows.
    aRotation.SetValues (aX.X(), aY.X(), aZ.X(), 0.,
                         aX.Y(), aY.Y(), aZ.Y(), 0.,
                         aX.Z(), aY.Z(), aZ.Z(), 0.);
    double aScale = theOperator.Scale ? *theOperator.Scale : 1.0;
    // Only the size of the scale is tested: a negative one is kept here, while
    // ConvertMappedItemScaling refuses it for a non-uniform target.
    if (!std::isfinite (aScale) || std::abs (aScale) < gp::Resolution()) {
        theReporter.Warn ("Scale of transformation operator is zero or not finite; 1 is used");
        aScale = 1.0;
    }
    gp_Trsf aScaling;
    aScaling.SetScale (gp::Origin(), aScale);
    gp_Trsf aTranslation;
    aTranslation.SetTranslation (gp_Vec (anOrigin.XYZ()));
    // The rightmost factor acts first: turn, then scale about the origin, then move. LocalOrigin
    // is thus not scaled by Scale. With unturned axes, Scale 2 and an origin of (10, 0, 0), the
    // point (1, 2, 3) goes to (12, 4, 6).
    return aTranslation * aScaling * aRotation;
}

gp_Trsf2d IFCGGeom_Helper::Convert2DTransformation (const IFCSchema_IfcCartesianTransformationOperator2D& theOperator,
                                                    double theCoef, const IFCGGeom_Reporter& theReporter)
{
    const gp_Pnt2d anOrigin = theOperator.LocalOrigin ? Convert2DPoint (*theOperator.LocalOrigin, theReporter) : gp::Origin2d();
    gp_Dir2d aU1 = gp::DX2d();
    gp_Dir2d aU2 = gp::DY2d();
    const bool hasAxis1 = IFCGGeom_HelperLocal::IsPresent (theOperator.Axis1);
    const bool hasAxis2 = IFCGGeom_HelperLocal::IsPresent (theOperator.Axis2);
    if (hasAxis1) {
        aU1 = Convert2DDirection (**theOperator.Axis1, gp::DX2d(), theReporter);
        aU2 = gp_Dir2d (-aU1.Y(), aU1.X());
        gp_Dir2d anAxis2;
        // With both axes given, Axis1 rules and Axis2 only chooses the side of the second one. For
        // Axis1 = (1, 0) and Axis2 = (0.6, -0.8) the product with (0, 1) is -0.8, so the second
        // axis becomes (0, -1) and the result mirrors. An unusable Axis2 is passed over without a
        // Warning.
        if (hasAxis2 && TryConvert2DDirection (**theOperator.Axis2, anAxis2) && anAxis2.Dot (aU2) < 0.) {
            aU2.Reverse();
        }
    } else if (hasAxis2) {
        aU2 = Convert2DDirection (**theOperator.Axis2, gp::DY2d(), theReporter);
        // With Axis2 alone the first axis is that one turned by -90 degrees: (0, 1) gives (1, 0).
        // This branch cannot mirror.
        aU1 = gp_Dir2d (aU2.Y(), -aU2.X());
    }
    gp_Trsf2d aRotation;
    aRotation.SetValues (aU1.X(), aU2.X(), 0., aU1.Y(), aU2.Y(), 0.);
    double aScale = theOperator.Scale ? *theOperator.Scale : 1.0;
    if (!std::isfinite (aScale) || std::abs (aScale) < gp::Resolution()) {
        theReporter.Warn ("Scale of transformation operator is zero or not finite; 1 is used");
        aScale = 1.0;
    }
    gp_Trsf2d aScaling;
    aScaling.SetScale (gp::Origin2d(), aScale);
    gp_Trsf2d aTranslation;
    // Convert2DPoint leaves the origin in file units, so the coefficient comes in here; the 3D
    // version gets its origin scaled already.
    aTranslation.SetTranslation (gp_Vec2d (anOrigin.XY() * theCoef));
    return aTranslation * aScaling * aRotation;
}

gp_Trsf IFCGGeom_Helper::ConvertMappedItemTransformation (const IFCSchema_IfcMappedItem& theItem, double theCoef,
                                                          const IFCGGeom_Reporter& theReporter)
{
    // Stays the identity when the target is null or is not a 3D operator: dynamic_cast gives null
    // in both cases, and nothing is told.
    gp_Trsf aTarget;
    if (const IFCSchema_IfcCartesianTransformationOperator3D* anOperator =
            dynamic_cast<const IFCSchema_IfcCartesianTransformationOperator3D*> (theItem.MappingTarget.get())) {
        aTarget = Convert3DTransformation (*anOperator, theCoef, theReporter);
    }
    gp_Ax2 anOrigin;
    if (theItem.MappingSource) {
        if (const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement3D> aPlacement =
                theItem.MappingSource->MappingOrigin.IfcAxis2Placement3D()) {
            anOrigin = Convert3DPlacement (*aPlacement, theCoef, theReporter);
        }
    }
    gp_Trsf aFrame;
    // Takes coordinates given in the mapping origin's frame to global ones, so (0, 0, 0) goes to
    // its Location. Without a 3D mapping origin the frame is the global one and this is the
    // identity.
    aFrame.SetTransformation (gp_Ax3 (anOrigin), gp::XOY());
    return aFrame * aTarget;
}

bool IFCGGeom_Helper::IsNonUniform (const IFCSchema_IfcMappedItem& theItem)
{
    const auto* anOperator = dynamic_cast<const IFCSchema_IfcCartesianTransformationOperator3DnonUniform*> (theItem.MappingTarget.get());
    if (!anOperator) {
        return false;
    }
    const double aScale = anOperator->Scale ? *anOperator->Scale : 1.0;
    auto differs = [aScale] (const boost::optional<double>& theOther) {
        // Written as a negated "within tolerance" so that a NaN scale counts as different. The
        // tolerance is relative to Scale: beside a Scale of 2, a Scale2 of 2.000001 differs and
        // one off by 1e-13 does not. An unset scale follows Scale and never differs.
        return theOther && !(std::abs (*theOther - aScale) <= 1e-12 * std::abs (aScale));
    };
    // Scales of zero alike (0, 0, 0) were read as one of 1 and the item
    // placed at its own size, without a word.
    auto isNoScale = [] (const boost::optional<double>& theScale) { return theScale && !(std::isfinite (*theScale) && *theScale > 0.); };
    return differs (anOperator->Scale2) || differs (anOperator->Scale3) || isNoScale (anOperator->Scale) || isNoScale (anOperator->Scale2)
        || isNoScale (anOperator->Scale3);
}

bool IFCGGeom_Helper::ConvertMappedItemScaling (const IFCSchema_IfcMappedItem& theItem, double theCoef, gp_GTrsf& theResult,
                                                const IFCGGeom_Reporter& theReporter)
{
    const auto* anOperator = dynamic_cast<const IFCSchema_IfcCartesianTransformationOperator3DnonUniform*> (theItem.MappingTarget.get());
    if (!anOperator) {
        theResult = gp_GTrsf (ConvertMappedItemTransformation (theItem, theCoef, theReporter));
        return true;
    }
    // The uniform transformation holds Scale: the other two axes are scaled
    // by their ratio to it, in the operator's own axes, before everything
    // else. A scale that is not finite and positive is no scale (a negative
    // one no mirror: the operator's axes mirror), and refused before the
    // uniform one would tell of reading it as 1.
    const double aScale = anOperator->Scale ? *anOperator->Scale : 1.0;
    const double aScale2 = anOperator->Scale2 ? *anOperator->Scale2 : aScale;
    const double aScale3 = anOperator->Scale3 ? *anOperator->Scale3 : aScale;
    // The bound is the one below which Convert3DTransformation would read Scale as 1. Whatever
    // passes here is therefore the very scale held by the uniform matrix, and dividing by it below
    // gives true ratios.
    for (const double aValue : { aScale, aScale2, aScale3 }) {
        if (!std::isfinite (aValue) || !(aValue >= gp::Resolution())) {
            // Filled without a reporter, so a refused item gives no message from here; the return
            // value is the only sign of the refusal.
            theResult = gp_GTrsf (ConvertMappedItemTransformation (theItem, theCoef));
            return false;
        }
    }
    const gp_Trsf aUniform = ConvertMappedItemTransformation (theItem, theCoef, theReporter);
    theResult = gp_GTrsf (aUniform);
    // Each column of the uniform matrix (the image of one axis) times its
    // ratio: the ratios act first.
    const double aRatios[3] = { 1., aScale2 / aScale, aScale3 / aScale };
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            // The fourth column is the translation and is copied as it is: the ratios stretch the
            // shape, not its position.
            theResult.SetValue (r, c, aUniform.Value (r, c) * (c <= 3 ? aRatios[c - 1] : 1.));
        }
    }
    return true;
}

// =======================================================================
bool IFCGGeom_Helper::Is2D (const IFCSchema_IfcCurve& theCurve)
{
    // A fresh getter for each question, as the dimension and depth it holds are never reset.
    IFCGGeom_HelperLocal::CurveDimensionGetter aGetter;
    theCurve.Accept (aGetter, true);
    return aGetter.Dimension() == 2;
}

bool IFCGGeom_Helper::Is3D (const IFCSchema_IfcCurve& theCurve)
{
    IFCGGeom_HelperLocal::CurveDimensionGetter aGetter;
    theCurve.Accept (aGetter, true);
    return aGetter.Dimension() == 3;
}

double IFCGGeom_Helper::CurveParameterScale (const IFCSchema_IfcCurve& theCurve, const Base_GeneratorV2& theGenerator)
{
    // A curve that tells nothing gives 0, so a caller has to test for that before it divides by
    // the scale or multiplies a trim parameter with it.
    IFCGGeom_HelperLocal::CurveScaleGetter aGetter (theGenerator.UnitCoef(), theGenerator.AngleCoef());
    theCurve.Accept (aGetter, true);
    return aGetter.Scale();
}

} // namespace internal
} // namespace velto
