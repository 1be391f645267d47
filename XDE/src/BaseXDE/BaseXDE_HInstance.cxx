/*
 * Defines the run-time type that lets a BaseXDE_HShape handle be downcast to an instance.
 */
#include <BaseXDE_HInstance.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::BaseXDE_HInstance, velto::internal::BaseXDE_HShape)
