#ifndef _Algo_Wire_HeaderFile
#define _Algo_Wire_HeaderFile

#include <Base_Macro.hxx>

#include <ShapeExtend_WireData.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

//! Wire services of the writers that rebuild a face's loops.
class VELTO_EXPORT Algo_Wire
{
public:
    //! Puts the wire's edges (on theFace) into a connected order with the
    //! kernel's wire fixer, and drops the degenerated edges when asked (or
    //! else moves a degenerated first edge to the end). theData receives the
    //! edge list. True when the list differs from the wire as given (order,
    //! content, or a reversed wire of several edges); false also for an
    //! empty wire.
    static bool Reorder (const TopoDS_Wire&                        theWire,
                         const TopoDS_Face&                        theFace,
                         bool                                      theRemoveDegenerated,
                         opencascade::handle<ShapeExtend_WireData>& theData);
};

} // namespace internal
} // namespace velto

#endif
