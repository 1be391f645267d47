#ifndef _Algo_Shape_HeaderFile
#define _Algo_Shape_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! Stateless services on kernel shapes.
class VELTO_EXPORT Algo_Shape
{
public:
    //! Unwraps compounds (and compound solids) that hold exactly one child,
    //! recursively, composing their orientation and location into the child,
    //! so that a body made of one solid is not wrapped in compounds. Any other
    //! shape (null, empty or with several children) is returned as it is.
    static TopoDS_Shape TrySimplify (const TopoDS_Shape& theShape);

    //! Whether the shape already carries mesh data: one of its first theLimit
    //! faces has a triangulation, or one of its first theLimit free edges a 3D
    //! polygon.
    static bool ContainsTriangulation (const TopoDS_Shape& theShape, unsigned int theLimit);

    //! True when every non-degenerated edge use is matched by exactly one
    //! use of the same edge with the opposite orientation, and no edge is
    //! used twice in one orientation (a closed shell or solid). A shape
    //! without edges counts as closed.
    static bool IsClosed (const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace velto

#endif
