/*
 * Holds the precedence and target label behind datum reference handles, with the type id and
 * visitor entry point.
 */
#ifndef _ModelData_PMIDatumRefAttributeImpl_HeaderFile
#define _ModelData_PMIDatumRefAttributeImpl_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticAttributeImpl.hxx>

#include <cstdint>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIDatumRefAttributeImpl : public ModelData_PMISemanticAttributeImpl
{
public:
    // Precedence needs an explicit start value, as a plain integer would otherwise be left
    // uninitialised; the label is default-constructed.
    ModelData_PMIDatumRefAttributeImpl() : myPrecedence (1) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) override;

public:
    uint64_t myPrecedence;
    Base_UTF16String myTargetLabel;
};

} // namespace internal
} // namespace velto

#endif
