/*
 * Defines the run-time type descriptor of JTBRep_Vertex, with JTBRep_TopoEntity as base.
 */
#include <JTBRep_Vertex.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_Vertex, velto::internal::JTBRep_TopoEntity)
