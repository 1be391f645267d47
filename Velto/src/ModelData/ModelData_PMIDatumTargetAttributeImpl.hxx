/*
 * Stores the index and description of a datum target and declares the hooks for type id, handle
 * creation and visiting.
 */
#ifndef _ModelData_PMIDatumTargetAttributeImpl_HeaderFile
#define _ModelData_PMIDatumTargetAttributeImpl_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

#include <cstdint>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIDatumTargetAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    // Sets the index to 1, since a uint64_t left out of the initializer list would be
    // indeterminate; the description uses its own default constructor.
    ModelData_PMIDatumTargetAttributeImpl() : myIndex (1) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    uint64_t myIndex;
    Base_UTF16String myDescription;
};

} // namespace internal
} // namespace velto

#endif
