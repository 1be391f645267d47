#ifndef _RhinoBase_Geometry_HeaderFile
#define _RhinoBase_Geometry_HeaderFile

#include <RhinoBase_Types.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

struct RhinoBase_Curve;
struct RhinoBase_Surface;
typedef std::shared_ptr<const RhinoBase_Curve>   RhinoBase_CurvePtr;
typedef std::shared_ptr<const RhinoBase_Surface> RhinoBase_SurfacePtr;

//! A curve of a 3dm file as stored, in 2 or 3 dimensions.
struct RhinoBase_Curve
{
    enum Kind { Nurbs, Line, Arc, Polyline, PolyCurve };

    Kind kind      = Nurbs;
    int  dimension = 3;

    // Nurbs: order, count, the file's knots (order + count - 2) and the
    // control points of dimension (+ 1 when rational, homogeneous).
    bool                rational = false;
    int                 order    = 0;
    int                 count    = 0;
    std::vector<double> knots;
    std::vector<double> cvs;

    // Line, Arc, Polyline, PolyCurve: the curve's parameters.
    RhinoBase_Point    p0, p1;
    RhinoBase_Interval domain;
    RhinoBase_Plane    plane;
    double             radius = 0.;
    RhinoBase_Interval angle;

    std::vector<RhinoBase_Point>    points;
    std::vector<double>             params;   //!< polyline and polycurve
    std::vector<RhinoBase_CurvePtr> segments; //!< polycurve
};

//! A surface of a 3dm file as stored.
struct RhinoBase_Surface
{
    enum Kind { Nurbs, Plane, Revolution, Sum };

    Kind kind = Nurbs;

    // Nurbs (u outer in the control points).
    int                 dimension = 3;
    bool                rational  = false;
    int                 order[2]  = {0, 0};
    int                 count[2]  = {0, 0};
    std::vector<double> knots[2];
    std::vector<double> cvs;

    // Plane: origin + s x + t y, s and t mapped from domain to extents.
    RhinoBase_Plane    plane;
    RhinoBase_Interval domain[2];
    RhinoBase_Interval extents[2];

    // Revolution: the curve turned about the axis, angle linear in t.
    RhinoBase_Point    axis0, axis1;
    RhinoBase_Interval angle, t;
    bool               transposed = false;
    RhinoBase_CurvePtr curve;

    // Sum: c0 (u) + c1 (v) + vector.
    RhinoBase_Point    vector;
    RhinoBase_CurvePtr c0, c1;
};

//! A polygon mesh: quads, or triangles with the third index repeated.
struct RhinoBase_Mesh
{
    std::vector<float>           vertices; //!< 3 per vertex
    std::vector<int>             faces;    //!< 4 per face
    std::vector<float>           normals;  //!< 3 per vertex or none
    std::vector<float>           uvs;      //!< 2 per vertex or none
    std::vector<RhinoBase_Color> colors;   //!< 1 per vertex or none

    size_t NumberOfVertices() const { return vertices.size() / 3; }
    size_t NumberOfFaces() const { return faces.size() / 4; }
};
typedef std::shared_ptr<const RhinoBase_Mesh> RhinoBase_MeshPtr;

//! A boundary representation as stored: indices into its own tables.
struct RhinoBase_Brep
{
    struct Vertex
    {
        RhinoBase_Point point;
        double          tolerance = 0.;
        //! Whether the file gives the point; the B-reps of Rhino 2 store
        //! none, and their vertices lie where their edges end.
        bool            placed = true;
    };
    struct Edge
    {
        int                curve    = -1;
        bool               reversed = false;
        RhinoBase_Interval subDomain;
        int                vertex[2] = {-1, -1};
        std::vector<int>   trims;
        double             tolerance = 0.;
    };
    struct Trim
    {
        int                curve = -1;
        RhinoBase_Interval subDomain;
        int                edge      = -1;
        int                vertex[2] = {-1, -1};
        bool               rev3d     = false;
        int                type      = 0; //!< 1 boundary, 2 mated, 3 seam, 4 singular
        int                iso       = 0;
        int                loop      = -1;
        double             tolerance[2] = {0., 0.};
    };
    struct Loop
    {
        std::vector<int> trims;
        int              type = 0; //!< 1 outer, 2 inner
        int              face = -1;
    };
    struct Face
    {
        std::vector<int> loops;
        int              surface  = -1;
        bool             reversed = false;
    };

    std::vector<RhinoBase_CurvePtr>   curves2d;
    std::vector<RhinoBase_CurvePtr>   curves3d;
    std::vector<RhinoBase_SurfacePtr> surfaces;
    std::vector<Vertex>               vertices;
    std::vector<Edge>                 edges;
    std::vector<Trim>                 trims;
    std::vector<Loop>                 loops;
    std::vector<Face>                 faces;
    std::vector<RhinoBase_MeshPtr>    renderMeshes;   //!< per face, null where absent
    std::vector<RhinoBase_MeshPtr>    analysisMeshes; //!< per face, null where absent
    int                               solid = 0;
    //! The box of the whole B-rep (minimum above maximum: unknown).
    RhinoBase_Point                   boxMin { 1., 0., 0. }, boxMax { -1., 0., 0. };
};
typedef std::shared_ptr<const RhinoBase_Brep> RhinoBase_BrepPtr;

//! A profile swept along a straight path, capped at its ends on request.
struct RhinoBase_Extrusion
{
    RhinoBase_CurvePtr profile; //!< 2D; a polycurve of several when count > 1
    int                profileCount = 1;
    RhinoBase_Point    path0, path1;
    RhinoBase_Interval t;
    RhinoBase_Point    up;
    bool               cap[2] = {false, false};
    //! Mitred ends: the end planes' normals in the profile's frame.
    bool               hasMitre[2] = {false, false};
    RhinoBase_Point    mitre[2];
};
typedef std::shared_ptr<const RhinoBase_Extrusion> RhinoBase_ExtrusionPtr;

} // namespace internal
} // namespace velto

#endif
