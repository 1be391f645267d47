#ifndef _ModelAlgo_BRepMesher_HeaderFile
#define _ModelAlgo_BRepMesher_HeaderFile

#include <Base_Macro.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>

#include <cstddef>
#include <memory>

namespace velto {

class Base_ProgressStatus;
class Mesh_SMDS;
class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_Model;
class ModelData_PolyRepresentation;
class ModelData_PolyShapeList;
class ModelData_SceneGraphElement;

namespace internal {
class ModelAlgo_BRepMesherImpl;
}

//! Turns B-rep geometry into polygonal geometry: triangulates a body and
//! returns its polygonal shapes, or gives representations and parts
//! polygonal representations that mesh on demand. Copies share the
//! implementation (parameters, progress status, face-to-mesh map).
class VELTO_EXPORT ModelAlgo_BRepMesher
{
public:
    ModelAlgo_BRepMesher();
    explicit ModelAlgo_BRepMesher (const ModelAlgo_BRepMesherParameters& theParameters);

    ModelAlgo_BRepMesherParameters& Parameters();
    const ModelAlgo_BRepMesherParameters& Parameters() const;

    //! A caller assigns its own status to observe progress and to cancel.
    Base_ProgressStatus& ProgressStatus() const;

    //! The faces of the bodies this mesher (or a copy of it) triangulated
    //! that are left without a mesh: the kit's face mesher and then the
    //! kernel's could not mesh them, and a view of the result misses them.
    size_t UnmeshedFaceCount() const;

    //! Every part with a B-rep gets a lazily meshed polygonal representation
    //! (also when it already has one, with theEnforce), and the polygonal
    //! representations of the parts are then computed.
    void Compute (const ModelData_Model& theModel, bool theEnforce = false) const;
    void Compute (const ModelData_SceneGraphElement& theElement, bool theEnforce = false) const;

    //! A polygonal representation meshing the B-rep one, now or at first use;
    //! null for a null representation.
    ModelData_PolyRepresentation Compute (const ModelData_BRepRepresentation& theRep, bool theNow = true) const;

    //! The polygonal shapes of one body, appearances taken from theRep.
    ModelData_PolyShapeList Compute (const ModelData_Body& theBody) const;
    ModelData_PolyShapeList Compute (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep) const;
    ModelData_PolyShapeList Compute (const ModelData_Body& theBody, std::shared_ptr<Mesh_SMDS>& theMesh) const;
    ModelData_PolyShapeList Compute (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep,
                                     std::shared_ptr<Mesh_SMDS>& theMesh) const;

    const std::shared_ptr<internal::ModelAlgo_BRepMesherImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::ModelAlgo_BRepMesherImpl> myImpl;
};

} // namespace velto

#endif
