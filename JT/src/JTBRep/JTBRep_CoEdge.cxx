/*
 * Defines the run-time type information of JTBRep_CoEdge, derived from JTBRep_TopoEntity.
 */
#include <JTBRep_CoEdge.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_CoEdge, velto::internal::JTBRep_TopoEntity)
