#ifndef _AlgoMesh_ResultData_HeaderFile
#define _AlgoMesh_ResultData_HeaderFile

#include <AlgoMesh_MapTypes.hxx>
#include <Base_Macro.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Face.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

class AlgoMesh_BodyData;

//! What the stages of one run fill: the shared discretisation of every edge
//! and the triangulation of every face.
class VELTO_EXPORT AlgoMesh_ResultData
{
public:
    typedef std::unordered_map<TopoDS_Face,
                               opencascade::handle<Poly_Triangulation>,
                               VeltoHash<TopoDS_Face>,
                               VeltoEqual<TopoDS_Face>,
                               NCollection_StdAllocator<std::pair<const TopoDS_Face, opencascade::handle<Poly_Triangulation>>>>
        FaceTriangulationMap;

    explicit AlgoMesh_ResultData (const AlgoMesh_BodyData& theBodyData);

    AlgoMesh_ResultData (const AlgoMesh_ResultData&) = delete;
    AlgoMesh_ResultData& operator= (const AlgoMesh_ResultData&) = delete;

    //! One entry per face of the body data, made before any stage runs, so
    //! that parallel items only assign to their own entry.
    FaceTriangulationMap&       FaceTriangulations() { return myFaceTriangulations; }
    const FaceTriangulationMap& FaceTriangulations() const { return myFaceTriangulations; }

    DiscrEdgeMapType&       EdgeParameters() { return myEdgeParameters; }
    const DiscrEdgeMapType& EdgeParameters() const { return myEdgeParameters; }

private:
    void PrepareData (const AlgoMesh_BodyData& theBodyData);

    opencascade::handle<NCollection_IncAllocator> myAllocator;
    FaceTriangulationMap                          myFaceTriangulations;
    DiscrEdgeMapType                              myEdgeParameters;
};

} // namespace internal
} // namespace velto

#endif
