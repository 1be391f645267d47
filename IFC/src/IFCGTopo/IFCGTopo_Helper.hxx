#ifndef _IFCGTopo_Helper_HeaderFile
#define _IFCGTopo_Helper_HeaderFile

#include <IFCGGeom_Profile.hxx>

#include <TopoDS_Face.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

namespace velto {
namespace internal {

//! Kernel topology operations the IFC geometry drivers share. Lengths are
//! in model units; nothing is cached.
class VELTO_EXPORT IFCGTopo_Helper
{
public:
    //! A wire through the curves in list order, consecutive edges sharing a
    //! vertex at the end of the earlier curve; closed when the last end lies
    //! within 1e-7 of the first start. Null for an empty list or when an
    //! edge cannot be made on one of the curves.
    static TopoDS_Wire MakeWireFromCompositeCurve (const IFCGGeom_Profile::Contour& theCurves);

    //! The planar face on the XY plane bounded by the outer contour with the
    //! inner contours as holes, wires oriented by the face fixer. Null when a
    //! contour is empty or gives no wire.
    static TopoDS_Face MakeSweepFaceFromProfile (const IFCGGeom_Profile& theProfile);

    //! The edges of the wire reordered and connected.
    static TopoDS_Wire ConnectWire (const TopoDS_Wire& theWire, bool theClosed);

    //! theA minus theB, their union and their common part, with a fuzzy
    //! value of 0.01; false, logged and theResult untouched, when the
    //! operation fails or its result is not valid.
    static bool BooleanCut (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult);
    static bool BooleanFuse (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult);
    static bool BooleanCommon (const TopoDS_Shape& theA, const TopoDS_Shape& theB, TopoDS_Shape& theResult);

    //! theA less all of theTools in one operation: many openings of one
    //! wall cost one intersection of the wall, not one per opening. False,
    //! with nothing logged, when the operation fails or its result is not
    //! valid (the caller may then cut the tools one by one).
    static bool BooleanCut (const TopoDS_Shape& theA, const TopTools_ListOfShape& theTools, TopoDS_Shape& theResult);

    //! Whether theShape is a polyhedron built sound, which the shared
    //! healing would leave as it is: every face on a plane with one wire of
    //! straight edges, closed, simple, turning about the face's normal and
    //! within its edges' tolerance of the plane, no edge shorter than
    //! thePrecision; every edge used at most once in each direction, the
    //! faces of each shell connected through their edges, every solid of
    //! one closed shell with a positive volume. Faces outside shells, inner
    //! bounds, curves and wires of more than a few hundred edges answer
    //! false: the healing decides for those.
    static bool IsSoundPolyhedron (const TopoDS_Shape& theShape, double thePrecision);

    //! The cell edge of the shared vertex grid, and the distance below which
    //! two converted points share one vertex.
    static double PointGridHashTableDiscretizationStep() { return 1.0e-4; }
};

} // namespace internal
} // namespace velto

#endif
