#ifndef _AlgoMesh_QuadTreeHelper_HeaderFile
#define _AlgoMesh_QuadTreeHelper_HeaderFile

#include <AlgoMesh_Polygon.hxx>
#include <AlgoMesh_QuadTree.hxx>
#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>

#include <boost/intrusive_ptr.hpp>

#include <array>

namespace velto {
class ModelData_Box2d;
namespace internal {

class AlgoMesh_MesherParameters;

//! Refines a quad tree over a face's parameter domain until every leaf is
//! flat enough for the deflections or too small to cut; the surface split
//! visitor judges each cell.
class VELTO_EXPORT AlgoMesh_QuadTreeHelper
{
public:
    //! One root over the box, refined depth first.
    static void BuildQuadTree (const Geom_Surface& theSurface, const TopoDS_Face& theFace, const ModelData_Box2d& theBox,
                               const AlgoMesh_MesherParameters& theParameters, const std::array<double, 2>& theMinSizes,
                               AlgoMesh_QuadTree& theTree);

    //! The same, every cell also placed against the boundary polygon.
    static void BuildQuadTree (const Geom_Surface& theSurface, const TopoDS_Face& theFace, const ModelData_Box2d& theBox,
                               const AlgoMesh_Polygon::PolygonType& thePolygon, const AlgoMesh_MesherParameters& theParameters,
                               const std::array<double, 2>& theMinSizes, AlgoMesh_QuadTree& theTree);

    //! Roots over the polygon's box cut at the surface's continuity breaks,
    //! each refined against the polygon, then merged.
    static void BuildQuadTree (const AlgoMesh_Polygon::PolygonType& thePolygon, const AlgoMesh_MesherParameters& theParameters,
                               const TopoDS_Face& theFace, const boost::intrusive_ptr<Geom_Surface>& theSurface,
                               AlgoMesh_QuadTree& theTree);
};

} // namespace internal
} // namespace velto

#endif
