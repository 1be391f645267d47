/*
 * Holds the nominal value of a dimension and overrides the component hooks for type id, handle
 * creation and visiting.
 */
#ifndef _ModelData_PMIDimensionComponentImpl_HeaderFile
#define _ModelData_PMIDimensionComponentImpl_HeaderFile

#include <ModelData_PMISemanticElementComponentImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIDimensionComponentImpl : public ModelData_PMISemanticElementComponentImpl
{
public:
    ModelData_PMIDimensionComponentImpl() : myNominalValue (0.0) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    using ModelData_PMISemanticElementComponentImpl::Accept;
    // Declaring Accept here would hide the base class's overloads of that name without the
    // using-declaration above.
    void Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) override;

public:
    double myNominalValue;
};

} // namespace internal
} // namespace velto

#endif
