/*
 * Defines the run-time type on which the assembly, instance and part types build.
 */
#include <BaseXDE_HShape.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::BaseXDE_HShape, Standard_Transient)
