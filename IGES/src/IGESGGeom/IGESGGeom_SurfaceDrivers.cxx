// The drivers of surfaces.

#include <IGESG_Driver.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESGGeom_Helper.hxx>
#include <IGESGTopo_GeneratorContext.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>
#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_TransformHelper.hxx>

#include <IGESSchema_BSplineSurface.hxx>
#include <IGESSchema_ConicalSurface.hxx>
#include <IGESSchema_CylindricalSurface.hxx>
#include <IGESSchema_Direction.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_OffsetSurface.hxx>
#include <IGESSchema_PlaneSurface.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_RuledSurface.hxx>
#include <IGESSchema_SphericalSurface.hxx>
#include <IGESSchema_SplineSurface.hxx>
#include <IGESSchema_SurfaceOfRevolution.hxx>
#include <IGESSchema_TabulatedCylinder.hxx>
#include <IGESSchema_ToroidalSurface.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <Algo_MakeBSplineHelper.hxx>
#include <Algo_Surface.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <ElCLib.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopoDS_HShape.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// Conversions hand back a plain transient because the result may be a geometry wrapper or a
// TopoDS_HShape; whoever needs a certain kind finds it by dynamic_cast.
typedef opencascade::handle<Standard_Transient> IGESGGeom_SurfaceResult;

//! Stores a surface wrapper, or its natural face when a shape is asked.
void IGESGGeom_SurfaceDrivers_Store (const opencascade::handle<BaseGGeom_Surface>& theSurface, IGESGGeom_SurfaceResult& theResult,
                                     Base_GDriverContext& theContext, bool theWrapAsShape)
{
    // Both conditions are needed: a caller that passes false gets the wrapper stored even when a
    // shape is asked. If no face can be made, theResult keeps the value it came with.
    if (theWrapAsShape && IGESG_DriverContext::KindOf (theContext) == IGESG_DriverContext::Shape) {
        const TopoDS_Shape aFace = IGESGTopo_TopoEntityDriverHelper::WrapWithShape (theSurface);
        if (!aFace.IsNull()) {
            theResult = new TopoDS_HShape (aFace);
        }
        return;
    }
    theResult = theSurface;
}

//! A converted 3D curve wrapper, or null.
const BaseGGeom_Curve* IGESGGeom_SurfaceDrivers_Curve (const IGESSchema_EntityPtr& theEntity, Base_GeneratorV2& theGen,
                                                       IGESGGeom_SurfaceResult& theHolder)
{
    // The returned pointer is not owned by the caller: it points into the object kept by
    // theHolder, so it is valid just as long as that holder is alive and not reassigned. No
    // message is added here for a null result; the calling driver adds one that tells which curve
    // failed.
    boost::intrusive_ptr<Base_Binder> aBinder;
    if (!IGESGTopo_TopoEntityDriverHelper::Convert (theEntity, theGen, IGESG_DriverContext::Geometry3d, theHolder, aBinder, false)) {
        return nullptr;
    }
    // A conversion can succeed and still yield something other than a curve wrapper; the cast
    // turns that into null, the same as a wrapper without a curve.
    const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (theHolder.get());
    return aCurve && !aCurve->Curve().IsNull() ? aCurve : nullptr;
}

//! The frame of an elementary surface from its point and directions, each
//! moved by its own matrix; false (with a Fail) without a point or an axis.
bool IGESGGeom_SurfaceDrivers_Frame (const IGESSchema_BaseEntity&                      theEntity,
                                     const boost::intrusive_ptr<IGESSchema_Point>&     theLocation,
                                     const boost::intrusive_ptr<IGESSchema_Direction>& theAxis,
                                     const boost::intrusive_ptr<IGESSchema_Direction>& theReference,
                                     Base_GeneratorV2&                                 theGen,
                                     gp_Ax3&                                           theFrame,
                                     bool&                                             theUsesReference)
{
    const boost::intrusive_ptr<Base_HandledObject> aSource (const_cast<IGESSchema_BaseEntity*> (&theEntity));
    gp_Dir aNormal;
    // The null tests come first because the later terms dereference the pointers. ConvertDirection
    // also refuses an axis too short to give a normal, which gp_Dir would otherwise raise on.
    if (!theLocation || !theAxis || !IGESGGeom_Helper::IsFinite (theLocation->point)
        || !IGESGGeom_Helper::ConvertDirection (*theAxis, aNormal)) {
        theGen.AddFail (aSource, "Location and/or normal are not defined");
        return false;
    }
    // The size check takes a list of points, so the single location is wrapped in an array of one.
    // It adds its own fail, hence no second message here. It lets values that are not finite pass,
    // which is why IsFinite has to come before it.
    if (!IGESGGeom_Helper::ArePointsWithinModel<3> (theEntity, "location", std::array<std::array<double, 3>, 1> { theLocation->point }, theGen)) {
        return false;
    }
    // A missing reference direction does not stop the conversion: the frame gets a default X
    // direction below and theUsesReference stays false.
    if (theEntity.formNumber != 0 && !theReference) {
        theGen.AddWarning (aSource, "Form is 1 but reference direction is not defined");
    }
    const double k = theGen.UnitCoef();
    // The point is moved in the file's unit and scaled afterwards, so the translation of its
    // matrix is scaled along with it. With k = 25.4, point (1, 0, 0) and a translation of (2, 0,
    // 0) it becomes (3, 0, 0), then (76.2, 0, 0).
    gp_Pnt       aPoint = IGESGGeom_Helper::ConvertPoint (theLocation->point);
    gp_Trsf      aTrsf;
    if (IGESBase_TransformHelper::ConvertTrsf (*theLocation, 1., aTrsf, false)) {
        aPoint.Transform (aTrsf);
    }
    aPoint.SetXYZ (aPoint.XYZ() * k);
    // aTrsf is reset before it is used again, so that the location's matrix cannot leak into the
    // axis; the same is done for the reference direction. A translation has no effect on a gp_Dir.
    if (IGESBase_TransformHelper::ConvertTrsf (*theAxis, 1., aTrsf = gp_Trsf(), false)) {
        aNormal.Transform (aTrsf);
    }
    // Set only once location and axis are good; on the failing returns above it keeps the caller's
    // value.
    theUsesReference = false;
    gp_Dir aReference;
    if (theReference && IGESGGeom_Helper::ConvertDirection (*theReference, aReference)) {
        // Held as a vector and not as a gp_Dir, because its length is tested after the matrix has
        // been applied: a matrix that shrinks it to 1e-7 or less leaves no direction to use, and
        // the default X is taken.
        gp_Vec aVector (aReference);
        if (IGESBase_TransformHelper::ConvertTrsf (*theReference, 1., aTrsf = gp_Trsf(), false)) {
            aVector.Transform (aTrsf);
        }
        if (aVector.SquareMagnitude() > 1e-14) {
            // Takes off the part along the normal, which leaves the X direction in the surface's
            // plane. Normal (0, 0, 1) and reference (0.6, 0, 0.8) have the dot product 0.8, so aX
            // is (0.6, 0, 0) and X becomes (1, 0, 0).
            const gp_XYZ aX = aVector.XYZ() - aNormal.XYZ() * aVector.XYZ().Dot (aNormal.XYZ());
            // Relative to the vector's length, this is the sine of its angle to the axis. Below
            // the limit the remainder is rounding noise, and gp_Dir would raise on a zero one.
            if (aX.Modulus() > 1e-7 * aVector.Magnitude()) {
                theFrame = gp_Ax3 (aPoint, aNormal, gp_Dir (aX));
                theUsesReference = true;
                return true;
            }
            theGen.AddWarning (aSource, "Reference direction is parallel to the axis; the default X direction is used");
        }
    }
    // gp_Ax3 picks an X direction of its own from the normal. The surface has the right shape, but
    // the origin of its u angle, or the directions of u and v on a plane, are not those of the
    // file. The drivers learn this from theUsesReference.
    theFrame = gp_Ax3 (aPoint, aNormal);
    return true;
}

//! The elementary surface's own matrix moves it (its points and directions
//! have been moved by theirs already).
void IGESGGeom_SurfaceDrivers_PlaceElementary (const IGESSchema_BaseEntity& theEntity, const opencascade::handle<Geom_Surface>& theSurface,
                                               Base_GeneratorV2& theGen)
{
    gp_Trsf aTrsf;
    // Must run after the surface is built, and on the surface itself: the handle shares the
    // object, so the caller's surface is changed in place.
    if (IGESBase_TransformHelper::ConvertTrsf (theEntity, theGen.UnitCoef(), aTrsf, false)) {
        // The radii were brought to millimetres before the surface was built. With the scale
        // factor set to 1 the matrix turns and shifts the surface but does not resize it.
        aTrsf.SetScaleFactor (1.);
        theSurface->Transform (aTrsf);
    }
}

// Factor from an angle parameter in the file to radians, used by the wrappers of the elementary
// surfaces with angular parameters. In a file parametrised in degrees, 90 becomes 90 * pi / 180 =
// pi / 2; in radians the value stands.
double IGESGGeom_SurfaceDrivers_AngleScale (Base_GeneratorV2& theGen)
{
    return IGESGTopo_GeneratorContext::ParametersOf (theGen).IsRadianParametrisation ? 1. : M_PI / 180.;
}

// Takes a length in millimetres. NaN, infinities and zero are refused; the upper bound 1e100 is
// the same from which the drivers below treat a curve's parameter range as infinite.
bool IGESGGeom_SurfaceDrivers_IsUsableLength (double theValue)
{
    return std::isfinite (theValue) && std::fabs (theValue) > 1e-12 && std::fabs (theValue) < 1e100;
}

} // namespace

// Like the other drivers here, this one signals failure by returning with theResult unset, after
// the step that failed has added its message. Frame, surface, own matrix, wrapper and store follow
// in that order for the five elementary surfaces.
template <>
void IGESG_Driver<IGESSchema_PlaneSurface>::Paste (const boost::intrusive_ptr<IGESSchema_PlaneSurface>& theEntity,
                                                   IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    gp_Ax3            aFrame;
    bool              isParametrised = false;
    if (!IGESGGeom_SurfaceDrivers_Frame (*theEntity, theEntity->location, theEntity->normal, theEntity->referenceDirection, aGen, aFrame,
                                         isParametrised)) {
        return;
    }
    opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (aFrame);
    IGESGGeom_SurfaceDrivers_PlaceElementary (*theEntity, aPlane, aGen);
    // Both parameters of a plane are lengths, so both take the unit: u = 2 in an inch file is 50.8
    // on the kernel's plane.
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aPlane, aGen.UnitCoef(), aGen.UnitCoef());
    // Curves in the parameter plane are measured from the frame's X direction. When that was
    // picked by gp_Ax3 and not given by the file, they would land turned on the surface, so they
    // are marked unusable. The other elementary surfaces follow the same rule.
    aWrapper->SetPCurvesUnusable (!isParametrised);
    // With false the wrapper is stored even when a shape is asked, as for the other elementary
    // surfaces. The B-spline, swept, offset, ruled and spline drivers pass true.
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, false);
}

template <>
void IGESG_Driver<IGESSchema_CylindricalSurface>::Paste (const boost::intrusive_ptr<IGESSchema_CylindricalSurface>& theEntity,
                                                         IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // The sign is dropped, so a radius of -5 is taken as 5. This value is in millimetres, while
    // the model check below gets the raw radius, because it applies the unit itself.
    const double      aRadius = std::fabs (theEntity->radius * aGen.UnitCoef());
    if (!IGESGGeom_Helper::IsWithinModel (*theEntity, "radius", { theEntity->radius }, aGen)) {
        return;
    }
    // Also catches the NaN or infinite radius that IsWithinModel lets through, and a radius of
    // zero.
    if (!IGESGGeom_SurfaceDrivers_IsUsableLength (aRadius)) {
        aGen.AddFail (theEntity, "Invalid radius");
        return;
    }
    gp_Ax3 aFrame;
    bool   isParametrised = false;
    if (!IGESGGeom_SurfaceDrivers_Frame (*theEntity, theEntity->location, theEntity->axis, theEntity->referenceDirection, aGen, aFrame,
                                         isParametrised)) {
        return;
    }
    opencascade::handle<Geom_Surface> aSurface = new Geom_CylindricalSurface (aFrame, aRadius);
    IGESGGeom_SurfaceDrivers_PlaceElementary (*theEntity, aSurface, aGen);
    // On a cylinder u is an angle and v a length along the axis, so the two parameters get
    // different factors.
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, IGESGGeom_SurfaceDrivers_AngleScale (aGen), aGen.UnitCoef());
    aWrapper->SetPCurvesUnusable (!isParametrised);
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, false);
}

template <>
void IGESG_Driver<IGESSchema_ConicalSurface>::Paste (const boost::intrusive_ptr<IGESSchema_ConicalSurface>& theEntity,
                                                     IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    const double      aRadius = std::fabs (theEntity->radius * aGen.UnitCoef());
    // The semi-angle is read in degrees whatever unit the file's angular parameters use;
    // IsRadianParametrisation affects just the wrapper's u factor below.
    const double      anAngle = theEntity->semiAngle * M_PI / 180.;
    if (!IGESGGeom_Helper::IsWithinModel (*theEntity, "radius", { theEntity->radius }, aGen)) {
        return;
    }
    // A zero radius is allowed here, unlike for the cylinder: the location is then the apex. The
    // semi-angle must stay away from 0 and from 90 degrees on both sides, where the cone would
    // turn into a cylinder or a plane and Geom_ConicalSurface raises. A negative angle within the
    // limits is accepted.
    if (!std::isfinite (aRadius) || aRadius >= 1e100 || !std::isfinite (anAngle) || std::fabs (anAngle) < 1e-12
        || std::fabs (anAngle) > M_PI / 2. - 1e-12) {
        aGen.AddFail (theEntity, "Invalid radius or semi-angle");
        return;
    }
    gp_Ax3 aFrame;
    bool   isParametrised = false;
    if (!IGESGGeom_SurfaceDrivers_Frame (*theEntity, theEntity->location, theEntity->axis, theEntity->referenceDirection, aGen, aFrame,
                                         isParametrised)) {
        return;
    }
    opencascade::handle<Geom_Surface> aSurface = new Geom_ConicalSurface (aFrame, anAngle, aRadius);
    IGESGGeom_SurfaceDrivers_PlaceElementary (*theEntity, aSurface, aGen);
    opencascade::handle<BaseGGeom_Surface> aWrapper =
        new BaseGGeom_Surface (aSurface, IGESGGeom_SurfaceDrivers_AngleScale (aGen), aGen.UnitCoef() / std::cos (anAngle));
    aWrapper->SetPCurvesUnusable (!isParametrised);
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, false);
}

// Differs from the cylinder in the surface built and in its parameters: longitude and latitude are
// both angles, so the same factor serves for u and v.
template <>
void IGESG_Driver<IGESSchema_SphericalSurface>::Paste (const boost::intrusive_ptr<IGESSchema_SphericalSurface>& theEntity,
                                                       IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    const double      aRadius = std::fabs (theEntity->radius * aGen.UnitCoef());
    if (!IGESGGeom_Helper::IsWithinModel (*theEntity, "radius", { theEntity->radius }, aGen)) {
        return;
    }
    if (!IGESGGeom_SurfaceDrivers_IsUsableLength (aRadius)) {
        aGen.AddFail (theEntity, "Invalid radius");
        return;
    }
    gp_Ax3 aFrame;
    bool   isParametrised = false;
    if (!IGESGGeom_SurfaceDrivers_Frame (*theEntity, theEntity->location, theEntity->axis, theEntity->referenceDirection, aGen, aFrame,
                                         isParametrised)) {
        return;
    }
    opencascade::handle<Geom_Surface> aSurface = new Geom_SphericalSurface (aFrame, aRadius);
    IGESGGeom_SurfaceDrivers_PlaceElementary (*theEntity, aSurface, aGen);
    const double                           anAngle = IGESGGeom_SurfaceDrivers_AngleScale (aGen);
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, anAngle, anAngle);
    aWrapper->SetPCurvesUnusable (!isParametrised);
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, false);
}

template <>
void IGESG_Driver<IGESSchema_ToroidalSurface>::Paste (const boost::intrusive_ptr<IGESSchema_ToroidalSurface>& theEntity,
                                                      IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    const double      aMajor = std::fabs (theEntity->majorRadius * aGen.UnitCoef());
    const double      aMinor = std::fabs (theEntity->minorRadius * aGen.UnitCoef());
    // The raw radii are checked one after the other under their own names, so the message tells
    // which one is too large; if both are, just the major radius is reported.
    if (!IGESGGeom_Helper::IsWithinModel (*theEntity, "major radius", { theEntity->majorRadius }, aGen)
        || !IGESGGeom_Helper::IsWithinModel (*theEntity, "minor radius", { theEntity->minorRadius }, aGen)) {
        return;
    }
    // Zero is refused for both radii, so a torus that shrinks to a circle or a sphere fails here.
    if (!IGESGGeom_SurfaceDrivers_IsUsableLength (aMajor) || !IGESGGeom_SurfaceDrivers_IsUsableLength (aMinor)) {
        aGen.AddFail (theEntity, "Invalid radius");
        return;
    }
    gp_Ax3 aFrame;
    bool   isParametrised = false;
    if (!IGESGGeom_SurfaceDrivers_Frame (*theEntity, theEntity->location, theEntity->axis, theEntity->referenceDirection, aGen, aFrame,
                                         isParametrised)) {
        return;
    }
    opencascade::handle<Geom_Surface> aSurface = new Geom_ToroidalSurface (aFrame, aMajor, aMinor);
    IGESGGeom_SurfaceDrivers_PlaceElementary (*theEntity, aSurface, aGen);
    const double                           anAngle = IGESGGeom_SurfaceDrivers_AngleScale (aGen);
    // The quarter turn set below takes (u, v) to (-v, u): the file's u becomes the kernel's v
    // round the tube, and its v the kernel's u with the sign changed. As both scale factors are
    // equal, it does not matter whether the turn or the scaling is applied first.
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, anAngle, anAngle);
    // The file's u runs round the tube and its v round the axis, the other
    // way: the kernel's own writer lays torus patches out so.
    aWrapper->myTrsf.SetRotation (gp_Pnt2d (0., 0.), M_PI / 2.);
    aWrapper->SetPCurvesUnusable (!isParametrised);
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, false);
}

// Checks counts, weights, poles and knots first, then copies the flat arrays into rows, has the
// surface built, and moves and scales the result last. The order of checks matters, since the
// later ones rely on the earlier ones.
template <>
void IGESG_Driver<IGESSchema_BSplineSurface>::Paste (const boost::intrusive_ptr<IGESSchema_BSplineSurface>& theEntity,
                                                     IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&                aGen = *theContext.Generator();
    const IGESSchema_BSplineSurface& aData = *theEntity;
    // The pole counts follow from the knots read; they are checked against
    // the poles read before anything is allocated.
    const int64_t aNU = static_cast<int64_t> (aData.knotsU.size()) - aData.degreeU - 1;
    // A flat knot list has poles + degree + 1 entries: 8 knots of degree 3 give 4 poles. The
    // signed 64-bit type lets a list that is too short come out negative, to be refused below,
    // where an unsigned count would wrap to a huge one.
    const int64_t aNV = static_cast<int64_t> (aData.knotsV.size()) - aData.degreeV - 1;
    if (aData.degreeU < 1 || aData.degreeV < 1 || aNU < 2 || aNV < 2
        || static_cast<int64_t> (aData.controlPoints.size()) != aNU * aNV) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // Weights are used when there is one per pole; with a list of another length the surface is
    // built without weights.
    const bool hasWeights = aData.weights.size() == aData.controlPoints.size();
    bool       isRational = false;
    for (size_t i = 0; hasWeights && i < aData.weights.size(); ++i) {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // weights.
        if (!(aData.weights[i] > 0.) || !std::isfinite (aData.weights[i])) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
        // Equal weights cancel out, so a list such as 2, 2, 2 gives a polynomial surface. The
        // difference is measured relative to the first weight, which has passed the positive test
        // by then.
        isRational = isRational || std::fabs (aData.weights[i] - aData.weights[0]) > 1e-15 * aData.weights[0];
    }
    // Has to come before the model check, which skips values that are not finite and would let
    // such a pole reach the kernel.
    for (const std::array<double, 3>& aPole : aData.controlPoints) {
        if (!IGESGGeom_Helper::IsFinite (aPole)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
    }
    // Each of these checks adds its own message, and the chain stops at the first that fails, so
    // the entity gets one message and this driver adds none.
    if (!IGESGGeom_Helper::ArePointsWithinModel<3> (*theEntity, "control point", aData.controlPoints, aGen)
        || !IGESGGeom_Helper::AreParametersWithinModel (*theEntity, "knot", aData.knotsU, aGen)
        || !IGESGGeom_Helper::AreParametersWithinModel (*theEntity, "knot", aData.knotsV, aGen)
        || !IGESGGeom_Helper::AreKnotsInOrder (*theEntity, aData.knotsU, aGen) || !IGESGGeom_Helper::AreKnotsInOrder (*theEntity, aData.knotsV, aGen)
        || (hasWeights && !IGESGGeom_Helper::AreParametersWithinModel (*theEntity, "weight", aData.weights, aGen))) {
        return;
    }
    // Rows run along u and columns along v: aPoles[i][j] is pole i in u and j in v.
    Algo_MakeBSplineHelper::PntRows  aPoles (static_cast<size_t> (aNU), Algo_MakeBSplineHelper::PntVector (static_cast<size_t> (aNV)));
    Algo_MakeBSplineHelper::RealRows aWeights;
    if (isRational) {
        aWeights.assign (static_cast<size_t> (aNU), Algo_MakeBSplineHelper::RealVector (static_cast<size_t> (aNV)));
    }
    for (int64_t j = 0; j < aNV; ++j) {
        for (int64_t i = 0; i < aNU; ++i) {
            // The file's list runs through u first. With aNU = 4, the pole at i = 1, j = 2 is
            // entry 2 * 4 + 1 = 9. The count check above keeps the index inside the list.
            const size_t anIndex = static_cast<size_t> (j * aNU + i);
            // The poles are kept in the file's unit here; Transform brings the finished surface to
            // millimetres.
            aPoles[i][j] = IGESGGeom_Helper::ConvertPoint (aData.controlPoints[anIndex]);
            if (isRational) {
                aWeights[i][j] = aData.weights[anIndex];
            }
        }
    }
    const Algo_MakeBSplineHelper::RealVector aKnotsU (aData.knotsU.begin(), aData.knotsU.end());
    const Algo_MakeBSplineHelper::RealVector aKnotsV (aData.knotsV.begin(), aData.knotsV.end());
    Algo_MakeBSplineHelper::ErrorType        anError;
    opencascade::handle<Geom_BSplineSurface> aSurface = Algo_MakeBSplineHelper::MakeBSplineSurface (
        aData.degreeU, aData.degreeV, aPoles, isRational ? &aWeights : nullptr, aKnotsU, aKnotsV, -1., &anError);
    // The builder may still refuse data that passed the checks; its own text is preferred when it
    // gives one.
    if (aSurface.IsNull()) {
        aGen.AddFail (theEntity, anError.empty() ? "Invalid data" : anError.c_str());
        return;
    }
    // The flag is true here and for the spline surface, whose geometry is built from raw file
    // values. Drivers that build on curves or surfaces already converted to millimetres pass
    // false; true there would apply the unit twice. The temporary handle shares aSurface, so the
    // surface is changed in place.
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aSurface), aGen.UnitCoef(), true);
    IGESGGeom_SurfaceDrivers_Store (new BaseGGeom_Surface (aSurface), theResult, theContext, true);
}

// Sweeps the converted generatrix about the axis line. The kernel puts the angle in u and the
// curve's parameter in v, the other way round from the file, and the wrapper's settings at the end
// make up for that.
template <>
void IGESG_Driver<IGESSchema_SurfaceOfRevolution>::Paste (const boost::intrusive_ptr<IGESSchema_SurfaceOfRevolution>& theEntity,
                                                          IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&       aGen = *theContext.Generator();
    IGESGGeom_SurfaceResult aGeneratrixHolder;
    const BaseGGeom_Curve*  aGeneratrix = IGESGGeom_SurfaceDrivers_Curve (theEntity->generatrix, aGen, aGeneratrixHolder);
    if (!aGeneratrix) {
        aGen.AddFail (theEntity, "Failed to convert a generatrix");
        return;
    }
    IGESGGeom_SurfaceResult aAxisHolder;
    const BaseGGeom_Curve*  anAxisCurve = IGESGGeom_SurfaceDrivers_Curve (theEntity->axisLine, aGen, aAxisHolder);
    // The axis has to arrive as a trimmed curve on a straight line; other curves leave aLine null
    // and end in the axis message. The endless basis line supplies the position and direction of
    // the axis, so the length of the segment plays no part.
    const Geom_TrimmedCurve* aTrimmed = anAxisCurve ? dynamic_cast<const Geom_TrimmedCurve*> (anAxisCurve->Curve().get()) : nullptr;
    const Geom_Line* aLine = aTrimmed ? dynamic_cast<const Geom_Line*> (aTrimmed->BasisCurve().get()) : nullptr;
    double aStart = theEntity->startAngle;
    double anEnd = theEntity->terminateAngle;
    if (!aLine || !std::isfinite (aStart) || !std::isfinite (anEnd)) {
        aGen.AddFail (theEntity, aLine ? "Invalid data" : "Failed to convert an axis");
        return;
    }
    const opencascade::handle<Geom_Curve> aCurve = aGeneratrix->Curve();
    opencascade::handle<Geom_Surface>     aSurface = new Geom_SurfaceOfRevolution (aCurve, aLine->Position());
    // Brings the start into one turn from 0 and the end to at most one turn after it. Angles 3 pi
    // / 2 and pi / 2 become 3 pi / 2 and 5 pi / 2, a sweep of pi. Equal angles become a full turn.
    ElCLib::AdjustPeriodic (0., 2. * M_PI, 1e-9, aStart, anEnd);
    const double aSweep = anEnd - aStart;
    // A full turn from angle 0 is already what the untrimmed surface covers. A full turn from
    // another angle is still trimmed, so that u begins at the start angle given in the file.
    if (!(std::fabs (aStart) < 1e-9 && (std::fabs (aSweep) < 1e-9 || std::fabs (aSweep - 2. * M_PI) < 1e-9))) {
        aSurface = new Geom_RectangularTrimmedSurface (aSurface, aStart, anEnd, aCurve->FirstParameter(), aCurve->LastParameter(), true, true);
    }
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aSurface), aGen.UnitCoef(), false);
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface);
    // Swapping the two parameters flips the cross product of the derivatives, so the file's normal
    // is opposite to the kernel's. The offset driver reads this flag to choose the side.
    aWrapper->SetNormalReversed (true);
    // A mirror about the diagonal swaps the coordinates: (2, 0.5) becomes (0.5, 2), which puts the
    // file's angle into the kernel's u.
    aWrapper->myTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (0.7071067811865475, 0.7071067811865475)));
    // The kernel's v is the generatrix's parameter, so its factor depends on the kind of that
    // curve and not on this surface.
    aWrapper->myVScale = IGESBase_EntityHelper::ParamScale (theEntity->generatrix.get(), aGen.UnitCoef());
    // If the generatrix was given another parameterisation during conversion, parameter curves
    // written for the file's one no longer fit the surface.
    aWrapper->SetPCurvesUnusable (aGeneratrix->IsParameterisationChanged());
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, true);
}

// Extrudes the converted directrix along the vector from its start point to the terminate point,
// and trims the result to a patch.
template <>
void IGESG_Driver<IGESSchema_TabulatedCylinder>::Paste (const boost::intrusive_ptr<IGESSchema_TabulatedCylinder>& theEntity,
                                                        IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&       aGen = *theContext.Generator();
    IGESGGeom_SurfaceResult aHolder;
    const BaseGGeom_Curve*  aDirectrix = IGESGGeom_SurfaceDrivers_Curve (theEntity->directrix, aGen, aHolder);
    if (!aDirectrix) {
        aGen.AddFail (theEntity, "Failed to convert a directrix");
        return;
    }
    const opencascade::handle<Geom_Curve> aCurve = aDirectrix->Curve();
    const double                          aFirst = aCurve->FirstParameter();
    const double                          aLast = aCurve->LastParameter();
    // An unbounded directrix has no start point to measure the extrusion from and no range to map
    // [0, 1] onto, so ranges at or beyond 1e100 are refused.
    if (!IGESGGeom_Helper::IsFinite (theEntity->terminatePoint) || !std::isfinite (aFirst) || !std::isfinite (aLast)
        || std::fabs (aFirst) >= 1e100 || std::fabs (aLast) >= 1e100) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // The range is a divisor in the parameter shift below, so it must not vanish.
    if (std::fabs (aLast - aFirst) < 1e-12) {
        aGen.AddFail (theEntity, "Null length extrusion. Cannot convert a surface");
        return;
    }
    const gp_Pnt aStart = aCurve->Value (aFirst);
    // The directrix is already in millimetres, so the terminate point, a raw file value, is scaled
    // before the two are subtracted.
    const gp_Vec aVector (aStart, IGESGGeom_Helper::ConvertPoint (theEntity->terminatePoint, aGen.UnitCoef()));
    const double aLength = aVector.Magnitude();
    // Must precede gp_Dir, which raises on a vector of zero length.
    if (aLength < 1e-7) {
        aGen.AddFail (theEntity, "Null length extrusion. Cannot convert a surface");
        return;
    }
    opencascade::handle<Geom_Surface> aSurface = new Geom_SurfaceOfLinearExtrusion (aCurve, gp_Dir (aVector));
    // The extrusion surface is endless in v. Its direction is a unit vector, so v is a length in
    // millimetres and the patch ends at aLength, the terminate point's side.
    aSurface = new Geom_RectangularTrimmedSurface (aSurface, aFirst, aLast, 0., aLength, true, true);
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aSurface), aGen.UnitCoef(), false);
    // The entity's u and v both run over [0, 1]: u along the directrix's
    // range, v from the directrix to the terminate point.
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface);
    // The shift is added before the scaling, hence its division by the range. For a directrix over
    // [2, 6] the shift is 2 / 4 = 0.5 and the scale 4, so u = 0 gives 2 and u = 1 gives (1 + 0.5)
    // * 4 = 6.
    aWrapper->SetShiftThenScale (gp_Vec2d (aFirst / (aLast - aFirst), 0.), aLast - aFirst, aLength);
    aWrapper->SetPCurvesUnusable (aDirectrix->IsParameterisationChanged());
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, true);
}

// Converts the base surface first and offsets it along its normal. aBasis points into aHolder,
// which therefore has to live until the wrapper is finished.
template <>
void IGESG_Driver<IGESSchema_OffsetSurface>::Paste (const boost::intrusive_ptr<IGESSchema_OffsetSurface>& theEntity,
                                                    IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&                 aGen = *theContext.Generator();
    IGESGGeom_SurfaceResult           aHolder;
    boost::intrusive_ptr<Base_Binder> aBinder;
    const BaseGGeom_Surface*          aBasis = nullptr;
    if (IGESGTopo_TopoEntityDriverHelper::Convert (theEntity->baseSurface, aGen, IGESG_DriverContext::Geometry3d, aHolder, aBinder, false)) {
        aBasis = dynamic_cast<const BaseGGeom_Surface*> (aHolder.get());
    }
    // Covers a failed conversion, a result that is not a surface wrapper, and a wrapper without a
    // surface.
    if (!aBasis || aBasis->Surface().IsNull()) {
        aGen.AddFail (theEntity, "Failed to convert a basis surface");
        return;
    }
    // The sign is kept, since it tells the side; a distance of zero is let through.
    double aDistance = theEntity->distance * aGen.UnitCoef();
    if (!std::isfinite (aDistance) || std::fabs (aDistance) >= 1e100) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // The file's distance is measured along the file's normal. On a surface of revolution the
    // kernel's normal points the other way, so a distance of 2 has to be given to the kernel as -2
    // to end up on the same side.
    if (aBasis->IsNormalReversed()) {
        aDistance = -aDistance;
    }
    // A C0 basis has creases where the normal jumps, so no offset is defined there. The test is
    // made here to give a message; the true passed to the constructor below skips its own check.
    if (aBasis->Surface()->Continuity() == GeomAbs_C0) {
        aGen.AddFail (theEntity, "Basis surface is not smooth enough for an offset");
        return;
    }
    // The constructor works on a copy of the basis, so moving the offset surface does not move the
    // converted base surface.
    opencascade::handle<Geom_Surface> aSurface = new Geom_OffsetSurface (aBasis->Surface(), aDistance, true);
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aSurface), aGen.UnitCoef(), false);
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface);
    // An offset surface has the same u and v as its basis, so the base wrapper's parameter
    // settings apply to it as well.
    aWrapper->Assign (aHolder.get() ? opencascade::handle<BaseGGeom_BaseSurface> (const_cast<BaseGGeom_Surface*> (aBasis)) : nullptr);
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, true);
}

namespace {

//! The bicubic patches as one B-spline surface, exactly: each patch's power
//! coefficients (in u − TU(a), v − TV(b)) become its 4 x 4 Bezier poles,
//! joined with C0 knots at the break points.
opencascade::handle<Geom_Surface> IGESGGeom_SurfaceDrivers_Bicubic (const IGESSchema_SplineSurface& theSurface)
{
    // There is one patch fewer than break points in each direction. The test for an empty list
    // keeps the unsigned subtraction from wrapping.
    const size_t M = theSurface.uBreakPoints.size() > 0 ? theSurface.uBreakPoints.size() - 1 : 0;
    const size_t N = theSurface.vBreakPoints.size() > 0 ? theSurface.vBreakPoints.size() - 1 : 0;
    if (M < 1 || N < 1 || theSurface.xCoefficients.size() < M || theSurface.yCoefficients.size() < M
        || theSurface.zCoefficients.size() < M) {
        return nullptr;
    }
    // The coefficients are indexed by patch without further tests below, so each coordinate must
    // have N patches in each of the M rows.
    for (size_t a = 0; a < M; ++a) {
        if (theSurface.xCoefficients[a].size() < N || theSurface.yCoefficients[a].size() < N || theSurface.zCoefficients[a].size() < N) {
            return nullptr;
        }
    }
    for (double aBreak : theSurface.uBreakPoints) {
        if (!std::isfinite (aBreak)) {
            return nullptr;
        }
    }
    for (double aBreak : theSurface.vBreakPoints) {
        if (!std::isfinite (aBreak)) {
            return nullptr;
        }
    }
    // Power basis on [0, 1] to Bezier: P = B C B^T.
    static const double THE_B[4][4] = { { 1., 0., 0., 0. }, { 1., 1. / 3., 0., 0. }, { 1., 2. / 3., 1. / 3., 0. }, { 1., 1., 1., 1. } };
    // Neighbouring patches share their border poles: two patches of four poles in one direction
    // make 3 * 2 + 1 = 7.
    Algo_MakeBSplineHelper::PntRows aPoles (3 * M + 1, Algo_MakeBSplineHelper::PntVector (3 * N + 1));
    for (size_t a = 0; a < M; ++a) {
        const double hu = theSurface.uBreakPoints[a + 1] - theSurface.uBreakPoints[a];
        for (size_t b = 0; b < N; ++b) {
            const double hv = theSurface.vBreakPoints[b + 1] - theSurface.vBreakPoints[b];
            const std::array<double, 16>* aCoefficients[3] = { &theSurface.xCoefficients[a][b], &theSurface.yCoefficients[a][b],
                                                               &theSurface.zCoefficients[a][b] };
            double aPatch[3][4][4];
            for (int d = 0; d < 3; ++d) {
                double C[4][4];
                for (int i = 0; i < 4; ++i) {
                    for (int j = 0; j < 4; ++j) {
                        // Rescales the patch to [0, 1] in both directions: with u = hu * s, the
                        // coefficient of u^i is multiplied by hu^i. The power of u runs fastest in
                        // the list, so i = 2, j = 1 is entry 6; with hu = 2 and hv = 3 it is
                        // multiplied by 4 * 3 = 12.
                        C[i][j] = (*aCoefficients[d])[4 * j + i] * std::pow (hu, i) * std::pow (hv, j);
                        if (!std::isfinite (C[i][j])) {
                            return nullptr;
                        }
                    }
                }
                // Each pole is a weighted sum of the 16 scaled coefficients. For a term in s
                // alone, the second column of THE_B gives 0, 1/3, 2/3, 1, the Bezier poles of a
                // straight line.
                for (int p = 0; p < 4; ++p) {
                    for (int q = 0; q < 4; ++q) {
                        double aSum = 0.;
                        for (int i = 0; i < 4; ++i) {
                            for (int j = 0; j < 4; ++j) {
                                aSum += THE_B[p][i] * C[i][j] * THE_B[q][j];
                            }
                        }
                        aPatch[d][p][q] = aSum;
                    }
                }
            }
            for (int p = 0; p < 4; ++p) {
                for (int q = 0; q < 4; ++q) {
                    // Border poles are written by both neighbours: p = 3 of patch a and p = 0 of
                    // patch a + 1 share the row 3a + 3. The later patch's value stands.
                    aPoles[3 * a + p][3 * b + q] = gp_Pnt (aPatch[0][p][q], aPatch[1][p][q], aPatch[2][p][q]);
                }
            }
        }
    }
    Algo_MakeBSplineHelper::RealVector aUKnots (theSurface.uBreakPoints.begin(), theSurface.uBreakPoints.end());
    Algo_MakeBSplineHelper::RealVector aVKnots (theSurface.vBreakPoints.begin(), theSurface.vBreakPoints.end());
    // Multiplicity 3 at an inner break point lets the patches meet with C0 continuity, and 4 at
    // the ends clamps the surface to its outer poles. For two patches 4 + 3 + 4 = 11, which
    // matches 7 poles + degree 3 + 1.
    Algo_MakeBSplineHelper::IntVector  aUMults (aUKnots.size(), 3), aVMults (aVKnots.size(), 3);
    aUMults.front() = aUMults.back() = aVMults.front() = aVMults.back() = 4;
    return Algo_MakeBSplineHelper::MakeBSplineSurface (3, 3, aPoles, nullptr, aUKnots, aVKnots, aUMults, aVMults, -1., nullptr);
}

} // namespace

// Joins two converted curves by straight lines. Both curves must be bounded, and the direction
// flag decides how they are matched.
template <>
void IGESG_Driver<IGESSchema_RuledSurface>::Paste (const boost::intrusive_ptr<IGESSchema_RuledSurface>& theEntity,
                                                   IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&               aGen = *theContext.Generator();
    opencascade::handle<Geom_Curve> aCurves[2];
    const IGESSchema_EntityPtr      anEntities[2] = { theEntity->firstCurve, theEntity->secondCurve };
    for (int i = 0; i < 2; ++i) {
        // The holder lasts for one pass of the loop, so the curve itself is kept by the handle in
        // aCurves and the wrapper pointer must not be used after it.
        IGESGGeom_SurfaceResult aHolder;
        const BaseGGeom_Curve*  aCurve = IGESGGeom_SurfaceDrivers_Curve (anEntities[i], aGen, aHolder);
        if (!aCurve) {
            const std::string aText = "Failed to convert curve " + std::to_string (i + 1);
            aGen.AddFail (theEntity, aText.c_str());
            return;
        }
        aCurves[i] = aCurve->Curve();
        if (std::fabs (aCurves[i]->FirstParameter()) >= 1e100 || std::fabs (aCurves[i]->LastParameter()) >= 1e100) {
            const std::string aText = "Curve " + std::to_string (i + 1) + " converted to infinite curve. Cannot convert ruled surface";
            aGen.AddFail (theEntity, aText.c_str());
            return;
        }
    }
    if (theEntity->directionFlag == 1) {
        // With flag 1 the start of the first curve is joined to the end of the second. Reversed
        // returns a new curve, so the converted one, which others may hold, is left as it is.
        aCurves[1] = aCurves[1]->Reversed();
    }
    opencascade::handle<Geom_Surface> aSurface = MakeRuledSurface (aCurves[0], aCurves[1], { 0., 1. }, { 0., 1. });
    if (aSurface.IsNull()) {
        return;
    }
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aSurface), aGen.UnitCoef(), false);
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface);
    // Unconditional here, while the swept surfaces decide by whether their curve's
    // parameterisation was changed.
    aWrapper->SetPCurvesUnusable (true);
    IGESGGeom_SurfaceDrivers_Store (aWrapper, theResult, theContext, true);
}

template <>
void IGESG_Driver<IGESSchema_SplineSurface>::Paste (const boost::intrusive_ptr<IGESSchema_SplineSurface>& theEntity,
                                                    IGESGGeom_SurfaceResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2&                 aGen = *theContext.Generator();
    opencascade::handle<Geom_Surface> aSurface = IGESGGeom_SurfaceDrivers_Bicubic (*theEntity);
    // Null when the break points or coefficient rows are incomplete, when a value is not finite,
    // or when the kernel surface could not be built.
    if (aSurface.IsNull()) {
        return;
    }
    // The patch coefficients are raw file values, so the unit is applied here, after the poles
    // have been computed.
    IGESBase_TransformHelper::Transform (*theEntity, opencascade::handle<Geom_Geometry> (aSurface), aGen.UnitCoef(), true);
    IGESGGeom_SurfaceDrivers_Store (new BaseGGeom_Surface (aSurface), theResult, theContext, true);
}

} // namespace internal
} // namespace velto
