/*
 * Defines the run-time type data that handle downcasts to JTBRepGGeom_PCurve rely on.
 */
#include <JTBRepGGeom_PCurve.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRepGGeom_PCurve, velto::internal::BaseGGeom_UseCounter)
