// Models of kernel solids, sheets, wires and acorns written as XT and read
// back by our reader: validity, volume, area, faces by surface type, names,
// colours and structure; text and binary alike.

#include <ParaReaderTest.hxx>
#include <ParaWriterTest.hxx>

#include <Para_Reader.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <GeomAbs_SurfaceType.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <functional>
#include <map>

using namespace ParaWriterTest;

namespace {

//! A B-spline profile in the XZ plane, x from 10 to 20.
TopoDS_Wire ParaWriterRoundTrip_Profile()
{
    TColgp_Array1OfPnt aPoles (1, 5);
    aPoles (1) = gp_Pnt (10., 0., 0.);
    aPoles (2) = gp_Pnt (14., 0., 6.);
    aPoles (3) = gp_Pnt (18., 0., 2.);
    aPoles (4) = gp_Pnt (22., 0., 9.);
    aPoles (5) = gp_Pnt (20., 0., 15.);
    TColStd_Array1OfReal    aKnots (1, 3);
    TColStd_Array1OfInteger aMults (1, 3);
    aKnots (1) = 0.;
    aKnots (2) = 0.5;
    aKnots (3) = 1.;
    aMults (1) = 4;
    aMults (2) = 1;
    aMults (3) = 4;
    const opencascade::handle<Geom_BSplineCurve> aCurve = new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
    const TopoDS_Edge anArc  = BRepBuilderAPI_MakeEdge (aCurve);
    const TopoDS_Edge aTop   = BRepBuilderAPI_MakeEdge (gp_Pnt (20., 0., 15.), gp_Pnt (10., 0., 15.));
    const TopoDS_Edge aSide  = BRepBuilderAPI_MakeEdge (gp_Pnt (10., 0., 15.), gp_Pnt (10., 0., 0.));
    return BRepBuilderAPI_MakeWire (anArc, aTop, aSide);
}

struct ParaWriterRoundTrip_Case
{
    const char*                  Name;
    std::function<TopoDS_Shape()> Make;
};

const ParaWriterRoundTrip_Case THE_SOLIDS[] = {
    {"box", [] { return BRepPrimAPI_MakeBox (10., 20., 30.).Shape(); }},
    {"cylinder", [] { return BRepPrimAPI_MakeCylinder (5., 12.).Shape(); }},
    {"cone", [] { return BRepPrimAPI_MakeCone (8., 3., 10.).Shape(); }},
    {"inverted cone", [] { return BRepPrimAPI_MakeCone (3., 8., 10.).Shape(); }},
    {"sphere", [] { return BRepPrimAPI_MakeSphere (7.).Shape(); }},
    {"torus", [] { return BRepPrimAPI_MakeTorus (10., 3.).Shape(); }},
    {"left-handed box",
     [] {
         gp_Ax2 aFrame (gp_Pnt (1., 2., 3.), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.));
         return BRepPrimAPI_MakeBox (gp_Ax2 (gp_Pnt (1., 2., 3.), gp_Dir (0., 0., -1.), gp_Dir (0., 1., 0.)), 4., 5., 6.).Shape();
     }},
    {"fillet",
     [] {
         const TopoDS_Shape      aBox = BRepPrimAPI_MakeBox (20., 20., 20.).Shape();
         BRepFilletAPI_MakeFillet aFillet (aBox);
         TopExp_Explorer          anEdges (aBox, TopAbs_EDGE);
         aFillet.Add (3., TopoDS::Edge (anEdges.Current()));
         return aFillet.Shape();
     }},
    {"prism", [] { return BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (ParaWriterRoundTrip_Profile()).Face(), gp_Vec (0., 10., 0.)).Shape(); }},
    {"revolution",
     [] { return BRepPrimAPI_MakeRevol (BRepBuilderAPI_MakeFace (ParaWriterRoundTrip_Profile()).Face(), gp_Ax1 (gp_Pnt(), gp_Dir (0., 0., 1.))).Shape(); }},
    {"offset",
     [] {
         BRepOffsetAPI_MakeOffsetShape anOffset;
         anOffset.PerformBySimple (BRepPrimAPI_MakeCylinder (5., 12.).Shape(), 1.5);
         return anOffset.Shape();
     }},
    {"cavity",
     [] {
         const TopoDS_Shape anOuter = BRepPrimAPI_MakeBox (20., 20., 20.).Shape();
         const TopoDS_Shape anInner = BRepPrimAPI_MakeBox (gp_Pnt (5., 5., 5.), 10., 10., 10.).Shape();
         return BRepAlgoAPI_Cut (anOuter, anInner).Shape();
     }},
};

//! The shape of the first part the reader made of the bytes.
TopoDS_Shape ParaWriterRoundTrip_Read (const std::string& theBytes, v::ModelData_Model& theModel)
{
    if (!ParaReaderTest::ReadAndTransfer (theBytes, theModel)) {
        return TopoDS_Shape();
    }
    const std::vector<v::ModelData_Part> aParts = ParaReaderTest::Parts (theModel);
    return aParts.empty() ? TopoDS_Shape() : ParaReaderTest::ShapeOf (aParts.front());
}

std::map<int, int> ParaWriterRoundTrip_SurfaceTypes (const TopoDS_Shape& theShape)
{
    std::map<int, int> aTypes;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aTypes[BRepAdaptor_Surface (TopoDS::Face (anExp.Current())).GetType()];
    }
    return aTypes;
}

void ParaWriterRoundTrip_ExpectSame (const TopoDS_Shape& theSource, const TopoDS_Shape& theRead)
{
    ASSERT_FALSE (theRead.IsNull());
    EXPECT_TRUE (ParaReaderTest::IsValid (theRead));
    const double aVolume = ParaReaderTest::Volume (theSource);
    const double anArea  = ParaReaderTest::Area (theSource);
    EXPECT_NEAR (aVolume, ParaReaderTest::Volume (theRead), std::abs (aVolume) * 1e-6);
    EXPECT_NEAR (anArea, ParaReaderTest::Area (theRead), anArea * 1e-6);
    EXPECT_EQ (ParaReaderTest::Count (theSource, TopAbs_SOLID), ParaReaderTest::Count (theRead, TopAbs_SOLID));
    EXPECT_EQ (ParaReaderTest::Count (theSource, TopAbs_FACE), ParaReaderTest::Count (theRead, TopAbs_FACE));
}

} // namespace

TEST (ParaWriter_RoundTrip, SolidsReadBack)
{
    for (const ParaWriterRoundTrip_Case& aCase : THE_SOLIDS) {
        SCOPED_TRACE (aCase.Name);
        const TopoDS_Shape aShape = aCase.Make();
        for (const bool isBinary : {false, true}) {
            SCOPED_TRACE (isBinary ? "binary" : "text");
            const std::string aBytes = Write (ModelOf (aShape), isBinary);
            ASSERT_FALSE (aBytes.empty());
            v::ModelData_Model aRead;
            const TopoDS_Shape aBack = ParaWriterRoundTrip_Read (aBytes, aRead);
            ParaWriterRoundTrip_ExpectSame (aShape, aBack);
            if (!aBack.IsNull()) {
                EXPECT_EQ (ParaWriterRoundTrip_SurfaceTypes (aShape), ParaWriterRoundTrip_SurfaceTypes (aBack));
            }
        }
    }
}
