/*
 * Defines the run-time type information of JTBRep_Loop, derived from JTBRep_TopoEntity.
 */
#include <JTBRep_Loop.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_Loop, velto::internal::JTBRep_TopoEntity)
