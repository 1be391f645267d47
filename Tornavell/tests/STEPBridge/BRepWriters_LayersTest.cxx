// Layers of a STEP model through the B-rep writers. IGES keeps a layer as
// a level, numbered by the layer's place in the model: a name that is not
// that number is not in the file, and the converter says so. XT, SAT and
// JT files keep no layers: the converter names the layers they lose, once
// per file, instead of a bare "Done.". OCCT's XCAF reads the layers of the
// IGES file, and those of the others converted back to STEP by our readers.

#include <TornavellTest.hxx>

#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

//! The layer names OCCT's XCAF reads in a STEP or IGES file.
std::set<std::string> BRepWriters_Layers (const QString& thePath)
{
    std::set<std::string>        aNames;
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document)    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    const QByteArray aPath = thePath.toUtf8();
    bool             isRead = false;
    if (thePath.endsWith (QStringLiteral (".igs"))) {
        IGESCAFControl_Reader aReader;
        aReader.SetLayerMode (true);
        isRead = aReader.ReadFile (aPath.constData()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    } else {
        STEPCAFControl_Reader aReader;
        aReader.SetLayerMode (true);
        isRead = aReader.ReadFile (aPath.constData()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    }
    if (!isRead) {
        ADD_FAILURE() << "OCCT cannot read " << thePath.toStdString();
        anApp->Close (aDoc);
        return aNames;
    }
    const Handle (XCAFDoc_LayerTool) aTool = XCAFDoc_DocumentTool::LayerTool (aDoc->Main());
    TDF_LabelSequence                aLayers;
    aTool->GetLayerLabels (aLayers);
    for (TDF_LabelSequence::Iterator anIt (aLayers); anIt.More(); anIt.Next()) {
        TCollection_ExtendedString aName;
        if (aTool->GetLayer (anIt.Value(), aName)) {
            aNames.insert (TCollection_AsciiString (aName).ToCString());
        }
    }
    anApp->Close (aDoc);
    return aNames;
}

} // namespace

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
