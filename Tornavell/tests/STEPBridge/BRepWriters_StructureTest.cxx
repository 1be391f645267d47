// What the B-rep writers make of a model's structure, through
// tornavellconv: IGES writes no subfigure for a part with nothing to write
// (a subfigure holds one entity at least); the shells, sheet bodies and
// B-rep objects the IGES, XT, JT and 3dm writers make of a body's shells
// keep their colour. OCCT judges the files, the XT and JT ones through our
// readers to STEP; rhino3dm judges the 3dm ones.

#include <BRepWriters_Rhino.hxx>
#include <BRepWriters_Shapes.hxx>
#include <Rhino/tests/common/RhinoOracle.hxx>
#include <TornavellTest.hxx>

#include <BOPAlgo_Builder.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <STEPControl_Reader.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <IGESControl_Reader.hxx>
#include <Quantity_Color.hxx>
#include <TDF_ChildIterator.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_LabelSequence.hxx>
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

#include <algorithm>
#include <map>
#include <utility>
#include <vector>
#include <cmath>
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
TEST (BRepWriters_StructureTest, PartsWithNothingWrittenHaveNoSubfigure)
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
TEST (BRepWriters_StructureTest, ModelOfNothingIsRefused)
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

// OCCT's data/brep/bug23343_edge_constraint.brep and pro5363axe.brep
// (LGPL-2.1 with the OCCT exception): one edge on a B-spline curve, without
// vertices, and one on an unbounded line. The SAT writer wrote the first
// so, with "Done.", and no reader makes an edge of one without ends: our
// reader found no shape in the file. It now ends the edge at its curve's
// ends, and the edge reads back as it was. A writer that cannot write the
// edge tells so, but wrote what was left: XT an empty body, which our
// reader called damaged, SAT a file of no entity. Now it writes no file,
// and the run fails saying why.
TEST (BRepWriters_StructureTest, EdgeWithoutVerticesIsWrittenOrTold)
{
    const QByteArray aTests = qgetenv ("VELTO_TESTS_DIR");
    const auto       aPath  = [&aTests] (const char* theName) {
        return (aTests.isEmpty() ? QStringLiteral ("Tornavell/tests") : QString::fromLocal8Bit (aTests)) + QStringLiteral ("/data/BRepWriters/")
             + QString::fromLatin1 (theName);
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    // Refused: the errors the run ends with.
    const struct
    {
        const char* myFile;
        const char* myWriter;
        const char* myErrors[2];
    } aRefused[] = {
        { "bug23343_edge_constraint.brep", "x_t", { "ERROR: Null vertex", "ERROR: XT writer: the model holds no shape this format can write" } },
        { "pro5363axe.brep", "x_t", { "ERROR: Null vertex", "ERROR: XT writer: the model holds no shape this format can write" } },
        { "pro5363axe.brep", "sat",
          { "ERROR: Edge of an unbounded curve, without ends. Skipped", "ERROR: SAT writer: the model holds no shape this format can write" } },
    };
    for (const auto& aCase : aRefused) {
        SCOPED_TRACE (std::string (aCase.myFile) + " as " + aCase.myWriter);
        const QString               anOut   = QStringLiteral ("out.") + QString::fromLatin1 (aCase.myWriter);
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), aPath (aCase.myFile), anOut);
        const std::string           aText   = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_NE (aResult.myStatus, 0) << aText;
        for (const char* anError : aCase.myErrors) {
            EXPECT_NE (aText.find (anError), std::string::npos) << aText;
        }
        EXPECT_FALSE (QFile::exists (aDir.path() + QStringLiteral ("/") + anOut));
    }

    const QString aSource = aPath ("bug23343_edge_constraint.brep");
    TopoDS_Shape  aShape;
    BRep_Builder  aBuilder;
    ASSERT_TRUE (BRepTools::Read (aShape, aSource.toLocal8Bit().constData(), aBuilder));
    GProp_GProps anExpected;
    BRepGProp::LinearProperties (aShape, anExpected);
    ASSERT_GT (anExpected.Mass(), 60.);
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("out.sat"));
    const std::string           aText   = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aText;
    EXPECT_EQ (aText.find ("ERROR"), std::string::npos) << aText;
    const TornavellTest::Result aBack =
        TornavellTest::Convert (aUser.Environment(), aDir.path(), QStringLiteral ("out.sat"), QStringLiteral ("back.brep"));
    ASSERT_EQ (aBack.myStatus, 0) << (aBack.myOut + aBack.myErr).toStdString();
    TopoDS_Shape aRead;
    ASSERT_TRUE (BRepTools::Read (aRead, (aDir.path() + QStringLiteral ("/back.brep")).toLocal8Bit().constData(), aBuilder));
    TopTools_IndexedMapOfShape anEdges, aVertices;
    TopExp::MapShapes (aRead, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (aRead, TopAbs_VERTEX, aVertices);
    EXPECT_EQ (anEdges.Extent(), 1);
    EXPECT_EQ (aVertices.Extent(), 2);
    GProp_GProps aProps;
    BRepGProp::LinearProperties (aRead, aProps);
    EXPECT_NEAR (aProps.Mass(), anExpected.Mass(), 1e-6 * anExpected.Mass());
}

namespace {

//! The area of the faces OCCT's XCAF reads in an IGES or STEP file by
//! colour ("r", "b", "-" for none), each face's from the smallest shape
//! that carries one.
std::map<std::string, double> BRepWriters_AreaByColour (const QString& thePath)
{
    std::map<std::string, double>         aResult;
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    const QByteArray aPath  = thePath.toLocal8Bit();
    bool             isRead = false;
    if (thePath.endsWith (QStringLiteral (".igs"))) {
        IGESCAFControl_Reader aReader;
        aReader.SetColorMode (true);
        isRead = aReader.ReadFile (aPath.constData()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    } else {
        STEPCAFControl_Reader aReader;
        aReader.SetColorMode (true);
        isRead = aReader.ReadFile (aPath.constData()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    }
    if (!isRead) {
        ADD_FAILURE() << "OCCT cannot read " << thePath.toStdString();
        return aResult;
    }
    const opencascade::handle<XCAFDoc_ColorTool>        aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    std::vector<std::pair<TopoDS_Shape, std::string>> aCarriers;
    for (TDF_ChildIterator anIt (XCAFDoc_DocumentTool::ShapesLabel (aDoc->Main()), true); anIt.More(); anIt.Next()) {
        Quantity_Color aValue;
        if (XCAFDoc_ShapeTool::IsShape (anIt.Value())
            && (aColours->GetColor (anIt.Value(), XCAFDoc_ColorSurf, aValue) || aColours->GetColor (anIt.Value(), XCAFDoc_ColorGen, aValue))) {
            aCarriers.push_back ({ XCAFDoc_ShapeTool::GetShape (anIt.Value()), aValue.Red() > 0.9 ? "r" : aValue.Blue() > 0.9 ? "b" : "?" });
        }
    }
    std::stable_sort (aCarriers.begin(), aCarriers.end(),
                      [] (const auto& theA, const auto& theB) { return theA.first.ShapeType() > theB.first.ShapeType(); });
    TopTools_IndexedMapOfShape aFaces;
    // The parts' faces, each once: an assembly holds them placed.
    for (TDF_ChildIterator anIt (XCAFDoc_DocumentTool::ShapesLabel (aDoc->Main()), false); anIt.More(); anIt.Next()) {
        if (!XCAFDoc_ShapeTool::IsAssembly (anIt.Value()) && !XCAFDoc_ShapeTool::IsReference (anIt.Value())) {
            TopExp::MapShapes (XCAFDoc_ShapeTool::GetShape (anIt.Value()), TopAbs_FACE, aFaces);
        }
    }
    // Each face's colour from the first carrier, the smallest, that holds it.
    std::vector<std::string> aColourOf (static_cast<size_t> (aFaces.Extent()) + 1, "-");
    std::vector<bool>        isColoured (aColourOf.size(), false);
    for (const auto& aCarrier : aCarriers) {
        for (TopExp_Explorer anExp (aCarrier.first, TopAbs_FACE); anExp.More(); anExp.Next()) {
            const size_t anIndex = static_cast<size_t> (aFaces.FindIndex (anExp.Current()));
            if (anIndex > 0 && !isColoured[anIndex]) {
                isColoured[anIndex] = true;
                aColourOf[anIndex]  = aCarrier.second;
            }
        }
    }
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const std::string& aColour = aColourOf[static_cast<size_t> (i)];
        GProp_GProps       aProps;
        BRepGProp::SurfaceProperties (aFaces (i), aProps);
        aResult[aColour] += aProps.Mass();
    }
    XCAFApp_Application::GetApplication()->Close (aDoc);
    return aResult;
}

//! The faces of the B-reps rhino3dm reads in a 3dm file by their object's
//! colour as rhino3dm resolves it (r,g,b,a), "-" for an object without a
//! colour of its own (a block member's reference has none either: the
//! layer's shows); "not read" when it cannot read the file.
std::map<std::string, int> BRepWriters_RhinoFacesByColour (const QString& thePath)
{
    // The oracle's script lies beside the Rhino tests.
    const QByteArray  aTests      = qgetenv ("VELTO_TESTS_DIR");
    const std::string aRhinoTests = (aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString()) + "/../../Rhino/tests";
    ::setenv ("VELTO_TESTS_DIR", aRhinoTests.c_str(), 1);
    const std::vector<RhinoOracle::File> aFiles = RhinoOracle::Read ({ thePath.toStdString() });
    ::setenv ("VELTO_TESTS_DIR", aTests.constData(), 1);
    std::map<std::string, int> aFaces;
    if (aFiles.size() != 1 || !aFiles[0].IsRead) {
        aFaces["not read"] = 1;
        return aFaces;
    }
    for (const RhinoOracle::Object& anObject : aFiles[0].Objects) {
        if (anObject.Type == 16) {
            aFaces[anObject.ColorSource == 1 ? anObject.DrawColor : std::string ("-")] += anObject.BrepFaces;
        }
    }
    return aFaces;
}

//! The names XCAF gives the free shapes of thePath (STEP or IGES), with
//! the kernel's default options.
std::vector<std::string> BRepWriters_XcafNames (const QString& thePath, const bool isIges)
{
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    const QByteArray aPath  = thePath.toLocal8Bit();
    bool             isRead = false;
    if (isIges) {
        IGESCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        isRead = aReader.ReadFile (aPath.constData()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    } else {
        STEPCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        isRead = aReader.ReadFile (aPath.constData()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    }
    std::vector<std::string> aNames;
    TDF_LabelSequence        aFree;
    if (isRead) {
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
    }
    for (const TDF_Label& aLabel : aFree) {
        opencascade::handle<TDataStd_Name> aName;
        aNames.push_back (aLabel.FindAttribute (TDataStd_Name::GetID(), aName) ? TCollection_AsciiString (aName->Get()).ToCString() : "");
    }
    XCAFApp_Application::GetApplication()->Close (aDoc);
    return aNames;
}

} // namespace

// A surface model of three styled open shells: a red one of two faces,
// and two blue ones (of two faces and of one) that share an edge, written
// as one shell (IGES) or one sheet body (XT, JT) so that the edge is
// written once. That shell or body came back with no colour: 3 m2 of 5
// uncoloured. OCCT reads the IGES file; the XT and JT files, which it
// cannot read, come back to STEP through our readers. In 3dm, whose
// objects have one colour each, the red shell and the joined blue ones
// are two B-rep objects, each of its shells' colour as rhino3dm reads it;
// both came back without a colour (black, the layer's).
TEST (BRepWriters_StructureTest, JoinedShellsKeepTheirColour)
{
    std::string aRecords;
    const double aPoints[][3] = { { 0., 0., 0. },       { 0., 0., 1000. },    { 1000., 0., 1000. },  { 1000., 0., 0. },
                                  { -500., 800., 1000. }, { -500., 800., 0. }, { 2000., 0., 0. },     { 3000., 0., 0. },
                                  { 3000., 1000., 0. }, { 2000., 1000., 0. }, { 2000., 0., 1000. },  { 2000., 1000., 1000. },
                                  { 3000., 0., 1000. }, { 3000., 1000., 1000. } };
    for (size_t i = 0; i < sizeof (aPoints) / sizeof (aPoints[0]); ++i) {
        aRecords += "#" + std::to_string (101 + i) + "=IFCCARTESIANPOINT((" + std::to_string (aPoints[i][0]) + ","
                  + std::to_string (aPoints[i][1]) + "," + std::to_string (aPoints[i][2]) + "));\n";
    }
    const std::pair<int, std::vector<int>> aFaces[] = { { 201, { 101, 104, 103, 102 } }, { 202, { 101, 102, 105, 106 } },
                                                        { 211, { 107, 108, 109, 110 } }, { 212, { 107, 110, 112, 111 } },
                                                        { 213, { 108, 113, 114, 109 } } };
    for (const auto& aFace : aFaces) {
        std::string aLoop;
        for (const int aPoint : aFace.second) {
            aLoop += (aLoop.empty() ? "#" : ",#") + std::to_string (aPoint);
        }
        const std::string n = std::to_string (aFace.first);
        aRecords += "#1" + n + "=IFCPOLYLOOP((" + aLoop + "));\n#2" + n + "=IFCFACEOUTERBOUND(#1" + n + ",.T.);\n#" + n
                  + "=IFCFACE((#2" + n + "));\n";
    }
    aRecords += "#300=IFCOPENSHELL((#201,#202));\n#301=IFCOPENSHELL((#211,#212));\n#303=IFCOPENSHELL((#213));\n"
                "#302=IFCSHELLBASEDSURFACEMODEL((#300,#301,#303));\n";
    const std::pair<int, const char*> aStyles[] = { { 300, "1.,0.,0." }, { 301, "0.,0.,1." }, { 303, "0.,0.,1." } };
    for (const auto& aStyle : aStyles) {
        const std::string n = std::to_string (aStyle.first + 100);
        aRecords += "#" + n + "0=IFCSTYLEDITEM(#" + std::to_string (aStyle.first) + ",(#" + n + "1),$);\n#" + n
                  + "1=IFCPRESENTATIONSTYLEASSIGNMENT((#" + n + "2));\n#" + n + "2=IFCSURFACESTYLE($,.BOTH.,(#" + n + "3));\n#" + n
                  + "3=IFCSURFACESTYLERENDERING(#" + n + "4,$,$,$,$,$,$,$,.FLAT.);\n#" + n + "4=IFCCOLOURRGB($," + aStyle.second + ");\n";
    }
    const std::string aText =
        "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\n"
        "DATA;\n#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
        "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
        "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
        "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
        "#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n#60=IFCSHAPEREPRESENTATION(#20,'Body','SurfaceModel',(#302));\n"
        "#70=IFCPRODUCTDEFINITIONSHAPE($,$,(#60));\n#71=IFCBUILDINGELEMENTPROXY('g3',$,'Sheets',$,$,#31,#70,$,$);\n"
        "#72=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#71),#30);\n"
        + aRecords + "ENDSEC;\nEND-ISO-10303-21;\n";
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir.path() + QStringLiteral ("/sheets.ifc"), QByteArray::fromStdString (aText)));
    const auto aConvert = [&] (const QString& theInput, const QStringList& theOutputs) {
        QStringList anArgs = { QStringLiteral ("-i"), theInput, QStringLiteral ("-e") };
        anArgs += theOutputs;
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArgs, aUser.Environment(), aDir.path());
        const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << anOut;
        EXPECT_EQ (anOut.find ("ERROR"), std::string::npos) << anOut;
    };
    aConvert (QStringLiteral ("sheets.ifc"),
              { QStringLiteral ("out.igs"), QStringLiteral ("out.x_t"), QStringLiteral ("out.jt"), QStringLiteral ("out.3dm") });
    const std::map<std::string, int> aRhinoFaces = { { "0,0,255,255", 3 }, { "255,0,0,255", 2 } };
    EXPECT_EQ (BRepWriters_RhinoFacesByColour (aDir.path() + QStringLiteral ("/out.3dm")), aRhinoFaces);
    const double                        aSlanted   = 1000. * std::sqrt (500. * 500. + 800. * 800.);
    const std::map<std::string, double> anExpected = { { "b", 3e6 }, { "r", 1e6 + aSlanted } };
    for (const char* aWriter : { "igs", "x_t", "jt" }) {
        SCOPED_TRACE (aWriter);
        QString aRead = QStringLiteral ("out.") + QString::fromLatin1 (aWriter);
        if (QLatin1String (aWriter) != QLatin1String ("igs")) {
            const QString aBack = QStringLiteral ("back_") + QString::fromLatin1 (aWriter) + QStringLiteral (".step");
            aConvert (aRead, { aBack });
            aRead = aBack;
        }
        const std::map<std::string, double> anAreas = BRepWriters_AreaByColour (aDir.path() + QLatin1Char ('/') + aRead);
        std::string                         aShown;
        for (const auto& anArea : anAreas) {
            aShown += anArea.first + ": " + std::to_string (anArea.second) + " mm2\n";
        }
        ASSERT_EQ (anAreas.size(), anExpected.size()) << aShown;
        for (const auto& anArea : anExpected) {
            ASSERT_EQ (anAreas.count (anArea.first), 1u) << aShown;
            EXPECT_NEAR (anAreas.at (anArea.first), anArea.second, 1e-3) << anArea.first;
        }
    }
}

// The real file of such surface models: AC14-FZK-Haus.ifc styles each open
// shell, and the IGES writer joins them where they share edges (or parts
// them at an edge of many faces). 5,086 faces of 15,464 (5 % of the area)
// came back uncoloured; now 2 small faces (1,369 mm2) do. The 3dm writer
// makes its B-rep objects of the same joined shells: 6,912 B-rep faces of
// 14,108 had no colour as rhino3dm reads them; now 2 do.
TEST (BRepWriters_StructureTest, StyledShellsOfARealModelKeepTheirColour)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const QString& anOut : { QStringLiteral ("out.igs"), QStringLiteral ("out.3dm") }) {
        const TornavellTest::Result aResult =
            TornavellTest::Convert (aUser.Environment(), aDir.path(), TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc")), anOut);
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    }
    const std::map<std::string, int> aRhinoColours = BRepWriters_RhinoFacesByColour (aDir.path() + QStringLiteral ("/out.3dm"));
    ASSERT_EQ (aRhinoColours.count ("not read"), 0u);
    int aRhinoFaces = 0;
    for (const auto& aColour : aRhinoColours) {
        aRhinoFaces += aColour.second;
    }
    ASSERT_GT (aRhinoFaces, 0);
    const int aRhinoBare = aRhinoColours.count ("-") ? aRhinoColours.at ("-") : 0;
    EXPECT_LT (aRhinoBare, aRhinoFaces / 1000) << aRhinoBare << " B-rep faces of " << aRhinoFaces << " without a colour in 3dm";
    const std::map<std::string, double> anAreas = BRepWriters_AreaByColour (aDir.path() + QStringLiteral ("/out.igs"));
    double                              aTotal  = 0.;
    for (const auto& anArea : anAreas) {
        aTotal += anArea.second;
    }
    ASSERT_GT (aTotal, 0.);
    const double anUncoloured = anAreas.count ("-") ? anAreas.at ("-") : 0.;
    EXPECT_LT (anUncoloured / aTotal, 1e-5) << anUncoloured << " mm2 of " << aTotal << " uncoloured";
}

// A lone face of IGES with a name, PRO20359-L1.igs of OCCT's test data
// (LGPL-2.1 with OCCT's exception): the converter's part has no name, its
// one body the face's. Its STEP file named the face-based surface model,
// after which OCCT names no shape: the face came back nameless. The product
// now takes the body's name: XCAF finds it, as it finds the face's in the
// IGES file (there with the entity's subscript in brackets).
TEST (BRepWriters_StructureTest, NameOfALoneBodyIsFoundOnItsProduct)
{
    TornavellTest::User         aUser;
    QTemporaryDir               aDir;
    const QString               aSource = TornavellTest::DataPath (QStringLiteral ("iges/PRO20359-L1.igs"));
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("face.step"));
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const auto aBare = [] (std::string theName) {
        theName.erase (std::remove_if (theName.begin(), theName.end(), [] (char c) { return c == '(' || c == ')'; }), theName.end());
        return theName;
    };
    const std::vector<std::string> anIges = BRepWriters_XcafNames (aSource, true);
    const std::vector<std::string> aStep  = BRepWriters_XcafNames (aDir.path() + QStringLiteral ("/face.step"), false);
    ASSERT_EQ (anIges.size(), 1u);
    ASSERT_FALSE (anIges[0].empty());
    ASSERT_EQ (aStep.size(), 1u);
    EXPECT_EQ (aStep[0], aBare (anIges[0]));
}

// A surface model whose shell closes (a box's six faces, no solid), as
// OCCT's CAx-IF key models (trj5_k1-pe-214.stp ...) hold theirs. SAT, whose
// sheet bodies are of double-sided faces, and 3dm, whose B-reps the writer
// flags no solid, came back from our readers as a solid. The converter's
// reading of each file, judged by the kernel, is the shell again; rhino3dm
// reads the 3dm file's six faces.
class BRepWriters_SurfaceModelTest : public testing::TestWithParam<const char*>
{
};

TEST_P (BRepWriters_SurfaceModelTest, ClosedShellStaysAShell)
{
    TopExp_Explorer aShells (BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), TopAbs_SHELL);
    ASSERT_TRUE (aShells.More());
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = aDir.path() + QStringLiteral ("/shell.brep");
    const QString       aFile   = aDir.path() + QStringLiteral ("/shell.") + QString::fromLatin1 (GetParam());
    ASSERT_TRUE (BRepTools::Write (aShells.Current(), aSource.toLocal8Bit().constData()));
    for (const QStringList& anArguments : { QStringList { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aFile },
                                            QStringList { QStringLiteral ("-i"), aFile, QStringLiteral ("-e"), aFile + QStringLiteral (".brep") } }) {
        const TornavellTest::Result aResult =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArguments, aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    }
    const BRepWriters::Figures aBack = BRepWriters::Measure (BRepWriters::ReadWithKernel (aFile + QStringLiteral (".brep")), BRepWriters::Box::None);
    EXPECT_EQ (aBack.mySolids, 0) << aBack.Text();
    EXPECT_EQ (aBack.myClosedShells, 1) << aBack.Text();
    EXPECT_EQ (aBack.myFaces, 6) << aBack.Text();
    EXPECT_NEAR (aBack.myArea, 2200., 1e-9 * 2200.);
    if (QString::fromLatin1 (GetParam()) == QStringLiteral ("3dm")) {
        EXPECT_EQ (BRepWriters::NbRhinoFaces (aFile), 6);
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, BRepWriters_SurfaceModelTest, testing::Values ("sat", "3dm"));

// A solid of two boxes that meet along an edge (the cut of two openings
// that meet corner to corner leaves such a body): one shell whose shared
// edge bounds four faces, two running it each way. With the faces that run
// it forward first, the STEP writer took the shell for open and wrote a
// surface model, silently: OCCT read no solid; faces in another order gave
// solids. A manifold solid of STEP holds no edge of four faces: in either
// order, OCCT reads the file as the two boxes' solids, of both volumes.
TEST (BRepWriters_StructureTest, SolidWhosePartsMeetAlongAnEdgeStaysASolid)
{
    BOPAlgo_Builder aFuse;
    aFuse.AddArgument (BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 10., 10., 10.).Solid());
    aFuse.AddArgument (BRepPrimAPI_MakeBox (gp_Pnt (10., 10., 0.), 10., 10., 10.).Solid());
    aFuse.Perform();
    ASSERT_FALSE (aFuse.HasErrors());
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (aFuse.Shape(), TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    TopoDS_Shape aShared;
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
        if (anEdgeFaces (i).Extent() == 4) {
            aShared = anEdgeFaces.FindKey (i);
        }
    }
    ASSERT_FALSE (aShared.IsNull());
    // The faces of the shared edge: those that run it forward, then those
    // that run it reversed, or the two ways taken in turn.
    std::vector<TopoDS_Shape> aForward, aReversed, anOthers;
    for (TopExp_Explorer aFaces (aFuse.Shape(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        TopAbs_Orientation aWay = TopAbs_EXTERNAL;
        for (TopExp_Explorer anEdges (aFaces.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            if (anEdges.Current().IsSame (aShared)) {
                aWay = anEdges.Current().Orientation();
            }
        }
        (aWay == TopAbs_FORWARD ? aForward : aWay == TopAbs_REVERSED ? aReversed : anOthers).push_back (aFaces.Current());
    }
    ASSERT_EQ (aForward.size(), 2u);
    ASSERT_EQ (aReversed.size(), 2u);
    const std::vector<TopoDS_Shape> anOrders[] = { { aForward[0], aForward[1], aReversed[0], aReversed[1] },
                                                   { aForward[0], aReversed[0], aForward[1], aReversed[1] } };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const std::vector<TopoDS_Shape>& anOrder : anOrders) {
        SCOPED_TRACE (&anOrder == &anOrders[0] ? "forward first" : "in turn");
        BRep_Builder aBuilder;
        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        for (const std::vector<TopoDS_Shape>* aFaces : { &anOrder, static_cast<const std::vector<TopoDS_Shape>*> (&anOthers) }) {
            for (const TopoDS_Shape& aFace : *aFaces) {
                aBuilder.Add (aShell, aFace);
            }
        }
        aShell.Closed (true);
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        aBuilder.Add (aSolid, aShell);
        const QString aSource = aDir.path() + QStringLiteral ("/two.brep"), aStep = aDir.path() + QStringLiteral ("/two.stp");
        ASSERT_TRUE (BRepTools::Write (aSolid, aSource.toLocal8Bit().constData()));
        const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                                  { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aStep },
                                                                  aUser.Environment(), aDir.path());
        const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
        ASSERT_EQ (aResult.myStatus, 0) << anOut;
        EXPECT_EQ (anOut.find ("ERROR"), std::string::npos) << anOut;
        STEPControl_Reader aReader;
        ASSERT_EQ (aReader.ReadFile (aStep.toLocal8Bit().constData()), IFSelect_RetDone);
        aReader.TransferRoots();
        int          aNbSolids = 0;
        GProp_GProps aVolume;
        for (TopExp_Explorer aSolids (aReader.OneShape(), TopAbs_SOLID); aSolids.More(); aSolids.Next(), ++aNbSolids) {
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (aSolids.Current(), aProps);
            aVolume.Add (aProps);
        }
        EXPECT_EQ (aNbSolids, 2) << anOut;
        EXPECT_NEAR (aVolume.Mass(), 2000., 1e-9 * 2000.) << anOut;
    }
}
