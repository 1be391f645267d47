/*
 * Cuts the triangles of chosen faces out of one shared mesh. CreateMesh either hands back the
 * whole mesh or fills a fresh gatherer from the face records, which copies the nodes in use into a
 * compact set.
 */
#include <Mesh_FaceMeshProvider.hxx>

#include <Mesh_SMDSImpl.hxx>
#include <ModelData_Point.hxx>

#include <NCollection_BaseAllocator.hxx>
#include <NCollection_DataMap.hxx>

namespace velto {
namespace internal {

namespace {

//! Gathers the triangles of faces over local node numbers.
class Mesh_FaceMeshProvider_Gatherer
{
public:
    explicit Mesh_FaceMeshProvider_Gatherer (const ModelData_IndexedTriangleSet& theWhole)
        : myWhole (theWhole), myLocal (1, NCollection_BaseAllocator::CommonBaseAllocator())
    {}

    void Add (const Mesh_SMDSImpl::FaceTriangulation& theFace)
    {
        // Set even for a record without indices, so that only faces without any record leave the
        // result null.
        myHasRecord = true;
        for (const int32_t aGlobal : theFace.myIndices) {
            int* aLocal = myLocal.ChangeSeek (aGlobal);
            if (!aLocal) {
                // The new number is the point count before the push, which keeps it equal to the
                // node's position in myPoints: global nodes 7 9 4, 4 9 8 become 0 1 2, 2 1 3.
                aLocal = myLocal.Bound (aGlobal, static_cast<int> (myPoints.size()));
                myPoints.push_back (myWhole.Coordinate (aGlobal));
            }
            myIndices.push_back (*aLocal);
        }
    }

    ModelData_IndexedTriangleSet Result() const
    {
        ModelData_IndexedTriangleSet aSet;
        if (myHasRecord) {
            aSet.AddCoordinates (myPoints.data(), myPoints.size(), myIndices.data(), myIndices.size());
        }
        return aSet;
    }

private:
    // Held by reference, so the gatherer must not outlive the set; here it lives within one
    // CreateMesh call.
    const ModelData_IndexedTriangleSet&                    myWhole;
    NCollection_DataMap<int, int>                          myLocal;
    std::vector<ModelData_Point, Base_Allocator<ModelData_Point>> myPoints;
    std::vector<int, Base_Allocator<int>>                  myIndices;
    bool                                                   myHasRecord = false;
};

} // namespace

Mesh_FaceMeshProvider::Mesh_FaceMeshProvider (const std::shared_ptr<Mesh_SMDSImpl>& theData)
    : myData (theData)
{}

Mesh_FaceMeshProvider::~Mesh_FaceMeshProvider()
{}

ModelData_IndexedTriangleSet Mesh_FaceMeshProvider::CreateMesh (const TopoDS_Face& theFace, bool theWhole, bool) const
{
    if (theWhole) {
        return myData->myMesh;
    }
    Mesh_FaceMeshProvider_Gatherer aGatherer (myData->myMesh);
    if (const Mesh_SMDSImpl::FaceTriangulation* aFace = myData->FindFace (theFace)) {
        aGatherer.Add (*aFace);
    }
    return aGatherer.Result();
}

ModelData_IndexedTriangleSet Mesh_FaceMeshProvider::CreateMesh (const FaceArray& theFaces, bool theWhole) const
{
    if (theWhole) {
        return myData->myMesh;
    }
    Mesh_FaceMeshProvider_Gatherer aGatherer (myData->myMesh);
    // One gatherer serves all faces, so a global node used by two of them is stored once. Faces
    // without a record are skipped, and a face listed twice adds its triangles twice.
    for (const TopoDS_Face& aFaceShape : theFaces) {
        if (const Mesh_SMDSImpl::FaceTriangulation* aFace = myData->FindFace (aFaceShape)) {
            aGatherer.Add (*aFace);
        }
    }
    return aGatherer.Result();
}

} // namespace internal
} // namespace velto
