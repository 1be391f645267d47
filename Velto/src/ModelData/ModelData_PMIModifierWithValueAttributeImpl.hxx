/*
 * Adds a number to the modifier implementation and overrides its type id, handle creation and
 * visiting.
 */
#ifndef _ModelData_PMIModifierWithValueAttributeImpl_HeaderFile
#define _ModelData_PMIModifierWithValueAttributeImpl_HeaderFile

#include <ModelData_PMIModifierAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIModifierWithValueAttributeImpl : public ModelData_PMIModifierAttributeImpl
{
public:
    // The base constructor leaves the text empty and the number starts at 0.0, so an unset value
    // reads as zero.
    ModelData_PMIModifierWithValueAttributeImpl() : myValue (0.0) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    double myValue;
};

} // namespace internal
} // namespace velto

#endif
