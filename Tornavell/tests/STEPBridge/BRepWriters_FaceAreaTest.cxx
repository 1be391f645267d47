// Trimmed B-spline faces through every B-rep writer, face by face: the area
// of each face as the file is read back against the same face of the
// converter's .brep output. The kernel reads .brep and IGES itself; XT, JT
// and SAT come back through the converter's readers into a .brep file. A
// face whose area a writer changes is named with its change, and only such
// a face may differ: within the strip its edges sweep moving by their
// tolerances (each edge's length times its tolerance, measured here) it is
// a WARNING, the face kept to its tolerances; beyond it lost content, an
// ERROR, and the run ends with status 3.

#include <BRepWriters_Rhino.hxx>
#include <TornavellTest.hxx>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <STEPControl_Reader.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax1.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ2d.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <GProp_GProps.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

//! One written format of one source file.
struct BRepWriters_FaceRow
{
    const char*              mySource;   //!< under the shared test data
    const char*              myWriter;   //!< the written extension
    std::vector<int>         myKept;     //!< 0-based indices in the .brep output of the faces allowed to differ
    std::vector<std::string> myErrors; //!< what the converter then says of them
    bool                     myIsLoss = false; //!< a named face changes beyond its edges' tolerances
};

void PrintTo (const BRepWriters_FaceRow& theRow, std::ostream* theStream)
{
    *theStream << theRow.mySource << " as " << theRow.myWriter;
}

//! The start of the SAT writer's warning of a face changed within its
//! edges' tolerances; theBody is the body of the file (each placement of a
//! part is one) holding the face.
std::string BRepWriters_SatWarning (int theFace, const char* thePart, const char* theTolerance, int theBody = 1)
{
    return std::string ("WARNING: SAT writer: face ") + std::to_string (theFace) + " of body " + std::to_string (theBody) + " of \"" + thePart
         + "\": its edges lie up to " + theTolerance + " off its surface";
}

//! The start of a writer's warning of a face whose vertices lie off its
//! edges' ends within their tolerances.
std::string BRepWriters_EndsWarning (const char* theWriter, int theFace, const char* thePart, const char* theGap)
{
    return std::string ("WARNING: ") + theWriter + " writer: face " + std::to_string (theFace) + " of body 1 of " + thePart
         + ": its edges end up to " + theGap + " off their vertices";
}

//! The faces of bearing.iges the SAT writer names: its reader ends their
//! edges at vertices lying farther off the curves' ends than the written
//! pcurves deviate from the curves. XT and JT write the edges of these tiny
//! faces by their face-side curves alone, and name none.
const std::vector<int> THE_BRepWriters_BearingNamed = { 18, 185, 192 };

//! How far the amount an error gives may lie from the change measured
//! here: the writer reads each body back as the file gives it, so the
//! amount is the change, but for the three digits it is given with.
constexpr double THE_BRepWriters_AmountFactor = 1.1;

const BRepWriters_FaceRow THE_BRepWriters_FaceRows[] = {
    // A face on a closed B-spline with a seam and a slit along it: XT and
    // JT readers projecting its edges put both sides of the slit on one
    // side of the seam and split the face. 31 faces have edges up to 0.2 mm
    // off their surfaces: IGES readers projecting them bound other faces.
    // A sphere whose edges lie 6e-5 off it: projected one by one, they land
    // in other periods of the sphere and bound a quarter less, but SAT's
    // reader bounds it as it was (1.2e-7 off): a warning, not a loss.
    { "brep/Ball.brep", "sat", {}, {} },
    { "3dm/v5_teacup.3dm", "igs", {}, {} },
    { "3dm/v5_teacup.3dm", "x_t", {}, {} },
    { "3dm/v5_teacup.3dm", "x_b", {}, {} },
    { "3dm/v5_teacup.3dm", "jt", {}, {} },
    // A plane whose edges lie up to 0.0057 mm off it: SAT bounds a face on
    // an analytic surface by its edges alone, within their tolerance.
    { "3dm/v5_teacup.3dm", "sat", { 127 }, { BRepWriters_SatWarning (26, "v5_teacup", "0.0057", 4) } },
    { "3dm/v2_my_trimmed_surface.3dm", "igs", {}, {} },
    { "3dm/v2_my_trimmed_surface.3dm", "x_t", {}, {} },
    { "3dm/v2_my_trimmed_surface.3dm", "sat", {}, {} },
    { "3dm/v7_my_brep.3dm", "igs", {}, {} },
    { "3dm/v7_my_brep.3dm", "x_t", {}, {} },
    { "3dm/v7_my_brep.3dm", "sat", {}, {} },
    // Cylinders, spheres, cones and B-splines with edges up to 1.6e-3 mm
    // off them: their parameter-space curves are written, on the cones over
    // surfaces of revolution, which IGES readers parametrise alike.
    { "step/bspline_solid_323_faces.stp", "igs", {}, {} },
    // The same solid as the kernel keeps it: its cones are trimmed surfaces.
    { "brep/Bottom.brep", "igs", {}, {} },
    // A vertex placed by a neighbouring edge 7.4e-7 mm inside the end of
    // another edge's curve: readers end that edge at the vertex, and the
    // face's loop no longer closes; the area changes within the edges'
    // tolerance.
    { "brep/Bottom.brep", "x_t", { 308 }, { BRepWriters_EndsWarning ("XT", 309, "an unnamed part", "7.44e-07") } },
    { "brep/Bottom.brep", "jt", { 308 }, { BRepWriters_EndsWarning ("JT", 309, "an unnamed part", "7.44e-07") } },
    { "brep/Bottom.brep", "sat", { 308 }, { BRepWriters_EndsWarning ("SAT", 309, "an unnamed part", "7.44e-07") } },
    { "step/bspline_solid_323_faces.stp", "x_t", {}, {} },
    { "step/bspline_solid_323_faces.stp", "sat", { 101, 102, 105, 106, 109, 110, 113, 114, 285, 313 },
      { BRepWriters_SatWarning (102, "Open CASCADE STEP translator 7.6 1", "0.00159"),
        BRepWriters_SatWarning (314, "Open CASCADE STEP translator 7.6 1", "0.00305") } },
    // Tiny corner faces through B-spline poles, and tiny faces whose
    // vertices lie nanometres off their edges' ends: XT readers projecting
    // the edges lost a sliver of each, up to 4e-5 of its area. The faces
    // with vertices off their edges' ends or edges off their surfaces are
    // written with their own curves only and read back within 1e-6 here.
    { "iges/bearing.iges", "x_t", {}, {} },
    { "iges/bearing.iges", "jt", {}, {} },
    // IGES readers end each edge at its vertices too: such faces carry
    // their parameter-space curves and none is named.
    { "iges/bearing.iges", "igs", {}, {} },
    // SAT gives no edge tolerances: the reader keeps the written pcurves and
    // edge ranges where they reach the vertices, instead of ending edges at
    // their vertices and fitting pcurves again, which moved 20 faces. Three
    // faces have vertices farther off than that.
    { "iges/bearing.iges", "sat", THE_BRepWriters_BearingNamed,
      { BRepWriters_EndsWarning ("SAT", 19, "an unnamed part", "3.58e-06"), BRepWriters_EndsWarning ("SAT", 186, "an unnamed part", "9.65e-07")
            + ", where readers end them; its area changes by 0.000361 %",
        BRepWriters_EndsWarning ("SAT", 193, "an unnamed part", "3e-07") } },
};

const BRepWriters_FaceRow THE_BRepWriters_SlowFaceRows[] = {
    { "3dm/v5_example_file.3dm", "igs", {}, {} },
    { "3dm/v5_example_file.3dm", "x_t", {}, {} },
    { "3dm/v5_example_file.3dm", "jt", {}, {} },
    { "3dm/v5_example_file.3dm", "sat", { 1197 }, { BRepWriters_SatWarning (10, "v5_example_file", "0.000237", 10) } },
};

//! A face's area and where it lies.
struct BRepWriters_FaceFigure
{
    double myArea;
    gp_Pnt myCentre; //!< of its tight box
    double myStrip;  //!< the area its edges sweep within their tolerances
};

//! The faces in order. The kernel's default integration is off by up to
//! 1.4e-3 on a rational cylinder whose written knots part a double knot by
//! 1e-15: the faces are integrated to 1e-9 instead.
std::vector<BRepWriters_FaceFigure> BRepWriters_Faces (const TopoDS_Shape& theShape)
{
    std::vector<BRepWriters_FaceFigure> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (anExp.Current(), aProps, 1e-9);
        Bnd_Box aBox;
        BRepBndLib::AddOptimal (anExp.Current(), aBox, false, false);
        double aStrip = 0.;
        for (TopExp_Explorer anEdge (anExp.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
            GProp_GProps aLength;
            BRepGProp::LinearProperties (anEdge.Current(), aLength);
            aStrip += aLength.Mass() * BRep_Tool::Tolerance (TopoDS::Edge (anEdge.Current()));
        }
        aFaces.push_back ({ aProps.Mass(), aBox.IsVoid() ? gp_Pnt() : gp_Pnt ((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) / 2.), aStrip });
    }
    return aFaces;
}

//! For each face of theReference, the face of theRead at its place: XT
//! writes the faces of a body shell by shell, in another order. -1 where
//! none is left.
std::vector<int> BRepWriters_Match (const std::vector<BRepWriters_FaceFigure>& theReference, const std::vector<BRepWriters_FaceFigure>& theRead)
{
    std::vector<int>  aMatch (theReference.size(), -1);
    std::vector<bool> isTaken (theRead.size(), false);
    for (size_t i = 0; i < theReference.size(); ++i) {
        double aBest = -1.;
        for (size_t j = 0; j < theRead.size(); ++j) {
            if (isTaken[j]) {
                continue;
            }
            // Faces at one place (the halves of a cylinder) by their areas.
            const double aDistance = theReference[i].myCentre.Distance (theRead[j].myCentre)
                                   + 1e-3 * std::abs (theReference[i].myArea - theRead[j].myArea);
            if (aBest < 0. || aDistance < aBest) {
                aBest     = aDistance;
                aMatch[i] = static_cast<int> (j);
            }
        }
        if (aMatch[i] >= 0) {
            isTaken[static_cast<size_t> (aMatch[i])] = true;
        }
    }
    return aMatch;
}

TopoDS_Shape BRepWriters_ReadBRep (const QString& thePath)
{
    TopoDS_Shape aShape;
    BRep_Builder aBuilder;
    if (!BRepTools::Read (aShape, thePath.toLocal8Bit().constData(), aBuilder)) {
        aShape.Nullify();
    }
    return aShape;
}

TopoDS_Shape BRepWriters_ReadIges (const QString& thePath)
{
    IGESCAFControl_Reader aReader;
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || aReader.TransferRoots() == 0) {
        return TopoDS_Shape();
    }
    return aReader.OneShape();
}

//! Runs the converter; its status and console text.
int BRepWriters_Run (const QStringList& theArgs, const QString& theDir, std::string& theText)
{
    TornavellTest::User         aUser;
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), theArgs, aUser.Environment(), theDir);
    theText = (aResult.myOut + aResult.myErr).toStdString();
    return aResult.myStatus;
}

class BRepWriters_FaceAreaTest : public testing::TestWithParam<BRepWriters_FaceRow>
{
};

std::string BRepWriters_FaceRowName (const testing::TestParamInfo<BRepWriters_FaceRow>& theInfo)
{
    std::string aName = QFileInfo (QString::fromLatin1 (theInfo.param.mySource)).completeBaseName().toStdString() + "_"
                      + theInfo.param.myWriter;
    for (char& aChar : aName) {
        if (!std::isalnum (static_cast<unsigned char> (aChar))) {
            aChar = '_';
        }
    }
    return aName;
}

TEST_P (BRepWriters_FaceAreaTest, EveryFaceKeepsItsArea)
{
    const BRepWriters_FaceRow& aRow = GetParam();
    QTemporaryDir              aDir;
    const QString              aSource = TornavellTest::DataPath (QString::fromLatin1 (aRow.mySource));
    const QString              aBRep   = aDir.path() + QStringLiteral ("/out.brep");
    const QString              anOut   = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aRow.myWriter);
    std::string                aText;
    // A face changed beyond its tolerances is lost content: the run says so
    // and ends with 3.
    const int anExpected = aRow.myIsLoss ? 3 : 0;
    ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aBRep, anOut }, aDir.path(), aText), anExpected)
        << aText;
    if (anExpected == 3) {
        EXPECT_NE (aText.find ("Done, with losses"), std::string::npos) << aText;
    }
    for (const std::string& anError : aRow.myErrors) {
        EXPECT_NE (aText.find (anError), std::string::npos) << aText;
    }
    // A face whose area changes is named with its change, at ERROR beyond
    // its tolerances, else at WARNING saying so; none is that keeps its
    // area (a warning may say that a face could read back otherwise).
    size_t              aNbNamed = 0;
    std::vector<double> anAmounts; //!< the changes the messages give
    for (size_t anAt = aText.find (" writer: face "); anAt != std::string::npos; anAt = aText.find (" writer: face ", anAt + 1)) {
        const size_t      aStart   = aText.rfind ('\n', anAt) == std::string::npos ? 0 : aText.rfind ('\n', anAt) + 1;
        const std::string aLine    = aText.substr (aStart, aText.find ('\n', anAt) - aStart);
        const std::string aMarker  = "its area changes by ";
        const size_t      anAmount = aLine.find (aMarker);
        const bool        isError  = aLine.find ("ERROR: ") != std::string::npos;
        if (anAmount == std::string::npos) {
            EXPECT_FALSE (isError) << aLine;
            continue;
        }
        EXPECT_EQ (isError, aLine.find (", within its edges' tolerance") == std::string::npos) << aLine;
        ++aNbNamed;
        anAmounts.push_back (std::stod (aLine.substr (anAmount + aMarker.size())) / 100.);
    }
    EXPECT_EQ (aNbNamed, aRow.myKept.size()) << aText;

    TopoDS_Shape aRead;
    if (QFileInfo (anOut).suffix() == QStringLiteral ("igs")) {
        aRead = BRepWriters_ReadIges (anOut);
    } else {
        const QString aBack = aDir.path() + QStringLiteral ("/back.brep");
        std::string   aBackText;
        ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), anOut, QStringLiteral ("-e"), aBack }, aDir.path(), aBackText), 0) << aBackText;
        aRead = BRepWriters_ReadBRep (aBack);
    }
    const std::vector<BRepWriters_FaceFigure> aReference = BRepWriters_Faces (BRepWriters_ReadBRep (aBRep));
    const std::vector<BRepWriters_FaceFigure> aFaces     = BRepWriters_Faces (aRead);
    ASSERT_FALSE (aReference.empty());
    ASSERT_EQ (aFaces.size(), aReference.size()) << "faces read back";
    const std::vector<int> aMatch = BRepWriters_Match (aReference, aFaces);
    double                 aTotal = 0., aTotalBack = 0., aWorst = 0.;
    bool                   aBeyond = false; //!< a named face changes beyond its edges' tolerance strip
    std::vector<double>    aNamedChanges;
    for (size_t i = 0; i < aReference.size(); ++i) {
        const double anArea  = aFaces[static_cast<size_t> (aMatch[i])].myArea;
        const double aSigned = (anArea - aReference[i].myArea) / std::max (std::abs (aReference[i].myArea), 1e-12);
        const double aChange = std::abs (aSigned);
        aTotal += aReference[i].myArea;
        aTotalBack += anArea;
        if (std::find (aRow.myKept.begin(), aRow.myKept.end(), static_cast<int> (i)) != aRow.myKept.end()) {
            // A face named does change: the writer does not cry wolf.
            EXPECT_GT (aChange, 1e-6) << "face " << i << " is named but reads back as " << anArea << " for " << aReference[i].myArea;
            aNamedChanges.push_back (aSigned);
            aBeyond = aBeyond || std::abs (anArea - aReference[i].myArea) > aReference[i].myStrip;
            continue;
        }
        aWorst = std::max (aWorst, aChange);
        EXPECT_LE (aChange, 1e-6) << "face " << i << ": " << anArea << " for " << aReference[i].myArea;
    }
    // Lost content where, and only where, a face changes beyond what its
    // tolerances allow, as measured here.
    EXPECT_EQ (aBeyond, aRow.myIsLoss) << aText;
    // Each amount a message gives is how much a named face changes.
    for (const double anAmount : anAmounts) {
        const bool isFound = std::any_of (aNamedChanges.begin(), aNamedChanges.end(), [anAmount] (double theChange) {
            return theChange * anAmount > 0. && std::abs (theChange) <= THE_BRepWriters_AmountFactor * std::abs (anAmount)
                && std::abs (anAmount) <= THE_BRepWriters_AmountFactor * std::abs (theChange);
        });
        EXPECT_TRUE (isFound) << "no named face changes by " << anAmount << "\n" << aText;
    }
    std::printf ("%-36s %-4s total %.3e, worst face %.3e\n", aRow.mySource, aRow.myWriter, (aTotalBack - aTotal) / aTotal, aWorst);
    for (size_t j = 0; j < std::max (anAmounts.size(), aNamedChanges.size()); ++j) {
        std::printf ("  named %.3e, read back %.3e\n", j < anAmounts.size() ? anAmounts[j] : 0., j < aNamedChanges.size() ? aNamedChanges[j] : 0.);
    }
    std::fflush (stdout);
}

// A face the SAT writer names: the warning says how much its area changes
// (within its edges' tolerance: status 0), and it does change by that.
TEST (BRepWriters_FaceAreaTest, NamedPlaneChangesAsTheErrorSays)
{
    QTemporaryDir aDir;
    const QString aBRep = aDir.path() + QStringLiteral ("/out.brep");
    const QString aSat  = aDir.path() + QStringLiteral ("/out.sat");
    const QString aBack = aDir.path() + QStringLiteral ("/back.brep");
    std::string   aText, aBackText;
    ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("3dm/v5_teacup.3dm")), QStringLiteral ("-e"),
                                  aBRep, aSat },
                                aDir.path(), aText),
               0)
        << aText;
    ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), aSat, QStringLiteral ("-e"), aBack }, aDir.path(), aBackText), 0) << aBackText;
    // The SAT writer's words, not those of the 3dm reader before it.
    const std::string aMarker = "its area changes by ";
    const size_t      aLine   = aText.find ("SAT writer: face ");
    ASSERT_NE (aLine, std::string::npos) << aText;
    const size_t anAt = aText.find (aMarker, aLine);
    ASSERT_NE (anAt, std::string::npos) << aText;
    const double        aSaid      = std::stod (aText.substr (anAt + aMarker.size())) / 100.;
    const std::vector<BRepWriters_FaceFigure> aReference = BRepWriters_Faces (BRepWriters_ReadBRep (aBRep));
    const std::vector<BRepWriters_FaceFigure> aFaces     = BRepWriters_Faces (BRepWriters_ReadBRep (aBack));
    ASSERT_GT (aReference.size(), 127u);
    ASSERT_EQ (aFaces.size(), aReference.size());
    const double aChange = (aFaces[BRepWriters_Match (aReference, aFaces)[127]].myArea - aReference[127].myArea) / aReference[127].myArea;
    EXPECT_LT (aChange, -1e-4);
    EXPECT_NEAR (aChange, aSaid, 0.02 * std::abs (aChange));
}

// A face named for vertices off its edges' ends: the warning says how much
// its area changes (within its edges' tolerance: status 0), and it does
// change by that, through each reader.
TEST (BRepWriters_FaceAreaTest, FaceWithOffEndsChangesAsTheErrorSays)
{
    for (const char* aWriter : { "x_t", "sat" }) {
        QTemporaryDir aDir;
        const QString aBRep = aDir.path() + QStringLiteral ("/out.brep");
        const QString anOut = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
        const QString aBack = aDir.path() + QStringLiteral ("/back.brep");
        std::string   aText, aBackText;
        ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("brep/Bottom.brep")), QStringLiteral ("-e"),
                                      aBRep, anOut },
                                    aDir.path(), aText),
                   0)
            << aText;
        ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), anOut, QStringLiteral ("-e"), aBack }, aDir.path(), aBackText), 0) << aBackText;
        const std::string aMarker = "its area changes by ";
        const size_t      anAt    = aText.find (aMarker);
        ASSERT_NE (anAt, std::string::npos) << aText;
        const double                              aSaid      = std::stod (aText.substr (anAt + aMarker.size())) / 100.;
        const std::vector<BRepWriters_FaceFigure> aReference = BRepWriters_Faces (BRepWriters_ReadBRep (aBRep));
        const std::vector<BRepWriters_FaceFigure> aFaces     = BRepWriters_Faces (BRepWriters_ReadBRep (aBack));
        ASSERT_GT (aReference.size(), 308u);
        ASSERT_EQ (aFaces.size(), aReference.size());
        const double aChange =
            (aFaces[static_cast<size_t> (BRepWriters_Match (aReference, aFaces)[308])].myArea - aReference[308].myArea) / aReference[308].myArea;
        EXPECT_LT (aChange, -1e-6) << aWriter;
        EXPECT_NEAR (aChange, aSaid, 0.02 * std::abs (aChange)) << aWriter;
    }
}

//! A loose face of OCCT's test data through one writer, and what the
//! writer then says of it.
struct BRepWriters_LooseFace
{
    const char* myFile;    //!< under the tests' data/BRepWriters
    const char* myWriter;  //!< the written extension
    const char* myName;    //!< the writer as its messages name it
    bool        isError;   //!< lost content (else a warning)
};

// OCCT's data/brep/bug28385_two_circ_face_gap.brep and face_with_gap_2.brep
// (LGPL-2.1 with the OCCT exception; the second without its mesh): a plane
// between two arcs whose vertices lie 1.6 off the arcs' ends, under
// tolerances of 2.6 and 3, and a B-spline face whose edges lie up to 0.72
// off it and end 2 off their vertices. What such a face bounds is not well
// defined: STEP, IGES, XT and JT wrote each without a word, and it read back
// 4 to 7 % off (through IGES with no area at all). Each writer tells it,
// and the face read back by the kernel does differ. (The second reaches the
// writers through a native file: the B-rep reader heals its loop.)
TEST (BRepWriters_FaceAreaTest, LooseFaceIsToldByEachWriter)
{
    const BRepWriters_LooseFace aCases[] = {
        { "bug28385_two_circ_face_gap.brep", "stp", "STEP", true }, { "bug28385_two_circ_face_gap.brep", "igs", "IGES", true },
        { "bug28385_two_circ_face_gap.brep", "x_t", "XT", true },   { "bug28385_two_circ_face_gap.brep", "jt", "JT", true },
        { "face_with_gap_2.brep", "stp", "STEP", false },           { "face_with_gap_2.brep", "igs", "IGES", false },
        { "face_with_gap_2.brep", "x_t", "XT", false },             { "face_with_gap_2.brep", "jt", "JT", false },
    };
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    for (const BRepWriters_LooseFace& aCase : aCases) {
        SCOPED_TRACE (std::string (aCase.myFile) + " as " + aCase.myWriter);
        const QString aSource = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                              + QStringLiteral ("/data/BRepWriters/") + QString::fromLatin1 (aCase.myFile);
        QTemporaryDir aDir;
        QString       anInput = aSource;
        if (!aCase.isError) {
            // The B-rep reader heals a face whose loop has gaps, which the
            // writers then write well: a native file brings it as it is.
            anInput = aDir.path() + QStringLiteral ("/face.xml");
            ASSERT_TRUE (BRepWriters::WriteNative (BRepWriters::ReadWithKernel (aSource), anInput));
        }
        const QString anOut = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aCase.myWriter);
        std::string   aText;
        EXPECT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOut }, aDir.path(), aText), aCase.isError ? 3 : 0)
            << aText;
        const std::string aSaid = std::string (aCase.isError ? "ERROR: " : "WARNING: ") + aCase.myName
                                + " writer: face 1 of body 1 of an unnamed part: "
                                + (aCase.isError ? "its edges end up to 1.57 off their vertices, where readers end them; its area changes by"
                                                 : "its edges lie up to 0.721 off its surface, beyond their tolerance");
        EXPECT_NE (aText.find (aSaid), std::string::npos) << aText;

        TopoDS_Shape aRead;
        if (QFileInfo (anOut).suffix() == QStringLiteral ("igs")) {
            aRead = BRepWriters_ReadIges (anOut);
        } else if (QFileInfo (anOut).suffix() == QStringLiteral ("stp")) {
            STEPControl_Reader aReader;
            if (aReader.ReadFile (anOut.toLocal8Bit().constData()) == IFSelect_RetDone && aReader.TransferRoots() > 0) {
                aRead = aReader.OneShape();
            }
        } else {
            const QString aBack = aDir.path() + QStringLiteral ("/back.brep");
            std::string   aBackText;
            ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), anOut, QStringLiteral ("-e"), aBack }, aDir.path(), aBackText), 0) << aBackText;
            aRead = BRepWriters_ReadBRep (aBack);
        }
        double anArea = 0.;
        for (const BRepWriters_FaceFigure& aFace : BRepWriters_Faces (aRead)) {
            anArea += aFace.myArea;
        }
        const std::vector<BRepWriters_FaceFigure> aSourceFaces = BRepWriters_Faces (BRepWriters_ReadBRep (aSource));
        ASSERT_EQ (aSourceFaces.size(), 1u);
        EXPECT_GT (std::abs (anArea - aSourceFaces.front().myArea), 1e-6 * aSourceFaces.front().myArea) << anArea << " for " << aSourceFaces.front().myArea;
    }
}

//! A periodic B-spline cylinder of radius 10 and height 20, its period 2 pi.
opencascade::handle<Geom_BSplineSurface> BRepWriters_PeriodicCylinder()
{
    const opencascade::handle<Geom_BSplineSurface> aSurface = GeomConvert::SurfaceToBSplineSurface (
        new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3(), 10.), 0., 2. * M_PI, 0., 20.));
    if (!aSurface->IsUPeriodic()) {
        aSurface->SetUPeriodic();
    }
    return aSurface;
}

//! A face of theSurface bounded by theEdges, its curves in space made.
TopoDS_Face BRepWriters_FaceOf (const opencascade::handle<Geom_Surface>& theSurface, const std::vector<TopoDS_Edge>& theEdges)
{
    BRepBuilderAPI_MakeWire aWire;
    for (const TopoDS_Edge& anEdge : theEdges) {
        aWire.Add (anEdge);
    }
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace (theSurface, aWire.Wire()).Face();
    BRepLib::BuildCurves3d (aFace);
    return aFace;
}

//! The patch [theU, theU + 1] x [5, 15] of the cylinder, its parameter-space
//! curves theShift along u.
TopoDS_Face BRepWriters_PeriodicPatch (double theU, double theShift)
{
    const opencascade::handle<Geom_BSplineSurface> aSurface = BRepWriters_PeriodicCylinder();
    const double   aU = theU + theShift;
    const gp_Pnt2d aCorners[4] = { gp_Pnt2d (aU, 5.), gp_Pnt2d (aU + 1., 5.), gp_Pnt2d (aU + 1., 15.), gp_Pnt2d (aU, 15.) };
    std::vector<TopoDS_Edge> anEdges;
    for (int i = 0; i < 4; ++i) {
        anEdges.push_back (BRepBuilderAPI_MakeEdge (GCE2d_MakeSegment (aCorners[i], aCorners[(i + 1) % 4]).Value(), aSurface).Edge());
    }
    return BRepWriters_FaceOf (aSurface, anEdges);
}

//! A round trim of radius 3 about (5, 5) on a B-spline patch bent out of
//! the plane [0, 10] x [0, 10], its edges theRanges of one periodic B-spline
//! circle.
TopoDS_Face BRepWriters_PeriodicTrim (const std::vector<std::pair<double, double>>& theRanges)
{
    const opencascade::handle<Geom_BSplineSurface> aSurface =
        GeomConvert::SurfaceToBSplineSurface (new Geom_RectangularTrimmedSurface (new Geom_Plane (gp_Ax3()), 0., 10., 0., 10.));
    aSurface->IncreaseDegree (2, 2);
    aSurface->SetPole (2, 2, gp_Pnt (5., 5., 3.));
    const opencascade::handle<Geom2d_BSplineCurve> aCircle =
        Geom2dConvert::CurveToBSplineCurve (new Geom2d_Circle (gp_Circ2d (gp_Ax2d (gp_Pnt2d (5., 5.), gp_Dir2d (1., 0.)), 3.)));
    std::vector<TopoDS_Edge> anEdges;
    for (const std::pair<double, double>& aRange : theRanges) {
        anEdges.push_back (BRepBuilderAPI_MakeEdge (aCircle, aSurface, aRange.first, aRange.second).Edge());
    }
    return BRepWriters_FaceOf (aSurface, anEdges);
}

//! A crafted face, and the same face as the kernel integrates it right.
struct BRepWriters_CraftedFace
{
    const char*                  myName;
    std::function<TopoDS_Face()> myFace;
    std::function<TopoDS_Face()> myReference;
};

const double THE_BRepWriters_TwoPi = 2. * M_PI;

const BRepWriters_CraftedFace THE_BRepWriters_CraftedFaces[] = {
    // Two periods below the surface's: the face one period up, which our
    // reader makes of it. The kernel's integration errs on the first by
    // 0.15 %, so the writer measures both in the first period.
    { "patch two periods down", [] { return BRepWriters_PeriodicPatch (-7., 0.); },
      [] { return BRepWriters_PeriodicPatch (-7., 2. * THE_BRepWriters_TwoPi); } },
    // Rhino's closed trims start anywhere on their circles: an edge across
    // the circle's start or past its end was cut at the period, and SAT, XT
    // and JT lost 12 to 18 % of such a face, silently.
    { "trim across the circle's start", [] { return BRepWriters_PeriodicTrim ({ { -1., 2. }, { 2., THE_BRepWriters_TwoPi - 1. } }); },
      [] { return BRepWriters_PeriodicTrim ({ { 0., THE_BRepWriters_TwoPi } }); } },
    { "trim past the circle's end", [] { return BRepWriters_PeriodicTrim ({ { 5., 8. }, { 8., 5. + THE_BRepWriters_TwoPi } }); },
      [] { return BRepWriters_PeriodicTrim ({ { 0., THE_BRepWriters_TwoPi } }); } },
    // One edge once round from 1: its range, read from text, is a period
    // and 4e-15 long, was taken for more than a period and cut at the
    // circle's end: XT and JT wrote it without a word, and it read back as
    // the whole patch (101.58 mm2 for 28.48).
    { "one edge round from off the circle's start", [] { return BRepWriters_PeriodicTrim ({ { 1., 1. + THE_BRepWriters_TwoPi } }); },
      [] { return BRepWriters_PeriodicTrim ({ { 0., THE_BRepWriters_TwoPi } }); } },
};

// Crafted trimmed B-spline faces through the converter into SAT, text and
// binary XT and JT and back: each keeps its area, and none is named.
TEST (BRepWriters_FaceAreaTest, CraftedPeriodicFacesAreKept)
{
    for (const BRepWriters_CraftedFace& aCase : THE_BRepWriters_CraftedFaces) {
        for (const char* aWriter : { "sat", "x_t", "x_b", "jt" }) {
            SCOPED_TRACE (std::string (aCase.myName) + " as " + aWriter);
            QTemporaryDir aDir;
            const QString aSource = aDir.path() + QStringLiteral ("/face.brep");
            const QString anOut   = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
            const QString aBack   = aDir.path() + QStringLiteral ("/back.brep");
            ASSERT_TRUE (BRepTools::Write (aCase.myFace(), aSource.toLocal8Bit().constData()));
            std::string aText, aBackText;
            ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), anOut }, aDir.path(), aText), 0) << aText;
            EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
            ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), anOut, QStringLiteral ("-e"), aBack }, aDir.path(), aBackText), 0) << aBackText;
            const std::vector<BRepWriters_FaceFigure> aFaces     = BRepWriters_Faces (BRepWriters_ReadBRep (aBack));
            const std::vector<BRepWriters_FaceFigure> aReference = BRepWriters_Faces (aCase.myReference());
            ASSERT_EQ (aFaces.size(), 1u);
            EXPECT_NEAR (aFaces.front().myArea, aReference.front().myArea, 1e-6 * aReference.front().myArea);
        }
    }
}

// Faces 6, 8, 10, 13 and 47 of the base of 3dmodels/Coil.3dshapes/
// Inductor_7.3x6.6mm.stp of github.com/sparkfun/SparkFun-KiCad-Libraries
// (CC-BY-4.0), as the converter reads it: faces on surfaces of linear
// extrusion of B-splines (the first trimmed), over which the kernel's
// integral is off by up to 9 % (face 6: 0.014103 mm2, where its B-spline
// conversion and a fine mesh of it measure 0.015401). Measured against that
// figure, the SAT writer told unchanged faces as lost (changes up to
// 0.026 %, status 3) and the 3dm writer warned of changes up to 9.2 %.
// Each writes them without a word, and each face reads back with the area
// of its B-spline conversion; rhino3dm reads the 3dm faces as valid.
TEST (BRepWriters_FaceAreaTest, FacesOnExtrusionsAreMeasuredAsTheyAre)
{
    const QByteArray aTests  = qgetenv ("VELTO_TESTS_DIR");
    const QString    aSource = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/data/BRepWriters/inductor_extrusion_faces.brep");
    std::vector<double> aReference;
    for (TopExp_Explorer anExp (BRepWriters_ReadBRep (aSource), TopAbs_FACE); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (BRepBuilderAPI_NurbsConvert (anExp.Current(), true).Shape(), aProps, 1e-9);
        aReference.push_back (aProps.Mass());
    }
    ASSERT_EQ (aReference.size(), 5u);
    std::sort (aReference.begin(), aReference.end());
    for (const char* aWriter : { "sat", "3dm" }) {
        SCOPED_TRACE (aWriter);
        QTemporaryDir aDir;
        const QString anOut = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
        const QString aBack = aDir.path() + QStringLiteral ("/back.brep");
        std::string   aText, aBackText;
        EXPECT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), anOut }, aDir.path(), aText), 0) << aText;
        EXPECT_EQ (aText.find ("its area changes by"), std::string::npos) << aText;
        EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
        ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), anOut, QStringLiteral ("-e"), aBack }, aDir.path(), aBackText), 0) << aBackText;
        std::vector<double> aRead;
        for (const BRepWriters_FaceFigure& aFace : BRepWriters_Faces (BRepWriters_ReadBRep (aBack))) {
            aRead.push_back (aFace.myArea);
        }
        ASSERT_EQ (aRead.size(), aReference.size());
        std::sort (aRead.begin(), aRead.end());
        for (size_t i = 0; i < aRead.size(); ++i) {
            EXPECT_NEAR (aRead[i], aReference[i], 1e-6 * aReference[i]) << "face " << i;
        }
        if (std::string (aWriter) == "3dm") {
            EXPECT_EQ (BRepWriters::NbRhinoFaces (anOut), 5);
            EXPECT_EQ (BRepWriters::NbRhinoInvalid (anOut), 0);
        }
    }
}

//! A face once round a surface of revolution whose generatrix, a cubic
//! B-spline of two spans over [0, 1] and [1, 1 + theSecond], meets its
//! tangent at the join but not its speed (as Rhino's polycurves joined
//! segment by segment do): the face's area is the same whatever
//! theSecond, which only reparametrises the second span.
TopoDS_Face BRepWriters_SpeedJumpRevolution (double theSecond)
{
    TColgp_Array1OfPnt aPoles (1, 7);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (6., 0., 0.);
    aPoles (3) = gp_Pnt (10., 0., 2.);
    aPoles (4) = gp_Pnt (10., 0., 6.);
    aPoles (5) = gp_Pnt (10., 0., 10.);
    aPoles (6) = gp_Pnt (12., 0., 14.);
    aPoles (7) = gp_Pnt (15., 0., 16.);
    TColStd_Array1OfReal    aKnots (1, 3);
    TColStd_Array1OfInteger aMults (1, 3);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aKnots (3) = 1. + theSecond;
    aMults (1) = 4;
    aMults (2) = 3;
    aMults (3) = 4;
    const opencascade::handle<Geom_SurfaceOfRevolution> aSurface =
        new Geom_SurfaceOfRevolution (new Geom_BSplineCurve (aPoles, aKnots, aMults, 3), gp_Ax1 (gp_Pnt(), gp_Dir (0., 0., 1.)));
    return BRepBuilderAPI_MakeFace (aSurface, 0., 2. * M_PI, 0., 1. + theSecond, 1e-7).Face();
}

TopoDS_Shape BRepWriters_ReadStep (const QString& thePath)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (thePath.toLocal8Bit().constData()) != IFSelect_RetDone || aReader.TransferRoots() == 0) {
        return TopoDS_Shape();
    }
    return aReader.OneShape();
}

// The face through the converter into IGES and STEP, read back by the
// kernel: it integrates a face's area along the boundary's curves between
// their knots. With the seam's curve straight across the join, as IGES
// wrote it or as the STEP reader made it of a seam written without one,
// the face read back 2.4 % smaller from STEP (the teacup's cup 1.05e-6
// smaller from IGES).
TEST (BRepWriters_FaceAreaTest, RevolutionWithSpeedJumpKeepsItsArea)
{
    const double anArea = BRepWriters_Faces (BRepWriters_SpeedJumpRevolution (1.)).front().myArea;
    for (const double aSecond : { 0.05, 0.1, 3. }) {
        const TopoDS_Face aFace = BRepWriters_SpeedJumpRevolution (aSecond);
        // The kernel integrates the face itself right: its edges run along
        // its bounds, their curves straight.
        ASSERT_NEAR (BRepWriters_Faces (aFace).front().myArea, anArea, 1e-8 * anArea) << aSecond;
        QTemporaryDir aDir;
        const QString aSource = aDir.path() + QStringLiteral ("/face.brep");
        const QString anIges  = aDir.path() + QStringLiteral ("/out.igs");
        const QString aStep   = aDir.path() + QStringLiteral ("/out.stp");
        ASSERT_TRUE (BRepTools::Write (aFace, aSource.toLocal8Bit().constData()));
        std::string aText;
        ASSERT_EQ (BRepWriters_Run ({ QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), anIges, aStep }, aDir.path(), aText), 0) << aText;
        EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
        for (const std::pair<const char*, TopoDS_Shape>& aRead :
             { std::make_pair ("igs", BRepWriters_ReadIges (anIges)), std::make_pair ("stp", BRepWriters_ReadStep (aStep)) }) {
            const std::vector<BRepWriters_FaceFigure> aFaces = BRepWriters_Faces (aRead.second);
            ASSERT_EQ (aFaces.size(), 1u) << aRead.first << " " << aSecond;
            EXPECT_NEAR (aFaces.front().myArea, anArea, 1e-6 * anArea) << aRead.first << " " << aSecond;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Fast, BRepWriters_FaceAreaTest, testing::ValuesIn (THE_BRepWriters_FaceRows), BRepWriters_FaceRowName);
INSTANTIATE_TEST_SUITE_P (Slow, BRepWriters_FaceAreaTest, testing::ValuesIn (THE_BRepWriters_SlowFaceRows), BRepWriters_FaceRowName);

} // namespace
