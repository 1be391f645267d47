/*
 * Turns B-rep shapes into kernel presentation groups, as wireframe or as shading with optional
 * face boundaries. A body is first sorted into one compound per effective appearance; each
 * compound is then drawn with a drawer that carries that appearance and links to the caller's.
 * Shading draws loose edges, meshes on request, adds the triangles, shows faces still without a
 * mesh by iso lines and adds boundaries last. A kernel failure while shading leads to the
 * wireframe of the same shape. The display priority is set last, since one see-through appearance
 * decides it for the whole presentation.
 */
#include <ModelPrs_BRepRepresentationHelper.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelPrs_AppearanceHelper.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdPrs_WFShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

namespace {

// See-through shading is drawn after the opaque objects of priority 5.
const int BRH_THE_TRANSPARENT_PRIORITY = 8;
// Set explicitly for opaque content too, so a presentation drawn again after its appearance
// changed does not keep the see-through priority.
const int BRH_THE_OPAQUE_PRIORITY      = 5;

// As the fallback of shading this runs from a catch block, where no try block of this class would
// stop a second failure, so it has to end here.
void BRH_DrawWireframe (const TopoDS_Shape& theShape, const Handle (Prs3d_Drawer) & theDrawer, const Handle (Prs3d_Presentation) & thePrs)
{
    try {
        OCC_CATCH_SIGNALS
        StdPrs_WFShape::Add (thePrs, theShape, theDrawer, false);
    } catch (const Standard_Failure&) {
        // What was drawn before the failure stays.
    }
}

// Shapes that cannot hold faces take the wireframe path in the shaded modes too.
bool BRH_IsShadable (const TopoDS_Shape& theShape)
{
    switch (theShape.ShapeType()) {
        case TopAbs_COMPOUND:
        case TopAbs_COMPSOLID:
        case TopAbs_SOLID:
        case TopAbs_SHELL:
        case TopAbs_FACE: return true;
        default:          return false;
    }
}

// Draws what triangles would not show: edges that belong to no face and vertices that belong to no
// edge. A shape other than a compound is passed over unless the drawer asks for all vertices.
void BRH_AddLooseParts (const TopoDS_Shape& theShape, const Handle (Prs3d_Drawer) & theDrawer, const Handle (Prs3d_Presentation) & thePrs)
{
    const bool isAllVertices = theDrawer->VertexDrawMode() == Prs3d_VDM_All;
    if (theShape.ShapeType() != TopAbs_COMPOUND && !isAllVertices) {
        return;
    }
    // Without a single face the whole shape is loose and is drawn as it is.
    if (!TopExp_Explorer (theShape, TopAbs_FACE).More()) {
        BRH_DrawWireframe (theShape, theDrawer, thePrs);
        return;
    }
    TopoDS_Compound aLoose;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aLoose);
    bool hasLoose = false;

    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    // The map also lists edges with no face above them; their empty face list is the test for a
    // loose edge.
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (int anIndex = 1; anIndex <= anEdgeFaces.Extent(); ++anIndex) {
        if (anEdgeFaces.FindFromIndex (anIndex).IsEmpty()) {
            aBuilder.Add (aLoose, anEdgeFaces.FindKey (anIndex));
            hasLoose = true;
        }
    }
    TopTools_IndexedDataMapOfShapeListOfShape aVertexEdges;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_VERTEX, TopAbs_EDGE, aVertexEdges);
    for (int anIndex = 1; anIndex <= aVertexEdges.Extent(); ++anIndex) {
        if (isAllVertices || aVertexEdges.FindFromIndex (anIndex).IsEmpty()) {
            aBuilder.Add (aLoose, aVertexEdges.FindKey (anIndex));
            hasLoose = true;
        }
    }
    if (hasLoose) {
        StdPrs_WFShape::Add (thePrs, aLoose, theDrawer, false);
    }
}

//! The group the next primitives go to: the current one while it holds no
//! aspect yet, else a new one, because a kernel group shows one fill aspect.
Handle (Graphic3d_Group) BRH_FreshGroup (const Handle (Prs3d_Presentation) & thePrs)
{
    Handle (Graphic3d_Group) aGroup = thePrs->CurrentGroup();
    if (aGroup->Aspects().IsNull()) {
        return aGroup;
    }
    const bool isClosed = aGroup->IsClosed();
    aGroup              = thePrs->NewGroup();
    aGroup->SetClosed (isClosed);
    return aGroup;
}

// Collects the triangles of the meshed faces into one array. Two passes are needed because the
// array takes its capacity when it is created; faces without a triangulation are left to
// BRH_AddUntriangulatedFaces.
void BRH_AddTriangles (const TopoDS_Shape& theShape, const Handle (Prs3d_Drawer) & theDrawer, const Handle (Prs3d_Presentation) & thePrs)
{
    int aNbNodes = 0;
    int aNbTris  = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location                   aLoc;
        const Handle (Poly_Triangulation)& aTris = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        if (!aTris.IsNull()) {
            aNbNodes += aTris->NbNodes();
            aNbTris += aTris->NbTriangles();
        }
    }
    if (aNbNodes < 3 || aNbTris < 1) {
        return;
    }
    // Three indices per triangle are an upper bound, as degenerate triangles are skipped below: 10
    // triangles reserve 30 indices even if 2 are dropped.
    Handle (Graphic3d_ArrayOfTriangles) anArray = new Graphic3d_ArrayOfTriangles (aNbNodes, aNbTris * 3, Graphic3d_ArrayFlags_VertexNormal);
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face&                aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location                   aLoc;
        const Handle (Poly_Triangulation)& aTris = BRep_Tool::Triangulation (aFace, aLoc);
        if (aTris.IsNull()) {
            continue;
        }
        // Has to run before Normal() is read, since a triangulation need not carry normals.
        StdPrs_ToolTriangulatedShape::ComputeNormals (aFace, aTris);
        const gp_Trsf& aTrsf      = aLoc.Transformation();
        const bool     isMirrored = aTrsf.VectorialPart().Determinant() < 0.0;
        // A reversed face and a mirroring location each turn the winding of a triangle, and
        // together they cancel out: both present gives true != true, so no nodes are swapped.
        const bool     isFlipped  = (aFace.Orientation() == TopAbs_REVERSED) != isMirrored;
        const int      aNodes     = aTris->NbNodes();
        // Node numbers start at 1 in each face, so they are shifted by the vertices already
        // stored. After a first face of 4 nodes aBase is 4, and triangle (1, 2, 3) of the next
        // face becomes (5, 6, 7).
        const int      aBase      = anArray->VertexNumber();
        for (int aNode = 1; aNode <= aNodes; ++aNode) {
            gp_Pnt aPoint = aTris->Node (aNode);
            gp_Dir aNormal = aTris->Normal (aNode);
            if (isFlipped) {
                aNormal.Reverse();
            }
            if (!aLoc.IsIdentity()) {
                aPoint.Transform (aTrsf);
                aNormal.Transform (aTrsf);
            }
            anArray->AddVertex (aPoint, aNormal);
        }
        for (int aTri = 1; aTri <= aTris->NbTriangles(); ++aTri) {
            int aN1 = 0, aN2 = 0, aN3 = 0;
            aTris->Triangle (aTri).Get (aN1, aN2, aN3);
            // A bad index gives up the shading of the whole shape: the throw comes before the
            // array reaches a group, and AddPresentation catches it and draws wireframe.
            if (aN1 < 1 || aN2 < 1 || aN3 < 1 || aN1 > aNodes || aN2 > aNodes || aN3 > aNodes) {
                throw Standard_OutOfRange ("BAD VERTEX index");
            }
            if (isFlipped) {
                std::swap (aN2, aN3);
            }
            const gp_Pnt aP1 = aTris->Node (aN1);
            const gp_Pnt aP2 = aTris->Node (aN2);
            const gp_Pnt aP3 = aTris->Node (aN3);
            const gp_Vec aV1 (aP1, aP2);
            const gp_Vec aV2 (aP2, aP3);
            const gp_Vec aV3 (aP3, aP1);
            const double aTol = Precision::SquareConfusion();
            // Drops triangles with two nodes closer than the confusion tolerance, which also keeps
            // null vectors away from Normalized() below.
            if (aV1.SquareMagnitude() <= aTol || aV2.SquareMagnitude() <= aTol || aV3.SquareMagnitude() <= aTol) {
                continue;
            }
            // For unit vectors the squared cross product is the squared sine of the angle, so this
            // finds collinear nodes whatever the triangle's size: (0,0,0), (1,0,0), (2,0,0) passes
            // the length test above but gives 0 here.
            if (aV1.Normalized().Crossed (aV2.Normalized()).SquareMagnitude() <= aTol) {
                continue;
            }
            anArray->AddEdges (aBase + aN1, aBase + aN2, aBase + aN3);
        }
    }
    Handle (Graphic3d_Group) aGroup = BRH_FreshGroup (thePrs);
    // The fill aspect is copied, so later edits of the drawer's aspect do not reach the group.
    aGroup->SetGroupPrimitivesAspect (new Graphic3d_AspectFillArea3d (*theDrawer->ShadingAspect()->Aspect()));
    aGroup->AddPrimitiveArray (anArray, true);
    // This can only raise the priority; the overloads that draw bodies set it again at their end.
    if (theDrawer->ShadingAspect()->Transparency (Aspect_TOFM_FRONT_SIDE) > 0.05) {
        thePrs->SetDisplayPriority (BRH_THE_TRANSPARENT_PRIORITY);
    }
}

// Shows faces that still have no triangulation, for instance when automatic meshing is off, by
// their wireframe with iso lines; shading would otherwise leave them out.
void BRH_AddUntriangulatedFaces (const TopoDS_Shape& theShape, const Handle (Prs3d_Drawer) & theDrawer, const Handle (Prs3d_Presentation) & thePrs)
{
    TopoDS_Compound aFaces;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aFaces);
    bool hasFaces = false;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        if (BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).IsNull()) {
            aBuilder.Add (aFaces, anExp.Current());
            hasFaces = true;
        }
    }
    if (!hasFaces) {
        return;
    }
    // Five iso lines show the face; set on a drawer of its own, so that the
    // caller's drawer (maybe shared with objects drawn on other threads)
    // never changes.
    Handle (Prs3d_Drawer) anIsoDrawer = new Prs3d_Drawer();
    anIsoDrawer->SetLink (theDrawer);
    for (int anIndex = 0; anIndex < 2; ++anIndex) {
        // Pass 0 handles the U lines, pass 1 the V lines; colour, type and width are taken over
        // and just the number of lines is replaced.
        const Handle (Prs3d_IsoAspect)& anOld = anIndex == 0 ? theDrawer->UIsoAspect() : theDrawer->VIsoAspect();
        Handle (Prs3d_IsoAspect) aNew = new Prs3d_IsoAspect (anOld->Aspect()->Color(), anOld->Aspect()->Type(),
                                                             anOld->Aspect()->Width(), 5);
        if (anIndex == 0) {
            anIsoDrawer->SetUIsoAspect (aNew);
        } else {
            anIsoDrawer->SetVIsoAspect (aNew);
        }
    }
    StdPrs_WFShape::Add (thePrs, aFaces, anIsoDrawer, false);
}

// Draws the edges of faces along the nodes of the face triangulation, so the lines follow the
// borders of the shaded triangles and not the exact curves.
void BRH_AddFaceBoundaries (const TopoDS_Shape& theShape, const Handle (Prs3d_Drawer) & theDrawer, const Handle (Prs3d_Presentation) & thePrs)
{
    // The node list of one edge, with the triangulation its indices point into and the placement
    // of the points; the indices mean nothing without both.
    struct Polygon
    {
        Handle (Poly_PolygonOnTriangulation) myPolygon;
        Handle (Poly_Triangulation) myTris;
        TopLoc_Location myLoc;
    };
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    std::vector<Polygon> aPolygons;
    int                  aNbNodes = 0;
    for (int anIndex = 1; anIndex <= anEdgeFaces.Extent(); ++anIndex) {
        const TopTools_ListOfShape& aFaces = anEdgeFaces.FindFromIndex (anIndex);
        if (aFaces.IsEmpty()) {
            continue;
        }
        // The first face stands for all of them, so a shared edge is drawn once.
        const TopoDS_Face&          aFace = TopoDS::Face (aFaces.First());
        TopLoc_Location             aLoc;
        Handle (Poly_Triangulation) aTris = BRep_Tool::Triangulation (aFace, aLoc);
        if (aTris.IsNull()) {
            continue;
        }
        Handle (Poly_PolygonOnTriangulation) aPolygon =
            BRep_Tool::PolygonOnTriangulation (TopoDS::Edge (anEdgeFaces.FindKey (anIndex)), aTris, aLoc);
        if (aPolygon.IsNull() || aPolygon->NbNodes() < 2) {
            continue;
        }
        aNbNodes += aPolygon->NbNodes();
        aPolygons.push_back ({aPolygon, aTris, aLoc});
    }
    if (aNbNodes == 0) {
        return;
    }
    const int aNbPolygons = static_cast<int> (aPolygons.size());
    // A polygon of n nodes gives n - 1 segments of two indices each. Polygons of 3 and 2 nodes
    // make 5 nodes and 2 * (5 - 2) = 6 indices, that is 3 segments.
    Handle (Graphic3d_ArrayOfSegments) anArray = new Graphic3d_ArrayOfSegments (aNbNodes, 2 * (aNbNodes - aNbPolygons));
    for (const Polygon& aPolygon : aPolygons) {
        const TColStd_Array1OfInteger& anIndices = aPolygon.myPolygon->Nodes();
        const gp_Trsf&                 aTrsf     = aPolygon.myLoc.Transformation();
        for (int aNode = anIndices.Lower(); aNode <= anIndices.Upper(); ++aNode) {
            const int aTriNode = anIndices (aNode);
            if (aTriNode < 1 || aTriNode > aPolygon.myTris->NbNodes()) {
                throw Standard_OutOfRange ("BAD VERTEX index");
            }
            gp_Pnt aPoint = aPolygon.myTris->Node (aTriNode);
            if (!aPolygon.myLoc.IsIdentity()) {
                aPoint.Transform (aTrsf);
            }
            const int aVertex = anArray->AddVertex (aPoint);
            // The first node of a polygon opens a new line; otherwise the end of one edge would be
            // joined to the start of the next.
            if (aNode > anIndices.Lower()) {
                anArray->AddEdges (aVertex - 1, aVertex);
            }
        }
    }
    Handle (Graphic3d_Group) aGroup = thePrs->CurrentGroup();
    aGroup->SetPrimitivesAspect (theDrawer->FaceBoundaryAspect()->Aspect());
    aGroup->AddPrimitiveArray (anArray, true);
}

// The order matters: meshing must come before the triangles are read, and the faces drawn by iso
// lines are those that meshing left without a triangulation.
void BRH_DrawShaded (const TopoDS_Shape& theShape, const Handle (Prs3d_Drawer) & theDrawer, const Handle (Prs3d_Presentation) & thePrs)
{
    BRH_AddLooseParts (theShape, theDrawer, thePrs);
    if (theDrawer->IsAutoTriangulation()) {
        StdPrs_ToolTriangulatedShape::Tessellate (theShape, theDrawer);
    }
    BRH_AddTriangles (theShape, theDrawer, thePrs);
    BRH_AddUntriangulatedFaces (theShape, theDrawer, thePrs);
    if (theDrawer->FaceBoundaryDraw()) {
        BRH_AddFaceBoundaries (theShape, theDrawer, thePrs);
    }
}

void BRH_AddToMap (ModelPrs_BRepRepresentationHelper::AppearanceMap& theMap,
               const ModelData_Appearance&                       theAppearance,
               const TopoDS_Shape&                               theShape)
{
    TopoDS_Shape& aCompound = theMap[theAppearance];
    BRep_Builder  aBuilder;
    // The lookup above creates a null shape for a new appearance, and a builder cannot add to a
    // null shape, so the compound is made first.
    if (aCompound.IsNull()) {
        TopoDS_Compound aNew;
        aBuilder.MakeCompound (aNew);
        aCompound = aNew;
    }
    aBuilder.Add (aCompound, theShape);
}

// Sorts a shape tree by appearance from the leaves up. True means that the shape's remainder went
// into the map; false hands it to the caller through theRemainder, to be drawn with the caller's
// appearance. In a red solid with one blue face out of six, the blue face goes to the map at once,
// the other five come back through the shell, and the solid as root puts them under red.
bool BRH_SortShape (const ModelData_BRepRepresentation&                theRep,
                const TopoDS_Shape&                                theShape,
                const ModelData_Appearance&                        theInherited,
                bool                                               theIsRoot,
                ModelPrs_BRepRepresentationHelper::AppearanceMap& theMap,
                TopoDS_Shape&                                      theRemainder)
{
    ModelData_Appearance       anAppearance = theInherited;
    bool                       isDistinct   = false;
    const ModelData_Appearance anOwn        = theRep.Appearance (theShape);
    if (!anOwn.IsNull()) {
        anAppearance.CopyAndOverrideWith (anOwn);
        // An own appearance that changes nothing does not count, so a red face in a red solid
        // stays with the solid's other faces.
        isDistinct = !(anAppearance == theInherited);
    }
    const TopAbs_ShapeEnum aType  = theShape.ShapeType();
    const bool             isLeaf = aType == TopAbs_FACE || aType == TopAbs_EDGE || aType == TopAbs_VERTEX;
    TopoDS_Shape           aRemainder;
    if (isLeaf) {
        aRemainder = theShape;
    }
    BRep_Builder aBuilder;
    // Both flags pass the parent's orientation and location on to the child, so that it keeps its
    // place when put into a compound outside its parent.
    for (TopoDS_Iterator anIt (theShape, true, true); anIt.More(); anIt.Next()) {
        TopoDS_Shape aChildRemainder;
        const bool   isTaken = BRH_SortShape (theRep, anIt.Value(), anAppearance, false, theMap, aChildRemainder);
        // A leaf is kept whole, and its children are visited just for appearances of their own: a
        // green edge of a face goes to the map while the face keeps all its edges. A null
        // remainder means that nothing of the child is left to place.
        if (isLeaf || isTaken || aChildRemainder.IsNull()) {
            continue;
        }
        if (aRemainder.IsNull()) {
            TopoDS_Compound aCompound;
            aBuilder.MakeCompound (aCompound);
            aRemainder = aCompound;
        }
        aBuilder.Add (aRemainder, aChildRemainder);
    }
    // The root takes its remainder even without a distinct appearance, as no parent would pick it
    // up; a shape with nothing left adds no entry.
    if ((isLeaf || !aRemainder.IsNull()) && (isDistinct || theIsRoot)) {
        BRH_AddToMap (theMap, anAppearance, aRemainder);
        return true;
    }
    theRemainder = aRemainder;
    return false;
}

bool BRH_IsTransparent (const ModelData_Appearance& theAppearance)
{
    if (theAppearance.IsNull()) {
        return false;
    }
    const ModelData_MaterialObject aMaterial = theAppearance.Material();
    if (!aMaterial.IsNull()) {
        return aMaterial.DiffuseColor().A() < 0.95f;
    }
    const ModelData_ColorObject aColor = theAppearance.GenericColor();
    return !aColor.IsNull() && aColor.Get().A() < 0.95f;
}

// Starts a new group per body, so that each body has its own closed flag, which BRH_FreshGroup
// copies to the groups it adds. The map is unordered, so the drawing order of appearances within a
// body is not fixed.
void BRH_DrawBody (const ModelData_Body&               theBody,
               const ModelData_BRepRepresentation& theRep,
               const ModelData_Appearance&         theAppearance,
               const Handle (Prs3d_Drawer) & theDrawer,
               const Handle (Prs3d_Presentation) & thePrs,
               int   theMode,
               bool  thePriority,
               bool& theTransparent)
{
    Handle (Graphic3d_Group) aGroup = thePrs->NewGroup();
    aGroup->SetClosed (theBody.BodyType() == ModelData_BT_Solid);
    ModelPrs_BRepRepresentationHelper::AppearanceMap aMap;
    ModelPrs_BRepRepresentationHelper::Sort (theRep, theBody, theAppearance, aMap, thePriority);
    for (const auto& anEntry : aMap) {
        ModelPrs_BRepRepresentationHelper::AddPresentation (anEntry.second, anEntry.first, theDrawer, thePrs, theMode,
                                                            theTransparent);
    }
}

} // namespace

void ModelPrs_BRepRepresentationHelper::AddPresentation (const TopoDS_Shape& theShape,
                                                         const Handle (Prs3d_Drawer) & theDrawer,
                                                         const Handle (Prs3d_Presentation) & thePrs,
                                                         int theMode)
{
    if (theShape.IsNull()) {
        return;
    }
    if ((theMode != 1 && theMode != 2) || !BRH_IsShadable (theShape)) {
        BRH_DrawWireframe (theShape, theDrawer, thePrs);
        return;
    }
    const bool aBoundaries = theDrawer->FaceBoundaryDraw();
    // BRH_DrawShaded reads the boundary choice from the drawer, so the mode is written there for
    // the length of the call. The old value is put back below, after a kernel failure too, because
    // the catch does not rethrow.
    theDrawer->SetFaceBoundaryDraw (theMode == 2);
    try {
        OCC_CATCH_SIGNALS
        BRH_DrawShaded (theShape, theDrawer, thePrs);
    } catch (const Standard_Failure&) {
        BRH_DrawWireframe (theShape, theDrawer, thePrs);
    }
    theDrawer->SetFaceBoundaryDraw (aBoundaries);
}

void ModelPrs_BRepRepresentationHelper::AddPresentation (const TopoDS_Shape&         theShape,
                                                         const ModelData_Appearance& theAppearance,
                                                         const Handle (Prs3d_Drawer) & theDrawer,
                                                         const Handle (Prs3d_Presentation) & thePrs,
                                                         int   theMode,
                                                         bool& theTransparent)
{
    // The appearance goes onto a drawer of its own that inherits the rest from
    // the caller's: the caller's drawer is left as it was, also when objects
    // sharing it are drawn on other threads at the same time.
    Handle (Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    aDrawer->SetLink (theDrawer);
    ModelPrs_AppearanceHelper::UpdateDrawer (theAppearance, aDrawer);
    if (BRH_IsTransparent (theAppearance)) {
        theTransparent = true;
    }
    // Nothing is meshed from here: shading uses the triangulations that exist, and faces without
    // one appear as iso lines.
    aDrawer->SetAutoTriangulation (false);
    AddPresentation (theShape, aDrawer, thePrs, theMode);
}

void ModelPrs_BRepRepresentationHelper::AddPresentation (const ModelData_BRepRepresentation& theRep,
                                                         const ModelData_Appearance&         theAppearance,
                                                         const Handle (Prs3d_Drawer) & theDrawer,
                                                         const Handle (Prs3d_Presentation) & thePrs,
                                                         int  theMode,
                                                         bool thePriority)
{
    const ModelData_BodyList& aBodies = theRep.Get();
    if (aBodies.IsNull()) {
        return;
    }
    bool isTransparent = false;
    for (ModelData_Shape::Iterator anIt (aBodies); anIt.HasNext();) {
        const ModelData_Shape aBody = anIt.Next();
        if (!aBody.IsNull()) {
            BRH_DrawBody (ModelData_Body::Cast (aBody), theRep, theAppearance, theDrawer, thePrs, theMode, thePriority,
                      isTransparent);
        }
    }
    // Set once after the last body, because the priority belongs to the whole presentation: a
    // single see-through appearance makes it 8 instead of 5. This replaces whatever
    // BRH_AddTriangles has set.
    thePrs->SetDisplayPriority (isTransparent ? BRH_THE_TRANSPARENT_PRIORITY : BRH_THE_OPAQUE_PRIORITY);
}

void ModelPrs_BRepRepresentationHelper::AddPresentation (const ModelData_Body&               theBody,
                                                         const ModelData_BRepRepresentation& theRep,
                                                         const ModelData_Appearance&         theAppearance,
                                                         const Handle (Prs3d_Drawer) & theDrawer,
                                                         const Handle (Prs3d_Presentation) & thePrs,
                                                         int  theMode,
                                                         bool thePriority)
{
    bool isTransparent = false;
    BRH_DrawBody (theBody, theRep, theAppearance, theDrawer, thePrs, theMode, thePriority, isTransparent);
    thePrs->SetDisplayPriority (isTransparent ? BRH_THE_TRANSPARENT_PRIORITY : BRH_THE_OPAQUE_PRIORITY);
}

void ModelPrs_BRepRepresentationHelper::Sort (const ModelData_BRepRepresentation& theRep,
                                              const ModelData_Body&               theBody,
                                              const ModelData_Appearance&         theAppearance,
                                              AppearanceMap&                      theMap,
                                              bool                                thePriority)
{
    if (theBody.IsNull()) {
        return;
    }
    const TopoDS_Shape& aShape = theBody;
    if (theRep.HasSubshapes() && thePriority) {
        ModelData_Appearance       anAppearance = theAppearance;
        const ModelData_Appearance anOwn        = theRep.Appearance (theBody);
        if (!anOwn.IsNull()) {
            // The body's own appearance goes over the passed one first, so that sub-shapes inherit
            // the combined result.
            anAppearance.CopyAndOverrideWith (anOwn);
        }
        TopoDS_Shape aRemainder;
        // As root the body hands nothing back: aRemainder stays null, and what no sub-shape
        // claimed is already in the map.
        BRH_SortShape (theRep, aShape, anAppearance, true, theMap, aRemainder);
        return;
    }
    // Without sub-shape appearances, or when the caller does not want them to count, the whole
    // body becomes one entry under theAppearance.
    BRH_AddToMap (theMap, theAppearance, aShape);
}

// One map collects all bodies, so equal appearances of different bodies end in one compound;
// BRH_DrawBody uses a map per body instead.
void ModelPrs_BRepRepresentationHelper::Sort (const ModelData_BRepRepresentation& theRep,
                                              const ModelData_Appearance&         theAppearance,
                                              AppearanceMap&                      theMap)
{
    const ModelData_BodyList& aBodies = theRep.Get();
    if (aBodies.IsNull()) {
        return;
    }
    for (ModelData_Shape::Iterator anIt (aBodies); anIt.HasNext();) {
        const ModelData_Shape aBody = anIt.Next();
        Sort (theRep, ModelData_Body::Cast (aBody), theAppearance, theMap, true);
    }
}

} // namespace internal
} // namespace velto
