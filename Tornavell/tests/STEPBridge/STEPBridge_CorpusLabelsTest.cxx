// Names, layers and colours of STEP files of OCCT's public test data (the
// data folder of github.com/Open-Cascade-SAS/OCCT at commit 284acce0,
// LGPL-2.1 with the Open CASCADE exception; "_cut": cut down to the
// records a product's shape reaches, an assembly's external files beside
// it in a folder of its own). Each file is converted to STEP by
// tornavellconv; OCCT's XCAF reads the source and the converter's STEP,
// and every name, layer and colour it finds in the source must be in the
// converter's STEP too.

#include <TornavellTest.hxx>
#include <TornavellTest_Xcaf.hxx>

#include <Quantity_Color.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace {

QString STEPBridge_CorpusLabelsTest_Path (const char* theName)
{
    const QByteArray aDir = qgetenv ("VELTO_TESTS_DIR");
    return QString::fromLocal8Bit (aDir) + QStringLiteral ("/STEPBridge/data/") + QString::fromLatin1 (theName);
}

//! What OCCT's XCAF reads of a file: the names of the shape labels
//! (products, components, subshapes) in UTF-8, the layers, and the colours
//! those labels carry as #RRGGBB.
struct STEPBridge_CorpusLabelsTest_Labels
{
    std::set<std::string> myNames;
    std::set<std::string> myLayers;
    std::set<std::string> myColours;
};

std::string STEPBridge_CorpusLabelsTest_Text (const TCollection_ExtendedString& theText)
{
    return TCollection_AsciiString (theText).ToCString();
}

STEPBridge_CorpusLabelsTest_Labels STEPBridge_CorpusLabelsTest_Read (const QString& thePath)
{
    STEPBridge_CorpusLabelsTest_Labels aLabels;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document) & theDoc) {
        const Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (theDoc->Main());
        const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (theDoc->Main());
        const Handle (XCAFDoc_LayerTool) aLayers  = XCAFDoc_DocumentTool::LayerTool (theDoc->Main());
        for (TDF_ChildIterator anIt (aShapes->Label(), true); anIt.More(); anIt.Next()) {
            // Labels of shapes alone: those of external references hold file names.
            Handle (TDataStd_Name) aName;
            if (XCAFDoc_ShapeTool::IsShape (anIt.Value()) && anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
                aLabels.myNames.insert (STEPBridge_CorpusLabelsTest_Text (aName->Get()));
            }
            for (const XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv }) {
                Quantity_Color aColour;
                if (aColours->GetColor (anIt.Value(), aType, aColour)) {
                    double aRgb[3];
                    aColour.Values (aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
                    char aHex[8];
                    std::snprintf (aHex, sizeof aHex, "#%02X%02X%02X", static_cast<int> (std::lround (aRgb[0] * 255.)),
                                   static_cast<int> (std::lround (aRgb[1] * 255.)), static_cast<int> (std::lround (aRgb[2] * 255.)));
                    aLabels.myColours.insert (aHex);
                }
            }
        }
        TDF_LabelSequence aLayerLabels;
        aLayers->GetLayerLabels (aLayerLabels);
        for (TDF_LabelSequence::Iterator anIt (aLayerLabels); anIt.More(); anIt.Next()) {
            TCollection_ExtendedString aName;
            if (aLayers->GetLayer (anIt.Value(), aName)) {
                aLabels.myLayers.insert (STEPBridge_CorpusLabelsTest_Text (aName));
            }
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return aLabels;
}

//! What theSource holds and theOurs lacks, one per line.
std::string STEPBridge_CorpusLabelsTest_Lost (const std::set<std::string>& theSource, const std::set<std::string>& theOurs)
{
    std::string aLost;
    for (const std::string& aLabel : theSource) {
        if (theOurs.count (aLabel) == 0) {
            aLost += "'" + aLabel + "'\n";
        }
    }
    return aLost;
}

} // namespace

// The cases, each a file that once lost what OCCT reads in it:
// - xr1-tu: an assembly (cut from trj4_xr1-tu-214: 'rod-assembly' with
//   two nuts and a rod) whose parts 'nut' and 'rod' are held in external
//   files, each of which names its one product 'product_0'. The referencing
//   file names the parts, as OCCT reads them; the parts once took the
//   external files' name, all five 'product_0' in the whole file.
TEST (STEPBridge_CorpusLabelsTest, NamesLayersAndColoursOcctReadsAreKept)
{
    const char* const THE_FILES[] = { "xr1-tu/trj4_xr1-tu-214_cut.stp" };
    TornavellTest::User aUser;
    for (const char* aFile : THE_FILES) {
        SCOPED_TRACE (aFile);
        QTemporaryDir aDir;
        const QString aSource = STEPBridge_CorpusLabelsTest_Path (aFile);
        const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), aDir.path(), aSource, QStringLiteral ("out.stp"));
        const std::string aLog = (aResult.myOut + QStringLiteral ("\n--- stderr ---\n") + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aLog;
        const STEPBridge_CorpusLabelsTest_Labels aTheirs = STEPBridge_CorpusLabelsTest_Read (aSource);
        const STEPBridge_CorpusLabelsTest_Labels aOurs   = STEPBridge_CorpusLabelsTest_Read (aDir.path() + QStringLiteral ("/out.stp"));
        EXPECT_FALSE (aTheirs.myNames.empty());
        EXPECT_EQ (STEPBridge_CorpusLabelsTest_Lost (aTheirs.myNames, aOurs.myNames), "") << aLog;
        EXPECT_EQ (STEPBridge_CorpusLabelsTest_Lost (aTheirs.myLayers, aOurs.myLayers), "") << aLog;
        EXPECT_EQ (STEPBridge_CorpusLabelsTest_Lost (aTheirs.myColours, aOurs.myColours), "") << aLog;
    }
}
