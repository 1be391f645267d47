#ifndef _STEPTestTree_HeaderFile
#define _STEPTestTree_HeaderFile

// The placed parts of a model and of OCCT's XCAF document, in terms that
// compare: product names from the root down, composed placement, faces.

#include <Velto/tests/common/VeltoTest.hxx>

#include <STEP_Reader.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace STEPTest {

//! One placed part: the product names from the root down, the composed
//! placement and the number of faces of its shape.
struct Leaf
{
    std::string Path;
    gp_Trsf     Placement;
    int         Faces = 0;

    std::string Key() const
    {
        std::ostringstream aText;
        aText.precision (6);
        aText << std::fixed << Path;
        const gp_XYZ& aShift = Placement.TranslationPart();
        for (int i = 1; i <= 3; ++i) {
            // Rounded first, so that -0.0000001 and 0 sort as one.
            aText << (i == 1 ? " @" : ",") << std::round (aShift.Coord (i) * 1.e6) * 1.e-6 + 0.;
        }
        return aText.str();
    }
};

inline int FaceCount (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape aFaces;
    if (!theShape.IsNull()) {
        TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    }
    return aFaces.Extent();
}

inline std::string Utf8 (const TCollection_ExtendedString& theText)
{
    return velto::Base_UTF16String (theText).ToUTF8().Data();
}

//! XCAF names a product without a name after its label.
inline std::string LabelName (const TDF_Label& theLabel)
{
    Handle (TDataStd_Name) aName;
    if (!theLabel.FindAttribute (TDataStd_Name::GetID(), aName)) {
        return std::string();
    }
    std::string aText = Utf8 (aName->Get());
    // A line break inside a file's string is no part of it (ISO 10303-21);
    // XCAF keeps the carriage return of a CR LF file.
    aText.erase (std::remove (aText.begin(), aText.end(), '\r'), aText.end());
    return aText.rfind ("=>[0:1:1:", 0) == 0 ? std::string() : aText;
}

inline void CollectXcaf (const TDF_Label& theShape, const std::string& thePath, const gp_Trsf& thePlacement,
                  std::vector<Leaf>& theLeaves)
{
    const std::string aPath = thePath + "/" + LabelName (theShape);
    TDF_LabelSequence aComponents;
    if (XCAFDoc_ShapeTool::IsAssembly (theShape) && XCAFDoc_ShapeTool::GetComponents (theShape, aComponents)) {
        for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
            TDF_Label aReferred;
            XCAFDoc_ShapeTool::GetReferredShape (anIt.Value(), aReferred);
            const gp_Trsf aPlacement = thePlacement * XCAFDoc_ShapeTool::GetLocation (anIt.Value()).Transformation();
            CollectXcaf (aReferred, aPath, aPlacement, theLeaves);
        }
        return;
    }
    theLeaves.push_back ({ aPath, thePlacement, FaceCount (XCAFDoc_ShapeTool::GetShape (theShape)) });
}

//! What OCCT's XCAF reader makes of a file: the placed leaves and the
//! free shapes in one compound.
struct PeerView
{
    std::vector<Leaf> Leaves;
    TopoDS_Shape      Shape;
};

//! Reads thePath with OCCT's XCAF reader, names, colours and layers on, and
//! hands the document to theVisit; false, and no visit, when OCCT cannot
//! read the file.
template <typename Visit>
bool VisitXcaf (const std::string& thePath, Visit&& theVisit)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    aReader.SetLayerMode (true);
    const bool isRead = aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    if (isRead) {
        theVisit (aDoc);
    }
    anApp->Close (aDoc);
    return isRead;
}

inline PeerView ReadPeer (const std::string& thePath)
{
    PeerView aView;
    VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())->GetFreeShapes (aFree);
        TopoDS_Compound aCompound;
        BRep_Builder().MakeCompound (aCompound);
        for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
            CollectXcaf (anIt.Value(), std::string(), gp_Trsf(), aView.Leaves);
            BRep_Builder().Add (aCompound, XCAFDoc_ShapeTool::GetShape (anIt.Value()));
        }
        aView.Shape = aCompound;
    });
    return aView;
}

//! The components (placed occurrences) that OCCT's XCAF reader finds
//! invisible in a file, each by the name of the shape it places, in the
//! order of XCAF's shape labels.
//! Reads thePath as VisitXcaf does and hands each of XCAF's shape labels,
//! in its order, with the document's colour tool to theVisit.
template <typename Visit>
bool VisitXcafShapes (const std::string& thePath, Visit&& theVisit)
{
    return VisitXcaf (thePath, [&] (const Handle (TDocStd_Document)& theDoc) {
        const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (theDoc->Main());
        TDF_LabelSequence                aLabels;
        XCAFDoc_DocumentTool::ShapeTool (theDoc->Main())->GetShapes (aLabels);
        for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
            theVisit (anIt.Value(), *aColours);
        }
    });
}

inline std::vector<std::string> XcafInvisibleComponents (const std::string& thePath)
{
    std::vector<std::string> aNames;
    VisitXcafShapes (thePath, [&] (const TDF_Label& theShape, XCAFDoc_ColorTool& theColours) {
        TDF_LabelSequence aComponents;
        XCAFDoc_ShapeTool::GetComponents (theShape, aComponents);
        for (TDF_LabelSequence::Iterator aComponent (aComponents); aComponent.More(); aComponent.Next()) {
            TDF_Label aReferred;
            if (!theColours.IsVisible (aComponent.Value()) && XCAFDoc_ShapeTool::GetReferredShape (aComponent.Value(), aReferred)) {
                aNames.push_back (LabelName (aReferred));
            }
        }
    });
    return aNames;
}

//! What OCCT's XCAF reader finds invisible in a file beside components:
//! shapes by name, and the number of sub-shapes (faces and the like, which
//! carry no name of their own here).
struct XcafHidden
{
    std::vector<std::string> Shapes;
    int                      SubShapes = 0;
};

inline XcafHidden XcafInvisibleShapes (const std::string& thePath)
{
    XcafHidden aHidden;
    VisitXcafShapes (thePath, [&] (const TDF_Label& theShape, XCAFDoc_ColorTool& theColours) {
        if (!theColours.IsVisible (theShape)) {
            aHidden.Shapes.push_back (LabelName (theShape));
        }
        TDF_LabelSequence aSubShapes;
        XCAFDoc_ShapeTool::GetSubShapes (theShape, aSubShapes);
        for (TDF_LabelSequence::Iterator aSub (aSubShapes); aSub.More(); aSub.Next()) {
            aHidden.SubShapes += theColours.IsVisible (aSub.Value()) ? 0 : 1;
        }
    });
    return aHidden;
}

//! A file written by WriteHiddenBox and the records an INVISIBILITY can
//! list in it; Text is empty when OCCT could not write it.
struct HiddenBoxFile
{
    std::string Text;
    std::string Invisibility;   //!< the INVISIBILITY record as OCCT writes it
    std::string Listed;         //!< what it lists: the hidden box's styled item
    std::string FaceStyle;      //!< the styled item of the shown box's red face
    std::string Representation; //!< the shown box's shape representation

    //! Text with the INVISIBILITY listing also theMore, in that order.
    std::string Hiding (const std::vector<std::string>& theMore) const
    {
        std::string aList = Listed;
        for (const std::string& aRecord : theMore) {
            aList += "," + aRecord;
        }
        std::string aText = Text;
        return aText.replace (aText.find (Invisibility), Invisibility.size(), "INVISIBILITY((" + aList + "));");
    }
};

//! Writes with OCCT's XCAF writer a box "Hidden box" whose visibility is
//! off (OCCT lists its body's styled item in an INVISIBILITY) beside a box
//! "Shown box" with one red face.
inline HiddenBoxFile WriteHiddenBox (const std::string& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    const TDF_Label                  aHidden  = aShapes->AddShape (BRepPrimAPI_MakeBox (10., 20., 30.).Shape(), false);
    TDataStd_Name::Set (aHidden, "Hidden box");
    aColours->SetVisibility (aHidden, false);
    const TopoDS_Shape aBox   = BRepPrimAPI_MakeBox (5., 5., 5.).Shape();
    const TDF_Label    aShown = aShapes->AddShape (aBox, false);
    TDataStd_Name::Set (aShown, "Shown box");
    const TDF_Label aFace = aShapes->AddSubShape (aShown, TopExp_Explorer (aBox, TopAbs_FACE).Current());
    aColours->SetColor (aFace, Quantity_Color (1., 0., 0., Quantity_TOC_RGB), XCAFDoc_ColorSurf);
    STEPCAFControl_Writer aWriter;
    aWriter.SetNameMode (true);
    aWriter.SetColorMode (true);
    const bool isWritten = aWriter.Transfer (aDoc) && aWriter.Write (thePath.c_str()) == IFSelect_RetDone;
    anApp->Close (aDoc);
    HiddenBoxFile aFile;
    if (!isWritten) {
        return aFile;
    }
    std::ifstream aStream (thePath, std::ios::binary);
    aFile.Text = std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>());
    // OCCT writes the shown box, and its face's styled item, after the
    // hidden box: the last record of each kind is the one wanted.
    const auto aLast = [&aFile] (const char* thePattern) {
        const std::regex aPattern (thePattern);
        std::smatch      aMatch;
        for (std::sregex_iterator anIt (aFile.Text.cbegin(), aFile.Text.cend(), aPattern); anIt != std::sregex_iterator(); ++anIt) {
            aMatch = *anIt;
        }
        return aMatch;
    };
    const std::smatch anInvisibility  = aLast ("INVISIBILITY\\(\\((#[0-9]+)\\)\\);");
    const std::smatch aFaceStyle      = aLast ("\\n(#[0-9]+) = STYLED_ITEM\\([^;]*,(#[0-9]+)\\);");
    const std::smatch aRepresentation = aLast ("\\n(#[0-9]+) = ADVANCED_BREP_SHAPE_REPRESENTATION\\(");
    if (anInvisibility.empty() || aFaceStyle.empty() || aRepresentation.empty()
        || aFile.Text.find ("\n" + aFaceStyle[2].str() + " = ADVANCED_FACE(") == std::string::npos) {
        return HiddenBoxFile();
    }
    aFile.Invisibility   = anInvisibility[0].str();
    aFile.Listed         = anInvisibility[1].str();
    aFile.FaceStyle      = aFaceStyle[1].str();
    aFile.Representation = aRepresentation[1].str();
    return aFile;
}

inline std::string Name (const velto::ModelData_SceneGraphElement& theElement)
{
    return velto::Base_UTF16String (theElement.Name()).ToUTF8().Data();
}

inline void CollectOurs (const velto::ModelData_SceneGraphElement& theElement, const std::string& thePath,
                  const gp_Trsf& thePlacement, std::vector<Leaf>& theLeaves)
{
    if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
        const auto& anInstance = static_cast<const velto::ModelData_Instance&> (theElement);
        gp_Trsf     aPlacement = thePlacement;
        if (anInstance.HasTransformation()) {
            aPlacement = aPlacement * static_cast<const gp_Trsf&> (anInstance.Transformation());
        }
        CollectOurs (anInstance.Reference(), thePath, aPlacement, theLeaves);
        return;
    }
    const std::string aPath = thePath + "/" + Name (theElement);
    if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
        for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            CollectOurs (anIt.Next(), aPath, thePlacement, theLeaves);
        }
        return;
    }
    const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
    theLeaves.push_back ({ aPath, thePlacement, aRep.IsNull() ? 0 : FaceCount (aRep.Get().ToOCC()) });
}

inline void Sort (std::vector<Leaf>& theLeaves)
{
    std::stable_sort (theLeaves.begin(), theLeaves.end(),
                      [] (const Leaf& theLeft, const Leaf& theRight) { return theLeft.Key() < theRight.Key(); });
}

//! The sorted leaves of a model.
inline std::vector<Leaf> Leaves (const velto::ModelData_Model& theModel)
{
    std::vector<Leaf> aLeaves;
    for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        CollectOurs (anIt.Next(), std::string(), gp_Trsf(), aLeaves);
    }
    Sort (aLeaves);
    return aLeaves;
}

//! Both sides' leaves alike: names, faces and placements within 1e-9.
inline void ExpectSameLeaves (const std::vector<Leaf>& theOurs, const std::vector<Leaf>& thePeer)
{
    ASSERT_EQ (theOurs.size(), thePeer.size());
    for (size_t i = 0; i < theOurs.size(); ++i) {
        const std::string aContext = thePeer[i].Key();
        EXPECT_EQ (theOurs[i].Path, thePeer[i].Path) << aContext;
        EXPECT_EQ (theOurs[i].Faces, thePeer[i].Faces) << aContext;
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 4; ++c) {
                EXPECT_NEAR (theOurs[i].Placement.Value (r, c), thePeer[i].Placement.Value (r, c), 1.e-9) << aContext;
            }
        }
    }
}

} // namespace STEPTest

#endif
