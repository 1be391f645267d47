#ifndef _ModelAlgo_BRepMesherImpl_HeaderFile
#define _ModelAlgo_BRepMesherImpl_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <X3DWGTopo_BodyConverter.hxx>

#include <atomic>
#include <memory>

namespace velto {

class Mesh_SMDS;
class ModelData_Body;
class ModelData_BRepRepresentation;

namespace internal {

class X3DWGTopo_FaceMeshProvider;

//! The shared state and the steps of the B-rep mesher.
class VELTO_EXPORT ModelAlgo_BRepMesherImpl
{
public:
    ModelAlgo_BRepMesherImpl() : myParameters (ModelAlgo_BRepMesherParameters::Fine, true) {}

    //! Triangulates the body in place, per loose child in parallel for big
    //! wireframe and sheet bodies; false only for a null body.
    bool BuildTriangulation (const ModelData_Body& theBody);

    //! Builds the volume mesh with the parameters' algorithm and, on success,
    //! replaces theProvider by one that serves its surface.
    bool BuildComputationalMesh (const ModelData_Body& theBody,
                                 std::shared_ptr<X3DWGTopo_FaceMeshProvider>& theProvider,
                                 std::shared_ptr<Mesh_SMDS>& theMesh);

    //! The polygonal shapes of a triangulated body.
    ModelData_PolyShapeList Convert (const ModelData_Body& theBody,
                                     const ModelData_BRepRepresentation& theRep,
                                     const X3DWGTopo_FaceMeshProvider& theProvider);

    //! The body steps: triangulate (unless reused), volume mesh, convert.
    ModelData_PolyShapeList Compute (const ModelData_Body& theBody,
                                     const ModelData_BRepRepresentation& theRep,
                                     std::shared_ptr<Mesh_SMDS>& theMesh);

    //! Compute while the body's faces and edges are held for this mesher.
    ModelData_PolyShapeList ComputeHeld (const ModelData_Body& theBody,
                                         const ModelData_BRepRepresentation& theRep,
                                         std::shared_ptr<Mesh_SMDS>& theMesh);

public:
    ModelAlgo_BRepMesherParameters          myParameters;
    Base_ProgressStatus                     myProgressStatus;
    X3DWGTopo_BodyConverter::FaceMeshMap    myFaceMeshes;
    //! Faces of the bodies triangulated here that no mesher could mesh.
    std::atomic<size_t>                     myUnmeshedFaces { 0 };
};

} // namespace internal
} // namespace velto

#endif
