/*
 * Supplies the neutral behaviour for wrapper surfaces: entering one allows the descent to the
 * surface inside and leaving does nothing, so a visitor overrides these hooks only for the
 * wrappers it wants to judge, alter or stop at itself.
 */
#include <AlgoGeom_SurfaceVisitor.hxx>

namespace velto {
namespace internal {

AlgoGeom_SurfaceVisitor::~AlgoGeom_SurfaceVisitor() {}

bool AlgoGeom_SurfaceVisitor::VisitEnter (const Geom_RectangularTrimmedSurface&) { return true; }
void AlgoGeom_SurfaceVisitor::VisitLeave (const Geom_RectangularTrimmedSurface&) {}
bool AlgoGeom_SurfaceVisitor::VisitEnter (const Geom_OffsetSurface&) { return true; }
void AlgoGeom_SurfaceVisitor::VisitLeave (const Geom_OffsetSurface&) {}
bool AlgoGeom_SurfaceVisitor::VisitEnter (const AlgoGeom_OffsetSurface&) { return true; }
void AlgoGeom_SurfaceVisitor::VisitLeave (const AlgoGeom_OffsetSurface&) {}
bool AlgoGeom_SurfaceVisitor::VisitEnter (const AlgoGeom_ExtendedSurface&) { return true; }
void AlgoGeom_SurfaceVisitor::VisitLeave (const AlgoGeom_ExtendedSurface&) {}

} // namespace internal
} // namespace velto
