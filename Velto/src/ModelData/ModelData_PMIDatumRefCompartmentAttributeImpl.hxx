/*
 * Holds the data behind a datum reference compartment as two growing lists of attribute handles,
 * one for references and one for modifiers.
 */
#ifndef _ModelData_PMIDatumRefCompartmentAttributeImpl_HeaderFile
#define _ModelData_PMIDatumRefCompartmentAttributeImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_PMISemanticAttribute.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIDatumRefCompartmentAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    // Elements have the common base type because AddReference takes both datum references and
    // nested compartments, and one list must hold either kind.
    typedef std::vector<ModelData_PMISemanticAttribute, Base_Allocator<ModelData_PMISemanticAttribute> >
        AttributeVector;

    ModelData_PMIDatumRefCompartmentAttributeImpl() {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    AttributeVector myReferences;
    AttributeVector myModifierAttributes;
};

} // namespace internal
} // namespace velto

#endif
