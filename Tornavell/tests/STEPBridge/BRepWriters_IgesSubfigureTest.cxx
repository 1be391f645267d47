// Parts with nothing to write through tornavellconv to IGES: a subfigure
// holds one entity at least, so such a part has none and no instance
// places it. OCCT's IGES reader judges the files.

#include <TornavellTest.hxx>

#include <BRep_Builder.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

//! The failures OCCT's IGES reader finds in thePath, reading and
//! transferring it, each text with its count; "not read" when it cannot.
std::map<std::string, int> BRepWriters_IgesFailures (const QString& thePath)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    std::map<std::string, int> aFailures;
    IGESControl_Reader         aReader;
    const QByteArray           aPath = thePath.toLocal8Bit();
    if (aReader.ReadFile (aPath.constData()) != IFSelect_RetDone) {
        aFailures["not read"] = 1;
        return aFailures;
    }
    aReader.TransferRoots();
    for (const Interface_CheckIterator& aChecks :
         { aReader.WS()->ModelCheckList(), aReader.WS()->TransferReader()->TransientProcess()->CheckList (false) }) {
        for (aChecks.Start(); aChecks.More(); aChecks.Next()) {
            for (int i = 1; i <= aChecks.Value()->NbFails(); ++i) {
                ++aFailures[aChecks.Value()->CFail (i)];
            }
        }
    }
    return aFailures;
}

std::string BRepWriters_Show (const std::map<std::string, int>& theFailures)
{
    std::string aText;
    for (const auto& aFailure : theFailures) {
        aText += std::to_string (aFailure.second) + " x " + aFailure.first + "\n";
    }
    return aText;
}

} // namespace

// House.ifc's aggregates (its stair, its roof) have shapes of their own
// beside their children's, which hold nothing: 42 empty subfigures were
// written, each placed in its element's, and OCCT refused every one
// ("Number of Entities ... Expected positive Integer").
TEST (BRepWriters_IgesSubfigureTest, PartsWithNothingWrittenHaveNoSubfigure)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const TornavellTest::Result aResult =
        TornavellTest::Convert (aUser.Environment(), aDir.path(), TornavellTest::DataPath (QStringLiteral ("ifc/House.ifc")),
                                QStringLiteral ("out.igs"));
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("out.igs...Done."))) << aResult.myOut.toStdString();
    const std::map<std::string, int> aFailures = BRepWriters_IgesFailures (aDir.path() + QStringLiteral ("/out.igs"));
    EXPECT_TRUE (aFailures.empty()) << BRepWriters_Show (aFailures);
}

// A model whose only part holds nothing: no IGES file can hold it, and the
// converter says so where it wrote a file OCCT refused, with "Done.".
TEST (BRepWriters_IgesSubfigureTest, ModelOfNothingIsRefused)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    {
        opencascade::handle<TDocStd_Document> aDoc;
        XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
        const opencascade::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        TopoDS_Compound                              aNothing;
        BRep_Builder().MakeCompound (aNothing);
        const TDF_Label aPart = aShapes->AddShape (aNothing, Standard_False);
        TDataStd_Name::Set (aPart, "nothing");
        const TDF_Label aRoot = aShapes->NewShape();
        TDataStd_Name::Set (aRoot, "top");
        aShapes->AddComponent (aRoot, aPart, TopLoc_Location());
        aShapes->UpdateAssemblies();
        STEPCAFControl_Writer aWriter;
        ASSERT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs));
        ASSERT_EQ (aWriter.Write ((aDir.path() + QStringLiteral ("/nothing.step")).toLocal8Bit().constData()), IFSelect_RetDone);
        XCAFApp_Application::GetApplication()->Close (aDoc);
    }
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), QStringLiteral ("nothing.step"),
                                                                  QStringLiteral ("out.igs"));
    const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_NE (aResult.myStatus, 0) << anOut;
    EXPECT_NE (anOut.find ("ERROR: the model holds no shape this format can write"), std::string::npos) << anOut;
    EXPECT_EQ (anOut.find ("out.igs...Done."), std::string::npos) << anOut;
    EXPECT_FALSE (QFile::exists (aDir.path() + QStringLiteral ("/out.igs")));
}
