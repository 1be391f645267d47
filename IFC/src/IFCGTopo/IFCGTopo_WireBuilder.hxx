/*
 * Stateless static builders over OpenCASCADE shapes: with no fields declared, whatever one step
 * makes reaches the next only through arguments and return values.
 */
#ifndef _IFCGTopo_WireBuilder_HeaderFile
#define _IFCGTopo_WireBuilder_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGGeom_Profile.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

namespace velto {
namespace internal {

//! Wires, faces, vertices and straight edges built of IFC curves and
//! points (IFCGTopo_Helper::MakeWireFromCompositeCurve and the others).
class VELTO_EXPORT IFCGTopo_WireBuilder
{
public:
    static TopoDS_Wire MakeWireFromCompositeCurve (const IFCGGeom_Profile::Contour& theCurves);
    static TopoDS_Face MakeSweepFaceFromProfile (const IFCGGeom_Profile& theProfile);
    static TopoDS_Wire ConnectWire (const TopoDS_Wire& theWire, bool theClosed);
    static TopoDS_Vertex MakeVertex (const gp_Pnt& thePoint);
    static TopoDS_Edge MakeSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast);
    // Gives back no verdict, so a caller cannot branch on a result here.
    static void CheckSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast);
    static TopoDS_Edge MakeBareSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast);
    // Works on the caller's edge in place, the one argument in this class that is not const.
    // Copies of a TopoDS_Edge share one underlying shape, so a change to that shape shows in each
    // copy.
    static void BoundSegment (TopoDS_Edge& theEdge, const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast);
    // The answer depends on theNormal: a loop that turns counter-clockwise seen against one normal
    // turns clockwise seen against its opposite.
    static int TurnAbout (const TopoDS_Wire& theWire, const gp_Dir& theNormal);
    static TopoDS_Face FaceInside (const gp_Pln& thePlane, const TopoDS_Wire& theWire);
};

} // namespace internal
} // namespace velto

#endif
