/*
 * Turns the entity model of a file into its structured model in one pass and three closing steps.
 * Known entities go one by one to a visitor that fills the result and keeps what it can't resolve
 * yet; records of unknown types are only searched for references to topology. The closing steps
 * must follow the full pass, and in the order given.
 */
#include <STEPModelG_StructuredModelBuilder.hxx>

#include <STEPModelG_StructuredModel.hxx>
#include <STEPModelG_StructuredModelBuilder_DataProviderVisitor.hxx>

#include <STEPBase_Model.hxx>
#include <STEPSchema_ConnectedEdgeSet.hxx>
#include <STEPSchema_ConnectedFaceSet.hxx>
#include <STEPSchema_Edge.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_SolidModel.hxx>

#include <P21Schema_UnknownEntity.hxx>

#include <cctype>

namespace velto {
namespace internal {

namespace {

//! Whether theEntity, a record of a type the reader does not know, names a
//! solid, a shell, a face or an edge: it held a body's topology (a solid or
//! a surface model whose type name is damaged), not a text or a callout,
//! which name placements and other annotations.
bool STEPModelG_StructuredModelBuilder_HoldsTopology (const STEPBase_Model& theModel, const P21Schema_UnknownEntity& theEntity)
{
    // Scans the raw parameter text for references. Quotes toggle the string state, so a '#12'
    // inside a text is no reference; a doubled quote toggles twice and leaves the state as it was.
    const P21Schema_UnknownEntity::StringType& aText = theEntity.myParameters;
    bool isString = false;
    for (size_t i = 0; i < aText.size(); ++i) {
        if (aText[i] == '\'') {
            isString = !isString;
        } else if (!isString && aText[i] == '#') {
            uint64_t aNumber = 0;
            size_t   j = i + 1;
            // The bound on aNumber ends the loop before a further digit could overflow 64 bits.
            for (; j < aText.size() && std::isdigit (static_cast<unsigned char> (aText[j])) && aNumber < (UINT64_MAX - 9) / 10; ++j) {
                aNumber = aNumber * 10 + static_cast<uint64_t> (aText[j] - '0');
            }
            const P21Schema_EntityPtr aNamed = aNumber != 0 ? theModel.Find (aNumber) : P21Schema_EntityPtr();
            const P21Schema_BaseEntity* anEntity = aNamed.get();
            if (dynamic_cast<const STEPSchema_SolidModel*> (anEntity) || dynamic_cast<const STEPSchema_ConnectedFaceSet*> (anEntity)
                || dynamic_cast<const STEPSchema_Face*> (anEntity) || dynamic_cast<const STEPSchema_ConnectedEdgeSet*> (anEntity)
                || dynamic_cast<const STEPSchema_Edge*> (anEntity)) {
                return true;
            }
            // Resumes at the last character read, as the loop increment then steps past it.
            i = j - 1;
        }
    }
    return false;
}

} // namespace

std::shared_ptr<STEPModelG_StructuredModel> STEPModelG_StructuredModelBuilder::Build (const STEPBase_Model& theModel)
{
    const std::shared_ptr<STEPModelG_StructuredModel> aModel = std::make_shared<STEPModelG_StructuredModel>();
    // Set before the pass, since the visitor looks up record numbers in it while it handles
    // styles.
    aModel->myNumbers = theModel.KeepNumbers();
    aModel->myUnknownTypes = theModel.myUnknownTypes;
    STEPModelG_StructuredModelBuilder_DataProviderVisitor aVisitor (*aModel);
    for (const P21Base_Model::Entry& anEntry : theModel) {
        if (const STEPSchema_BaseEntity* anEntity = dynamic_cast<const STEPSchema_BaseEntity*> (anEntry.Entity.get())) {
            // The visitor stores this number with occurrences, so it must be set before the entity
            // is accepted.
            aVisitor.SetNumber (anEntry.Number);
            anEntity->Accept (aVisitor, true);
        } else if (const P21Schema_UnknownEntity* anUnknown = dynamic_cast<const P21Schema_UnknownEntity*> (anEntry.Entity.get())) {
            // myUnknownBodies holds bare pointers, so records are listed only when myUnknownTypes
            // is there to keep them alive.
            if (theModel.myUnknownTypes && STEPModelG_StructuredModelBuilder_HoldsTopology (theModel, *anUnknown)) {
                aModel->myUnknownBodies.insert (anUnknown);
            }
        }
    }
    // Entities may refer to ones listed later, so links are resolved only now. ComputeAssociations
    // comes last because it reads the semantic items that ComputeSemanticItems completes.
    aVisitor.Join();
    aVisitor.ComputeSemanticItems();
    aVisitor.ComputeAssociations();
    return aModel;
}

} // namespace internal
} // namespace velto
