// Faceted topology: points merged into shared vertices by the grid, poly
// loops sharing their edges, planar faces, shells and faceted B-rep solids;
// the faces converted in parallel after the sequential pre-pass equal the
// serial result.

#include <IFCGTest.hxx>

#include <IFCG_GeneratorContext.hxx>


#include <IFCGTopo_Helper.hxx>
#include <IFCSchema_IfcConnectedFaceSet.hxx>

#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace IFCG_TopologyTestLocal {

namespace vi = velto::internal;

//! A unit cube as an IfcFacetedBrep #100 of six poly-loop faces, outward.
std::string Cube()
{
    return "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCCARTESIANPOINT((1.,0.,0.));#3=IFCCARTESIANPOINT((1.,1.,0.));"
           "#4=IFCCARTESIANPOINT((0.,1.,0.));#5=IFCCARTESIANPOINT((0.,0.,1.));#6=IFCCARTESIANPOINT((1.,0.,1.));"
           "#7=IFCCARTESIANPOINT((1.,1.,1.));#8=IFCCARTESIANPOINT((0.,1.,1.));"
           "#11=IFCPOLYLOOP((#1,#4,#3,#2));#12=IFCPOLYLOOP((#5,#6,#7,#8));#13=IFCPOLYLOOP((#1,#2,#6,#5));"
           "#14=IFCPOLYLOOP((#2,#3,#7,#6));#15=IFCPOLYLOOP((#3,#4,#8,#7));#16=IFCPOLYLOOP((#4,#1,#5,#8));"
           "#21=IFCFACEOUTERBOUND(#11,.T.);#22=IFCFACEOUTERBOUND(#12,.T.);#23=IFCFACEOUTERBOUND(#13,.T.);"
           "#24=IFCFACEOUTERBOUND(#14,.T.);#25=IFCFACEOUTERBOUND(#15,.T.);#26=IFCFACEOUTERBOUND(#16,.T.);"
           "#31=IFCFACE((#21));#32=IFCFACE((#22));#33=IFCFACE((#23));#34=IFCFACE((#24));#35=IFCFACE((#25));#36=IFCFACE((#26));"
           "#50=IFCCLOSEDSHELL((#31,#32,#33,#34,#35,#36));#100=IFCFACETEDBREP(#50);";
}

int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

double Length (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::LinearProperties (theShape, aProps);
    return aProps.Mass();
}

//! The outer skin of a theCells x theCells x theCells grid of unit cubes:
//! many faces sharing points, in a closed shell #90000 of a faceted B-rep
//! #90001. theBound is the sense of the bound of each face, by its index.
//! theCopies skins stand a cell apart along X, in the same shell, which
//! lists the faces of one skin after another, or theIsInterleaved the first
//! face of each, then the second of each and so on.
std::string CubeSkin (int theCells, const std::function<const char* (int)>& theBound = nullptr, int theCopies = 1,
                      bool theIsInterleaved = false)
{
    std::string aRecords;
    int         aNext = 100000;
    int         anIndex = 0;
    std::vector<std::vector<int>> aFacesOf (theCopies);
    const int   n = theCells;
    for (int k = 0; k < theCopies; ++k) {
        auto aPoint = [theCells, k] (int x, int y, int z) { return 1000 + k * 10000 + (x * (theCells + 1) + y) * (theCells + 1) + z; };
        for (int x = 0; x <= theCells; ++x) {
            for (int y = 0; y <= theCells; ++y) {
                for (int z = 0; z <= theCells; ++z) {
                    aRecords += "#" + std::to_string (aPoint (x, y, z)) + "=IFCCARTESIANPOINT((" + std::to_string (x + k * (n + 1)) + ".,"
                              + std::to_string (y) + "." + "," + std::to_string (z) + ".));";
                }
            }
        }
        auto aQuad = [&] (int a, int b, int c, int d) {
            const int aLoop = aNext++, aBound = aNext++, aFace = aNext++;
            const char* aSense = theBound ? theBound (anIndex++) : ".T.";
            if (!*aSense) {
                return;
            }
            aRecords += "#" + std::to_string (aLoop) + "=IFCPOLYLOOP((#" + std::to_string (a) + ",#" + std::to_string (b) + ",#"
                      + std::to_string (c) + ",#" + std::to_string (d) + "));#" + std::to_string (aBound) + "=IFCFACEOUTERBOUND(#"
                      + std::to_string (aLoop) + "," + aSense + ");#" + std::to_string (aFace) + "=IFCFACE((#" + std::to_string (aBound) + "));";
            aFacesOf[k].push_back (aFace);
        };
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                aQuad (aPoint (i, j, 0), aPoint (i, j + 1, 0), aPoint (i + 1, j + 1, 0), aPoint (i + 1, j, 0));
                aQuad (aPoint (i, j, n), aPoint (i + 1, j, n), aPoint (i + 1, j + 1, n), aPoint (i, j + 1, n));
                aQuad (aPoint (i, 0, j), aPoint (i + 1, 0, j), aPoint (i + 1, 0, j + 1), aPoint (i, 0, j + 1));
                aQuad (aPoint (i, n, j), aPoint (i, n, j + 1), aPoint (i + 1, n, j + 1), aPoint (i + 1, n, j));
                aQuad (aPoint (0, i, j), aPoint (0, i, j + 1), aPoint (0, i + 1, j + 1), aPoint (0, i + 1, j));
                aQuad (aPoint (n, i, j), aPoint (n, i + 1, j), aPoint (n, i + 1, j + 1), aPoint (n, i, j + 1));
            }
        }
    }
    std::string aFaces;
    auto anAdd = [&aFaces] (int theFace) { aFaces += (aFaces.empty() ? "#" : ",#") + std::to_string (theFace); };
    for (size_t i = 0; theIsInterleaved && i < aFacesOf[0].size(); ++i) {
        for (const std::vector<int>& aSkin : aFacesOf) {
            if (i < aSkin.size()) {
                anAdd (aSkin[i]);
            }
        }
    }
    for (const std::vector<int>& aSkin : aFacesOf) {
        for (size_t i = 0; !theIsInterleaved && i < aSkin.size(); ++i) {
            anAdd (aSkin[i]);
        }
    }
    return aRecords + "#90000=IFCCLOSEDSHELL((" + aFaces + "));#90001=IFCFACETEDBREP(#90000);";
}

//! The largest tolerance of an edge of theShape.
double MaxEdgeTolerance (const TopoDS_Shape& theShape)
{
    double aMax = 0.;
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aMax = std::max (aMax, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    return aMax;
}

} // namespace IFCG_TopologyTestLocal

// Repeating this alias in another unit of a unity batch is allowed: same target.
namespace vi = velto::internal;


TEST (IFCG_Topology, CubeShellAndSolid)
{
    IFCGTest::Conversion aConversion (IFCG_TopologyTestLocal::Cube());
    ASSERT_TRUE (aConversion.IsRead());
    const TopoDS_Shape aShell = aConversion.Shape (50);
    ASSERT_FALSE (aShell.IsNull());
    EXPECT_EQ (aShell.ShapeType(), TopAbs_SHELL);
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aShell, TopAbs_FACE), 6);
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aShell, TopAbs_EDGE), 12);
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aShell, TopAbs_VERTEX), 8);
    const TopoDS_Shape aSolid = aConversion.Shape (100);
    ASSERT_FALSE (aSolid.IsNull());
    EXPECT_EQ (aSolid.ShapeType(), TopAbs_SOLID);
    EXPECT_TRUE (BRepCheck_Analyzer (aSolid).IsValid());
    EXPECT_NEAR (IFCG_TopologyTestLocal::Volume (aSolid), 1., 1e-12);

    // Edge #1-#2 is made by the first loop that meets it and taken reversed by the other.
    const TopoDS_Shape aFirst = aConversion.Shape (11);
    const TopoDS_Shape aSecond = aConversion.Shape (13);
    const TopoDS_Vertex aV1 = TopoDS::Vertex (aConversion.Shape (1));
    const TopoDS_Vertex aV2 = TopoDS::Vertex (aConversion.Shape (2));
    auto anEdgeOf = [&] (const TopoDS_Shape& theWire) {
        for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
            TopoDS_Vertex a, b;
            TopExp::Vertices (TopoDS::Edge (anIt.Value()), a, b, true);
            if ((a.IsSame (aV1) && b.IsSame (aV2)) || (a.IsSame (aV2) && b.IsSame (aV1))) {
                return anIt.Value();
            }
        }
        return TopoDS_Shape();
    };
    const TopoDS_Shape anEdge1 = anEdgeOf (aFirst);
    const TopoDS_Shape anEdge2 = anEdgeOf (aSecond);
    ASSERT_FALSE (anEdge1.IsNull());
    ASSERT_FALSE (anEdge2.IsNull());
    EXPECT_TRUE (anEdge1.IsSame (anEdge2));
    // Loop #11 runs #1 -> #4 -> #3 -> #2 -> #1, so it met the pair as #2 -> #1
    // and made the edge that way; loop #13 runs #1 -> #2 along it reversed.
    EXPECT_EQ (anEdge1.Orientation(), TopAbs_FORWARD);
    EXPECT_EQ (anEdge2.Orientation(), TopAbs_REVERSED);
}

// The cube with every loop turned, its faces facing in, as some files give
// a closed shell: a half space through its middle takes the top half. The
// solid counts a volume of -1, and the clip took nothing from it.
TEST (IFCG_Topology, ShellTurnedInsideOutLosesWhatAClipTakes)
{
    std::string aCube = IFCG_TopologyTestLocal::Cube();
    const std::pair<const char*, const char*> aTurns[] = { { "#1,#4,#3,#2", "#2,#3,#4,#1" }, { "#5,#6,#7,#8", "#8,#7,#6,#5" },
                                                           { "#1,#2,#6,#5", "#5,#6,#2,#1" }, { "#2,#3,#7,#6", "#6,#7,#3,#2" },
                                                           { "#3,#4,#8,#7", "#7,#8,#4,#3" }, { "#4,#1,#5,#8", "#8,#5,#1,#4" } };
    for (const auto& aTurn : aTurns) {
        aCube.replace (aCube.find (aTurn.first), std::string (aTurn.first).size(), aTurn.second);
    }
    IFCGTest::Conversion aConversion (aCube + "#60=IFCCARTESIANPOINT((0.,0.,0.5));#61=IFCAXIS2PLACEMENT3D(#60,$,$);#62=IFCPLANE(#61);"
                                              "#63=IFCHALFSPACESOLID(#62,.F.);#64=IFCBOOLEANRESULT(.DIFFERENCE.,#100,#63);");
    ASSERT_TRUE (aConversion.IsRead());
    const TopoDS_Shape aSolid = aConversion.Shape (100), aClipped = aConversion.Shape (64);
    ASSERT_FALSE (aSolid.IsNull() || aClipped.IsNull()) << aConversion.Messages (64);
    EXPECT_NEAR (IFCG_TopologyTestLocal::Volume (aSolid), -1., 1e-12);
    EXPECT_TRUE (BRepCheck_Analyzer (aClipped).IsValid());
    EXPECT_NEAR (IFCG_TopologyTestLocal::Volume (aClipped), 0.5, 1e-12);
}

// What an opening's shape bounds: a box whose shell faces in, on its own or
// as a shell-based surface model's one closed shell, is the box; a solid of
// two shells bounding a negative volume (an inside-out outer shell round a
// void) is no opening, since which of them faces the wrong way is not
// told; an open shell, or two closed ones, stay as they are for the cut to
// refuse.
TEST (IFCG_Topology, OpeningsBoundTheVolumeTheyMean)
{
    namespace L = IFCG_TopologyTestLocal;
    const TopoDS_Solid aBox = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 3., 2., 1.).Solid();
    const TopoDS_Shape aShell = TopoDS_Iterator (aBox).Value();
    const TopoDS_Shape aVoid = TopoDS_Iterator (BRepPrimAPI_MakeBox (gp_Pnt (1., 0.5, 0.25), 1., 1., 0.5).Solid()).Value();
    BRep_Builder aBuilder;
    const auto   aCompound = [&] (std::initializer_list<TopoDS_Shape> theShapes) {
        TopoDS_Compound aResult;
        aBuilder.MakeCompound (aResult);
        for (const TopoDS_Shape& aShape : theShapes) {
            aBuilder.Add (aResult, aShape);
        }
        return aResult;
    };
    TopoDS_Solid aHollow;
    aBuilder.MakeSolid (aHollow);
    aBuilder.Add (aHollow, aShell.Reversed());
    aBuilder.Add (aHollow, aVoid);
    TopoDS_Shell anOpen;
    aBuilder.MakeShell (anOpen);
    TopExp_Explorer aFaces (aShell, TopAbs_FACE);
    for (int i = 0; i < 5; ++i, aFaces.Next()) {
        aBuilder.Add (anOpen, aFaces.Current());
    }
    gp_Trsf aBeside;
    aBeside.SetTranslation (gp_Vec (10., 0., 0.));
    const struct
    {
        const char*  Name;
        TopoDS_Shape Opening;
        int          Solids; //!< of the volume given; 0 where it is null, -1 where it is the opening as it is
        double       Volume;
    } THE_CASES[] = {
        { "box", aBox, 1, 6. },
        { "box inside out", aBox.Reversed(), 1, 6. },
        { "boxes, one inside out", aCompound ({ aBox.Reversed(), aBox.Moved (TopLoc_Location (aBeside)) }), 2, 12. },
        { "closed shell", aCompound ({ aShell }), 1, 6. },
        { "closed shell inside out", aCompound ({ aShell.Reversed() }), 1, 6. },
        { "inside out round a void", aHollow, 0, 0. },
        { "open shell", aCompound ({ anOpen }), -1, 0. },
        { "two closed shells", aCompound ({ aShell, aVoid }), -1, 0. },
    };
    for (const auto& aCase : THE_CASES) {
        const TopoDS_Shape aVolume = vi::IFCGTopo_Helper::OutwardVolume (aCase.Opening);
        if (aCase.Solids == 0) {
            EXPECT_TRUE (aVolume.IsNull()) << aCase.Name;
        } else if (aCase.Solids < 0) {
            EXPECT_TRUE (aVolume.IsSame (aCase.Opening)) << aCase.Name;
        } else {
            ASSERT_FALSE (aVolume.IsNull()) << aCase.Name;
            EXPECT_EQ (L::Count (aVolume, TopAbs_SOLID), aCase.Solids) << aCase.Name;
            EXPECT_NEAR (L::Volume (aVolume), aCase.Volume, 1e-9) << aCase.Name;
        }
    }
}

TEST (IFCG_Topology, PolyLoopEdgeCases)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCCARTESIANPOINT((1.,0.,0.));#3=IFCCARTESIANPOINT((0.,1.,0.));"
        "#4=IFCCARTESIANPOINT((0.00001,0.,0.));"
        "#10=IFCPOLYLOOP((#1,#2,#3));#11=IFCPOLYLOOP((#1,#2,#3,#1));#12=IFCPOLYLOOP((#1,#4,#2,#3));"
        "#13=IFCPOLYLOOP((#1));#14=IFCPOLYLOOP((#1,#40));");
    ASSERT_TRUE (aConversion.IsRead());
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aConversion.Shape (10), TopAbs_EDGE), 3);
    // A repeated first point, and a point merged into its neighbour, add no edge.
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aConversion.Shape (11), TopAbs_EDGE), 3);
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aConversion.Shape (12), TopAbs_EDGE), 3);
    const TopoDS_Shape aSingle = aConversion.Shape (13);
    ASSERT_FALSE (aSingle.IsNull());
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aSingle, TopAbs_EDGE), 0);
    EXPECT_TRUE (aConversion.Shape (14).IsNull());
    EXPECT_EQ (aConversion.Messages (14), "Failed to convert a vertex in polyloop");
}

TEST (IFCG_Topology, SharedVertexGrid)
{
    struct Case
    {
        const char* Name;
        double      A, B, Coef;
        bool        Same;
        bool        IsDiagonal; //!< both points on the line x = y = z
    };
    // Cells are 0.0002 wide: a point's neighbours lie in its cell or in the
    // one beside it on the side of the nearer border.
    const Case aCases[] = {
        {"within", 0., 0.00005, 1., true, false},
        {"beyond", 0., 0.0002, 1., false, false},
        {"exactly the distance", 0., 0.0001, 1., false, false},
        {"across a cell border", 0.00019, 0.00022, 1., true, false},
        {"across the next border", 0.00039, 0.00041, 1., true, false},
        {"from the middle of a cell", 0.0003, 0.00039, 1., true, false},
        {"from the middle, beyond", 0.0003, 0.00041, 1., false, false},
        {"diagonally across a corner", 0.00019, 0.00021, 1., true, true},
        {"diagonally, beyond", 0.00019, 0.00025, 1., false, true},
        {"after scaling", 0., 5e-8, 1000., true, false},
        {"negative side", -0.00001, 0.00003, 1., true, false},
    };
    for (const Case& aCase : aCases) {
        char aRecords[256];
        const double aOther = aCase.IsDiagonal ? 1. : 0.;
        std::snprintf (aRecords, sizeof (aRecords),
                       "#1=IFCCARTESIANPOINT((%.17g,%.17g,%.17g));#2=IFCCARTESIANPOINT((%.17g,%.17g,%.17g));", aCase.A,
                       aCase.A * aOther, aCase.A * aOther, aCase.B, aCase.B * aOther, aCase.B * aOther);
        IFCGTest::Conversion aConversion (aRecords, aCase.Coef);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aFirst = aConversion.Shape (1);
        const TopoDS_Shape aSecond = aConversion.Shape (2);
        ASSERT_FALSE (aFirst.IsNull() || aSecond.IsNull()) << aCase.Name;
        EXPECT_EQ (aFirst.IsSame (aSecond), aCase.Same) << aCase.Name;
    }
    // A merged point is not registered: the vertex keeps the first position.
    IFCGTest::Conversion aChain ("#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCCARTESIANPOINT((0.00006,0.,0.));"
                                 "#3=IFCCARTESIANPOINT((0.00012,0.,0.));");
    ASSERT_TRUE (aChain.IsRead());
    EXPECT_TRUE (aChain.Shape (1).IsSame (aChain.Shape (2)));
    EXPECT_FALSE (aChain.Shape (1).IsSame (aChain.Shape (3)));
    // Far points do not overflow the cell index.
    IFCGTest::Conversion aFar ("#1=IFCCARTESIANPOINT((1.E300,-1.E300,0.));");
    ASSERT_TRUE (aFar.IsRead());
    EXPECT_FALSE (aFar.Shape (1).IsNull());
}

TEST (IFCG_Topology, FailuresOnTheEntity)
{
    struct Case
    {
        const char* Name;
        std::string Records;
        uint64_t    Entity;
        const char* Text;
        bool        HasResult;
    };
    const std::string aTriangle = "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCCARTESIANPOINT((1.,0.,0.));#3=IFCCARTESIANPOINT((0.,1.,0.));"
                                  "#4=IFCCARTESIANPOINT((0.,0.,1.));#10=IFCPOLYLOOP((#1,#2,#3));#11=IFCPOLYLOOP((#1,#2,#4,#3));";
    const Case aCases[] = {
        {"no outer bound", aTriangle + "#20=IFCFACEBOUND(#10,.T.);#30=IFCFACE((#20));", 30, "The face doesn't have an outer bound", false},
        {"non-planar", aTriangle + "#20=IFCFACEOUTERBOUND(#11,.T.);#30=IFCFACE((#20));", 30,
         "Failed to convert face due to its bound being non-planar", false},
        {"bound fails", aTriangle + "#12=IFCPOLYLOOP((#1,#9));#20=IFCFACEOUTERBOUND(#10,.T.);#21=IFCFACEBOUND(#12,.T.);#30=IFCFACE((#20,#21));",
         30, "Failed to convert face bound", true},
        {"empty face set", "#30=IFCCONNECTEDFACESET(());", 30, "Connected face set contains no faces", false},
        {"face of a set fails", aTriangle + "#20=IFCFACEBOUND(#10,.T.);#29=IFCFACE((#20));#30=IFCOPENSHELL((#29));", 30,
         "Failed to convert face for connected face set", true},
        {"solid without shell", "#30=IFCFACETEDBREP($);", 30, "Solid doesn't have faces", false},
        {"non-finite point", "#30=IFCCARTESIANPOINT((1.E400,0.,0.));", 30, "Point has a non-finite coordinate", false},
    };
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aConversion (aCase.Records);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        EXPECT_EQ (!aConversion.Convert (aCase.Entity).IsNull(), aCase.HasResult) << aCase.Name;
        EXPECT_EQ (aConversion.Messages (aCase.Entity), aCase.Text) << aCase.Name;
        EXPECT_GE (aConversion.Fails(), 1u) << aCase.Name;
    }
    // A face bound whose orientation is false flips the face's normal.
    IFCGTest::Conversion aFlipped (aTriangle + "#20=IFCFACEOUTERBOUND(#10,.F.);#30=IFCFACE((#20));");
    ASSERT_TRUE (aFlipped.IsRead());
    const TopoDS_Shape aFace = aFlipped.Shape (30);
    ASSERT_FALSE (aFace.IsNull());
    TopoDS_Iterator aWires (aFace, true, true);
    ASSERT_TRUE (aWires.More());
    EXPECT_EQ (aWires.Value().Orientation(), TopAbs_REVERSED);
}

TEST (IFCG_Topology, ParallelFacesEqualSerial)
{
    // Concurrent, the shell builds its faces on several threads from wires
    // made on this one, settles the tolerances of a large shell's edges and
    // parts it into solids on several threads: the same shape to the last
    // vertex, as a file keeps it.
    struct Case
    {
        const char* Name;
        std::string Records;
        int         Faces, Solids;
        double      Volume;       //!< 0 not to check it
        bool        IsSettled;    //!< an edge leaves its plane
    };
    // A corner in the middle of a side of the cube, off the side's plane by
    // less than the plane finder's gap.
    std::string aBent = IFCG_TopologyTestLocal::CubeSkin (7);
    const std::string aCorner = "#1027=IFCCARTESIANPOINT((0.,3.,3.));";
    ASSERT_NE (aBent.find (aCorner), std::string::npos);
    aBent.replace (aBent.find (aCorner), aCorner.size(), "#1027=IFCCARTESIANPOINT((0.004,3.,3.));");
    // The first face of the skin, on z = 0, with a square hole that one more
    // face of the shell fills.
    std::string aHoled = IFCG_TopologyTestLocal::CubeSkin (4);
    const std::string aFirstFace = "#100002=IFCFACE((#100001));";
    ASSERT_NE (aHoled.find (aFirstFace), std::string::npos);
    aHoled.replace (aHoled.find (aFirstFace), aFirstFace.size(),
                    "#95000=IFCCARTESIANPOINT((0.25,0.25,0.));#95001=IFCCARTESIANPOINT((0.75,0.25,0.));"
                    "#95002=IFCCARTESIANPOINT((0.75,0.75,0.));#95003=IFCCARTESIANPOINT((0.25,0.75,0.));"
                    "#95004=IFCPOLYLOOP((#95000,#95001,#95002,#95003));#95005=IFCFACEBOUND(#95004,.T.);"
                    "#100002=IFCFACE((#100001,#95005));"
                    "#95006=IFCPOLYLOOP((#95000,#95003,#95002,#95001));#95007=IFCFACEOUTERBOUND(#95006,.T.);"
                    "#95008=IFCFACE((#95007));");
    aHoled.replace (aHoled.find ("IFCCLOSEDSHELL((") + 16, 0, "#95008,");
    const Case aCases[] = {
        { "one skin", IFCG_TopologyTestLocal::CubeSkin (4), 96, 1, 64., false },
        { "a face with a hole", aHoled, 97, 1, 64., false },
        { "two skins apart", IFCG_TopologyTestLocal::CubeSkin (7, nullptr, 2), 588, 2, 686., false },
        // Every block of faces the split walks at a time holds faces of each
        // skin that join only through faces of other blocks.
        { "three skins listed in turn", IFCG_TopologyTestLocal::CubeSkin (7, nullptr, 3, true), 882, 3, 1029., false },
        { "a corner off its side", aBent, 294, 1, 0., true },
    };
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aSerial (aCase.Records, 1., 1., false);
        ASSERT_TRUE (aSerial.IsRead()) << aCase.Name;
        const TopoDS_Shape aSerialSolid = aSerial.Shape (90001);
        ASSERT_FALSE (aSerialSolid.IsNull()) << aCase.Name;
        IFCGTest::Conversion aParallel (aCase.Records, 1., 1., true);
        ASSERT_TRUE (aParallel.IsRead()) << aCase.Name;
        const TopoDS_Shape aParallelSolid = aParallel.Shape (90001);
        ASSERT_FALSE (aParallelSolid.IsNull()) << aCase.Name;
        for (TopAbs_ShapeEnum aType : { TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX }) {
            EXPECT_EQ (IFCG_TopologyTestLocal::Count (aParallelSolid, aType), IFCG_TopologyTestLocal::Count (aSerialSolid, aType))
                << aCase.Name;
        }
        EXPECT_EQ (IFCG_TopologyTestLocal::Count (aSerialSolid, TopAbs_FACE), aCase.Faces) << aCase.Name;
        EXPECT_EQ (IFCG_TopologyTestLocal::Count (aSerialSolid, TopAbs_SOLID), aCase.Solids) << aCase.Name;
        if (aCase.Volume > 0.) {
            EXPECT_NEAR (IFCG_TopologyTestLocal::Volume (aParallelSolid), aCase.Volume, 1e-9) << aCase.Name;
            EXPECT_NEAR (IFCG_TopologyTestLocal::Volume (aSerialSolid), aCase.Volume, 1e-9) << aCase.Name;
        }
        EXPECT_EQ (IFCG_TopologyTestLocal::MaxEdgeTolerance (aSerialSolid) > 1e-4, aCase.IsSettled) << aCase.Name;
        EXPECT_TRUE (BRepCheck_Analyzer (aParallelSolid).IsValid()) << aCase.Name;
        std::ostringstream aSerialText, aParallelText;
        BRepTools::Write (aSerialSolid, aSerialText);
        BRepTools::Write (aParallelSolid, aParallelText);
        EXPECT_EQ (aParallelText.str(), aSerialText.str()) << aCase.Name;
        EXPECT_EQ (aParallel.Fails(), 0u) << aCase.Name;
    }
}

// The faces of a set built ahead convert on several threads where none has
// anything to tell: the generator's memo keeps them in the order of the set
// as on one thread (its walks name and style the faces in that order), a
// face listed twice takes its second place, and a face of no area, told,
// leaves the faces to convert one by one.
TEST (IFCG_Topology, FacesOfAParallelSetKeepTheirOrder)
{
    const std::string aSkin = IFCG_TopologyTestLocal::CubeSkin (4);
    const std::string aShell = "=IFCCLOSEDSHELL((";
    const size_t      aList = aSkin.find (aShell) + aShell.size();
    const std::string aFirst = aSkin.substr (aList, aSkin.find (',', aList) - aList);
    auto aWith = [&] (const std::string& theFaces, const std::string& theRecords) {
        std::string aRecords = aSkin;
        aRecords.insert (aRecords.find ("));", aList), theFaces);
        return aRecords + theRecords;
    };
    struct Case
    {
        const char* Name;
        std::string Records;
        bool        IsWarned;
        uint64_t    Before = 0; //!< a face converted on its own first
    };
    const Case aCases[] = {
        { "plain", aSkin, false },
        { "a face listed twice", aWith ("," + aFirst, ""), false },
        // Its vertices, edges and binder are there before the set's.
        { "a face converted before the set", aSkin, false, 100002 },
        { "a face of no area",
          aWith (",#95005", "#95000=IFCCARTESIANPOINT((10.,10.,10.));#95001=IFCCARTESIANPOINT((11.,11.,11.));"
                            "#95002=IFCCARTESIANPOINT((12.,12.,12.));#95003=IFCPOLYLOOP((#95000,#95001,#95002));"
                            "#95004=IFCFACEOUTERBOUND(#95003,.T.);#95005=IFCFACE((#95004));"),
          true },
    };
    for (const Case& aCase : aCases) {
        std::string aTexts[2], anOrders[2], aMessages[2];
        for (const bool isConcurrent : { false, true }) {
            IFCGTest::Conversion aConversion (aCase.Records, 1., 1., isConcurrent);
            ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
            if (aCase.Before != 0) {
                ASSERT_FALSE (aConversion.Shape (aCase.Before).IsNull()) << aCase.Name;
            }
            const TopoDS_Shape aSolid = aConversion.Shape (90001);
            ASSERT_FALSE (aSolid.IsNull()) << aCase.Name;
            std::ostringstream aText;
            BRepTools::Write (aSolid, aText);
            aTexts[isConcurrent] = aText.str();
            // Each memo entry as the place of its face in the set, "-" for
            // any other source.
            const auto* aSet = dynamic_cast<const vi::IFCSchema_IfcConnectedFaceSet*> (aConversion.Model().Entity (90000).get());
            ASSERT_TRUE (aSet) << aCase.Name;
            std::map<const vi::Base_HandledObject*, size_t> aPlaces;
            for (size_t i = 0; i < aSet->CfsFaces.size(); ++i) {
                aPlaces.emplace (aSet->CfsFaces[i].get(), i);
            }
            for (const auto& anEntry : aConversion.Generator()->Impl().myHandledObjectMapper->ResultMap()) {
                const auto aPlace = aPlaces.find (anEntry.first.get());
                anOrders[isConcurrent] += (aPlace == aPlaces.end() ? std::string ("-") : std::to_string (aPlace->second)) + " ";
            }
            aMessages[isConcurrent] = aConversion.Messages (95005, Message_Warning) + "|" + aConversion.Messages (90000);
            EXPECT_EQ (aConversion.Warnings() > 0, aCase.IsWarned) << aCase.Name << " " << isConcurrent;
            EXPECT_EQ (aConversion.Fails(), 0u) << aCase.Name << " " << isConcurrent;
        }
        EXPECT_EQ (aTexts[1], aTexts[0]) << aCase.Name;
        EXPECT_EQ (anOrders[1], anOrders[0]) << aCase.Name;
        EXPECT_EQ (aMessages[1], aMessages[0]) << aCase.Name;
    }
}

// A side the segment maker refuses (its far end, as the line evaluates it,
// misses the vertex), met late in a set whose faces are built ahead, fails
// the set as it does on one thread; the edges of the sides before it are
// made, and a later face on the same points shares them.
TEST (IFCG_Topology, RefusedSideOfAParallelSetAsSerial)
{
    // A side from a corner of the cube to a point this far along a slant:
    // the line's end at the side's length rounds to beyond the tolerance of
    // the far vertex.
    const gp_Pnt aCorner (0., 0., 1.), aFar (2.04e10, 3.1e10, 7.7e10);
    ASSERT_FALSE (BRepBuilderAPI_MakeEdge (vi::IFCGTopo_Helper::MakeVertex (aCorner), vi::IFCGTopo_Helper::MakeVertex (aFar)).IsDone());
    char aBad[512];
    std::snprintf (aBad, sizeof (aBad),
                   "#95000=IFCCARTESIANPOINT((%.17g,%.17g,%.17g));"
                   "#95002=IFCPOLYLOOP((#1000,#1001,#95000));#95003=IFCFACEOUTERBOUND(#95002,.T.);#95004=IFCFACE((#95003));",
                   aFar.X(), aFar.Y(), aFar.Z());
    std::string aRecords = IFCG_TopologyTestLocal::CubeSkin (4);
    const std::string aShell = "=IFCCLOSEDSHELL((";
    aRecords.insert (aRecords.find ("));", aRecords.find (aShell)), ",#95004");
    // A triangle on the corner of the cube after the set, through a side of
    // its first face.
    aRecords += std::string (aBad) + "#95010=IFCPOLYLOOP((#1000,#1001,#1006));#95011=IFCFACEOUTERBOUND(#95010,.T.);"
                                     "#95012=IFCFACE((#95011));#95013=IFCOPENSHELL((#95012));";
    std::string aTexts[2], aMessages[2];
    for (const bool isConcurrent : { false, true }) {
        IFCGTest::Conversion aConversion (aRecords, 1., 1., isConcurrent);
        ASSERT_TRUE (aConversion.IsRead()) << isConcurrent;
        aConversion.Convert (90001);
        const TopoDS_Shape aLater = aConversion.Shape (95013);
        ASSERT_FALSE (aLater.IsNull()) << isConcurrent;
        EXPECT_TRUE (BRepCheck_Analyzer (aLater).IsValid()) << isConcurrent;
        std::ostringstream aText;
        BRepTools::Write (aLater, aText);
        aTexts[isConcurrent] = aText.str();
        aMessages[isConcurrent] = aConversion.Messages (90000) + "|" + aConversion.Messages (90001);
        EXPECT_GE (aConversion.Fails(), 1u) << isConcurrent;
    }
    EXPECT_EQ (aTexts[1], aTexts[0]);
    EXPECT_EQ (aMessages[1], aMessages[0]);
}

// The points of a set whose faces are built ahead are looked up and made
// before its sides; a point that fails, warns or shares another's vertex
// leaves the same shape and messages as on one thread.
TEST (IFCG_Topology, DamagedPointsOfAParallelSetAsSerial)
{
    const std::string aSkin = IFCG_TopologyTestLocal::CubeSkin (4);
    const std::string aPoint = "#1012=IFCCARTESIANPOINT((0.,2.,2.));";
    ASSERT_NE (aSkin.find (aPoint), std::string::npos);
    // The skin with the point #1012 as theRecord, and its first use in a
    // loop, when theUse is given, by theUse.
    auto aDamaged = [&] (const std::string& theRecord, const std::string& theUse) {
        std::string aRecords = aSkin;
        aRecords.replace (aRecords.find (aPoint), aPoint.size(), theRecord);
        if (!theUse.empty()) {
            aRecords.replace (aRecords.find ("#1012", aRecords.find ("=IFCPOLYLOOP(")), 5, theUse);
        }
        return aRecords;
    };
    struct Case
    {
        const char* Name;
        std::string Records;
        bool        IsFailed; //!< a point fails
    };
    const Case aCases[] = {
        { "non-finite point", aDamaged ("#1012=IFCCARTESIANPOINT((1.E400,2.,2.));", ""), true },
        { "point short of a coordinate", aDamaged ("#1012=IFCCARTESIANPOINT((0.,2.));", ""), false },
        { "twin point", aDamaged (aPoint + "#95000=IFCCARTESIANPOINT((0.,2.,2.));", "#95000"), false },
        { "point used before its failed twin", aDamaged (aPoint + "#95000=IFCCARTESIANPOINT((1.E400,2.,2.));", "#95000"), true },
    };
    for (const Case& aCase : aCases) {
        std::string aTexts[2], aMessages[2];
        for (const bool isConcurrent : { false, true }) {
            IFCGTest::Conversion aConversion (aCase.Records, 1., 1., isConcurrent);
            ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
            aConversion.Convert (90001);
            for (uint64_t aNumber : { 90001, 90000 }) {
                const TopoDS_Shape aShape = aConversion.Shape (aNumber);
                std::ostringstream aText;
                if (!aShape.IsNull()) {
                    BRepTools::Write (aShape, aText);
                }
                aTexts[isConcurrent] += aText.str() + "|";
            }
            for (uint64_t aNumber : { 90001, 90000, 1012, 95000 }) {
                aMessages[isConcurrent] += aConversion.Messages (aNumber) + "|" + aConversion.Messages (aNumber, Message_Warning) + "|";
            }
            EXPECT_EQ (aConversion.Fails() > 0, aCase.IsFailed) << aCase.Name << " " << isConcurrent;
        }
        EXPECT_FALSE (aTexts[0].empty()) << aCase.Name;
        EXPECT_EQ (aTexts[1], aTexts[0]) << aCase.Name;
        EXPECT_EQ (aMessages[1], aMessages[0]) << aCase.Name;
    }
}

TEST (IFCG_Topology, SurfaceModels)
{
    const std::string aCube = IFCG_TopologyTestLocal::Cube();
    IFCGTest::Conversion aConversion (
        aCube + "#60=IFCOPENSHELL((#31,#32));#61=IFCCONNECTEDFACESET((#33));#62=IFCSHELLBASEDSURFACEMODEL((#50,#60));"
                "#63=IFCFACEBASEDSURFACEMODEL((#61,#60));#64=IFCCONNECTEDFACESET(());#65=IFCFACEBASEDSURFACEMODEL((#64));"
                "#66=IFCSHELLBASEDSURFACEMODEL(());");
    ASSERT_TRUE (aConversion.IsRead());
    const TopoDS_Shape aShells = aConversion.Shape (62);
    ASSERT_FALSE (aShells.IsNull());
    EXPECT_EQ (aShells.ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aShells, TopAbs_SHELL), 2);
    // Faces shared by two containers stay one face.
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aShells, TopAbs_FACE), 6);
    const TopoDS_Shape aSets = aConversion.Shape (63);
    ASSERT_FALSE (aSets.IsNull());
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aSets, TopAbs_FACE), 3);
    EXPECT_TRUE (aConversion.Shape (65).IsNull());
    EXPECT_EQ (aConversion.Messages (65), "No face sets translated");
    EXPECT_TRUE (aConversion.Shape (66).IsNull());
    EXPECT_EQ (aConversion.Messages (66), "No shells translated");
}

TEST (IFCG_Topology, EdgesLoopsAndFacesOnSurfaces)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCCARTESIANPOINT((1.,0.,0.));#3=IFCCARTESIANPOINT((0.,1.,0.));"
        "#4=IFCCARTESIANPOINT((2.,0.,0.));#5=IFCVERTEXPOINT(#1);#6=IFCVERTEXPOINT(#2);#7=IFCVERTEXPOINT(#3);#8=IFCVERTEXPOINT(#4);"
        "#9=IFCDIRECTION((1.,0.,0.));#10=IFCVECTOR(#9,1.);#11=IFCLINE(#1,#10);#12=IFCEDGECURVE(#8,#5,#11,.F.);"
        "#13=IFCAXIS2PLACEMENT3D(#1,$,$);#14=IFCCIRCLE(#13,1.);#15=IFCEDGECURVE(#6,#6,#14,.T.);"
        "#16=IFCCARTESIANPOINT((0.,0.));#17=IFCAXIS2PLACEMENT2D(#16,$);#18=IFCCIRCLE(#17,1.);#19=IFCEDGECURVE(#6,#7,#18,.T.);"
        "#20=IFCPOLYLINE((#1,#2));#21=IFCEDGECURVE(#5,#6,#20,.T.);#22=IFCPOLYLINE((#1,#2,#3));#23=IFCEDGECURVE(#5,#7,#22,.T.);"
        "#24=IFCVERTEX();#25=IFCEDGECURVE(#24,#6,#11,.T.);"
        "#26=IFCPOLYLINE((#2,#3));#27=IFCEDGECURVE(#6,#7,#26,.T.);#28=IFCPOLYLINE((#1,#3));#29=IFCEDGECURVE(#5,#7,#28,.T.);"
        "#30=IFCORIENTEDEDGE(*,*,#21,.T.);#31=IFCORIENTEDEDGE(*,*,#27,.T.);#32=IFCORIENTEDEDGE(*,*,#29,.F.);"
        "#33=IFCEDGELOOP((#30,#31,#32));#34=IFCORIENTEDEDGE(*,*,#23,.T.);#35=IFCEDGELOOP((#30,#31,#34));"
        "#36=IFCFACEOUTERBOUND(#33,.T.);#37=IFCPLANE(#13);#38=IFCFACESURFACE((#36),#37,.F.);"
        "#39=IFCFACEBOUND(#35,.T.);#40=IFCFACESURFACE((#36,#39),#37,.T.);#41=IFCFACESURFACE((#36),#14,.T.);");
    ASSERT_TRUE (aConversion.IsRead());
    // A vertex point hands out its point's own vertex.
    EXPECT_EQ (aConversion.Convert (5).get(), aConversion.Convert (1).get());

    // Against the curve's sense: read with its orientation the edge runs
    // from EdgeStart (2, 0, 0); underneath it follows the line.
    const TopoDS_Shape anAgainst = aConversion.Shape (12);
    ASSERT_FALSE (anAgainst.IsNull()) << aConversion.Messages (12);
    EXPECT_EQ (anAgainst.Orientation(), TopAbs_REVERSED);
    EXPECT_NEAR (BRep_Tool::Pnt (TopExp::FirstVertex (TopoDS::Edge (anAgainst), true)).X(), 2., 1e-12);
    EXPECT_NEAR (BRep_Tool::Pnt (TopExp::FirstVertex (TopoDS::Edge (anAgainst), false)).X(), 0., 1e-12);

    // A full circle between one vertex is one closed edge; a 2D circle is
    // lifted into the XY plane.
    const TopoDS_Shape aClosed = aConversion.Shape (15);
    ASSERT_FALSE (aClosed.IsNull());
    EXPECT_TRUE (BRep_Tool::IsClosed (aClosed));
    EXPECT_NEAR (IFCG_TopologyTestLocal::Length (aClosed), 2. * M_PI, 1e-9);
    const TopoDS_Shape aQuarter = aConversion.Shape (19);
    ASSERT_FALSE (aQuarter.IsNull()) << aConversion.Messages (19);
    EXPECT_NEAR (IFCG_TopologyTestLocal::Length (aQuarter), M_PI / 2., 1e-9);

    // A polyline of one segment carries its edge; one of several cannot.
    EXPECT_FALSE (aConversion.Shape (21).IsNull());
    EXPECT_TRUE (aConversion.Shape (23).IsNull());
    EXPECT_EQ (aConversion.Messages (23), "Edge curve on a polyline of several segments is not supported");
    EXPECT_TRUE (aConversion.Shape (25).IsNull());
    EXPECT_EQ (aConversion.Messages (25), "The edge is missing a vertex");

    // A reversed use of an edge is the same edge turned; its own result stays.
    const TopoDS_Shape aTurned = aConversion.Shape (32);
    const TopoDS_Shape anElement = aConversion.Shape (29);
    ASSERT_FALSE (aTurned.IsNull());
    EXPECT_TRUE (aTurned.IsSame (anElement));
    EXPECT_EQ (aTurned.Orientation(), TopAbs_REVERSED);
    EXPECT_EQ (anElement.Orientation(), TopAbs_FORWARD);

    const TopoDS_Shape aLoop = aConversion.Shape (33);
    ASSERT_FALSE (aLoop.IsNull());
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aLoop, TopAbs_EDGE), 3);
    EXPECT_TRUE (aConversion.Shape (35).IsNull());
    EXPECT_EQ (aConversion.Messages (35), "Failed to convert an edge of a loop");

    // A face on a plane against its sense; a failing bound leaves no face.
    const TopoDS_Shape aFace = aConversion.Shape (38);
    ASSERT_FALSE (aFace.IsNull()) << aConversion.Messages (38);
    EXPECT_EQ (aFace.Orientation(), TopAbs_REVERSED);
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (aFace, aProps);
    // The loop runs counterclockwise about the plane's normal: turned, the
    // face measures it negative.
    EXPECT_NEAR (aProps.Mass(), -0.5, 1e-9);
    EXPECT_TRUE (aConversion.Shape (40).IsNull());
    EXPECT_EQ (aConversion.Messages (40), "Failed to convert the bound for a face");
    EXPECT_TRUE (aConversion.Shape (41).IsNull());
    EXPECT_EQ (aConversion.Messages (41), "Failed to convert the surface for a face");
}

TEST (IFCG_Topology, GeometricSets)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCCARTESIANPOINT((1.,0.,0.));#3=IFCCARTESIANPOINT((1.,1.,0.));"
        "#4=IFCPOLYLINE((#1,#2,#3));#5=IFCGEOMETRICSET((#4));#6=IFCAXIS2PLACEMENT3D(#1,$,$);#7=IFCCIRCLE(#6,1.);"
        "#8=IFCGEOMETRICSET((#2,#7));#9=IFCPOLYLINE((#1));#10=IFCGEOMETRICSET((#9));#11=IFCGEOMETRICCURVESET((#4));");
    ASSERT_TRUE (aConversion.IsRead());
    // One element: its own shape, not a compound; the polyline's edges joined.
    const TopoDS_Shape aWire = aConversion.Shape (5);
    ASSERT_FALSE (aWire.IsNull());
    EXPECT_EQ (aWire.ShapeType(), TopAbs_WIRE);
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aWire, TopAbs_VERTEX), 3);
    const TopoDS_Shape aSet = aConversion.Shape (8);
    ASSERT_FALSE (aSet.IsNull());
    EXPECT_EQ (aSet.ShapeType(), TopAbs_COMPOUND);
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aSet, TopAbs_EDGE), 1);
    EXPECT_EQ (IFCG_TopologyTestLocal::Count (aSet, TopAbs_VERTEX), 2);
    EXPECT_TRUE (aConversion.Shape (10).IsNull());
    EXPECT_EQ (aConversion.Messages (10), "No elements translated");
    // The curve set is not a geometric set by its own type.
    EXPECT_TRUE (aConversion.Convert (11).IsNull());
}

// Which bodies are left out of the healing: only polyhedra built sound (with
// holes in faces and corners off their planes by a rounding, as the healing
// would leave them), so that a body with a flipped face, a hole turning the
// wrong way or reaching its bound, a gap or a crossing boundary is still
// healed.
TEST (IFCG_Topology, SoundPolyhedraAreToldFromTheRest)
{
    struct Case
    {
        const char* Name;
        const char* From; //!< text of the cube replaced...
        const char* To;   //!< ...by this
        int         Entity;
        bool        IsSound;
        const char* Hole = ""; //!< corners of a triangle bounding the first face, and its sense
    };
    const char* anOpenBox = "#50=IFCOPENSHELL((#31,#32,#33,#34,#35))";
    const char* aClosed = "#50=IFCCLOSEDSHELL((#31,#32,#33,#34,#35,#36))";
    const Case aCases[] = {
        { "cube", "", "", 100, true },
        { "its shell", "", "", 50, true },
        { "one face flipped", "#21=IFCFACEOUTERBOUND(#11,.T.)", "#21=IFCFACEOUTERBOUND(#11,.F.)", 100, false },
        // Three faces leave their planes by 1e-3: their edges take that
        // for tolerance.
        { "a corner off its planes by a rounding", "#3=IFCCARTESIANPOINT((1.,1.,0.))", "#3=IFCCARTESIANPOINT((1.,1.,0.001))", 100, true },
        { "a face missing", aClosed, "#50=IFCCLOSEDSHELL((#31,#32,#33,#34,#35))", 100, false },
        { "an open box", aClosed, anOpenBox, 50, true },
        { "two pieces in one shell", aClosed, "#50=IFCOPENSHELL((#31,#32))", 50, false },
        // Faces of a face set stand alone, as the healing leaves them.
        { "loose faces", aClosed, "#50=IFCCONNECTEDFACESET((#31,#32))", 50, true },
        // Its edges are used once: the closed shell is open.
        { "a hole in a closed shell", "", "", 100, false, "(0.2,0.2,0.)|(0.4,0.2,0.)|(0.4,0.4,0.)|.T." },
        { "an open box with a hole", aClosed, anOpenBox, 50, true, "(0.2,0.2,0.)|(0.4,0.2,0.)|(0.4,0.4,0.)|.T." },
        { "a hole turning as its bound", aClosed, anOpenBox, 50, false, "(0.2,0.2,0.)|(0.4,0.2,0.)|(0.4,0.4,0.)|.F." },
        { "a hole outside its face", aClosed, anOpenBox, 50, false, "(1.2,0.2,0.)|(1.4,0.2,0.)|(1.4,0.4,0.)|.T." },
        { "a hole across its bound", aClosed, anOpenBox, 50, false, "(0.8,0.2,0.)|(1.2,0.2,0.)|(1.2,0.4,0.)|.T." },
        { "a hole touching its bound", aClosed, anOpenBox, 50, false, "(0.2,0.,0.)|(0.4,0.2,0.)|(0.4,0.4,0.)|.T." },
    };
    for (const Case& aCase : aCases) {
        std::string aText = IFCG_TopologyTestLocal::Cube();
        if (*aCase.From) {
            const size_t anAt = aText.find (aCase.From);
            ASSERT_NE (anAt, std::string::npos) << aCase.Name;
            aText.replace (anAt, std::strlen (aCase.From), aCase.To);
        }
        if (*aCase.Hole) {
            // The corners of the triangle and the sense of its bound.
            std::vector<std::string> aParts (1);
            for (const char* aChar = aCase.Hole; *aChar; ++aChar) {
                if (*aChar == '|') {
                    aParts.emplace_back();
                } else {
                    aParts.back() += *aChar;
                }
            }
            ASSERT_EQ (aParts.size(), 4u) << aCase.Name;
            const std::vector<std::string>& aCorners = aParts;
            const std::string& aFlag = aParts[3];
            const std::string aFace = "#31=IFCFACE((#21))";
            aText.replace (aText.find (aFace), aFace.size(),
                           "#31=IFCFACE((#21,#27));#9=IFCCARTESIANPOINT(" + aCorners[0] + ");#10=IFCCARTESIANPOINT(" + aCorners[1]
                               + ");#19=IFCCARTESIANPOINT(" + aCorners[2] + ");#17=IFCPOLYLOOP((#9,#10,#19));#27=IFCFACEBOUND(#17," + aFlag + ")");
        }
        IFCGTest::Conversion aConversion (aText);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aShape = aConversion.Shape (aCase.Entity);
        ASSERT_FALSE (aShape.IsNull()) << aCase.Name;
        if (aCase.IsSound) {
            // What is told sound skips the healing: it must be valid as it is.
            EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Name;
        }
        EXPECT_EQ (vi::IFCGTopo_Helper::IsSoundPolyhedron (aShape, 1e-5), aCase.IsSound) << aCase.Name;
    }
    // A solid whose shell faces inwards, and a face crossing itself.
    const TopoDS_Shape aSolid = IFCGTest::Conversion (IFCG_TopologyTestLocal::Cube()).Shape (100);
    EXPECT_FALSE (vi::IFCGTopo_Helper::IsSoundPolyhedron (aSolid.Reversed(), 1e-5));
    BRepBuilderAPI_MakePolygon aBowTie (gp_Pnt (0., 0., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (0., 1., 0.), gp_Pnt (1., 0., 0.), true);
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (gp_Pln(), aBowTie.Wire(), true).Face();
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell (aShell);
    BRep_Builder().Add (aShell, aFace);
    EXPECT_FALSE (vi::IFCGTopo_Helper::IsSoundPolyhedron (aShell, 1e-5));
    EXPECT_FALSE (vi::IFCGTopo_Helper::IsSoundPolyhedron (aFace, 1e-5));
    BRepBuilderAPI_MakePolygon aSquare (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (0., 1., 0.), true);
    TopoDS_Shell aSquareShell;
    BRep_Builder().MakeShell (aSquareShell);
    BRep_Builder().Add (aSquareShell, BRepBuilderAPI_MakeFace (gp_Pln(), aSquare.Wire(), true).Face());
    EXPECT_TRUE (vi::IFCGTopo_Helper::IsSoundPolyhedron (aSquareShell, 1e-5));

    // A profile of thousands of edges swept is sound as well, unless two
    // of its corners are swapped so that its boundary crosses itself.
    for (const bool isCrossed : { false, true }) {
        const int                     aCount = 5000;
        BRepBuilderAPI_MakePolygon    aPolygon;
        std::vector<gp_Pnt>           aPoints;
        for (int i = 0; i < aCount; ++i) {
            const double anAngle = 2. * M_PI * i / aCount;
            const double aRadius = (i % 2 == 0) ? 100. : 99.;
            aPoints.emplace_back (aRadius * std::cos (anAngle), aRadius * std::sin (anAngle), 0.);
        }
        if (isCrossed) {
            std::swap (aPoints[1000], aPoints[1002]);
        }
        for (const gp_Pnt& aPoint : aPoints) {
            aPolygon.Add (aPoint);
        }
        aPolygon.Close();
        const TopoDS_Face aProfile = BRepBuilderAPI_MakeFace (gp_Pln(), aPolygon.Wire(), true).Face();
        const TopoDS_Shape aPrism = BRepPrimAPI_MakePrism (aProfile, gp_Vec (0., 0., 10.)).Shape();
        EXPECT_EQ (vi::IFCGTopo_Helper::IsSoundPolyhedron (aPrism, 1e-5), !isCrossed) << isCrossed;
    }
}

// A fin of two faces on the same corners inside a sound cube (its vertical
// edges used by four faces) is parted as the healing parts it: the cube as
// a solid and each face of the fin as a shell, all sound and valid as they
// stand. Without a pair of faces there is nothing to part.
// A shell large enough for its faces to be tested on several threads gets
// the answer of one thread, whichever face spoils it.
TEST (IFCG_Topology, ConcurrentSoundnessAgreesWithOneThread)
{
    struct Case
    {
        const char* Name;
        int         Face; //!< the face spoilt, or -1
        const char* Bound; //!< its bound's sense, or "" to leave it out
        bool        IsSound;
    };
    // 6 x 7 x 7 = 294 faces.
    const Case aCases[] = {
        { "sound", -1, ".T.", true },
        { "first face flipped", 0, ".F.", false },
        { "last face flipped", 293, ".F.", false },
        { "a face missing", 150, "", false },
    };
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aConversion (
            IFCG_TopologyTestLocal::CubeSkin (7, [&aCase] (int i) { return i == aCase.Face ? aCase.Bound : ".T."; }));
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aSolid = aConversion.Shape (90001);
        ASSERT_FALSE (aSolid.IsNull()) << aCase.Name;
        EXPECT_EQ (vi::IFCGTopo_Helper::IsSoundPolyhedron (aSolid, 1e-5, false), aCase.IsSound) << aCase.Name;
        EXPECT_EQ (vi::IFCGTopo_Helper::IsSoundPolyhedron (aSolid, 1e-5, true), aCase.IsSound) << aCase.Name;
    }
}

// The soundness check keys faces and edges by their own shapes when they are
// not placed and by the kernel's map when they are: a face met twice at one
// place is not sound, a copy placed elsewhere is, either way.
TEST (IFCG_Topology, SoundnessTellsPlacedCopiesFromRepeats)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (5., 0., 0.));
    const TopoDS_Shape aMoved = aBox.Moved (TopLoc_Location (aShift));
    struct Case
    {
        const char*               Name;
        std::vector<TopoDS_Shape> Parts;
        bool                      IsSound;
    };
    const Case aCases[] = {
        { "a box", { aBox }, true },
        { "the box twice", { aBox, aBox }, false },
        { "the box and a moved copy", { aBox, aMoved }, true },
        { "a moved copy twice", { aMoved, aMoved }, false },
    };
    for (const Case& aCase : aCases) {
        BRep_Builder    aBuilder;
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        for (const TopoDS_Shape& aPart : aCase.Parts) {
            aBuilder.Add (aCompound, aPart);
        }
        EXPECT_EQ (vi::IFCGTopo_Helper::IsSoundPolyhedron (aCompound, 1e-5, false), aCase.IsSound) << aCase.Name;
        EXPECT_EQ (vi::IFCGTopo_Helper::IsSoundPolyhedron (aCompound, 1e-5, true), aCase.IsSound) << aCase.Name;
    }
}

// A vertex, an edge or a wire beside the faces of a body, a vertex a face
// holds outside its edges and a face in two shells leave the body to the
// healing, whether its faces are tested on one thread or, for a prism of
// 302 faces, on several.
TEST (IFCG_Topology, SoundnessSeesWhatLiesBesideTheFaces)
{
    const auto aPrism = [] (int theSides) {
        BRepBuilderAPI_MakePolygon aPolygon;
        for (int i = 0; i < theSides; ++i) {
            const double anAngle = 2. * M_PI * i / theSides;
            aPolygon.Add (gp_Pnt (10. * std::cos (anAngle), 10. * std::sin (anAngle), 0.));
        }
        aPolygon.Close();
        return BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (gp_Pln(), aPolygon.Wire(), true).Face(), gp_Vec (0., 0., 5.)).Shape();
    };
    const auto aLastFace = [] (const TopoDS_Shape& theBody) {
        TopoDS_Shape aLast;
        for (TopExp_Explorer anExp (theBody, TopAbs_FACE); anExp.More(); anExp.Next()) {
            aLast = anExp.Current();
        }
        return aLast;
    };
    const TopoDS_Vertex aVertex = BRepBuilderAPI_MakeVertex (gp_Pnt (0.5, 0.5, 0.)).Vertex();
    const TopoDS_Edge   anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (20., 0., 0.), gp_Pnt (21., 0., 0.)).Edge();
    const TopoDS_Wire   aWire = BRepBuilderAPI_MakePolygon (gp_Pnt (20., 0., 0.), gp_Pnt (21., 0., 0.), gp_Pnt (21., 1., 0.), true).Wire();
    enum class Change { None, Beside, Inside, SecondShell };
    struct Case
    {
        const char*  Name;
        Change       What;
        TopoDS_Shape Part;
        bool         IsSound;
    };
    const Case aCases[] = {
        { "as it is", Change::None, TopoDS_Shape(), true },
        { "a vertex beside it", Change::Beside, aVertex, false },
        { "an edge beside it", Change::Beside, anEdge, false },
        { "a wire beside it", Change::Beside, aWire, false },
        { "a vertex inside its last face", Change::Inside, aVertex.Oriented (TopAbs_INTERNAL), false },
        { "its last face reversed in a second shell", Change::SecondShell, TopoDS_Shape(), false },
    };
    for (const int aSides : { 4, 300 }) {
        for (const Case& aCase : aCases) {
            const TopoDS_Shape aBody = aPrism (aSides);
            BRep_Builder       aBuilder;
            TopoDS_Compound    aCompound;
            aBuilder.MakeCompound (aCompound);
            aBuilder.Add (aCompound, aBody);
            if (aCase.What == Change::Beside) {
                aBuilder.Add (aCompound, aCase.Part);
            } else if (aCase.What == Change::Inside) {
                TopoDS_Shape aFace = aLastFace (aBody);
                aFace.Free (true);
                aBuilder.Add (aFace, aCase.Part);
            } else if (aCase.What == Change::SecondShell) {
                TopoDS_Shell aShell;
                aBuilder.MakeShell (aShell);
                aBuilder.Add (aShell, aLastFace (aBody).Reversed());
                aBuilder.Add (aCompound, aShell);
            }
            for (const bool isConcurrent : { false, true }) {
                EXPECT_EQ (vi::IFCGTopo_Helper::IsSoundPolyhedron (aCompound, 1e-5, isConcurrent), aCase.IsSound)
                    << aCase.Name << ", " << aSides << " sides, " << (isConcurrent ? "several threads" : "one thread");
            }
        }
    }
}

TEST (IFCG_Topology, FinsArePartedFromTheirSolid)
{
    std::string aText = IFCG_TopologyTestLocal::Cube();
    const std::string aShell = "#50=IFCCLOSEDSHELL((#31,#32,#33,#34,#35,#36))";
    aText.replace (aText.find (aShell), aShell.size(),
                   "#17=IFCPOLYLOOP((#1,#3,#7,#5));#27=IFCFACEOUTERBOUND(#17,.T.);#28=IFCFACEOUTERBOUND(#17,.F.);"
                   "#37=IFCFACE((#27));#38=IFCFACE((#28));#50=IFCCLOSEDSHELL((#31,#32,#33,#37,#34,#35,#36,#38))");
    IFCGTest::Conversion aConversion (aText);
    ASSERT_TRUE (aConversion.IsRead());
    const TopoDS_Shape aSolid = aConversion.Shape (100);
    ASSERT_FALSE (aSolid.IsNull());
    ASSERT_EQ (aSolid.ShapeType(), TopAbs_SOLID);
    EXPECT_FALSE (vi::IFCGTopo_Helper::IsSoundPolyhedron (aSolid, 1e-5));
    const TopoDS_Shape aParts = vi::IFCGTopo_Helper::PeelFacePairs (aSolid);
    ASSERT_FALSE (aParts.IsNull());
    std::vector<TopAbs_ShapeEnum> aTypes;
    std::vector<int>              aFaces;
    for (TopoDS_Iterator anIt (aParts); anIt.More(); anIt.Next()) {
        aTypes.push_back (anIt.Value().ShapeType());
        aFaces.push_back (IFCG_TopologyTestLocal::Count (anIt.Value(), TopAbs_FACE));
    }
    EXPECT_EQ (aTypes, (std::vector<TopAbs_ShapeEnum> { TopAbs_SOLID, TopAbs_SHELL, TopAbs_SHELL }));
    EXPECT_EQ (aFaces, (std::vector<int> { 6, 1, 1 }));
    EXPECT_TRUE (vi::IFCGTopo_Helper::IsSoundPolyhedron (aParts, 1e-5));
    EXPECT_TRUE (BRepCheck_Analyzer (aParts).IsValid());
    TopoDS_Iterator aFirst (aParts);
    EXPECT_NEAR (IFCG_TopologyTestLocal::Volume (aFirst.Value()), 1., 1e-9);
    EXPECT_TRUE (vi::IFCGTopo_Helper::PeelFacePairs (IFCGTest::Conversion (IFCG_TopologyTestLocal::Cube()).Shape (100)).IsNull());
}

// The vertices and segments of poly loops are built without the kernel's
// makers: what the kernel's makers build, or refuse, is what they give.
TEST (IFCG_Topology, SegmentsAsTheKernelMakesThem)
{
    struct Case
    {
        const char* Name;
        gp_Pnt      First, Last;
    };
    const Case aCases[] = {
        { "unit", gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.) },
        { "slanted far from the origin", gp_Pnt (1.e6, -2.e6, 3.e5), gp_Pnt (1.e6 + 0.3, -2.e6 + 4.1, 3.e5 - 7.) },
        { "short", gp_Pnt (1., 1., 1.), gp_Pnt (1., 1., 1. + 1.e-6) },
        { "within the tolerance", gp_Pnt (1., 1., 1.), gp_Pnt (1., 1., 1. + 5.e-8) },
        { "one point", gp_Pnt (2., 3., 4.), gp_Pnt (2., 3., 4.) },
    };
    for (const Case& aCase : aCases) {
        const TopoDS_Vertex aFirst = vi::IFCGTopo_Helper::MakeVertex (aCase.First);
        const TopoDS_Vertex aLast = vi::IFCGTopo_Helper::MakeVertex (aCase.Last);
        const TopoDS_Vertex aKernelVertex = BRepBuilderAPI_MakeVertex (aCase.First);
        EXPECT_EQ (BRep_Tool::Tolerance (aFirst), BRep_Tool::Tolerance (aKernelVertex)) << aCase.Name;
        EXPECT_EQ (BRep_Tool::Pnt (aFirst).Distance (aCase.First), 0.) << aCase.Name;
        BRepBuilderAPI_MakeEdge aKernel (aFirst, aLast);
        if (!aKernel.IsDone()) {
            EXPECT_THROW (vi::IFCGTopo_Helper::MakeSegment (aFirst, aLast), StdFail_NotDone) << aCase.Name;
            continue;
        }
        const TopoDS_Edge anEdge = vi::IFCGTopo_Helper::MakeSegment (aFirst, aLast);
        const TopoDS_Edge aKernelEdge = aKernel.Edge();
        double aFirstParameter = 0., aLastParameter = 0., aKernelFirst = 0., aKernelLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirstParameter, aLastParameter);
        const opencascade::handle<Geom_Curve> aKernelCurve = BRep_Tool::Curve (aKernelEdge, aKernelFirst, aKernelLast);
        ASSERT_FALSE (aCurve.IsNull()) << aCase.Name;
        EXPECT_EQ (aFirstParameter, aKernelFirst) << aCase.Name;
        EXPECT_EQ (aLastParameter, aKernelLast) << aCase.Name;
        for (const double aParameter : { aKernelFirst, 0.5 * (aKernelFirst + aKernelLast), aKernelLast }) {
            EXPECT_EQ (aCurve->Value (aParameter).Distance (aKernelCurve->Value (aParameter)), 0.) << aCase.Name;
        }
        EXPECT_EQ (BRep_Tool::Tolerance (anEdge), BRep_Tool::Tolerance (aKernelEdge)) << aCase.Name;
        TopoDS_Vertex aStart, anEnd;
        TopExp::Vertices (anEdge, aStart, anEnd);
        EXPECT_TRUE (aStart.IsSame (aFirst) && anEnd.IsSame (aLast)) << aCase.Name;
        EXPECT_EQ (aStart.Orientation(), TopAbs_FORWARD) << aCase.Name;
        EXPECT_EQ (anEnd.Orientation(), TopAbs_REVERSED) << aCase.Name;
        EXPECT_EQ (BRep_Tool::Parameter (anEnd, anEdge), BRep_Tool::Parameter (TopExp::LastVertex (aKernelEdge), aKernelEdge)) << aCase.Name;
    }
}

TEST (IFCG_Topology, FacePlanesAsTheKernelFindsThem)
{
    struct Case
    {
        const char*         Name;
        std::vector<gp_Pnt> Corners;
    };
    const Case aCases[] = {
        { "square", { gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (0., 1., 0.) } },
        { "clockwise", { gp_Pnt (0., 0., 0.), gp_Pnt (0., 1., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (1., 0., 0.) } },
        { "concave, slanted, far from the origin",
          { gp_Pnt (1.e6, 2.e6, 10.), gp_Pnt (1.e6 + 4., 2.e6, 10.5), gp_Pnt (1.e6 + 4., 2.e6 + 1., 11.3), gp_Pnt (1.e6 + 1., 2.e6 + 1., 10.9),
            gp_Pnt (1.e6 + 1., 2.e6 + 3., 12.5), gp_Pnt (1.e6, 2.e6 + 3., 12.4) } },
        { "a corner off the plane within the gap", { gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.004), gp_Pnt (0., 1., 0.) } },
        { "a corner beyond the gap", { gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.05), gp_Pnt (0., 1., 0.) } },
        { "corners on one line", { gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (2., 0., 0.) } },
        { "smaller than the gap", { gp_Pnt (0., 0., 0.), gp_Pnt (0.001, 0., 0.), gp_Pnt (0., 0.001, 0.) } },
    };
    // Bounds of no area lose nothing when left out: a warning, no failure.
    const std::set<std::string> aNoArea = { "corners on one line", "smaller than the gap" };
    for (const Case& aCase : aCases) {
        std::string aRecords, aLoop;
        BRepBuilderAPI_MakePolygon aPolygon;
        for (size_t i = 0; i < aCase.Corners.size(); ++i) {
            char aPoint[160];
            std::snprintf (aPoint, sizeof (aPoint), "#%zu=IFCCARTESIANPOINT((%.17g,%.17g,%.17g));", i + 1, aCase.Corners[i].X(),
                           aCase.Corners[i].Y(), aCase.Corners[i].Z());
            aRecords += aPoint;
            aLoop += (i ? ",#" : "#") + std::to_string (i + 1);
            aPolygon.Add (aCase.Corners[i]);
        }
        aPolygon.Close();
        aRecords += "#10=IFCPOLYLOOP((" + aLoop + "));#20=IFCFACEOUTERBOUND(#10,.T.);#30=IFCFACE((#20));";
        IFCGTest::Conversion aConversion (aRecords);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aFace = aConversion.Shape (30);
        // The kernel's plane finder on the kernel's polygon of the corners.
        BRepBuilderAPI_FindPlane aFinder (aPolygon.Wire(), 0.01);
        ASSERT_EQ (!aFace.IsNull(), aFinder.Found()) << aCase.Name;
        if (!aFinder.Found()) {
            if (aNoArea.count (aCase.Name)) {
                EXPECT_EQ (aConversion.Messages (30), "") << aCase.Name;
                EXPECT_EQ (aConversion.Messages (30, Message_Warning), "The face's bound encloses no area: the face is left out") << aCase.Name;
            } else {
                EXPECT_EQ (aConversion.Messages (30), "Failed to convert face due to its bound being non-planar") << aCase.Name;
            }
            continue;
        }
        const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (TopoDS::Face (aFace)));
        ASSERT_FALSE (aPlane.IsNull()) << aCase.Name;
        // The same plane to the last digit; a face turning clockwise about
        // the found normal takes the plane the other way round.
        const gp_Ax3& anAxes = aPlane->Position();
        const gp_Ax3& aKernelAxes = aFinder.Plane()->Position();
        EXPECT_EQ (anAxes.Location().Distance (aKernelAxes.Location()), 0.) << aCase.Name;
        const double aSign = anAxes.Direction().Dot (aKernelAxes.Direction()) < 0. ? -1. : 1.;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ (anAxes.Direction().Coord (i), aSign * aKernelAxes.Direction().Coord (i)) << aCase.Name << " " << i;
        }
    }
}

TEST (IFCG_Topology, FacesWithHolesKeepTheSideTheirOuterBoundTurns)
{
    // A 4 x 4 square with a 1 x 1 hole, each loop listed either way round and
    // bound with either sense: the face bounds 15 units of area, its normal
    // on the side about which the outer bound, as bound, turns anticlockwise.
    const std::string aPoints = "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCCARTESIANPOINT((4.,0.,0.));#3=IFCCARTESIANPOINT((4.,4.,0.));"
                                "#4=IFCCARTESIANPOINT((0.,4.,0.));#5=IFCCARTESIANPOINT((1.,1.,0.));#6=IFCCARTESIANPOINT((2.,1.,0.));"
                                "#7=IFCCARTESIANPOINT((2.,2.,0.));#8=IFCCARTESIANPOINT((1.,2.,0.));";
    struct Case
    {
        const char* Name;
        const char* Outer;
        const char* OuterSense;
        const char* Hole;
        const char* HoleSense;
        double      NormalZ;
    };
    const Case aCases[] = {
        { "anticlockwise", "#1,#2,#3,#4", ".T.", "#5,#8,#7,#6", ".T.", 1. },
        { "clockwise", "#1,#4,#3,#2", ".T.", "#5,#6,#7,#8", ".T.", -1. },
        { "anticlockwise, bound reversed", "#1,#2,#3,#4", ".F.", "#5,#8,#7,#6", ".F.", -1. },
        { "clockwise, bound reversed", "#1,#4,#3,#2", ".F.", "#5,#6,#7,#8", ".F.", 1. },
    };
    for (const Case& aCase : aCases) {
        const std::string aRecords = aPoints + "#10=IFCPOLYLOOP((" + aCase.Outer + "));#11=IFCPOLYLOOP((" + aCase.Hole
                                   + "));#20=IFCFACEOUTERBOUND(#10," + aCase.OuterSense + ");#21=IFCFACEBOUND(#11," + aCase.HoleSense
                                   + ");#30=IFCFACE((#20,#21));";
        IFCGTest::Conversion aConversion (aRecords);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aFace = aConversion.Shape (30);
        ASSERT_FALSE (aFace.IsNull()) << aCase.Name;
        EXPECT_TRUE (BRepCheck_Analyzer (aFace).IsValid()) << aCase.Name;
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (aFace, aProps);
        EXPECT_NEAR (aProps.Mass(), 15., 1e-9) << aCase.Name;
        const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (TopoDS::Face (aFace)));
        ASSERT_FALSE (aPlane.IsNull()) << aCase.Name;
        const double aSide = aFace.Orientation() == TopAbs_REVERSED ? -1. : 1.;
        EXPECT_NEAR (aSide * aPlane->Axis().Direction().Z(), aCase.NormalZ, 1e-12) << aCase.Name;
    }
}
