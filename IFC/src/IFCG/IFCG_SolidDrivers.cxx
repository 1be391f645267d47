// Swept solid and swept surface drivers: profiles swept into kernel solids,
// placed at their Position, and profile curves swept into surfaces.

#include <IFCG_Driver.hxx>

#include <IFCGGeom_Helper.hxx>
#include <IFCGGeom_Profile.hxx>
#include <IFCGTopo_Helper.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcDirection.hxx>
#include <IFCSchema_IfcExtrudedAreaSolid.hxx>
#include <IFCSchema_IfcAxis1Placement.hxx>
#include <IFCSchema_IfcBlock.hxx>
#include <IFCSchema_IfcProfileDef.hxx>
#include <IFCSchema_IfcRectangularPyramid.hxx>
#include <IFCSchema_IfcRevolvedAreaSolid.hxx>
#include <IFCSchema_IfcRightCircularCone.hxx>
#include <IFCSchema_IfcRightCircularCylinder.hxx>
#include <IFCSchema_IfcCurve.hxx>
#include <IFCSchema_IfcSurface.hxx>
#include <IFCSchema_IfcSurfaceCurveSweptAreaSolid.hxx>
#include <IFCSchema_IfcSurfaceOfLinearExtrusion.hxx>
#include <IFCSchema_IfcSurfaceOfRevolution.hxx>
#include <IFCGGeom_PCurveContext.hxx>
#include <IFCG_GeneratorContext.hxx>
#include <IFCG_SoundFaceMemo.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <gp_Lin.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <TopoDS_HShape.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace IFCG_SolidDriversLocal {

//! The converted profile of a swept solid, or null.
opencascade::handle<IFCGGeom_Profile> ConvertProfile (const boost::intrusive_ptr<IFCSchema_IfcProfileDef>& theProfile,
                                                      Base_GDriverContext&                                 theContext)
{
    // A missing profile and one that can't be converted end the same way, as a null handle, so
    // callers test once and report the failure in their own words.
    if (!theProfile) {
        return opencascade::handle<IFCGGeom_Profile>();
    }
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    // The flag Paste returns is not looked at here: the cast below decides alone. A result left
    // null and a result of some other kind than IFCGGeom_Profile both come out as null. Wrapping
    // the raw pointer in a second intrusive_ptr is sound because the reference count lives in the
    // object itself.
    theContext.Generator()->Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theProfile.get()), aResult, aBinder,
                                          theContext, true);
    return opencascade::handle<IFCGGeom_Profile>::DownCast (aResult);
}

//! theShape moved from the solid's own system to its Position; the
//! standard system without one.
TopoDS_Shape Place (const TopoDS_Shape& theShape, const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement3D>& thePosition,
                    const Base_GeneratorV2& theGenerator, const Base_HandledObject* theEntity)
{
    // A default gp_Ax2 is the standard frame: origin at zero, Z as main direction, X as X
    // direction. A solid without a Position therefore takes the early return below with no test of
    // its own.
    gp_Ax2 aPlacement;
    if (thePosition) {
        aPlacement = IFCGGeom_Helper::Convert3DPlacement (*thePosition, theGenerator.UnitCoef(),
                                                          IFCGGeom_Reporter (&theGenerator, theEntity));
    }
    // The tolerance is zero, so only an exactly standard frame is skipped. A Position that is off
    // by the last bit of rounding is still applied, and nothing is rounded away here.
    if (aPlacement.Location().XYZ().IsEqual (gp::Origin().XYZ(), 0.) && aPlacement.Direction().XYZ().IsEqual (gp::DZ().XYZ(), 0.)
        && aPlacement.XDirection().XYZ().IsEqual (gp::DX().XYZ(), 0.)) {
        // A location of the identity would still be one more level to compose.
        return theShape;
    }
    gp_Trsf aTrsf;
    // This takes coordinates given in the placement's frame to coordinates in the standard frame.
    // With a Position at (10, 0, 0) and unturned axes, the solid's own origin lands at (10, 0, 0).
    // Swapping the two arguments would give the inverse and move it to (-10, 0, 0).
    aTrsf.SetTransformation (gp_Ax3 (aPlacement), gp::XOY());
    // Without a copy, a rigid move becomes a location on the shape and the geometry underneath
    // stays shared with theShape. Code that edits that geometry in place would change both shapes.
    return BRepBuilderAPI_Transform (theShape, aTrsf, false).Shape();
}

//! The frame of a primitive: its Position, the standard frame without one.
gp_Ax2 PrimitiveFrame (const IFCSchema_IfcCsgPrimitive3D& thePrimitive, const Base_GeneratorV2& theGenerator)
{
    // The kernel's primitives take their frame as an argument, so they are built where they
    // belong. Their drivers must not call Place as well, or the Position would be applied twice.
    return thePrimitive.Position
             ? IFCGGeom_Helper::Convert3DPlacement (*thePrimitive.Position, theGenerator.UnitCoef(),
                                                    IFCGGeom_Reporter (&theGenerator, &thePrimitive))
             : gp_Ax2();
}

//! The curve a swept surface sweeps: the one curve of the outer contour, or
//! the contour joined into one B-spline curve (curves that do not touch the
//! chain are left out); null for an empty contour.
opencascade::handle<Geom_Curve> SweptCurve (const IFCGGeom_Profile& theProfile)
{
    const IFCGGeom_Profile::Contour& aCurves = theProfile.OuterContour();
    // A lone curve is returned as the very object the profile holds, not as a copy. Callers must
    // not change it in place, since the profile would change with it.
    if (aCurves.size() <= 1) {
        return aCurves.empty() ? opencascade::handle<Geom_Curve>() : aCurves.front();
    }
    GeomConvert_CompCurveToBSplineCurve aJoined (Convert_TgtThetaOver2);
    for (const opencascade::handle<Geom_Curve>& aCurve : aCurves) {
        opencascade::handle<Geom_BoundedCurve> aBounded = opencascade::handle<Geom_BoundedCurve>::DownCast (aCurve);
        // The joiner accepts bounded curves only, and the kernel's lines and circles are not of
        // that kind even when they are closed. Such a curve is wrapped in a trim over its own
        // whole range: a full circle becomes the trim from 0 to 2 pi.
        if (aBounded.IsNull()) {
            aBounded = new Geom_TrimmedCurve (aCurve, aCurve->FirstParameter(), aCurve->LastParameter());
        }
        // A curve joins the chain when one of its ends lies within 1e-7 of either end of the
        // chain, and it is turned round if it runs the other way. The `false` matters only for a
        // curve that fits both ends: it then goes in front.
        aJoined.Add (aBounded, 1e-7, false, true, 0);
    }
    return aJoined.BSplineCurve();
}

//! The transformation from the frame of an optional Position to its parent.
gp_Trsf PositionTrsf (const boost::intrusive_ptr<IFCSchema_IfcAxis2Placement3D>& thePosition,
                      const Base_GeneratorV2& theGenerator, const Base_HandledObject* theEntity)
{
    // A new gp_Trsf is the identity, so without a Position the callers' Transform leaves the
    // surface where it is. Place does the like for shapes; this one serves geometry, which is
    // transformed directly and carries no location.
    gp_Trsf aTrsf;
    if (thePosition) {
        aTrsf.SetTransformation (gp_Ax3 (IFCGGeom_Helper::Convert3DPlacement (*thePosition, theGenerator.UnitCoef(),
                                                                               IFCGGeom_Reporter (&theGenerator, theEntity))),
                                 gp::XOY());
    }
    return aTrsf;
}

//! Whether the kernel's prism of theFace along theVector is sound as it is
//! built: a face on a plane, of straight edges and circular arcs only, that
//! the kernel's own check finds valid (its wires closed, simple, crossing
//! neither each other nor the outer one, the holes inside it), swept out of
//! its plane. Such a prism is what most curved beams and bolts are; the
//! healing would walk all its faces to leave it as it is. False for a face
//! of straight edges only: the check of polyhedra costs less than the
//! kernel's and finds its prism sound.
//! The check of the face of theProfile, which no extrusion changes, is
//! asked of theMemo first and kept there.
bool IsSoundPrismFace (const TopoDS_Face& theFace, const gp_Vec& theVector, const Base_HandledObject* theProfile, IFCG_SoundFaceMemo* theMemo)
{
    bool hasArc = false;
    const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (theFace));
    // The plane's axis has unit length, so the dot product is the height the sweep gains above the
    // plane. A vector of length 3 that leans 30 degrees out of the plane gains 1.5; one lying in
    // the plane gains 0 and would make a flat body. This test depends on the extrusion, not on the
    // profile alone, so it has to come before the memo is asked and its outcome must not be stored
    // there.
    if (aPlane.IsNull() || std::abs (gp_Vec (aPlane->Axis().Direction()).Dot (theVector)) <= Precision::Confusion()) {
        return false;
    }
    bool isSound = false;
    // Find tells whether there is an entry and puts the stored answer in isSound. Both answers
    // count as hits, so a profile known to be unfit also skips the walk over its edges and the
    // kernel's check.
    if (theMemo && theProfile && theMemo->Find (theProfile, isSound)) {
        return isSound;
    }
    for (TopExp_Explorer anEdges (theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        double aFirst = 0., aLast = 0.;
        opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges.Current()), aFirst, aLast);
        // A trim counts as the curve it trims, so an arc is recognised by its circle and a segment
        // by its line. The loop goes on through trims nested in one another.
        while (!aCurve.IsNull() && aCurve->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
            aCurve = opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)->BasisCurve();
        }
        const bool isArc = !aCurve.IsNull() && aCurve->DynamicType() == STANDARD_TYPE (Geom_Circle);
        // The types are compared exactly, so ellipses, B-splines and edges without a 3D curve all
        // end here. This way out leaves no entry in the memo: another solid of the same profile
        // walks the edges again, up to the first such edge.
        if (!isArc && (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line))) {
            return false;
        }
        hasArc = hasArc || isArc;
    }
    // The order of the two operands saves time: a face of straight edges only never reaches the
    // kernel's check, which is the costly part. Its answer is false and is stored like the others.
    isSound = hasArc && BRepCheck_Analyzer (theFace, true).IsValid();
    if (theMemo && theProfile) {
        theMemo->Store (theProfile, isSound);
    }
    return isSound;
}

//! How far short of a full turn an angle of revolution still is one: the
//! rounding of 2 pi to six decimals (6.283185) and finer.
const double THE_TURN_ROUNDING = 1e-6;

//! Whether theFace turned about theAxis by theAngle, short of a full turn,
//! is a full turn as files write it: short of it by the rounding of 2 pi
//! (THE_TURN_ROUNDING) or leaving a slit between the revolution's ends
//! narrower, at the profile's farthest point from the axis, than the
//! booleans' fuzzy value, which joins its sides. Turned short, the ends
//! stand a hair apart, and the kernel's cut of an opening across that
//! slit took nothing, without a word. No design leaves a slit so thin.
bool IsFullTurn (const TopoDS_Face& theFace, const gp_Ax1& theAxis, double theAngle)
{
    const double aShort = 2. * M_PI - std::abs (theAngle);
    // An angle that is already a full turn, or above it by rounding, needs no closing, and the
    // caller keeps it as it is. Written as a negation, the test also turns away a NaN, for which
    // every comparison is false.
    if (!(aShort > 0.)) {
        return false;
    }
    // The angle 6.283185 is short of 2 pi by about 3.1e-7 and so counts as full whatever the size
    // of the profile. The box is needed only for larger gaps.
    if (aShort <= THE_TURN_ROUNDING) {
        return true;
    }
    Bnd_Box aBox;
    // The box is taken from the geometry and not from a triangulation, so the answer doesn't
    // depend on whether the face has been meshed. An empty box gives no distance to measure, and
    // the angle is then left alone.
    BRepBndLib::Add (theFace, aBox, false);
    if (aBox.IsVoid()) {
        return false;
    }
    // A corner of the profile's box lies at least as far from the axis as
    // any point of the profile.
    double aMin[3], aMax[3];
    aBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    const gp_Lin aLine (theAxis);
    double       aFarthest = 0.;
    for (int aCorner = 0; aCorner < 8; ++aCorner) {
        // The three bits of aCorner choose the low or high bound for x, y and z. Corner 5, binary
        // 101, is high x, low y, high z; counting from 0 to 7 visits each corner once.
        const gp_Pnt aPoint ((aCorner & 1) ? aMax[0] : aMin[0], (aCorner & 2) ? aMax[1] : aMin[1], (aCorner & 4) ? aMax[2] : aMin[2]);
        aFarthest = std::max (aFarthest, aLine.Distance (aPoint));
    }
    // Missing angle times radius is the width of the slit where it is widest: 1e-5 radians at a
    // distance of 2 leaves 2e-5. As the corners can only overstate the distance, an error here
    // keeps a narrow slit open and never closes one wider than the fuzzy value.
    return aShort * aFarthest <= IFCGTopo_Helper::FuzzyValue();
}

} // namespace IFCG_SolidDriversLocal

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcExtrudedAreaSolid>::Paste (const boost::intrusive_ptr<IFCSchema_IfcExtrudedAreaSolid>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<IFCGGeom_Profile> aProfile =
        IFCG_SolidDriversLocal::ConvertProfile (theEntity->SweptArea, theContext);
    if (aProfile.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert profile for extruded area solid");
        return;
    }
    // The file's length is scaled once, here. The direction used later is a unit vector, so aDepth
    // is also the true length of the sweep: a Depth of 3000 with a coefficient of 0.001 sweeps 3.
    const double aDepth = theEntity->Depth * aGenerator.UnitCoef();
    if (!std::isfinite (aDepth)) {
        aGenerator.AddFail (theEntity, "Extruded area solid has a non-finite depth");
        return;
    }
    // When CheckLengths refuses the depth, the driver leaves without a message of its own and
    // theResult stays untouched. The non-finite case was dealt with above, under its own message.
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Extruded area solid", {aDepth})) {
        return;
    }
    const TopoDS_Face aFace = IFCGTopo_Helper::MakeSweepFaceFromProfile (*aProfile);
    if (aFace.IsNull()) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return;
    }
    const IFCGGeom_Reporter aReporter (&aGenerator, theEntity.get());
    // The Z axis stands in twice: for an absent direction, and as the fallback handed to the
    // conversion. Either way it is the Z axis of the solid's own system, because Place turns the
    // finished prism afterwards.
    const gp_Dir aDirection = theEntity->ExtrudedDirection
                            ? IFCGGeom_Helper::Convert3DDirection (*theEntity->ExtrudedDirection, gp::DZ(), aReporter)
                            : gp::DZ();
    const gp_Vec aVector = gp_Vec (aDirection) * aDepth;
    // The flags say not to copy the face, so the prism shares its geometry, and to use canonical
    // surfaces where possible: a straight edge sweeps a plane and an arc swept along the plane's
    // normal a cylinder, in place of general extrusion surfaces.
    BRepPrimAPI_MakePrism aPrism (aFace, aVector, false, true);
    if (!aPrism.IsDone()) {
        aGenerator.AddFail (theEntity, "Failed to construct the extruded area solid");
        return;
    }
    // A prism with arcs would otherwise go through the whole healing.
    if (IFCG_GeneratorContext* aContext = dynamic_cast<IFCG_GeneratorContext*> (aGenerator.Context().get())) {
        // The face and vector are the ones the prism was made from, and the profile entity is the
        // memo's key. Solids that share one SweptArea thus share one check, whatever their depths.
        if (IFCG_SolidDriversLocal::IsSoundPrismFace (aFace, aVector, theEntity->SweptArea.get(), aContext->SoundFaceMemo())) {
            aContext->NoteBuiltSound (aPrism.Shape());
        }
    }
    theResult = new TopoDS_HShape (
        IFCG_SolidDriversLocal::Place (aPrism.Shape(), theEntity->Position, aGenerator, theEntity.get()));
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcRevolvedAreaSolid>::Paste (const boost::intrusive_ptr<IFCSchema_IfcRevolvedAreaSolid>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<IFCGGeom_Profile> aProfile =
        IFCG_SolidDriversLocal::ConvertProfile (theEntity->SweptArea, theContext);
    if (aProfile.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert the profile for revolved area solid");
        return;
    }
    // Converted to radians first, since every limit below is stated in terms of 2 pi. An Angle of
    // 360 in degrees becomes 2 pi.
    double anAngle = theEntity->Angle * aGenerator.AngleCoef();
    if (!std::isfinite (anAngle)) {
        aGenerator.AddFail (theEntity, "Solid has a non-finite dimension");
        return;
    }
    // The slack of 1e-12 is relative, about 6e-12 radians at a full turn. It lets an angle such as
    // 360 degrees, which may land a bit above 2 pi after the multiplication, pass without a
    // warning.
    if (std::abs (anAngle) > 2. * M_PI * (1. + 1e-12)) {
        // Turns beyond the full one sweep nothing new, and the kernel's
        // revolution of such an angle does not end.
        aGenerator.AddWarning (theEntity, "Revolved area solid turns by more than a full turn: the full turn is used");
        // The sign carries the sense of rotation and is kept: -7 becomes -2 pi, not 2 pi.
        anAngle = std::copysign (2. * M_PI, anAngle);
    }
    const TopoDS_Face aFace = IFCGTopo_Helper::MakeSweepFaceFromProfile (*aProfile);
    if (aFace.IsNull()) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return;
    }
    const IFCGGeom_Reporter aReporter (&aGenerator, theEntity.get());
    // The axis is read in the solid's own system, the same one the profile's face lies in. Both
    // are moved together by Place at the end, so the axis must not be placed here.
    const gp_Ax1 anAxis = theEntity->Axis ? IFCGGeom_Helper::ConvertAxis1Placement (*theEntity->Axis, aGenerator.UnitCoef(), aReporter)
                                          : gp_Ax1 (gp::Origin(), gp::DZ());
    // This has to wait until both face and axis are known, because the width of the slit depends
    // on how far the profile reaches from the axis. It also relies on the limit above: the angle
    // is by now no more than a full turn, give or take rounding.
    if (IFCG_SolidDriversLocal::IsFullTurn (aFace, anAxis, anAngle)) {
        anAngle = std::copysign (2. * M_PI, anAngle);
    }
    // A full turn closes on itself and gets no end faces, while a shorter one is capped by the
    // profile at both ends. That is why the angle must be settled before this call.
    BRepPrimAPI_MakeRevol aRevolution (aFace, anAxis, anAngle, false);
    if (!aRevolution.IsDone()) {
        aGenerator.AddFail (theEntity, "Failed to construct the revolved area solid");
        return;
    }
    theResult = new TopoDS_HShape (
        IFCG_SolidDriversLocal::Place (aRevolution.Shape(), theEntity->Position, aGenerator, theEntity.get()));
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcBlock>::Paste (const boost::intrusive_ptr<IFCSchema_IfcBlock>& theEntity,
                                             opencascade::handle<Standard_Transient>&      theResult,
                                             Base_GDriverContext&                          theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double c = aGenerator.UnitCoef();
    const double dx = theEntity->XLength * c, dy = theEntity->YLength * c, dz = theEntity->ZLength * c;
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Solid", {dx, dy, dz})) {
        return;
    }
    // The box has one corner at the frame's location and grows along its positive axes; it is not
    // centred. Lengths 4, 2 and 3 fill 0 to 4, 0 to 2 and 0 to 3 in that frame.
    BRepPrimAPI_MakeBox aBox (IFCG_SolidDriversLocal::PrimitiveFrame (*theEntity, aGenerator), dx, dy, dz);
    theResult = new TopoDS_HShape (aBox.Shape());
}

// The pyramid is a wedge whose top has shrunk to a point above the middle of its base. One corner
// of the base lies at the frame's location, as with the block.
template <>
void IFCG_Driver<IFCSchema_IfcRectangularPyramid>::Paste (const boost::intrusive_ptr<IFCSchema_IfcRectangularPyramid>& theEntity,
                                                          opencascade::handle<Standard_Transient>& theResult,
                                                          Base_GDriverContext&                     theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double c = aGenerator.UnitCoef();
    const double x = theEntity->XLength * c, y = theEntity->YLength * c, h = theEntity->Height * c;
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Solid", {x, y, h})) {
        return;
    }
    // The kernel's wedge rises along its own Y axis.
    const gp_Ax2 aFrame = IFCG_SolidDriversLocal::PrimitiveFrame (*theEntity, aGenerator);
    // The second argument is the new Z axis and the third the new X axis, so the wedge's Z is the
    // frame's X and its X is the frame's Y. Its Y, being Z cross X, is then the frame's own Z, and
    // the height rises where it should.
    const gp_Ax2 aWedgeFrame (aFrame.Location(), aFrame.XDirection(), aFrame.YDirection());
    // The sizes follow the turned axes: y along the wedge's X, h along its Y, x along its Z. The
    // last four values bound the top face, and equal minimum and maximum make it a point. With
    // XLength 4, YLength 2 and Height 3 the apex stands at (2, 1, 3) in the primitive's frame.
    BRepPrimAPI_MakeWedge aWedge (aWedgeFrame, y, h, x, 0.5 * y, 0.5 * x, 0.5 * y, 0.5 * x);
    theResult = new TopoDS_HShape (aWedge.Shape());
}

// The base circle is centred on the frame's location and the cone rises along the frame's Z. The
// top radius of 0 makes it end in an apex and not in a second flat face.
template <>
void IFCG_Driver<IFCSchema_IfcRightCircularCone>::Paste (const boost::intrusive_ptr<IFCSchema_IfcRightCircularCone>& theEntity,
                                                         opencascade::handle<Standard_Transient>& theResult,
                                                         Base_GDriverContext&                     theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double c = aGenerator.UnitCoef();
    const double r = theEntity->BottomRadius * c, h = theEntity->Height * c;
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Solid", {r, h})) {
        return;
    }
    BRepPrimAPI_MakeCone aCone (IFCG_SolidDriversLocal::PrimitiveFrame (*theEntity, aGenerator), r, 0., h);
    theResult = new TopoDS_HShape (aCone.Shape());
}

// Centred like the cone: the axis is the frame's Z through its location, and the body spans 0 to h
// along it.
template <>
void IFCG_Driver<IFCSchema_IfcRightCircularCylinder>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcRightCircularCylinder>& theEntity,
    opencascade::handle<Standard_Transient>&                       theResult,
    Base_GDriverContext&                                           theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const double c = aGenerator.UnitCoef();
    const double r = theEntity->Radius * c, h = theEntity->Height * c;
    if (!IFCGGeom_Helper::CheckLengths (aGenerator, theEntity.get(), "Solid", {r, h})) {
        return;
    }
    BRepPrimAPI_MakeCylinder aCylinder (IFCG_SolidDriversLocal::PrimitiveFrame (*theEntity, aGenerator), r, h);
    theResult = new TopoDS_HShape (aCylinder.Shape());
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcSurfaceOfLinearExtrusion>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcSurfaceOfLinearExtrusion>& theEntity,
    opencascade::handle<Standard_Transient>&                          theResult,
    Base_GDriverContext&                                              theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<IFCGGeom_Profile> aProfile = IFCG_SolidDriversLocal::ConvertProfile (theEntity->SweptCurve, theContext);
    if (aProfile.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert profile for surface of extrusion");
        return;
    }
    // The kernel sweeps a single curve into a surface, so a contour of several pieces has to
    // become one curve first. Null here means the outer contour was empty or gave no joined curve.
    const opencascade::handle<Geom_Curve> aCurve = IFCG_SolidDriversLocal::SweptCurve (*aProfile);
    if (aCurve.IsNull()) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return;
    }
    const double aDepth = theEntity->Depth * aGenerator.UnitCoef();
    if (!std::isfinite (aDepth)) {
        aGenerator.AddFail (theEntity, "Surface of extrusion has a non-finite depth");
        return;
    }
    const gp_Dir aDirection = theEntity->ExtrudedDirection
                            ? IFCGGeom_Helper::Convert3DDirection (*theEntity->ExtrudedDirection, gp::DZ(),
                                                                   IFCGGeom_Reporter (&aGenerator, theEntity.get()))
                            : gp::DZ();
    // The surface has no bounds along the direction, and its own v is a plain length along a unit
    // vector. Depth therefore doesn't limit it but is handed on beside it: with a depth of 4, the
    // file's v of 0.5 is the kernel's 2.
    const opencascade::handle<Geom_Surface> aSurface = new Geom_SurfaceOfLinearExtrusion (aCurve, aDirection);
    // The surface keeps its own copy of the curve, so this move does not reach back into the
    // profile. Curve and direction are both in the Position's frame and go together.
    aSurface->Transform (IFCG_SolidDriversLocal::PositionTrsf (theEntity->Position, aGenerator, theEntity.get()));
    // The file's v runs from 0 to 1 along the whole extrusion vector.
    theResult = new BaseGGeom_Surface (aSurface, 1., aDepth);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcSurfaceOfRevolution>::Paste (const boost::intrusive_ptr<IFCSchema_IfcSurfaceOfRevolution>& theEntity,
                                                           opencascade::handle<Standard_Transient>& theResult,
                                                           Base_GDriverContext&                     theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<IFCGGeom_Profile> aProfile = IFCG_SolidDriversLocal::ConvertProfile (theEntity->SweptCurve, theContext);
    if (aProfile.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert profile for surface of revolution");
        return;
    }
    const opencascade::handle<Geom_Curve> aCurve = IFCG_SolidDriversLocal::SweptCurve (*aProfile);
    if (aCurve.IsNull()) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return;
    }
    // Read in the Position's frame like the swept curve, with that frame's Z axis as the default.
    // The Transform below then carries axis and curve along as one.
    const gp_Ax1 anAxis = theEntity->AxisPosition
                        ? IFCGGeom_Helper::ConvertAxis1Placement (*theEntity->AxisPosition, aGenerator.UnitCoef(),
                                                                  IFCGGeom_Reporter (&aGenerator, theEntity.get()))
                        : gp::OZ();
    const opencascade::handle<Geom_Surface> aSurface = new Geom_SurfaceOfRevolution (aCurve, anAxis);
    aSurface->Transform (IFCG_SolidDriversLocal::PositionTrsf (theEntity->Position, aGenerator, theEntity.get()));
    // Unlike the extrusion there is no depth to scale by: both factors are 1 and the parameters
    // pass unchanged.
    theResult = new BaseGGeom_Surface (aSurface, 1., 1.);
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcSurfaceCurveSweptAreaSolid>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcSurfaceCurveSweptAreaSolid>& theEntity,
    opencascade::handle<Standard_Transient>&                            theResult,
    Base_GDriverContext&                                                theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<IFCGGeom_Profile> aProfile = IFCG_SolidDriversLocal::ConvertProfile (theEntity->SweptArea, theContext);
    if (aProfile.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert the profile for surface curve swept area solid");
        return;
    }
    // A wire is made here and not a face, because the pipe below takes wires as sections and
    // builds the end caps itself when it is made solid.
    const TopoDS_Wire aProfileWire = IFCGTopo_Helper::MakeWireFromCompositeCurve (aProfile->OuterContour());
    if (aProfileWire.IsNull()) {
        aGenerator.AddFail (theEntity, "Profile has no curves");
        return;
    }
    opencascade::handle<Standard_Transient> aConverted;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    // The pointer is null if the entity has no surface, if its conversion fails, or if the result
    // is of another kind; the test on aSurface below catches all three. It points into aConverted,
    // which has to stay alive and unchanged while aSupport is used, so the directrix gets a handle
    // of its own.
    const BaseGGeom_Surface* aSupport =
        theEntity->ReferenceSurface
                && aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theEntity->ReferenceSurface.get()), aConverted,
                                            aBinder, theContext, true)
            ? dynamic_cast<const BaseGGeom_Surface*> (aConverted.get())
            : nullptr;
    const opencascade::handle<Geom_Surface> aSurface = aSupport ? aSupport->Surface() : opencascade::handle<Geom_Surface>();
    if (aSurface.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert the spine support for surface curve swept area solid");
        return;
    }
    // The parameters are used as written, with no unit coefficient, since they are positions along
    // the directrix and not lengths.
    const double aStart = theEntity->StartParam, anEnd = theEntity->EndParam;
    if (!std::isfinite (aStart) || !std::isfinite (anEnd)) {
        aGenerator.AddFail (theEntity, "Surface curve swept area solid has a non-finite parameter");
        return;
    }
    // The face covers the natural range of the surface. It is needed twice: to read the spine's
    // first edge in the surface's parameters, and as the support that steers the pipe.
    const TopoDS_Face aSupportFace = BRepBuilderAPI_MakeFace (aSurface, 1e-7).Face();

    // The directrix in the support's parameter space: the spine's edges lie on it.
    IFCGGeom_PCurveContext aPCurveContext (&aGenerator, aSupport->myUScale, aSupport->myVScale);
    opencascade::handle<Standard_Transient> aDirectrix;
    // The directrix is converted in aPCurveContext and not in theContext, so that it comes back as
    // 2D curves scaled to match this surface. A result of any other kind passes this test and is
    // turned down further below.
    if (!theEntity->Directrix
        || !aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (theEntity->Directrix.get()), aDirectrix, aBinder,
                                     aPCurveContext, true)) {
        aGenerator.AddFail (theEntity, "Failed to convert the spine for surface curve swept area solid");
        return;
    }
    BRepBuilderAPI_MakeWire aSpineMaker;
    // Adds one piece of the spine, given by a curve in the surface's parameters and its range.
    // False means that no edge could be made; whether the edge also joined the wire shows only in
    // aSpineMaker.IsDone() afterwards.
    auto anAddEdge = [&] (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast) {
        BRepBuilderAPI_MakeEdge anEdge (theCurve, aSurface, theFirst, theLast);
        if (!anEdge.IsDone()) {
            return false;
        }
        // An edge made from a 2D curve and a surface has no 3D curve yet. One is worked out here
        // to within 1e-5, before the edge goes into the wire.
        BRepLib::BuildCurve3d (anEdge.Edge(), 1e-5, GeomAbs_C1, 14, 0);
        aSpineMaker.Add (anEdge.Edge());
        return true;
    };
    // The flag starts as false so that a directrix converted to neither of the two kinds below
    // ends in the failure message.
    bool isSpineMade = false;
    if (const BaseGGeom_PCurve* aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (aDirectrix.get())) {
        isSpineMade = !aPCurve->Curve().IsNull() && anAddEdge (aPCurve->Curve(), aStart, anEnd);
    } else if (const TColGeom2d_HArray1OfCurve* aList = dynamic_cast<const TColGeom2d_HArray1OfCurve*> (aDirectrix.get())) {
        // Every segment past the start is taken from the start parameter on.
        double aSum = 0.;
        isSpineMade = true;
        // The first piece that yields no edge stops the loop and fails the whole spine, so no
        // sweep is made along part of a path.
        for (Standard_Integer i = aList->Lower(); i <= aList->Upper() && isSpineMade; ++i) {
            const opencascade::handle<Geom2d_Curve>& aCurve = aList->Value (i);
            aSum += aCurve->LastParameter() - aCurve->FirstParameter();
            if (aSum > aStart) {
                isSpineMade = anAddEdge (aCurve, aStart, aCurve->LastParameter());
            }
        }
    }
    // Both conditions are needed. Pieces that don't connect leave the maker not done though each
    // edge was made, and so does a list from which no piece was taken.
    if (!isSpineMade || !aSpineMaker.IsDone()) {
        aGenerator.AddFail (theEntity, "Failed to convert the spine for surface curve swept area solid");
        return;
    }
    // The profile's frame must come from this wire and not from the maker's, because this is the
    // one the pipe follows and its first edge is where the sweep begins.
    const TopoDS_Wire aSpine = IFCGTopo_Helper::ConnectWire (aSpineMaker.Wire(), true);
    TopoDS_Iterator aFirstEdge (aSpine);
    if (!aFirstEdge.More()) {
        aGenerator.AddFail (theEntity, "Failed to convert the spine for surface curve swept area solid");
        return;
    }

    // The profile stands square to the spine's start with its X axis along
    // the part of the surface normal square to the tangent.
    const TopoDS_Edge&         anEdge = TopoDS::Edge (aFirstEdge.Value());
    // anEdge refers to the shape held by aFirstEdge, so the iterator must not be advanced or go
    // out of scope while the frame is being worked out.
    const BRepAdaptor_Curve2d  aCurve2d (anEdge, aSupportFace);
    const gp_Pnt2d             aUV = aCurve2d.Value (aCurve2d.FirstParameter());
    const BRepAdaptor_Surface  aSurfaceAdaptor (aSupportFace);
    gp_Pnt                     aP;
    gp_Vec                     aDu, aDv;
    // The two derivatives span the tangent plane at the spine's start, and their cross product
    // below gives the normal. aP is the same start point in space and becomes the origin of the
    // profile's frame.
    aSurfaceAdaptor.D1 (aUV.X(), aUV.Y(), aP, aDu, aDv);
    const BRepAdaptor_Curve anEdgeOnFace (anEdge, aSupportFace);
    gp_Pnt                  anOrigin;
    gp_Vec                  aTangent;
    // With the face given, the adaptor goes through the 2D curve and the surface, not through the
    // approximated 3D curve. The tangent thus belongs to the surface as exactly as the derivatives
    // above.
    anEdgeOnFace.D1 (anEdgeOnFace.FirstParameter(), anOrigin, aTangent);
    const gp_Vec aNormal = aDu.Crossed (aDv);
    // The normal vanishes where the surface's parameters collapse, as at the apex of a cone, and
    // the tangent where the curve stands still. Neither can be normalized, so there is no frame to
    // put the profile in.
    if (aNormal.Magnitude() <= gp::Resolution() || aTangent.Magnitude() <= gp::Resolution()) {
        aGenerator.AddFail (theEntity, "Failed to build a surface curve swept area solid");
        return;
    }
    const gp_Vec T = aTangent.Normalized();
    // T x (N x T) is N less its part along T. For T = (1, 0, 0) and N = (0, 0, 1), N x T is (0, 1,
    // 0) and X comes out as (0, 0, 1), which is N itself. The order of the factors matters:
    // reversing one product would turn the profile upside down.
    const gp_Vec X = T.Crossed (aNormal.Normalized().Crossed (T));
    // X is zero only if the normal runs along the tangent; gp_Dir would throw on it.
    if (X.Magnitude() <= gp::Resolution()) {
        aGenerator.AddFail (theEntity, "Failed to build a surface curve swept area solid");
        return;
    }
    gp_Trsf aToFrame;
    // The profile's Z goes to the tangent and its X to X, with its origin on the spine's start.
    // Coordinates in the profile's plane are thus offsets from the spine.
    aToFrame.SetTransformation (gp_Ax3 (aP, gp_Dir (T), gp_Dir (X)), gp::XOY());
    const TopoDS_Shape aPlacedProfile = BRepBuilderAPI_Transform (aProfileWire, aToFrame, false).Shape();

    BRepOffsetAPI_MakePipeShell aPipe (aSpine);
    // Both flags are off: the pipe neither shifts the profile to touch the spine nor turns it
    // square to it. The transformation above has done the placing, and a correction here would
    // undo a deliberate offset.
    aPipe.Add (aPlacedProfile, false, false);
    aPipe.SetTransitionMode (BRepBuilderAPI_RightCorner);
    // The surface's normal now guides the profile's turn along the whole spine, in keeping with
    // the frame at its start. It needs the spine's edges to have curves on this very surface,
    // which is why they were built from 2D curves. The mode has to be set before Build.
    if (!aPipe.SetMode (aSupportFace)) {
        aGenerator.AddFail (theEntity, "Failed to build a surface curve swept area solid");
        return;
    }
    aPipe.Build();
    // Build gives only the swept shell; MakeSolid closes it with end faces and needs a finished
    // shell, hence the order. It returns false when the result can't be closed, for example with
    // an open profile.
    if (!aPipe.IsDone() || !aPipe.MakeSolid()) {
        aGenerator.AddFail (theEntity, "Failed to build a surface curve swept area solid");
        return;
    }
    // Placed by its Position like every other swept solid.
    theResult = new TopoDS_HShape (IFCG_SolidDriversLocal::Place (aPipe.Shape(), theEntity->Position, aGenerator, theEntity.get()));
}

} // namespace internal
} // namespace velto
