#ifndef _Algo_Shape_HeaderFile
#define _Algo_Shape_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>
#include <Base_ProgressScope.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

class ShapeExtend_WireData;

#include <boost/intrusive_ptr.hpp>

#include <vector>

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

    //! Whether two of the shapes share a face or an edge, the same underlying
    //! shape whatever its location (copies placed by instancing share all
    //! of them). Such shapes cannot be meshed on separate threads: each would
    //! write the shared face's triangulation and the shared edge's polygons.
    static bool ShareMeshedSubshapes (const std::vector<TopoDS_Shape>& theShapes);

    //! True when every non-degenerated edge is used as often forward as
    //! reversed (a closed shell or solid; an edge where two parts of a body
    //! meet bounds four faces, two running it each way), whatever the order
    //! of its uses; internal and external edges count as closed. A shape
    //! without edges counts as closed.
    static bool IsClosed (const TopoDS_Shape& theShape);

    //! Whether every edge of theData starts on the point where the one before
    //! it ends (vertices taken with the edges' orientation, the points compared
    //! exactly, as the wire order analysis compares them): the order the wire
    //! repair's reordering keeps, so that it need not be made.
    static bool IsChained (const opencascade::handle<ShapeExtend_WireData>& theData);

    //! Whether a writer has something of theShape to write: a vertex, an
    //! edge with a 3D curve, a face with a mesh, with wires, or bare on a
    //! surface bounded every way (a face without wires stands for its
    //! surface's own bounds: a plane has none, and no writer can write it).
    static bool HasWritableContent (const TopoDS_Shape& theShape);

    //! Heals the shape as the free FixShape with maximum tolerance 1 does
    //! (Algo_FixShape.hxx); theHistory then shares the healing's record of
    //! replacements. A cancelled call returns a null shape and leaves
    //! theHistory as it was.
    static TopoDS_Shape FixShape (const TopoDS_Shape&                        theShape,
                                  double                                     theTolerance,
                                  Base_ProgressScope&                        theScope,
                                  boost::intrusive_ptr<BRepTools_ReShape>&   theHistory);
};

//! Adds to theTarget every sub-shape of theSource of type theFind that the
//! kernel's explorer reaches outside sub-shapes of type theAvoid, as often as
//! it reaches it. True when at least one was added. The target must accept
//! them (a compound; a shell for faces); the kernel's builder raises
//! otherwise.
VELTO_EXPORT bool AddChildren (const TopoDS_Shape& theSource,
                               TopoDS_Shape&       theTarget,
                               TopAbs_ShapeEnum    theFind,
                               TopAbs_ShapeEnum    theAvoid);

} // namespace internal
} // namespace velto

#endif
