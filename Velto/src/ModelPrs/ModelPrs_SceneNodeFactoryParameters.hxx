/*
 * Declares the options that decide how the scene node factory presents parts. A caller picks the
 * constructor that matches what it has, a selector or a mask, with or without a status, and may
 * adjust single values afterwards. The values live in a separate implementation object, which
 * keeps their full types out of this header.
 */
#ifndef _ModelPrs_SceneNodeFactoryParameters_HeaderFile
#define _ModelPrs_SceneNodeFactoryParameters_HeaderFile

#include <Base_PublicObject.hxx>

#include <ModelData_RepresentationMask.hxx>

#include <memory>

namespace velto {

// Forward declarations suffice because the types appear here only by reference or inside a shared
// pointer; code that creates or reads such values includes their headers itself.
class Base_ProgressStatus;
class ModelAlgo_BRepMesherParameters;
class ModelData_RepresentationSelector;

namespace internal {
class ModelPrs_SceneNodeFactoryParametersImpl;
}

//! What the scene node factory shows of each part: which representation,
//! split into bodies or sets or not, meshed how, and which status cancels it.
//! Factories share the object: later changes apply to later Create calls.
class VELTO_EXPORT ModelPrs_SceneNodeFactoryParameters : public Base_PublicObject
{
public:
    //! Polygonal representations of any level, whole, fine B-rep meshes.
    ModelPrs_SceneNodeFactoryParameters();

    // The complete form, to which the next three constructors delegate.
    ModelPrs_SceneNodeFactoryParameters (const Base_ProgressStatus& theStatus,
                                         const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                         bool theDecomposition,
                                         const ModelAlgo_BRepMesherParameters& theMesherParameters);
    ModelPrs_SceneNodeFactoryParameters (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                         bool theDecomposition,
                                         const ModelAlgo_BRepMesherParameters& theMesherParameters);
    // The mask is wrapped in a selector, so RepresentationMode returns that selector afterwards
    // and not the mask.
    ModelPrs_SceneNodeFactoryParameters (ModelData_RepresentationMask theMask,
                                         bool theDecomposition,
                                         const ModelAlgo_BRepMesherParameters& theMesherParameters);
    ModelPrs_SceneNodeFactoryParameters (const Base_ProgressStatus& theStatus,
                                         ModelData_RepresentationMask theMask,
                                         bool theDecomposition,
                                         const ModelAlgo_BRepMesherParameters& theMesherParameters);

    bool Decomposition() const;
    // When on, each body or polygonal shape becomes a child node with its own geometry; when off,
    // one node carries the whole representation.
    void SetDecomposition (bool theValue);

    const Base_ProgressStatus& ProgressStatus() const;
    void SetProgressStatus (const Base_ProgressStatus& theStatus);

    const ModelAlgo_BRepMesherParameters& MesherParameters() const;
    // Matters for B-rep data only, as polygonal data is not meshed again.
    void SetMesherParameters (const ModelAlgo_BRepMesherParameters& theParameters);

    const std::shared_ptr<ModelData_RepresentationSelector>& RepresentationMode() const;
    // Null means that no representation is chosen, so parts stay without a presentation.
    void SetRepresentationMode (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector);

    internal::ModelPrs_SceneNodeFactoryParametersImpl* ParametersImpl() const;
};

} // namespace velto

#endif
