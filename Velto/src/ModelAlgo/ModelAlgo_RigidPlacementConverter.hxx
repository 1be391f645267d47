#ifndef _ModelAlgo_RigidPlacementConverter_HeaderFile
#define _ModelAlgo_RigidPlacementConverter_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Shape.hxx>

#include <unordered_map>
#include <utility>
#include <vector>

class gp_Trsf;

namespace velto {

class ModelData_Instance;
class ModelData_Part;

namespace internal {

//! For writers whose placements are rigid frames (STEP, IGES, the kernel's
//! own files): a model with the same look in which every instance placement
//! is a rotation and a translation. The scale or mirror of a placement goes
//! into transformed copies of the geometry below it; elements that need no
//! change are shared with the source, and one element under one factor is
//! copied once. The source model is left as it was: the copies that joined
//! the source's layers leave them again when the converter is destroyed.
class VELTO_EXPORT ModelAlgo_RigidPlacementConverter
{
public:
    explicit ModelAlgo_RigidPlacementConverter (const ModelData_Model& theModel);
    ~ModelAlgo_RigidPlacementConverter();

    ModelAlgo_RigidPlacementConverter (const ModelAlgo_RigidPlacementConverter&)            = delete;
    ModelAlgo_RigidPlacementConverter& operator= (const ModelAlgo_RigidPlacementConverter&) = delete;

    //! The model to write: the source itself when all its placements are rigid.
    const ModelData_Model& Result() const { return myResult; }

    //! The parts copied with transformed geometry (B-rep or meshes).
    size_t NumberOfCopiedParts() const { return myNbCopiedParts; }

    //! Splits theTrsf into its rigid motion (returned) and the uniform factor
    //! (negative for a mirror) applied before it: theTrsf = rigid * factor.
    static gp_Trsf SplitScale (const gp_Trsf& theTrsf, double& theScale);

    //! True when the factor leaves geometry as it is.
    static bool IsUnitScale (double theScale);

private:
    bool NeedsChange (const ModelData_SceneGraphElement& theElement);
    ModelData_SceneGraphElement Convert (const ModelData_SceneGraphElement& theElement, double theScale);
    ModelData_SceneGraphElement ConvertPart (const ModelData_Part& thePart, double theScale);
    //! The part's meshes as scaled copies, added to theTarget.
    void ConvertMeshes (const ModelData_Part& thePart, double theScale, ModelData_Part& theTarget);
    ModelData_SceneGraphElement ConvertInstance (const ModelData_Instance& theInstance, double theScale);
    void CopyAttributes (const ModelData_SceneGraphElement& theSource, const ModelData_SceneGraphElement& theTarget);
    void JoinLayer (const ModelData_Layer& theLayer, const ModelData_SceneGraphElement& theElement);

private:
    typedef std::vector<std::pair<double, ModelData_SceneGraphElement>> CopyList;

    ModelData_Model myResult;
    std::unordered_map<ModelData_SceneGraphElement, bool, ModelData_BaseObjectHash>     myNeeds;
    std::unordered_map<ModelData_SceneGraphElement, CopyList, ModelData_BaseObjectHash> myCopies;
    std::vector<std::pair<ModelData_Layer, ModelData_SceneGraphElement>>                 myJoinedElements;
    std::vector<std::pair<ModelData_Layer, std::pair<ModelData_BRepRepresentation, ModelData_Shape>>> myJoinedSubshapes;
    size_t myNbCopiedParts;
    size_t myNbUnscaledMeshes;
};

} // namespace internal
} // namespace velto

#endif
