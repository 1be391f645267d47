#ifndef _ModelPrs_SceneNodeFactory_HeaderFile
#define _ModelPrs_SceneNodeFactory_HeaderFile

#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeFactoryParameters.hxx>

namespace velto {

class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_Model;
class ModelData_PolyVertexSet;
class ModelData_Representation;
class ModelData_SceneGraphElement;
class ModelPrs_Measurement;

namespace internal {
class ModelPrs_SceneNodeFactoryImpl;
}

//! Builds scene-node trees from models: one node per assembly, instance and
//! part occurrence, the presentation of each distinct part built once (in
//! parallel when allowed) and shared by all its occurrences.
class VELTO_EXPORT ModelPrs_SceneNodeFactory : public Base_PublicObject
{
public:
    ModelPrs_SceneNodeFactory();
    explicit ModelPrs_SceneNodeFactory (const ModelPrs_SceneNodeFactoryParameters& theParameters);

    const ModelPrs_SceneNodeFactoryParameters& Parameters() const;
    ModelPrs_SceneNodeFactoryParameters&       Parameters();

    //! A null node for an empty model; one root's node; else a new node over the roots.
    ModelPrs_SceneNode Create (const ModelData_Model& theModel) const;
    ModelPrs_SceneNode Create (const ModelData_SceneGraphElement& theElement) const;
    ModelPrs_SceneNode Create (const ModelData_Representation& theRep) const;
    ModelPrs_SceneNode Create (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep) const;
    ModelPrs_SceneNode Create (const ModelData_PolyVertexSet& theSet) const;
    ModelPrs_SceneNode Create (const ModelPrs_Measurement& theMeasurement) const;

    internal::ModelPrs_SceneNodeFactoryImpl* FactoryImpl() const;
};

} // namespace velto

#endif
