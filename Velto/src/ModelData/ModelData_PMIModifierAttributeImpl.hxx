/*
 * Stores the text behind the modifier handles and serves as the base for the implementation that
 * adds a value.
 */
#ifndef _ModelData_PMIModifierAttributeImpl_HeaderFile
#define _ModelData_PMIModifierAttributeImpl_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIModifierAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    ModelData_PMIModifierAttributeImpl() {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    // Empty until set; the derived value-carrying handle also writes it directly in its
    // constructor.
    Base_UTF16String myModifier;
};

} // namespace internal
} // namespace velto

#endif
