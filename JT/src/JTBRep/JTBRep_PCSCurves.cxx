/*
 * Defines the run-time type descriptor of JTBRep_PCSCurves, with JTBRep_Entity as base.
 */
#include <JTBRep_PCSCurves.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_PCSCurves, velto::internal::JTBRep_Entity)
