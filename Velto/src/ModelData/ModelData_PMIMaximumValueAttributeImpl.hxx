/*
 * Stores the number behind the maximum-value handles and identifies its kind to generic code.
 */
#ifndef _ModelData_PMIMaximumValueAttributeImpl_HeaderFile
#define _ModelData_PMIMaximumValueAttributeImpl_HeaderFile

#include <ModelData_PMISemanticAttributeImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIMaximumValueAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    // The explicit 0.0 matters because a double has no default value of its own; an unset maximum
    // therefore looks the same as one set to 0.
    ModelData_PMIMaximumValueAttributeImpl() : myMaxValue (0.0) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    double myMaxValue;
};

} // namespace internal
} // namespace velto

#endif
