/*
 * Defines JTBRep_Face's run-time type information, with JTBRep_TopoEntity as its base.
 */
#include <JTBRep_Face.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTBRep_Face, velto::internal::JTBRep_TopoEntity)
