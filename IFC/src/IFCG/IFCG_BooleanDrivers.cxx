// Surfaces, half spaces and boolean results: the second operand of a
// boolean is sized by the box of its first.

#include <IFCG_BooleanMemo.hxx>
#include <IFCG_Driver.hxx>
#include <IFCG_GeneratorContext.hxx>
#include <IFCG_DriverApplier.hxx>
#include <IFCG_Helper.hxx>

#include <IFCGGeom_Helper.hxx>
#include <IFCGTopo_HalfSpaceCreationContext.hxx>
#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_PlanarClip.hxx>
#include <IFCGTopo_PrismCut.hxx>

#include <Algo_Shape.hxx>
#include <BaseGGeom_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcBooleanResult.hxx>
#include <IFCSchema_IfcBoundedCurve.hxx>
#include <IFCSchema_IfcCsgPrimitive3D.hxx>
#include <IFCSchema_IfcManifoldSolidBrep.hxx>
#include <IFCSchema_IfcPlane.hxx>
#include <IFCSchema_IfcPolygonalBoundedHalfSpace.hxx>
#include <IFCSchema_IfcSolidModel.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Iterator.hxx>
#include <BRep_Builder.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib_MakePolygon.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <ElCLib.hxx>
#include <GeomAPI.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Plane.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <string>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace IFCG_BooleanDriversLocal {

//! Keeps theFirst operand of theResult's boolean as its result, with a
//! warning on theEntity that its second operand theSecond theWhat.
void KeepFirst (Base_GeneratorV2& theGenerator, const Base_HandledObject* theEntity, const Base_HandledObject* theSecond, const char* theWhat,
                const TopoDS_Shape& theFirst, opencascade::handle<Standard_Transient>& theResult)
{
    const auto*       aNumbers = dynamic_cast<const IFCG_GeneratorContext*> (theGenerator.Context().get());
    const std::string aText = "The second operand #" + std::to_string (aNumbers ? aNumbers->Number (theSecond) : 0)
                            + " of the boolean result #" + std::to_string (aNumbers ? aNumbers->Number (theEntity) : 0) + " " + theWhat
                            + ": the first operand is kept as it is";
    theGenerator.AddWarning (boost::intrusive_ptr<Base_HandledObject> (const_cast<Base_HandledObject*> (theEntity)), aText.c_str());
    theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (theFirst));
}

//! Twice the fuzzy value of the boolean operations: shapes this far apart
//! do not touch for them.
const double THE_DISJOINT_GAP = 0.02;

//! The converted result of theEntity, null when it failed.
opencascade::handle<Standard_Transient> Convert (const Base_HandledObject* theEntity, Base_GDriverContext& theContext)
{
    opencascade::handle<Standard_Transient> aResult;
    if (theEntity) {
        boost::intrusive_ptr<Base_Binder> aBinder;
        theContext.Generator()->Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (const_cast<Base_HandledObject*> (theEntity)),
                                              aResult, aBinder, theContext, true);
    }
    return aResult;
}

//! The converted second operand of a boolean. A half space is sized by the
//! box of the operand it clips, so one that two booleans share is made for
//! each of them: the memo would hand the second the first one's, too small
//! to reach its body.
opencascade::handle<Standard_Transient> ConvertOperand (const Base_HandledObject* theEntity, IFCGTopo_HalfSpaceCreationContext& theContext)
{
    if (!dynamic_cast<const IFCSchema_IfcHalfSpaceSolid*> (theEntity)) {
        return Convert (theEntity, theContext);
    }
    opencascade::handle<Standard_Transient> aResult;
    IFCG_DriverApplier() (boost::intrusive_ptr<Base_HandledObject> (const_cast<Base_HandledObject*> (theEntity)), aResult, theContext);
    return aResult;
}

TopoDS_Shape ShapeOf (const opencascade::handle<Standard_Transient>& theResult)
{
    const TopoDS_HShape* aShape = dynamic_cast<const TopoDS_HShape*> (theResult.get());
    return aShape ? aShape->Shape() : TopoDS_Shape();
}

//! True for a converted shape that holds nothing, what a boolean leaves of
//! an operand that its clips took whole: its box is void, and no solid
//! sized by it can be built.
bool IsEmpty (const TopoDS_Shape& theShape)
{
    return !theShape.IsNull() && !TopExp_Explorer (theShape, TopAbs_VERTEX).More();
}

//! The result of a boolean that leaves nothing.
opencascade::handle<Standard_Transient> EmptyResult()
{
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    return new TopoDS_HShape (aCompound);
}

//! True when theContext sizes a half space by an operand that holds
//! nothing: of it the half space has nothing to take, and a solid sized
//! by a void box would be a point.
bool IsSizedByNothing (const Base_GDriverContext& theContext)
{
    const IFCGTopo_HalfSpaceCreationContext* aContext = dynamic_cast<const IFCGTopo_HalfSpaceCreationContext*> (&theContext);
    return aContext && aContext->Box().IsVoid();
}

//! True when nothing sizes theHalfSpace: an item of a body on its own or
//! the first operand of a boolean, which no boolean's box reaches. Such a
//! half space is no finite solid; said so, naming it, it gives nothing.
bool IsSizedByNoBody (const IFCSchema_IfcHalfSpaceSolid& theHalfSpace, const char* theKind, Base_GDriverContext& theContext)
{
    if (dynamic_cast<const IFCGTopo_HalfSpaceCreationContext*> (&theContext)) {
        return false;
    }
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const auto*       aNumbers = dynamic_cast<const IFCG_GeneratorContext*> (aGenerator.Context().get());
    const std::string aText = std::string ("The ") + theKind + " #" + std::to_string (aNumbers ? aNumbers->Number (&theHalfSpace) : 0)
                            + " has no body to bound it: it is no finite solid and is left out";
    aGenerator.AddWarning (boost::intrusive_ptr<Base_HandledObject> (const_cast<IFCSchema_IfcHalfSpaceSolid*> (&theHalfSpace)), aText.c_str());
    return true;
}

//! The base plane of a half space, null when it did not convert to a plane.
opencascade::handle<Geom_Plane> BasePlane (const IFCSchema_IfcHalfSpaceSolid& theHalfSpace, Base_GDriverContext& theContext)
{
    const BaseGGeom_Surface* aSurface = dynamic_cast<const BaseGGeom_Surface*> (Convert (theHalfSpace.BaseSurface.get(), theContext).get());
    return aSurface ? opencascade::handle<Geom_Plane>::DownCast (aSurface->Surface()) : opencascade::handle<Geom_Plane>();
}

//! The direction a polygonal bounded half space extends from its base plane
//! of normal theNormal, given the direction theAxis of its boundary's frame.
gp_Dir PrismDirection (const gp_Dir& theAxis, const gp_Dir& theNormal, bool theAgreement)
{
    gp_Dir aDirection = theAxis;
    if ((theNormal.Dot (theAxis) > 0.) != !theAgreement) {
        aDirection.Reverse();
    }
    return aDirection;
}

//! How far along theDirection the prism of a polygonal bounded half space
//! on thePlane runs from the plane to hold all it may take from a body in
//! theBox: as deep as the box is along the plane's normal, and farther
//! where that leaves a corner of the box on the side it runs to beyond its
//! end (a plane off the body, or tilted from its axes, the prism then
//! reaching along a slope), past that corner by a tenth of that depth and
//! twice the fuzzy value. Zero for a void box or a direction along the
//! plane.
double PrismDepth (const gp_Ax3& thePlane, const Bnd_Box& theBox, const gp_Dir& theDirection)
{
    const double aSlope = theDirection.Dot (thePlane.Direction());
    if (theBox.IsVoid() || std::abs (aSlope) < 1e-9) {
        return 0.;
    }
    gp_Trsf aToPlane;
    aToPlane.SetTransformation (thePlane);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    theBox.Transformed (aToPlane).Get (xmin, ymin, zmin, xmax, ymax, zmax);
    const double anExtent = zmax - zmin;
    // The farthest corner's distance from the plane on the side the prism
    // runs to.
    const double aFarthest = aSlope > 0. ? zmax : -zmin;
    return std::max (anExtent, (aFarthest + 0.1 * anExtent + THE_DISJOINT_GAP) / std::abs (aSlope));
}

//! The frame of a polygonal bounded half space's boundary.
gp_Ax2 BoundaryPosition (const IFCSchema_IfcPolygonalBoundedHalfSpace& theHalfSpace, const Base_GeneratorV2& theGenerator)
{
    return theHalfSpace.Position ? IFCGGeom_Helper::Convert3DPlacement (*theHalfSpace.Position, theGenerator.UnitCoef(),
                                                                        IFCGGeom_Reporter (&theGenerator, &theHalfSpace))
                                 : gp_Ax2();
}

//! True when theBox lies wholly on the side of theHalfSpace's base plane
//! that the half space does not fill: the half space then takes nothing
//! from a solid in that box.
bool IsBeyond (const IFCSchema_IfcHalfSpaceSolid& theHalfSpace, const Bnd_Box& theBox, Base_GDriverContext& theContext)
{
    const opencascade::handle<Geom_Plane> aPlane = BasePlane (theHalfSpace, theContext);
    if (aPlane.IsNull() || theBox.IsVoid() || theBox.IsOpen()) {
        return false;
    }
    const gp_Dir N = aPlane->Position().Direction();
    // The sign of the normal distance of the points the half space fills.
    double aSide = theHalfSpace.AgreementFlag ? -1. : 1.;
    if (const auto* aBounded = dynamic_cast<const IFCSchema_IfcPolygonalBoundedHalfSpace*> (&theHalfSpace)) {
        const gp_Dir D = BoundaryPosition (*aBounded, *theContext.Generator()).Direction();
        if (std::abs (N.Dot (D)) < 1e-9) {
            return false;
        }
        aSide = PrismDirection (D, N, theHalfSpace.AgreementFlag).Dot (N) > 0. ? 1. : -1.;
    }
    double aMin[3], aMax[3];
    theBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    const gp_Pnt anOrigin = aPlane->Position().Location();
    for (int aCorner = 0; aCorner < 8; ++aCorner) {
        const gp_Pnt aPoint ((aCorner & 1) ? aMax[0] : aMin[0], (aCorner & 2) ? aMax[1] : aMin[1], (aCorner & 4) ? aMax[2] : aMin[2]);
        if (aSide * gp_Vec (anOrigin, aPoint).Dot (gp_Vec (N)) >= 0.) {
            return false;
        }
    }
    return true;
}

//! The boundary of theHalfSpace as a closed list of 2D curves, in file
//! lengths; null when it did not convert to such a list. A boundary that
//! does not end where it starts (a polyline without the first point
//! repeated) stands for the polygon it outlines: its closing side, from the
//! last end back to the first start, is added. Left open, the prism's
//! face is made of a wire that its fixer closes by moving corners, or of
//! none closed at all, and the prism takes a region other than the one
//! outlined. Ends closer
//! than the confusion distance in model lengths are one point and get no
//! side. The converted boundary is shared with its other users and stays
//! as it is.
opencascade::handle<TColGeom2d_HArray1OfCurve> ClosedBoundary (const IFCSchema_IfcPolygonalBoundedHalfSpace& theHalfSpace,
                                                               Base_GDriverContext&                         theContext)
{
    const opencascade::handle<TColGeom2d_HArray1OfCurve> aBoundary = opencascade::handle<TColGeom2d_HArray1OfCurve>::DownCast (
        Convert (theHalfSpace.PolygonalBoundary.get(), theContext));
    if (aBoundary.IsNull() || aBoundary->IsEmpty()) {
        return aBoundary;
    }
    const opencascade::handle<Geom2d_Curve>& aFirst = aBoundary->First();
    const opencascade::handle<Geom2d_Curve>& aLast = aBoundary->Last();
    if (aFirst.IsNull() || aLast.IsNull() || Precision::IsInfinite (aFirst->FirstParameter())
        || Precision::IsInfinite (aLast->LastParameter())) {
        return aBoundary;
    }
    const gp_Pnt2d aStart = aFirst->Value (aFirst->FirstParameter());
    const gp_Pnt2d anEnd = aLast->Value (aLast->LastParameter());
    const double   aGap = anEnd.Distance (aStart);
    if (aGap * theContext.Generator()->UnitCoef() <= Precision::Confusion()) {
        return aBoundary;
    }
    opencascade::handle<TColGeom2d_HArray1OfCurve> aClosed =
        new TColGeom2d_HArray1OfCurve (aBoundary->Lower(), aBoundary->Upper() + 1);
    for (Standard_Integer i = aBoundary->Lower(); i <= aBoundary->Upper(); ++i) {
        aClosed->SetValue (i, aBoundary->Value (i));
    }
    // A side as the polyline's driver makes one.
    aClosed->SetValue (aClosed->Upper(),
                       new Geom2d_TrimmedCurve (new Geom2d_Line (anEnd, gp_Dir2d (gp_Vec2d (anEnd, aStart))), 0., aGap, true, true));
    return aClosed;
}

//! The edge of theCurve, a segment of a boundary in the plane of
//! thePosition, carried along theDirection onto thePlane; null when it
//! shrinks to a point. A straight segment stays a line between its carried
//! ends: the kernel's projection keeps the parametrization of a line that
//! the carrying stretches, which makes it a B-spline, and a prism of
//! B-splines has curved sides, whose booleans cost many times those of
//! planes. Curved segments go through the kernel's projection.
TopoDS_Edge ProjectedEdge (const opencascade::handle<Geom2d_Curve>& theCurve,
                           const gp_Ax2&                            thePosition,
                           const opencascade::handle<Geom_Plane>&   thePlane,
                           const gp_Dir&                            theDirection)
{
    const opencascade::handle<Geom2d_TrimmedCurve> aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (theCurve);
    const opencascade::handle<Geom2d_Curve> aBasis = aTrimmed.IsNull() ? theCurve : aTrimmed->BasisCurve();
    if (aBasis->IsKind (STANDARD_TYPE (Geom2d_Line)) && !Precision::IsInfinite (theCurve->FirstParameter())
        && !Precision::IsInfinite (theCurve->LastParameter())) {
        const gp_Pln aPlane = thePlane->Pln();
        const gp_Vec D (theDirection);
        const double aSlope = D.Dot (gp_Vec (aPlane.Axis().Direction()));
        auto aCarried = [&] (double theParameter) {
            const gp_Pnt aPoint = ElCLib::To3d (thePosition, theCurve->Value (theParameter));
            return aPoint.Translated (D * (gp_Vec (aPoint, aPlane.Location()).Dot (gp_Vec (aPlane.Axis().Direction())) / aSlope));
        };
        BRepBuilderAPI_MakeEdge aSegment (aCarried (theCurve->FirstParameter()), aCarried (theCurve->LastParameter()));
        return aSegment.IsDone() ? aSegment.Edge() : TopoDS_Edge();
    }
    const opencascade::handle<Geom_Curve> aLifted = GeomAPI::To3d (theCurve, gp_Pln (gp_Ax3 (thePosition)));
    const opencascade::handle<Geom_Curve> aProjected = GeomProjLib::ProjectOnPlane (aLifted, thePlane, theDirection, true);
    BRepBuilderAPI_MakeEdge aSegment (aProjected, theCurve->FirstParameter(), theCurve->LastParameter());
    return aSegment.IsDone() ? aSegment.Edge() : TopoDS_Edge();
}

//! The corners of a closed boundary, in model lengths (file lengths times
//! theCoef): the first side's start and each other side's, as the end of
//! the side before it, without the closing repeat. False for a
//! side not bounded, a gap between sides wider than the confusion
//! distance (the kernel's wire fixer would move the corners there), fewer
//! than three corners, or, with theIsStraight, a side that is not a line.
bool BoundaryCorners (const TColGeom2d_HArray1OfCurve& theBoundary, double theCoef, bool theIsStraight, std::vector<gp_XY>& theCorners)
{
    theCorners.clear();
    gp_XY anEnd;
    for (Standard_Integer i = theBoundary.Lower(); i <= theBoundary.Upper(); ++i) {
        const opencascade::handle<Geom2d_Curve>& aCurve = theBoundary.Value (i);
        if (aCurve.IsNull() || Precision::IsInfinite (aCurve->FirstParameter()) || Precision::IsInfinite (aCurve->LastParameter())) {
            return false;
        }
        const opencascade::handle<Geom2d_TrimmedCurve> aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aCurve);
        const opencascade::handle<Geom2d_Curve>        aBasis = aTrimmed.IsNull() ? aCurve : aTrimmed->BasisCurve();
        if (theIsStraight && !aBasis->IsKind (STANDARD_TYPE (Geom2d_Line))) {
            return false;
        }
        const gp_XY aStart = aCurve->Value (aCurve->FirstParameter()).XY() * theCoef;
        if (i == theBoundary.Lower()) {
            theCorners.push_back (aStart);
        } else if ((anEnd - aStart).Modulus() > Precision::Confusion()) {
            return false;
        } else {
            theCorners.push_back (anEnd);
        }
        anEnd = aCurve->Value (aCurve->LastParameter()).XY() * theCoef;
    }
    return theCorners.size() >= 3 && (anEnd - theCorners.front()).Modulus() <= Precision::Confusion();
}

//! True when the prism the driver of theHalfSpace, of closed boundary
//! theBoundary, builds for a first operand in theBox surely meets
//! theFirstBox: the box of its corners, less a margin for their roundings,
//! lies within the box the kernel finds for the prism, which then meets
//! theFirstBox too.
bool PrismMeets (const IFCSchema_IfcPolygonalBoundedHalfSpace&         theHalfSpace,
                 const opencascade::handle<TColGeom2d_HArray1OfCurve>& theBoundary,
                 const Bnd_Box&                                        theBox,
                 const Bnd_Box&                                        theFirstBox,
                 Base_GDriverContext&                                  theContext)
{
    const opencascade::handle<Geom_Plane> aPlane = BasePlane (theHalfSpace, theContext);
    if (aPlane.IsNull() || theBox.IsVoid() || theFirstBox.IsVoid()) {
        return false;
    }
    if (theBoundary.IsNull() || theBoundary->IsEmpty()) {
        return false;
    }
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const gp_Ax2 aPosition = BoundaryPosition (theHalfSpace, aGenerator);
    const gp_Pln aPln = aPlane->Pln();
    const gp_Vec D (aPosition.Direction());
    const gp_Vec N (aPln.Axis().Direction());
    const double aSlope = D.Dot (N);
    if (std::abs (aSlope) < 1e-9) {
        return false;
    }
    const gp_Dir E = PrismDirection (aPosition.Direction(), aPln.Axis().Direction(), theHalfSpace.AgreementFlag);
    const gp_Vec anExtent = gp_Vec (E) * PrismDepth (aPlane->Position(), theBox, E);
    // The kernel's fixer connects the boundary's wire, and may move the
    // corners of a boundary with gaps: only a connected one tells.
    std::vector<gp_XY> aBoundaryCorners;
    if (!BoundaryCorners (*theBoundary, aGenerator.UnitCoef(), false, aBoundaryCorners)) {
        return false;
    }
    Bnd_Box aCorners;
    for (const gp_XY& aCorner : aBoundaryCorners) {
        // Carried along the boundary frame's axis onto the base plane, at
        // both ends of the prism.
        const gp_Pnt aPoint = ElCLib::To3d (aPosition, gp_Pnt2d (aCorner));
        const gp_Pnt aCarried = aPoint.Translated (D * (gp_Vec (aPoint, aPln.Location()).Dot (N) / aSlope));
        aCorners.Add (aCarried);
        aCorners.Add (aCarried.Translated (anExtent));
    }
    const double aMargin = 1.e-6;
    double cxmin, cymin, czmin, cxmax, cymax, czmax;
    aCorners.Get (cxmin, cymin, czmin, cxmax, cymax, czmax);
    if (cxmax - cxmin < 2. * aMargin || cymax - cymin < 2. * aMargin || czmax - czmin < 2. * aMargin) {
        return false;
    }
    Bnd_Box anInner;
    anInner.Update (cxmin + aMargin, cymin + aMargin, czmin + aMargin, cxmax - aMargin, cymax - aMargin, czmax - aMargin);
    return !theFirstBox.IsOut (anInner);
}

//! theBody less theOperand by our own planar clip, where the operand is a
//! half space whose base is a plane, or a polygonal bounded one whose
//! prism holds all the half space takes from the body and reaches past it
//! as the prism the driver builds would, or else crosses the body as a
//! prism convex where it meets the body, or in convex parts there: a
//! polyhedron cut by planes costs a small part of the boolean. theBoundary
//! is the closed boundary of a polygonal bounded operand. False where the
//! clip declines (the boolean decides).
bool ClipByPlane (const Base_HandledObject*                             theOperand,
                  const opencascade::handle<TColGeom2d_HArray1OfCurve>& theBoundary,
                  const TopoDS_Shape&                                   theBody,
                  const Bnd_Box&                                        theBox,
                  Base_GDriverContext&                                  theContext,
                  TopoDS_Shape&                                         theResult)
{
    const auto* aHalfSpace = dynamic_cast<const IFCSchema_IfcHalfSpaceSolid*> (theOperand);
    if (!aHalfSpace || theBox.IsVoid()) {
        return false;
    }
    const opencascade::handle<Geom_Plane> aPlane = BasePlane (*aHalfSpace, theContext);
    if (aPlane.IsNull()) {
        return false;
    }
    const auto* aBounded = dynamic_cast<const IFCSchema_IfcPolygonalBoundedHalfSpace*> (aHalfSpace);
    if (!aBounded) {
        // The half space fills the side opposite the normal with the
        // agreement flag.
        return IFCGTopo_PlanarClip::Clip (theBody, aPlane->Pln(), !aHalfSpace->AgreementFlag, theResult);
    }
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    if (theBoundary.IsNull() || theBoundary->IsEmpty()) {
        return false;
    }
    // The corners of a boundary of straight sides, in model lengths.
    std::vector<gp_XY> aPolygon;
    if (!BoundaryCorners (*theBoundary, aGenerator.UnitCoef(), true, aPolygon)) {
        return false;
    }
    IFCGTopo_PlanarClip::Prism aPrism { BoundaryPosition (*aBounded, aGenerator), std::move (aPolygon) };
    const gp_Dir N = aPlane->Position().Direction();
    const gp_Dir D = aPrism.Frame.Direction();
    const double aSlope = std::abs (N.Dot (D));
    if (aSlope < 1e-9) {
        return false;
    }
    // The prism the driver builds runs from the base plane along E by its
    // depth: its far end is that depth times the slope from the plane.
    const gp_Dir E = PrismDirection (D, N, aHalfSpace->AgreementFlag);
    const double aDepth = PrismDepth (aPlane->Position(), theBox, E);
    if (IFCGTopo_PlanarClip::Clip (theBody, aPlane->Pln(), E.Dot (N) > 0., theResult, aDepth * aSlope, &aPrism)) {
        return true;
    }
    // The prism crosses the body: the body less that prism, a convex
    // polyhedron when its boundary is convex.
    IFCGTopo_PlanarClip::Convex aTool;
    if (IFCGTopo_PlanarClip::MakeConvex (aPrism, aPlane->Pln(), E, aDepth, aTool)) {
        return IFCGTopo_PlanarClip::CutByConvex (theBody, aTool, theResult);
    }
    // A boundary that is not convex (a roof's outline about an L-shaped
    // house) often is where it meets the body: a wall along one arm.
    std::vector<gp_XY> aSeenHull;
    if (!IFCGTopo_PlanarClip::FitToBody (theBody, aPrism, &aSeenHull)) {
        return false;
    }
    if (IFCGTopo_PlanarClip::MakeConvex (aPrism, aPlane->Pln(), E, aDepth, aTool)) {
        return IFCGTopo_PlanarClip::CutByConvex (theBody, aTool, theResult);
    }
    // Or it does in convex parts (a wall under both sides of a valley, an
    // outline's corner at the wall's), cut one after the other: a kernel
    // boolean here would also widen the tolerances that the body's next
    // clips need tight.
    std::vector<IFCGTopo_PlanarClip::Prism> aParts;
    return IFCGTopo_PlanarClip::SplitConvex (aPrism, aSeenHull, aParts)
           && IFCGTopo_PlanarClip::CutByParts (theBody, aParts, aPlane->Pln(), E, aDepth, theResult);
}

//! Boundaries of more segments than this are not tested for crossing
//! themselves: the test takes a pair of segments at a time.
const Standard_Integer THE_MAX_CROSSING_TEST = 1024;

//! Whether the boundary, taken as the chords between its curves' ends (an
//! arc as a few chords), crosses or touches itself away from the corners
//! that join consecutive chords.
bool CrossesItself (const TColGeom2d_HArray1OfCurve& theBoundary)
{
    std::vector<gp_XY> aPoints;
    for (Standard_Integer i = theBoundary.Lower(); i <= theBoundary.Upper(); ++i) {
        const opencascade::handle<Geom2d_Curve>& aCurve = theBoundary.Value (i);
        if (aCurve.IsNull() || Precision::IsInfinite (aCurve->FirstParameter()) || Precision::IsInfinite (aCurve->LastParameter())) {
            return false;
        }
        const bool isLine = aCurve->IsKind (STANDARD_TYPE (Geom2d_Line))
                         || (aCurve->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))
                             && opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aCurve)->BasisCurve()->IsKind (STANDARD_TYPE (Geom2d_Line)));
        const int aSteps = isLine ? 1 : 8;
        for (int k = 0; k < aSteps; ++k) {
            const double t = aCurve->FirstParameter() + (aCurve->LastParameter() - aCurve->FirstParameter()) * k / aSteps;
            const gp_XY  aPoint = aCurve->Value (t).XY();
            if (aPoints.empty() || (aPoint - aPoints.back()).Modulus() > Precision::Confusion()) {
                aPoints.push_back (aPoint);
            }
        }
    }
    while (aPoints.size() > 1 && (aPoints.front() - aPoints.back()).Modulus() <= Precision::Confusion()) {
        aPoints.pop_back();
    }
    const size_t n = aPoints.size();
    if (n < 4 || n > static_cast<size_t> (THE_MAX_CROSSING_TEST)) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            // Consecutive chords share a corner, the last and the first too.
            if (i == 0 && j == n - 1) {
                continue;
            }
            if (IFCGTopo_Helper::SegmentDistance (aPoints[i], aPoints[(i + 1) % n], aPoints[j], aPoints[(j + 1) % n]) <= Precision::Confusion()) {
                return true;
            }
        }
    }
    return false;
}

//! Whether theResult is, or holds a face of, theFirst or theSecond.
bool SharesShapes (const TopoDS_Shape& theResult, const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond)
{
    if (theResult.IsNull()) {
        return false;
    }
    std::unordered_set<const TopoDS_TShape*> anOperands;
    for (const TopoDS_Shape* anOperand : {&theFirst, &theSecond}) {
        anOperands.insert (anOperand->TShape().get());
        for (TopExp_Explorer aFaces (*anOperand, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            anOperands.insert (aFaces.Current().TShape().get());
        }
    }
    if (anOperands.count (theResult.TShape().get())) {
        return true;
    }
    for (TopExp_Explorer aFaces (theResult, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        if (anOperands.count (aFaces.Current().TShape().get())) {
            return true;
        }
    }
    return false;
}

} // namespace IFCG_BooleanDriversLocal

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcPlane>::Paste (const boost::intrusive_ptr<IFCSchema_IfcPlane>& theEntity,
                                             opencascade::handle<Standard_Transient>&      theResult,
                                             Base_GDriverContext&                          theContext)
{
    const Base_GeneratorV2& aGenerator = *theContext.Generator();
    const gp_Ax2 aFrame = theEntity->Position ? IFCGGeom_Helper::Convert3DPlacement (*theEntity->Position, aGenerator.UnitCoef(),
                                                                                     IFCGGeom_Reporter (&aGenerator, theEntity.get()))
                                              : gp_Ax2();
    // Plane parameters are file lengths, the kernel's model lengths.
    theResult = new BaseGGeom_Surface (new Geom_Plane (gp_Ax3 (aFrame)), aGenerator.UnitCoef(), aGenerator.UnitCoef());
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcBooleanResult>::Paste (const boost::intrusive_ptr<IFCSchema_IfcBooleanResult>& theEntity,
                                                     opencascade::handle<Standard_Transient>&              theResult,
                                                     Base_GDriverContext&                                  theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const Base_HandledObject* aFirstEntity = theEntity->FirstOperand.Entity().get();
    TopoDS_Shape aFirst = IFCG_BooleanDriversLocal::ShapeOf (IFCG_BooleanDriversLocal::Convert (aFirstEntity, theContext));
    if (dynamic_cast<const IFCSchema_IfcManifoldSolidBrep*> (aFirstEntity)) {
        // Asked of breps that are operands alone: the volume of every brep
        // of a building, or of every operand, cost a tenth of its read, and
        // the solids the reader sweeps are bounded outward.
        aFirst = IFCGTopo_Helper::Outward (aFirst);
    }
    if (aFirst.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to convert the first boolean operand");
        return;
    }
    // A closed shell read open, missing a face, bounds no volume: a cut
    // would make up the faces it lacks (a prism of its end face), a union
    // fail. Its faces stay as they are, as for a body of it, through every
    // result it is the first operand of; told where it is the operand. The
    // brep of a result below is its converted one, shared.
    const IFCSchema_IfcManifoldSolidBrep* aFirstBrep = IFCG_Helper::FirstBrep (dynamic_cast<const IFCSchema_IfcRepresentationItem*> (aFirstEntity));
    if (aFirstBrep
        && IFCGTopo_Helper::HasFreeEdge (aFirstBrep == aFirstEntity ? aFirst
                                                                   : IFCG_BooleanDriversLocal::ShapeOf (IFCG_BooleanDriversLocal::Convert (aFirstBrep, theContext)))) {
        if (aFirstBrep == aFirstEntity) {
            const auto*       aNumbers = dynamic_cast<const IFCG_GeneratorContext*> (aGenerator.Context().get());
            const std::string aText = "The first operand #" + std::to_string (aNumbers ? aNumbers->Number (aFirstEntity) : 0)
                                    + " of the boolean result #" + std::to_string (aNumbers ? aNumbers->Number (theEntity.get()) : 0)
                                    + " bounds no volume: its faces are kept as they are";
            aGenerator.AddWarning (theEntity, aText.c_str());
        }
        theResult = new TopoDS_HShape (aFirst);
        return;
    }
    const bool isFirstEmpty = IFCG_BooleanDriversLocal::IsEmpty (aFirst);
    if (isFirstEmpty && theEntity->Operator != IFCSchema_IfcBooleanOperator_UNION) {
        // Clips before took all of the first operand: less or in common
        // with anything, nothing stays, and the second is not built.
        theResult = IFCG_BooleanDriversLocal::EmptyResult();
        return;
    }
    Bnd_Box aBox;
    BRepBndLib::Add (aFirst, aBox, true);
    const Base_HandledObject* aSecondEntity = theEntity->SecondOperand.Entity().get();
    const auto* aHalfSpace = dynamic_cast<const IFCSchema_IfcHalfSpaceSolid*> (aSecondEntity);
    const auto* aBounded = dynamic_cast<const IFCSchema_IfcPolygonalBoundedHalfSpace*> (aHalfSpace);
    // The boundary of a bounded half space, read and closed here once for
    // the tests below and the driver that builds its prism.
    const opencascade::handle<TColGeom2d_HArray1OfCurve> aBoundary =
        aBounded ? IFCG_BooleanDriversLocal::ClosedBoundary (*aBounded, theContext) : opencascade::handle<TColGeom2d_HArray1OfCurve>();
    IFCGTopo_HalfSpaceCreationContext aContext (&aGenerator, aBox, aBounded, aBoundary);
    const bool isDifference = theEntity->Operator == IFCSchema_IfcBooleanOperator_DIFFERENCE;
    Bnd_Box aFirstBox = aBox;
    aFirstBox.Enlarge (IFCG_BooleanDriversLocal::THE_DISJOINT_GAP);
    // The solid of a half space is built for the kernel alone, the prism of
    // a polygonal bounded one where its corners show that it meets the
    // first operand: the planar clip takes most such clips without it, and
    // the prisms cost a twentieth of a building's read.
    const bool isSolidDeferred = isDifference && !aBox.IsVoid() && aHalfSpace
                              && (!aBounded || IFCG_BooleanDriversLocal::PrismMeets (*aBounded, aBoundary, aBox, aFirstBox, theContext));
    TopoDS_Shape aSecond;
    auto aConvertSecond = [&]() {
        aSecond = IFCG_BooleanDriversLocal::ShapeOf (IFCG_BooleanDriversLocal::ConvertOperand (aSecondEntity, aContext));
        if (dynamic_cast<const IFCSchema_IfcManifoldSolidBrep*> (aSecondEntity)) {
            // A tool bounded inside out is all space but itself: a cut by it
            // would keep what it holds, a union add nothing and a common
            // leave nothing.
            aSecond = IFCGTopo_Helper::Outward (aSecond);
        }
        if (aSecond.IsNull() && theEntity->Operator != IFCSchema_IfcBooleanOperator_INTERSECTION) {
            // A tool the reader cannot build (a profile outside its schema)
            // costs the cut, not the product: the first operand stands.
            IFCG_BooleanDriversLocal::KeepFirst (aGenerator, theEntity.get(), aSecondEntity, "could not be converted", aFirst, theResult);
        } else if (aSecond.IsNull()) {
            aGenerator.AddFail (theEntity, "Failed to convert the second boolean operand");
        }
        return !aSecond.IsNull();
    };
    if (!isSolidDeferred && !aConvertSecond()) {
        return;
    }
    if (isFirstEmpty) {
        // The union of nothing and the second operand.
        theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aSecond));
        return;
    }
    TopoDS_Shape aShape;
    bool         isDone = false;
    if (isDifference && !aBox.IsVoid()) {
        // A clipping solid away from the first operand, or a half space
        // whose base plane leaves the first operand on its empty side,
        // removes nothing, and the boolean operation would cost as much as
        // one that does. The solid of a half space not bounded by a
        // polygon has the box of its base face alone: a first operand away
        // from that face may lie in the half space, all of it taken. A
        // deferred solid is of such a half space or meets the first operand.
        Bnd_Box aSecondBox;
        if (!(aHalfSpace && !aBounded) && !isSolidDeferred) {
            BRepBndLib::Add (aSecond, aSecondBox, false);
        }
        if ((!aSecondBox.IsVoid() && aFirstBox.IsOut (aSecondBox))
            || (aHalfSpace && IFCG_BooleanDriversLocal::IsBeyond (*aHalfSpace, aFirstBox, theContext))) {
            theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aFirst));
            return;
        }
    }
    if (isDifference && IFCG_BooleanDriversLocal::ClipByPlane (aSecondEntity, aBoundary, aFirst, aBox, theContext, aShape)) {
        theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aShape));
        return;
    }
    if (isSolidDeferred && !aConvertSecond()) {
        return;
    }
    if (IFCG_BooleanDriversLocal::IsEmpty (aSecond)) {
        // An operand that its own booleans took whole: the kernel's
        // operations are not asked what nothing does. A cut or a union
        // keeps the first operand, a common keeps nothing.
        if (theEntity->Operator == IFCSchema_IfcBooleanOperator_INTERSECTION) {
            theResult = IFCG_BooleanDriversLocal::EmptyResult();
        } else {
            theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aFirst));
        }
        return;
    }
    // The kernel's operations break off once the conversion is cancelled
    // (an interrupted run): one of them can run for minutes.
    const Base_ProgressStatus& aBreak = aGenerator.ProgressStatus();
    const auto*       aMemoContext = dynamic_cast<const IFCG_GeneratorContext*> (aGenerator.Context().get());
    IFCG_BooleanMemo* aMemo = aMemoContext ? aMemoContext->BooleanMemo() : nullptr;
    const std::string aKey = aMemo ? IFCG_BooleanMemo::Key (int (theEntity->Operator), aFirst, aSecond) : std::string();
    if (!aKey.empty() && aMemo->Find (aKey, isDone, aShape)) {
        // The same operation of the same operands made before.
    } else {
        switch (theEntity->Operator) {
        case IFCSchema_IfcBooleanOperator_UNION: isDone = IFCGTopo_Helper::BooleanFuse (aFirst, aSecond, aShape, &aBreak); break;
        case IFCSchema_IfcBooleanOperator_INTERSECTION: isDone = IFCGTopo_Helper::BooleanCommon (aFirst, aSecond, aShape, &aBreak); break;
        case IFCSchema_IfcBooleanOperator_DIFFERENCE:
            // A recess swept across a slab as the slab is (a Tekla slab less
            // an arc-profile tool): its end face less the tool's section,
            // swept, for a tenth of the solid cut.
            isDone = IFCGTopo_PrismCut::Cut (aFirst, aSecond, aShape) || IFCGTopo_Helper::BooleanCut (aFirst, aSecond, aShape, &aBreak);
            break;
        default: break;
        }
        // A broken-off operation answers nothing of its operands; a result
        // holding shapes of an operand (one the cut left as it was) stands
        // for what the drivers noted of them, which a copy would not.
        if (!aKey.empty() && !aBreak.WasCanceled() && !IFCG_BooleanDriversLocal::SharesShapes (aShape, aFirst, aSecond)) {
            aMemo->Store (aKey, isDone, aShape);
        }
    }
    if (!isDone && aBreak.WasCanceled()) {
        // Broken off: no failure of the file, and the conversion is dropped.
        return;
    }
    if (!isDone && theEntity->Operator == IFCSchema_IfcBooleanOperator_DIFFERENCE) {
        // A cut the kernel cannot make costs the cut, not the product (and
        // every product sharing the representation): the first operand
        // stands, as for a tool that cannot be built.
        IFCG_BooleanDriversLocal::KeepFirst (aGenerator, theEntity.get(), aSecondEntity, "could not be cut from the first", aFirst, theResult);
        return;
    }
    if (!isDone) {
        aGenerator.AddFail (theEntity, "Failed to perform BOP");
        return;
    }
    theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aShape));
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcHalfSpaceSolid>::Paste (const boost::intrusive_ptr<IFCSchema_IfcHalfSpaceSolid>& theEntity,
                                                      opencascade::handle<Standard_Transient>&               theResult,
                                                      Base_GDriverContext&                                   theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<Geom_Plane> aPlane = IFCG_BooleanDriversLocal::BasePlane (*theEntity, theContext);
    if (aPlane.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to translate base surface for half space");
        return;
    }
    if (IFCG_BooleanDriversLocal::IsSizedByNothing (theContext)
        || IFCG_BooleanDriversLocal::IsSizedByNoBody (*theEntity, "half space", theContext)) {
        theResult = IFCG_BooleanDriversLocal::EmptyResult();
        return;
    }
    const gp_Ax3 aSystem = aPlane->Position();
    gp_Trsf      aToPlane;
    aToPlane.SetTransformation (aSystem);
    double xmin = 0., ymin = 0., zmin = 0., xmax = 0., ymax = 0., zmax = 0.;
    if (const IFCGTopo_HalfSpaceCreationContext* aContext = dynamic_cast<const IFCGTopo_HalfSpaceCreationContext*> (&theContext)) {
        if (!aContext->Box().IsVoid()) {
            aContext->Box().Transformed (aToPlane).Get (xmin, ymin, zmin, xmax, ymax, zmax);
        }
    }
    const double dx = (xmax - xmin) * 0.1, dy = (ymax - ymin) * 0.1;
    BRepLib_MakePolygon aPolygon (gp_Pnt (xmin - dx, ymin - dy, 0.), gp_Pnt (xmax + dx, ymin - dy, 0.),
                                  gp_Pnt (xmax + dx, ymax + dy, 0.), gp_Pnt (xmin - dx, ymax + dy, 0.), true);
    const TopoDS_Shape aWire = BRepBuilderAPI_Transform (aPolygon.Wire(), aToPlane.Inverted(), false).Shape();
    const TopoDS_Face  aFace = BRepBuilderAPI_MakeFace (aPlane->Pln(), TopoDS::Wire (aWire), true);
    const gp_Pnt aReference = aSystem.Location().Translated (gp_Vec (aSystem.Direction()) * (theEntity->AgreementFlag ? -1. : 1.));
    BRepPrimAPI_MakeHalfSpace aHalfSpace (aFace, aReference);
    theResult = new TopoDS_HShape (aHalfSpace.Solid());
}

// =======================================================================
template <>
void IFCG_Driver<IFCSchema_IfcPolygonalBoundedHalfSpace>::Paste (
    const boost::intrusive_ptr<IFCSchema_IfcPolygonalBoundedHalfSpace>& theEntity,
    opencascade::handle<Standard_Transient>&                           theResult,
    Base_GDriverContext&                                               theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const opencascade::handle<Geom_Plane> aPlane = IFCG_BooleanDriversLocal::BasePlane (*theEntity, theContext);
    if (aPlane.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to translate base surface for polygonal bounded half space");
        return;
    }
    const auto* aCreation = dynamic_cast<const IFCGTopo_HalfSpaceCreationContext*> (&theContext);
    opencascade::handle<TColGeom2d_HArray1OfCurve> aBoundary = aCreation ? aCreation->Boundary (theEntity.get()) : nullptr;
    if (aBoundary.IsNull()) {
        aBoundary = IFCG_BooleanDriversLocal::ClosedBoundary (*theEntity, theContext);
    }
    if (aBoundary.IsNull() || aBoundary->IsEmpty()) {
        aGenerator.AddFail (theEntity, "Failed to translate polygonal boundary for polygonal bounded half space");
        return;
    }
    if (IFCG_BooleanDriversLocal::CrossesItself (*aBoundary)) {
        // The prism of such an outline bounds no one side: what it takes
        // away is a guess, said so.
        const auto*       aNumbers = dynamic_cast<const IFCG_GeneratorContext*> (aGenerator.Context().get());
        const std::string aText = "The polygonal boundary of the bounded half space #"
                                + std::to_string (aNumbers ? aNumbers->Number (theEntity.get()) : 0)
                                + " crosses itself: the part it clips may not be the one meant";
        aGenerator.AddWarning (theEntity, aText.c_str());
    }
    const double c = aGenerator.UnitCoef();
    const gp_Ax2 aPosition = IFCG_BooleanDriversLocal::BoundaryPosition (*theEntity, aGenerator);
    const gp_Dir D = aPosition.Direction();
    const gp_Dir N = aPlane->Position().Direction();
    if (std::abs (N.Dot (D)) < 1e-9) {
        aGenerator.AddFail (theEntity, "Polygonal bounded half space is parallel to its base surface");
        return;
    }
    if (IFCG_BooleanDriversLocal::IsSizedByNothing (theContext)
        || IFCG_BooleanDriversLocal::IsSizedByNoBody (*theEntity, "polygonal bounded half space", theContext)) {
        // The prism would have no depth, which the kernel refuses.
        theResult = IFCG_BooleanDriversLocal::EmptyResult();
        return;
    }
    BRepBuilderAPI_MakeWire aWireMaker;
    for (Standard_Integer i = aBoundary->Lower(); i <= aBoundary->Upper(); ++i) {
        const opencascade::handle<Geom2d_Curve> aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aBoundary->Value (i)->Copy());
        aCurve->Scale (gp::Origin2d(), c);
        const TopoDS_Edge anEdge = IFCG_BooleanDriversLocal::ProjectedEdge (aCurve, aPosition, aPlane, D);
        if (!anEdge.IsNull()) {
            aWireMaker.Add (anEdge);
        }
    }
    if (!aWireMaker.IsDone()) {
        aGenerator.AddFail (theEntity, "Failed to make a wire of the polygonal boundary for polygonal bounded half space");
        return;
    }
    const TopoDS_Wire aWire = IFCGTopo_Helper::ConnectWire (aWireMaker.Wire(), true);
    const TopoDS_Face aFace = IFCGTopo_Helper::FaceInside (aPlane->Pln(), aWire);
    if (aFace.IsNull()) {
        aGenerator.AddFail (theEntity, "Failed to make a wire of the polygonal boundary for polygonal bounded half space");
        return;
    }
    const gp_Dir E = IFCG_BooleanDriversLocal::PrismDirection (D, N, theEntity->AgreementFlag);
    double aDepth = 0.;
    if (aCreation) {
        aDepth = IFCG_BooleanDriversLocal::PrismDepth (aPlane->Position(), aCreation->Box(), E);
    }
    BRepPrimAPI_MakePrism aPrism (aFace, gp_Vec (E) * aDepth, false, true);
    theResult = new TopoDS_HShape (aPrism.Shape());
}

} // namespace internal
} // namespace velto
