/*
 * Defines the run-time type information of JTBRep_Entity, directly below Standard_Transient.
 */
#include <JTBRep_Entity.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_Entity, Standard_Transient)
