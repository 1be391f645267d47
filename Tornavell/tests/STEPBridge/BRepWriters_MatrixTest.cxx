// Every B-rep file of the shared test data through every B-rep writer of
// the converter and back: the kernel reads STEP, IGES and .brep itself; the
// other formats come back through the converter's own readers into a .brep
// file. Each written file must give the source's solids, faces, closed
// shells and sheets, and its volume and area within 1e-6, the .x_t and
// .x_b files of one run the same model, and a second run the same bytes
// past the header. A row prints its table; a
// pair listed as a known fault is reported, not failed. Large files are
// the rows of the Slow instantiation (label "slow").

#include <BRepWriters_Shapes.hxx>
#include "BRepWriters_Rhino.hxx"
#include <TornavellTest.hxx>
#include <TornavellTest_Models.hxx>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepTools.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <Interface_Static.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <ShapeUpgrade_ShapeDivideAngle.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct BRepWriters_Source
{
    const char* myPath; //!< under the shared test data
};

// The row's file in the test's name, not the address of its record: the
// name then stays the same from build to build.
void PrintTo (const BRepWriters_Source& theSource, std::ostream* theStream)
{
    *theStream << theSource.myPath;
}

const BRepWriters_Source THE_BRepWriters_FastSources[] = {
    { "brep/Ball.brep" },
    { "brep/bottle.brep" },
    { "brep/face1.brep" },
    { "brep/wedge_ok.brep" },
    { "sat/prism.sat" },
    { "xt/native-rgb-box.x_t" },
    { "iges/OCC8842_cone_CATIA.igs" },
    { "iges/OCC8842_cylinder_Ideas.igs" },
    { "iges/PRO20359-L1.igs" },
    { "step/screw.step" },
    { "step/trj7_c2-ug-214.stp" },
    { "step/bug24283_spheres.stp" },
    { "step/R_0603_1608Metric.step" },
    { "3dm/v2_my_trimmed_surface.3dm" },
    { "3dm/v7_my_brep.3dm" },
    { "step/trj6_as1-pe-214.stp" },
    { "step/bug25381_test_assembly_invisible.step" },
    { "step/bug32745_pmi1.stp" },
    { "step/as1-oc-214-mat.stp" },
    // Mesh bodies of other systems: the IFC reader makes faceted B-reps of
    // a building's elements, the FBX reader meshes of named cubes.
    { "ifc/SmallModelIfc2x3.ifc" },
    { "fbx/cubes_with_names.fbx" },
};

const BRepWriters_Source THE_BRepWriters_SlowSources[] = {
    { "brep/Bottom.brep" }, // the 323-face solid of B-splines
    // The same solid as the kernel's STEP writer gives it: a closed B-spline
    // edge bounds a face of revolution whose curves the XT output carries.
    { "step/bspline_solid_323_faces.stp" },
    { "step/as1_motor.step" },
    { "step/linkrods.step" },
    { "iges/bug22869_Spring.igs" },
    { "iges/bearing.iges" },
    { "3dm/v5_example_file.3dm" },
};

//! The written formats, by extension.
const char* const THE_BRepWriters_Writers[] = { "step", "igs", "brep", "sat", "x_t", "x_b", "jt", "3dm" };

//! Faults not mended yet: (source file name, written extension) and why.
const char THE_BRepWriters_Readers[] = "the kernel's IGES reader and ours differ on the source";
// The kernel's own reading of the source, the reference, is not a valid
// shape; ours is, and the written files keep ours.
const char THE_BRepWriters_KernelInvalid[] = "the kernel's reading of the source is invalid";
// Fine meshes of the source and of the written file agree within 5e-7 (the
// cone faces of bug32745_pmi1.stp to 1e-7): the kernel's integration
// differs between the source's parameterization and the written one.
const char THE_BRepWriters_Integration[] = "the meshes agree, the kernel's integration differs";
// Written without parameter curves (the writers' default), the faces get
// their boundaries again by projection of the edges, which lie within their
// tolerance (up to 6e-6 m on bearing.iges) of the boundaries they had. With
// VELTO_IGES_WRITE_PCURVEONELEMENTARY=1 the IGES output of bearing.iges
// comes back 4.0e-7 off, as the .brep output does.
const char THE_BRepWriters_Projected[] = "no parameter curves written: the edges are projected again";
const std::map<std::pair<std::string, std::string>, const char*> THE_BRepWriters_Known = {
    { { "bottle.brep", "step" }, THE_BRepWriters_Integration },          // volume 2.5e-6
    { { "OCC8842_cylinder_Ideas.igs", "step" }, THE_BRepWriters_Integration }, // volume 2.2e-6
    { { "OCC8842_cylinder_Ideas.igs", "igs" }, THE_BRepWriters_Integration },  // volume 2.2e-6
    // The kernel's own STEP writer without parameter curves, given our .brep
    // output, gives the same area to 12 digits (5818.56337851).
    { { "PRO20359-L1.igs", "step" }, THE_BRepWriters_Projected },     // area 7.3e-5
    // 8 edges for 47: nothing merges them. The file bounds its one face by
    // two composite curves of 8 B-splines each (in the surface's parameters
    // and in space); our reading keeps the 8, the kernel's reader splits
    // them into 47. Both boundaries are 402.819 long. Areas by BRepGProp at
    // 1e-9: 5818.145408 ours, 5818.136822 the kernel's.
    { { "PRO20359-L1.igs", "brep" }, THE_BRepWriters_Readers },       // area 1.4e-6, 8 edges for 47
    { { "PRO20359-L1.igs", "igs" }, THE_BRepWriters_Readers },        // as the .brep: our reading, 1.4e-6 off the kernel's
    { { "PRO20359-L1.igs", "sat" }, THE_BRepWriters_Readers },
    { { "PRO20359-L1.igs", "x_t" }, THE_BRepWriters_Readers },
    { { "PRO20359-L1.igs", "x_b" }, THE_BRepWriters_Readers },
    { { "PRO20359-L1.igs", "jt" }, THE_BRepWriters_Readers },
    { { "bug32745_pmi1.stp", "sat" }, THE_BRepWriters_Integration },
    { { "bug32745_pmi1.stp", "3dm" }, THE_BRepWriters_Integration },
    // The kernel's own STEP writer without parameter curves, given our .brep
    // output, gives the same volume to 12 digits (14240.6092818).
    { { "bug22869_Spring.igs", "step" }, THE_BRepWriters_Projected }, // volume 2.8e-5
    // Volume 2.7e-4 through every writer, against the kernel's reading. The
    // file's two side edges between the coil faces run on along the curve
    // where the first coil face meets the bottom plane (for 44.7 and 2.7 of
    // its 114.8), which that face's edge on the plane runs whole. The kernel
    // reads the 11 edges as they are: the face's wire crosses itself
    // (BRepCheck: self-intersecting wire, unorientable face). Our reading
    // splits the overlapped pieces off as edges of their own (13 edges) that
    // bound the plane and the second coil face: closed, no free edge, valid;
    // every other edge is the kernel's. Areas by BRepGProp at 1e-9: coil
    // faces 5655.907 and 5655.789 ours, 5655.903 and 5654.825 the kernel's;
    // volume at 1e-9 14244.071 ours (the plain call gives 14294.077 ours,
    // 14297.474 the kernel's).
    { { "bug22869_Spring.igs", "igs" }, THE_BRepWriters_KernelInvalid },
    { { "bug22869_Spring.igs", "brep" }, THE_BRepWriters_KernelInvalid },
    { { "bug22869_Spring.igs", "sat" }, THE_BRepWriters_KernelInvalid },
    { { "bug22869_Spring.igs", "x_t" }, THE_BRepWriters_KernelInvalid },
    { { "bug22869_Spring.igs", "x_b" }, THE_BRepWriters_KernelInvalid },
    { { "bug22869_Spring.igs", "jt" }, THE_BRepWriters_KernelInvalid },
    { { "bug22869_Spring.igs", "3dm" }, THE_BRepWriters_KernelInvalid },
    // With parameter curves (WithParameterCurves below) 3.2e-6, against
    // 5.4e-6 for the kernel's own STEP round trip.
    { { "bearing.iges", "step" }, THE_BRepWriters_Projected },        // area 1.5e-4
    { { "linkrods.step", "step" }, THE_BRepWriters_Integration },        // volume 3.2e-6
    // The building's two triangles in no shell share an edge: IGES bounds
    // each face by curves of its own, and comes back with two sheets.
    { { "SmallModelIfc2x3.ifc", "igs" }, "faces in no shell are written apart" },
};

//! Files whose output differs between two runs whatever the writer, and why.
const std::map<std::string, const char*> THE_BRepWriters_KnownRuns = {};

//! Whether every error of theText names a face whose area a writer changes
//! by more than 1e-6: lost content the rows measure (their totals), not a
//! failed run.
bool BRepWriters_OnlyFacesChanged (const std::string& theText)
{
    bool isAny = false;
    for (size_t anAt = theText.find ("ERROR: "); anAt != std::string::npos; anAt = theText.find ("ERROR: ", anAt + 1)) {
        const std::string aLine = theText.substr (anAt, theText.find ('\n', anAt) - anAt);
        if (aLine.find (" writer: face ") == std::string::npos || aLine.find ("its area changes by ") == std::string::npos) {
            return false;
        }
        isAny = true;
    }
    return isAny;
}

//! Converts theSource into theTargets (paths) in theDir; false with the
//! console text when the converter fails or loses content other than the
//! area of named faces.
bool BRepWriters_Convert (const QString& theSource, const QStringList& theTargets, const QString& theDir, std::string& theText,
                          const QProcessEnvironment& theExtra = QProcessEnvironment())
{
    TornavellTest::User aUser;
    QStringList         anArgs = { QStringLiteral ("-i"), theSource, QStringLiteral ("-e") };
    anArgs << theTargets;
    QProcessEnvironment anEnv = aUser.Environment();
    anEnv.insert (theExtra);
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArgs, anEnv, theDir);
    theText = (aResult.myOut + aResult.myErr).toStdString();
    return aResult.myStatus == 0 || (aResult.myStatus == 3 && BRepWriters_OnlyFacesChanged (theText));
}

//! What the kernel reads of a file, measured once per suffix and content:
//! the XT binary and JT outputs of most rows come back as the same .brep
//! bytes, and measuring a large file takes seconds.
BRepWriters::Figures BRepWriters_Measure (const QString& thePath)
{
    static std::map<QByteArray, BRepWriters::Figures> aMeasured;
    QFile            aFile (thePath);
    const QByteArray aBytes = aFile.open (QIODevice::ReadOnly) ? QFileInfo (thePath).suffix().toLower().toUtf8() + '\n' + aFile.readAll() : QByteArray();
    const auto       aKnown = aBytes.isEmpty() ? aMeasured.end() : aMeasured.find (aBytes);
    if (aKnown != aMeasured.end()) {
        return aKnown->second;
    }
    const BRepWriters::Figures aFigures = BRepWriters::Measure (BRepWriters::ReadWithKernel (thePath), BRepWriters::Box::None);
    if (!aBytes.isEmpty()) {
        aMeasured.emplace (aBytes, aFigures);
    }
    return aFigures;
}

//! What the kernel reads of a file, through a .brep file of the converter
//! where the kernel has no reader of the format.
BRepWriters::Figures BRepWriters_Read (const QString& thePath, const QString& theDir, std::string& theText)
{
    const QString aSuffix = QFileInfo (thePath).suffix().toLower();
    if (aSuffix == QStringLiteral ("step") || aSuffix == QStringLiteral ("stp") || aSuffix == QStringLiteral ("igs")
        || aSuffix == QStringLiteral ("iges") || aSuffix == QStringLiteral ("brep")) {
        return BRepWriters_Measure (thePath);
    }
    const QString aBack = theDir + QStringLiteral ("/back_") + aSuffix + QStringLiteral (".brep");
    if (!BRepWriters_Convert (thePath, { aBack }, theDir, theText)) {
        return BRepWriters::Figures();
    }
    return BRepWriters_Measure (aBack);
}

//! Empty when the figures agree (volume and area within theTolerance, the
//! edges too when asked), else what differs.
std::string BRepWriters_Compare (const BRepWriters::Figures& theRead, const BRepWriters::Figures& theSource, double theTolerance = 1e-6,
                                 bool theWithEdges = false)
{
    std::string aText;
    auto        aCount = [&aText] (const char* theName, int theValue, int theExpected) {
        if (theValue != theExpected) {
            aText += std::string (theName) + " " + std::to_string (theValue) + " (" + std::to_string (theExpected) + ") ";
        }
    };
    aCount ("solids", theRead.mySolids, theSource.mySolids);
    aCount ("faces", theRead.myFaces, theSource.myFaces);
    if (theWithEdges) {
        aCount ("edges", theRead.myEdges, theSource.myEdges);
    }
    aCount ("closed shells", theRead.myClosedShells, theSource.myClosedShells);
    // Sheets as connected pieces: .brep keeps a face in no shell so, STEP
    // (as the kernel's own writer does) puts it into a shell of one face
    // sharing its edges with the others, XT into one shell with the faces
    // it shares edges with. Sheets split along an edge written twice or
    // joined are a change either way.
    aCount ("sheets", theRead.mySheets, theSource.mySheets);
    char aBuffer[96];
    // Open shells enclose nothing: their volume is no figure.
    if (theSource.mySolids > 0 && BRepWriters::Relative (theRead.myVolume, theSource.myVolume) > theTolerance) {
        std::snprintf (aBuffer, sizeof (aBuffer), "volume %.3e off ", BRepWriters::Relative (theRead.myVolume, theSource.myVolume));
        aText += aBuffer;
    }
    if (BRepWriters::Relative (theRead.myArea, theSource.myArea) > theTolerance) {
        std::snprintf (aBuffer, sizeof (aBuffer), "area %.3e off ", BRepWriters::Relative (theRead.myArea, theSource.myArea));
        aText += aBuffer;
    }
    return aText;
}

//! A written file's bytes past what names the file and the time of
//! writing: the STEP header section, the IGES start and global sections,
//! the SAT header lines, the XT header; the whole of the others.
QByteArray BRepWriters_Body (const QString& thePath)
{
    QFile aFile (thePath);
    if (!aFile.open (QIODevice::ReadOnly)) {
        return QByteArray();
    }
    const QByteArray aBytes  = aFile.readAll();
    const QString    aSuffix = QFileInfo (thePath).suffix().toLower();
    int              aStart  = 0;
    if (aSuffix == QStringLiteral ("step") || aSuffix == QStringLiteral ("stp")) {
        aStart = aBytes.indexOf ("ENDSEC;");
    } else if (aSuffix == QStringLiteral ("igs") || aSuffix == QStringLiteral ("iges")) {
        // The first line of the directory section: 'D' in column 73.
        for (int aLine = 0; aLine >= 0 && aLine < aBytes.size(); aLine = aBytes.indexOf ('\n', aLine) + (aLine >= 0 ? 1 : 0)) {
            if (aLine + 72 < aBytes.size() && aBytes[aLine + 72] == 'D') {
                aStart = aLine;
                break;
            }
            if (aBytes.indexOf ('\n', aLine) < 0) {
                break;
            }
        }
    } else if (aSuffix == QStringLiteral ("sat")) {
        aStart = aBytes.indexOf ('\n', aBytes.indexOf ('\n') + 1);
    } else if (aSuffix == QStringLiteral ("x_t") || aSuffix == QStringLiteral ("x_b")) {
        aStart = aBytes.indexOf ("END_OF_HEADER");
    }
    return aBytes.mid (std::max (aStart, 0));
}

class BRepWriters_MatrixTest : public testing::TestWithParam<BRepWriters_Source>
{
};

std::string BRepWriters_RowName (const testing::TestParamInfo<BRepWriters_Source>& theInfo)
{
    std::string aName = QFileInfo (QString::fromLatin1 (theInfo.param.myPath)).fileName().toStdString();
    for (char& aChar : aName) {
        if (!std::isalnum (static_cast<unsigned char> (aChar))) {
            aChar = '_';
        }
    }
    return aName;
}

//! theSource through every writer in theDir, each output read back by the
//! kernel and compared with theReference: a row per writer, printed under
//! theLabel; a known fault of theFile is printed, not failed.
void BRepWriters_ThroughEveryWriter (const QString& theSource, const std::string& theFile, const std::string& theLabel,
                                     const BRepWriters::Figures& theReference, const QString& theDir)
{
    QStringList aTargets;
    for (const char* aWriter : THE_BRepWriters_Writers) {
        aTargets << theDir + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
    }
    std::string aText;
    ASSERT_TRUE (BRepWriters_Convert (theSource, aTargets, theDir, aText)) << aText;
    std::printf ("%-44s %-5s %s\n", theLabel.c_str(), "src", theReference.Text().c_str());
    for (int i = 0; i < aTargets.size(); ++i) {
        const std::string          aWriter = THE_BRepWriters_Writers[i];
        const BRepWriters::Figures aRead   = BRepWriters_Read (aTargets[i], theDir, aText);
        const std::string          aFault  = BRepWriters_Compare (aRead, theReference);
        const auto                 aKnown  = THE_BRepWriters_Known.find (std::make_pair (theFile, aWriter));
        const bool                 isKnown = aKnown != THE_BRepWriters_Known.end();
        const char*                aStatus = aFault.empty() ? (isKnown ? "ok (known fault gone)" : "ok") : (isKnown ? "KNOWN" : "FAIL");
        std::printf ("%-44s %-5s %s | %s%s%s%s%s\n", theFile.c_str(), aWriter.c_str(), aRead.Text().c_str(), aStatus,
                     aFault.empty() ? "" : ": ", aFault.c_str(), isKnown ? "- " : "", isKnown ? aKnown->second : "");
        if (!isKnown) {
            EXPECT_TRUE (aFault.empty()) << theFile << " through " << aWriter << ": " << aFault << "\n" << aText;
        }
    }

    // Text and binary XT hold one schema: the two files of one run read
    // back as one model, to the bit (our reader's .brep files are the same
    // bytes), and so with the same solids, faces, edges and volume.
    const QString      aTextBack   = theDir + QStringLiteral ("/back_x_t.brep");
    const QString      aBinaryBack = theDir + QStringLiteral ("/back_x_b.brep");
    const QByteArray   aTextBytes  = BRepWriters_Body (aTextBack);
    const bool         isSameModel = !aTextBytes.isEmpty() && aTextBytes == BRepWriters_Body (aBinaryBack);
    const std::string  aTextVsBinary = BRepWriters_Compare (BRepWriters_Measure (aBinaryBack), BRepWriters_Measure (aTextBack), 1e-9, true);
    std::printf ("%-44s x_t against x_b: %s%s\n", theFile.c_str(), isSameModel ? "the same model" : "another model",
                 aTextVsBinary.empty() ? "" : (": " + aTextVsBinary).c_str());
    EXPECT_TRUE (isSameModel && aTextVsBinary.empty()) << theFile << ": .x_t and .x_b of one run read back differently: " << aTextVsBinary;

    // A second run writes the same bytes; a JT file names its segments by
    // random identifiers, so what our reader makes of it is compared.
    const QString anAgain = theDir + QStringLiteral ("/again");
    ASSERT_TRUE (QDir().mkpath (anAgain));
    QStringList aSecond;
    for (const char* aWriter : THE_BRepWriters_Writers) {
        aSecond << anAgain + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
    }
    ASSERT_TRUE (BRepWriters_Convert (theSource, aSecond, anAgain, aText)) << aText;
    QStringList aDiffering;
    int         aNbKnown = 0;
    for (int i = 0; i < aTargets.size(); ++i) {
        QString aFirst = aTargets[i], anOther = aSecond[i];
        if (QFileInfo (aFirst).suffix() == QStringLiteral ("jt")) {
            aFirst  = theDir + QStringLiteral ("/back_jt.brep");
            anOther = anAgain + QStringLiteral ("/back_jt.brep");
            if (!BRepWriters_Convert (aSecond[i], { anOther }, anAgain, aText)) {
                anOther.clear();
            }
        }
        const QByteArray aBytes = BRepWriters_Body (aFirst);
        if (aBytes.isEmpty() || anOther.isEmpty() || aBytes != BRepWriters_Body (anOther)) {
            const std::string aWriter = THE_BRepWriters_Writers[i];
            const auto        aKnown  = THE_BRepWriters_KnownRuns.find (theFile);
            if (aKnown != THE_BRepWriters_KnownRuns.end()) {
                std::printf ("%-44s %-5s differs in a second run | KNOWN - %s\n", theFile.c_str(), aWriter.c_str(), aKnown->second);
                ++aNbKnown;
            } else {
                aDiffering << QFileInfo (aTargets[i]).suffix();
            }
        }
    }
    std::printf ("%-44s same bytes in two runs: %s\n", theFile.c_str(),
                 aDiffering.isEmpty() ? (aNbKnown > 0 ? "every writer but the known" : "every writer") : ("not " + aDiffering.join (QStringLiteral (", "))).toStdString().c_str());
    EXPECT_TRUE (aDiffering.isEmpty()) << theFile << ": a second run differs in " << aDiffering.join (QStringLiteral (", ")).toStdString();
    std::fflush (stdout);
}

TEST_P (BRepWriters_MatrixTest, RoundTrip)
{
    const QString     aSource = TornavellTest::DataPath (QString::fromLatin1 (GetParam().myPath));
    const std::string aFile   = QFileInfo (aSource).fileName().toStdString();
    QTemporaryDir     aDir;
    std::string       aText;
    const BRepWriters::Figures aReference = BRepWriters_Read (aSource, aDir.path(), aText);
    ASSERT_GT (aReference.myFaces, 0) << aFile << ": no faces read\n" << aText;

    BRepWriters_ThroughEveryWriter (aSource, aFile, aFile, aReference, aDir.path());
}

// The faces of bearing.iges written with their parameter curves keep their
// area: what the matrix row shows without them is the projection of the
// edges, not the written geometry. The settings are the library's, from the
// environment. The kernel's STEP reader rebuilds the boundaries even so: its
// own STEP round trip of the source is 5.4e-6 off, ours 3.2e-6.
TEST (BRepWriters_MatrixTest, WithParameterCurves)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("iges/bearing.iges"));
    QTemporaryDir aDir;
    const QString anIges = aDir.path() + QStringLiteral ("/out.igs");
    const QString aStep  = aDir.path() + QStringLiteral ("/out.stp");
    QProcessEnvironment anExtra;
    anExtra.insert (QStringLiteral ("VELTO_IGES_WRITE_PCURVEONELEMENTARY"), QStringLiteral ("1"));
    anExtra.insert (QStringLiteral ("VELTO_STEP_WRITE_PCURVES"), QStringLiteral ("1"));
    std::string aText;
    ASSERT_TRUE (BRepWriters_Convert (aSource, { anIges, aStep }, aDir.path(), aText, anExtra)) << aText;
    const BRepWriters::Figures aReference = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource), BRepWriters::Box::None);
    ASSERT_GT (aReference.myFaces, 0);
    const BRepWriters::Figures anIgesRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (anIges), BRepWriters::Box::None);
    EXPECT_EQ (BRepWriters_Compare (anIgesRead, aReference), "") << aText;
    const BRepWriters::Figures aStepRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (aStep), BRepWriters::Box::None);
    EXPECT_EQ (aStepRead.myFaces, aReference.myFaces);
    EXPECT_EQ (aStepRead.myOpenShells, aReference.myLooseFaces);
    EXPECT_LE (BRepWriters::Relative (aStepRead.myArea, aReference.myArea), 1e-5) << aStepRead.Text() << " / " << aReference.Text();
}


// Solids of planes, cylinders, cones, spheres and tori through the 3dm
// writer: such surfaces and their boundaries have exact NURBS forms, so
// each solid comes back with its own volume and area, not merely the
// assembly's sum. The source is written by the kernel as AP203.

struct BRepWriters_AnalyticSolid
{
    const char*                   myName;
    std::function<TopoDS_Shape()> myMake;
};

//! A 40 x 30 x 20 box at theX with a hole of radius theR along z, its four
//! vertical edges rounded by theFillet (none when 0).
TopoDS_Shape BRepWriters_HoledBox (double theX, double theR, double theFillet)
{
    TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (theX, 0., 0.), 40., 30., 20.).Shape();
    if (theFillet > 0.) {
        BRepFilletAPI_MakeFillet aFillet (aBox);
        for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            TopoDS_Vertex aV0, aV1;
            TopExp::Vertices (TopoDS::Edge (anExp.Current()), aV0, aV1);
            const gp_Pnt p0 = BRep_Tool::Pnt (aV0), p1 = BRep_Tool::Pnt (aV1);
            if (std::abs (p0.X() - p1.X()) < 1e-9 && std::abs (p0.Y() - p1.Y()) < 1e-9) {
                aFillet.Add (theFillet, TopoDS::Edge (anExp.Current()));
            }
        }
        aBox = aFillet.Shape();
    }
    if (theR > 0.) {
        const TopoDS_Shape aHole = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (theX + 20., 15., -5.), gp::DZ()), theR, 30.).Shape();
        aBox                     = BRepAlgoAPI_Cut (aBox, aHole).Shape();
    }
    return aBox;
}

const BRepWriters_AnalyticSolid THE_BRepWriters_AnalyticSolids[] = {
    { "box with a hole", [] { return BRepWriters_HoledBox (0., 6., 0.); } },
    { "rounded box", [] { return BRepWriters_HoledBox (60., 0., 5.); } },
    { "rounded box with a hole", [] { return BRepWriters_HoledBox (120., 9., 7.); } },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 60., 0.), gp_Dir (0.3, 0.2, 1.)), 7., 25.).Shape(); } },
    { "half cylinder", [] { return BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (30., 60., 0.), gp::DZ()), 8., 12., M_PI).Shape(); } },
    { "cone", [] { return BRepPrimAPI_MakeCone (gp_Ax2 (gp_Pnt (60., 60., 0.), gp::DZ()), 9., 3., 14.).Shape(); } },
    { "sphere", [] { return BRepPrimAPI_MakeSphere (gp_Pnt (90., 60., 10.), 8.5).Shape(); } },
    { "torus", [] { return BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (130., 60., 10.), gp::DX()), 11., 3.).Shape(); } },
};

//! Each solid's volume and area, in the shape's order.
std::vector<std::pair<double, double>> BRepWriters_SolidFigures (const TopoDS_Shape& theShape)
{
    std::vector<std::pair<double, double>> aFigures;
    for (TopExp_Explorer anExp (theShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        GProp_GProps aVolume, anArea;
        BRepGProp::VolumeProperties (anExp.Current(), aVolume, BRepWriters::THE_BRepWriters_Precision);
        BRepGProp::SurfaceProperties (anExp.Current(), anArea, BRepWriters::THE_BRepWriters_Precision);
        aFigures.emplace_back (std::abs (aVolume.Mass()), anArea.Mass());
    }
    return aFigures;
}

//! theStep through the 3dm writer and back: each solid's volume and area
//! against the kernel's reading of the source (solids of one part placed
//! twice come back in another order: both sides are sorted), and every
//! B-rep closed for rhino3dm, which we did not write, and valid unless
//! theInvalid says why not.
void BRepWriters_SolidsThrough3dm (const QString& theStep, const QString& theDir, const char* theInvalid = nullptr)
{
    const QString a3dm  = theDir + QStringLiteral ("/out.3dm");
    const QString aBack = theDir + QStringLiteral ("/back.brep");
    std::string   aText;
    ASSERT_TRUE (BRepWriters_Convert (theStep, { a3dm }, theDir, aText)) << aText;
    EXPECT_EQ (aText.find ("could not be written"), std::string::npos) << aText;
    ASSERT_TRUE (BRepWriters_Convert (a3dm, { aBack }, theDir, aText)) << aText;

    std::vector<std::pair<double, double>> aReference = BRepWriters_SolidFigures (BRepWriters::ReadWithKernel (theStep));
    std::vector<std::pair<double, double>> aRead      = BRepWriters_SolidFigures (BRepWriters::ReadWithKernel (aBack));
    ASSERT_GT (aReference.size(), 0u);
    ASSERT_EQ (aRead.size(), aReference.size());
    std::sort (aReference.begin(), aReference.end());
    std::sort (aRead.begin(), aRead.end());
    for (size_t i = 0; i < aReference.size(); ++i) {
        const double aVolume = BRepWriters::Relative (aRead[i].first, aReference[i].first);
        const double anArea  = BRepWriters::Relative (aRead[i].second, aReference[i].second);
        std::printf ("solid of volume %-14.8g volume %.3e off, area %.3e off\n", aReference[i].first, aVolume, anArea);
        EXPECT_LE (aVolume, 1e-6) << "solid " << i << " of volume " << aReference[i].first;
        EXPECT_LE (anArea, 1e-6) << "solid " << i << " of volume " << aReference[i].first;
    }

    const std::vector<RhinoOracle::File> anOracle = BRepWriters::RhinoRead (a3dm);
    ASSERT_EQ (anOracle.size(), 1u);
    int aBreps = 0;
    for (const RhinoOracle::Object& anObject : anOracle[0].Objects) {
        if (anObject.Type == 16) {
            ++aBreps;
            EXPECT_TRUE (anObject.IsSolid) << "a B-rep of " << anObject.BrepFaces << " faces";
            if (theInvalid) {
                std::printf ("B-rep of %d faces valid: %d (known fault: %s)\n", anObject.BrepFaces, anObject.IsValid ? 1 : 0, theInvalid);
            } else {
                EXPECT_TRUE (anObject.IsValid) << "a B-rep of " << anObject.BrepFaces << " faces";
            }
        }
    }
    EXPECT_GT (aBreps, 0);
    std::fflush (stdout);
}

TEST (BRepWriters_MatrixTest, AnalyticSolidsThrough3dm)
{
    QTemporaryDir   aDir;
    TopoDS_Compound aSource;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aSource);
    for (const BRepWriters_AnalyticSolid& aSolid : THE_BRepWriters_AnalyticSolids) {
        aBuilder.Add (aSource, aSolid.myMake());
    }
    const QString aStep = aDir.path() + QStringLiteral ("/analytic.stp");
    Interface_Static::SetCVal ("write.step.schema", "AP203");
    STEPControl_Writer aWriter;
    ASSERT_EQ (aWriter.Transfer (aSource, STEPControl_AsIs), IFSelect_RetDone);
    ASSERT_EQ (aWriter.Write (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
    BRepWriters_SolidsThrough3dm (aStep, aDir.path());
}

// Files of other systems: an assembly of planes and cylinders (18 placed
// solids of 5 parts), and a solid of 323 faces whose cylinders and cones
// have seams split by other edges; converted as a whole body, some of
// those seams got the curve of another piece of the seam.
TEST (BRepWriters_MatrixTest, FileSolidsThrough3dm)
{
    const std::pair<const char*, const char*> aFiles[] = {
        { "step/trj6_as1-pe-214.stp", nullptr },
        // rhino3dm finds one face invalid, the same one as when 13 faces
        // were left out.
        { "step/bspline_solid_323_faces.stp", "one face of 323 invalid for rhino3dm" },
    };
    for (const auto& aFile : aFiles) {
        SCOPED_TRACE (aFile.first);
        QTemporaryDir aDir;
        BRepWriters_SolidsThrough3dm (TornavellTest::DataPath (QString::fromLatin1 (aFile.first)), aDir.path(), aFile.second);
    }
}

// Assemblies of planes and cylinders only, as another system writes them
// in AP203: parts placed several times by rotations about skew axes, in
// millimetres, inches or metres, with the faces' curves on cylinders or
// without them. The parts have whole cylinders (seams) and partial ones
// (rounds, a half hole), a face of several loops, cylinders of 5000 and of
// 0.02 mm radius on skew axes, and circles split into arcs. Written exactly
// as rational NURBS, each solid keeps its volume and area within 1e-6 as
// the kernel integrates them to 1e-9. Its default integration, without a
// precision, is not fit for rational surfaces: the pin's volume is 8.6e-3
// off through any NURBS conversion, and the totals of trj6_as1-pe-214.stp
// through .3dm and back seem to change by 2.1e-4 in area, 5e-5 in volume.

struct BRepWriters_Assembly
{
    const char* myName;
    const char* myUnit;      //!< the file's length unit, as the kernel's STEP writer names it
    int         myPCurves;   //!< 1: the faces' curves written, 0: left to the reader
};

void PrintTo (const BRepWriters_Assembly& theAssembly, std::ostream* theStream)
{
    *theStream << theAssembly.myName;
}

const BRepWriters_Assembly THE_BRepWriters_Assemblies[] = {
    { "assembly_mm", "MM", 1 },
    { "assembly_inch_no_pcurves", "INCH", 0 },
    { "assembly_m", "M", 1 },
};

//! theShape with its faces of revolution split every theAngle: circles
//! become arcs, a whole cylinder pieces of one.
TopoDS_Shape BRepWriters_Split (const TopoDS_Shape& theShape, double theAngle)
{
    ShapeUpgrade_ShapeDivideAngle aDivide (theAngle, theShape);
    aDivide.Perform();
    return aDivide.Result();
}

//! The parts, in millimetres.
std::vector<std::pair<const char*, TopoDS_Shape>> BRepWriters_AssemblyParts()
{
    // A rounded plate with a whole hole, a half hole on its side and three
    // small holes: its top and bottom faces have five loops.
    TopoDS_Shape aPlate = BRepWriters_HoledBox (0., 9., 7.);
    aPlate = BRepAlgoAPI_Cut (aPlate, BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 15., -5.), gp::DZ()), 4., 30.).Shape()).Shape();
    for (const double x : { 10., 20., 30. }) {
        aPlate = BRepAlgoAPI_Cut (aPlate, BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (x, 3., -5.), gp::DZ()), 1.5, 30.).Shape()).Shape();
    }
    const TopoDS_Shape aSlab  = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 200., 40., 20.).Shape();
    const TopoDS_Shape aDrum  = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (100., -10., 15. - 5000.), gp::DY()), 5000., 60.).Shape();
    const TopoDS_Shape aBlock = BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (gp_Pnt (-20., -20., 0.), 40., 40., 10.).Shape(),
                                                 BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., -1.), gp::DZ()), 10., 12.).Shape())
                                    .Shape();
    return {
        { "plate", aPlate },
        { "pin", BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., 0.), gp_Dir (0.3, 0.5, 0.8)), 3., 30.).Shape() },
        { "wire", BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., 0.), gp_Dir (1., 1., 0.)), 0.02, 2.).Shape() },
        { "saddle", BRepAlgoAPI_Common (aSlab, aDrum).Shape() },
        { "ring block", BRepWriters_Split (aBlock, M_PI / 2.) },
        { "split pin", BRepWriters_Split (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (0., 0., 0.), gp::DX()), 4., 9.).Shape(), M_PI / 3.) },
    };
}

//! Writes the assembly of 18 instances of the parts as AP203 into theDir,
//! the kernel's STEP settings restored afterwards; its path, empty when
//! the kernel could not write it.
QString BRepWriters_WriteAssembly (const BRepWriters_Assembly& theAssembly, const QString& theDir)
{
    STEPCAFControl_Controller::Init();
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    std::vector<TDF_Label>          aParts;
    for (const auto& aPart : BRepWriters_AssemblyParts()) {
        aParts.push_back (aShapes->AddShape (aPart.second, Standard_False));
        TDataStd_Name::Set (aParts.back(), aPart.first);
    }
    const TDF_Label aRoot = aShapes->NewShape();
    TDataStd_Name::Set (aRoot, "assembly");
    for (int i = 0; i < 18; ++i) {
        gp_Trsf aRotation, aTranslation;
        aRotation.SetRotation (gp_Ax1 (gp::Origin(), gp_Dir (0.2 + 0.1 * i, 1. - 0.05 * i, 0.3)), 0.37 * (i + 1));
        aTranslation.SetTranslation (gp_Vec (250. * (i % 6), 300. * (i / 6), 10. * i));
        aShapes->AddComponent (aRoot, aParts[i % aParts.size()], TopLoc_Location (aTranslation * aRotation));
    }
    aShapes->UpdateAssemblies();

    const TCollection_AsciiString aSchema = Interface_Static::CVal ("write.step.schema");
    const TCollection_AsciiString aUnit   = Interface_Static::CVal ("write.step.unit");
    const int                     aMode   = Interface_Static::IVal ("write.surfacecurve.mode");
    Interface_Static::SetCVal ("write.step.schema", "AP203");
    Interface_Static::SetCVal ("write.step.unit", theAssembly.myUnit);
    Interface_Static::SetIVal ("write.surfacecurve.mode", theAssembly.myPCurves);
    const QString        aPath = theDir + QLatin1Char ('/') + QString::fromLatin1 (theAssembly.myName) + QStringLiteral (".stp");
    STEPCAFControl_Writer aWriter;
    const bool isWritten = aWriter.Transfer (aDoc, STEPControl_AsIs) && aWriter.Write (aPath.toLocal8Bit().constData()) == IFSelect_RetDone;
    Interface_Static::SetCVal ("write.step.schema", aSchema.ToCString());
    Interface_Static::SetCVal ("write.step.unit", aUnit.ToCString());
    Interface_Static::SetIVal ("write.surfacecurve.mode", aMode);
    aDoc->Close();
    return isWritten ? aPath : QString();
}

class BRepWriters_AssemblyTest : public testing::TestWithParam<BRepWriters_Assembly>
{
};

std::string BRepWriters_AssemblyRowName (const testing::TestParamInfo<BRepWriters_Assembly>& theInfo)
{
    return theInfo.param.myName;
}

// Through every writer as a row of the matrix, and through the 3dm writer
// solid by solid.
TEST_P (BRepWriters_AssemblyTest, RoundTrip)
{
    QTemporaryDir aDir;
    const QString aSource = BRepWriters_WriteAssembly (GetParam(), aDir.path());
    ASSERT_FALSE (aSource.isEmpty());
    std::string                aText;
    const BRepWriters::Figures aReference = BRepWriters_Read (aSource, aDir.path(), aText);
    ASSERT_EQ (aReference.mySolids, 18) << aText;
    BRepWriters_ThroughEveryWriter (aSource, QFileInfo (aSource).fileName().toStdString(), GetParam().myName, aReference, aDir.path());

    const QString aSolids = aDir.path() + QStringLiteral ("/solids");
    ASSERT_TRUE (QDir().mkpath (aSolids));
    BRepWriters_SolidsThrough3dm (aSource, aSolids);
}

// Mesh bodies through every B-rep writer: the writers get the faceted
// shapes made from the triangles. The sources are small OBJ files made
// here, their figures known by construction.

//! An OBJ file of axis-aligned boxes: each box outward, or inward as a
//! modeller writes a cavity, the triangles whose bits are set in myFlipped
//! turned over.
struct BRepWriters_MeshBox
{
    double   myMin[3];
    double   myMax[3];
    bool     myInward;
    unsigned myFlipped;
};

struct BRepWriters_MeshSource
{
    const char*                       myName;
    std::vector<BRepWriters_MeshBox>  myBoxes;
    int                               mySolids;
    int                               myClosedShells;
    double                            myVolume;
    double                            myArea;
};

void PrintTo (const BRepWriters_MeshSource& theSource, std::ostream* theStream)
{
    *theStream << theSource.myName;
}

const BRepWriters_MeshSource THE_BRepWriters_MeshSources[] = {
    // Three triangles of a 2 x 3 x 4 box turned over.
    { "flipped_box", { { { 0., 0., 0. }, { 2., 3., 4. }, false, 0x421u } }, 1, 1, 24., 52. },
    // A 1 x 1 x 2 cavity in it, facing into the cavity: one solid with a void.
    { "hollow_box",
      { { { 0., 0., 0. }, { 2., 3., 4. }, false, 0u }, { { 0.5, 1., 1. }, { 1.5, 2., 3. }, true, 0u } },
      1, 2, 22., 62. },
    // The same with triangles of either box turned over.
    { "hollow_turned_box",
      { { { 0., 0., 0. }, { 2., 3., 4. }, false, 0x421u }, { { 0.5, 1., 1. }, { 1.5, 2., 3. }, true, 0x90u } },
      1, 2, 22., 62. },
};

QByteArray BRepWriters_MeshText (const BRepWriters_MeshSource& theSource)
{
    static const int THE_TRIANGLES[] = { 0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                         2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5 };
    // All corners first: the reader starts a new triangle set at corners
    // that follow faces, and the mesh is one set.
    QByteArray aCorners, aFaces;
    int        aBase = 1;
    for (const BRepWriters_MeshBox& aBox : theSource.myBoxes) {
        for (int i = 0; i < 8; ++i) {
            aCorners += "v " + QByteArray::number ((i & 1) ? aBox.myMax[0] : aBox.myMin[0]) + ' '
                      + QByteArray::number ((i & 2) ? aBox.myMax[1] : aBox.myMin[1]) + ' '
                      + QByteArray::number ((i & 4) ? aBox.myMax[2] : aBox.myMin[2]) + '\n';
        }
        for (int t = 0; t < 12; ++t) {
            const bool isTurned = aBox.myInward != (((aBox.myFlipped >> t) & 1u) != 0u);
            const int  aSecond  = THE_TRIANGLES[3 * t + (isTurned ? 2 : 1)];
            const int  aThird   = THE_TRIANGLES[3 * t + (isTurned ? 1 : 2)];
            aFaces += "f " + QByteArray::number (aBase + THE_TRIANGLES[3 * t]) + ' ' + QByteArray::number (aBase + aSecond) + ' '
                    + QByteArray::number (aBase + aThird) + '\n';
        }
        aBase += 8;
    }
    return aCorners + aFaces;
}

//! Writes the source into theDir; its path.
QString BRepWriters_WriteMesh (const BRepWriters_MeshSource& theSource, const QString& theDir)
{
    const QString aPath = theDir + QLatin1Char ('/') + QString::fromLatin1 (theSource.myName) + QStringLiteral (".obj");
    QFile         aFile (aPath);
    if (!aFile.open (QIODevice::WriteOnly) || aFile.write (BRepWriters_MeshText (theSource)) < 0) {
        return QString();
    }
    return aPath;
}

class BRepWriters_MeshMatrixTest : public testing::TestWithParam<BRepWriters_MeshSource>
{
};

std::string BRepWriters_MeshRowName (const testing::TestParamInfo<BRepWriters_MeshSource>& theInfo)
{
    return theInfo.param.myName;
}

// Every face kept, closed shells closed, a cavity inside its solid: the
// volume is the mesh's whatever the triangles' orientation in the file.
TEST_P (BRepWriters_MeshMatrixTest, RoundTrip)
{
    const BRepWriters_MeshSource& aMesh = GetParam();
    QTemporaryDir                 aDir;
    const QString                 aSource = BRepWriters_WriteMesh (aMesh, aDir.path());
    ASSERT_FALSE (aSource.isEmpty());
    BRepWriters::Figures aReference;
    aReference.mySolids       = aMesh.mySolids;
    aReference.myClosedShells = aMesh.myClosedShells;
    aReference.myFaces        = 12 * static_cast<int> (aMesh.myBoxes.size());
    aReference.myVolume       = aMesh.myVolume;
    aReference.myArea         = aMesh.myArea;

    BRepWriters_ThroughEveryWriter (aSource, QFileInfo (aSource).fileName().toStdString(), aMesh.myName, aReference, aDir.path());
}

// The faces of a mesh body are written in the same order every run: the XT
// outputs of two runs are the same bytes past the header, which names the
// file and the time. A JT file names its segments by random identifiers:
// what our reader makes of it is compared.
TEST (BRepWriters_MeshMatrixTest, SameOutputEveryRun)
{
    const BRepWriters_MeshSource& aMesh = THE_BRepWriters_MeshSources[0];
    QTemporaryDir                 aDir;
    const QString                 aSource = BRepWriters_WriteMesh (aMesh, aDir.path());
    ASSERT_FALSE (aSource.isEmpty());
    QByteArray aFirst[3];
    for (int aRun = 0; aRun < 2; ++aRun) {
        const QString aRunDir = aDir.path() + QStringLiteral ("/run") + QString::number (aRun);
        ASSERT_TRUE (QDir().mkpath (aRunDir));
        const QString aJT      = aRunDir + QStringLiteral ("/out.jt");
        const QString aJTBack  = aRunDir + QStringLiteral ("/back_jt.brep");
        std::string   aText;
        ASSERT_TRUE (BRepWriters_Convert (aSource, { aRunDir + QStringLiteral ("/out.x_t"), aRunDir + QStringLiteral ("/out.x_b"), aJT },
                                          aRunDir, aText))
            << aText;
        ASSERT_TRUE (BRepWriters_Convert (aJT, { aJTBack }, aRunDir, aText)) << aText;
        const QStringList aCompared = { aRunDir + QStringLiteral ("/out.x_t"), aRunDir + QStringLiteral ("/out.x_b"), aJTBack };
        for (int i = 0; i < aCompared.size(); ++i) {
            QFile aFile (aCompared[i]);
            ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
            QByteArray aBytes = aFile.readAll();
            const int  anEnd  = aBytes.indexOf ("END_OF_HEADER");
            if (anEnd >= 0) {
                aBytes = aBytes.mid (anEnd);
            }
            if (aRun == 0) {
                aFirst[i] = aBytes;
            } else {
                EXPECT_TRUE (aBytes == aFirst[i]) << QFileInfo (aCompared[i]).fileName().toStdString() << " differs between runs";
            }
        }
    }
}

// Mesh bodies of buildings (the IFC reader's faceted B-reps: faces in no
// shell, and open shells, that share their edges) through XT, JT, 3dm and
// IGES: each shared edge is written once, as STEP writes it, so that what
// is read back (XT, JT and 3dm by our reader, IGES by the kernel's) has the
// free edges that the kernel reads from the STEP file of the same run, not
// a sheet per face split along every edge; and every face, once: an IGES
// shell over an edge of more than two faces (House.ifc has such bodies,
// placed five times) had the kernel's reader regroup its faces and lose
// some of them.
TEST (BRepWriters_MeshMatrixTest, MeshBodiesShareTheirEdges)
{
    for (const char* aSource : { "ifc/SmallModelIfc2x3.ifc", "ifc/House.ifc" }) {
        SCOPED_TRACE (aSource);
        QTemporaryDir aDir;
        const QString aStep = aDir.path() + QStringLiteral ("/out.step");
        std::string   aText;
        ASSERT_TRUE (BRepWriters_Convert (TornavellTest::DataPath (QString::fromLatin1 (aSource)),
                                          { aStep, aDir.path() + QStringLiteral ("/out.x_t"), aDir.path() + QStringLiteral ("/out.jt"),
                                            aDir.path() + QStringLiteral ("/out.3dm"), aDir.path() + QStringLiteral ("/out.igs") },
                                          aDir.path(), aText))
            << aText;
        const TopoDS_Shape aStepShape = BRepWriters::ReadWithKernel (aStep);
        const int          aFree      = BRepWriters::FreeEdges (aStepShape);
        const int          aSheets    = BRepWriters::Sheets (aStepShape);
        ASSERT_GT (aSheets, 0);
        const BRepWriters::Figures aStepFigures = BRepWriters::Measure (aStepShape, BRepWriters::Box::None);
        for (const char* aWriter : { "x_t", "jt", "3dm", "igs" }) {
            const QString anOut = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
            QString       aBack = aDir.path() + QStringLiteral ("/back_") + QString::fromLatin1 (aWriter) + QStringLiteral (".brep");
            if (QLatin1String (aWriter) == QLatin1String ("igs")) {
                aBack = anOut;
            } else {
                ASSERT_TRUE (BRepWriters_Convert (anOut, { aBack }, aDir.path(), aText)) << aText;
            }
            const TopoDS_Shape         aRead    = BRepWriters::ReadWithKernel (aBack);
            const BRepWriters::Figures aFigures = BRepWriters::Measure (aRead, BRepWriters::Box::None);
            std::printf ("%-28s %-4s free edges %d (STEP %d), sheets %d (STEP %d), faces %d (STEP %d), area %.10g (STEP %.10g)\n", aSource,
                         aWriter, aFigures.myFreeEdges, aFree, aFigures.mySheets, aSheets, aFigures.myFaces, aStepFigures.myFaces,
                         aFigures.myArea, aStepFigures.myArea);
            // An edge of more than two faces lies in no sheet of XT: the
            // sheets part there (House.ifc: 156 for STEP's 120), printed,
            // but no edge comes back free. A 3dm B-rep holds such an edge,
            // and its faces are all read back.
            EXPECT_EQ (aFigures.myFreeEdges, aFree) << aWriter;
            EXPECT_EQ (aFigures.myFaces, aStepFigures.myFaces) << aWriter;
            EXPECT_LE (BRepWriters::Relative (aFigures.myArea, aStepFigures.myArea), 1e-6) << aWriter;
        }
    }
}

// The B-reps House.ifc comes back as from 3dm are mesh bodies that touch
// along edges, each edge of up to four faces. Written to STEP and read
// back, they keep every face: the kernel's repair of face orientations
// dropped 40 of the 44 faces of one such shell, 280 in all, without a
// word. The kernel's own STEP reader, which repairs them so too, read 5,096
// faces while STEP wrote each as one shell; each shell is now written as
// its manifold parts over the same edges.
TEST (BRepWriters_MeshMatrixTest, ShellsOfEdgesOfManyFacesKeepTheirFaces)
{
    QTemporaryDir aDir;
    const QString aShells = aDir.path() + QStringLiteral ("/shells.brep");
    const QString aBack   = aDir.path() + QStringLiteral ("/back.brep");
    std::string   aText;
    ASSERT_TRUE (BRepWriters_Convert (TornavellTest::DataPath (QStringLiteral ("ifc/House.ifc")), { aDir.path() + QStringLiteral ("/out.3dm") },
                                      aDir.path(), aText))
        << aText;
    ASSERT_TRUE (BRepWriters_Convert (aDir.path() + QStringLiteral ("/out.3dm"), { aShells, aDir.path() + QStringLiteral ("/out.step") },
                                      aDir.path(), aText))
        << aText;
    ASSERT_TRUE (BRepWriters_Convert (aDir.path() + QStringLiteral ("/out.step"), { aBack }, aDir.path(), aText)) << aText;
    const auto aNbFaces = [] (const TopoDS_Shape& theShape) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (theShape, TopAbs_FACE, aMap);
        return aMap.Extent();
    };
    const int aFaces = aNbFaces (BRepWriters::ReadWithKernel (aShells));
    EXPECT_EQ (aFaces, 5376);
    EXPECT_EQ (aNbFaces (BRepWriters::ReadWithKernel (aBack)), aFaces);
    EXPECT_EQ (aNbFaces (BRepWriters::ReadWithKernel (aDir.path() + QStringLiteral ("/out.step"))), aFaces);
}

// An STL gives each facet points of its own; the kernel's STL reader joins
// them into one mesh (motor.stl: 10 free links). Every B-rep writer joins
// the facets where their corners meet too: the mesh's 14 closed parts are
// solids and the rest a few open sheets, where each facet was a sheet of
// its own (13,500 open shells, 40,500 free edges). Two sliver facets of
// no area are left out, so 18 edges are free; STEP writes the open rest
// as its manifold parts (the kernel would mend an edge of four faces by
// turning some over), each with points of its own, and so has more free
// edges but the same faces.
TEST (BRepWriters_MeshMatrixTest, StlFacetsJoinAtTheirCorners)
{
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("stl/motor.stl"));
    const opencascade::handle<Poly_Triangulation> aMesh = RWStl::ReadFile (aSource.toLocal8Bit().constData());
    ASSERT_FALSE (aMesh.IsNull());
    double anArea = 0.;
    for (int i = 1; i <= aMesh->NbTriangles(); ++i) {
        int aNodes[3];
        aMesh->Triangle (i).Get (aNodes[0], aNodes[1], aNodes[2]);
        const gp_Pnt aP0 = aMesh->Node (aNodes[0]);
        anArea += gp_Vec (aP0, aMesh->Node (aNodes[1])).Crossed (gp_Vec (aP0, aMesh->Node (aNodes[2]))).Magnitude() / 2.;
    }
    QTemporaryDir aDir;
    QStringList   aTargets;
    for (const char* aWriter : THE_BRepWriters_Writers) {
        aTargets << aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
    }
    std::string aText;
    ASSERT_TRUE (BRepWriters_Convert (aSource, aTargets, aDir.path(), aText)) << aText;
    const BRepWriters::Figures aBRep = BRepWriters_Read (aDir.path() + QStringLiteral ("/out.brep"), aDir.path(), aText);
    for (int i = 0; i < aTargets.size(); ++i) {
        const std::string          aWriter  = THE_BRepWriters_Writers[i];
        const BRepWriters::Figures aFigures = BRepWriters_Read (aTargets[i], aDir.path(), aText);
        std::printf ("motor.stl %-5s %s\n", aWriter.c_str(), aFigures.Text().c_str());
        EXPECT_EQ (aFigures.mySolids, 14) << aWriter;
        EXPECT_EQ (aFigures.myClosedShells, 14) << aWriter;
        EXPECT_EQ (aFigures.myFaces, 13500) << aWriter;
        EXPECT_LE (aFigures.myFreeEdges, aWriter == "step" ? 300 : 18) << aWriter;
        EXPECT_LE (aFigures.mySheets, aWriter == "step" ? 50 : 2) << aWriter;
        EXPECT_LE (BRepWriters::Relative (aFigures.myArea, anArea), 1e-6) << aWriter;
        EXPECT_LE (BRepWriters::Relative (aFigures.myVolume, aBRep.myVolume), 1e-6) << aWriter;
    }
    std::fflush (stdout);
}

// A mesh of many separate facets is a body of as many sheets: the XT (and
// JT) writer's work per sheet no longer goes over the whole body, which
// took minutes for 50,000 sheets, past the converter's limit of a minute
// in TornavellTest::Run.
TEST (BRepWriters_MeshMatrixTest, ManySheetsInOneBody)
{
    const int  aNbFacets = 50000;
    const int  aSide     = 224;
    QByteArray aBytes (80, '\0');
    const auto anAppend  = [&aBytes] (const void* theData, int theSize) { aBytes.append (static_cast<const char*> (theData), theSize); };
    const uint32_t aCount = aNbFacets;
    anAppend (&aCount, 4);
    for (int i = 0; i < aNbFacets; ++i) {
        const float aX = 2.f * static_cast<float> (i % aSide), aY = 2.f * static_cast<float> (i / aSide);
        const float aFacet[12] = { 0.f, 0.f, 1.f, aX, aY, 0.f, aX + 1.f, aY, 0.f, aX, aY + 1.f, 0.f };
        anAppend (aFacet, sizeof (aFacet));
        const uint16_t anAttributes = 0;
        anAppend (&anAttributes, 2);
    }
    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/facets.stl");
    ASSERT_TRUE (TornavellTest::WriteBytes (aSource, aBytes));
    std::string aText;
    const QString anXT = aDir.path() + QStringLiteral ("/out.x_t");
    ASSERT_TRUE (BRepWriters_Convert (aSource, { anXT }, aDir.path(), aText)) << aText;
    const BRepWriters::Figures aFigures = BRepWriters_Read (anXT, aDir.path(), aText);
    EXPECT_EQ (aFigures.myFaces, aNbFacets) << aText;
    EXPECT_EQ (aFigures.mySheets, aNbFacets);
    EXPECT_LE (BRepWriters::Relative (aFigures.myArea, 0.5 * aNbFacets), 1e-9);
}

// Faceted shells whose faces run as they come, some the same way as a
// neighbour along their shared edge: every writer of shells turns faces
// over so that they agree, and writes a shell that can be oriented as one.
// The kernel reads the railing from duplex.ifc from STEP and IGES as one
// shell, where it read a shell per face from STEP (46) and IGES split it
// along each such edge (2); XT and JT read back as one sheet with STEP's
// free edges, where they were split along every such edge (2 sheets, 68
// free edges for STEP's 1 and 60). The railing is cut unchanged from
// tests/ifcfiles/public/duplex.ifc of github:ThatOpen/engine_web-ifc
// (commit 233e3aa7, licence MPL-2.0).
TEST (BRepWriters_MeshMatrixTest, OrientableShellsAreWrittenWhole)
{
    QTemporaryDir aDir;
    const QString aSquares = aDir.path() + QStringLiteral ("/squares.brep");
    ASSERT_TRUE (BRepTools::Write (TornavellTest::TwoSquaresOneWay(), aSquares.toLocal8Bit().constData()));
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    const QString aRailing = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/common/data/duplex_railing.ifc");
    for (const QString& aSource : { aRailing, aSquares }) {
        SCOPED_TRACE (aSource.toStdString());
        const QString aStep = aDir.path() + QStringLiteral ("/out.step");
        const QString anIges = aDir.path() + QStringLiteral ("/out.igs");
        std::string   aText;
        ASSERT_TRUE (BRepWriters_Convert (aSource,
                                          { aStep, anIges, aDir.path() + QStringLiteral ("/out.x_t"), aDir.path() + QStringLiteral ("/out.x_b"),
                                            aDir.path() + QStringLiteral ("/out.jt") },
                                          aDir.path(), aText))
            << aText;
        EXPECT_EQ (aText.find ("run the same way"), std::string::npos) << aText;
        const BRepWriters::Figures aStepFigures = BRepWriters::Measure (BRepWriters::ReadWithKernel (aStep), BRepWriters::Box::None);
        ASSERT_GT (aStepFigures.myFaces, 0);
        EXPECT_EQ (aStepFigures.mySheets, 1);
        EXPECT_EQ (aStepFigures.myOpenShells, 1) << aStepFigures.Text();
        const BRepWriters::Figures anIgesFigures = BRepWriters::Measure (BRepWriters::ReadWithKernel (anIges), BRepWriters::Box::None);
        EXPECT_EQ (anIgesFigures.myOpenShells, 1) << anIgesFigures.Text();
        EXPECT_EQ (anIgesFigures.myFaces, aStepFigures.myFaces);
        EXPECT_EQ (anIgesFigures.myFreeEdges, aStepFigures.myFreeEdges);
        for (const char* aWriter : { "x_t", "x_b", "jt" }) {
            const BRepWriters::Figures aFigures =
                BRepWriters_Read (aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter), aDir.path(), aText);
            EXPECT_EQ (aFigures.myFaces, aStepFigures.myFaces) << aWriter;
            EXPECT_EQ (aFigures.mySheets, aStepFigures.mySheets) << aWriter;
            EXPECT_EQ (aFigures.myFreeEdges, aStepFigures.myFreeEdges) << aWriter;
            EXPECT_LE (BRepWriters::Relative (aFigures.myArea, aStepFigures.myArea), 1e-9) << aWriter;
        }
    }
}

// A band that no turning makes agree (a Moebius band) is written by STEP
// and IGES as two shells of faces that agree, told, over the same edges:
// the kernel reads every face, and the band's 24 free edges.
TEST (BRepWriters_MeshMatrixTest, NonOrientableShellsAreSplitAndTold)
{
    QTemporaryDir aDir;
    const QString aBand = aDir.path() + QStringLiteral ("/band.brep");
    ASSERT_TRUE (BRepTools::Write (TornavellTest::MoebiusBand(), aBand.toLocal8Bit().constData()));
    std::string aText;
    ASSERT_TRUE (BRepWriters_Convert (aBand, { aDir.path() + QStringLiteral ("/out.step"), aDir.path() + QStringLiteral ("/out.igs") },
                                      aDir.path(), aText))
        << aText;
    for (const char* aWriter : { "STEP", "IGES" }) {
        const std::string aWarning = std::string ("WARNING: ") + aWriter
                                   + " writer: body 1 of an unnamed part: its faces run the same way along a shared edge however they are "
                                     "turned; it is written as 2 shells of faces that agree";
        EXPECT_NE (aText.find (aWarning), std::string::npos) << aText;
    }
    for (const char* anExtension : { "step", "igs" }) {
        const BRepWriters::Figures aFigures =
            BRepWriters::Measure (BRepWriters::ReadWithKernel (aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (anExtension)),
                                  BRepWriters::Box::None);
        EXPECT_EQ (aFigures.myFaces, 24) << anExtension << ": " << aFigures.Text();
        EXPECT_EQ (aFigures.myOpenShells, 2) << anExtension << ": " << aFigures.Text();
        EXPECT_EQ (aFigures.myFreeEdges, 24) << anExtension << ": " << aFigures.Text();
        EXPECT_EQ (aFigures.mySheets, 1) << anExtension << ": " << aFigures.Text();
    }
}

// A mesh closed over both sides of a sheet (v3_SketchOnMesh.3dm of the
// openNURBS examples holds such pairs of triangles back to back, one of
// them inside its closed mesh) encloses no volume: it is a closed sheet,
// neither a solid of no volume nor a cavity of the solid around it. Here a
// 2 x 3 x 4 box and two triangles closed so, one inside the box and one
// beside it.
TEST (BRepWriters_MeshMatrixTest, ClosedMeshesOfNoVolumeAreSheets)
{
    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/flat.obj");
    ASSERT_TRUE (TornavellTest::WriteBytes (aSource, "v 0 0 0\nv 2 0 0\nv 0 3 0\nv 2 3 0\nv 0 0 4\nv 2 0 4\nv 0 3 4\nv 2 3 4\n"
                                                     "v 0.5 0.5 1\nv 1.5 0.5 1\nv 0.5 2.5 3\nv 5.5 0.5 1\nv 6.5 0.5 1\nv 5.5 2.5 3\n"
                                                     "f 1 3 2\nf 2 3 4\nf 5 6 7\nf 6 8 7\nf 1 2 5\nf 2 6 5\n"
                                                     "f 3 7 4\nf 4 7 8\nf 1 5 3\nf 3 5 7\nf 2 4 6\nf 4 8 6\n"
                                                     "f 9 10 11\nf 9 11 10\nf 12 13 14\nf 12 14 13\n"));
    const char* const aWriters[] = { "step", "igs", "brep", "x_t", "x_b", "jt" };
    QStringList       aTargets;
    for (const char* aWriter : aWriters) {
        aTargets << aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
    }
    std::string aText;
    ASSERT_TRUE (BRepWriters_Convert (aSource, aTargets, aDir.path(), aText)) << aText;
    for (int i = 0; i < aTargets.size(); ++i) {
        const BRepWriters::Figures aFigures = BRepWriters_Read (aTargets[i], aDir.path(), aText);
        EXPECT_EQ (aFigures.mySolids, 1) << aWriters[i] << ": " << aFigures.Text();
        EXPECT_EQ (aFigures.mySheets, 2) << aWriters[i] << ": " << aFigures.Text();
        EXPECT_EQ (aFigures.myClosedShells, 3) << aWriters[i] << ": " << aFigures.Text();
        EXPECT_EQ (aFigures.myFaces, 16) << aWriters[i] << ": " << aFigures.Text();
        EXPECT_NEAR (aFigures.myVolume, 24., 1e-9) << aWriters[i];
    }
}

//! The area of each face of theShape, in increasing order, and how many of
//! its faces the kernel's mesher leaves without a triangle.
std::vector<double> BRepWriters_FaceAreas (const TopoDS_Shape& theShape, int& theUnmeshed)
{
    BRepMesh_IncrementalMesh aMesher (theShape, 1e-3, false, 0.5, false);
    std::vector<double>      anAreas;
    theUnmeshed = 0;
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (aFaces.Current(), aProps);
        anAreas.push_back (aProps.Mass());
        TopLoc_Location aLocation;
        const Handle (Poly_Triangulation) aMesh = BRep_Tool::Triangulation (TopoDS::Face (aFaces.Current()), aLocation);
        theUnmeshed += aMesh.IsNull() || aMesh->NbTriangles() == 0 ? 1 : 0;
    }
    std::sort (anAreas.begin(), anAreas.end());
    return anAreas;
}

// Faceted faces of a mesh a few thousandths of a millimetre wide, slivers
// whose corner lies within the tolerance of the opposite side, read back
// from XT as they were written: each face keeps its area and the kernel
// meshes it, and the STL of the XT file holds every face. Read back folded,
// 19 of them had no area left (some less than none) and 8 "could not be
// meshed". The 291 triangles are cut unchanged from the mesh of
// example_files/V5/v5_dril.3dm of github:mcneel/opennurbs (MIT licence).
TEST (BRepWriters_MeshMatrixTest, SliversReadBackWhole)
{
    QTemporaryDir    aDir;
    const QByteArray aTests   = qgetenv ("VELTO_TESTS_DIR");
    const QString    aSource  = (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests))
                           + QStringLiteral ("/common/data/dril_slivers.3dm");
    const QString    aBrep    = aDir.path() + QStringLiteral ("/source.brep");
    std::string      aText;
    ASSERT_TRUE (BRepWriters_Convert (aSource, { aBrep, aDir.path() + QStringLiteral ("/out.x_t"), aDir.path() + QStringLiteral ("/out.x_b") },
                                      aDir.path(), aText))
        << aText;
    int                       aSourceUnmeshed = 0;
    const std::vector<double> aSourceAreas    = BRepWriters_FaceAreas (BRepWriters::ReadWithKernel (aBrep), aSourceUnmeshed);
    ASSERT_EQ (aSourceAreas.size(), 291u);
    ASSERT_EQ (aSourceUnmeshed, 0);
    double aTotal = 0.;
    for (const double anArea : aSourceAreas) {
        aTotal += anArea;
    }
    for (const char* aWriter : { "x_t", "x_b" }) {
        SCOPED_TRACE (aWriter);
        const QString aWritten = aDir.path() + QStringLiteral ("/out.") + QString::fromLatin1 (aWriter);
        const QString aBack    = aDir.path() + QStringLiteral ("/back.brep");
        ASSERT_TRUE (BRepWriters_Convert (aWritten, { aBack }, aDir.path(), aText)) << aText;
        int                       anUnmeshed = 0;
        const std::vector<double> anAreas    = BRepWriters_FaceAreas (BRepWriters::ReadWithKernel (aBack), anUnmeshed);
        EXPECT_EQ (anUnmeshed, 0);
        ASSERT_EQ (anAreas.size(), aSourceAreas.size());
        int aChanged = 0;
        for (size_t i = 0; i < anAreas.size(); ++i) {
            aChanged += std::fabs (anAreas[i] - aSourceAreas[i]) > 1e-9 * aTotal ? 1 : 0;
        }
        EXPECT_EQ (aChanged, 0);
        const TornavellTest::User   aUser;
        const TornavellTest::Result aStl = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                               { QStringLiteral ("-i"), aWritten, QStringLiteral ("-e"),
                                                                 aDir.path() + QStringLiteral ("/back.stl") },
                                                               aUser.Environment(), aDir.path());
        EXPECT_EQ (aStl.myStatus, 0) << (aStl.myOut + aStl.myErr).toStdString();
        EXPECT_FALSE ((aStl.myOut + aStl.myErr).contains (QStringLiteral ("could not be meshed")));
    }
}

// Meshes written to STEP read back by our reader with every face: an open
// mesh is a surface model of open shells and a closed one with a cavity a
// solid with a void, of faces bounded by polygon loops, which were lost
// whole ("Face has no boundaries"). The STEP file as the kernel reads it
// is the reference: faces, area and volume of what our reader makes of it
// (as .brep), and one STL triangle per face. The open mesh is the sliver
// cut of v5_dril.3dm above.
TEST (BRepWriters_MeshMatrixTest, StepMeshesReadBackWhole)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    const QString    aSliversSource =
        (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests)) + QStringLiteral ("/common/data/dril_slivers.3dm");
    for (const char* aCase : { "hollow_box", "dril_slivers" }) {
        SCOPED_TRACE (aCase);
        QTemporaryDir aDir;
        QString       aSource = aSliversSource;
        for (const BRepWriters_MeshSource& aMesh : THE_BRepWriters_MeshSources) {
            if (std::string (aMesh.myName) == aCase) {
                aSource = BRepWriters_WriteMesh (aMesh, aDir.path());
            }
        }
        ASSERT_FALSE (aSource.isEmpty());
        const QString aStep = aDir.path() + QStringLiteral ("/out.stp");
        const QString aBack = aDir.path() + QStringLiteral ("/back.brep");
        const QString aStl  = aDir.path() + QStringLiteral ("/back.stl");
        std::string   aText;
        ASSERT_TRUE (BRepWriters_Convert (aSource, { aStep }, aDir.path(), aText)) << aText;
        ASSERT_TRUE (BRepWriters_Convert (aStep, { aBack, aStl }, aDir.path(), aText)) << aText;
        EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
        const BRepWriters::Figures aKernel = BRepWriters_Measure (aStep);
        ASSERT_GT (aKernel.myFaces, 0);
        const BRepWriters::Figures aRead = BRepWriters_Measure (aBack);
        std::printf ("%-16s kernel: %s\n%-16s ours:   %s\n", aCase, aKernel.Text().c_str(), aCase, aRead.Text().c_str());
        EXPECT_EQ (aRead.myFaces, aKernel.myFaces);
        EXPECT_EQ (aRead.mySolids, aKernel.mySolids);
        EXPECT_EQ (aRead.myClosedShells, aKernel.myClosedShells);
        EXPECT_LE (BRepWriters::Relative (aRead.myArea, aKernel.myArea), 1e-9) << aRead.myArea << " / " << aKernel.myArea;
        EXPECT_LE (BRepWriters::Relative (aRead.myVolume, aKernel.myVolume), 1e-9) << aRead.myVolume << " / " << aKernel.myVolume;
        const opencascade::handle<Poly_Triangulation> aMesh = RWStl::ReadFile (aStl.toLocal8Bit().constData());
        ASSERT_FALSE (aMesh.IsNull());
        EXPECT_EQ (aMesh->NbTriangles(), aKernel.myFaces);
    }
}

INSTANTIATE_TEST_SUITE_P (Meshes, BRepWriters_MeshMatrixTest, testing::ValuesIn (THE_BRepWriters_MeshSources), BRepWriters_MeshRowName);

INSTANTIATE_TEST_SUITE_P (Fast, BRepWriters_MatrixTest, testing::ValuesIn (THE_BRepWriters_FastSources), BRepWriters_RowName);
INSTANTIATE_TEST_SUITE_P (Slow, BRepWriters_MatrixTest, testing::ValuesIn (THE_BRepWriters_SlowSources), BRepWriters_RowName);
INSTANTIATE_TEST_SUITE_P (Slow, BRepWriters_AssemblyTest, testing::ValuesIn (THE_BRepWriters_Assemblies), BRepWriters_AssemblyRowName);

} // namespace
