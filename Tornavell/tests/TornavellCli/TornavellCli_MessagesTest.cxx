// What the converter tells about each import and export on standard error:
// the records a step logged, the reason of a failed or empty read, what
// the content of a file is when its extension says otherwise. The files are
// real ones from the shared test data, cut or replaced at test time.

#include <SLD/tests/common/SLDTestContainer.hxx>
#include <SLD/tests/common/SLDTestDocument.hxx>
#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStandardPaths>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <GProp_GProps.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax3.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

QByteArray TornavellCli_MessagesTest_ReadBytes (const QString& thePath)
{
    QFile aFile (thePath);
    return aFile.open (QIODevice::ReadOnly) ? aFile.readAll() : QByteArray();
}

} // namespace

class TornavellCli_MessagesTest : public ::testing::Test, public TornavellTest::Workspace
{
protected:
    void Write (const QString& theName, const QByteArray& theBytes)
    {
        QFile aFile (Path (theName));
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (theBytes);
    }

    //! The first theShare of a shared test file.
    static QByteArray Cut (const char* theFile, double theShare)
    {
        const QByteArray aBytes = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QLatin1String (theFile)));
        return aBytes.left (static_cast<int> (aBytes.size() * theShare));
    }
};

// A reader that dropped data says so after "Done.": the records of the
// step, on standard error, each once.
TEST_F (TornavellCli_MessagesTest, PartialReadsTellTheirRecords)
{
    const struct { const char* myName; QByteArray myBytes; const char* myRecord; } THE_CASES[] = {
        { "cut.jt", Cut ("jt/conrod.jt", 0.5), "ERROR: TOC entry" },
        { "cut.sat", Cut ("sat/prism.sat", 0.45), "ERROR: The ACIS data ends without its end marker" },
        { "cut.step", Cut ("step/screw.step", 0.4), "ERROR: Invalid file: the data section has no end (ENDSEC)" },
    };
    for (const auto& aCase : THE_CASES) {
        ASSERT_FALSE (aCase.myBytes.isEmpty()) << aCase.myName;
        Write (QLatin1String (aCase.myName), aCase.myBytes);
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName), QStringLiteral ("-e"),
                                                         QStringLiteral ("out.xml") });
        EXPECT_TRUE (aResult.myErr.startsWith (QStringLiteral ("Reading %1:\n").arg (QLatin1String (aCase.myName)))) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QLatin1String (aCase.myRecord))) << Text (aResult);
        QStringList aLines = aResult.myErr.split (QLatin1Char ('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ (aLines.removeDuplicates(), 0) << Text (aResult);
    }
    // A cut Parasolid file, refused: the reader says where it stopped.
    Write (QStringLiteral ("cut.x_t"), Cut ("xt/native-rgb-box.x_t", 0.5));
    const TornavellTest::Result aXT = Convert ({ QStringLiteral ("-i"), QStringLiteral ("cut.x_t") });
    EXPECT_EQ (aXT.myStatus, 1);
    EXPECT_TRUE (aXT.myErr.contains (QStringLiteral ("Reading cut.x_t failed:\n  ERROR: XT data cannot be read: "))) << Text (aXT);
    EXPECT_TRUE (aXT.myErr.contains (QStringLiteral ("(reading stopped at byte "))) << Text (aXT);
    // Once: not again in the document's message.
    EXPECT_EQ (aXT.myErr.count (QStringLiteral ("XT data cannot be read: ")), 1) << Text (aXT);

    // A clean file: nothing on standard error.
    const TornavellTest::Result aClean = Convert ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt")),
                                                    QStringLiteral ("-e"), QStringLiteral ("clean.xml") });
    EXPECT_EQ (aClean.myStatus, 0) << Text (aClean);
    EXPECT_TRUE (aClean.myErr.isEmpty()) << Text (aClean);
}

// One damaged copy per format, made here from a shared file (a broken
// record or a cut at a known place): the console names what failed and
// where, by a number (byte, line, facet, segment offset).
TEST_F (TornavellCli_MessagesTest, DamageIsPlaced)
{
    // A native file, as the converter writes it: the source "whole.xml".
    ASSERT_EQ (Convert ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("brep/face1.brep")), QStringLiteral ("-e"),
                          QStringLiteral ("whole.xml") })
                   .myStatus,
               0);
    //! Each copy: its source with the myNth (from 0) myFrom replaced by myTo,
    //! or, without myFrom, the source's first myShare; then the start of the
    //! record told and a pattern of the place it names.
    struct Damage
    {
        const char* myName;
        const char* mySource;
        const char* myFrom;
        const char* myTo;
        int         myNth;
        double      myShare;
        const char* myWhat;
        const char* myWhere;
    };
    const Damage THE_CASES[] = {
        { "bad.step", "step/screw.step", "CARTESIAN_POINT('',(", "CARTESIAN_POINT('',(((", 5, 1., "Failed to parse entity: 28 ", "at byte \\d+ of the file: its parameter list does not close" },
        { "type.step", "step/screw.step", "CARTESIAN_POINT('',(", "CARTESIAN_POINT('',('x',", 17, 1., "Entity #40: ", "a parameter is not of the kind its attribute expects \\(a number" },
        { "bad.ifc", "ifc/SmallModelIfc2x3.ifc", "IFCCARTESIANPOINT((", "IFCCARTESIANPOINT(((", 3, 1., "Failed to parse entity: 109 ", "at byte \\d+ of the file" },
        { "bad.obj", "obj/cube_usemtl.obj", "f ", "f 1/x/y ", 2, 1., "OBJ: line 26: a face entry is not a whole number", "line \\d+: .*expected indices" },
        { "vertex.obj", "obj/cube_usemtl.obj", "v ", "v 1 x ", 3, 1., "OBJ: 1 vertex, normal or texture coordinate statement", "the first on line 8: expected 3 numbers after \"v\"" },
        { "cut.obj", "obj/cube_usemtl.obj", nullptr, nullptr, 0, 0.5, "OBJ: 1 face statement(s) name fewer than three vertices", "are left out, the first on line \\d+$" },
        { "bad.stl", "stl/triangle.stl", "vertex 1.0", "vertex x.y", 0, 1., "\"x.y\" is not a number", "in facet 1, reading stopped at byte \\d+; expected" },
        { "keyword.stl", "stl/triangle.stl", "endloop", "endlop", 0, 1., "STL: no facet was read: \"endlop\" stands where \"endloop\"", "in facet 1, reading stopped at byte \\d+; expected" },
        { "normal.stl", "stl/Spider_ascii.stl", "facet normal", "facet normall", 0, 1., "\"normall\" stands where \"normal\" is expected", "in facet 1, reading stopped at byte \\d+" },
        { "noend.stl", "stl/triangle.stl", "endsolid", "", 0, 1., "ERROR: STL: solid 1 'testTriangle' (ASCII): the file ends before \"endsolid\"", "\\(at byte \\d+\\); the 1 facet\\(s\\) read are kept" },
        { "cut.stl", "stl/Spider_binary.stl", nullptr, nullptr, 0, 0.01, "(binary): the file ends after", "after \\d+ of \\d+ facets \\(at byte \\d+; its facet count asks for \\d+\\)" },
        { "cut.igs", "iges/OCC8842_cone_CATIA.igs", nullptr, nullptr, 0, 0.4, "The file ends at byte ", "ends at byte \\d+ before its Terminate record" },
        { "bad.wrl", "vrml/HelloWorld.wrl", "Shape {", "%Shape {", 0, 1., "VRML: unexpected character '%' passed over", "at byte \\d+ \\(line 56\\): expected a node" },
        { "cut.wrl", "vrml/HelloWorld.wrl", nullptr, nullptr, 0, 0.75, "VRML: the file ends at byte ", "inside a node, a list or a string opened at byte \\d+ \\(line \\d+\\)" },
        { "nan.wrl", "vrml/HelloWorld.wrl", "geometry Sphere {", "geometry Sphere { radius nan", 0, 1., "Sphere of sizes nan is left out", "its sizes must be finite numbers above zero" },
        { "cut.xml", "whole.xml", nullptr, nullptr, 0, 0.4, "The native XML file is refused: ", "it ends at byte \\d+ with \\d+ element\\(s\\) still open: expected their end tags" },
        { "tag.xml", "whole.xml", "<header>", "<header", 0, 1., "The native XML file does not parse: ", "\\(at line 4, byte \\d+: a \"<\" inside the tag <header opened at line 3, byte \\d+: expected its \">\"\\)" },
        { "end.xml", "whole.xml", "</header>", "</heder>", 0, 1., "The native XML file does not parse: ", "\\(at line 8, byte \\d+: the end tag </heder> stands where </header> is expected \\(the element opened at line 3, byte \\d+\\)\\)" },
        { "cut.dae", "dae/duck.dae", nullptr, nullptr, 0, 0.5, "Collada: a <float_array> element", "\\(at byte \\d+, line \\d+\\)" },
        { "cut.fbx", "fbx/box.fbx", nullptr, nullptr, 0, 0.5, "FBX: the file ends without its footer", "at byte \\d+" },
        { "cut.sat", "sat/prism.sat", nullptr, nullptr, 0, 0.45, "The ACIS data ends without its end marker", "after record \\d+ \\(\\w+\\)\\); \\d+ records were read" },
        { "cut.x_t", "xt/native-rgb-box.x_t", nullptr, nullptr, 0, 0.5, "XT data cannot be read: ", "from byte \\d+ .*\\(reading stopped at byte \\d+\\)" },
        { "cut.3dm", "3dm/v5_teacup.3dm", nullptr, nullptr, 0, 0.5, "3dm file: a chunk runs past its parent", "at byte \\d+" },
        { "cut.jt", "jt/conrod.jt", nullptr, nullptr, 0, 0.33, "TOC entry ", "TOC entry \\d+ \\(offset \\d+, length \\d+\\) does not lie inside the file" },
    };
    for (const Damage& aCase : THE_CASES) {
        const QString aSource = QLatin1String (aCase.mySource);
        QByteArray    aBytes  = TornavellCli_MessagesTest_ReadBytes (aSource == QLatin1String ("whole.xml") ? Path (aSource)
                                                                                                          : TornavellTest::DataPath (aSource));
        if (aCase.myFrom) {
            int aPos = -1;
            for (int i = 0; i <= aCase.myNth; ++i) {
                aPos = aBytes.indexOf (aCase.myFrom, aPos + 1);
            }
            ASSERT_GE (aPos, 0) << aCase.myName;
            aBytes.replace (aPos, static_cast<int> (std::strlen (aCase.myFrom)), aCase.myTo);
        } else {
            aBytes = aBytes.left (static_cast<int> (aBytes.size() * aCase.myShare));
        }
        ASSERT_FALSE (aBytes.isEmpty()) << aCase.myName;
        Write (QLatin1String (aCase.myName), aBytes);
    }
    for (const Damage& aCase : THE_CASES) {
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName) });
        const QString aText = aResult.myErr;
        const int aLine = aText.indexOf (QLatin1String (aCase.myWhat));
        ASSERT_GE (aLine, 0) << aCase.myName << "\n" << Text (aResult);
        const int anEnd = aText.indexOf (QLatin1Char ('\n'), aLine);
        const QString aRecord = aText.mid (aLine, anEnd < 0 ? -1 : anEnd - aLine);
        EXPECT_TRUE (aRecord.contains (QRegularExpression (QLatin1String (aCase.myWhere)))) << aCase.myName << ": " << aRecord.toStdString();
        EXPECT_TRUE (aText.contains (QStringLiteral ("\nReading %1").arg (QLatin1String (aCase.myName)))
                     || aText.startsWith (QStringLiteral ("Reading %1").arg (QLatin1String (aCase.myName))))
            << Text (aResult);
    }
    // An OBJ file's material library read up to a broken line: the shape is
    // read, and the library's line is told.
    Write (QStringLiteral ("broken.mtl"), QByteArray ("newmtl a\nNs zz\nKd 1 0 0\n"));
    Write (QStringLiteral ("mtl.obj"), QByteArray ("mtllib broken.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl a\nf 1 2 3\n"));
    const TornavellTest::Result aMtl = Convert ({ QStringLiteral ("-i"), QStringLiteral ("mtl.obj") });
    EXPECT_EQ (aMtl.myStatus, 0) << Text (aMtl);
    EXPECT_TRUE (aMtl.myErr.contains (QStringLiteral ("broken.mtl, line 2: \"ns\" expects a number there"))) << Text (aMtl);
}

// A kernel message of a body's conversion names the record it is about, as
// the reader's own messages do, and what was lost with it: one damaged
// record per B-rep reader, made here from a shared file. The written B-rep
// is read by OCCT: the lost face is missing, or its loop is open.
TEST_F (TornavellCli_MessagesTest, KernelFailuresNameTheirRecords)
{
    const struct
    {
        const char* myName;
        const char* mySource;
        const char* myFrom;
        const char* myTo;
        const char* myLine;
        bool        myDropsFace;
    } THE_CASES[] = {
        // The curve of an edge unset.
        { "edge.step", "step/screw.step", "#18 = EDGE_CURVE('',#19,#21,#23,.T.);", "#18 = EDGE_CURVE('',#19,#21,$  ,.T.);",
          "  ERROR: the product name: Entity #18 (EDGE_CURVE): Invalid data: the edge is lost\n", false },
        // The surface of a trimmed surface set to none.
        { "face.igs", "iges/OCC8842_cone_CATIA.igs", "\n144,5,1,0,17,0,0;", "\n144,0,1,0,17,0,0;",
          "  ERROR: Entity #19 (type 144): Null Target: the face is lost\n", true },
        // The edge of a coedge set to none.
        { "coedge.sat", "sat/prism.sat", "coedge $-1 -1 $-1 $15 $16 $17 $18 reversed", "coedge $-1 -1 $-1 $15 $16 $17 $-1 reversed",
          "  ERROR: ACIS record 10 (coedge): Null edge: the edge is lost from its loop\n", false },
        // The surface of a face set to none.
        { "face.x_t", "xt/native-rgb-box.x_t", "14 22 22 95 ?23 0 28 4 34 +", "14 22 22 95 ?23 0 28 4 0  +",
          "  ERROR: XT node 22 (FACE): Failed to translate a surface: the face is lost\n", true },
    };
    const auto aFaces = [this] (const QString& theName) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        if (!BRepTools::Read (aShape, Path (theName).toLocal8Bit().constData(), aBuilder)) {
            return -1;
        }
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (aShape, TopAbs_FACE, aMap);
        return aMap.Extent();
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        QByteArray aBytes = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QLatin1String (aCase.mySource)));
        const int  aPos   = aBytes.indexOf (aCase.myFrom);
        ASSERT_GE (aPos, 0);
        // Of the same length: the fixed-width records of IGES keep their columns.
        ASSERT_EQ (std::strlen (aCase.myFrom), std::strlen (aCase.myTo));
        ASSERT_TRUE (Convert ({ QStringLiteral ("-i"), TornavellTest::DataPath (QLatin1String (aCase.mySource)), QStringLiteral ("-e"),
                                QStringLiteral ("whole.brep") })
                         .myStatus
                     == 0);
        aBytes.replace (aPos, static_cast<int> (std::strlen (aCase.myFrom)), aCase.myTo);
        Write (QLatin1String (aCase.myName), aBytes);
        const TornavellTest::Result aResult =
            Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName), QStringLiteral ("-e"), QStringLiteral ("out.brep") });
        EXPECT_EQ (aResult.myStatus, 3) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QLatin1String (aCase.myLine))) << Text (aResult);
        // Every kernel line of the body names its record.
        for (const QString& aLine : aResult.myErr.split (QLatin1Char ('\n'), Qt::SkipEmptyParts)) {
            if (aLine.startsWith (QStringLiteral ("  ERROR: ")) && !aLine.contains (QStringLiteral ("bodies could not be converted"))) {
                EXPECT_TRUE (aLine.contains (QRegularExpression (QStringLiteral ("(Entity #\\d+ \\(|ACIS record \\d+ \\(|XT node \\d+ \\()"))))
                    << aLine.toStdString();
            }
        }
        const int aWhole = aFaces (QStringLiteral ("whole.brep"));
        const int aRead  = aFaces (QStringLiteral ("out.brep"));
        EXPECT_GT (aRead, 0);
        EXPECT_EQ (aRead < aWhole, aCase.myDropsFace) << aRead << " of " << aWhole;
        EXPECT_LE (aRead, aWhole);
    }
}

// A SolidWorks assembly whose second component's file is missing: the
// first is read, and the missing one is told after "Done." as lost content.
TEST_F (TornavellCli_MessagesTest, MissingComponentsAreTold)
{
    const std::string aBox = TornavellTest::DataPath (QStringLiteral ("xt/native-rgb-box.x_t")).toStdString();
    const std::string aFolder = myDir.path().toStdString();
    SLDTest::MakeContainer (aFolder + "/box.SLDPRT", SLDTest::Kind::Zip,
                            { { "Contents/Config-0-Partition", SLDTest::Partition (SLDTest::ReadFile (aBox)) },
                              { "swXmlContents/Features", SLDTest::Features (0) } });
    using namespace SLDTest;
    const std::string aTree = Tree (File (1, "C:\\Proj\\top.SLDASM", "ASSEMBLY") + File (2, "C:\\Proj\\box.SLDPRT")
                                        + File (3, "C:\\Proj\\bolt.SLDPRT"),
                                    Model (10, "top", 1, Reference (11, "box-1", 20, 1) + Reference (12, "bolt-1", 30, 2)) + Model (20, "box", 2)
                                        + Model (30, "bolt", 3),
                                    Configuration (10, "YES"));
    MakeContainer (aFolder + "/top.SLDASM", Kind::Zip, { { "swXmlContents/COMPINSTANCETREE", aTree } });
    const TornavellTest::Result aResult =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("top.SLDASM"), QStringLiteral ("-e"), QStringLiteral ("out.xml") });
    EXPECT_EQ (aResult.myStatus, 3) << Text (aResult);
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Importing top.SLDASM...Done."))) << Text (aResult);
    EXPECT_TRUE (aResult.myOut.endsWith (QStringLiteral ("Done, with losses: see the errors above\n"))) << Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Reading top.SLDASM:\n"))) << Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: SolidWorks reader: the file of component bolt (C:\\Proj\\bolt.SLDPRT) was not found "
                                                         "in the folder .: ./bolt.SLDPRT was looked for; its part is left empty in the instance bolt-1\n")))
        << Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("WARNING: top.SLDASM: 1 of 2 parts hold no shape or mesh (bolt)"))) << Text (aResult);
}

// A SolidWorks assembly whose only component's file is missing reads as a
// part without a mesh: the OBJ writer refuses it and says why, and leaves
// neither the OBJ file (a header only) nor its material library behind.
TEST_F (TornavellCli_MessagesTest, AssemblyWithoutItsPartsWritesNoObj)
{
    using namespace SLDTest;
    const std::string aTree = Tree (File (1, "C:\\Proj\\top.SLDASM", "ASSEMBLY") + File (2, "C:\\Proj\\box.SLDPRT"),
                                    Model (10, "top", 1, Reference (11, "box-1", 20, 1)) + Model (20, "box", 2), Configuration (10, "YES"));
    MakeContainer (myDir.path().toStdString() + "/top.SLDASM", Kind::Zip, { { "swXmlContents/COMPINSTANCETREE", aTree } });
    const TornavellTest::Result aResult =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("top.SLDASM"), QStringLiteral ("-e"), QStringLiteral ("out.obj") });
    EXPECT_EQ (aResult.myStatus, 1) << Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Writing out.obj failed:\n  WARNING: OBJ writer: the model holds no triangles to write\n")))
        << Text (aResult);
    EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("out.obj"))));
    EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("out.mtl"))));
}

// More than 20 distinct records: the first 20, then how many followed. Each
// unknown type is named by a known record, so each is a warning of its own.
// An error that comes after them takes the place of the last warning kept:
// a record the model needs, lost, is not hidden among the ones counted.
TEST_F (TornavellCli_MessagesTest, ManyRecordsAreCounted)
{
    QByteArray aStep = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/trj7_c2-ug-214.stp")));
    const int anEnd = aStep.lastIndexOf ("ENDSEC;");
    ASSERT_GT (anEnd, 0);
    QByteArray anUnknown;
    for (int i = 0; i < 25; ++i) {
        const QByteArray anId = QByteArray::number (900000 + i);
        anUnknown += "#" + anId + "=UNHEARD_OF_" + QByteArray (1, char ('A' + i)) + "('');\n";
        anUnknown += "#" + QByteArray::number (910000 + i) + "=PRODUCT_RELATED_PRODUCT_CATEGORY('c','',(#" + anId + "));\n";
    }
    QByteArray aDamaged = aStep;
    aStep.insert (anEnd, anUnknown);
    aDamaged.insert (anEnd, anUnknown + "#930000=CARTESIAN_POINT('',(1.,2.,((3.));\n#930001=VERTEX_POINT('',#930000);\n");
    Write (QStringLiteral ("many.stp"), aStep);
    Write (QStringLiteral ("lost.stp"), aDamaged);
    const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QStringLiteral ("many.stp") });
    EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
    const QStringList aLines = aResult.myErr.split (QLatin1Char ('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ (aLines.size(), 22) << Text (aResult);
    EXPECT_EQ (aLines.first(), QStringLiteral ("Reading many.stp:"));
    EXPECT_TRUE (aLines.last().startsWith (QStringLiteral ("  ... and ")) &&
                 aLines.last().endsWith (QStringLiteral (" more warnings; set VELTO_LOG_FILE for all of them")))
        << Text (aResult);

    const TornavellTest::Result aLost = Convert ({ QStringLiteral ("-i"), QStringLiteral ("lost.stp") });
    EXPECT_EQ (aLost.myStatus, 3) << Text (aLost);
    const QStringList aLostLines = aLost.myErr.split (QLatin1Char ('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ (aLostLines.size(), 22) << Text (aLost);
    EXPECT_TRUE (aLostLines.contains (QStringLiteral ("  ERROR: Invalid file: the record #930000 (CARTESIAN_POINT), which does not parse, is left out: "
                                                      "#930001 (VERTEX_POINT), which refers to it, is read without it")))
        << Text (aLost);
    EXPECT_EQ (aLostLines.last(), QStringLiteral ("  ... and 8 more warnings; set VELTO_LOG_FILE for all of them")) << Text (aLost);
}

// Per format: a file of zeros, a cut file and a file of another format
// (DXF text) under the format's extension. None is reported as read: the
// zeros and the cut fail with a reason or tell their records, the other
// format ends with status 101 and says what the content is.
TEST_F (TornavellCli_MessagesTest, NothingReadIsNoConversion)
{
    const QByteArray aDXF = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QStringLiteral ("dxf/3dface.dxf")));
    ASSERT_FALSE (aDXF.isEmpty());
    // Whole files of the formats without a shared test file, written by
    // the converter and the SolidWorks fixture script; cut below like the
    // shared ones.
    const QString aBox = TornavellTest::DataPath (QStringLiteral ("xt/native-rgb-box.x_t"));
    ASSERT_EQ (Convert ({ QStringLiteral ("-i"), aBox, QStringLiteral ("-e"), Path (QStringLiteral ("whole.x_b")),
                          Path (QStringLiteral ("whole.xml")) })
                   .myStatus,
               0);
    SLDTest::MakeContainer (Path (QStringLiteral ("whole.sldprt")).toStdString(), SLDTest::Kind::Zip,
                            { { "Contents/Config-0-Partition", SLDTest::Partition (SLDTest::ReadFile (aBox.toStdString())) },
                              { "swXmlContents/Features", SLDTest::Features (0) } });
    const struct { const char* mySuffix; const char* myFormat; const char* mySample; } THE_FORMATS[] = {
        { "step", "STEP", "step/screw.step" },     { "igs", "IGES", "iges/OCC8842_cone_CATIA.igs" },
        { "sat", "ACIS", "sat/prism.sat" },        { "sab", "ACIS", nullptr },
        { "x_t", "Parasolid", "xt/native-rgb-box.x_t" }, { "x_b", "Parasolid", "whole.x_b" },
        { "jt", "JT", "jt/conrod.jt" },            { "ifc", "IFC", "ifc/SmallModelIfc2x3.ifc" },
        { "3dm", "Rhino", "3dm/v5_teacup.3dm" },   { "obj", "OBJ", "obj/box.obj" },
        { "stl", "STL", "stl/Spider_binary.stl" }, { "wrl", "VRML", "vrml/HelloWorld.wrl" },
        { "dae", "Collada", "dae/duck.dae" },      { "fbx", "FBX", "fbx/box.fbx" },
        { "brep", "BRep", "brep/face1.brep" },     { "sldprt", "SolidWorks", "whole.sldprt" },
        { "sldasm", "SolidWorks", nullptr },       { "xml", "CAD Tornavell native", "whole.xml" },
    };
    for (const auto& aFormat : THE_FORMATS) {
        const QString aSuffix = QLatin1String (aFormat.mySuffix);
        std::vector<std::pair<QString, QByteArray> > aFiles = { { QStringLiteral ("zero.") + aSuffix, QByteArray (4096, '\0') },
                                                                { QStringLiteral ("other.") + aSuffix, aDXF } };
        if (aFormat.mySample) {
            const QString aSample = QLatin1String (aFormat.mySample);
            const QByteArray aWhole = TornavellCli_MessagesTest_ReadBytes (aSample.startsWith (QStringLiteral ("whole."))
                                                                               ? Path (aSample) : TornavellTest::DataPath (aSample));
            ASSERT_FALSE (aWhole.isEmpty()) << aFormat.mySample;
            aFiles.emplace_back (QStringLiteral ("cut.") + aSuffix, aWhole.left (aWhole.size() * 2 / 5));
        }
        for (const auto& aFile : aFiles) {
            Write (aFile.first, aFile.second);
            const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), aFile.first, QStringLiteral ("-e"), QStringLiteral ("out.xml") });
            const std::string aWhat = aFile.first.toStdString() + "\n" + Text (aResult);
            if (aFile.first.startsWith (QStringLiteral ("other."))) {
                EXPECT_EQ (aResult.myStatus, 101) << aWhat;
                EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: The content of %1 is that of a DXF file, while its extension says %2")
                                                         .arg (aFile.first, QLatin1String (aFormat.myFormat))))
                    << aWhat;
                // Only the ERROR that names what the file is: not a line
                // before it calling it a damaged file of its extension's format.
                EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("is not a valid"))) << aWhat;
            } else if (aResult.myStatus == 0 || aResult.myStatus == 3) {
                // A partial read: said after "Done.".
                EXPECT_TRUE (aResult.myErr.startsWith (QStringLiteral ("Reading %1:\n").arg (aFile.first))) << aWhat;
            } else if (aResult.myOut.contains (QStringLiteral ("Importing %1...Done.").arg (aFile.first))) {
                // A partial read whose bodies all failed to convert when
                // written: the export fails with that reason.
                EXPECT_EQ (aResult.myStatus, 1) << aWhat;
                EXPECT_TRUE (aResult.myErr.startsWith (QStringLiteral ("Reading %1:\n").arg (aFile.first))) << aWhat;
                EXPECT_TRUE (aResult.myErr.contains (
                    QStringLiteral ("Writing out.xml (reading the bodies of %1 on the way) failed:\n  ERROR: the model holds no shape this format can write: ")
                        .arg (aFile.first)))
                    << aWhat;
                EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("Exporting out.xml...Done."))) << aWhat;
            } else {
                // A reader may take damage of its own container for another
                // format (the SolidWorks reader a cut zip-like file): 101,
                // but with its reason.
                EXPECT_TRUE (aResult.myStatus == 1 || aResult.myStatus == 101) << aWhat;
                EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Reading %1 failed:\n  ").arg (aFile.first))) << aWhat;
                EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("no reason"))) << aWhat;
                EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("Done."))) << aWhat;
            }
            if (aFile.first.startsWith (QStringLiteral ("zero."))) {
                EXPECT_NE (aResult.myStatus, 0) << aWhat;
            }
        }
    }
}

// What a newcomer meets first, through the converter: an empty file of
// each format read fails with its own format's reason (and the document's
// message tells it instead of asking for the file), content of another
// format than the extension says gives 101 naming the real format, and
// refusals are errors that name the extension, or its absence.
TEST_F (TornavellCli_MessagesTest, FirstMeetingsSayWhatAndWhy)
{
    const QByteArray aNone;
    const auto aData = [] (const char* theFile) { return TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QLatin1String (theFile))); };
    ASSERT_TRUE (QDir (myDir.path()).mkpath (QStringLiteral ("folder")));
    const struct
    {
        const char* myName;   //!< written with myBytes unless it is "folder"
        QByteArray  myBytes;
        const char* myExport; //!< the -e file
        int         myStatus;
        const char* myReason; //!< on standard error
    } THE_CASES[] = {
        { "empty.step", aNone, "out.xml", 1, "ERROR: STEP: the file is empty" },
        { "empty.igs", aNone, "out.xml", 1, "ERROR: IGES: the file is empty" },
        { "empty.sat", aNone, "out.xml", 1, "ERROR: SAT: the file is empty" },
        { "empty.x_t", aNone, "out.xml", 1, "ERROR: XT: the file is empty" },
        { "empty.jt", aNone, "out.xml", 1, "ERROR: JT: the file is empty" },
        { "empty.ifc", aNone, "out.xml", 1, "ERROR: IFC: the file is empty" },
        { "empty.3dm", aNone, "out.xml", 1, "ERROR: 3dm: the file is empty" },
        { "empty.sldprt", aNone, "out.xml", 1, "ERROR: SolidWorks reader: empty.sldprt is empty" },
        { "empty.obj", aNone, "out.xml", 1, "ERROR: OBJ: the file is empty" },
        { "empty.stl", aNone, "out.xml", 1, "ERROR: STL: no facet was read: the file is empty" },
        { "empty.wrl", aNone, "out.xml", 1, "ERROR: VRML: the file is empty" },
        { "empty.dae", aNone, "out.xml", 1, "ERROR: Collada: the file is empty" },
        { "empty.fbx", aNone, "out.xml", 1, "ERROR: FBX: the file is empty" },
        { "empty.brep", aNone, "out.xml", 1, "ERROR: B-rep text refused: it is empty" },
        { "empty.xml", aNone, "out.stl", 1, "ERROR: The native file empty.xml is empty" },
        { "empty.vnr", aNone, "out.stl", 1, "ERROR: The native file empty.vnr is empty" },
        { "bearing.step", aData ("iges/bearing.iges"), "out.xml", 101, "ERROR: The content of bearing.step is that of an IGES file, while its extension says STEP" },
        { "pro.step", aData ("iges/PRO20359-L1.igs"), "out.xml", 101, "ERROR: The content of pro.step is that of an IGES file, while its extension says STEP" },
        { "spider.obj", aData ("stl/Spider_binary.stl"), "out.xml", 101, "ERROR: The content of spider.obj is that of an STL file, while its extension says OBJ" },
        { "drawing.xyz", "x", "out.xml", 1, "ERROR: No installed plug-in reads files with the extension \".xyz\"" },
        { "noext", "x", "out.xml", 1, "ERROR: No installed plug-in reads files without an extension (\"noext\" has none)" },
        // A folder, whose name has no extension, is said to be one.
        { "folder", aNone, "out.xml", 1, "ERROR: folder is a folder, not a file" },
        { "a.stl", aData ("stl/triangle.stl"), "folder", 1, "ERROR: folder is a folder: name a file to write" },
        { "a.stl", aData ("stl/triangle.stl"), "out", 1, "ERROR: No installed plug-in writes files without an extension (\"out\" has none)" },
        { "a.stl", aData ("stl/triangle.stl"), "out.xyz", 1, "ERROR: No installed plug-in writes files with the extension \".xyz\"" },
    };
    for (const auto& aCase : THE_CASES) {
        const QString aName = QLatin1String (aCase.myName);
        if (aName != QLatin1String ("folder")) {
            Write (aName, aCase.myBytes);
        }
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), aName, QStringLiteral ("-e"), QLatin1String (aCase.myExport) });
        const std::string aWhat = aName.toStdString() + " -e " + aCase.myExport + "\n" + Text (aResult);
        EXPECT_EQ (aResult.myStatus, aCase.myStatus) << aWhat;
        EXPECT_TRUE (aResult.myErr.contains (QLatin1String (aCase.myReason))) << aWhat;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("WARNING"))) << aWhat;
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("extension \".\""))) << aWhat;
        if (aCase.myStatus == 101) {
            // The refusal names the real format, and nothing before it calls
            // the file a damaged one of its extension's format.
            EXPECT_TRUE (aResult.myErr.startsWith (QStringLiteral ("Reading %1 failed:\n  ").arg (aName) + QLatin1String (aCase.myReason)))
                << aWhat;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("is not a valid"))) << aWhat;
        }
        if (aName.startsWith (QStringLiteral ("empty."))) {
            // The reader's reason, once, in the reader's own words, and the
            // document's message tells it.
            const QString aReason = QLatin1String (aCase.myReason).mid (7);
            EXPECT_EQ (aResult.myErr.count (QStringLiteral ("ERROR: ") + aReason), 1) << aWhat;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Cannot import this document"))) << aWhat;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Please send the file"))) << aWhat;
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Could not open"))) << aWhat;
            if (!aName.endsWith (QStringLiteral (".fbx"))) {
                EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("FBX"))) << aWhat;
            }
        }
        // (The folder given as an output stays a folder.)
        EXPECT_FALSE (QFileInfo (Path (QLatin1String (aCase.myExport))).isFile()) << aWhat;
    }
}

// AP203's contexts of a product (MECHANICAL_CONTEXT, as screw.step has it)
// and of a product definition (DESIGN_CONTEXT, put in its copy here for
// the general one) are read as the contexts they are: no unknown type is
// told, and the model written again is the same screw to OCCT.
TEST_F (TornavellCli_MessagesTest, Ap203ContextsAreRead)
{
    QByteArray aScrew = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/screw.step")));
    ASSERT_TRUE (aScrew.contains ("MECHANICAL_CONTEXT(") && aScrew.contains ("PRODUCT_DEFINITION_CONTEXT("));
    Write (QStringLiteral ("screw.step"), aScrew);
    Write (QStringLiteral ("design.step"), aScrew.replace ("PRODUCT_DEFINITION_CONTEXT(", "DESIGN_CONTEXT("));
    for (const QString& aName : { QStringLiteral ("screw.step"), QStringLiteral ("design.step") }) {
        const QString               anOut   = QStringLiteral ("back-") + aName;
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), aName, QStringLiteral ("-e"), anOut });
        EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Unknown entity type"))) << Text (aResult);
        STEPCAFControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (Path (anOut).toUtf8().constData()), IFSelect_RetDone) << anOut.toStdString();
        Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
        Handle (TDocStd_Document)    aDoc;
        anApp->NewDocument ("MDTV-XCAF", aDoc);
        ASSERT_TRUE (aReader.Transfer (aDoc));
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        int aNbSolids = 0;
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            for (TopExp_Explorer aSolids (XCAFDoc_ShapeTool::GetShape (anIt.Value()), TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
                ++aNbSolids;
            }
        }
        anApp->Close (aDoc);
        EXPECT_EQ (aNbSolids, 1) << anOut.toStdString();
    }
}

// The kit's typed failures as exit statuses, through the real readers: a
// file of a version not read is no damaged file.
TEST_F (TornavellCli_MessagesTest, UnsupportedVersionsGiveTheirStatus)
{
    QByteArray a3dm ("3D Geometry File Format       90");
    a3dm.append (QByteArray (64, ' '));
    QByteArray aJT = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QStringLiteral ("jt/conrod.jt")));
    ASSERT_GE (aJT.size(), 80);
    aJT.replace (0, 80, QByteArray ("Version 10.5 JT").leftJustified (75, ' ') + QByteArray (" \n\r\n ", 5));
    QByteArray aSAT = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QStringLiteral ("sat/prism.sat")));
    ASSERT_TRUE (aSAT.startsWith ("700 "));
    aSAT.replace (0, 3, "99900");
    const struct { const char* myName; QByteArray myBytes; const char* myText; } THE_CASES[] = {
        { "old.3dm", a3dm, "Imported file is of version 9 while CAD Tornavell supports only versions 1 to 8" },
        { "new.jt", aJT, "Imported file is of version 10.5 while CAD Tornavell supports only versions 8.0 to 10.4" },
        { "new.sat", aSAT, "Imported file is of version 999.0 while CAD Tornavell supports only versions 1.5 to 28.0" },
    };
    for (const auto& aCase : THE_CASES) {
        Write (QLatin1String (aCase.myName), aCase.myBytes);
        const TornavellTest::Result aResult =
            Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName), QStringLiteral ("-e"), QStringLiteral ("out.xml") });
        EXPECT_EQ (aResult.myStatus, 100) << aCase.myName << "\n" << Text (aResult);
        // An ERROR of the step, as every other refusal.
        EXPECT_TRUE (aResult.myErr.startsWith (QStringLiteral ("Reading %1 failed:\n  ERROR: ").arg (QLatin1String (aCase.myName))
                                               + QLatin1String (aCase.myText) + QLatin1Char ('\n')))
            << Text (aResult);
        EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("out.xml"))));
    }
}

// Real files of one format under another format's extension.
TEST_F (TornavellCli_MessagesTest, OtherFormatsGiveTheirStatus)
{
    const struct { const char* mySample; const char* myName; const char* myContent; const char* myExpected; } THE_CASES[] = {
        { "fbx/box.fbx", "box.dae", "FBX", "Collada" },
        { "step/screw.step", "screw.igs", "STEP", "IGES" },
        { "xt/native-rgb-box.x_t", "box.stl", "Parasolid", "STL" },
        { "jt/conrod.jt", "conrod.3dm", "JT", "Rhino" },
        { "ifc/SmallModelIfc2x3.ifc", "small.step", "IFC", "STEP" },
        { "3dm/v5_teacup.3dm", "teacup.obj", "Rhino", "OBJ" },
        // Text formats without a signature, known by their lines.
        { "obj/box.obj", "box.stl", "OBJ", "STL" },
        { "stl/Spider_ascii.stl", "spider.obj", "STL", "OBJ" },
        { "sat/prism.sat", "prism.step", "ACIS", "STEP" },
    };
    for (const auto& aCase : THE_CASES) {
        Write (QLatin1String (aCase.myName), TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QLatin1String (aCase.mySample))));
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName) });
        EXPECT_EQ (aResult.myStatus, 101) << aCase.myName << "\n" << Text (aResult);
        const QString aContent = QLatin1String (aCase.myContent);
        const QString anArticle = QStringList { "FBX", "IFC", "OBJ", "STL", "ACIS" }.contains (aContent) ? "an" : "a";
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("The content of %1 is that of %2 %3 file, while its extension says %4")
                                                 .arg (QLatin1String (aCase.myName), anArticle, aContent, QLatin1String (aCase.myExpected))))
            << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("is not a valid"))) << Text (aResult);
    }
    // A 3DS file (its main chunk, the length of the file, and the version
    // chunk, as assimp's models-nonbsd/3DS/jeep1.3ds begins), which no
    // plug-in reads, under the OBJ extension.
    QByteArray a3ds ("MM\0\0\0\0\x02\0\x0a\0\0\0\x03\0\0\0=\x3d\x06\0\0\0", 22);
    a3ds[2] = char (a3ds.size());
    Write (QStringLiteral ("car.obj"), a3ds);
    const TornavellTest::Result a3dsRun = Convert ({ QStringLiteral ("-i"), QStringLiteral ("car.obj") });
    EXPECT_EQ (a3dsRun.myStatus, 101) << Text (a3dsRun);
    EXPECT_TRUE (a3dsRun.myErr.contains (QStringLiteral ("The content of car.obj is that of a 3DS file, while its extension says OBJ"))) << Text (a3dsRun);
}

// A file of no known format, or of a format the reader does not read, is
// refused by its reader in its own terms (status 1), not as content of
// another format (101) nor as damage of its own.
TEST_F (TornavellCli_MessagesTest, RefusalsSayWhatTheFileIs)
{
    // 4 KB of bytes of no format, the same on every run.
    std::mt19937 aRandom (172);
    QByteArray   aNoise (4096, '\0');
    for (char& aByte : aNoise) {
        aByte = static_cast<char> (aRandom() & 0xFF);
    }
    // stepcode's src/test/p21read/testfile.step (BSD-3-Clause), a well-formed
    // exchange file of another schema whose records are named like STEP's.
    const QByteArray anOtherSchema ("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('simple example file'),'1');\n"
                                    "FILE_NAME('testfile.step','1997-10-06T16:15:42',('long forgotten'),('nist'),'0','1','2');\n"
                                    "FILE_SCHEMA(('example_schema'));\nENDSEC;\nDATA;\n#0=SQUARE('Square9',.BROWN.,13,15.,51.);\n"
                                    "#1=CIRCLE('Circle8',.ORANGE.,19,12.);\n#2=TRIANGLE('Triangle7',.BLACK.,67,84.,60.,25.);\n#3=LINE(#6,#7);\n"
                                    "#4=SHAPE('Shape4',.WHITE.,83);\n#5=RECTANGLE('Rectangle8',.BROWN.,66,78.,95.);\n"
                                    "#6=CARTESIAN_POINT(11.,67.,54.);\n#7=CARTESIAN_POINT(1.,2.,3.);\nENDSEC;\nEND-ISO-10303-21;\n");
    // A real AP214 file whose header names another schema: it reads whole.
    QByteArray aRenamed = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/bug24283_spheres.stp")));
    aRenamed.replace ("'AUTOMOTIVE_DESIGN'", "'MY_OWN_DESIGN'");
    const struct
    {
        const char* myName;
        QByteArray  myBytes;
        int         myStatus;
        const char* myTold;
        const char* myNotTold;
    } THE_CASES[] = {
        { "noise.sldprt", aNoise, 1,
          "Reading noise.sldprt failed:\n  ERROR: SolidWorks reader: noise.sldprt is not a SolidWorks file: it is neither a compound file nor of "
          "the zip-like layout\n",
          "another format" },
        { "noise.sldasm", aNoise, 1, "ERROR: SolidWorks reader: noise.sldasm is not a SolidWorks file", "valid SolidWorks" },
        { "shapes.step", anOtherSchema, 1,
          "Reading shapes.step failed:\n  ERROR: STEP: the file names the schema 'example_schema', which the STEP reader does not read (it "
          "reads those of AP203, AP209, AP214 and AP242); nothing is read\n",
          "Invalid file" },
        { "shapes.stp", anOtherSchema, 1, "which the STEP reader does not read", "The file is damaged" },
        { "spheres.stp", aRenamed, 0,
          "WARNING: STEP: the file names the schema 'MY_OWN_DESIGN', of no application protocol the reader reads; its records are read as "
          "those of AP214 and AP242",
          "does not read" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        Write (QLatin1String (aCase.myName), aCase.myBytes);
        QFile::remove (Path (QStringLiteral ("out.stl")));
        const TornavellTest::Result aResult =
            Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName), QStringLiteral ("-e"), QStringLiteral ("out.stl") });
        EXPECT_EQ (aResult.myStatus, aCase.myStatus) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QLatin1String (aCase.myTold))) << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QLatin1String (aCase.myNotTold))) << Text (aResult);
        EXPECT_EQ (QFileInfo::exists (Path (QStringLiteral ("out.stl"))), aCase.myStatus == 0);
    }
}

// A whole cylinder whose range begins at another angle than 0: the SAT
// writer turns the cone to the face's range and says so as its own message;
// the face read back has the cylinder's area.
TEST_F (TornavellCli_MessagesTest, SatWriterNamesItself)
{
    const opencascade::handle<Geom_CylindricalSurface> aSurface = new Geom_CylindricalSurface (gp_Ax3(), 5.);
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aSurface, 1., 1. + 2. * M_PI, 0., 10., 1e-7);
    ASSERT_TRUE (BRepTools::Write (aFace, Path (QStringLiteral ("cylinder.brep")).toLocal8Bit().constData()));
    const TornavellTest::Result aResult =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("cylinder.brep"), QStringLiteral ("-e"), QStringLiteral ("cylinder.sat") });
    EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral (
        "  WARNING: SAT writer: the ACIS cone of a whole cylindrical face has been rotated to begin where the face's range begins\n")))
        << Text (aResult);
    const TornavellTest::Result aBack = Convert ({ QStringLiteral ("-i"), QStringLiteral ("cylinder.sat"), QStringLiteral ("-e"), QStringLiteral ("back.brep") });
    ASSERT_EQ (aBack.myStatus, 0) << Text (aBack);
    TopoDS_Shape aRead;
    BRep_Builder aBuilder;
    ASSERT_TRUE (BRepTools::Read (aRead, Path (QStringLiteral ("back.brep")).toLocal8Bit().constData(), aBuilder));
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (aRead, aProps);
    EXPECT_NEAR (aProps.Mass(), 2. * M_PI * 5. * 10., 1e-6 * aProps.Mass());
}

// Formats no plug-in imports are refused with a reason in the user's words:
// real files of the shared test data, and no class name of the kit in the
// console text.
TEST_F (TornavellCli_MessagesTest, UnreadFormatsSaySo)
{
    const struct { const char* myName; const char* mySample; const char* myReason; } THE_CASES[] = {
        { "a.dxf", "dxf/3dface.dxf", "DXF files are not read by the converter; it writes DXF only" },
        { "a.x3d", "x3d/HelloWorld.x3d", "X3D files are not read by the converter; it writes X3D only" },
        { "a.glb", "gltf/BoxTextured.glb", "glTF files are not read; the converter writes glTF only" },
        { "a.3ds", nullptr, "3DS files are read neither by the converter nor by the library" },
        // X3D's classic encoding, in the words of the XML one.
        { "a.x3dv", nullptr, "X3D files are not read by the converter; it writes X3D only" },
        { "a.amf", nullptr, "AMF files are read neither by the converter nor by the library" },
    };
    const QRegularExpression aClassName (QStringLiteral ("\\b[A-Z][A-Za-z0-9]*_[A-Z][A-Za-z0-9]*\\b"));
    for (const auto& aCase : THE_CASES) {
        Write (QLatin1String (aCase.myName), aCase.mySample ? TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QLatin1String (aCase.mySample)))
                                                            : QByteArray ("  0\nSECTION\n  0\nEOF\n"));
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName), QStringLiteral ("-e"),
                                                         QStringLiteral ("out.stl") });
        EXPECT_EQ (aResult.myStatus, 1) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Reading %1 failed:\n  ERROR: %2").arg (QLatin1String (aCase.myName), QLatin1String (aCase.myReason))))
            << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (aClassName)) << Text (aResult);
        EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("out.stl")))) << aCase.myName;
    }
}

// The check that an import yielded something does not build the bodies a
// reader left to be built on first read: an import-only run builds none,
// an export builds them while writing, and its heading says that its
// records are also those of that reading.
TEST_F (TornavellCli_MessagesTest, ImportsLeaveLazyBodiesUnbuilt)
{
    Write (QStringLiteral ("lazy.ttxt"), QByteArray ("lazy a\n"));
    const TornavellTest::Result anImport = Convert ({ QStringLiteral ("-i"), QStringLiteral ("lazy.ttxt") });
    EXPECT_EQ (anImport.myStatus, 0) << Text (anImport);
    EXPECT_TRUE (anImport.myErr.isEmpty()) << Text (anImport);
    const TornavellTest::Result anExport =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("lazy.ttxt"), QStringLiteral ("-e"), QStringLiteral ("lazy.xml") });
    EXPECT_EQ (anExport.myStatus, 0) << Text (anExport);
    EXPECT_TRUE (anExport.myErr.startsWith (QStringLiteral ("Writing lazy.xml (reading the bodies of lazy.ttxt on the way):\n  WARNING: The body of a was built")))
        << Text (anExport);
    // A second export reads nothing: its heading is its own.
    const TornavellTest::Result aTwo = Convert (
        { QStringLiteral ("-i"), QStringLiteral ("lazy.ttxt"), QStringLiteral ("-e"), QStringLiteral ("lazy.xml"), QStringLiteral ("lazy2.xml") });
    EXPECT_EQ (aTwo.myStatus, 0) << Text (aTwo);
    EXPECT_FALSE (aTwo.myErr.contains (QStringLiteral ("Writing lazy2.xml"))) << Text (aTwo);
}

// Writers with nothing of their kind to write say so, and a failed output
// does not keep the next ones from being written.
TEST_F (TornavellCli_MessagesTest, EmptyWritesSayWhatIsMissing)
{
    const TornavellTest::Result aResult =
        Convert ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("dae/cameras.dae")), QStringLiteral ("-e"),
                   QStringLiteral ("out.obj"), QStringLiteral ("out.stl"), QStringLiteral ("out.xml") });
    EXPECT_EQ (aResult.myStatus, 1) << Text (aResult);
    for (const char* anOutput : { "out.obj", "out.stl" }) {
        const int aStart = aResult.myErr.indexOf (QStringLiteral ("Writing %1 failed:\n").arg (QLatin1String (anOutput)));
        ASSERT_GE (aStart, 0) << Text (aResult);
        EXPECT_GT (aResult.myErr.indexOf (QStringLiteral ("  "), aStart), aStart) << Text (aResult);
    }
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("no reason was given"))) << Text (aResult);
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting out.xml...Done."))) << Text (aResult);
    EXPECT_TRUE (QFileInfo::exists (Path (QStringLiteral ("out.xml"))));
}

// Writers name a part by the path the reader's own lines give it: in UTF-8,
// letters beyond ASCII intact ("Gelände"), and a root product's path
// without an empty name before it (no leading "/"). Each line stands under
// the output it was told for. The bed of AC14-FZK-Haus.ifc has a face whose
// bound encloses no area, which the writer that first takes the bed tells.
TEST_F (TornavellCli_MessagesTest, WritersNamePartsAsTheReaderDoes)
{
    const QString aBed = QString::fromUtf8 ("  WARNING: Projekt/Gel\xC3\xA4nde/Gel\xC3\xA4nde/AC14-FZK-Haus/AC14-FZK-Haus/0. Erdgeschoss/0. "
                                            "Erdgeschoss/Doppelbett: The face's bound encloses no area");
    const struct { const char* myInput; const char* myOutput; QString myLine; } THE_CASES[] = {
        { "ifc/AC14-FZK-Haus.ifc", "out.x_t", aBed },
        { "ifc/AC14-FZK-Haus.ifc", "out.jt", aBed },
        { "step/screw.step", "out.x_t", QStringLiteral ("  WARNING: the product name: Curve is not marked as closed, but the result is closed") },
        { "step/linkrods.step", "out.jt", QStringLiteral ("  WARNING: the product name: Failed to add PCurve") },
    };
    // One run per case: a part's line is told by the first writer only.
    std::map<std::string, TornavellTest::Result> aRuns;
    for (const auto& aCase : THE_CASES) {
        const std::string aKey = std::string (aCase.myInput) + " " + aCase.myOutput;
        aRuns[aKey]            = Convert ({ QStringLiteral ("-i"), TornavellTest::DataPath (QLatin1String (aCase.myInput)), QStringLiteral ("-e"),
                                            QLatin1String (aCase.myOutput) });
    }
    for (const auto& aCase : THE_CASES) {
        const TornavellTest::Result& aResult = aRuns[std::string (aCase.myInput) + " " + aCase.myOutput];
        // The first writer reads the lazily converted bodies.
        const QString                aHead   = QStringLiteral ("Writing %1 (reading the bodies of %2 on the way):\n")
                                                .arg (QLatin1String (aCase.myOutput), QFileInfo (QLatin1String (aCase.myInput)).fileName());
        const int                    aStart  = aResult.myErr.indexOf (aHead);
        ASSERT_GE (aStart, 0) << aCase.myInput << "\n" << Text (aResult);
        const int     anEnd     = aResult.myErr.indexOf (QRegularExpression (QStringLiteral ("^\\S"), QRegularExpression::MultilineOption),
                                                         aStart + aHead.size());
        const QString aSection = aResult.myErr.mid (aStart, anEnd < 0 ? -1 : anEnd - aStart);
        const QStringList aLines = aSection.split (QLatin1Char ('\n'));
        EXPECT_TRUE (std::any_of (aLines.begin(), aLines.end(), [&] (const QString& theLine) { return theLine.startsWith (aCase.myLine); }))
            << aCase.myInput << " to " << aCase.myOutput << ": " << aCase.myLine.toStdString() << "\n" << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QRegularExpression (QStringLiteral ("(WARNING|ERROR): /")))) << Text (aResult);
        for (const QString& aLine : aLines) {
            EXPECT_FALSE (aLine.contains (QStringLiteral (" writer: ")) && aLine.contains (QChar (0xFFFD))) << aLine.toStdString();
        }
    }
}

// A library's exception text reaches the user inside a sentence.
TEST_F (TornavellCli_MessagesTest, ExceptionsComeWithASentence)
{
    Write (QStringLiteral ("a.throw"), QByteArray ("memory\n"));
    const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QStringLiteral ("a.throw") });
    EXPECT_EQ (aResult.myStatus, 2) << Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral (
        "ERROR: the file asks for more memory than there is (the reader stopped on an error it did not handle: std::bad_alloc)")))
        << Text (aResult);

    // Damaged compound files: the reader's reason, as a failed read, with
    // the place of the damage and what was expected there. A signature
    // and noise, and a whole container whose header names a directory
    // sector the file does not have.
    QByteArray aNoise ("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    for (int i = 0; i < 4096; ++i) {
        aNoise.append (static_cast<char> (i * 7));
    }
    SLDTest::MakeContainer (Path (QStringLiteral ("whole.SLDPRT")).toStdString(), SLDTest::Kind::Compound,
                            { { "swXmlContents/Features", SLDTest::Features (0) } });
    QByteArray aFarDirectory = TornavellCli_MessagesTest_ReadBytes (Path (QStringLiteral ("whole.SLDPRT")));
    ASSERT_GE (aFarDirectory.size(), 1536);
    aFarDirectory.replace (48, 4, QByteArray ("\xF0\xFF\xFF\x0F", 4));
    const struct { const char* myName; QByteArray myBytes; const char* myPlace; } THE_DAMAGED[] = {
        { "noise.SLDPRT", aNoise, "the file holds 4104 bytes, fewer than the header, a FAT sector and a directory sector of 4096 bytes each need" },
        { "far.SLDPRT", aFarDirectory, "the header's first directory sector \\(at byte 48\\) is 268435440: expected one of the file's \\d+ sectors" },
    };
    for (const auto& aCase : THE_DAMAGED) {
        Write (QLatin1String (aCase.myName), aCase.myBytes);
        const TornavellTest::Result aDamaged = Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName) });
        EXPECT_EQ (aDamaged.myStatus, 1) << Text (aDamaged);
        EXPECT_FALSE (aDamaged.myOut.contains (QStringLiteral ("Unhandled exception"))) << Text (aDamaged);
        EXPECT_TRUE (aDamaged.myErr.contains (QRegularExpression (
            QStringLiteral ("Reading %1 failed:\n  ERROR: SolidWorks reader: cannot read %1: its compound-file container is damaged "
                            "\\(CFBF file corrupted: %2\\)\n")
                .arg (QLatin1String (aCase.myName), QLatin1String (aCase.myPlace)))))
            << Text (aDamaged);
    }
}

// A value the reader cannot take is told as a sentence, never as the
// library's bare text: a colour that is no number in a SolidWorks
// component tree.
TEST_F (TornavellCli_MessagesTest, LoggedLibraryTextsComeWithASentence)
{
    using namespace SLDTest;
    const std::string aTree = Tree (File (1, "top.SLDASM", "ASSEMBLY") + File (2, "box.SLDPRT"),
                                    Model (10, "top", 1, "<swPropertyList><swProperty swReference=\"box-1\" swColor=\"zz\"/></swPropertyList>"
                                                             + Reference (11, "box-1", 20, 1))
                                        + Model (20, "box", 2),
                                    Configuration (10, "YES"));
    MakeContainer (myDir.path().toStdString() + "/top.SLDASM", Kind::Zip, { { "swXmlContents/COMPINSTANCETREE", aTree } });
    const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QStringLiteral ("top.SLDASM") });
    EXPECT_NE (aResult.myStatus, 0) << Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("the colour \"zz\" of the component tree is not a number"))) << Text (aResult);
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("stoi"))) << Text (aResult);
}

// Failures before any reader or writer runs say what they are.
TEST_F (TornavellCli_MessagesTest, FailuresAroundTheFilesSayWhatTheyAre)
{
    Write (QStringLiteral ("a.ttxt"), QByteArray ("part a\n"));
    ASSERT_TRUE (QDir (myDir.path()).mkdir (QStringLiteral ("folder.stl")));
    const struct { QStringList myArgs; const char* myReason; } THE_CASES[] = {
        { { QStringLiteral ("-i"), QStringLiteral ("missing.stl") }, "Reading missing.stl failed:\n  ERROR: missing.stl does not exist" },
        { { QStringLiteral ("-i"), QStringLiteral ("folder.stl") },
          "Reading folder.stl failed:\n  ERROR: folder.stl is a folder, not a file" },
        // A folder that is a file (permissions would not stop root).
        { { QStringLiteral ("-i"), QStringLiteral ("a.ttxt"), QStringLiteral ("-e"), QStringLiteral ("a.ttxt/out.xml") },
          "Writing a.ttxt/out.xml failed:\n  ERROR: Cannot write a.ttxt/out.xml: the folder a.ttxt cannot be made (Not a directory)\n" },
        // An output that is a folder: not the writer's failure on a name
        // in a temporary folder.
        { { QStringLiteral ("-i"), QStringLiteral ("a.ttxt"), QStringLiteral ("-e"), QStringLiteral ("folder.stl") },
          "Writing folder.stl failed:\n  ERROR: folder.stl is a folder: name a file to write\n" },
        { { QStringLiteral ("-s"), QStringLiteral ("none.ini"), QStringLiteral ("-i"), QStringLiteral ("a.ttxt") },
          "ERROR!: Failed to read the settings file none.ini: it does not exist. Exiting\n" },
        { { QStringLiteral ("-s"), QStringLiteral ("folder.stl"), QStringLiteral ("-i"), QStringLiteral ("a.ttxt") },
          "ERROR!: Failed to read the settings file folder.stl: it is a folder, not a file. Exiting\n" },
    };
    for (const auto& aCase : THE_CASES) {
        const TornavellTest::Result aResult = Convert (aCase.myArgs);
        EXPECT_EQ (aResult.myStatus, 1) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QLatin1String (aCase.myReason))) << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("gave no reason"))) << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("no shape this format can write"))) << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral (".tmp"))) << Text (aResult);
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("does not exist")) && aCase.myArgs.contains (QStringLiteral ("folder.stl")))
            << Text (aResult);
    }

    // A file in a folder its user may not enter is no missing file: run as
    // another user than the folder's (root enters every folder).
    const QString aSetpriv = QStandardPaths::findExecutable (QStringLiteral ("setpriv"));
    if (::geteuid() != 0 || aSetpriv.isEmpty()) {
        return;
    }
    ASSERT_TRUE (QDir (myDir.path()).mkdir (QStringLiteral ("locked")));
    Write (QStringLiteral ("locked/a.stl"), TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QStringLiteral ("stl/triangle.stl"))));
    ASSERT_TRUE (QFile::setPermissions (Path (QStringLiteral ("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE (QFile::setPermissions (myDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                          | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    QProcessEnvironment anEnv = myUser.Environment();
    anEnv.insert (QStringLiteral ("HOME"), myDir.path());
    anEnv.insert (QStringLiteral ("XDG_CACHE_HOME"), myDir.path() + QStringLiteral ("/no-cache"));
    const TornavellTest::Result aLocked = TornavellTest::Run (
        aSetpriv, { QStringLiteral ("--reuid=65534"), QStringLiteral ("--regid=65534"), QStringLiteral ("--clear-groups"),
                    TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), QStringLiteral ("-i"), QStringLiteral ("locked/a.stl") },
        anEnv, myDir.path());
    EXPECT_EQ (aLocked.myStatus, 1) << Text (aLocked);
    EXPECT_TRUE (aLocked.myErr.contains (QStringLiteral ("Reading locked/a.stl failed:\n  ERROR: locked/a.stl cannot be reached: a folder on "
                                                         "its path may not be entered (permission denied)\n")))
        << Text (aLocked);
    EXPECT_FALSE (aLocked.myErr.contains (QStringLiteral ("does not exist"))) << Text (aLocked);
}

// A pipe as input is refused at once instead of waiting for a writer.
TEST_F (TornavellCli_MessagesTest, PipesAreRefused)
{
    ASSERT_EQ (::mkfifo (Path (QStringLiteral ("pipe.stl")).toLocal8Bit().constData(), 0600), 0);
    const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QStringLiteral ("pipe.stl") });
    EXPECT_EQ (aResult.myStatus, 1) << Text (aResult);
    EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("pipe.stl is not a regular file (a pipe, a device or a socket)"))) << Text (aResult);
}

// Names with characters XML 1.0 cannot hold still give a document every
// XML reader takes (xmllint here), with one warning for the file.
TEST_F (TornavellCli_MessagesTest, NamesXmlCannotHoldAreReplaced)
{
    Write (QStringLiteral ("names.ttxt"), QByteArray ("part bell\x07" "and\x1b" "escape\n" "part not\xEF\xBF\xBF" "a char\n"));
    const TornavellTest::Result aResult =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("names.ttxt"), QStringLiteral ("-e"), QStringLiteral ("names.xml") });
    ASSERT_EQ (aResult.myStatus, 0) << Text (aResult);
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("written as U+FFFD")), 1) << Text (aResult);
    QProcess aLint;
    aLint.start (QStringLiteral ("xmllint"), { QStringLiteral ("--noout"), Path (QStringLiteral ("names.xml")) });
    ASSERT_TRUE (aLint.waitForFinished (30000));
    EXPECT_EQ (aLint.exitCode(), 0) << aLint.readAllStandardError().toStdString();
    const QString anXml = QString::fromUtf8 (TornavellCli_MessagesTest_ReadBytes (Path (QStringLiteral ("names.xml"))));
    EXPECT_TRUE (anXml.contains (QString::fromUtf8 ("bell\xEF\xBF\xBD" "and\xEF\xBF\xBD" "escape"))) << anXml.left (2000).toStdString();
}

// Pictures need a display; without one (none named, or one that cannot be
// opened) the other outputs are still written.
TEST_F (TornavellCli_MessagesTest, PicturesWithoutADisplay)
{
    for (const char* aDisplay : { "", ":7391" }) {
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.remove (QStringLiteral ("DISPLAY"));
        anEnv.remove (QStringLiteral ("WAYLAND_DISPLAY"));
        if (*aDisplay != '\0') {
            anEnv.insert (QStringLiteral ("DISPLAY"), QLatin1String (aDisplay));
        }
        QFile::remove (Path (QStringLiteral ("y.xml")));
        const TornavellTest::Result aResult =
            Convert ({ QStringLiteral ("-i"), TornavellTest::DataPath (QStringLiteral ("brep/face1.brep")), QStringLiteral ("-e"),
                       QStringLiteral ("x.png"), QStringLiteral ("y.xml") }, &anEnv);
        EXPECT_EQ (aResult.myStatus, 1) << aDisplay << "\n" << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Writing x.png failed:\n  ERROR: Pictures need a display"))) << Text (aResult);
        EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting x.png...\nExporting y.xml...Done.\n"))) << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: Failed to export x.png. Continuing\n"))) << Text (aResult);
        EXPECT_FALSE (QFileInfo::exists (Path (QStringLiteral ("x.png"))));
        QProcess aLint;
        aLint.start (QStringLiteral ("xmllint"), { QStringLiteral ("--noout"), Path (QStringLiteral ("y.xml")) });
        ASSERT_TRUE (aLint.waitForFinished (30000));
        EXPECT_EQ (aLint.exitCode(), 0) << aLint.readAllStandardError().toStdString();
    }
}

// A file cut in half is converted as far as it reads, and the run says it
// lost content: status 3 and a last line of its own, the reader's ERROR on
// standard error, and an STL that assimp reads. A whole file still ends
// "Done." with 0.
TEST_F (TornavellCli_MessagesTest, CutFilesEndWithLosses)
{
    const struct { const char* mySample; const char* myName; double myShare; } THE_CASES[] = {
        { "step/screw.step", "cut.step", 0.5 },         { "iges/bearing.iges", "cut.iges", 0.5 },
        { "sat/prism.sat", "cut.sat", 0.5 },            { "jt/conrod.jt", "cut.jt", 0.5 },
        { "ifc/House.ifc", "cut.ifc", 0.5 },            { "stl/Spider_binary.stl", "cut-binary.stl", 0.5 },
        { "stl/Spider_ascii.stl", "cut-ascii.stl", 0.5 }, { "step/screw.step", "whole.step", 1. },
        { "stl/Spider_binary.stl", "whole.stl", 1. },
    };
    for (const auto& aCase : THE_CASES) {
        Write (QLatin1String (aCase.myName), Cut (aCase.mySample, aCase.myShare));
        const QString anOut = QLatin1String (aCase.myName) + QStringLiteral (".out.stl");
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName), QStringLiteral ("-e"), anOut });
        const bool isCut = aCase.myShare < 1.;
        EXPECT_EQ (aResult.myStatus, isCut ? 3 : 0) << aCase.myName << "\n" << Text (aResult);
        const QStringList aLines = aResult.myOut.split (QLatin1Char ('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE (aLines.isEmpty()) << aCase.myName;
        EXPECT_EQ (aLines.last(), isCut ? QStringLiteral ("Done, with losses: see the errors above")
                                        : QStringLiteral ("Exporting %1...Done.").arg (anOut))
            << aCase.myName << "\n" << Text (aResult);
        EXPECT_EQ (aResult.myErr.contains (QStringLiteral ("  ERROR: ")), isCut) << aCase.myName << "\n" << Text (aResult);
        const TornavellTest::Result anAssimp =
            TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), Path (anOut) }, QProcessEnvironment::systemEnvironment());
        EXPECT_EQ (anAssimp.myStatus, 0) << aCase.myName << "\n" << anAssimp.myOut.toStdString() << anAssimp.myErr.toStdString();
        const QRegularExpressionMatch aFaces = QRegularExpression (QStringLiteral ("Faces:\\s+(\\d+)")).match (anAssimp.myOut);
        ASSERT_TRUE (aFaces.hasMatch()) << aCase.myName << "\n" << anAssimp.myOut.toStdString();
        EXPECT_GT (aFaces.captured (1).toInt(), 0) << aCase.myName;
    }
    // Half of the binary spider keeps its whole facets: 683 of 1368.
    const TornavellTest::Result aSpider = TornavellTest::Run (
        QStringLiteral ("assimp"), { QStringLiteral ("info"), Path (QStringLiteral ("cut-binary.stl.out.stl")) },
        QProcessEnvironment::systemEnvironment());
    EXPECT_TRUE (aSpider.myOut.contains (QRegularExpression (QStringLiteral ("Faces:\\s+683\\n")))) << aSpider.myOut.toStdString();
}

// A settings file is looked over before it is read: a file that is no
// settings file, a key outside any group, a group no object has and a
// value its setting cannot take are each told with the file, the line and
// the key; the run goes on with what can be read.
TEST_F (TornavellCli_MessagesTest, SettingsFilesAreChecked)
{
    // The STL exporter's group.
    const QByteArray aGroup ("[%7Bef0714ca-fd0e-4d98-9fd5-94648099af56%7D]\n");
    const struct { const char* myName; QByteArray myText; const char* myWarning; } THE_CASES[] = {
        { "hostname.ini", "buildhost-17\n", "WARNING: hostname.ini, line 1: \"buildhost-17\" is not a setting: expected key=value or [group]" },
        { "top.ini", "units=banana\n", "WARNING: top.ini, line 1: the key \"units\" stands in no group, where nothing is read" },
        { "group.ini", "\n[nosuchgroup]\nunits=2\n", "WARNING: group.ini, line 2: the group \"nosuchgroup\" is that of no installed plug-in object" },
        { "value.ini", aGroup + "ascii.mode=true\nunits=banana\n",
          "WARNING: value.ini, line 3: the value \"banana\" of \"units\" is not one the setting can take: it takes a whole number; it is read as 0" },
        { "flag.ini", aGroup + "ascii.mode=maybe\n",
          "WARNING: flag.ini, line 2: the value \"maybe\" of \"ascii.mode\" is not one the setting can take: it takes true or false; it is read as true" },
        // A key the object does not read: misspelt, it would keep the default.
        { "key.ini", aGroup + "unitz=2\n", "WARNING: key.ini, line 2: the key \"unitz\" is no setting of the STL exporter: it is not read (its keys: " },
        { "application.ini", "[common]\nviewermousebutton=left\n",
          "WARNING: application.ini, line 2: the value \"left\" of \"viewermousebutton\" is not one the setting can take: it takes a whole number" },
    };
    const QString aSpider = TornavellTest::DataPath (QStringLiteral ("stl/Spider_binary.stl"));
    for (const auto& aCase : THE_CASES) {
        Write (QLatin1String (aCase.myName), aCase.myText);
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-s"), QLatin1String (aCase.myName), QStringLiteral ("-i"), aSpider,
                                                         QStringLiteral ("-e"), QStringLiteral ("out.stl") });
        EXPECT_EQ (aResult.myStatus, 0) << aCase.myName << "\n" << Text (aResult);
        EXPECT_TRUE (aResult.myErr.contains (QLatin1String (aCase.myWarning))) << aCase.myName << "\n" << Text (aResult);
        EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("WARNING"))) << aCase.myName << "\n" << Text (aResult);
    }
    // A real file of another kind: its first lines told, the rest counted.
    const TornavellTest::Result aText = Convert ({ QStringLiteral ("-s"), TornavellTest::DataPath (QStringLiteral ("stl/Spider_ascii.stl")),
                                                   QStringLiteral ("-i"), aSpider });
    EXPECT_EQ (aText.myStatus, 0) << Text (aText);
    EXPECT_TRUE (aText.myErr.contains (QStringLiteral ("Spider_ascii.stl, line 1: \"solid "))) << Text (aText);
    EXPECT_TRUE (aText.myErr.contains (QRegularExpression (QStringLiteral ("Spider_ascii.stl: \\.\\.\\. and \\d+ more findings\\n"))))
        << Text (aText);
    // A whole settings file says nothing.
    Write (QStringLiteral ("good.ini"), aGroup + "; binary, in inches\nascii.mode=false\nunits=3\n");
    const TornavellTest::Result aGood = Convert ({ QStringLiteral ("-s"), QStringLiteral ("good.ini"), QStringLiteral ("-i"), aSpider });
    EXPECT_EQ (aGood.myStatus, 0) << Text (aGood);
    EXPECT_TRUE (aGood.myErr.isEmpty()) << Text (aGood);
}

// Every exporter's group is checked as the STL exporter's is: the native
// exporter, which reads its switches without writing them, names its keys;
// an exporter without settings says it has none. A version given as users
// write it (the FBX year or file version, the 3dm or SAT version) is taken
// as meant, and one that no writer writes is told with what is written
// instead, before the export; the written file says which version it is.
TEST_F (TornavellCli_MessagesTest, EveryExportersSettingsAreChecked)
{
    const QByteArray aNative ("[%7B8c4d235e-957b-428a-be5f-f3d3fa4cf9ec%7D]\n");
    const QByteArray aFbx ("[%7B8711ba5c-e40c-469e-9c64-147421c4b723%7D]\n");
    const QByteArray aCollada ("[%7B6bb3931d-6b9a-422d-a0b3-301e058780c5%7D]\n");
    const QByteArray aSat ("[%7B62c7c279-ae3a-47ac-9342-d471ec37c2b8%7D]\n");
    const QByteArray aPicture ("[%7B7299022c-2011-4b30-962c-caaa39cbcb05%7D]\n");
    //! The version the file's first bytes give.
    const auto aFbxVersion = [] (const QByteArray& theBytes) {
        // Binary FBX: "Kaydara FBX Binary  ", 0x00 0x1A 0x00, then the version.
        if (theBytes.size() < 27) {
            return QByteArray();
        }
        const auto* aByte = reinterpret_cast<const unsigned char*> (theBytes.constData()) + 23;
        return QByteArray::number (aByte[0] | (aByte[1] << 8) | (aByte[2] << 16) | (aByte[3] << 24));
    };
    const auto aSatVersion = [] (const QByteArray& theBytes) { return theBytes.left (theBytes.indexOf (' ')); };
    const struct
    {
        QByteArray  myText;
        const char* myOutput;
        const char* myTold; //!< on standard error; null: nothing there but the writer's records
        std::function<QByteArray (const QByteArray&)> myVersionOf;
        const char* myVersion;
    } THE_CASES[] = {
        { aNative + "savebrepz=1\n", "out.xml",
          "WARNING: s.ini, line 2: the key \"savebrepz\" is no setting of the CAD Tornavell native exporter: it is not read (its keys: "
          "preferredlod, savebrep, savelayers, savepmi, savepoly, saveproperties, savetextures)",
          nullptr, nullptr },
        { aNative + "savebrep=maybe\n", "out.xml",
          "WARNING: s.ini, line 2: the value \"maybe\" of \"savebrep\" is not one the setting can take: it takes true or false; it is read as true",
          nullptr, nullptr },
        { aNative + "preferredlod=coarse,ultra\n", "out.xml",
          "WARNING: Option \"preferredlod\": \"ultra\" from the settings is no level of detail (coarse, medium, fine or any); it adds none",
          nullptr, nullptr },
        { aFbx + "fbxVersion=2019\n", "out.fbx", nullptr, aFbxVersion, "7700" },
        { aFbx + "fbxVersion=7400\n", "out.fbx", nullptr, aFbxVersion, "7400" },
        { aFbx + "fbxVersion=2\n", "out.fbx", nullptr, aFbxVersion, "7500" },
        { aFbx + "fbxVersion=2020\n", "out.fbx",
          "WARNING: Option \"fbxVersion\": 2020 from the settings is no FBX version the writer writes (0 to 3, or the year 2012, 2014, 2016 "
          "or 2019, or the file version 7200, 7400, 7500 or 7700); FBX 2012 is used",
          aFbxVersion, "7200" },
        { aSat + "format=4\n", "out.sat",
          "WARNING: Option \"format\": 4 from the settings is no index of the choices (0 writes 4.0, 1 writes 7.0); it is read as version 4.0, "
          "index 0",
          aSatVersion, "400" },
        { aSat + "format=0\n", "out.sat", nullptr, aSatVersion, "400" },
        { aCollada + "units=2\n", "out.dae",
          "WARNING: s.ini, line 2: the key \"units\" is no setting of the Collada exporter, which has none: it is not read", nullptr, nullptr },
        // Read with the file, whatever is written then.
        { aPicture + "cameraposition=fornt\n", "out.stl",
          "WARNING: Option \"cameraposition\": \"fornt\" from the settings is none of its words (front, right, top, back, left, bottom, or "
          "an axis name such as xposyposzpos); the default is used",
          nullptr, nullptr },
    };
    const QString aSource = TornavellTest::DataPath (QStringLiteral ("step/bug24283_spheres.stp"));
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myText.toStdString());
        Write (QStringLiteral ("s.ini"), aCase.myText);
        QFile::remove (Path (QLatin1String (aCase.myOutput)));
        const TornavellTest::Result aResult =
            Convert ({ QStringLiteral ("-s"), QStringLiteral ("s.ini"), QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QLatin1String (aCase.myOutput) });
        EXPECT_EQ (aResult.myStatus, 0) << Text (aResult);
        if (aCase.myTold) {
            EXPECT_TRUE (aResult.myErr.contains (QLatin1String (aCase.myTold))) << Text (aResult);
        } else {
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("s.ini"))) << Text (aResult);
            EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Option \""))) << Text (aResult);
        }
        if (aCase.myVersionOf) {
            EXPECT_EQ (aCase.myVersionOf (TornavellCli_MessagesTest_ReadBytes (Path (QLatin1String (aCase.myOutput)))), QByteArray (aCase.myVersion));
        }
    }
}

// A scene of lights is read as assemblies without a part that has a shape,
// and so is a box whose reader left out its only mesh (a vertex that is no
// number). A writer whose file would hold nothing of it refuses, says why
// and leaves no file; STEP and JT keep the product structure, say "Done."
// and warn that the file holds no shape (OCCT reads the STEP's products
// back); the native file stores the model as it is.
TEST_F (TornavellCli_MessagesTest, ModelsWithoutShapesAreRefusedOrTold)
{
    const QString aLights = TornavellTest::DataPath (QStringLiteral ("dae/lights.dae"));
    // The first vertex's x of the binary box: a raw array of doubles.
    QByteArray       aBox   = TornavellCli_MessagesTest_ReadBytes (TornavellTest::DataPath (QStringLiteral ("fbx/box.fbx")));
    const QByteArray aVertices = QByteArray ("\x08Vertices");
    const int        aStart    = aBox.indexOf (aVertices) + aVertices.size();
    ASSERT_GT (aStart, aVertices.size());
    ASSERT_EQ (aBox.at (aStart), 'd');
    ASSERT_EQ (aBox.mid (aStart + 5, 4), QByteArray (4, '\0')) << "a raw array";
    const double aNaN = std::nan ("");
    aBox.replace (aStart + 13, 8, QByteArray (reinterpret_cast<const char*> (&aNaN), 8));
    Write (QStringLiteral ("nan.fbx"), aBox);
    // The mesh left out is a loss: a file written of the rest ends with
    // status 3, not 0.
    const struct
    {
        QString first;
        QString second;
        int     myWrittenStatus;
    } THE_INPUTS[] = {
        { aLights, QStringLiteral ("WARNING: Collada: 5 light(s) of the scene are not read"), 0 },
        { Path (QStringLiteral ("nan.fbx")), QStringLiteral ("ERROR: FBX: mesh \"mesh_id43\": 1 control point(s) are not finite numbers; the mesh is left out"), 3 },
    };
    const QString aRefused = QStringLiteral ("ERROR: %1 writer: the model holds no shape this format can write (no part has a B-rep or a mesh)\n");
    const QString aTold    = QStringLiteral ("WARNING: %1 writer: the model holds no shape: the file holds its product structure only\n");
    const struct
    {
        const char* myOutput;
        int         myStatus;
        QString     myRecord; //!< under "Writing out.X:" or "Writing out.X failed:"; empty: not checked
    } THE_CASES[] = {
        { "out.stp", 0, aTold.arg (QStringLiteral ("STEP")) },
        { "out.jt", 0, aTold.arg (QStringLiteral ("JT")) },
        { "out.x_t", 1, aRefused.arg (QStringLiteral ("XT")) },
        { "out.sat", 1, aRefused.arg (QStringLiteral ("SAT")) },
        { "out.3dm", 1, aRefused.arg (QStringLiteral ("3dm")) },
        { "out.igs", 1, QStringLiteral ("ERROR: the model holds no shape this format can write\n") },
        { "out.brep", 1, QStringLiteral ("ERROR: the model holds no shape this format can write\n") },
        { "out.obj", 1, QStringLiteral ("ERROR: the model holds no shape this format can write\n") },
        { "out.glb", 1, QString() },
        { "out.fbx", 1, QString() },
        { "out.xml", 0, QString() },
    };
    for (const auto& anInput : THE_INPUTS) {
        for (const auto& aCase : THE_CASES) {
            const QString anOutput = QLatin1String (aCase.myOutput);
            SCOPED_TRACE (anInput.first.toStdString() + " -> " + aCase.myOutput);
            QFile::remove (Path (anOutput));
            const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), anInput.first, QStringLiteral ("-e"), anOutput });
            const bool isDone = aCase.myStatus == 0;
            EXPECT_EQ (aResult.myStatus, isDone ? anInput.myWrittenStatus : aCase.myStatus) << Text (aResult);
            EXPECT_TRUE (aResult.myErr.contains (anInput.second)) << Text (aResult);
            EXPECT_EQ (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (anOutput)), isDone) << Text (aResult);
            EXPECT_EQ (QFile::exists (Path (anOutput)), isDone) << Text (aResult);
            const QString aHead = QStringLiteral ("Writing %1%2\n  ").arg (anOutput, isDone ? QStringLiteral (":") : QStringLiteral (" failed:"));
            if (!aCase.myRecord.isEmpty()) {
                EXPECT_EQ (aResult.myErr.count (aHead + aCase.myRecord), 1) << Text (aResult);
            } else if (isDone) {
                EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Writing %1").arg (anOutput))) << Text (aResult);
            } else {
                EXPECT_TRUE (aResult.myErr.contains (aHead)) << Text (aResult);
            }
            if (!isDone) {
                EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: Failed to export %1. Exiting").arg (anOutput))) << Text (aResult);
            }
        }
    }
    // The lights' STEP file again, for OCCT.
    ASSERT_EQ (Convert ({ QStringLiteral ("-i"), aLights, QStringLiteral ("-e"), QStringLiteral ("out.stp") }).myStatus, 0);

    // The STEP file is one of the product structure: OCCT reads its
    // products, by name, and no solid or face.
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document)    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    ASSERT_EQ (aReader.ReadFile (Path (QStringLiteral ("out.stp")).toUtf8().constData()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aDoc));
    TDF_LabelSequence aLabels;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetShapes (aLabels);
    std::set<std::string> aNames;
    int                   aNbFaces = 0;
    for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
        Handle (TDataStd_Name) aName;
        if (anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
            aNames.insert (TCollection_AsciiString (aName->Get()).ToCString());
        }
        for (TopExp_Explorer aFaces (XCAFDoc_ShapeTool::GetShape (anIt.Value()), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            ++aNbFaces;
        }
    }
    anApp->Close (aDoc);
    // The file's nodes; its visual scene is no level of the model.
    EXPECT_EQ (aNames.count ("Scene"), 0u);
    for (const char* aProduct : { "Lamp", "Sun", "Spot", "Hemi", "Area" }) {
        EXPECT_EQ (aNames.count (aProduct), 1u) << aProduct;
    }
    EXPECT_EQ (aNbFaces, 0);
}
