/*
 * Defines the run-time type descriptor of JTBRep_Surfaces, with JTBRep_Entity as base.
 */
#include <JTBRep_Surfaces.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_Surfaces, velto::internal::JTBRep_Entity)
