/*
 * Defines the run-time type descriptor of JTBRep_Region, with JTBRep_TopoEntity as base.
 */
#include <JTBRep_Region.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_Region, velto::internal::JTBRep_TopoEntity)
