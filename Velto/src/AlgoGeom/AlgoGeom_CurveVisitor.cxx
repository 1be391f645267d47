/*
 * Supplies the wrapper defaults, so a visitor that overrides none of them still reaches the basis
 * of a trimmed, offset or extended curve, with nothing done on the way in or out.
 */
#include <AlgoGeom_CurveVisitor.hxx>

namespace velto {
namespace internal {

AlgoGeom_CurveVisitor::~AlgoGeom_CurveVisitor() {}

bool AlgoGeom_CurveVisitor::VisitEnter (const Geom_TrimmedCurve&) { return true; }
void AlgoGeom_CurveVisitor::VisitLeave (const Geom_TrimmedCurve&) {}
bool AlgoGeom_CurveVisitor::VisitEnter (const Geom_OffsetCurve&) { return true; }
void AlgoGeom_CurveVisitor::VisitLeave (const Geom_OffsetCurve&) {}
bool AlgoGeom_CurveVisitor::VisitEnter (const AlgoGeom_ExtendedCurve&) { return true; }
void AlgoGeom_CurveVisitor::VisitLeave (const AlgoGeom_ExtendedCurve&) {}

} // namespace internal
} // namespace velto
