/*
 * Defines JTBRep_Edge's run-time type information, with JTBRep_TopoEntity as its base.
 */
#include <JTBRep_Edge.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_Edge, velto::internal::JTBRep_TopoEntity)
