/*
 * Defines the run-time type descriptor of JTBRep_MCSCurves, with JTBRep_Entity as base.
 */
#include <JTBRep_MCSCurves.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_MCSCurves, velto::internal::JTBRep_Entity)
