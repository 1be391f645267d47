/*
 * Sorts the content of a body for the face mesher. The constructor does all the collecting through
 * PrepareData: a wireframe body yields only free edges, while other bodies have their faces split
 * into rectangular and general ones. The split relies on a map from each edge to the faces that
 * use it. Vertex points are not collected there but appended later through AddVertex.
 */
#include <AlgoMesh_BodyData.hxx>

#include <AlgoMesh_Helper.hxx>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

// The allocator has to be built before the containers that draw on it, which its place as the
// first member ensures.
AlgoMesh_BodyData::AlgoMesh_BodyData (const ModelData_Body& theBody)
    : myAllocator (new NCollection_IncAllocator (24600)),
      myBody (theBody),
      myVertexPoints (NCollection_StdAllocator<gp_Pnt> (myAllocator)),
      myRectangularFaces (1, myAllocator),
      myGeneralFaces (NCollection_StdAllocator<TopoDS_Face> (myAllocator))
{
    PrepareData();
}

const TopoDS_Face& AlgoMesh_BodyData::Face (int theIndex) const
{
    return TopoDS::Face (myFaces.FindKey (theIndex));
}

int AlgoMesh_BodyData::AddVertex (const TopoDS_Vertex& theVertex)
{
    // Taken before the append, so the first vertex gets 0 and the index matches the position in
    // VertexPoints.
    const int anIndex = static_cast<int> (myVertexPoints.size());
    myVertexPoints.push_back (BRep_Tool::Pnt (theVertex));
    return anIndex;
}

void AlgoMesh_BodyData::PrepareFreeEdges (const TopoDS_Shape& theShape)
{
    // The kernel keeps one 3D polygon per edge record: list each record once.
    std::unordered_set<const TopoDS_TShape*> aSeen;
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (aSeen.insert (anExp.Current().TShape().get()).second) {
            myFreeEdges.push_back (TopoDS::Edge (anExp.Current()));
        }
    }
}

// An edge passes when this face alone holds it: once, or twice with the same
// orientation (the two occurrences of a seam).
bool AlgoMesh_BodyData::IsUnshared (const TopoDS_Face& theFace) const
{
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopTools_ListOfShape* aFaces = myAncestors.Seek (anExp.Current());
        if (aFaces == nullptr) {
            return false;
        }
        if (aFaces->Extent() == 1) {
            continue;
        }
        // IsEqual also compares orientation. The seam edge of a closed cylinder lists its face
        // twice and passes, whereas an edge between two sides of a box lists two different faces
        // and makes the face shared.
        if (aFaces->Extent() == 2 && aFaces->First().IsEqual (aFaces->Last())) {
            continue;
        }
        return false;
    }
    return true;
}

void AlgoMesh_BodyData::PrepareData()
{
    const ModelData_BodyType aType = myBody.BodyType();
    const TopoDS_Shape&      aShape = myBody;
    // A null shape leaves every list empty.
    if (aShape.IsNull()) {
        return;
    }
    if (aType == ModelData_BT_Wireframe) {
        PrepareFreeEdges (aShape);
        return;
    }
    // Has to be filled before the face loop, because IsUnshared looks up each edge of a face in
    // it.
    TopExp::MapShapesAndAncestors (aShape, TopAbs_EDGE, TopAbs_FACE, myAncestors);
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const int aCount = myFaces.Extent();
        if (myFaces.Add (anExp.Current()) == aCount) {
            continue;
        }
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        ModelData_Box2d    aBox;
        // The domain test runs only for faces that share no edge, and aBox is used only when that
        // test succeeds. A face failing either condition goes to the general list.
        if (IsUnshared (aFace) && AlgoMesh_Helper::IsRectangularDomain (aFace, aBox)) {
            myRectangularFaces.Add (aFace, aBox);
        } else {
            myGeneralFaces.push_back (aFace);
        }
    }
}

} // namespace internal
} // namespace velto
