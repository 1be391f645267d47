#ifndef _Algo_SharedShapeGuard_HeaderFile
#define _Algo_SharedShapeGuard_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

#include <vector>

class TopoDS_TShape;

namespace velto {
namespace internal {

//! Holds the faces and edges of a shape for one user at a time, across all
//! threads. Some work writes into them in place: meshing cleans and rewrites
//! the triangulations of the faces and the polygons of the edges, and the
//! kernel's conversion to NURBS adds curves to the edges it converts. These
//! belong to the underlying shapes, which parts that share one B-rep, or
//! bodies placed from one block or mapped item, have in common: without the
//! guard, one thread would change them while another reads them. The guard
//! waits until no other guard holds any of its subshapes, then takes all of
//! them at once, so guards never wait for each other in a cycle. A thread
//! must not take a second guard while it holds one.
class VELTO_EXPORT Algo_SharedShapeGuard
{
public:
    explicit Algo_SharedShapeGuard (const TopoDS_Shape& theShape);
    ~Algo_SharedShapeGuard();

    Algo_SharedShapeGuard (const Algo_SharedShapeGuard&)            = delete;
    Algo_SharedShapeGuard& operator= (const Algo_SharedShapeGuard&) = delete;

private:
    std::vector<const TopoDS_TShape*> myShapes;
};

} // namespace internal
} // namespace velto

#endif
