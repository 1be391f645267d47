#ifndef _AlgoMesh_Mesher_HeaderFile
#define _AlgoMesh_Mesher_HeaderFile

#include <AlgoMesh_EdgeDiscretizer.hxx>
#include <AlgoMesh_MapTypes.hxx>
#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>

#include <Poly_Triangulation.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace velto {
class ModelData_Body;
class Base_ProgressScope;
namespace internal {

class AlgoMesh_BodyData;
class AlgoMesh_MesherParameters;
class AlgoMesh_ResultData;

//! Meshes one B-rep body: a triangulation on every face, polygons on those
//! triangulations for the face's edges, and a 3D polygon on every edge of a
//! wireframe body. Faces are meshed in parallel; everything written into
//! shared shapes is written afterwards on the calling thread.
class VELTO_EXPORT AlgoMesh_Mesher
{
public:
    AlgoMesh_Mesher();
    explicit AlgoMesh_Mesher (const AlgoMesh_MesherParameters& theParameters);
    ~AlgoMesh_Mesher();

    //! Assign the caller's status before Perform to report into and be
    //! cancelled by the caller's operation.
    Base_ProgressStatus& Status() { return myStatus; }

    //! False for a body of vertices only, a cancelled status, or when some
    //! face or edge could not be meshed (the others are).
    bool Perform (const ModelData_Body& theBody);

    const AlgoMesh_MesherParameters& Parameters() const { return *myParameters; }

    //! The faces left unmeshed past the parameters' face budget by the last
    //! Perform, in the order met.
    const std::vector<TopoDS_Face>& SpentFaces() const { return mySpentFaces; }

    //! The free edges left without a polygon past that budget.
    size_t SpentEdges() const { return mySpentEdges; }

private:
    bool ProcessRectangularFaces (Base_ProgressScope& theScope);
    bool ProcessGeneralFaces (Base_ProgressScope& theScope);
    bool ProcessFreeEdges (Base_ProgressScope& theScope);
    //! Faces whose edges could not be discretised are reported and marked
    //! in theFailed (2 for those past the face budget, told by the caller);
    //! the others go on, theSeconds holding what each took.
    void DescretizeEdges (std::atomic<bool>& theSuccess, std::vector<char>& theFailed, std::vector<double>& theSeconds);
    void ProcessException (const std::string& theMessage, const TopoDS_Face& theFace, std::atomic<bool>& theSuccess) const;
    //! One WARNING naming what was left past the face budget, if anything.
    void ReportSpent() const;

    void AddMeshToFace (const opencascade::handle<Poly_Triangulation>& theTriangulation, const TopoDS_Face& theFace,
                        const EdgeMapType& theEdgeNodes);
    void AddPolyToEdge (const TopoDS_Edge& theEdge, const AlgoMesh_EdgeDiscretizer::PointVector& thePoints,
                        const AlgoMesh_EdgeDiscretizer::ParameterVector& theParams) const;

    Base_ProgressStatus                        myStatus;
    std::shared_ptr<AlgoMesh_MesherParameters> myParameters;
    std::shared_ptr<AlgoMesh_BodyData>         myBodyData;
    std::shared_ptr<AlgoMesh_ResultData>       myResultData;
    std::vector<TopoDS_Face>                   mySpentFaces;
    size_t                                     mySpentEdges = 0;
};

} // namespace internal
} // namespace velto

#endif
