#include <ModelG_ReaderHelper.hxx>

#include <Base_ReaderParameters.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <memory>

namespace velto {
namespace internal {

namespace {

//! Runs the lazy providers of each element's property table; always
//! descends, so the whole scope is reached.
class ModelData_PropertyProviderFlusher : public ModelData_Model::CombinedElementVisitor
{
public:
    bool VisitEnter (const ModelData_SceneGraphElement& theElement) override
    {
        const ModelData_PropertyTable aTable = theElement.Properties();
        if (!aTable.IsNull()) {
            aTable.Impl()->FlushProviders();
        }
        return true;
    }
};

std::shared_ptr<ModelData_RepresentationSelector> ModelG_ReaderHelper_AnySelector()
{
    return std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Any);
}

template <typename Scope>
void ModelG_ReaderHelper_Finalize (const Scope& theScope,
                                   const Base_ReaderParametersImpl& theParameters,
                                   const velto::Base_ProgressStatus& theStatus)
{
    if (theParameters.myDelayedConversion) {
        return;
    }
    ModelData_RepresentationTouchVisitor aTouch;
    ModelData_RepresentationVisitorApplier::Apply (theScope, ModelData_SceneGraphElementAnyFilter(), aTouch,
                                                   ModelG_ReaderHelper_AnySelector(),
                                                   theParameters.myConcurrency, theStatus);

    // Property providers may read representations (derived properties), so
    // they run after every representation is loaded.
    ModelData_PropertyProviderFlusher aFlusher;
    ModelData_SceneGraphElementUniqueVisitor aUnique (aFlusher);
    theScope.Accept (aUnique);
}

} // namespace

void ModelG_ReaderHelper::FinalizeImport (const ModelData_Model& theModel,
                                          const Base_ReaderParametersImpl& theParameters,
                                          const velto::Base_ProgressStatus& theStatus)
{
    ModelG_ReaderHelper_Finalize (theModel, theParameters, theStatus);
}

void ModelG_ReaderHelper::FinalizeImport (const ModelData_SceneGraphElement& theElement,
                                          const Base_ReaderParametersImpl& theParameters,
                                          const velto::Base_ProgressStatus& theStatus)
{
    if (theElement.IsNull()) {
        return;
    }
    ModelG_ReaderHelper_Finalize (theElement, theParameters, theStatus);
}

} // namespace internal
} // namespace velto
