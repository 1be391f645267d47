/*
 * Defines the run-time type that lets a BaseXDE_HShape handle be downcast to a part.
 */
#include <BaseXDE_HPart.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::BaseXDE_HPart, velto::internal::BaseXDE_HShape)
