#ifndef _ModelSimplifier_ModelProcessor_HeaderFile
#define _ModelSimplifier_ModelProcessor_HeaderFile

#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class ModelSimplifier_PartProcessor;

//! Rebuilds a model with the same assembly structure, each part replaced by
//! what the part filter makes of it. Names, instance transformations,
//! appearances, property tables and layer membership are carried over;
//! instancing is kept (one copy per source part or assembly), and instances
//! and assemblies that end up empty are dropped.
//!
//! Use: construct with the filter (which must outlive the processor), give
//! it to the source model's Accept, then call Result() once.
class VELTO_EXPORT ModelSimplifier_ModelProcessor : public ModelData_Model::VoidElementVisitor
{
public:
    explicit ModelSimplifier_ModelProcessor (ModelSimplifier_PartProcessor& theFilter);

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

    //! The appearance, the properties and the layers of the source go to the
    //! target.
    void CopyAttributes (const ModelData_SceneGraphElement& theSource, ModelData_SceneGraphElement& theTarget);

    //! The rebuilt model, with every layer that received a copy.
    ModelData_Model Result();

private:
    //! Attaches a finished copy: a root of the result, or the reference of
    //! the instance copy being built.
    void Attach (const ModelData_SceneGraphElement& theCopy);

private:
    ModelData_Model                                                                    myResult;
    ModelSimplifier_PartProcessor*                                                     myFilter;
    std::unordered_map<ModelData_SceneGraphElement, ModelData_SceneGraphElement, ModelData_BaseObjectHash> myCopies;
    std::deque<ModelData_SceneGraphElement>                                            myParents;
    std::unordered_set<ModelData_Layer, ModelData_BaseObjectHash>                      myLayerSet;
    std::vector<ModelData_Layer>                                                       myLayers;
};

} // namespace internal
} // namespace velto

#endif
