// The drivers of faces, shells, solids and surface models.

#include <STEPG_Driver.hxx>
#include <STEPG_DriverTools.hxx>
#include <STEPG_GeneratorContext.hxx>
#include <STEPGTopo_FaceSurfaceDriverContext.hxx>
#include <STEPGTopo_Helper.hxx>
#include <STEPGGeom_Helper.hxx>

#include <STEPSchema_BoundaryCurve.hxx>
#include <STEPSchema_BrepWithVoids.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_ConnectedFaceSet.hxx>
#include <STEPSchema_CurveBoundedSurface.hxx>
#include <STEPSchema_EdgeLoop.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_Loop.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_OpenShell.hxx>
#include <STEPSchema_OrientedClosedShell.hxx>
#include <STEPSchema_OrientedFace.hxx>
#include <STEPSchema_PolyLoop.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_Surface.hxx>
#include <STEPSchema_Vertex.hxx>
#include <STEPSchema_VertexLoop.hxx>

#include <Algo_Face.hxx>
#include <Algo_Shape.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRep_Builder.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Turns STEP faces, face bounds, shells, solids and surface models into kernel topology, each
// Paste storing a shape holder in theResult. Data climbs from the members up: a driver makes an
// empty face, shell, solid or compound, converts its members through the driver tools and adds
// what they give. Oriented entities build no container and hold a turned handle to the converted
// member instead. A driver that fails leaves theResult unset and, as a rule, the reason is
// recorded on the entity. A container with several members survives the loss of some of them, but
// is refused when nothing at all was added.
typedef opencascade::handle<Standard_Transient> STEPGTopo_FaceResult;

//! Converts the member in the given context and adds its shape to the
//! container; false when it gave none.
template <typename X>
bool STEPGTopo_FaceDrivers_Add (const boost::intrusive_ptr<X>& theMember, Base_GDriverContext& theContext, TopoDS_Shape& theContainer)
{
    // The binder is fetched along with the result because AddMember takes both. A null member
    // stops at the first test and counts as not added, so callers can pass unset list entries
    // without checking them.
    STEPGTopo_FaceResult              aResult;
    boost::intrusive_ptr<Base_Binder> aBinder;
    if (!theMember || !STEPG_DriverTools::Convert (theMember, theContext, aResult, aBinder)) {
        return false;
    }
    return STEPG_DriverTools::AddMember (theContainer, STEPG_DriverTools::Shape (aResult), aBinder);
}

//! A new holder of the converted member, reversed when asked; the member's
//! own result keeps its orientation for its other users.
template <typename X>
bool STEPGTopo_FaceDrivers_Oriented (const boost::intrusive_ptr<X>& theMember, bool theOrientation, Base_GeneratorV2& theGen,
                                     STEPGTopo_FaceResult& theResult)
{
    // theResult is written only at the very end, so on false it is as the caller passed it, and
    // the caller reports the failure on its own entity.
    STEPGTopo_FaceResult aResult;
    if (!STEPG_DriverTools::Convert (theMember, theGen, aResult)) {
        return false;
    }
    TopoDS_Shape aShape = STEPG_DriverTools::Shape (aResult);
    if (aShape.IsNull()) {
        return false;
    }
    // Reverse flips the orientation held by this local handle, not the underlying geometry or
    // sub-shapes, which stay shared. Two oriented faces naming one face, one with true and one
    // with false, thus give the same topology with opposite orientations.
    if (!theOrientation) {
        aShape.Reverse();
    }
    theResult = new TopoDS_HShape (aShape);
    return true;
}

//! Whether the vertex of the loop lies at a point where the surface
//! degenerates (a pole), within the reader's precision.
bool STEPGTopo_FaceDrivers_IsAtPole (const STEPSchema_VertexLoop&             theLoop,
                                     const opencascade::handle<Geom_Surface>& theSurface,
                                     Base_GeneratorV2&                        theGen)
{
    STEPGTopo_FaceResult aResult;
    if (!theLoop.loop_vertex || !STEPG_DriverTools::Convert (theLoop.loop_vertex, theGen, aResult)) {
        return false;
    }
    // The type is checked before TopoDS::Vertex is applied below, since that cast raises an
    // exception on a shape of another type.
    const TopoDS_Shape aVertex = STEPG_DriverTools::Shape (aResult);
    if (aVertex.IsNull() || aVertex.ShapeType() != TopAbs_VERTEX) {
        return false;
    }
    // The cast gives null when the generator's context is of another type or absent, and the
    // precision then counts as 0. The maximum keeps the tolerance from falling below the kernel's
    // 1e-7: a precision of 0.01 is used as it is, while 1e-9 or 0 becomes 1e-7.
    const STEPG_GeneratorContext* aContext = dynamic_cast<const STEPG_GeneratorContext*> (theGen.Context().get());
    const double aPrecision = std::max (aContext ? aContext->Precision() : 0., Precision::Confusion());
    // A kernel exception during the analysis is taken as "not at a pole", so the loop is then
    // ignored like one lying elsewhere and the face goes on being built.
    try {
        const opencascade::handle<ShapeAnalysis_Surface> anAnalysis = new ShapeAnalysis_Surface (theSurface);
        return anAnalysis->IsDegenerated (BRep_Tool::Pnt (TopoDS::Vertex (aVertex)), aPrecision);
    } catch (const Standard_Failure&) {
        return false;
    }
}

//! Adds to theFace a closed wire of one degenerated edge at the vertex, as
//! the kernel marks a pole; nothing when the vertex does not convert.
void STEPGTopo_DriverAddPoleLoop (const boost::intrusive_ptr<STEPSchema_Vertex>& theVertex, Base_GeneratorV2& theGen, TopoDS_Face& theFace)
{
    STEPGTopo_FaceResult aResult;
    if (!theVertex || !STEPG_DriverTools::Convert (theVertex, theGen, aResult)) {
        return;
    }
    const TopoDS_Shape aShape = STEPG_DriverTools::Shape (aResult);
    if (aShape.IsNull() || aShape.ShapeType() != TopAbs_VERTEX) {
        return;
    }
    // The edge gets no 3D curve: it starts and ends at the same vertex, added once forward and
    // once reversed, and the degenerated flag tells the kernel that the missing curve is intended.
    BRep_Builder aBuilder;
    TopoDS_Edge  anEdge;
    aBuilder.MakeEdge (anEdge);
    aBuilder.Add (anEdge, aShape.Oriented (TopAbs_FORWARD));
    aBuilder.Add (anEdge, aShape.Oriented (TopAbs_REVERSED));
    aBuilder.Degenerated (anEdge, Standard_True);
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, anEdge);
    // The builder does not work out closure by itself, so the flag is set by hand.
    aWire.Closed (Standard_True);
    // The wire goes into the topology shared by all handles to this face, so the face must still
    // be free, as its caller has made it; the kernel refuses additions to a frozen shape.
    aBuilder.Add (theFace, aWire);
}

//! The closed polygon of a polygon loop on a plane, turned as its bound
//! says; null, with the reason attached to the bound, when a point is
//! missing, not finite or beyond any model's size, or the points make no
//! polygon.
TopoDS_Wire STEPGTopo_FaceDrivers_PolyWire (const boost::intrusive_ptr<STEPSchema_FaceBound>& theBound, Base_GeneratorV2& theGen)
{
    // The cast is unchecked: callers must pass a bound whose loop is known to be a polygon loop,
    // as the face driver does by sorting bounds with dynamic_cast first.
    const STEPSchema_PolyLoop& aLoop = static_cast<const STEPSchema_PolyLoop&> (*theBound->bound);
    BRepBuilderAPI_MakePolygon aPolygon;
    // One bad point drops the whole loop rather than just that corner, since a polygon closed over
    // a gap would bound a different area.
    for (const boost::intrusive_ptr<STEPSchema_CartesianPoint>& aPoint : aLoop.polygon) {
        if (!aPoint || !STEPGGeom_Helper::Is3D (*aPoint) || !STEPGGeom_Helper::IsFinite (*aPoint)) {
            theGen.AddFail (theBound, "Invalid data");
            return TopoDS_Wire();
        }
        if (STEPGGeom_Helper::RefuseBeyondModelSize (aPoint.get(), theBound, theGen)) {
            return TopoDS_Wire();
        }
        aPolygon.Add (STEPGGeom_Helper::ConvertPoint3D (*aPoint, theGen.UnitCoef()));
    }
    // Close adds the side from the last point back to the first, so four distinct corners give
    // three sides from the loop above and the fourth here. An empty list or a single point makes
    // no side, leaves the polygon not done and ends in the failure below.
    aPolygon.Close();
    if (!aPolygon.IsDone()) {
        theGen.AddFail (theBound, "Failed to translate bound");
        return TopoDS_Wire();
    }
    TopoDS_Wire aWire = aPolygon.Wire();
    if (!theBound->orientation) {
        aWire.Reverse();
    }
    return aWire;
}

} // namespace

// Builds a face in a fixed order: convert the surface, sort the bounds, make the face, orient it,
// then add the wires. Bounds that fail are passed over, and the face is refused only if it ends up
// with no wire at all.
template <>
void STEPG_Driver<STEPSchema_FaceSurface>::Paste (const boost::intrusive_ptr<STEPSchema_FaceSurface>& theEntity,
                                                  STEPGTopo_FaceResult&                                theResult,
                                                  Base_GDriverContext&                                 theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->face_geometry) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // The surface is converted in a fresh context, so nothing carried by theContext reaches it.
    // Its result and binder stay in scope to the end: aWrapper is a bare pointer into the result,
    // and the binder is needed again if the surface was copied.
    Base_GDriverContext               aPlain (&aGen);
    STEPGTopo_FaceResult              aSurfaceResult;
    boost::intrusive_ptr<Base_Binder> aSurfaceBinder;
    BaseGGeom_Surface*                aWrapper = nullptr;
    // A curve-bounded surface converts into a face: it cannot carry bounds.
    if (!STEPG_DriverTools::Convert (theEntity->face_geometry, aPlain, aSurfaceResult, aSurfaceBinder)
        || !(aWrapper = dynamic_cast<BaseGGeom_Surface*> (aSurfaceResult.get())) || aWrapper->Surface().IsNull()) {
        aGen.AddFail (theEntity, "Failed to translate surface");
        return;
    }
    const opencascade::handle<Geom_Surface> aSurface = opencascade::handle<Geom_Surface>::DownCast (aWrapper->UseGeometry());
    // Compared by address: UseGeometry may hand out another object than the wrapper's own surface.
    // The face is built on the one handed out, and the difference is registered once the face is
    // complete.
    const bool isCopy = aSurface.get() != aWrapper->Surface().get();

    // A face of vertex loops alone is its whole surface. Beside edge loops
    // a vertex loop at a pole of the surface is the degenerate boundary
    // there, which with the seam is the surface's own boundary: the edge
    // loops then cut holes in it. Anywhere else it bounds nothing, and the
    // face is what its edge loops bound (a sphere's cap whose lowest point
    // is the vertex; taken whole, with the edge loop as a hole in it, the
    // face would be the rest of the sphere).
    std::vector<boost::intrusive_ptr<STEPSchema_FaceBound>> aBounds;
    // Polygon loops bound planar faces only, as meshes are written: their
    // straight sides lie in the plane.
    std::vector<boost::intrusive_ptr<STEPSchema_FaceBound>> aPolyBounds;
    const bool                                              isPlane = !aWrapper->Surface().IsNull()
                                       && !opencascade::handle<Geom_Plane>::DownCast (aWrapper->Surface()).IsNull();
    bool                                                    hasPoleLoop = false;
    std::vector<const STEPSchema_VertexLoop*>               aPoleLoops;
    for (const boost::intrusive_ptr<STEPSchema_FaceBound>& aBound : theEntity->bounds) {
        // An unset bound or loop is skipped without a message and does not count as a bound when
        // the natural boundary is decided below.
        if (!aBound || !aBound->bound) {
            continue;
        }
        if (dynamic_cast<const STEPSchema_EdgeLoop*> (aBound->bound.get())) {
            aBounds.push_back (aBound);
        } else if (isPlane && dynamic_cast<const STEPSchema_PolyLoop*> (aBound->bound.get())) {
            aPolyBounds.push_back (aBound);
        } else if (const STEPSchema_VertexLoop* aLoop = dynamic_cast<const STEPSchema_VertexLoop*> (aBound->bound.get())) {
            if (STEPGTopo_FaceDrivers_IsAtPole (*aLoop, aSurface, aGen)) {
                hasPoleLoop = true;
                aPoleLoops.push_back (aLoop);
            }
        }
    }
    // The second argument asks for the surface's natural boundary. Edge loops alone give false;
    // vertex loops alone, or no bounds, give true; edge loops with a vertex loop at a pole give
    // true; edge loops with a vertex loop elsewhere give false.
    TopoDS_Face aFace = STEPGTopo_Helper::MakeFace (aSurface, (aBounds.empty() && aPolyBounds.empty()) || hasPoleLoop, aGen, theEntity);
    if (aFace.IsNull()) {
        return;
    }
    // Marks the face as open to additions, which the kernel requires before wires can be put into
    // it.
    aFace.Free (Standard_True);
    if (!aBounds.empty() && !Algo_Face::HasWires (aFace)) {
        // A vertex loop beside edge loops on a surface that takes no natural
        // boundary marks a point of the face, a pole or an apex: a loop of
        // one degenerated edge there, which healing lays along the pole, so
        // that loops around holes alone still bound the rest of the surface.
        for (const STEPSchema_VertexLoop* aVertexLoop : aPoleLoops) {
            STEPGTopo_DriverAddPoleLoop (aVertexLoop->loop_vertex, aGen, aFace);
        }
    }
    // Two flags can each turn the face, and two turns cancel out. With same_sense false and a
    // normal already reversed, true != true is false and the face stays as it is; with just one of
    // them set it is reversed. This comes before the bounds are added because the kernel stores a
    // wire's orientation relative to the face: reversing afterwards would turn the wires too.
    if (!theEntity->same_sense != aWrapper->IsNormalReversed()) {
        aFace.Reverse();
    }
    // aContainer is a second handle to the same underlying face, so wires added through it also
    // show up in aFace, which is what the later checks and the result use.
    TopoDS_Shape                       aContainer = aFace;
    // Edge loop bounds are converted in a context that knows this face entity, and the bound
    // driver passes that context on to the loop. The result of each addition is ignored, so one
    // failed loop does not lose the others.
    STEPGTopo_FaceSurfaceDriverContext aFaceContext (&aGen, theEntity.get());
    for (const boost::intrusive_ptr<STEPSchema_FaceBound>& aBound : aBounds) {
        STEPGTopo_FaceDrivers_Add (aBound, aFaceContext, aContainer);
    }
    // Polygon bounds do not go through the face bound driver, so their orientation flag is applied
    // while the wire is built.
    for (const boost::intrusive_ptr<STEPSchema_FaceBound>& aBound : aPolyBounds) {
        const TopoDS_Wire aWire = STEPGTopo_FaceDrivers_PolyWire (aBound, aGen);
        if (!aWire.IsNull()) {
            BRep_Builder().Add (aFace, aWire);
        }
    }
    // Reached with no wires when, for example, a face has one edge loop and that loop failed to
    // convert.
    if (!Algo_Face::HasWires (aFace)) {
        aGen.AddFail (theEntity, "Face has no boundaries");
        return;
    }
    if (isCopy) {
        Algo_Face::CopySurface (aFace, aSurfaceBinder, boost::intrusive_ptr<Geom_Surface> (aWrapper->Surface().get()),
                                boost::intrusive_ptr<Geom_Surface> (aSurface.get()), theEntity.get());
    }
    theResult = new TopoDS_HShape (aFace);
}

// Converts the loop in the context it was given, so what the face driver put there reaches the
// loop's own driver.
template <>
void STEPG_Driver<STEPSchema_FaceBound>::Paste (const boost::intrusive_ptr<STEPSchema_FaceBound>& theEntity,
                                                STEPGTopo_FaceResult&                              theResult,
                                                Base_GDriverContext&                               theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->bound) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    STEPGTopo_FaceResult              aResult;
    boost::intrusive_ptr<Base_Binder> aBinder;
    TopoDS_Shape                      aLoop;
    if (STEPG_DriverTools::Convert (theEntity->bound, theContext, aResult, aBinder)) {
        aLoop = STEPG_DriverTools::Shape (aResult);
    }
    // One test covers both a failed conversion and a conversion whose result holds no shape, as
    // aLoop stays null in either case.
    if (aLoop.IsNull()) {
        aGen.AddFail (theEntity, "Failed to translate bound");
        return;
    }
    // Only this local handle is turned, so the loop's own result keeps its orientation.
    if (!theEntity->orientation) {
        aLoop.Reverse();
    }
    theResult = new TopoDS_HShape (aLoop);
}

// The face element is converted through the generator rather than theContext, so the caller's
// context plays no part in its result.
template <>
void STEPG_Driver<STEPSchema_OrientedFace>::Paste (const boost::intrusive_ptr<STEPSchema_OrientedFace>& theEntity,
                                                   STEPGTopo_FaceResult&                                 theResult,
                                                   Base_GDriverContext&                                  theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->face_element) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (!STEPGTopo_FaceDrivers_Oriented (theEntity->face_element, theEntity->orientation, aGen, theResult)) {
        aGen.AddFail (theEntity, "Failed to translate face element");
    }
}

// Makes a face directly from a surface and its boundary curves. Unlike the face surface driver it
// uses the wrapper's surface as it stands and applies no sense flag.
template <>
void STEPG_Driver<STEPSchema_CurveBoundedSurface>::Paste (const boost::intrusive_ptr<STEPSchema_CurveBoundedSurface>& theEntity,
                                                          STEPGTopo_FaceResult&                                        theResult,
                                                          Base_GDriverContext&                                         theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->basis_surface) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    STEPGTopo_FaceResult     aSurfaceResult;
    const BaseGGeom_Surface* aWrapper = nullptr;
    if (!STEPG_DriverTools::Convert (theEntity->basis_surface, aGen, aSurfaceResult)
        || !(aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aSurfaceResult.get())) || aWrapper->Surface().IsNull()) {
        aGen.AddFail (theEntity, "Failed to translate basis surface");
        return;
    }
    // With implicit_outer set, the surface's natural boundary is asked for and the listed
    // boundaries come on top of it. Without it, at least one listed boundary has to convert, or
    // the check below refuses the face.
    TopoDS_Face aFace = STEPGTopo_Helper::MakeFace (aWrapper->Surface(), theEntity->implicit_outer, aGen, theEntity);
    if (aFace.IsNull()) {
        return;
    }
    aFace.Free (Standard_True);
    TopoDS_Shape aContainer = aFace;
    for (const boost::intrusive_ptr<STEPSchema_BoundaryCurve>& aBoundary : theEntity->boundaries) {
        STEPGTopo_FaceDrivers_Add (aBoundary, theContext, aContainer);
    }
    if (!Algo_Face::HasWires (aFace)) {
        aGen.AddFail (theEntity, "Face has no boundaries");
        return;
    }
    theResult = new TopoDS_HShape (aFace);
}

// Collects the faces into one shell. Faces that fail are left out and the rest are kept, so the
// result may have gaps; the shell is not tested for closure here.
template <>
void STEPG_Driver<STEPSchema_ConnectedFaceSet>::Paste (const boost::intrusive_ptr<STEPSchema_ConnectedFaceSet>& theEntity,
                                                       STEPGTopo_FaceResult&                                    theResult,
                                                       Base_GDriverContext&                                     theContext)
{
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    TopoDS_Shape aContainer = aShell;
    bool         isAdded    = false;
    for (const boost::intrusive_ptr<STEPSchema_Face>& aFace : theEntity->cfs_faces) {
        // The call stands before the || on purpose: with the operands swapped, the first success
        // would short-circuit the rest, and of three good faces only one would be added.
        isAdded = STEPGTopo_FaceDrivers_Add (aFace, theContext, aContainer) || isAdded;
    }
    if (!isAdded) {
        theContext.Generator()->AddFail (theEntity, "No faces converted");
        return;
    }
    theResult = new TopoDS_HShape (aContainer);
}

// The shell counterpart of the oriented face: same topology as the element, with the orientation
// turned when the flag is false.
template <>
void STEPG_Driver<STEPSchema_OrientedClosedShell>::Paste (const boost::intrusive_ptr<STEPSchema_OrientedClosedShell>& theEntity,
                                                          STEPGTopo_FaceResult&                                        theResult,
                                                          Base_GDriverContext&                                         theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->closed_shell_element) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    if (!STEPGTopo_FaceDrivers_Oriented (theEntity->closed_shell_element, theEntity->orientation, aGen, theResult)) {
        aGen.AddFail (theEntity, "Failed to translate shell element");
    }
}

// Needs its outer shell: without it theResult stays unset, which the driver of solids with voids
// relies on to notice the failure.
template <>
void STEPG_Driver<STEPSchema_ManifoldSolidBrep>::Paste (const boost::intrusive_ptr<STEPSchema_ManifoldSolidBrep>& theEntity,
                                                        STEPGTopo_FaceResult&                                     theResult,
                                                        Base_GDriverContext&                                      theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->outer) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    TopoDS_Solid aSolid;
    BRep_Builder().MakeSolid (aSolid);
    TopoDS_Shape        aContainer = aSolid;
    // The outer shell is converted in a fresh context, whatever context the solid itself came
    // with.
    Base_GDriverContext aPlain (&aGen);
    if (!STEPGTopo_FaceDrivers_Add (theEntity->outer, aPlain, aContainer)) {
        aGen.AddFail (theEntity, "Failed to translate the outer shell");
        return;
    }
    theResult = new TopoDS_HShape (aContainer);
}

// Runs the plain solid driver first, then adds the voids to the solid it made.
template <>
void STEPG_Driver<STEPSchema_BrepWithVoids>::Paste (const boost::intrusive_ptr<STEPSchema_BrepWithVoids>& theEntity,
                                                    STEPGTopo_FaceResult&                                 theResult,
                                                    Base_GDriverContext&                                  theContext)
{
    STEPGTopo_FaceResult aSolidResult;
    STEPG_Driver<STEPSchema_ManifoldSolidBrep>::Paste (theEntity, aSolidResult, theContext);
    TopoDS_Shape aSolid = STEPG_DriverTools::Shape (aSolidResult);
    // The plain driver was given this same entity and has already recorded the reason on it, so no
    // second message is added.
    if (aSolid.IsNull()) {
        return;
    }
    // A void that fails is left out and the solid is still returned without that cavity. Each void
    // comes already turned by the oriented shell driver.
    for (const boost::intrusive_ptr<STEPSchema_OrientedClosedShell>& aVoid : theEntity->voids) {
        STEPGTopo_FaceDrivers_Add (aVoid, theContext, aSolid);
    }
    theResult = new TopoDS_HShape (aSolid);
}

template <>
void STEPG_Driver<STEPSchema_ShellBasedSurfaceModel>::Paste (const boost::intrusive_ptr<STEPSchema_ShellBasedSurfaceModel>& theEntity,
                                                             STEPGTopo_FaceResult&                                          theResult,
                                                             Base_GDriverContext&                                           theContext)
{
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    TopoDS_Shape aContainer = aCompound;
    bool         isAdded    = false;
    for (const STEPSchema_Shell& aShell : theEntity->sbsm_boundary) {
        // The boundary is a select type, so its entity is cast to the common base and the driver
        // is found from there. If the cast fails the pointer is null, and the helper counts it as
        // not added.
        const boost::intrusive_ptr<STEPSchema_BaseEntity> anEntity (dynamic_cast<STEPSchema_BaseEntity*> (aShell.Entity().get()));
        isAdded = STEPGTopo_FaceDrivers_Add (anEntity, theContext, aContainer) || isAdded;
    }
    if (!isAdded) {
        theContext.Generator()->AddFail (theEntity, "No boundary translated");
        return;
    }
    // Simplification waits until all the shells are in, so it sees the whole compound.
    theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aContainer));
}

// Works like the shell based model, but its members are typed face sets, so no cast is needed;
// each becomes a shell through the connected face set driver.
template <>
void STEPG_Driver<STEPSchema_FaceBasedSurfaceModel>::Paste (const boost::intrusive_ptr<STEPSchema_FaceBasedSurfaceModel>& theEntity,
                                                            STEPGTopo_FaceResult&                                         theResult,
                                                            Base_GDriverContext&                                          theContext)
{
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    TopoDS_Shape aContainer = aCompound;
    bool         isAdded    = false;
    for (const boost::intrusive_ptr<STEPSchema_ConnectedFaceSet>& aSet : theEntity->fbsm_faces) {
        isAdded = STEPGTopo_FaceDrivers_Add (aSet, theContext, aContainer) || isAdded;
    }
    // An empty list ends here as well as one whose sets all failed, so an empty compound is never
    // returned as a success.
    if (!isAdded) {
        theContext.Generator()->AddFail (theEntity, "No face sets translated");
        return;
    }
    theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aContainer));
}

} // namespace internal
} // namespace velto
