// tornavellconv on damaged XT, SAT, IGES and SolidWorks files: the refused
// ones say on the console what was expected and where, a SAT file whose
// surfaces name each other in a chain thousands deep is read without its
// face instead of crashing, the rest of the body read back by the kernel,
// a SAT header whose top-level count no file could hold gives the body
// once, not each of its faces beside it, and a coordinate or radius no
// model holds is refused naming its record or entity.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <TornavellTest.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <TopoDS_Shape.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string BRepReaders_ReasonsTest_Read (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

void BRepReaders_ReasonsTest_Write (const QString& thePath, const std::string& theBytes)
{
    std::ofstream aFile (thePath.toStdString(), std::ios::binary);
    aFile << theBytes;
}

//! The prism with the plane of its record 6 replaced by an offset surface
//! at distance 0 of a chain of theLinks offset surfaces, each naming the
//! one before by reference, the first offsetting that plane: the same
//! geometry, as deep as the chain. The chain's records are numbered from
//! 200 on, behind the prism's own.
std::string BRepReaders_ReasonsTest_Chain (const std::string& thePrism, int theLinks)
{
    std::vector<std::string> aLines;
    std::istringstream       aStream (thePrism);
    for (std::string aLine; std::getline (aStream, aLine);) {
        aLines.push_back (aLine);
    }
    const std::string aHead   = "plane-surface $-1 -1 $-1 ";
    std::string&      aPlane  = aLines.at (3 + 6);
    const std::string aFields = aPlane.substr (aHead.size(), aPlane.rfind ('#') - aHead.size());
    const std::string aCommon = "none F 0 F 1 F 2 F 3 periodic open low unknown 0 0 0 0 0 0 ";
    auto anOffset = [&aCommon] (const std::string& theProgenitor) {
        return "spline-surface $-1 -1 $-1 forward { offsur " + theProgenitor + " 0 forward forward " + aCommon + "} I I I I #";
    };
    auto aLink = [] (int theShared) { return "spline forward { ref " + std::to_string (theShared) + " } I I I I"; };
    std::string aText;
    for (size_t i = 0; i < 3; ++i) {
        aText += aLines[i] + "\n";
    }
    aText += "-200 " + anOffset ("plane " + aFields) + "\n";
    for (int k = 1; k < theLinks; ++k) {
        aText += "-" + std::to_string (200 + k) + " " + anOffset (aLink (k - 1)) + "\n";
    }
    aPlane = anOffset (aLink (theLinks - 1));
    for (size_t i = 3; i < aLines.size(); ++i) {
        aText += aLines[i] + "\n";
    }
    return aText;
}

//! theText with theOld replaced by theNew in the line of fixed columns
//! (IGES parameters: 64 of data, then the entity's number, the section and
//! the sequence) that holds it, the blanks before column 65 taken or given
//! so that the columns stay; empty
//! when no line holds theOld or the data does not fit.
QByteArray BRepReaders_ReasonsTest_ReplaceInColumns (const QByteArray& theText, const QByteArray& theOld, const QByteArray& theNew)
{
    const int aPos = theText.indexOf (theOld);
    if (aPos < 0) {
        return QByteArray();
    }
    const int  aStart  = theText.lastIndexOf ('\n', aPos) + 1;
    const int  anEnd   = theText.indexOf ('\n', aPos);
    QByteArray aLine   = theText.mid (aStart, anEnd - aStart);
    aLine.replace (aPos - aStart, theOld.size(), theNew);
    const int aGrown = theNew.size() - theOld.size();
    const int aData  = 64 + aGrown; // where column 65's text now begins
    if (aGrown > 0) {
        if (aLine.mid (aData - aGrown, aGrown).trimmed().size() != 0) {
            return QByteArray();
        }
        aLine.remove (aData - aGrown, aGrown);
    } else {
        aLine.insert (aData, QByteArray (-aGrown, ' '));
    }
    return theText.left (aStart) + aLine + theText.mid (anEnd);
}

//! theText, an XT text file, with the line breaks of its data taken out:
//! the writer breaks its lines every 80 characters, inside a number as
//! anywhere, and the reader reads through them; a value to damage is then
//! found whole.
QByteArray BRepReaders_ReasonsTest_Unwrapped (const QByteArray& theText)
{
    const int aHeader = theText.indexOf ("**END_OF_HEADER");
    const int aData   = aHeader < 0 ? -1 : theText.indexOf ('\n', aHeader) + 1;
    if (aData <= 0) {
        return theText;
    }
    return theText.left (aData) + QByteArray (theText.mid (aData)).replace ('\n', QByteArray()) + '\n';
}

struct BRepReaders_ReasonsTest_Run
{
    TornavellTest::Result Result;
    QString               Log;
};

BRepReaders_ReasonsTest_Run BRepReaders_ReasonsTest_Convert (const QTemporaryDir& theDir, const QString& theIn, const QString& theOut)
{
    TornavellTest::User aUser;
    QProcessEnvironment anEnv = aUser.Environment();
    const QString       aLog  = theDir.path() + QStringLiteral ("/velto.log");
    QFile::remove (aLog);
    anEnv.insert (QStringLiteral ("VELTO_LOG_FILE"), aLog);
    BRepReaders_ReasonsTest_Run aRun;
    aRun.Result = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                      { QStringLiteral ("-i"), theIn, QStringLiteral ("-e"), theOut }, anEnv, theDir.path());
    aRun.Log = TornavellTest::ReadText (aLog);
    return aRun;
}

} // namespace

TEST (BRepReaders_ReasonsTest, RefusedFilesSayWhatAndWhere)
{
    const std::string aBoxPath = TornavellTest::DataPath (QStringLiteral ("xt/native-rgb-box.x_t")).toStdString();
    VELTO_REQUIRE_DATA (aBoxPath);
    const std::string aBox = BRepReaders_ReasonsTest_Read (aBoxPath);
    std::string       aCompound (4096, '\0');
    aCompound.replace (0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    struct Case
    {
        const char* Name;
        std::string Bytes;
        const char* Reason;
    };
    const std::vector<Case> aCases = {
        { "cut.x_t", aBox.substr (0, 600),
          "XT data cannot be read: the record type 29 (POINT) with tag 19 from byte 582 ends early or holds a value that cannot be "
          "read (reading stopped at byte 600)" },
        { "letters.x_t", aBox.substr (0, aBox.find ("29 19 ")) + "29 19x " + aBox.substr (aBox.find ("29 19 ") + 6),
          "XT data cannot be read: the record type 29 (POINT) with tag -1 from byte 582 has no tag of 1 or more" },
        { "header.sat", "700 0 1 0 \n@33 Open Design", "The SAT header cannot be read: the product string of the header's second line was expected (reading stopped at byte 26)" },
        { "text.sat", "this is no SAT file", "The SAT header cannot be read: the version number that opens a SAT file" },
        { "damaged.SLDPRT", aCompound, "its compound-file container is damaged (CFBF file corrupted: " },
        { "zeros.SLDPRT", std::string (4096, '\0'),
          "gives no geometry: " },
    };
    QTemporaryDir aDir;
    for (const Case& aCase : aCases) {
        const QString aPath = aDir.path() + QStringLiteral ("/") + QString::fromLatin1 (aCase.Name);
        BRepReaders_ReasonsTest_Write (aPath, aCase.Bytes);
        const BRepReaders_ReasonsTest_Run aRun = BRepReaders_ReasonsTest_Convert (aDir, aPath, aDir.path() + QStringLiteral ("/out.xml"));
        const std::string                 anErr = aRun.Result.myErr.toStdString();
        EXPECT_EQ (1, aRun.Result.myStatus) << aCase.Name << "\n" << anErr;
        EXPECT_NE (std::string::npos, anErr.find (aCase.Reason)) << aCase.Name << "\n" << anErr;
        EXPECT_EQ (std::string::npos, anErr.find ("Unhandled exception")) << aCase.Name << "\n" << anErr;
        EXPECT_EQ (std::string::npos, anErr.find ("no reason was given")) << aCase.Name << "\n" << anErr;
    }
}

TEST (BRepReaders_ReasonsTest, ChainOfSharedSurfacesIsRefusedNotACrash)
{
    const std::string aPrismPath = TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")).toStdString();
    VELTO_REQUIRE_DATA (aPrismPath);
    const std::string aPrism = BRepReaders_ReasonsTest_Read (aPrismPath);
    QTemporaryDir     aDir;
    // A face left out is lost content: that run ends with status 3.
    auto aFaces = [&aDir] (const QString& theIn, int theStatus) {
        const QString                     anOut = aDir.path() + QStringLiteral ("/out.brep");
        const BRepReaders_ReasonsTest_Run aRun  = BRepReaders_ReasonsTest_Convert (aDir, theIn, anOut);
        EXPECT_EQ (theStatus, aRun.Result.myStatus) << aRun.Result.myOut.toStdString() << aRun.Result.myErr.toStdString();
        EXPECT_EQ (theStatus == 3, aRun.Result.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n")))
            << aRun.Result.myOut.toStdString();
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        EXPECT_TRUE (BRepTools::Read (aShape, anOut.toStdString().c_str(), aBuilder));
        return std::make_pair (VeltoTest::Measure (aShape).Faces, aRun.Log.toStdString());
    };
    const int aWhole = aFaces (QString::fromStdString (aPrismPath), 0).first;
    ASSERT_GT (aWhole, 1);
    // A short chain is the same plane: the body is whole.
    const QString aShort = aDir.path() + QStringLiteral ("/short.sat");
    BRepReaders_ReasonsTest_Write (aShort, BRepReaders_ReasonsTest_Chain (aPrism, 20));
    EXPECT_EQ (aWhole, aFaces (aShort, 0).first);
    // 8,500 links: the face on the chain is left out with a WARNING naming
    // the first record past the bound, the others are read; the run ends
    // with the status of lost content.
    const QString aLong = aDir.path() + QStringLiteral ("/long.sat");
    BRepReaders_ReasonsTest_Write (aLong, BRepReaders_ReasonsTest_Chain (aPrism, 8500));
    const std::pair<int, std::string> aRead = aFaces (aLong, 3);
    EXPECT_EQ (aWhole - 1, aRead.first);
    EXPECT_NE (std::string::npos, aRead.second.find ("WARNING - ACIS record 327 (spline-surface) nests inline objects deeper than 256"))
        << aRead.second.substr (0, 2000);
    EXPECT_NE (std::string::npos, aRead.second.find ("more records name shared objects of records skipped for their depth"));
}

TEST (BRepReaders_ReasonsTest, TopLevelCountBeyondTheRecordsGivesTheBodyOnce)
{
    const std::string aPrismPath = TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")).toStdString();
    VELTO_REQUIRE_DATA (aPrismPath);
    std::string aPrism = BRepReaders_ReasonsTest_Read (aPrismPath);
    ASSERT_EQ (0u, aPrism.rfind ("700 0 1 0 ", 0));
    QTemporaryDir aDir;
    auto aMeasure = [&aDir] (const QString& theIn) {
        const QString                     anOut = aDir.path() + QStringLiteral ("/out.brep");
        const BRepReaders_ReasonsTest_Run aRun  = BRepReaders_ReasonsTest_Convert (aDir, theIn, anOut);
        EXPECT_EQ (0, aRun.Result.myStatus) << aRun.Result.myOut.toStdString() << aRun.Result.myErr.toStdString();
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        EXPECT_TRUE (BRepTools::Read (aShape, anOut.toStdString().c_str(), aBuilder));
        return std::make_pair (VeltoTest::Measure (aShape), aRun.Log.toStdString());
    };
    const VeltoTest::ShapeMeasures aWhole = aMeasure (QString::fromStdString (aPrismPath)).first;
    aPrism.replace (0, 10, "700 0 2147483647 0 ");
    const QString aHuge = aDir.path() + QStringLiteral ("/huge.sat");
    BRepReaders_ReasonsTest_Write (aHuge, aPrism);
    const auto aRead = aMeasure (aHuge);
    EXPECT_EQ (aWhole.Faces, aRead.first.Faces);
    EXPECT_EQ (aWhole.Solids, aRead.first.Solids);
    EXPECT_NEAR (aWhole.Area, aRead.first.Area, 1e-9 * aWhole.Area);
    EXPECT_NE (std::string::npos, aRead.second.find ("The ACIS header announces 2147483647 top-level entities but the file holds"))
        << aRead.second;
}

// Copies of the SAT prism, the IGES cone and cylinder, the XT box, the STEP
// resistor and the shared OBJ, STL, VRML, Collada and FBX meshes with one
// coordinate made 1e300 or so (a position, a curve's or a surface's root point; a circle's centre or
// ends, a line's end, a point of a vertex list; an XT point; a vertex's
// point, a plane's origin, a surface's pole; a mesh's vertex):
// the value is told naming the record, entity, line, vertex or mesh and its
// field. Where its geometry is lost (IGES, XT and STEP refuse it, the mesh
// readers leave out the faces on the vertex or the mesh that holds it) the
// message says so at error level and the run ends with losses; OCCT then
// reads fewer triangles (where the faces already failed to mesh: no more)
// from the STL written than from the undamaged file; a mesh's vertex that
// is no number or too large to hold costs its faces the same way. A SAT record is
// skipped with a warning, and what names it tells its own loss: a curve's
// edge and a surface's face are lost (a closed edge's too, told naming the
// edge, not taken for a degenerate one), while a vertex without its point is
// placed on its edges, and the STL is whole. Such values reached the kernel
// or the writers unnamed, a mesh's vertex dropped only by the STL writer,
// with a warning. A large value a model may hold (the prism 5000 km wide,
// an arc's end or the resistor 1000 km away, a mesh's vertex 1e6 units off,
// a STEP point 1e14 mm off) is read as before, without the word, and
// meshed. B-spline knots and weights, of no unit, are bound as they are,
// and knots that decrease are refused the same way, in IGES and STEP as in
// the IGES cylinder written to XT and SAT (a SAT curve's where it is
// converted, the face on its edge left open).
TEST (BRepReaders_ReasonsTest, ValueBeyondAnyModelSizeIsNamed)
{
    enum Told
    {
        Sane,     //!< within any model's size: status 0, no word of it
        Whole,    //!< told, nothing lost: status 0, every triangle
        Lost,     //!< told, faces lost: status 3, fewer triangles
        NoMore,   //!< told, geometry refused: status 3, no more triangles
        Open      //!< told, an edge's curve refused: status 3; the face
                  //!< left open meshes to any count of triangles
    };
    static const char* const THE_LOST_CLOSED_CURVE =
        "ERROR: ACIS record 9 (edge): its curve, record 10, is lost: the edge is made from the curves of its faces where they allow, the "
        "faces on it are lost otherwise";
    const struct
    {
        const char* mySource;
        const char* myOld;
        const char* myNew;
        Told        myTold;
        const char* myMessage;         //!< the line told, for all but Sane
        const char* myOld2 = nullptr;  //!< a second change, as of the file's unit
        const char* myNew2 = nullptr;
        const char* myVia  = nullptr;  //!< the format the source is first written to by our writer, then damaged
    } THE_CASES[] = {
        { "sat/prism.sat", "point $-1 -1 $-1 -4.7139395277244951 -1.8595248078233979 0 #", "point $-1 -1 $-1 1e300 -1.8595248078233979 0 #", Whole,
          "WARNING: ACIS record 55 (point): its position 1e+300 is beyond any model's size; the record is skipped" },
        { "sat/prism.sat", "straight-curve $-1 -1 $-1 -4.7139395277244951 -1.8595248078233979 0 0.74654296021490529",
          "straight-curve $-1 -1 $-1 -4.7139395277244951 -1e300 0 0.74654296021490529", Lost,
          "WARNING: ACIS record 34 (straight-curve): its rootPoint -1e+300 is beyond any model's size; the record is skipped" },
        { "sat/prism.sat", "plane-surface $-1 -1 $-1 -1.8993435776584597 -0.34550616434713 2 -0.21225108629643399",
          "plane-surface $-1 -1 $-1 -1.8993435776584597 -0.34550616434713 1e300 -0.21225108629643399", Lost,
          "WARNING: ACIS record 6 (plane-surface): its rootPoint 1e+300 is beyond any model's size; the record is skipped" },
        // The prism in units of 1000 km: a site of 5000 km.
        { "sat/prism.sat", "\n1 9.9999999999999995e-007 1e-010 ", "\n1e9 9.9999999999999995e-007 1e-010 ", Sane, nullptr },
        // Arc 11: z, centre, start, end; line 3: start, end.
        { "iges/OCC8842_cone_CATIA.igs", "100,0.0,0.0,0.0,60.0,0.0,-60.0,6.661338148E-015,0,0;                  11P", "100,0.0,0.0,0.0,1e300,0.0,-60.0,6.661338148E-015,0,0;                  11P", NoMore,
          "ERROR: Entity #11 (type 100): its start point 1e+300 is beyond any model's size: the edges and faces on it are lost" },
        { "iges/OCC8842_cone_CATIA.igs", "100,0.0,0.0,0.0,60.0,0.0,-60.0,6.661338148E-015,0,0;                  11P", "100,0.0,1e300,0.0,60.0,0.0,-60.0,6.661338148E-015,0,0;                  11P", NoMore,
          "ERROR: Entity #11 (type 100): its centre 1e+300 is beyond any model's size: the edges and faces on it are lost" },
        { "iges/OCC8842_cone_CATIA.igs", "110,0.0,0.0,80.0,-28.76553232,-52.65495371,-70.0,0,0;                  3P",
          "110,0.0,0.0,80.0,-28.76553232,-52.65495371,-1e300,0,0;                  3P", NoMore,
          "ERROR: Entity #3 (type 110): its end point -1e+300 is beyond any model's size: the edges and faces on it are lost" },
        { "iges/OCC8842_cone_CATIA.igs", "100,0.0,0.0,0.0,60.0,0.0,-60.0,6.661338148E-015,0,0;                  11P", "100,0.0,0.0,0.0,1e9,0.0,-60.0,6.661338148E-015,0,0;                  11P", Sane, nullptr },
        // The first point of the cylinder's vertex list: the edges on it
        // failed with warnings only, and the run ended with status 0.
        { "iges/OCC8842_cylinder_Ideas.igs", "502,2,25.0D0,-75.0D0,", "502,2,1e300,-75.0D0,", Lost,
          "ERROR: Entity #3 (type 502): its vertex point 1e+300 is beyond any model's size: the edges and faces on it are lost" },
        // A knot and a weight of the cylinder's B-spline surface; a knot of
        // a curve of one of its edges. Parameters, not lengths: bound
        // unscaled. They sent the kernel's meshing into endless subdivision.
        { "iges/OCC8842_cylinder_Ideas.igs", "128,8,1,2,1,1,0,0,0,0,0.0D0,", "128,8,1,2,1,1,0,0,0,0,1.0D300,", Lost,
          "ERROR: Entity #1 (type 128): its knot 1e+300 is beyond any model's size: the edges and faces on it are lost" },
        { "iges/OCC8842_cylinder_Ideas.igs", "2.0D0,1.0D0,1.0D0,1.0D0,1.0D0,2.0D0,1.0D0,1.0D0,1.0D0,2.0D0,",
          "2.0D0,1.0D0,1.0D0,1.0D0,1.0D0,2.0D0,1.0D0,1.0D0,1.0D0,1.0D300,", Lost,
          "ERROR: Entity #1 (type 128): its weight 1e+300 is beyond any model's size: the edges and faces on it are lost" },
        { "iges/OCC8842_cylinder_Ideas.igs", "126,1,1,0,0,1,0,0.0D0,0.0D0,1.0D0,1.0D0,1.0D0,1.0D0,25.0D0,",
          "126,1,1,0,0,1,0,1.0D300,0.0D0,1.0D0,1.0D0,1.0D0,1.0D0,25.0D0,", Lost,
          "ERROR: Entity #11 (type 126): its knot 1e+300 is beyond any model's size: the edges and faces on it are lost" },
        // Knots of the surface and of that edge's curve that decrease: the
        // surface was forced into order unannounced, the curve kept the
        // mesher at work without end.
        { "iges/OCC8842_cylinder_Ideas.igs", "128,8,1,2,1,1,0,0,0,0,0.0D0,0.0D0,0.0D0,.33333333333333D0,",
          "128,8,1,2,1,1,0,0,0,0,0.0D0,0.0D0,0.5D0,.33333333333333D0,", Lost,
          "ERROR: Entity #1 (type 128): its knots decrease (0.5, then 0.333333): the edges and faces on it are lost" },
        { "iges/OCC8842_cylinder_Ideas.igs", "126,1,1,0,0,1,0,0.0D0,0.0D0,1.0D0,1.0D0,1.0D0,1.0D0,25.0D0,",
          "126,1,1,0,0,1,0,0.0D0,0.8D0,0.2D0,1.0D0,1.0D0,1.0D0,25.0D0,", Lost,
          "ERROR: Entity #11 (type 126): its knots decrease (0.8, then 0.2): the edges and faces on it are lost" },
        // A corner of the box, the point of its vertex 11.
        { "xt/native-rgb-box.x_t", "29 19 19 0 11 20 18 0.04 0 0.02", "29 19 19 0 11 20 18 1e300 0 0.02", Lost,
          "ERROR: XT node 19 (POINT): its pvec 1e+300 is beyond any model's size: the edges and faces on it are lost" },
        // A vertex's point; a plane's origin; the origin of the part's
        // placement. The point is told by what it places, naming it: the
        // length unit is the representation's, a metre (1e14 m is beyond
        // any model's size) or a millimetre (1e14 mm is not).
        { "step/R_0603_1608Metric.step", "#23 = CARTESIAN_POINT('',(-0.8,", "#23 = CARTESIAN_POINT('',(1.E300,", NoMore,
          "ERROR: R_0603_1608Metric: Entity #23 (CARTESIAN_POINT): its coordinate 1e+300 is beyond any model's size: the edges and faces on "
          "it are lost" },
        { "step/R_0603_1608Metric.step", "#54 = CARTESIAN_POINT('',(-0.8,", "#54 = CARTESIAN_POINT('',(-1.E300,", Lost,
          "ERROR: R_0603_1608Metric: Entity #54 (CARTESIAN_POINT): its coordinate -1e+300 is beyond any model's size: the edges and faces on "
          "it are lost" },
        { "step/R_0603_1608Metric.step", "#23 = CARTESIAN_POINT('',(-0.8,", "#23 = CARTESIAN_POINT('',(1.E14,", NoMore,
          "ERROR: R_0603_1608Metric: Entity #23 (CARTESIAN_POINT): its coordinate 1e+14 is beyond any model's size: the edges and faces on "
          "it are lost",
          "SI_UNIT(.MILLI.,.METRE.)", "SI_UNIT($,.METRE.)" },
        { "step/R_0603_1608Metric.step", "#23 = CARTESIAN_POINT('',(-0.8,", "#23 = CARTESIAN_POINT('',(1.E14,", Sane, nullptr },
        { "step/R_0603_1608Metric.step", "#12 = CARTESIAN_POINT('',(0.,", "#12 = CARTESIAN_POINT('',(1.E9,", Sane, nullptr },
        // A pole of a face's B-spline surface.
        { "step/bspline_solid_323_faces.stp", "#269 = CARTESIAN_POINT('',(-44.54491713325,", "#269 = CARTESIAN_POINT('',(-1.E300,", Lost,
          "ERROR: Open CASCADE STEP translator 7.6 1: Entity #269 (CARTESIAN_POINT): its coordinate -1e+300 is beyond any model's size: the "
          "edges and faces on it are lost" },
        // A knot of a face's B-spline surface: a parameter, bound unscaled.
        { "step/bspline_solid_323_faces.stp",
          "(#95,#96,#97,#98,#99,#100,#101\n)),.UNSPECIFIED.,.F.,.F.,.F.) B_SPLINE_SURFACE_WITH_KNOTS((3,3),(7,7),(\n    0.,",
          "(#95,#96,#97,#98,#99,#100,#101\n)),.UNSPECIFIED.,.F.,.F.,.F.) B_SPLINE_SURFACE_WITH_KNOTS((3,3),(7,7),(\n    -1.E300,", Lost,
          "ERROR: Open CASCADE STEP translator 7.6 1: Entity #80 (B_SPLINE_SURFACE_WITH_KNOTS): its knot -1e+300 is beyond any model's "
          "size: the edges and faces on it are lost" },
        // A weight of that surface; a knot of a curve of an edge, a weight
        // of a rational one. The curve knot was told by nothing but the
        // writer's unmeshed faces, the weights by nothing at all.
        { "step/bspline_solid_323_faces.stp", "RATIONAL_B_SPLINE_SURFACE((\n    (1.,1.,1.,1.,1.,1.,1.)\n    ,(0.707106860776,",
          "RATIONAL_B_SPLINE_SURFACE((\n    (1.,1.,1.,1.,1.,1.,1.)\n    ,(1.E300,", Lost,
          "ERROR: Open CASCADE STEP translator 7.6 1: Entity #80 (RATIONAL_B_SPLINE_SURFACE): its weight 1e+300 is beyond any model's "
          "size: the edges and faces on it are lost" },
        { "step/bspline_solid_323_faces.stp",
          "#60 = B_SPLINE_CURVE_WITH_KNOTS('',6,(#61,#62,#63,#64,#65,#66,#67),\n  .UNSPECIFIED.,.F.,.F.,(7,7),(-2.039460373404E-14,",
          "#60 = B_SPLINE_CURVE_WITH_KNOTS('',6,(#61,#62,#63,#64,#65,#66,#67),\n  .UNSPECIFIED.,.F.,.F.,(7,7),(-1.E300,", Lost,
          "ERROR: Open CASCADE STEP translator 7.6 1: Entity #60 (B_SPLINE_CURVE_WITH_KNOTS): its knot -1e+300 is beyond any model's "
          "size: the edges and faces on it are lost" },
        { "step/bspline_solid_323_faces.stp",
          "#60 = B_SPLINE_CURVE_WITH_KNOTS('',6,(#61,#62,#63,#64,#65,#66,#67),\n  .UNSPECIFIED.,.F.,.F.,(7,7),(-2.039460373404E-14,1.5707963071),",
          "#60 = B_SPLINE_CURVE_WITH_KNOTS('',6,(#61,#62,#63,#64,#65,#66,#67),\n  .UNSPECIFIED.,.F.,.F.,(7,7),(1.5707963071,-2.039460373404E-14),",
          Lost,
          "ERROR: Open CASCADE STEP translator 7.6 1: Entity #60 (B_SPLINE_CURVE_WITH_KNOTS): its knots decrease (1.5708, then "
          "-2.03946e-14): the edges and faces on it are lost" },
        { "step/bspline_solid_323_faces.stp",
          ",.PIECEWISE_BEZIER_KNOTS.) CURVE() GEOMETRIC_REPRESENTATION_ITEM() \nRATIONAL_B_SPLINE_CURVE((1.,0.675590264214,1.)) "
          "REPRESENTATION_ITEM('') \n  );\n#510 =",
          ",.PIECEWISE_BEZIER_KNOTS.) CURVE() GEOMETRIC_REPRESENTATION_ITEM() \nRATIONAL_B_SPLINE_CURVE((1.,1.E300,1.)) "
          "REPRESENTATION_ITEM('') \n  );\n#510 =",
          Lost,
          "ERROR: Open CASCADE STEP translator 7.6 1: Entity #509 (RATIONAL_B_SPLINE_CURVE): its weight 1e+300 is beyond any model's "
          "size: the edges and faces on it are lost" },
        // The IGES cylinder written by our own writers as XT and SAT: its
        // rational B-spline surface and the B-spline curves of its edges.
        // A knot or weight of 1e300, or knots that decrease, were read into
        // a misshapen surface (a knot of one end, unannounced), refused as
        // an internal failure naming nothing, or forced into order.
        { "iges/OCC8842_cylinder_Ideas.igs", "128 7 13 -0.33333333333329995", "128 7 13 -1e300", Lost,
          "ERROR: XT node 6 (B_SURFACE): its knot -1e+300 is beyond any model's size: the edges and faces on it are lost", nullptr, nullptr,
          ".x_t" },
        { "iges/OCC8842_cylinder_Ideas.igs", "128 7 13 -0.33333333333329995 0 0.33333333333333",
          "128 7 13 -0.33333333333329995 0.5 0.33333333333333", Lost,
          "ERROR: XT node 6 (B_SURFACE): its knots decrease (0.5, then 0.333333): the edges and faces on it are lost", nullptr, nullptr,
          ".x_t" },
        { "iges/OCC8842_cylinder_Ideas.igs", "0 -0.15 -0.05 2 0", "0 -0.15 -0.05 1e300 0", Lost,
          "ERROR: XT node 6 (B_SURFACE): its weight 1e+300 is beyond any model's size: the edges and faces on it are lost", nullptr, nullptr,
          ".x_t" },
        { "iges/OCC8842_cylinder_Ideas.igs", "128 2 61 0 1", "128 2 61 -1e300 1", Lost,
          "ERROR: XT node 56 (B_CURVE): its knot -1e+300 is beyond any model's size: the edges and faces on it are lost", nullptr, nullptr,
          ".x_t" },
        { "iges/OCC8842_cylinder_Ideas.igs", "128 2 61 0 1", "128 2 61 1 0", Lost,
          "ERROR: XT node 56 (B_CURVE): its knots decrease (1, then 0): the edges and faces on it are lost", nullptr, nullptr, ".x_t" },
        { "iges/OCC8842_cylinder_Ideas.igs", "0 2 0.33333333333332998 2 0.66666666666666996 2 1 2 1.3333333333333 2",
          "-1e300 2 0.33333333333332998 2 0.66666666666666996 2 1 2 1.3333333333333 2", Lost,
          "WARNING: ACIS record 4 (spline-surface): its knot -1e+300 is beyond any model's size; the record is skipped", nullptr, nullptr,
          ".sat" },
        { "iges/OCC8842_cylinder_Ideas.igs", "0 2 0.33333333333332998 2 0.66666666666666996 2 1 2 1.3333333333333 2",
          "0 2 0.7 2 0.66666666666666996 2 1 2 1.3333333333333 2", Lost,
          "WARNING: ACIS record 4 (spline-surface): its knots decrease (0.7, then 0.666667); the record is skipped", nullptr, nullptr,
          ".sat" },
        { "iges/OCC8842_cylinder_Ideas.igs", "0 -75 -25 2 \n        -25 -75 -25 1", "0 -75 -25 1e300 \n        -25 -75 -25 1", Lost,
          "WARNING: ACIS record 4 (spline-surface): its weight 1e+300 is beyond any model's size; the record is skipped", nullptr, nullptr,
          ".sat" },
        { "iges/OCC8842_cylinder_Ideas.igs", "25 -75 -43.301270189222002 0.5", "25 -75 -43.301270189222002 1e300", Open,
          "ERROR: ACIS record 10 (intcurve-curve): The ACIS exactcur: its weight 1e+300 is beyond any model's size: the edges and faces on it are lost", nullptr, nullptr,
          ".sat" },
        { "iges/OCC8842_cylinder_Ideas.igs", "4 \n        0 2 0.33333333333332998 2 0.66666666666666996 2 1 2 \n        25 -75 0 1",
          "4 \n        0 2 0.7 2 0.66666666666666996 2 1 2 \n        25 -75 0 1", Open,
          "ERROR: ACIS record 10 (intcurve-curve): The ACIS exactcur: its knots decrease (0.7, then 0.666667): the edges and faces on it are lost", nullptr, nullptr, ".sat" },
        // The curve of the closed edge round one end of that cylinder, its
        // record skipped as it is read: a circle there with its centre at
        // 1e300 (the written curve kept, unnamed, as record 300), or the
        // written curve with a control point of no number. The edge was
        // taken for a degenerate one, told by nothing but the writer's
        // unmeshed face.
        { "iges/OCC8842_cylinder_Ideas.igs", "-10 intcurve-curve $-1 -1 $-1 forward { exactcur full nurbs 2 periodic 4 ",
          "-10 ellipse-curve $-1 -1 $-1 0 1e300 0 0 1 0 25 0 0 1 I I #\n-300 intcurve-curve $-1 -1 $-1 forward { exactcur full nurbs 2 periodic 4 ",
          Open, THE_LOST_CLOSED_CURVE, nullptr, nullptr, ".sat" },
        { "iges/OCC8842_cylinder_Ideas.igs", "-12.5 -75 -21.650635094611001 1 \n", "-12.5 nan -21.650635094611001 1 \n", Open,
          THE_LOST_CLOSED_CURVE, nullptr, nullptr, ".sat" },
        // A corner of three faces of the box; the first facet's first
        // vertex; the first of four points of the resistor's first pin.
        { "obj/box.obj", "\nv -0.5 -0.5 0.5\n", "\nv 1e300 -0.5 0.5\n", Lost,
          "ERROR: OBJ: the vertex on line 11: its coordinate 1e+300 is beyond any model's size: the faces on it are lost (3 face(s), on 1 "
          "vertex statement(s) of such values)" },
        { "obj/box.obj", "\nv -0.5 -0.5 0.5\n", "\nv 1e6 -0.5 0.5\n", Sane, nullptr },
        // No number, or one too large to hold, costs the same faces.
        { "obj/box.obj", "\nv -0.5 -0.5 0.5\n", "\nv nan -0.5 0.5\n", Lost, "ERROR: OBJ: 3 face(s) using coordinates that are not finite were left out" },
        { "obj/box.obj", "\nv -0.5 -0.5 0.5\n", "\nv 1e400 -0.5 0.5\n", Lost, "ERROR: OBJ: 3 face(s) using coordinates too large to hold were left out" },
        { "stl/Spider_ascii.stl", "-0.187306\n    outer loop\n      vertex 0.907128 ", "-0.187306\n    outer loop\n      vertex -1e300 ", Lost,
          "ERROR: STL: the vertex of facet 1 of solid 1 'NoName_1' (ASCII): its coordinate -1e+300 is beyond any model's size: the faces on "
          "it are lost (1 facet(s) left out)" },
        { "stl/Spider_ascii.stl", "-0.187306\n    outer loop\n      vertex 0.907128 ", "-0.187306\n    outer loop\n      vertex -1e6 ", Sane, nullptr },
        { "stl/Spider_ascii.stl", "-0.187306\n    outer loop\n      vertex 0.907128 ", "-0.187306\n    outer loop\n      vertex nan ", Lost,
          "ERROR: STL: 1 facet(s) with coordinates that are not finite were left out" },
        { "vrml/R_0603_1608Metric.wrl", "point [-0.315 -0.157 0.018,-0.315 -0.157 0.159,", "point [-0.315 -0.157 1e300,-0.315 -0.157 0.159,", Lost,
          "ERROR: VRML: point 0 of IndexedFaceSet number 1 of the scene: its coordinate 1e+300 is beyond any model's size: the faces on it are "
          "lost (1 of its 2 faces left out)" },
        { "vrml/R_0603_1608Metric.wrl", "point [-0.315 -0.157 0.018,-0.315 -0.157 0.159,", "point [-0.315 -0.157 1e6,-0.315 -0.157 0.159,", Sane, nullptr },
        // The floor of the Collada scene, in centimetres; the first of the
        // FBX cubes.
        { "dae/COLLADA.dae", "count=\"12\">-400 0 -200 400", "count=\"12\">-1e30 0 -200 400", Lost,
          "ERROR: FBX: mesh \"floor\": its control point coordinate in millimetres -1e+31 is beyond any model's size; the shape is left out" },
        { "dae/COLLADA.dae", "count=\"12\">-400 0 -200 400", "count=\"12\">-1e6 0 -200 400", Sane, nullptr },
        { "fbx/cubes_with_names.fbx", "Geometry: 2358377979296, \"Geometry::\", \"Mesh\" {\n\t\tVertices: *24 {\n\t\t\ta: -0.5,",
          "Geometry: 2358377979296, \"Geometry::\", \"Mesh\" {\n\t\tVertices: *24 {\n\t\t\ta: -1e300,", Lost,
          "ERROR: FBX: mesh \"\": its control point coordinate in millimetres -1e+302 is beyond any model's size; the shape is left out" },
        { "fbx/cubes_with_names.fbx", "Geometry: 2358377979296, \"Geometry::\", \"Mesh\" {\n\t\tVertices: *24 {\n\t\t\ta: -0.5,",
          "Geometry: 2358377979296, \"Geometry::\", \"Mesh\" {\n\t\tVertices: *24 {\n\t\t\ta: -1e6,", Sane, nullptr },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (std::string (aCase.mySource) + ": " + aCase.myNew + (aCase.myNew2 ? std::string (", ") + aCase.myNew2 : std::string()));
        QString aSource = TornavellTest::DataPath (QLatin1String (aCase.mySource));
        if (aCase.myVia) {
            const QString               aWritten = QStringLiteral ("written") + QLatin1String (aCase.myVia);
            const TornavellTest::Result aWrite   = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, aWritten);
            ASSERT_EQ (0, aWrite.myStatus) << aWrite.myErr.toStdString();
            aSource = aDir.path() + QLatin1Char ('/') + aWritten;
        }
        const bool       isXt   = aSource.endsWith (QStringLiteral (".x_t"));
        const QByteArray aText  = isXt ? BRepReaders_ReasonsTest_Unwrapped (TornavellTest::ReadBytes (aSource)) : TornavellTest::ReadBytes (aSource);
        const bool       isIges = aSource.endsWith (QStringLiteral (".igs"));
        ASSERT_EQ (aText.count (aCase.myOld), 1);
        QByteArray aDamaged = isIges ? BRepReaders_ReasonsTest_ReplaceInColumns (aText, aCase.myOld, aCase.myNew)
                                     : QByteArray (aText).replace (aCase.myOld, aCase.myNew);
        ASSERT_FALSE (aDamaged.isEmpty());
        if (aCase.myOld2) {
            ASSERT_EQ (aDamaged.count (aCase.myOld2), 1);
            aDamaged.replace (aCase.myOld2, aCase.myNew2);
        }
        const QString anExtension = aSource.mid (aSource.lastIndexOf (QLatin1Char ('.')));
        const TornavellTest::Result aWhole =
            TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("whole-out.stl"));
        ASSERT_EQ (0, aWhole.myStatus) << aWhole.myErr.toStdString();
        const TornavellTest::Result aResult = TornavellTest::ConvertBytes (aUser.Environment(), aDir.path(), QStringLiteral ("damaged") + anExtension,
                                                                           aDamaged, QStringLiteral ("damaged-out.stl"));
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        const Handle (Poly_Triangulation) aWholeMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/whole-out.stl")).toLocal8Bit().constData());
        const Handle (Poly_Triangulation) aMesh = RWStl::ReadFile ((aDir.path() + QStringLiteral ("/damaged-out.stl")).toLocal8Bit().constData());
        ASSERT_FALSE (aWholeMesh.IsNull());
        ASSERT_FALSE (aMesh.IsNull()) << aConsole;
        EXPECT_GT (aMesh->NbTriangles(), 0) << aConsole;
        const bool isLossy = aCase.myTold == Lost || aCase.myTold == NoMore || aCase.myTold == Open;
        EXPECT_EQ (isLossy ? 3 : 0, aResult.myStatus) << aConsole;
        EXPECT_EQ (isLossy, aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << aConsole;
        if (aCase.myTold == Sane) {
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("beyond any model's size"))) << aConsole;
        } else {
            EXPECT_EQ (1, aResult.myErr.count (QLatin1String (aCase.myMessage))) << aConsole;
        }
        if (aCase.myTold == Whole) {
            EXPECT_EQ (aMesh->NbTriangles(), aWholeMesh->NbTriangles()) << aConsole;
        } else if (aCase.myTold == Lost) {
            EXPECT_LT (aMesh->NbTriangles(), aWholeMesh->NbTriangles()) << aConsole;
        } else if (aCase.myTold == NoMore) {
            EXPECT_LE (aMesh->NbTriangles(), aWholeMesh->NbTriangles()) << aConsole;
        }
    }
}
