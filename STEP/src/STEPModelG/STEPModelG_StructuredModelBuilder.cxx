#include <STEPModelG_StructuredModelBuilder.hxx>

#include <STEPModelG_StructuredModel.hxx>
#include <STEPModelG_StructuredModelBuilder_DataProviderVisitor.hxx>

#include <STEPBase_Model.hxx>

namespace velto {
namespace internal {

std::shared_ptr<STEPModelG_StructuredModel> STEPModelG_StructuredModelBuilder::Build (const STEPBase_Model& theModel)
{
    const std::shared_ptr<STEPModelG_StructuredModel> aModel = std::make_shared<STEPModelG_StructuredModel>();
    aModel->myNumbers = theModel.KeepNumbers();
    STEPModelG_StructuredModelBuilder_DataProviderVisitor aVisitor (*aModel);
    for (const P21Base_Model::Entry& anEntry : theModel) {
        if (const STEPSchema_BaseEntity* anEntity = dynamic_cast<const STEPSchema_BaseEntity*> (anEntry.Entity.get())) {
            aVisitor.SetNumber (anEntry.Number);
            anEntity->Accept (aVisitor, true);
        }
    }
    aVisitor.Join();
    aVisitor.ComputeSemanticItems();
    aVisitor.ComputeAssociations();
    return aModel;
}

} // namespace internal
} // namespace velto
