/*
 * Stores the two texts behind the limits-and-fits handles and identifies their kind to generic
 * code.
 */
#ifndef _ModelData_PMILimitsAndFitsAttributeImpl_HeaderFile
#define _ModelData_PMILimitsAndFitsAttributeImpl_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMILimitsAndFitsAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    // Both strings are default-constructed, so there is nothing to initialise here.
    ModelData_PMILimitsAndFitsAttributeImpl() {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    // The two texts are independent: setting one through the handle leaves the other as it was.
    Base_UTF16String myType;
    Base_UTF16String myValue;
};

} // namespace internal
} // namespace velto

#endif
