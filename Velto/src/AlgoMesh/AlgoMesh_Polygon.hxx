#ifndef _AlgoMesh_Polygon_HeaderFile
#define _AlgoMesh_Polygon_HeaderFile

#include <AlgoMesh_MapTypes.hxx>
#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <boost/geometry/core/cs.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <vector>

namespace velto {
namespace internal {

//! The boundary of one general face in its parameter plane: one closed ring
//! per wire (the largest first) and, per wire, the records of its edges in
//! the order the wire runs.
class VELTO_EXPORT AlgoMesh_Polygon
{
public:
    typedef boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>                  PointType;
    typedef boost::geometry::model::polygon<PointType, false, true, std::vector, std::vector, Base_Allocator, Base_Allocator>
        PolygonType;

    struct EdgeData
    {
        TopoDS_Edge                               Edge;
        const AlgoMesh_ParameterList*             Parameters;
        opencascade::handle<Geom2d_Curve>         PCurve;
        //! Where the wire enters the edge first.
        std::vector<PointType>                    UVPoints;
        //! Point j belongs to parameter j; else to parameter n - 1 - j.
        bool                                      IsForward;
    };

    typedef std::vector<EdgeData, Base_Allocator<EdgeData>>             WireData;
    typedef std::vector<WireData, Base_Allocator<WireData>>             EdgesDataType;

    //! Builds the rings from the shared edge parameters; the map must outlive
    //! the polygon. Throws on an edge discretised with fewer than two values.
    void Init (const TopoDS_Face& theFace, const DiscrEdgeMapType& theDiscrEdges);

    //! The rings as straight edges in the z = 0 plane, in a kernel BRep file.
    void SavePolygon (const char* thePath) const;

    const EdgesDataType& EdgesData() const { return myEdgesData; }
    const PolygonType&   Polygon() const { return myPolygon; }

private:
    EdgesDataType myEdgesData;
    PolygonType   myPolygon;
};

} // namespace internal
} // namespace velto

#endif
