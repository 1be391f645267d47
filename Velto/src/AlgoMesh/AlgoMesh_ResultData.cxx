/*
 * Gives the faces of a body their entries, with null triangulations, in a hash map that draws its
 * memory from an incremental allocator of its own.
 */
#include <AlgoMesh_ResultData.hxx>

#include <AlgoMesh_BodyData.hxx>

namespace velto {
namespace internal {

AlgoMesh_ResultData::AlgoMesh_ResultData (const AlgoMesh_BodyData& theBodyData)
    : myAllocator (new NCollection_IncAllocator (24600)),
      myFaceTriangulations (0, VeltoHash<TopoDS_Face>(), VeltoEqual<TopoDS_Face>(),
                            FaceTriangulationMap::allocator_type (myAllocator))
{
    PrepareData (theBodyData);
}

void AlgoMesh_ResultData::PrepareData (const AlgoMesh_BodyData& theBodyData)
{
    myFaceTriangulations.reserve (static_cast<size_t> (theBodyData.FaceCount()));
    // Faces are numbered from 1; a face that compares equal to an earlier one adds no second
    // entry.
    for (int i = 1; i <= theBodyData.FaceCount(); ++i) {
        myFaceTriangulations.emplace (theBodyData.Face (i), opencascade::handle<Poly_Triangulation>());
    }
}

} // namespace internal
} // namespace velto
