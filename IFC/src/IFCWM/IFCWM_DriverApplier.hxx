#ifndef _IFCWM_DriverApplier_HeaderFile
#define _IFCWM_DriverApplier_HeaderFile

#include <IFC4WM_DriverDispatcher.hxx>
#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>

namespace velto {
namespace internal {

//! Formats one IFC4 entity as its record body, or a typed value in place,
//! through the IFC4 writer dispatcher: the entity's own class writes it. It
//! keeps no state, so the formatter's threads share one applier.
class VELTO_EXPORT IFCWM_DriverApplier : public P21WM_DriverApplierWithVisitorDispatcher<IFC4WM_DriverDispatcher>
{
public:
    ~IFCWM_DriverApplier() override;
};

} // namespace internal
} // namespace velto

#endif
