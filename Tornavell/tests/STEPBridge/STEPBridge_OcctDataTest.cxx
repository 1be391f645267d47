// STEP files of OCCT's public test data (the data folder of
// github.com/Open-Cascade-SAS/OCCT at commit 284acce0, LGPL-2.1 with the
// Open CASCADE exception), kept in data/ beside this file whole or cut
// down to the records that show what they hold ("_cut": the records a
// product's shape reaches, a representation's list of items shortened;
// an assembly's external files beside it in a folder of its own).
// Each is converted to .brep by tornavellconv and measured by the kernel,
// every placed solid and face: against OCCT's XCAF reading of the same
// file, each placed solid and face of it once, or against the figures the
// file gives itself. The console tells what the file has that is unusual.

#include <TornavellTest.hxx>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Pnt.hxx>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

QString STEPBridge_OcctDataTest_Path (const char* theName)
{
    const QByteArray aDir = qgetenv ("VELTO_TESTS_DIR");
    return QString::fromLocal8Bit (aDir) + QStringLiteral ("/STEPBridge/data/") + QString::fromLatin1 (theName);
}

//! What a shape measures: each solid by its volume and centre, each face by
//! its area, both sorted, and the length of each edge that bounds no face.
struct STEPBridge_OcctDataTest_Figures
{
    std::vector<std::array<double, 4>> mySolids;
    std::vector<double>                myFaces;
    std::vector<double>                myFreeEdges;

    double Area() const
    {
        double anArea = 0.;
        for (const double aFace : myFaces) {
            anArea += aFace;
        }
        return anArea;
    }

    double Volume() const
    {
        double aVolume = 0.;
        for (const std::array<double, 4>& aSolid : mySolids) {
            aVolume += aSolid[0];
        }
        return aVolume;
    }
};

void PrintTo (const STEPBridge_OcctDataTest_Figures& theFigures, std::ostream* theStream)
{
    *theStream << theFigures.mySolids.size() << " solids of " << theFigures.Volume() << ", " << theFigures.myFaces.size() << " faces of "
               << theFigures.Area() << ", " << theFigures.myFreeEdges.size() << " free edges";
}

//! theSolids and theFaces measured, adaptively (the fixed Gauss order is
//! off by up to 2e-3 on rational B-spline faces).
STEPBridge_OcctDataTest_Figures STEPBridge_OcctDataTest_Measure (const std::vector<TopoDS_Shape>& theSolids,
                                                                const std::vector<TopoDS_Shape>& theFaces,
                                                                const std::vector<TopoDS_Shape>& theFreeEdges)
{
    STEPBridge_OcctDataTest_Figures aFigures;
    for (const TopoDS_Shape& aSolid : theSolids) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aSolid, aProps, 1e-9);
        const gp_Pnt aCentre = aProps.CentreOfMass();
        aFigures.mySolids.push_back ({ aProps.Mass(), aCentre.X(), aCentre.Y(), aCentre.Z() });
    }
    for (const TopoDS_Shape& aFace : theFaces) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (aFace, aProps, 1e-9);
        aFigures.myFaces.push_back (aProps.Mass());
    }
    for (const TopoDS_Shape& anEdge : theFreeEdges) {
        GProp_GProps aProps;
        BRepGProp::LinearProperties (anEdge, aProps);
        aFigures.myFreeEdges.push_back (aProps.Mass());
    }
    std::sort (aFigures.mySolids.begin(), aFigures.mySolids.end());
    std::sort (aFigures.myFaces.begin(), aFigures.myFaces.end());
    std::sort (aFigures.myFreeEdges.begin(), aFigures.myFreeEdges.end());
    return aFigures;
}

//! The edges of theShape that bound no face of it, each once.
std::vector<TopoDS_Shape> STEPBridge_OcctDataTest_FreeEdges (const TopoDS_Shape& theShape)
{
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    std::vector<TopoDS_Shape> anEdges;
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
        if (anEdgeFaces (i).IsEmpty()) {
            anEdges.push_back (anEdgeFaces.FindKey (i));
        }
    }
    return anEdges;
}

//! Every placed solid and face of a .brep file as it lists them, once per use.
STEPBridge_OcctDataTest_Figures STEPBridge_OcctDataTest_Ours (const QString& thePath)
{
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    if (!BRepTools::Read (aShape, thePath.toUtf8().constData(), aBuilder)) {
        return STEPBridge_OcctDataTest_Figures();
    }
    std::vector<TopoDS_Shape> aSolids, aFaces;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        aSolids.push_back (anExp.Current());
    }
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (anExp.Current());
    }
    return STEPBridge_OcctDataTest_Measure (aSolids, aFaces, STEPBridge_OcctDataTest_FreeEdges (aShape));
}

//! OCCT's XCAF reading of a STEP file, its free shapes together, each
//! placed solid and face once: OCCT reads some files' solids several times
//! over, at the same place.
STEPBridge_OcctDataTest_Figures STEPBridge_OcctDataTest_Occt (const QString& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document)    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    TopoDS_Compound       aCompound;
    BRep_Builder          aBuilder;
    aBuilder.MakeCompound (aCompound);
    if (aReader.ReadFile (thePath.toUtf8().constData()) == IFSelect_RetDone && aReader.Transfer (aDoc)) {
        const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        TDF_LabelSequence aFree;
        aTool->GetFreeShapes (aFree);
        for (int i = 1; i <= aFree.Length(); ++i) {
            aBuilder.Add (aCompound, aTool->GetShape (aFree (i)));
        }
    }
    anApp->Close (aDoc);
    TopTools_IndexedMapOfShape aSolidMap, aFaceMap;
    TopExp::MapShapes (aCompound, TopAbs_SOLID, aSolidMap);
    TopExp::MapShapes (aCompound, TopAbs_FACE, aFaceMap);
    std::vector<TopoDS_Shape> aSolids, aFaces;
    for (int i = 1; i <= aSolidMap.Extent(); ++i) {
        aSolids.push_back (aSolidMap (i));
    }
    for (int i = 1; i <= aFaceMap.Extent(); ++i) {
        aFaces.push_back (aFaceMap (i));
    }
    return STEPBridge_OcctDataTest_Measure (aSolids, aFaces, STEPBridge_OcctDataTest_FreeEdges (aCompound));
}

bool STEPBridge_OcctDataTest_Near (double theValue, double theExpected, double theTolerance)
{
    return std::abs (theValue - theExpected) <= theTolerance * std::max (1., std::abs (theExpected));
}

//! theOurs and theExpected alike: as many solids, faces and free edges,
//! each of the same measure (to theTolerance, relative), solids at the same
//! place.
void STEPBridge_OcctDataTest_ExpectSame (const STEPBridge_OcctDataTest_Figures& theOurs,
                                         const STEPBridge_OcctDataTest_Figures& theExpected,
                                         double                                 theTolerance)
{
    ASSERT_EQ (theOurs.mySolids.size(), theExpected.mySolids.size()) << ::testing::PrintToString (theOurs);
    ASSERT_EQ (theOurs.myFaces.size(), theExpected.myFaces.size()) << ::testing::PrintToString (theOurs);
    ASSERT_EQ (theOurs.myFreeEdges.size(), theExpected.myFreeEdges.size()) << ::testing::PrintToString (theOurs);
    for (size_t i = 0; i < theOurs.mySolids.size(); ++i) {
        EXPECT_TRUE (STEPBridge_OcctDataTest_Near (theOurs.mySolids[i][0], theExpected.mySolids[i][0], theTolerance))
            << "solid " << i << ": " << theOurs.mySolids[i][0] << " / " << theExpected.mySolids[i][0];
        const double aSize = std::cbrt (std::abs (theExpected.mySolids[i][0]));
        for (int k = 1; k < 4; ++k) {
            EXPECT_NEAR (theOurs.mySolids[i][k], theExpected.mySolids[i][k], theTolerance * aSize) << "solid " << i << " centre " << k;
        }
    }
    for (size_t i = 0; i < theOurs.myFaces.size(); ++i) {
        EXPECT_TRUE (STEPBridge_OcctDataTest_Near (theOurs.myFaces[i], theExpected.myFaces[i], theTolerance))
            << "face " << i << ": " << theOurs.myFaces[i] << " / " << theExpected.myFaces[i];
    }
    for (size_t i = 0; i < theOurs.myFreeEdges.size(); ++i) {
        EXPECT_TRUE (STEPBridge_OcctDataTest_Near (theOurs.myFreeEdges[i], theExpected.myFreeEdges[i], theTolerance))
            << "free edge " << i << ": " << theOurs.myFreeEdges[i] << " / " << theExpected.myFreeEdges[i];
    }
}

//! The conversion of one fixture: the figures of the .brep written and
//! what the console said.
struct STEPBridge_OcctDataTest_Run
{
    TornavellTest::Result           myResult;
    STEPBridge_OcctDataTest_Figures myFigures;
};

STEPBridge_OcctDataTest_Run STEPBridge_OcctDataTest_Convert (const QString& theInput)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    STEPBridge_OcctDataTest_Run aRun;
    aRun.myResult  = TornavellTest::Convert (aUser.Environment(), aDir.path(), theInput, QStringLiteral ("out.brep"));
    aRun.myFigures = STEPBridge_OcctDataTest_Ours (aDir.path() + QStringLiteral ("/out.brep"));
    return aRun;
}

struct STEPBridge_OcctDataTest_Row
{
    const char* myFile;
    const char* myWarning; //!< a line the console holds; empty: none is looked for
};

//! Each row converts with status 0 to OCCT's figures, its console holding
//! the row's warning.
void STEPBridge_OcctDataTest_CheckRows (const std::vector<STEPBridge_OcctDataTest_Row>& theRows)
{
    for (const STEPBridge_OcctDataTest_Row& aRow : theRows) {
        SCOPED_TRACE (aRow.myFile);
        const QString                     anInput = STEPBridge_OcctDataTest_Path (aRow.myFile);
        const STEPBridge_OcctDataTest_Run aRun    = STEPBridge_OcctDataTest_Convert (anInput);
        const std::string                 aConsole = (aRun.myResult.myOut + aRun.myResult.myErr).toStdString();
        EXPECT_EQ (aRun.myResult.myStatus, 0) << aConsole;
        EXPECT_FALSE (aRun.myResult.myErr.contains (QStringLiteral ("ERROR"))) << aConsole;
        if (*aRow.myWarning) {
            EXPECT_NE (aConsole.find (std::string ("WARNING: ") + aRow.myWarning + "\n"), std::string::npos) << aConsole;
        }
        STEPBridge_OcctDataTest_ExpectSame (aRun.myFigures, STEPBridge_OcctDataTest_Occt (anInput), 1e-5);
    }
}

const double THE_STEPBridge_OcctDataTest_SquareInch = 25.4 * 25.4;
const double THE_STEPBridge_OcctDataTest_CubicInch  = 25.4 * 25.4 * 25.4;

} // namespace

// The same shape reached through several ways of the file is one shape,
// read once. Products whose shapes hold one and the same body (a part and
// presentation products beside it listing its shell or solid, a design and
// its analysis definition sharing one representation) are read once, with
// the product whose shape holds the most of them; trj7 and trj6's own
// validation properties give the part's area and volume as those of one
// copy. Occurrences placed by a mapped item of their own shape, which the
// assembly's shape lists too (CATIA V4's way), are placed by it, not added
// again. One solid that a product's shapes list several times (the same
// representation given twice, and related to the analysis shape listing
// it too: OCCT reads it six times over) is one solid. Occurrences that
// name the shape of a product definition in place of the definition (a
// damaged file) place what it defines.
TEST (STEPBridge_OcctDataTest, ShapesReachedSeveralWaysAreReadOnce)
{
    STEPBridge_OcctDataTest_CheckRows ({
        { "trj7_c2-pe-214.stp", "STEP: 2 product(s) whose whole shape is held by another product's are read once, with that product; "
                                "the first \"product_0\", with \"C2\"" },
        { "trj6_c1-pe-214.stp", "STEP: 2 product(s) whose whole shape is held by another product's are read once, with that product; "
                                "the first \"product_0\", with \"C1\"" },
        { "trj3_s1-db-214_cut.stp", "" },
        { "trj9_ap209-mp_cut.stp", "STEP: 1 product(s) whose whole shape is held by another product's are read once, with that product; "
                                   "the first \"analysis\", with \"PRT0001\"" },
        { "bug25167.stp", "STEP: 4 assembly occurrence(s) name the shape of a product definition in place of the product definition "
                          "(the first #384): read as naming that product definition" },
    });
    // The figures the files give themselves, in inches: the surface area of
    // C2; the area and volume of C1's solid and the area of its surface.
    const STEPBridge_OcctDataTest_Run aC2 = STEPBridge_OcctDataTest_Convert (STEPBridge_OcctDataTest_Path ("trj7_c2-pe-214.stp"));
    EXPECT_TRUE (STEPBridge_OcctDataTest_Near (aC2.myFigures.Area(), 1.545800075706e5 * THE_STEPBridge_OcctDataTest_SquareInch, 1e-6))
        << aC2.myFigures.Area();
    const STEPBridge_OcctDataTest_Run aC1 = STEPBridge_OcctDataTest_Convert (STEPBridge_OcctDataTest_Path ("trj6_c1-pe-214.stp"));
    EXPECT_TRUE (STEPBridge_OcctDataTest_Near (aC1.myFigures.Volume(), 5.12e5 * THE_STEPBridge_OcctDataTest_CubicInch, 1e-6))
        << aC1.myFigures.Volume();
    EXPECT_TRUE (STEPBridge_OcctDataTest_Near (aC1.myFigures.Area(), (3.84e4 + 6.4e3) * THE_STEPBridge_OcctDataTest_SquareInch, 1e-6))
        << aC1.myFigures.Area();
}

// The representations related to a product's main one make up its shape
// together (hybrid models): a solid beside a surface and a wireframe of
// their own, in a part and in a part placed twice, all read. (The copy of
// tr8_ha1_ct.stp here has its product types' free-text description changed
// to 'detail'; nothing read depends on it.)
// A product whose own shape another product's shape maps, with no assembly
// occurrence between them (PSStep's way: an assembly's shape of mapped
// items of its parts' shapes), is a part of that assembly, placed by the
// mapping, and not a root beside it too. mapped_own_shapes.stp is ours,
// made by a script: three products, two boxes, the assembly's shape
// mapping the two parts' own shapes, each moved by 10 mm.
TEST (STEPBridge_OcctDataTest, ShapesOfPartsMappedByAnAssemblyAreItsParts)
{
    STEPBridge_OcctDataTest_CheckRows ({ { "mapped_own_shapes.stp", "" } });
    const STEPBridge_OcctDataTest_Run aRun = STEPBridge_OcctDataTest_Convert (STEPBridge_OcctDataTest_Path ("mapped_own_shapes.stp"));
    ASSERT_EQ (aRun.myFigures.mySolids.size(), 2u);
    EXPECT_NEAR (aRun.myFigures.Volume(), 1. * 2. * 3. + 4. * 5. * 1., 1e-9);
}

TEST (STEPBridge_OcctDataTest, HybridShapesAreReadWhole)
{
    STEPBridge_OcctDataTest_CheckRows ({ { "trj6_c1-ct-203.stp", "" }, { "tr8_ha1_ct.stp", "" } });
}

// A part's shape that lists, beside its solid, a GEOMETRIC_CURVE_SET
// holding an unbounded PLANE ('*PLN3' of tr8_ha1_db): a plane without
// bounds is no face. It is left out with a warning naming it, as OCCT
// leaves it out; it was once an infinite face (area 2e100) written to the
// .brep under an ERROR that said it was left out.
TEST (STEPBridge_OcctDataTest, UnboundedSurfacesOfGeometricSetsAreLeftOut)
{
    STEPBridge_OcctDataTest_CheckRows (
        { { "tr8_ha1_db.stp", "Test/*DIT1/CUBE AND PLANE *: Unbounded surface '*PLN3' left out: a surface without bounds is no face" } });
}

// An assembly whose product names an external file and places occurrences
// of its own in the referencing file, as trj4_xr1-db-214 does at every
// level (cut to its root, one sub-assembly and its rod; the external files
// of the two assemblies hold their placements only, the rod's its solid):
// both are read. The occurrences were once never visited once the
// external file was read, and nothing was read.
TEST (STEPBridge_OcctDataTest, AssembliesWithExternalFilesKeepTheirOwnOccurrences)
{
    STEPBridge_OcctDataTest_CheckRows ({ { "xr1-db/trj4_xr1-db-214_cut.stp", "" } });
}

// The box of trj9_ap209-mp (MSC.Patran) whose top face is bounded by four
// EDGE_CURVEs that run from their start to their end against their LINE's
// direction while their same_sense is .T. (#49 from (0,-4,2) to (16,-4,2)
// on a line from (16,-4,2) along -x): the vertices lie on the lines, in
// the opposite order. Each line is taken reversed, as OCCT does, with a
// warning; the edges once failed ("Failed to project vertices on curve")
// and the face and its solid were lost.
TEST (STEPBridge_OcctDataTest, EdgesRunningAgainstTheirLinesAreRead)
{
    STEPBridge_OcctDataTest_CheckRows (
        { { "trj9_ap209-mp_cut_against.stp", "PRT0001: Edge whose vertices run against its line: the line is reversed" } });
}

// A face on a sphere of radius 0.5 whose two meridian circles meet at a
// vertex 0.093 mm past the pole and 0.0036 mm off the sphere (the file's
// precision 1e-3): each circle runs over the pole to the point nearest that
// vertex. The vertex's tolerance now reaches its curves' ends, as OCCT's
// reader sets it, and healing closes the face at the pole: a valid face of
// OCCT's area. It was once left with a spike past the pole, invalid to the
// kernel's checker and 0.48 % smaller.
TEST (STEPBridge_OcctDataTest, VerticesOffTheirCurvesEndsBoundTheFaceThere)
{
    STEPBridge_OcctDataTest_CheckRows ({ { "bug25013_25013face.stp", "" } });
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    ASSERT_EQ (TornavellTest::Convert (aUser.Environment(), aDir.path(), STEPBridge_OcctDataTest_Path ("bug25013_25013face.stp"),
                                       QStringLiteral ("out.brep"))
                   .myStatus,
               0);
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, (aDir.path() + QStringLiteral ("/out.brep")).toUtf8().constData(), aBuilder));
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
}

// trj4_s1-ai-214 (the CAx-IF s1 aircraft) cut to the two halves of its
// head: each occurrence's relationship names the assembly's representation
// first and, second, a representation related to the part's shape that
// lists the part's placements in the assembly (one axis per occurrence),
// while the assembly's lists identity axes; the items come in the
// relationship's order. The halves are placed where they meet: they touch
// and do not overlap, OCCT measuring our output. Carried the other way
// round (by the representation each item lies in, as where the part's own
// shape holds its frame) they lay 410 mm apart. Their volumes and areas are
// those the file states (cm, cm2). OCCT 7.6 does not place them at all:
// it finds no relationship naming the parts' own shapes.
TEST (STEPBridge_OcctDataTest, PlacementsListedBesideTheChildPlaceIt)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(),
                                                                  STEPBridge_OcctDataTest_Path ("trj4_s1-ai-214_cut.stp"),
                                                                  QStringLiteral ("out.brep"));
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myErr.toStdString();
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, (aDir.path() + QStringLiteral ("/out.brep")).toUtf8().constData(), aBuilder));
    std::vector<TopoDS_Shape> aSolids;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        aSolids.push_back (anExp.Current());
    }
    ASSERT_EQ (aSolids.size(), 2u);
    BRepExtrema_DistShapeShape aDistance (aSolids[0], aSolids[1]);
    ASSERT_TRUE (aDistance.IsDone());
    EXPECT_LT (aDistance.Value(), 1e-6);
    BRepAlgoAPI_Common aCommon (aSolids[0], aSolids[1]);
    ASSERT_TRUE (aCommon.IsDone());
    GProp_GProps aCommonProps;
    BRepGProp::VolumeProperties (aCommon.Shape(), aCommonProps);
    EXPECT_LT (std::abs (aCommonProps.Mass()), 1e-3);
    // head_back, then head_front, as the file states them.
    const STEPBridge_OcctDataTest_Figures aFigures = STEPBridge_OcctDataTest_Ours (aDir.path() + QStringLiteral ("/out.brep"));
    ASSERT_EQ (aFigures.mySolids.size(), 2u);
    EXPECT_TRUE (STEPBridge_OcctDataTest_Near (aFigures.mySolids[1][0], 23.3969438100975e3, 1e-6)) << aFigures.mySolids[1][0];
    EXPECT_TRUE (STEPBridge_OcctDataTest_Near (aFigures.mySolids[0][0], 22.2445684615383e3, 1e-6)) << aFigures.mySolids[0][0];
    EXPECT_TRUE (STEPBridge_OcctDataTest_Near (aFigures.Area(), (472.21684676355 + 448.652362136676) * 1e2, 1e-6)) << aFigures.Area();
}

// An AP242 part whose main representation is related to a surface model
// (one face, 'Fill.3') and a bounded surface representation (one curve,
// 'Line.2') by draughting relationships: both are read. OCCT 7.6 follows
// no such relationship and reads nothing of the file: it judges each
// representation given as the part's own.
TEST (STEPBridge_OcctDataTest, ShapesRelatedByDraughtingRelationshipsAreRead)
{
    const QString    anInput = STEPBridge_OcctDataTest_Path ("bug29241_cut.stp");
    const QByteArray aText   = TornavellTest::ReadBytes (anInput);
    const QByteArray aMain ("#20=SHAPE_DEFINITION_REPRESENTATION(#11,#19);");
    ASSERT_EQ (aText.count (aMain), 1);
    QTemporaryDir aDir;
    STEPBridge_OcctDataTest_Figures anExpected;
    for (const char* anOwn : { "#20=SHAPE_DEFINITION_REPRESENTATION(#11,#71);", "#20=SHAPE_DEFINITION_REPRESENTATION(#11,#87);" }) {
        const QString aPath = aDir.path() + QStringLiteral ("/own.stp");
        ASSERT_TRUE (TornavellTest::WriteBytes (aPath, QByteArray (aText).replace (aMain, anOwn)));
        const STEPBridge_OcctDataTest_Figures anOwnFigures = STEPBridge_OcctDataTest_Occt (aPath);
        anExpected.myFaces.insert (anExpected.myFaces.end(), anOwnFigures.myFaces.begin(), anOwnFigures.myFaces.end());
        anExpected.myFreeEdges.insert (anExpected.myFreeEdges.end(), anOwnFigures.myFreeEdges.begin(), anOwnFigures.myFreeEdges.end());
    }
    ASSERT_EQ (anExpected.myFaces.size(), 1u);
    ASSERT_EQ (anExpected.myFreeEdges.size(), 1u);
    const STEPBridge_OcctDataTest_Run aRun = STEPBridge_OcctDataTest_Convert (anInput);
    EXPECT_EQ (aRun.myResult.myStatus, 0) << aRun.myResult.myErr.toStdString();
    STEPBridge_OcctDataTest_ExpectSame (aRun.myFigures, anExpected, 1e-6);
}

// Faces bounded as the file bounds them. A surface of revolution closed at
// both poles, bounded by three holes and by vertex loops at its poles,
// with no outer loop: one face around the holes, not the holes' caps.
// Seams whose two parameter curves the file gives as one and the same
// curve (on a torus and a cone), and a plane with a hole touching its
// outer circle, whose circle's parameter curve approximates it: the faces
// OCCT reads, not their complements and not the hole split off.
TEST (STEPBridge_OcctDataTest, FacesAreBoundedAsTheFileSays)
{
    STEPBridge_OcctDataTest_CheckRows ({ { "bug32596_abc_0_13_cut.step", "" }, { "ec_turbine-A_cut.stp", "" } });
}

// FPX Expert's pin of 14 planar faces whose edges' lines lie up to 3 mm
// beside the vertices they join, each moved aside whole: the lines are
// moved onto their vertices, with a warning, and the solid is the
// polyhedron of its vertices. Its area and volume computed from the
// vertex loops of its faces (the sum of the polygons' areas, and a third of
// the sum of each polygon's centre dotted with its vector area): 22.15080
// and 3.44631, to the file's uncertainty of 1e-5 mm. OCCT 7.6 reads 16
// faces, some of negative area (newer OCCT moves the lines too).
TEST (STEPBridge_OcctDataTest, LinesBesideTheirVerticesAreMovedOntoThem)
{
    const STEPBridge_OcctDataTest_Run aRun =
        STEPBridge_OcctDataTest_Convert (STEPBridge_OcctDataTest_Path ("bug25415_part_of_hdrv8w64p254_4x2_1016x502h838p.stp"));
    const std::string aConsole = (aRun.myResult.myOut + aRun.myResult.myErr).toStdString();
    EXPECT_EQ (aRun.myResult.myStatus, 0) << aConsole;
    EXPECT_NE (aConsole.find ("WARNING: HDRV8W64P254_4X2_1016X502H838P: Line lying beside its vertices moved onto them\n"), std::string::npos)
        << aConsole;
    ASSERT_EQ (aRun.myFigures.mySolids.size(), 1u) << aConsole;
    EXPECT_EQ (aRun.myFigures.myFaces.size(), 14u);
    EXPECT_TRUE (STEPBridge_OcctDataTest_Near (aRun.myFigures.Area(), 22.15079808, 1e-5)) << aRun.myFigures.Area();
    EXPECT_TRUE (STEPBridge_OcctDataTest_Near (aRun.myFigures.Volume(), 3.446308992, 2e-5)) << aRun.myFigures.Volume();
}
