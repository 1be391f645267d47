/*
 * Defines the run-time type information that Open CASCADE handles and down-casts rely on.
 */
#include <ACISGTopo_Trsf.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::ACISGTopo_Trsf, Standard_Transient)
