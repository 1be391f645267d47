#ifndef _IFCGTopo_Soundness_HeaderFile
#define _IFCGTopo_Soundness_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>
#include <gp_XYZ.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Whether a polyhedron or a boolean's result is built sound, which the
//! healing and the kernel's full check would leave as it is
//! (IFCGTopo_Helper::IsSoundPolyhedron, IsSoundBooleanResult).
class VELTO_EXPORT IFCGTopo_Soundness
{
public:
    static bool IsSoundPolyhedron (const TopoDS_Shape& theShape, double thePrecision, bool theIsConcurrent = false);
    static bool IsSoundBooleanResult (const TopoDS_Shape& theShape);

    //! Whether the faces of theShell are sound, connected through their
    //! edges and oriented alike (every edge used at most once each way;
    //! with theIsClosed exactly once each way); theVolume receives the
    //! volume they bound (meaningful for a closed shell), measured from
    //! theOrigin.
    static bool IsSoundShell (const TopoDS_Shape& theShell, bool theIsClosed, double thePrecision, const gp_XYZ& theOrigin, double& theVolume);

    //! Faces of a shell from which a concurrent test checks them on several
    //! threads: fewer are checked faster than the threads start.
    static size_t ParallelFaces();
};

} // namespace internal
} // namespace velto

#endif
