// The converter's DXF output of a STEP part, read by ezdxf: its faces lie
// where the kernel's reader puts the part's solid (z stays up), in the
// unit its header declares; its layers are named after the parts.

#include <BRepWriters_Shapes.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Xcaf.hxx>

#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace {

//! What the DXF tests' ezdxf oracle prints for theCommand ("check",
//! "layers") on theDrawing.
std::string DXFBridge_ExportTest_Oracle (const QString& theCommand, const QString& theDrawing)
{
    const QByteArray  aTests  = qgetenv ("VELTO_TESTS_DIR");
    const std::string aScript = (aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString())
                              + "/../../DXF/tests/oracle/dxf_oracle.py";
    QProcess anOracle;
    anOracle.start (QStringLiteral ("/usr/bin/python3"), { QString::fromStdString (aScript), theCommand, theDrawing });
    EXPECT_TRUE (anOracle.waitForFinished (60000));
    EXPECT_EQ (anOracle.exitCode(), 0) << anOracle.readAllStandardError().toStdString();
    return anOracle.readAllStandardOutput().toStdString();
}

//! "key value..." lines of the DXF tests' ezdxf oracle for theDrawing.
std::map<std::string, std::vector<double> > DXFBridge_ExportTest_Check (const QString& theDrawing)
{
    std::map<std::string, std::vector<double> > aLines;
    std::istringstream aText (DXFBridge_ExportTest_Oracle (QStringLiteral ("check"), theDrawing));
    for (std::string aLine; std::getline (aText, aLine);) {
        std::istringstream aWords (aLine);
        std::string        aKey;
        aWords >> aKey;
        for (double aValue; aWords >> aValue;) {
            aLines[aKey].push_back (aValue);
        }
    }
    return aLines;
}

//! How often each part of a STEP file is placed, by its name in upper case,
//! as OCCT's XCAF reads the assembly.
std::map<std::string, int> DXFBridge_ExportTest_Placements (const QString& thePath)
{
    std::map<std::string, int> aResult;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        std::function<void (const TDF_Label&)> aWalk = [&] (const TDF_Label& theShape) {
            TDF_LabelSequence aComponents;
            if (!XCAFDoc_ShapeTool::GetComponents (theShape, aComponents)) {
                Handle (TDataStd_Name) aName;
                const std::string aText = theShape.FindAttribute (TDataStd_Name::GetID(), aName)
                                            ? std::string (TCollection_AsciiString (aName->Get()).ToCString())
                                            : std::string();
                ++aResult[QString::fromStdString (aText).toUpper().toStdString()];
                return;
            }
            for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
                TDF_Label aReferred;
                if (XCAFDoc_ShapeTool::GetReferredShape (anIt.Value(), aReferred)) {
                    aWalk (aReferred);
                }
            }
        };
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())->GetFreeShapes (aFree);
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            aWalk (anIt.Value());
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return aResult;
}

} // namespace

TEST (DXFBridge_ExportTest, StepPartKeepsItsAxes)
{
    const QString              aSource   = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    const BRepWriters::Figures aExpected = BRepWriters::Measure (BRepWriters::ReadWithKernel (aSource));
    ASSERT_EQ (aExpected.mySolids, 1);

    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aDrawing = aDir.path() + QStringLiteral ("/screw.dxf");
    const TornavellTest::Result aResult  = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("screw.dxf"));
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Done."))) << aResult.myOut.toStdString();

    std::map<std::string, std::vector<double> > aRead = DXFBridge_ExportTest_Check (aDrawing);
    EXPECT_EQ (aRead["errors"], std::vector<double> { 0.0 });
    const std::vector<double>& aCorners = aRead["3DFACE-box"];
    ASSERT_EQ (aCorners.size(), 6u);
    // Written in millimetres, declared so: R12 has no unit variable, and a
    // reader of R12 takes the numbers as written.
    EXPECT_EQ (aRead["$INSUNITS"], std::vector<double> { 4.0 });
    EXPECT_EQ (aRead["$MEASUREMENT"], std::vector<double> { 1.0 });
    Bnd_Box aBox;
    aBox.Update (aCorners[0], aCorners[1], aCorners[2], aCorners[3], aCorners[4], aCorners[5]);
    // The mesh's corners lie on the solid, within the mesher's deflection.
    EXPECT_LE (BRepWriters::BoxDeviation (aBox, aExpected.myBox), 1e-2);
}

// The assembly of 18 placed parts on the STEP layer "256": the drawing has
// a layer per placed part, named after it (the second nut "NUT_2"), as
// ezdxf reads it, each with its faces; the model's layer is told lost,
// not passed over with a bare "Done.".
TEST (DXFBridge_ExportTest, LayersAreNamedAfterThePartsAndTheModelsLayerIsTold)
{
    const QString                    aSource   = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    const std::map<std::string, int> anExpected = DXFBridge_ExportTest_Placements (aSource);
    ASSERT_EQ (anExpected.count ("NUT"), 1u) << "the source names its parts";

    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aDrawing = aDir.path() + QStringLiteral ("/as1.dxf");
    const TornavellTest::Result aResult  = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("as1.dxf"));
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_NE (anOut.find ("as1.dxf...Done."), std::string::npos) << anOut;
    EXPECT_NE (anOut.find ("WARNING: DXF writer: the model's layer \"256\" is not kept; the file's layers are named after its parts"),
               std::string::npos)
        << anOut;

    // "layer <name> <entities>" lines; a repeated name has "_2", "_3"...
    std::map<std::string, int> aLayers;
    std::istringstream         aText (DXFBridge_ExportTest_Oracle (QStringLiteral ("layers"), aDrawing));
    for (std::string aLine; std::getline (aText, aLine);) {
        std::istringstream aWords (aLine);
        std::string        aWord, aName;
        int                aCount = 0;
        aWords >> aWord >> aName >> aCount;
        if (aName == "0") {
            continue;
        }
        EXPECT_GT (aCount, 0) << aName;
        const size_t aCut = aName.rfind ('_');
        const bool   isNumbered = aCut != std::string::npos && aCut + 1 < aName.size()
                               && aName.find_first_not_of ("0123456789", aCut + 1) == std::string::npos;
        ++aLayers[isNumbered ? aName.substr (0, aCut) : aName];
    }
    EXPECT_EQ (aLayers, anExpected);
}
