// Models of kernel solids, sheets, wires and acorns written as XT and read
// back by our reader: validity, volume, area, faces by surface type, names,
// colours and structure; text and binary alike.

#include <ParaReaderTest.hxx>
#include <ParaWriterTest.hxx>

#include <Para_FileModelTools.hxx>
#include <Para_Reader.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PropertyTable.hxx>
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
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <BRep_Tool.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <functional>
#include <filesystem>
#include <map>
#include <sstream>

using namespace ParaWriterTest;

namespace {

//! A B-spline profile in the XZ plane, x from 10 to 20.
TopoDS_Wire ParaWriterRoundTrip_Profile()
{
    // Poles, knots and multiplicities must agree, or the curve constructor throws: with degree 3,
    // the multiplicities add up to 4 + 1 + 4 = 9, which is 5 poles + 3 + 1. The profile stays well
    // clear of the Z axis, so it can be revolved about that axis without touching it.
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
    // A multiplicity of degree + 1 at both end knots makes the curve start exactly on the first
    // pole and stop exactly on the last. The two straight edges below rely on that: they are built
    // from the same coordinates, (20, 0, 15) and (10, 0, 0).
    aMults (1) = 4;
    aMults (2) = 1;
    aMults (3) = 4;
    const opencascade::handle<Geom_BSplineCurve> aCurve = new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
    const TopoDS_Edge anArc  = BRepBuilderAPI_MakeEdge (aCurve);
    const TopoDS_Edge aTop   = BRepBuilderAPI_MakeEdge (gp_Pnt (20., 0., 15.), gp_Pnt (10., 0., 15.));
    const TopoDS_Edge aSide  = BRepBuilderAPI_MakeEdge (gp_Pnt (10., 0., 15.), gp_Pnt (10., 0., 0.));
    // The edges are given head to tail, arc up, top back, side down, and are joined where their
    // end points coincide. The wire comes out closed, which the callers need to make a face of it.
    return BRepBuilderAPI_MakeWire (anArc, aTop, aSide);
}

// One row of the solids table: a label for the failure trace and a function that builds the shape.
// The building is put off until a test calls Make, so a modelling failure shows up inside the test
// under its own name and not while the program starts.
struct ParaWriterRoundTrip_Case
{
    const char*                  Name;
    std::function<TopoDS_Shape()> Make;
};

// Tests run over the whole table, but SheetsWiresAcornsAndVersions also picks an entry by
// position, index 7, the fillet. Add new cases at the end, or adjust that index. The two cones
// differ in which end is wider, so the half angle is met with both signs.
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
         // Just the first edge the explorer finds is rounded. The result has 7 faces, six planes
         // and one cylindrical blend of radius 3, and its volume is 8000 - (9 - 9π/4) * 20, about
         // 7961.4.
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
         // The inner box spans 5 to 15 on each axis and so lies wholly inside the outer one, 0 to
         // 20. The cut leaves one solid bounded by two shells: 12 faces, volume 8000 - 1000 =
         // 7000, area 2400 + 600 = 3000. A reader that dropped the inner shell would miss on all
         // three figures.
         const TopoDS_Shape anOuter = BRepPrimAPI_MakeBox (20., 20., 20.).Shape();
         const TopoDS_Shape anInner = BRepPrimAPI_MakeBox (gp_Pnt (5., 5., 5.), 10., 10., 10.).Shape();
         return BRepAlgoAPI_Cut (anOuter, anInner).Shape();
     }},
};

//! The shape of the first part the reader made of the bytes.
TopoDS_Shape ParaWriterRoundTrip_Read (const std::string& theBytes, v::ModelData_Model& theModel)
{
    // A failed read and a model without parts both give a null shape, so the callers have a single
    // thing to check. The model is the caller's, who can look at it further after the call.
    if (!ParaReaderTest::ReadAndTransfer (theBytes, theModel)) {
        return TopoDS_Shape();
    }
    const std::vector<v::ModelData_Part> aParts = ParaReaderTest::Parts (theModel);
    // Parts after the first are ignored here, so this helper suits sources that make one body. A
    // test whose body may come back as several parts has to go through the parts itself, as
    // SheetsOfOneBodyStaySeparate does.
    return aParts.empty() ? TopoDS_Shape() : ParaReaderTest::ShapeOf (aParts.front());
}

// Counts faces per surface type, keyed by the GeomAbs_SurfaceType value. A cylinder solid gives
// two planes and one cylinder. Comparing two such maps notices a surface that came back as another
// type, for instance a B-spline in place of a cylinder, which volume and area alone would let
// through.
std::map<int, int> ParaWriterRoundTrip_SurfaceTypes (const TopoDS_Shape& theShape)
{
    std::map<int, int> aTypes;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aTypes[BRepAdaptor_Surface (TopoDS::Face (anExp.Current())).GetType()];
    }
    return aTypes;
}

// Compares by measure and count, not by geometry, so the read shape may order or parametrize its
// faces differently and still pass.
void ParaWriterRoundTrip_ExpectSame (const TopoDS_Shape& theSource, const TopoDS_Shape& theRead)
{
    // A fatal assertion leaves this function only, not the test that called it. A caller that goes
    // on to use the read shape must test it for null again.
    ASSERT_FALSE (theRead.IsNull());
    EXPECT_TRUE (ParaReaderTest::IsValid (theRead));
    const double aVolume = ParaReaderTest::Volume (theSource);
    const double anArea  = ParaReaderTest::Area (theSource);
    // The tolerance is relative: a 10 x 20 x 30 box of volume 6000 may be off by 0.006. The
    // absolute value is needed because an inside-out solid has a negative volume, and a negative
    // tolerance could never be met.
    EXPECT_NEAR (aVolume, ParaReaderTest::Volume (theRead), std::abs (aVolume) * 1e-6);
    EXPECT_NEAR (anArea, ParaReaderTest::Area (theRead), anArea * 1e-6);
    // Solids are counted as well as faces, since a body that came back as a bare closed shell
    // could have the right faces and area.
    EXPECT_EQ (ParaReaderTest::Count (theSource, TopAbs_SOLID), ParaReaderTest::Count (theRead, TopAbs_SOLID));
    EXPECT_EQ (ParaReaderTest::Count (theSource, TopAbs_FACE), ParaReaderTest::Count (theRead, TopAbs_FACE));
}

} // namespace

// Takes each solid of the table through text and then binary. The shape is built once per case, so
// both forms are compared with the same source.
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
            // The comparison above has already reported a null shape; this guard keeps the
            // explorer from running on it, and the loop goes on to the next form or case.
            if (!aBack.IsNull()) {
                EXPECT_EQ (ParaWriterRoundTrip_SurfaceTypes (aShape), ParaWriterRoundTrip_SurfaceTypes (aBack));
            }
        }
    }
}

namespace {

} // namespace

// Builds a tree two levels deep in which the assembly "sub" stands twice under "top" and holds the
// box and the pin. Flattened, that is four placed parts: box, pin, box, pin. The checks below
// index the list in that order, the box being at 0 and 2.
TEST (ParaWriter_RoundTrip, StructureNamesColoursAndPlacements)
{
    v::ModelData_Part aBox (v::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()), v::Base_UTF16String ("box"));
    aBox.SetAppearance (v::ModelData_Appearance (v::ModelData_Color (1.f, 0.f, 0.f, 0.5f)));
    const v::ModelData_Part aPin (v::ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (2., 9.).Shape()), v::Base_UTF16String ("pin"));
    v::ModelData_Assembly   aSub (v::Base_UTF16String ("sub"));
    gp_Trsf                 aMove;
    aMove.SetTranslation (gp_Vec (100., 0., 0.));
    aSub.AddInstance (aBox, v::ModelData_Transformation (aMove), v::Base_UTF16String ("moved box"));
    aSub.AddInstance (aPin, v::Base_UTF16String ("pin"));
    v::ModelData_Assembly aTop (v::Base_UTF16String ("top"));
    gp_Trsf               aTurn;
    // The rotation has to be set first: SetRotation defines the whole transformation, and
    // SetTranslationPart then replaces just the translation. In the other order the shift by (0,
    // 50, 5) would be lost.
    aTurn.SetRotation (gp_Ax1 (gp_Pnt(), gp_Dir (0., 0., 1.)), M_PI / 2.);
    aTurn.SetTranslationPart (gp_Vec (0., 50., 5.));
    aTop.AddInstance (aSub, v::ModelData_Transformation (aTurn), v::Base_UTF16String ("turned"));
    aTop.AddInstance (aSub, v::Base_UTF16String ("plain"));
    v::ModelData_Model aModel;
    aModel.AddRoot (aTop);

    const auto aSource = PlacedParts (aModel);
    // Indexed by the isBinary flag: 0 holds the text form, 1 the binary one. Both are kept for the
    // second half of the test.
    std::string aBytes[2];
    for (const bool isBinary : {false, true}) {
        SCOPED_TRACE (isBinary ? "binary" : "text");
        aBytes[isBinary] = Write (aModel, isBinary);
        v::ModelData_Model aRead;
        ASSERT_TRUE (ParaReaderTest::ReadAndTransfer (aBytes[isBinary], aRead));
        const auto aBack = PlacedParts (aRead);
        // Must be fatal, because the code below indexes the read list by positions taken from the
        // source list.
        ASSERT_EQ (aSource.size(), aBack.size());
        // The box is shared: one part placed twice.
        EXPECT_EQ (aBack[0].first, aBack[2].first);
        for (size_t i = 0; i < aSource.size(); ++i) {
            SCOPED_TRACE (i);
            EXPECT_EQ (std::string (aSource[i].first.Name().ToUTF8().Data()), std::string (aBack[i].first.Name().ToUTF8().Data()));
            // A point off the origin is moved by both placements, so a lost rotation shows and not
            // just a lost shift. For the box under "turned", (1, 2, 3) goes to (101, 2, 3) by the
            // inner move, to (-2, 101, 3) by the quarter turn and to (-2, 151, 8) by the outer
            // shift.
            const gp_XYZ aSourceAt = gp_Pnt (1., 2., 3.).Transformed (aSource[i].second).XYZ();
            const gp_XYZ aBackAt   = gp_Pnt (1., 2., 3.).Transformed (aBack[i].second).XYZ();
            EXPECT_NEAR (0., (aSourceAt - aBackAt).Modulus(), 1e-9);
            const TopoDS_Shape aShape = ParaReaderTest::ShapeOf (aBack[i].first);
            EXPECT_NEAR (ParaReaderTest::Volume (ParaReaderTest::ShapeOf (aSource[i].first)), ParaReaderTest::Volume (aShape), 1e-6);
        }
        // The part's colour and translucency are on its faces.
        const v::ModelData_BRepRepresentation aRep = aBack[0].first.BRepRepresentation();
        int                                   aNbRed = 0;
        for (TopExp_Explorer anExp (ParaReaderTest::ShapeOf (aBack[0].first), TopAbs_FACE); anExp.More(); anExp.Next()) {
            v::ModelData_Color aColor;
            // Faces without a colour are passed over here and come to light in the count below,
            // which expects all six faces of the box to be red.
            if (ParaReaderTest::ColorOf (aRep, anExp.Current(), aColor)) {
                // Exact comparison of floats is possible because 0 and 1 are the ends of the
                // colour range; the alpha of 0.5 gets a tolerance.
                aNbRed += aColor.R() == 1.f && aColor.G() == 0.f ? 1 : 0;
                EXPECT_NEAR (0.5, aColor.A(), 1e-6);
            }
        }
        EXPECT_EQ (6, aNbRed);
    }
    // Text and binary read to the same model: written again, the same bytes.
    std::string aAgain[2];
    for (const bool isBinary : {false, true}) {
        v::ModelData_Model aRead;
        ASSERT_TRUE (ParaReaderTest::ReadAndTransfer (aBytes[isBinary], aRead));
        std::ostringstream aStream;
        // The same flags are used for each of the three writings being compared, so a difference
        // in the bytes can only come from the models.
        ASSERT_TRUE (vi::Para_Writer_Private::WriteFile (Transfer (aRead), aStream, false, true, true));
        aAgain[isBinary] = aStream.str();
    }
    // Compared as a plain condition, so that a failure does not print two whole files.
    EXPECT_TRUE (aAgain[0] == aAgain[1]);
    std::ostringstream aFirst;
    ASSERT_TRUE (vi::Para_Writer_Private::WriteFile (Transfer (aModel), aFirst, false, true, true));
    // Stronger than the comparison above: the source model, never read from a file, must give the
    // same bytes as the one that was written, read and written again. The order of parts, names
    // and instances therefore has to survive the trip too.
    EXPECT_TRUE (aFirst.str() == aAgain[0]);
}

// Bodies that are not solids: a face, a shell, a wire and a lone vertex. They have no volume to
// compare, so faces, edges, vertices and area are checked instead. The second half writes one
// solid for a range of target versions.
TEST (ParaWriter_RoundTrip, SheetsWiresAcornsAndVersions)
{
    // Taking the shell out of its solid gives a closed sheet: the same six faces, but no solid
    // around them.
    TopExp_Explorer    aShells (BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), TopAbs_SHELL);
    const TopoDS_Shape aShapes[] = {
        BRepBuilderAPI_MakeFace (gp_Pln(), 0., 10., 0., 5.).Face(),
        aShells.Current(),
        ParaWriterRoundTrip_Profile(),
        BRepBuilderAPI_MakeVertex (gp_Pnt (1., 2., 3.)).Vertex(),
    };
    for (const TopoDS_Shape& aShape : aShapes) {
        SCOPED_TRACE (aShape.ShapeType());
        v::ModelData_Model aRead;
        const TopoDS_Shape aBack = ParaWriterRoundTrip_Read (Write (ModelOf (aShape), true), aRead);
        ASSERT_FALSE (aBack.IsNull());
        EXPECT_EQ (ParaReaderTest::Count (aShape, TopAbs_FACE), ParaReaderTest::Count (aBack, TopAbs_FACE));
        EXPECT_EQ (ParaReaderTest::Count (aShape, TopAbs_EDGE), ParaReaderTest::Count (aBack, TopAbs_EDGE));
        EXPECT_EQ (ParaReaderTest::Count (aShape, TopAbs_VERTEX), ParaReaderTest::Count (aBack, TopAbs_VERTEX));
        // The wire and the vertex have zero area, so a purely relative tolerance would be zero as
        // well. The added 1 keeps it at 1e-6 for them; the 10 x 5 face gets 5.1e-5.
        EXPECT_NEAR (ParaReaderTest::Area (aShape), ParaReaderTest::Area (aBack), 1e-6 * (1. + ParaReaderTest::Area (aShape)));
    }
    // Index 7 is the fillet, which has both plane and cylindrical faces.
    const TopoDS_Shape aSolid = THE_SOLIDS[7].Make();
    // Both ends are included, so 20 target versions are each written as text and as binary, 40
    // round trips in all.
    for (int aVersion = 12; aVersion <= 31; ++aVersion) {
        SCOPED_TRACE (aVersion);
        v::Para_WriterParameters aParameters;
        aParameters.TargetParasolidVersion() = aVersion;
        for (const bool isBinary : {false, true}) {
            v::ModelData_Model aRead;
            ParaWriterRoundTrip_ExpectSame (aSolid, ParaWriterRoundTrip_Read (Write (ModelOf (aSolid), isBinary, aParameters), aRead));
        }
    }
}

// A sheet body of several sheets: each kernel shell and each loose face
// comes back as a sheet of its own, a closed one closed; loose faces that
// share an edge (as an IFC slab's triangles do) come back as one sheet
// that shares it, the edge written once.
TEST (ParaWriter_RoundTrip, SheetsOfOneBodyStaySeparate)
{
    // The loose faces must come from one box: faces 0 and 2 then hold the very same edge, not two
    // edges that merely coincide.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    TopExp_Explorer    aBoxShell (BRepPrimAPI_MakeBox (gp_Pnt (50., 0., 0.), 10., 20., 30.).Shape(), TopAbs_SHELL);
    std::vector<TopoDS_Shape> aBoxFaces;
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aBoxFaces.push_back (anExp.Current());
    }
    // Faces 0 (x = 0) and 2 (y = 0) of the box share an edge; 0 and 1 do not.
    const TopoDS_Face aFar = BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 70.), gp::DZ()), 20., 30., 0., 5.).Face();
    // The expected figures are totals over everything read back, whichever parts the sheets end up
    // in.
    struct Case
    {
        const char*               myName;
        std::vector<TopoDS_Shape> myParts;
        int                       mySheets;
        int                       myClosed; //!< of the sheets
        // Distinct edges, a shared one counted once.
        int                       myEdges;
    };
    // Two rectangles with a common edge have 4 + 4 - 1 = 7 edges and form one open sheet; opposite
    // faces keep all 8 and form two. In the last case the closed shell brings 12 edges and the two
    // loose faces 4 each, 20 in all, in three sheets of which one is closed.
    const Case aCases[] = {
        { "two loose faces sharing an edge", { aBoxFaces[0], aBoxFaces[2] }, 1, 0, 7 },
        { "two loose faces apart", { aBoxFaces[0], aBoxFaces[1] }, 2, 0, 8 },
        { "a closed shell and two loose faces", { aBoxShell.Current(), aBoxFaces[0], aFar }, 3, 1, 20 },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        TopoDS_Compound aShape;
        BRep_Builder    aBuilder;
        // A compound has to be made before anything can be added to it. The parts go in unsewn, so
        // grouping them into sheets is left to the code under test.
        aBuilder.MakeCompound (aShape);
        for (const TopoDS_Shape& aPart : aCase.myParts) {
            aBuilder.Add (aShape, aPart);
        }
        for (const bool isBinary : { false, true }) {
            // The sheets may come back as bodies of their own parts.
            v::ModelData_Model aRead;
            ASSERT_TRUE (ParaReaderTest::ReadAndTransfer (Write (ModelOf (aShape), isBinary), aRead));
            TopoDS_Compound aBack;
            aBuilder.MakeCompound (aBack);
            // All parts are gathered into one compound, so the totals do not depend on how the
            // sheets were shared out among bodies.
            for (const v::ModelData_Part& aPart : ParaReaderTest::Parts (aRead)) {
                aBuilder.Add (aBack, ParaReaderTest::ShapeOf (aPart));
            }
            EXPECT_TRUE (ParaReaderTest::IsValid (aBack));
            int aShells = 0, aClosed = 0;
            for (TopExp_Explorer anExp (aBack, TopAbs_SHELL); anExp.More(); anExp.Next()) {
                ++aShells;
                // For a shell this looks for free edges, so an open sheet is not counted as
                // closed.
                aClosed += BRep_Tool::IsClosed (anExp.Current()) ? 1 : 0;
            }
            EXPECT_EQ (aCase.mySheets, aShells);
            EXPECT_EQ (aCase.myClosed, aClosed);
            EXPECT_EQ (aCase.myEdges, ParaReaderTest::Count (aBack, TopAbs_EDGE));
            EXPECT_EQ (ParaReaderTest::Count (aShape, TopAbs_FACE), ParaReaderTest::Count (aBack, TopAbs_FACE));
            EXPECT_NEAR (ParaReaderTest::Area (aShape), ParaReaderTest::Area (aBack), 1e-6 * ParaReaderTest::Area (aShape));
        }
    }
}

TEST (ParaWriter_RoundTrip, FaceSideCurvesOnDerivedSurfaces)
{
    // Edge mode 2 on an offset plane and on an extruded line: the pcurves
    // the reader makes of the face-side curves lie on their edges.
    const opencascade::handle<Geom_Surface> anOffset = new Geom_OffsetSurface (new Geom_Plane (gp_Ax3()), 3.);
    // The line runs along X and is swept along (0, 1, 1), which is perpendicular to it and
    // normalized. The face below, u from 1 to 9 and v from 2 to 7, therefore has the area 8 * 5 =
    // 40 on this surface as on the offset plane.
    const opencascade::handle<Geom_Surface> aSwept =
        new Geom_SurfaceOfLinearExtrusion (new Geom_Line (gp_Pnt (0., 0., 0.), gp_Dir (1., 0., 0.)), gp_Dir (0., 1., 1.));
    for (const opencascade::handle<Geom_Surface>& aSurface : {anOffset, aSwept}) {
        SCOPED_TRACE (aSurface->DynamicType()->Name());
        const TopoDS_Face        aFace = BRepBuilderAPI_MakeFace (aSurface, 1., 9., 2., 7., 1e-7);
        v::Para_WriterParameters aParameters;
        // The edge mode is a field of the implementation class, hence the cast.
        static_cast<vi::Para_WriterParametersImpl&> (*aParameters.Impl()).myEdgeMode = 2;
        v::ModelData_Model aRead;
        const TopoDS_Shape aBack = ParaWriterRoundTrip_Read (Write (ModelOf (aFace), false, aParameters), aRead);
        ASSERT_FALSE (aBack.IsNull());
        TopExp_Explorer aFaces (aBack, TopAbs_FACE);
        ASSERT_TRUE (aFaces.More());
        // This is a reference to the explorer's current shape, so aFaces must neither advance nor
        // go out of scope while the face is in use.
        const TopoDS_Face& aBackFace = TopoDS::Face (aFaces.Current());
        EXPECT_NEAR (ParaReaderTest::Area (aFace), ParaReaderTest::Area (aBack), 1e-6 * ParaReaderTest::Area (aFace));
        for (TopExp_Explorer anEdges (aBackFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge&                      anEdge = TopoDS::Edge (anEdges.Current());
            double                                  aFirst = 0., aLast = 0.;
            // Also fills aFirst and aLast with the parameter range of the pcurve, from which the
            // sample points are taken.
            const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, aBackFace, aFirst, aLast);
            ASSERT_FALSE (aPCurve.IsNull());
            const opencascade::handle<Geom_Surface> aBackSurface = BRep_Tool::Surface (aBackFace);
            // Five samples, both ends included: a range from 2 to 7 is tried at 2, 3.25, 4.5, 5.75
            // and 7.
            for (int k = 0; k <= 4; ++k) {
                const double   t   = aFirst + (aLast - aFirst) * k / 4.;
                const gp_Pnt2d aUV = aPCurve->Value (t);
                const gp_Pnt   aOn = aBackSurface->Value (aUV.X(), aUV.Y());
                double                                aU0 = 0., aU1 = 0.;
                const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aU0, aU1);
                // An edge may have no 3D curve, as a degenerated one does; there is nothing to
                // measure against then.
                if (aCurve.IsNull()) {
                    continue;
                }
                // Measures the distance to the curve as a whole, not to the point at the same
                // parameter, so the pcurve and the edge may be parametrized differently.
                // LowerDistance needs at least one projection, which is why the count is asserted
                // first.
                GeomAPI_ProjectPointOnCurve aProjection (aOn, aCurve);
                ASSERT_GT (aProjection.NbPoints(), 0);
                EXPECT_LT (aProjection.LowerDistance(), 1e-7);
            }
        }
    }
}

// Saves the parts of a read file one by one in two ways, by the file model tools and by a setting
// that acts during the transfer. The box is placed twice under one assembly, so two instances have
// to lead to one saved file.
TEST (ParaWriter_RoundTrip, PartsSavedPerPart)
{
    const v::ModelData_Part aBox (v::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()), v::Base_UTF16String ("bracket"));
    v::ModelData_Assembly   anAssembly (v::Base_UTF16String ("asm"));
    anAssembly.AddInstance (aBox, v::Base_UTF16String ("a"));
    anAssembly.AddInstance (aBox, v::Base_UTF16String ("b"));
    v::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    v::Para_Reader     aReader;
    std::istringstream aStream (Write (aModel, false));
    ASSERT_TRUE (aReader.ReadFile (aStream));
    const std::string       aDir   = VeltoTest::TempDir();
    const v::ModelData_Model aSaved = aReader.CreateFileModelTools().SavePerPart (v::Base_UTF16String (aDir.c_str()));
    const auto              aParts = PlacedParts (aSaved);
    ASSERT_EQ (2u, aParts.size());
    EXPECT_EQ (aParts[0].first, aParts[1].first);
    v::Base_UTF16String aPath;
    // After saving, the part carries the path of its file as a property. The file is named after
    // the part, "bracket", with the text extension.
    ASSERT_TRUE (aParts[0].first.Properties().FindProperty (v::ModelData_PropertyTable::ExternalFilenamePropertyName(), aPath));
    EXPECT_EQ (aDir + "/bracket.x_t", std::string (aPath.ToUTF8().Data()));
    v::ModelData_Model aPart;
    // Reads the saved file on its own, without the assembly, to show that it is complete in
    // itself.
    const TopoDS_Shape aBack = ParaWriterRoundTrip_Read (ParaTest::ReadFile (aDir + "/bracket.x_t"), aPart);
    ParaWriterRoundTrip_ExpectSame (BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), aBack);
    // A damaged file whose body leads to another body: the saving stops
    // with an error, it does not throw.
    {
        const std::shared_ptr<vi::ParaBase_Model> aHostile = std::make_shared<vi::ParaBase_Model> (12);
        const opencascade::handle<vi::BODY>       anOuter  = new vi::BODY();
        const opencascade::handle<vi::BODY>       anInner  = new vi::BODY();
        // The link from one body to the other is the damage being tried. Both bodies have their
        // own tag and are both appended, so the link leads to an entity that is in the model.
        anOuter->attributes_features.SetEntity (anInner);
        anOuter->SetTag (1);
        anInner->SetTag (2);
        aHostile->Append (anOuter);
        aHostile->Append (anInner);
        const v::Para_FileModelTools aTools (
            std::make_shared<vi::Para_FileModelToolsImpl> (aHostile, v::Para_ReaderParameters(), vi::Base_RWInfo::Create()));
        // What is checked is that no exception gets out; the returned model is not looked at.
        EXPECT_NO_THROW (aTools.SavePerPart (v::Base_UTF16String ((aDir + "/hostile").c_str())));
    }
    // Empty tools write nothing.
    EXPECT_EQ (0u, v::Para_FileModelTools().SavePerPart (v::Base_UTF16String (aDir.c_str())).NumberOfRoots());

    // The setting saves every part during the transfer; the model read is
    // the same as without it.
    const std::string aSaverDir = aDir + "/during";
    v::ModelData_Model aWith, aWithout;
    {
        // The block ends the life of aSetting before the second read, which is meant to run
        // without it.
        const Setting aSetting (v::Base_Settings::Common_PartSaverDir, aSaverDir);
        ASSERT_TRUE (ParaReaderTest::ReadAndTransfer (Write (aModel, true), aWith));
    }
    ASSERT_TRUE (ParaReaderTest::ReadAndTransfer (Write (aModel, true), aWithout));
    EXPECT_TRUE (std::filesystem::exists (aSaverDir + "/bracket.x_t"));
    // The two models are compared by their number of placed parts.
    EXPECT_EQ (PlacedParts (aWith).size(), PlacedParts (aWithout).size());
}
