/*
 * Defines the run-time type data that handle downcasts to JTBRepGGeom_Surface rely on.
 */
#include <JTBRepGGeom_Surface.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRepGGeom_Surface, velto::internal::BaseGGeom_Surface)
