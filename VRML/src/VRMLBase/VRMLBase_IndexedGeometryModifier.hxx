#ifndef _VRMLBase_IndexedGeometryModifier_HeaderFile
#define _VRMLBase_IndexedGeometryModifier_HeaderFile

#include <Base_Macro.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGeometry3D_PolygonTriangulator.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DRendering_IndexedLineSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DShape_Shape.hxx>

#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! Turns the polygon and polyline sets of a read VRML scene into the kit's
//! triangle sets and line sets, in place. Faces are split into triangles
//! (a fan for convex faces, ear clipping otherwise), per-face and
//! per-vertex normals, colours and texture coordinates follow their
//! triangles, and "ccw FALSE" faces are turned over. Geometry and subgraphs
//! shared through DEF/USE are converted once and stay shared.
class VELTO_EXPORT VRMLBase_IndexedGeometryModifier
{
public:
    //! Concave faces of more corners than this are split as fans, with a
    //! warning, rather than by ear clipping.
    static constexpr int THE_MAX_CLIPPED_CORNERS = X3DGeometry3D_PolygonTriangulator::THE_MAX_CLIPPED_CORNERS;

    //! theUnitCoef: millimetres per unit of the file's coordinates, against
    //! which a point beyond any model's size (Base_ModelSize) is found.
    explicit VRMLBase_IndexedGeometryModifier (double theUnitCoef = 1.) : myUnitCoef (theUnitCoef) {}

    void Apply (const opencascade::handle<X3DGrouping_Transform>& theRoot);
    void Apply (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup);
    void Apply (const opencascade::handle<X3DShape_Shape>& theShape);

    //! The triangle set of a polygon set; null without coordinates or faces.
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> Apply (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theSet);
    //! The polylines of an indexed line set; null without coordinates or indices.
    opencascade::handle<X3DRendering_LineSet> Apply (const opencascade::handle<X3DRendering_IndexedLineSet>& theSet);

    //! True when the node was not met before in this run.
    bool AddToShared (const opencascade::handle<Standard_Transient>& theNode);

private:
    // Keyed by address; the handles keep every key alive for the run, so an
    // address is never reused by a node made meanwhile.
    std::unordered_map<const Standard_Transient*, opencascade::handle<Standard_Transient>> myVisited;
    std::unordered_map<const Standard_Transient*,
                       std::pair<opencascade::handle<Standard_Transient>, opencascade::handle<X3DRendering_X3DGeometryNode>>>
        myShared;
    //! The polygon sets met so far: a lost face is told with its set's
    //! number in the order of the scene.
    size_t myNbFaceSets = 0;
    double myUnitCoef;
};

} // namespace internal
} // namespace velto

#endif
