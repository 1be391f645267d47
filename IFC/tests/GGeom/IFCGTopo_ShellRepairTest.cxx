// The volume a body bounds, which turns a faceted opening outward and
// judges the merge of its triangles, against the kernel's volume
// properties on a table of shapes: planar solids with and without curves
// on their faces, turned inside out, moved far off, concave, a shell whose
// face's plane leaves its edges by a hair, two faces back to back and a
// curved solid; the sign alone would turn an opening the wrong way, and
// the merge compares two volumes to a billionth.

#include <IFCGTest.hxx>

#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_ShellRepair.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace IFCGTopo_ShellRepairTestLocal {

namespace vi = velto::internal;

double KernelVolume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

//! A solid of the faces thePolygons index in theCorners (in order about
//! the outward normal), each on the plane of its first three corners,
//! sharing their edges, lines with no curves on the faces.
TopoDS_Shape Polyhedron (const std::vector<gp_Pnt>& theCorners, const std::vector<std::vector<int>>& thePolygons)
{
    BRep_Builder              aBuilder;
    std::vector<TopoDS_Vertex> aVertices;
    for (const gp_Pnt& aCorner : theCorners) {
        aVertices.push_back (BRepBuilderAPI_MakeVertex (aCorner).Vertex());
    }
    std::map<std::pair<int, int>, TopoDS_Edge> anEdges;
    TopoDS_Shell                               aShell;
    aBuilder.MakeShell (aShell);
    for (const std::vector<int>& aPolygon : thePolygons) {
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        for (size_t i = 0; i < aPolygon.size(); ++i) {
            const int a = aPolygon[i], b = aPolygon[(i + 1) % aPolygon.size()];
            const std::pair<int, int> aKey (std::min (a, b), std::max (a, b));
            if (!anEdges.count (aKey)) {
                anEdges[aKey] = BRepBuilderAPI_MakeEdge (aVertices[aKey.first], aVertices[aKey.second]).Edge();
            }
            aBuilder.Add (aWire, a < b ? anEdges[aKey] : TopoDS::Edge (anEdges[aKey].Reversed()));
        }
        const gp_Pnt& p = theCorners[aPolygon[0]];
        const gp_Vec  aNormal = gp_Vec (p, theCorners[aPolygon[1]]).Crossed (gp_Vec (p, theCorners[aPolygon[2]]));
        TopoDS_Face   aFace;
        aBuilder.MakeFace (aFace, new Geom_Plane (p, gp_Dir (aNormal)), 1e-7);
        aBuilder.Add (aFace, aWire);
        aBuilder.Add (aShell, aFace);
    }
    aShell.Closed (true);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, aShell);
    return aSolid;
}

//! A unit cube of polygons, its top's far corner raised by theRise: the
//! top and two sides lie on the planes of their first three corners,
//! which that corner leaves.
TopoDS_Shape RaisedCube (double theRise)
{
    return Polyhedron ({ gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (1, 1, 0), gp_Pnt (0, 1, 0), gp_Pnt (0, 0, 1), gp_Pnt (1, 0, 1),
                         gp_Pnt (1, 1, 1 + theRise), gp_Pnt (0, 1, 1) },
                       { { 0, 3, 2, 1 }, { 4, 5, 6, 7 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } });
}

//! An L-shaped prism 10 deep, along a tilted direction.
TopoDS_Shape LPrism()
{
    BRepBuilderAPI_MakePolygon aWire;
    for (const gp_Pnt& aCorner : { gp_Pnt (0, 0, 0), gp_Pnt (3, 0, 0), gp_Pnt (3, 1, 0), gp_Pnt (1, 1, 0), gp_Pnt (1, 4, 0), gp_Pnt (0, 4, 0) }) {
        aWire.Add (aCorner);
    }
    aWire.Close();
    return BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (aWire.Wire(), true).Face(), gp_Vec (1, 2, 10)).Shape();
}

TopoDS_Shape Moved (const TopoDS_Shape& theShape, bool theIsCopied)
{
    gp_Trsf aTrsf;
    aTrsf.SetRotation (gp_Ax1 (gp_Pnt (0, 0, 0), gp_Dir (1, 2, 3)), 0.7);
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (4.e5, -2.5e5, 1.e4));
    return BRepBuilderAPI_Transform (theShape, aShift * aTrsf, theIsCopied).Shape();
}

//! The two faces of one square back to back, a closed shell of no volume.
TopoDS_Shape BackToBack()
{
    BRepBuilderAPI_MakePolygon aWire (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (1, 1, 0), gp_Pnt (0, 1, 0), true);
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aWire.Wire(), true).Face();
    TopoDS_Shell      aShell;
    BRep_Builder().MakeShell (aShell);
    BRep_Builder().Add (aShell, aFace);
    BRep_Builder().Add (aShell, aFace.Reversed());
    aShell.Closed (true);
    TopoDS_Solid aSolid;
    BRep_Builder().MakeSolid (aSolid);
    BRep_Builder().Add (aSolid, aShell);
    return aSolid;
}

} // namespace IFCGTopo_ShellRepairTestLocal

TEST (IFCGTopo_ShellRepair, SignedVolumeIsTheKernels)
{
    namespace L = IFCGTopo_ShellRepairTestLocal;
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (-1, 2, 3), 2., 3., 4.).Shape();
    const TopoDS_Shape aCube = L::RaisedCube (0.);
    struct Case
    {
        std::string  Name;
        TopoDS_Shape Shape;
    };
    const std::vector<Case> aCases = {
        { "a box, its faces holding curves on them", aBox },
        { "the box turned inside out", aBox.Reversed() },
        { "the box moved far off by a location", L::Moved (aBox, false) },
        { "the box moved far off, copied", L::Moved (aBox, true) },
        { "a cube of polygons, no curves on faces", aCube },
        { "the cube turned inside out", aCube.Reversed() },
        { "the cube moved far off by a location", L::Moved (aCube, false) },
        { "a concave prism along a tilted direction", L::LPrism() },
        { "a cube whose top leaves a corner by a thousandth", L::RaisedCube (1e-3) },
        { "a cube whose top leaves a corner by a billionth", L::RaisedCube (1e-9) },
        { "two faces back to back", L::BackToBack() },
        { "a cylinder", BRepPrimAPI_MakeCylinder (2., 5.).Shape() },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const double aKernel = L::KernelVolume (aCase.Shape);
        const double aVolume = vi::IFCGTopo_ShellRepair::SignedVolume (aCase.Shape);
        // Both round the coordinates of a shape far off (4e5) to 1e-11.
        EXPECT_NEAR (aVolume, aKernel, 1e-9 * std::max (1., std::abs (aKernel)));
        EXPECT_EQ (aVolume < 0., aKernel < 0.);
    }
}
