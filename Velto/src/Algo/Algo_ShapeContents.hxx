#ifndef _Algo_ShapeContents_HeaderFile
#define _Algo_ShapeContents_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_CurveType.hxx>
#include <ModelData_ShapeType.hxx>
#include <ModelData_SurfaceType.hxx>

#include <TopoDS_Shape.hxx>

#include <array>
#include <cstdint>

namespace velto {
namespace internal {

//! The statistics of one shape: how many distinct sub-shapes of each kind it
//! holds, how many of its faces lie on each kind of surface and how many of
//! its edges on each kind of curve. Each group is counted on its first
//! request and kept; the lazy counting is not locked, so an object serves one
//! thread until it is fully counted.
class VELTO_EXPORT Algo_ShapeContents
{
public:
    explicit Algo_ShapeContents (const TopoDS_Shape& theShape);

    //! Bodies (as the kit's body list sees the shape), solids, shells,
    //! faces, wires, edges or vertices. Kinds outside 1 to 7 raise
    //! std::out_of_range.
    uint64_t NumberOf (ModelData_ShapeType theType);

    //! Faces whose surface is exactly of the kernel class of theType
    //! (subclasses and own surfaces count nowhere). Kinds above 10 raise
    //! std::out_of_range.
    uint64_t NumberOf (ModelData_SurfaceType theType);

    //! Edges whose 3D curve is exactly of the kernel class of theType; edges
    //! without curve count nowhere. Kinds above 8 raise std::out_of_range.
    uint64_t NumberOf (ModelData_CurveType theType);

    //! Counts the sub-shapes again.
    void CountShapes();

    //! Direct sub-shapes.
    uint64_t NumberOfChildren() const;
    bool     HasChildren() const;

    static const std::array<ModelData_ShapeType, 7>&    ShapeTypes();
    static const std::array<ModelData_SurfaceType, 11>& SurfaceTypes();
    static const std::array<ModelData_CurveType, 9>&    CurveTypes();

private:
    void CountSurfaces();
    void CountCurves();

private:
    TopoDS_Shape             myShape;
    std::array<uint64_t, 7>  myShapeCounts;
    std::array<uint64_t, 11> mySurfaceCounts;
    std::array<uint64_t, 9>  myCurveCounts;
    bool                     myShapesCounted;
    bool                     mySurfacesCounted;
    bool                     myCurvesCounted;
};

} // namespace internal
} // namespace velto

#endif
