/*
 * Defines the run-time type that lets a BaseXDE_HShape handle be downcast to an assembly.
 */
#include <BaseXDE_HAssembly.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::BaseXDE_HAssembly, velto::internal::BaseXDE_HShape)
