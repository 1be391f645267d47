/*
 * Stores the outline behind a component handle and declares Accept() for visitor dispatch.
 */
#ifndef _ModelData_PMIOutlinedComponentImpl_HeaderFile
#define _ModelData_PMIOutlinedComponentImpl_HeaderFile

#include <ModelData_PMIGraphicalElementComponentImpl.hxx>
#include <ModelData_PMIOutline.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PMIOutlinedComponentImpl : public ModelData_PMIGraphicalElementComponentImpl
{
public:
    ModelData_PMIOutlinedComponentImpl() {}

    void Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) override;

public:
    // The handle's SetOutline() ignores a null outline, so it cannot be used to clear this field.
    ModelData_PMIOutline myOutline;
};

} // namespace internal
} // namespace velto

#endif
