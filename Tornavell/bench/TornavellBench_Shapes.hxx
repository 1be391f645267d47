#ifndef _TornavellBench_Shapes_HeaderFile
#define _TornavellBench_Shapes_HeaderFile

// The generated parts of the desktop benchmarks: each of its own kind and
// size, so that no two share a body.

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <TopoDS_Shape.hxx>

namespace TornavellBench {

//! Part theIndex: cylinders, cones and tori in turn, growing by 1 % of the
//! first one's size from one to the next.
inline TopoDS_Shape DistinctShape (int theIndex)
{
    const double aSize = 1. + theIndex * 0.01;
    switch (theIndex % 3) {
        case 0: return BRepPrimAPI_MakeCylinder (aSize, 3. * aSize).Shape();
        case 1: return BRepPrimAPI_MakeCone (aSize, 0.3 * aSize, 2. * aSize).Shape();
        default: return BRepPrimAPI_MakeTorus (2. * aSize, 0.5 * aSize).Shape();
    }
}

} // namespace TornavellBench

#endif
