/*
 * Builds triangle sets from triangulations already present on the faces: a single face goes
 * through a converter, several faces through a merger that gives one set for them all. Both paths
 * return a null set when no triangles come out.
 */
#include <X3DWGTopo_FaceTriangulationProvider.hxx>

#include <Algo_TriangulationConverter.hxx>
#include <Algo_TriangulationMerger.hxx>

namespace velto {
namespace internal {

ModelData_IndexedTriangleSet X3DWGTopo_FaceTriangulationProvider::CreateMesh (const TopoDS_Face& theFace, bool,
                                                                              bool theUVCoordinates) const
{
    Algo_TriangulationConverter aConverter (theFace);
    aConverter.Perform (theUVCoordinates);
    // a face without triangles yields nothing rather than an empty set
    return aConverter.FaceSet()->NumberOfFaces() > 0 ? aConverter.Result() : ModelData_IndexedTriangleSet();
}

ModelData_IndexedTriangleSet X3DWGTopo_FaceTriangulationProvider::CreateMesh (const FaceArray& theFaces, bool) const
{
    Algo_TriangulationMerger aMerger (theFaces);
    aMerger.Perform();
    // The count is checked after Perform, so a face list that gives no triangles ends as a null
    // set.
    return aMerger.FaceSet()->NumberOfFaces() > 0 ? aMerger.Result() : ModelData_IndexedTriangleSet();
}

} // namespace internal
} // namespace velto
