/*
 * Holds the qualifier text behind the public attribute handle and identifies the attribute kind to
 * generic code and visitors.
 */
#ifndef _ModelData_PMIQualifierAttributeImpl_HeaderFile
#define _ModelData_PMIQualifierAttributeImpl_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIQualifierAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    ModelData_PMIQualifierAttributeImpl() {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    // The handle's Qualifier() returns a reference to this field, so its lifetime bounds that
    // reference.
    Base_UTF16String myQualifier;
};

} // namespace internal
} // namespace velto

#endif
