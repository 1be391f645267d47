/*
 * Defines the run-time type information that DownCast() needs for measurement owners.
 */
#include <TornavellGui_MeasurementOwner.hxx>

namespace velto {

IMPLEMENT_STANDARD_RTTIEXT (TornavellGui_MeasurementOwner, Standard_Transient)

} // namespace velto
