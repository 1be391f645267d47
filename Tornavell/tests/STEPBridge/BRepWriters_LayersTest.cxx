// Layers of a STEP model through the B-rep writers. IGES keeps a layer as
// a level, numbered by the layer's place in the model: a name that is not
// that number is not in the file, and the converter says so. XT, SAT and
// JT files keep no layers: the converter names the layers they lose, once
// per file, instead of a bare "Done.". OCCT's XCAF reads the layers of the
// IGES file, and those of the others converted back to STEP by our readers.
// A body of a part of several solids keeps its own layer as well, and its
// own name and colour.

#include <TornavellTest.hxx>
#include <TornavellTest_Xcaf.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRep_Builder.hxx>
#include <Quantity_Color.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDF_ChildIterator.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

//! The layer names OCCT's XCAF reads in a STEP or IGES file.
std::set<std::string> BRepWriters_Layers (const QString& thePath)
{
    std::set<std::string> aNames;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        const Handle (XCAFDoc_LayerTool) aTool = XCAFDoc_DocumentTool::LayerTool (theDoc->Main());
        TDF_LabelSequence                aLayers;
        aTool->GetLayerLabels (aLayers);
        for (TDF_LabelSequence::Iterator anIt (aLayers); anIt.More(); anIt.Next()) {
            TCollection_ExtendedString aName;
            if (aTool->GetLayer (anIt.Value(), aName)) {
                aNames.insert (TCollection_AsciiString (aName).ToCString());
            }
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return aNames;
}

//! The faces of each shape OCCT's XCAF puts on a layer of an IGES file, by
//! layer name: what tells a cone (3 faces) from a box (6).
std::map<std::string, std::multiset<int>> BRepWriters_LayerFaces (const QString& thePath)
{
    std::map<std::string, std::multiset<int>> aResult;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        const Handle (XCAFDoc_LayerTool) aTool = XCAFDoc_DocumentTool::LayerTool (theDoc->Main());
        TDF_LabelSequence                aLayers;
        aTool->GetLayerLabels (aLayers);
        for (TDF_LabelSequence::Iterator aLayer (aLayers); aLayer.More(); aLayer.Next()) {
            TCollection_ExtendedString aName;
            aTool->GetLayer (aLayer.Value(), aName);
            TDF_LabelSequence aShapes;
            aTool->GetShapesOfLayer (aLayer.Value(), aShapes);
            for (TDF_LabelSequence::Iterator aShape (aShapes); aShape.More(); aShape.Next()) {
                int aNbFaces = 0;
                for (TopExp_Explorer aFaces (XCAFDoc_ShapeTool::GetShape (aShape.Value()), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                    ++aNbFaces;
                }
                aResult[TCollection_AsciiString (aName).ToCString()].insert (aNbFaces);
            }
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return aResult;
}

//! Writes with OCCT a STEP file of a part "conebox" of two solids, a cone
//! and a box, placed in an assembly "top"; theMark gives each solid's label
//! what the case needs.
void BRepWriters_WriteConeBox (const QString& thePath, const std::function<void (const Handle (TDocStd_Document)&, const TDF_Label&,
                                                                                    const TDF_Label&)>& theMark)
{
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const TopoDS_Shape               aCone   = BRepPrimAPI_MakeCone (10., 2., 20.).Shape();
    const TopoDS_Shape               aBox    = BRepPrimAPI_MakeBox (gp_Pnt (30., 0., 0.), 5., 5., 5.).Shape();
    TopoDS_Compound                  aBodies;
    BRep_Builder                     aBuilder;
    aBuilder.MakeCompound (aBodies);
    aBuilder.Add (aBodies, aCone);
    aBuilder.Add (aBodies, aBox);
    const TDF_Label aPart = aShapes->AddShape (aBodies, Standard_False);
    TDataStd_Name::Set (aPart, "conebox");
    theMark (aDoc, aShapes->AddSubShape (aPart, aCone), aShapes->AddSubShape (aPart, aBox));
    const TDF_Label aRoot = aShapes->NewShape();
    TDataStd_Name::Set (aRoot, "top");
    aShapes->AddComponent (aRoot, aPart, TopLoc_Location());
    aShapes->UpdateAssemblies();
    STEPCAFControl_Writer aWriter;
    aWriter.SetLayerMode (true);
    aWriter.SetColorMode (true);
    const QByteArray aPath = thePath.toUtf8();
    ASSERT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs));
    ASSERT_EQ (aWriter.Write (aPath.constData()), IFSelect_RetDone);
    XCAFApp_Application::GetApplication()->Close (aDoc);
}

//! The converter's run from conebox.stp to out.igs in theDir, by the names
//! the console then prints.
TornavellTest::Result BRepWriters_ConeboxToIges (const TornavellTest::User& theUser, const QString& theDir)
{
    return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                               { QStringLiteral ("-i"), QStringLiteral ("conebox.stp"), QStringLiteral ("-e"), QStringLiteral ("out.igs") },
                               theUser.Environment(), theDir);
}

//! Each shape of one solid OCCT's XCAF reads in an IGES file, as "faces
//! name colour": the faces tell a cone (3) from a box (6), the name and the
//! colour are "-" when none.
std::multiset<std::string> BRepWriters_Solids (const QString& thePath)
{
    std::multiset<std::string> aResult;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (theDoc->Main());
        for (TDF_ChildIterator anIt (XCAFDoc_DocumentTool::ShapesLabel (theDoc->Main()), true); anIt.More(); anIt.Next()) {
            // A component shows what it places; the part (9 faces) and the
            // assembly are not solids of their own.
            if (XCAFDoc_ShapeTool::IsReference (anIt.Value())) {
                continue;
            }
            int aNbFaces = 0;
            for (TopExp_Explorer aFaces (XCAFDoc_ShapeTool::GetShape (anIt.Value()), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                ++aNbFaces;
            }
            if (aNbFaces != 3 && aNbFaces != 6) {
                continue;
            }
            // OCCT names a shape it finds unnamed after its label, or empty.
            Handle (TDataStd_Name) aName;
            std::string            aNameText = anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)
                                                   ? std::string (TCollection_AsciiString (aName->Get()).ToCString())
                                                   : std::string();
            if (aNameText.empty() || aNameText.rfind ("=>", 0) == 0) {
                aNameText = "-";
            }
            std::string aText = std::to_string (aNbFaces) + " " + aNameText;
            Quantity_Color aColour;
            if (aColours->GetColor (anIt.Value(), XCAFDoc_ColorSurf, aColour) || aColours->GetColor (anIt.Value(), XCAFDoc_ColorGen, aColour)) {
                double r = 0., g = 0., b = 0.;
                aColour.Values (r, g, b, Quantity_TOC_sRGB);
                aText += " " + std::to_string (std::lround (r * 255.)) + "," + std::to_string (std::lround (g * 255.)) + ","
                         + std::to_string (std::lround (b * 255.));
            } else {
                aText += " -";
            }
            aResult.insert (aText);
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return aResult;
}

} // namespace

TEST (BRepWriters_LayersTest, BodiesOfOnePartKeepTheirLayersInIges)
{
    // The cone on layer "cones", the box on "boxes".
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    BRepWriters_WriteConeBox (aDir.path() + QStringLiteral ("/conebox.stp"),
                              [] (const Handle (TDocStd_Document)& theDoc, const TDF_Label& theCone, const TDF_Label& theBox) {
                                  const Handle (XCAFDoc_LayerTool) aLayers = XCAFDoc_DocumentTool::LayerTool (theDoc->Main());
                                  aLayers->SetLayer (theCone, "cones");
                                  aLayers->SetLayer (theBox, "boxes");
                              });
    const TornavellTest::Result aResult = BRepWriters_ConeboxToIges (aUser, aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_NE (anOut.find ("Exporting out.igs...Done."), std::string::npos) << anOut;
    // The levels keep the layers, by number: the names are told lost.
    EXPECT_NE (anOut.find ("WARNING: IGES writer: IGES levels are numbered in the order of the layers; layers \"cones\" as level 1, "
                           "\"boxes\" as level 2 are written without their names"),
               std::string::npos)
        << anOut;
    const std::map<std::string, std::multiset<int>> anExpected = { { "1", { 3 } }, { "2", { 6 } } };
    EXPECT_EQ (BRepWriters_LayerFaces (aDir.path() + QStringLiteral ("/out.igs")), anExpected);
}

TEST (BRepWriters_LayersTest, BodiesOfOnePartKeepTheirNamesAndColoursInIges)
{
    // OCCT writes the solids' colours; their names are put in the text of
    // its file (the cone's solid comes first). Solids with neither are
    // written straight into the part, as before.
    struct Case
    {
        bool                       IsColoured, IsNamed;
        std::multiset<std::string> Solids; //!< as OCCT reads the IGES file
    };
    const Case aCases[] = {
        { true, false, { "3 - 255,0,0", "6 - 0,0,255" } },
        { false, true, { "3 the cone -", "6 the box -" } },
        { true, true, { "3 the cone 255,0,0", "6 the box 0,0,255" } },
        { false, false, {} },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (std::string (aCase.IsColoured ? "coloured" : "-") + (aCase.IsNamed ? " named" : " -"));
        TornavellTest::User aUser;
        QTemporaryDir       aDir;
        const QString       aSource = aDir.path() + QStringLiteral ("/conebox.stp");
        BRepWriters_WriteConeBox (aSource, [&] (const Handle (TDocStd_Document)& theDoc, const TDF_Label& theCone, const TDF_Label& theBox) {
            if (aCase.IsColoured) {
                const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (theDoc->Main());
                aColours->SetColor (theCone, Quantity_Color (1., 0., 0., Quantity_TOC_sRGB), XCAFDoc_ColorSurf);
                aColours->SetColor (theBox, Quantity_Color (0., 0., 1., Quantity_TOC_sRGB), XCAFDoc_ColorSurf);
            }
        });
        if (aCase.IsNamed) {
            QFile aFile (aSource);
            ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
            QByteArray aText = aFile.readAll();
            aFile.close();
            for (const char* aName : { "the cone", "the box" }) {
                const int anAt = aText.indexOf ("MANIFOLD_SOLID_BREP(''");
                ASSERT_GE (anAt, 0);
                aText.replace (anAt, 22, QByteArray ("MANIFOLD_SOLID_BREP('") + aName + "'");
            }
            ASSERT_TRUE (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate));
            aFile.write (aText);
            aFile.close();
        }
        const TornavellTest::Result aResult = BRepWriters_ConeboxToIges (aUser, aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_NE (anOut.find ("Exporting out.igs...Done."), std::string::npos) << anOut;
        EXPECT_EQ (anOut.find ("WARNING"), std::string::npos) << anOut;
        EXPECT_EQ (BRepWriters_Solids (aDir.path() + QStringLiteral ("/out.igs")), aCase.Solids);
    }
}

TEST (BRepWriters_LayersTest, EachWriterKeepsALayerOrSaysItIsLost)
{
    struct Case
    {
        const char* Source;
        const char* Layer; //!< of the source, as OCCT reads it
    };
    // The assembly's layer "256" is the model's first: level 1 of IGES. The
    // Unigraphics part's layer "1" is level 1 too and keeps its name.
    const Case aCases[] = { { "step/as1-oc-214-mat.stp", "256" }, { "step/trj7_c2-ug-214.stp", "1" } };
    const QString aConv = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Source);
        TornavellTest::User         aUser;
        QTemporaryDir               aDir;
        const QString               aSource = TornavellTest::DataPath (QString::fromLatin1 (aCase.Source));
        ASSERT_EQ (BRepWriters_Layers (aSource), std::set<std::string> { aCase.Layer });
        const TornavellTest::Result aResult =
            TornavellTest::Run (aConv,
                                { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), QStringLiteral ("out.igs"), QStringLiteral ("out.x_t"),
                                  QStringLiteral ("out.sat"), QStringLiteral ("out.jt") },
                                aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();

        EXPECT_EQ (BRepWriters_Layers (aDir.path() + QStringLiteral ("/out.igs")), std::set<std::string> { "1" });
        const std::string aRenamed = "WARNING: IGES writer: IGES levels are numbered in the order of the layers; layer \""
                                     + std::string (aCase.Layer) + "\" as level 1 is written without its name";
        EXPECT_EQ (anOut.find (aRenamed) != std::string::npos, std::string (aCase.Layer) != "1") << anOut;

        for (const char* aWriter : { "XT", "SAT", "JT" }) {
            const std::string aLost =
                std::string ("WARNING: ") + aWriter + " writer: the file keeps no layers; layer \"" + aCase.Layer + "\" is lost";
            const size_t aFirst = anOut.find (aLost);
            EXPECT_NE (aFirst, std::string::npos) << aWriter << "\n" << anOut;
            EXPECT_EQ (anOut.find (aLost, aFirst + 1), std::string::npos) << "told once: " << aWriter << "\n" << anOut;
        }
        // What the warnings say: read back, those files have no layer.
        for (const QString& aWritten : { QStringLiteral ("out.x_t"), QStringLiteral ("out.sat"), QStringLiteral ("out.jt") }) {
            SCOPED_TRACE (aWritten.toStdString());
            const TornavellTest::Result aBack = TornavellTest::Run (
                aConv, { QStringLiteral ("-i"), aWritten, QStringLiteral ("-e"), QStringLiteral ("back.step") }, aUser.Environment(), aDir.path());
            ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString() << aBack.myErr.toStdString();
            EXPECT_TRUE (BRepWriters_Layers (aDir.path() + QStringLiteral ("/back.step")).empty());
        }
    }
}
