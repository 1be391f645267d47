/*
 * Turns a B-rep body into polygonal shapes: triangle sets for solids and sheets, polylines for
 * wireframes and points for acorns. Convert picks the path by body type and bundles its arguments
 * into a context that the helpers pass along. Appearances flow down the shape tree, each level
 * replacing the inherited one if it has its own. Face bodies are either merged by appearance or
 * meshed face by face, through the provider in both cases. Edges use a stored polygon where there
 * is one and are sampled otherwise. Results are appended, so the output list may already hold
 * shapes.
 */
#include <X3DWGTopo_BodyConverter.hxx>

#include <Algo_Face.hxx>
#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace {

//! What the conversion of one body needs at every level of its walk.
struct X3DWGTopo_BodyContext
{
    // These are references to the arguments of Convert, so a context must not outlive that call.
    // The last two are outputs, which the helpers can change even through a const context.
    const ModelData_BRepRepresentation&   myRep;
    const ModelAlgo_BRepMesherParameters& myParameters;
    const X3DWGTopo_FaceMeshProvider&     myProvider;
    const Base_ProgressStatus&            myStatus;
    X3DWGTopo_BodyConverter::FaceMeshMap& myFaceMeshes;
    ModelData_PolyShapeList&              myResult;

    //! The representation's appearance of the shape, else the inherited one.
    ModelData_Appearance Appearance (const TopoDS_Shape& theShape, const ModelData_Appearance& theInherited) const
    {
        // The nearest level wins: a red face in a blue shell is red, and a face without an
        // appearance in that shell is blue.
        const ModelData_Appearance anOwn = myRep.Appearance (theShape);
        return anOwn.IsNull() ? theInherited : anOwn;
    }

    //! Names the set after the sub-shape and gives it its appearance.
    void Decorate (ModelData_PolyVertexSet& theSet, const TopoDS_Shape& theShape, const ModelData_Appearance& theInherited) const
    {
        const Base_UTF16String aName = myRep.Name (theShape);
        if (!aName.IsEmpty()) {
            theSet.SetName (aName);
        }
        const ModelData_Appearance anAppearance = Appearance (theShape, theInherited);
        if (!anAppearance.IsNull()) {
            theSet.SetAppearance (anAppearance);
        }
    }
};

bool X3DWGTopo_BodyIsFaceContainer (const TopoDS_Shape& theShape)
{
    // These are the levels at which the descent stops and the faces are gathered. Solids and
    // compounds are opened further.
    return theShape.ShapeType() == TopAbs_SHELL || theShape.ShapeType() == TopAbs_FACE;
}

//! Faces grouped by appearance, groups in the order their appearance was met.
struct X3DWGTopo_FaceGroup
{
    ModelData_Appearance                   myAppearance;
    X3DWGTopo_FaceMeshProvider::FaceArray  myFaces;
};

// Walks down to shells and faces and sorts the faces found into theGroups, which is shared by the
// whole recursion, so faces of different shells can meet in one group. A loose wire or edge is
// descended to its vertices and adds nothing.
void X3DWGTopo_BodyCollectFaces (const X3DWGTopo_BodyContext& theCtx, const TopoDS_Shape& theShape,
                                 const ModelData_Appearance& theInherited, std::vector<X3DWGTopo_FaceGroup>& theGroups)
{
    const ModelData_Appearance aCurrent = theCtx.Appearance (theShape, theInherited);
    if (!X3DWGTopo_BodyIsFaceContainer (theShape)) {
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            X3DWGTopo_BodyCollectFaces (theCtx, anIt.Value(), aCurrent, theGroups);
        }
        return;
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        const ModelData_Appearance anAppearance = theCtx.Appearance (aFace, aCurrent);
        X3DWGTopo_FaceGroup* aGroup = nullptr;
        // The search is linear and keeps the order of first appearance: faces in red, blue, red
        // give a red group with two faces, then a blue one with one.
        for (X3DWGTopo_FaceGroup& anExisting : theGroups) {
            if (anExisting.myAppearance == anAppearance) {
                aGroup = &anExisting;
                break;
            }
        }
        if (aGroup == nullptr) {
            theGroups.push_back (X3DWGTopo_FaceGroup { anAppearance, X3DWGTopo_FaceMeshProvider::FaceArray() });
            // The pointer is taken after push_back, which may move the elements of the vector. One
            // taken earlier could dangle.
            aGroup = &theGroups.back();
        }
        aGroup->myFaces.push_back (aFace);
        // A merged set no longer tells its faces apart, so the associations need a separate mesh
        // for each face. These meshes go into the map and not into the result.
        if (theCtx.myParameters.GenerateFaceMeshAssociations()) {
            const ModelData_IndexedTriangleSet aSet = theCtx.myProvider.CreateMesh (aFace, false, true);
            if (!aSet.IsNull()) {
                theCtx.myFaceMeshes[aFace] = aSet;
            }
        }
    }
}

// Works in two passes, because the mesh of a group can be made only when its last face is known.
// The whole body yields one list with at most one triangle set per appearance group.
void X3DWGTopo_BodyConvertMerged (const X3DWGTopo_BodyContext& theCtx, const TopoDS_Shape& theBody,
                                  const ModelData_Appearance& theInherited)
{
    std::vector<X3DWGTopo_FaceGroup> aGroups;
    {
        // The inner block ends the first scope, worth 10 of 100 parts, before the scope for the
        // remaining 90 opens.
        Base_ProgressScope aScope (theCtx.myStatus, 10.f);
        X3DWGTopo_BodyCollectFaces (theCtx, theBody, theInherited, aGroups);
    }
    Base_ProgressScope aScope (theCtx.myStatus, 90.f);
    aScope.SetRange (0.f, static_cast<float> (aGroups.size()));
    ModelData_PolyShapeList aList ((ModelData_BaseObject::initialized()));
    for (const X3DWGTopo_FaceGroup& aGroup : aGroups) {
        Base_ProgressScope aGroupScope (aScope, 1.f);
        // The normals are computed on the triangulation of each face in the group before the group
        // goes to CreateMesh.
        for (const TopoDS_Face& aFace : aGroup.myFaces) {
            Algo_Face::ComputeTriNormals (aFace);
        }
        // The flag is true when a single group holds all the faces of the body, so that this set
        // stands for the body as a whole.
        ModelData_IndexedTriangleSet aSet = theCtx.myProvider.CreateMesh (aGroup.myFaces, aGroups.size() <= 1);
        if (!aSet.IsNull()) {
            if (!aGroup.myAppearance.IsNull()) {
                aSet.SetAppearance (aGroup.myAppearance);
            }
            aList.Append (aSet);
        }
    }
    theCtx.myResult.Append (aList);
}

// Recurses like the merged variant but appends one list for each shell, or for each face met
// outside a shell. A solid with two shells therefore gives two lists.
void X3DWGTopo_BodyConvertPerFace (const X3DWGTopo_BodyContext& theCtx, const TopoDS_Shape& theShape,
                                   const ModelData_Appearance& theInherited, bool theIsSinglePath)
{
    const ModelData_Appearance aCurrent = theCtx.Appearance (theShape, theInherited);
    if (!X3DWGTopo_BodyIsFaceContainer (theShape)) {
        // The children are counted ahead of the recursion, as each call must know whether it has
        // siblings. theIsSinglePath stays true only while no level above has branched.
        int aNbChildren = 0;
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            ++aNbChildren;
        }
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            X3DWGTopo_BodyConvertPerFace (theCtx, anIt.Value(), aCurrent, theIsSinglePath && aNbChildren <= 1);
        }
        return;
    }
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (TopoDS::Face (anExp.Current()));
    }
    // True when this face is the only one on an unbranched path. A solid with one shell of one
    // face qualifies. In a compound of two such solids neither face does, although each shell
    // holds one face.
    const bool isOnlyFace = theIsSinglePath && aFaces.size() <= 1;
    Base_ProgressScope aScope (theCtx.myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aFaces.size()));
    const bool toGetUV = theCtx.myParameters.GetUVCoordinates();
    ModelData_PolyShapeList aList ((ModelData_BaseObject::initialized()));
    for (const TopoDS_Face& aFace : aFaces) {
        Base_ProgressScope aFaceScope (aScope, 1.f);
        Algo_Face::ComputeTriNormals (aFace);
        ModelData_IndexedTriangleSet aSet = theCtx.myProvider.CreateMesh (aFace, isOnlyFace, toGetUV);
        // A face without a mesh is left out of both the list and the map.
        if (aSet.IsNull()) {
            continue;
        }
        theCtx.Decorate (aSet, aFace, aCurrent);
        aList.Append (aSet);
        if (theCtx.myParameters.GenerateFaceMeshAssociations()) {
            // Assignment replaces an earlier entry, so a face met twice under the same key keeps
            // its last mesh.
            theCtx.myFaceMeshes[aFace] = aSet;
        }
    }
    theCtx.myResult.Append (aList);
}

//! Samples the edge's curve: each interval of first-derivative continuity
//! by the kernel's tangential deflection, the intervals joined into one
//! polyline.
void X3DWGTopo_BodySampleEdge (const TopoDS_Edge& theEdge, double theChordal, double theAngular,
                               ModelData_PolyLineSet& theSet)
{
    if (!BRep_Tool::IsGeometric (theEdge)) {
        return; // a degenerated edge has no 3D curve to sample
    }
    BRepAdaptor_Curve aCurve (theEdge);
    const int aNbIntervals = aCurve.NbIntervals (GeomAbs_C1);
    // N intervals have N + 1 bounds, and the array counts from 1 as the loop below does.
    TColStd_Array1OfReal aBounds (1, aNbIntervals + 1);
    aCurve.Intervals (aBounds, GeomAbs_C1);
    std::vector<ModelData_Point> aPoints;
    for (int i = 1; i <= aNbIntervals; ++i) {
        // The sampler takes the angular limit before the chordal one, the reverse of this
        // function's own parameters. Both are doubles, so the compiler would not notice a swap.
        GCPnts_TangentialDeflection aSampler (aCurve, aBounds (i), aBounds (i + 1), theAngular, theChordal,
                                              2, 1e-9, 1e-7);
        // An interval starts where the previous one ended, so its first point is skipped from the
        // second interval on. Intervals sampled with 5 and 4 points give 5 + 3 = 8 points and no
        // duplicate at the joint.
        for (int k = (i == 1 ? 1 : 2); k <= aSampler.NbPoints(); ++k) {
            const gp_Pnt aPoint = aSampler.Value (k);
            aPoints.emplace_back (aPoint.X(), aPoint.Y(), aPoint.Z());
        }
    }
    if (!aPoints.empty()) {
        theSet.AddPolyLine (aPoints.data(), aPoints.size());
    }
}

// Makes one polyline set per wire, with a polyline for each edge that gives one, and one set per
// edge outside a wire. A body of a three-edge wire and a loose edge gives two sets, with up to
// three polylines and one.
void X3DWGTopo_BodyConvertEdges (const X3DWGTopo_BodyContext& theCtx, const TopoDS_Shape& theBody,
                                 const ModelData_Appearance& theInherited)
{
    double aChordal = theCtx.myParameters.ChordalDeflection();
    if (theCtx.myParameters.IsRelativeChordalDeflection()) {
        // A relative deflection is turned into a length once, from the whole body, so that all its
        // edges are sampled with the same tolerance.
        aChordal = Base_IncrementalMeshTriangulator::Deflection (theBody, aChordal);
    }
    const double anAngular = theCtx.myParameters.AngularDeflection();
    const auto aConvert = [&] (const TopoDS_Shape& theOwner) {
        ModelData_PolyLineSet aSet ((ModelData_BaseObject::initialized()));
        if (theOwner.ShapeType() == TopAbs_EDGE) {
            // A stored polygon is preferred to new sampling. ConvertToPolyline adds nothing when
            // it returns false, so the fallback cannot double the edge.
            if (!X3DWGTopo_BodyConverter::ConvertToPolyline (TopoDS::Edge (theOwner), aSet)) {
                X3DWGTopo_BodySampleEdge (TopoDS::Edge (theOwner), aChordal, anAngular, aSet);
            }
        } else {
            for (TopExp_Explorer anExp (theOwner, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
                if (!X3DWGTopo_BodyConverter::ConvertToPolyline (anEdge, aSet)) {
                    X3DWGTopo_BodySampleEdge (anEdge, aChordal, anAngular, aSet);
                }
            }
        }
        theCtx.Decorate (aSet, theOwner, theInherited);
        theCtx.myResult.Append (aSet);
    };
    for (TopExp_Explorer anExp (theBody, TopAbs_WIRE); anExp.More(); anExp.Next()) {
        aConvert (anExp.Current());
    }
    // The third argument makes the explorer avoid wires. Without it, edges already converted with
    // their wire would be converted again.
    for (TopExp_Explorer anExp (theBody, TopAbs_EDGE, TopAbs_WIRE); anExp.More(); anExp.Next()) {
        aConvert (anExp.Current());
    }
}

// Collects the vertices of the body into a single point set, which takes the name and appearance
// of the body itself. The explorer goes by occurrence, so a vertex shared by two parents is added
// twice.
void X3DWGTopo_BodyConvertVertices (const X3DWGTopo_BodyContext& theCtx, const TopoDS_Shape& theBody,
                                    const ModelData_Appearance& theInherited)
{
    std::vector<ModelData_Point> aPoints;
    for (TopExp_Explorer anExp (theBody, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        const gp_Pnt aPoint = BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current()));
        aPoints.emplace_back (aPoint.X(), aPoint.Y(), aPoint.Z());
    }
    ModelData_PolyPointSet aSet ((ModelData_BaseObject::initialized()));
    aSet.Add (aPoints.data(), aPoints.size());
    theCtx.Decorate (aSet, theBody, theInherited);
    theCtx.myResult.Append (aSet);
}

} // namespace

// Does nothing for a null body or for a body type not listed. theFaceMeshes is filled only for
// solids and sheets, and only when the parameters ask for associations.
void X3DWGTopo_BodyConverter::Convert (const ModelData_Body& theBody,
                                       const ModelData_BRepRepresentation& theRep,
                                       const ModelAlgo_BRepMesherParameters& theParameters,
                                       const X3DWGTopo_FaceMeshProvider& theProvider,
                                       const Base_ProgressStatus& theStatus,
                                       FaceMeshMap& theFaceMeshes,
                                       ModelData_PolyShapeList& theResult)
{
    if (theBody.IsNull()) {
        return;
    }
    const TopoDS_Shape& aShape = theBody;
    const X3DWGTopo_BodyContext aCtx { theRep, theParameters, theProvider, theStatus, theFaceMeshes, theResult };
    const ModelData_Appearance anInherited = theRep.Appearance (aShape);
    switch (theBody.BodyType()) {
        case ModelData_BT_Solid:
        case ModelData_BT_Sheet:
            if (theParameters.MergeFaceSets()) {
                X3DWGTopo_BodyConvertMerged (aCtx, aShape, anInherited);
            } else {
                // The walk starts as a single path, and the first level with more than one child
                // ends that.
                X3DWGTopo_BodyConvertPerFace (aCtx, aShape, anInherited, true);
            }
            break;
        case ModelData_BT_Wireframe:
            X3DWGTopo_BodyConvertEdges (aCtx, aShape, anInherited);
            break;
        case ModelData_BT_Acorn:
            X3DWGTopo_BodyConvertVertices (aCtx, aShape, anInherited);
            break;
        default:
            break;
    }
}

// Looks for a 3D polygon of the edge first, then for one given as node indices into a
// triangulation. Returns false, with theSet untouched, when the edge has neither, which tells the
// caller to sample the curve.
bool X3DWGTopo_BodyConverter::ConvertToPolyline (const TopoDS_Edge& theEdge, ModelData_PolyLineSet& theSet)
{
    TopLoc_Location aLoc;
    std::vector<ModelData_Point> aPoints;
    const opencascade::handle<Poly_Polygon3D>& aPolygon = BRep_Tool::Polygon3D (theEdge, aLoc);
    if (!aPolygon.IsNull()) {
        const TColgp_Array1OfPnt& aNodes = aPolygon->Nodes();
        for (int i = aNodes.Lower(); i <= aNodes.Upper(); ++i) {
            // Nodes are stored without the location, so a placed edge needs the transformation to
            // land where the body is. An identity location skips that work.
            const gp_Pnt aNode = aLoc.IsIdentity() ? aNodes (i) : aNodes (i).Transformed (aLoc.Transformation());
            aPoints.emplace_back (aNode.X(), aNode.Y(), aNode.Z());
        }
    } else {
        opencascade::handle<Poly_PolygonOnTriangulation> anOnTris;
        opencascade::handle<Poly_Triangulation> aTris;
        BRep_Tool::PolygonOnTriangulation (theEdge, anOnTris, aTris, aLoc);
        if (anOnTris.IsNull() || aTris.IsNull()) {
            return false;
        }
        for (int i = 1; i <= anOnTris->NbNodes(); ++i) {
            const int aNodeIndex = anOnTris->Node (i);
            // Triangulation nodes count from 1. An index outside the triangulation is dropped and
            // the line joins its neighbours: with 10 nodes, the indices 3, 12, 4 give a line from
            // 3 to 4.
            if (aNodeIndex < 1 || aNodeIndex > aTris->NbNodes()) {
                continue;
            }
            const gp_Pnt aNode = aLoc.IsIdentity() ? aTris->Node (aNodeIndex) : aTris->Node (aNodeIndex).Transformed (aLoc.Transformation());
            aPoints.emplace_back (aNode.X(), aNode.Y(), aNode.Z());
        }
    }
    theSet.AddPolyLine (aPoints.data(), aPoints.size());
    return true;
}

} // namespace internal
} // namespace velto
