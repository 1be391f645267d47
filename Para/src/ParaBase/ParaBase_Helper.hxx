#ifndef _ParaBase_Helper_HeaderFile
#define _ParaBase_Helper_HeaderFile

#include <ParaBase_Model.hxx>

#include <iosfwd>

namespace velto {
namespace internal {

class BaseGGeom_Curve;

//! Operations of the XT library on whole models and on the library itself.
class VELTO_EXPORT ParaBase_Helper
{
public:
    //! Builds, once per process, every table the XT reader and writer look up
    //! by class or version; later calls return at once. Thread-safe.
    static void InitStatic();

    //! Moves every node of theSource to the end of theTarget's table and links
    //! theSource's first node, when it is a BODY, to the end of the body chain
    //! of theTarget's WORLD (tag 1); theSource is left empty. A target whose
    //! tag 1 is no WORLD keeps the moved nodes and links nothing. A body chain
    //! that runs into a loop gets the body where the loop closes.
    static void MoveModel (ParaBase_Model& theSource, ParaBase_Model& theTarget);

    //! A new wrapper whose curve is the B-spline approximation of the given
    //! wrapper's intersection curve, in the direction of the curve's sense.
    //! The given wrapper and its curve are left as they are (a reversed
    //! approximation is a copy of its own).
    static opencascade::handle<BaseGGeom_Curve> MakeIntersectionCurveCopy (const opencascade::handle<BaseGGeom_Curve>& theCurve);

    //! A readable description of the geometric nodes reachable from theNode,
    //! each node written once.
    static void DumpEntity (const opencascade::handle<ParaBase_Entity>& theNode, std::ostream& theStream);
};

} // namespace internal
} // namespace velto

#endif
