#ifndef _ModelAlgo_MeasurementHelper_HeaderFile
#define _ModelAlgo_MeasurementHelper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Circle.hxx>
#include <ModelData_Point.hxx>

#include <utility>

class TopoDS_Edge;
class TopoDS_Face;

namespace velto {

class ModelData_Face;
class ModelData_Shape;
class ModelData_Vertex;

namespace internal {

//! The measurements of the viewers: distances, angles, lengths, radii and
//! diameters with the circles and points that show them, and the shape
//! tests of their selection filters. Angles are in radians (0 to pi). A
//! failed measurement answers false and leaves its outputs as they were.
class VELTO_EXPORT ModelAlgo_MeasurementHelper
{
public:
    typedef std::pair<ModelData_Point, ModelData_Point>   PointPair;
    typedef std::pair<double, double>                     RadiusPair;
    typedef std::pair<ModelData_Circle, ModelData_Circle> CirclePair;

    //! The minimum distance between two shapes and the nearest point on each
    //! (first shape's point first).
    static bool Distance (const ModelData_Shape& theFirst, const ModelData_Shape& theSecond,
                          double& theDistance, PointPair& thePoints);

    //! The angle at the second vertex.
    static bool Angle (const ModelData_Vertex& theFirst, const ModelData_Vertex& theApex,
                       const ModelData_Vertex& theThird, double& theAngle);

    //! The angle between two planar faces (also faces whose surfaces are
    //! recognised as planes).
    static bool Angle (const ModelData_Face& theFirst, const ModelData_Face& theSecond, double& theAngle);

    //! The length of an edge, or the summed length of every edge occurrence
    //! of a shape (each distinct edge computed once).
    static bool Length (const ModelData_Shape& theShape, double& theLength);

    //! One or two radii of a circular or elliptical edge, or of a face on a
    //! sphere, cylinder, torus or cone, with their circles and points.
    static bool Radius (const ModelData_Shape& theShape, RadiusPair& theRadii, CirclePair& theCircles, PointPair& thePoints);

    //! Radius with both values doubled.
    static bool Diameter (const ModelData_Shape& theShape, RadiusPair& theRadii, CirclePair& theCircles, PointPair& thePoints);

    //! The edge's curve is, or is recognised as, a circle.
    static bool IsCircle (const TopoDS_Edge& theEdge);

    //! The face's surface is, or is recognised as, a plane.
    static bool IsPlanar (const TopoDS_Face& theFace);

    //! The face's surface is a cylinder, cone, sphere or torus (no
    //! recognition is tried).
    static bool IsRadialSurface (const TopoDS_Face& theFace);

    //! The face's surface is, or is recognised as, a cylinder, cone, sphere
    //! or torus: the faces whose radius Radius measures.
    static bool HasRadius (const TopoDS_Face& theFace);
};

} // namespace internal
} // namespace velto

#endif
