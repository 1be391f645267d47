/*
 * Defines the run-time type descriptor of JTBRep_TopoEntity, with JTBRep_Entity as base.
 */
#include <JTBRep_TopoEntity.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_TopoEntity, velto::internal::JTBRep_Entity)
