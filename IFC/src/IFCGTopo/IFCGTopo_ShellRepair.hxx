#ifndef _IFCGTopo_ShellRepair_HeaderFile
#define _IFCGTopo_ShellRepair_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Repairs of shells and solids read from a file: closed, turned outward,
//! doubled faces peeled or dropped, planar tolerances settled
//! (IFCGTopo_Helper::Outward and the others).
class VELTO_EXPORT IFCGTopo_ShellRepair
{
public:
    static TopoDS_Shape OnlyShell (const TopoDS_Shape& theShape, bool theIsPlaced = false);
    static bool HasFreeEdge (const TopoDS_Shape& theShape);
    static TopoDS_Shape Outward (const TopoDS_Shape& theShape);
    static TopoDS_Shape OutwardVolume (const TopoDS_Shape& theShape);

    //! The volume theShape bounds, negative where it bounds it inside out.
    static double SignedVolume (const TopoDS_Shape& theShape);
    static TopoDS_Shape ClosedAtCorners (const TopoDS_Shape& theShell, double theGap);
    static TopoDS_Shape PeelFacePairs (const TopoDS_Shape& theShape);
    static TopoDS_Shape DropDoubledFaces (const TopoDS_Shape& theShape, double thePrecision);
    static void SettlePlanarTolerances (const TopoDS_Shape& theShape, double theGap, bool theIsConcurrent = false);
    static void SettlePlanarTolerances (const std::vector<TopoDS_Shape>& theFaces, double theGap, bool theIsConcurrent = false);
};

} // namespace internal
} // namespace velto

#endif
