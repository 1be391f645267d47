/*
 * Holds the label behind datum component handles and gives the component its type id, its handle
 * construction and its visitor dispatch.
 */
#ifndef _ModelData_PMIDatumComponentImpl_HeaderFile
#define _ModelData_PMIDatumComponentImpl_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PMISemanticElementComponentImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIDatumComponentImpl : public ModelData_PMISemanticElementComponentImpl
{
public:
    ModelData_PMIDatumComponentImpl() {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    using ModelData_PMISemanticElementComponentImpl::Accept;
    // Declaring this override would hide other Accept overloads of the base class; the using
    // declaration above keeps them callable.
    void Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) override;

public:
    Base_UTF16String myLabel;
};

} // namespace internal
} // namespace velto

#endif
