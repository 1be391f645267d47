/*
 * Gives curve definitions an unbounded starting range and an identity parameter mapping; that
 * mapping is pure virtual, so concrete subclasses must still override it.
 */
#include <ACISGeom_CurveDef.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_CurveDef, ACISBase_ACISObject)

ACISGeom_CurveDef::ACISGeom_CurveDef() : rangeStart (-2e100), rangeEnd (2e100) {}

void ACISGeom_CurveDef::Accept (ACISBase_EntityVisitor&) const {}

double ACISGeom_CurveDef::ConvertedParameter (double theU, double) const
{
    return theU;
}

} // namespace internal
} // namespace velto
