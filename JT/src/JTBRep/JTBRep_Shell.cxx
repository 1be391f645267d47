/*
 * Defines the run-time type descriptor of JTBRep_Shell, with JTBRep_TopoEntity as base.
 */
#include <JTBRep_Shell.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_Shell, velto::internal::JTBRep_TopoEntity)
