/*
 * Fills documents from STEP files and turns documents and models into trees of Node, which
 * ExpectSame walks side by side. DocumentDescriber leaves out what the conversion to a model
 * drops, so its tree is the one expected of the model. Both describers number nodes in the order
 * of first meeting, parents before children, so equal numbers show that parts and assemblies are
 * shared in the same way. The numbers live as long as the describer, so each structure to compare
 * needs a fresh one.
 */
#ifndef _XDETest_HeaderFile
#define _XDETest_HeaderFile

// Helpers of the XDE bridge tests: documents read by the kernel's STEP
// reader, and the structure of a document or a model written out as one
// tree, so that the two can be compared node by node.

#include <BaseXDE_DocModelImpl.hxx>
#include <BaseXDE_Helper.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_Location.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace XDETest {

using velto::internal::BaseXDE_DocModelImpl;

//! The STEP files of the shared test data.
inline std::vector<std::string> StepFiles()
{
    // Names are relative to the "step/" folder, which ReadStep puts in front. Each must differ
    // from the others before its first dot, because ParamName drops the rest.
    return { "L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step",
             "PQFP-240_32.1x32.1mm_P0.5mm.step", "R_0603_1608Metric.step", "as1-oc-214-mat.stp", "as1_motor.step",
             "bug24283_spheres.stp", "bug25381_test_assembly_invisible.step", "bug32745_pmi1.stp", "linkrods.step",
             "screw.step", "trj6_as1-pe-214.stp", "trj7_c2-ug-214.stp" };
}

//! A test name made of a file name.
inline std::string ParamName (const ::testing::TestParamInfo<std::string>& theInfo)
{
    // GoogleTest takes only letters, digits and underscores here, and the names must be unique.
    // The cut is at the first dot, not at the extension: "PQFP-240_32.1x32.1mm_P0.5mm.step"
    // becomes "PQFP_240_32". Without a dot the whole name is used.
    std::string aName = theInfo.param.substr (0, theInfo.param.find ('.'));
    for (char& c : aName) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may hold.
        c = std::isalnum (static_cast<unsigned char> (c)) ? c : '_';
    }
    return aName;
}

//! A document of the holder filled by the kernel's STEP reader.
inline bool ReadStep (const std::string& theName, BaseXDE_DocModelImpl& theHolder)
{
    STEPCAFControl_Reader aReader;
    // The modes must be set before Transfer, which is the step that writes colours, names and
    // layers into the document.
    aReader.SetColorMode (true);
    aReader.SetNameMode (true);
    aReader.SetLayerMode (true);
    if (aReader.ReadFile (VeltoTest::DataPath ("step/" + theName).c_str()) != IFSelect_RetDone) {
        return false;
    }
    Handle (TDocStd_Document) aDocument = theHolder.Document();
    return aReader.Transfer (aDocument);
}

inline std::string Utf8 (const TCollection_ExtendedString& theText)
{
    // The returned string copies the bytes before the temporaries that own them end with this
    // statement.
    return velto::Base_UTF16String (theText).ToUTF8().Data();
}

// Gives the empty string both for a label without a name attribute and for one with an empty name.
inline std::string RawName (const TDF_Label& theLabel)
{
    Handle (TDataStd_Name) aName;
    return theLabel.FindAttribute (TDataStd_Name::GetID(), aName) ? Utf8 (aName->Get()) : std::string();
}

//! The label's name as the conversion to a model keeps it.
inline std::string FilteredName (const TDF_Label& theLabel)
{
    const std::string aName = RawName (theLabel);
    // The first test is true for an empty name too. With start position 0, rfind can match only at
    // the beginning, so this is a prefix test.
    if (aName.find_first_not_of (" \t\r\n") == std::string::npos || aName.rfind ("=>[0:1:1:", 0) == 0) {
        return std::string();
    }
    return aName;
}

//! One colour as a comparable text ("" for none).
inline std::string ColorText (double theR, double theG, double theB)
{
    std::ostringstream aText;
    // Five fixed decimals keep tiny rounding differences between the document's and the model's
    // numbers out of the comparison: (1, 0.5, 0) gives "1.00000 0.50000 0.00000".
    aText.precision (5);
    aText << std::fixed << theR << " " << theG << " " << theB;
    return aText.str();
}

inline std::string LabelColor (const TDF_Label& theLabel)
{
    const Handle (XCAFDoc_ColorTool) aTool = XCAFDoc_DocumentTool::ColorTool (theLabel);
    Quantity_Color aColor;
    // Same order of colour types as in the converter's Appearance(); with another order, a label
    // with several colours would be expected to have the wrong one.
    for (XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv }) {
        if (aTool->GetColor (theLabel, aType, aColor)) {
            return ColorText (aColor.Red(), aColor.Green(), aColor.Blue());
        }
    }
    return std::string();
}

// Gives the empty string for a null appearance and for one that has no plain colour, which matches
// a label without colour.
inline std::string AppearanceColor (const velto::ModelData_Appearance& theAppearance)
{
    velto::ModelData_Color aColor;
    if (theAppearance.IsNull() || !theAppearance.ToColor (aColor)) {
        return std::string();
    }
    return ColorText (aColor.R(), aColor.G(), aColor.B());
}

//! The identity within 1e-9, as the conversion judges placements.
inline bool IsIdentity (const gp_Trsf& theTrsf)
{
    // Goes over the 3 by 4 matrix with indices from 1. Column 4 is the translation and never
    // equals a row number, so 0 is expected there. A shift of 1e-10 still counts as the identity,
    // one of 1e-8 does not.
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            if (std::abs (theTrsf.Value (r, c) - (r == c ? 1. : 0.)) > 1.e-9) {
                return false;
            }
        }
    }
    return true;
}

inline double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    // VolumeProperties works with density 1, so the mass is the volume. It can be negative for a
    // shape turned inside out.
    return aProps.Mass();
}

//! Whether two shapes hold the same faces, edges and vertices (the same
//! topology: a model keeps a part's shape as bodies, which may be gathered
//! in a compound of their own).
inline bool HaveSameContent (const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight)
{
    // Only these kinds are compared, so an extra compound around the bodies makes no difference.
    for (TopAbs_ShapeEnum aType : { TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX }) {
        TopTools_IndexedMapOfShape aLeft, aRight;
        TopExp::MapShapes (theLeft, aType, aLeft);
        TopExp::MapShapes (theRight, aType, aRight);
        // The maps hold no duplicates, so equal counts together with each left shape being found
        // on the right prove that the sets are equal. Contains ignores orientation but not
        // location.
        if (aLeft.Extent() != aRight.Extent()) {
            return false;
        }
        for (int i = 1; i <= aLeft.Extent(); ++i) {
            if (!aRight.Contains (aLeft (i))) {
                return false;
            }
        }
    }
    return true;
}

//! One node of a document's or a model's structure. A node met again (a
//! shared part or assembly) carries only the number of its first meeting.
struct Node
{
    char                                  myKind = 'P'; //!< Part, Assembly, Instance
    // Parts, assemblies and instances share one count. An assembly with two instances of one part
    // gives assembly 0, instance 1, part 2, instance 3, and then part 2 again as a repeat.
    int                                   myId   = 0;   //!< order of first meeting of what it stands for
    bool                                  myIsRepeat = false;
    std::string                           myName;
    std::string                           myColor;
    // The placement below has a meaning only when this is true; an identity placement is recorded
    // as none.
    bool                                  myHasPlacement = false;
    gp_Trsf                               myPlacement;
    TopoDS_Shape                          myShape;
    std::vector<std::pair<TopoDS_Shape, std::pair<std::string, std::string> > > mySubshapes; //!< name and colour
    std::vector<Node>                     myChildren;
};

//! What the comparison of two structures may forgive.
struct Losses
{
    // The losses are applied to the left tree only, so the left one must be the source and the
    // right one the result.
    bool myUnnamed          = false; //!< an empty name on one side is "unnamed" on the other
    bool myAssemblyColors   = false; //!< assemblies lose their colours
    bool mySubshapeUnnamed  = false; //!< sub-shapes without name become "unnamed"
};

// Compares two nodes and then their children. Kind, repeat flag and list sizes use ASSERT, because
// the checks after them make no sense, or would index past the end, when these differ. A failed
// ASSERT leaves only the current call, so the caller still compares the remaining siblings.
inline void ExpectSame (const Node& theLeft, const Node& theRight, const Losses& theLosses, const std::string& thePath)
{
    // The path is made of the left names as they are, so an unnamed node shows up as an empty step
    // between two slashes.
    const std::string aPath = thePath + "/" + theLeft.myName;
    ASSERT_EQ (theLeft.myKind, theRight.myKind) << aPath;
    EXPECT_EQ (theLeft.myId, theRight.myId) << aPath;
    ASSERT_EQ (theLeft.myIsRepeat, theRight.myIsRepeat) << aPath;
    const std::string aLeftName = theLosses.myUnnamed && theLeft.myName.empty() ? "unnamed" : theLeft.myName;
    EXPECT_EQ (aLeftName, theRight.myName) << aPath;
    if (!(theLosses.myAssemblyColors && theLeft.myKind == 'A')) {
        EXPECT_EQ (theLeft.myColor, theRight.myColor) << aPath;
    }
    EXPECT_EQ (theLeft.myHasPlacement, theRight.myHasPlacement) << aPath;
    if (theLeft.myHasPlacement && theRight.myHasPlacement) {
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 4; ++c) {
                EXPECT_NEAR (theLeft.myPlacement.Value (r, c), theRight.myPlacement.Value (r, c), 1.e-12) << aPath;
            }
        }
    }
    EXPECT_EQ (theLeft.myShape.IsNull(), theRight.myShape.IsNull()) << aPath;
    if (!theLeft.myShape.IsNull() && !theRight.myShape.IsNull()) {
        EXPECT_TRUE (HaveSameContent (theLeft.myShape, theRight.myShape)) << aPath;
        const double aLeft = Volume (theLeft.myShape), aRight = Volume (theRight.myShape);
        // The tolerance is relative for volumes above 1 and absolute below: 5000 allows 5e-6, 0.2
        // allows 1e-9. The absolute value keeps it positive when a volume is negative.
        EXPECT_NEAR (aLeft, aRight, 1.e-9 * std::max (1., std::abs (aLeft))) << aPath;
    }
    ASSERT_EQ (theLeft.mySubshapes.size(), theRight.mySubshapes.size()) << aPath;
    // Sub-shapes are compared by position, so both describers must list them in the same order.
    for (size_t i = 0; i < theLeft.mySubshapes.size(); ++i) {
        EXPECT_TRUE (theLeft.mySubshapes[i].first.IsSame (theRight.mySubshapes[i].first)) << aPath << " sub-shape " << i;
        const std::string& aName = theLeft.mySubshapes[i].second.first;
        EXPECT_EQ (theLosses.mySubshapeUnnamed && aName.empty() ? "unnamed" : aName, theRight.mySubshapes[i].second.first) << aPath;
        EXPECT_EQ (theLeft.mySubshapes[i].second.second, theRight.mySubshapes[i].second.second) << aPath << " sub-shape " << i;
    }
    ASSERT_EQ (theLeft.myChildren.size(), theRight.myChildren.size()) << aPath;
    for (size_t i = 0; i < theLeft.myChildren.size(); ++i) {
        ExpectSame (theLeft.myChildren[i], theRight.myChildren[i], theLosses, aPath);
    }
}

inline void ExpectSame (const std::vector<Node>& theLeft, const std::vector<Node>& theRight, const Losses& theLosses)
{
    ASSERT_EQ (theLeft.size(), theRight.size());
    for (size_t i = 0; i < theLeft.size(); ++i) {
        ExpectSame (theLeft[i], theRight[i], theLosses, "");
    }
}

//! The structure of a document as its conversion to a model should give it:
//! filtered names, the first colour of a part or component, no colour of
//! an assembly, a placement unless it is the identity.
class DocumentDescriber
{
public:
    // Pass false to keep the raw names, for comparisons in which no name filter has been at work.
    // The labels met are not cleared, so a second call on the same document would describe its
    // parts and assemblies as repeats.
    std::vector<Node> Describe (const Handle (TDocStd_Document) & theDocument, bool theFilteredNames = true)
    {
        myIsFiltered = theFilteredNames;
        NCollection_Sequence<TDF_Label> aRoots;
        BaseXDE_DocModelImpl::Roots (theDocument, aRoots, false);
        std::vector<Node> aResult;
        for (NCollection_Sequence<TDF_Label>::Iterator anIt (aRoots); anIt.More(); anIt.Next()) {
            aResult.push_back (Describe (anIt.Value()));
        }
        return aResult;
    }

    //! The labels met, in the order of their numbers.
    const std::vector<TDF_Label>& Labels() const { return myLabels; }

private:
    Node Describe (const TDF_Label& theLabel)
    {
        Node      aNode;
        TDF_Label aReferred;
        TDF_LabelSequence aComponents;
        aNode.myName = myIsFiltered ? FilteredName (theLabel) : RawName (theLabel);
        // A label that refers to another one is an instance, and the shape it refers to becomes
        // its single child.
        if (XCAFDoc_ShapeTool::GetReferredShape (theLabel, aReferred)) {
            aNode.myKind  = 'I';
            aNode.myColor = LabelColor (theLabel);
            Handle (XCAFDoc_Location) aLocation;
            if (theLabel.FindAttribute (XCAFDoc_Location::GetID(), aLocation) && !IsIdentity (aLocation->Get().Transformation())) {
                aNode.myHasPlacement = true;
                aNode.myPlacement    = aLocation->Get().Transformation();
            }
            // The number must be taken before going down, so that the instance comes before what
            // it refers to. ModelDescriber counts in the same order.
            aNode.myId = Number (theLabel, aNode.myIsRepeat);
            aNode.myChildren.push_back (Describe (aReferred));
            return aNode;
        }
        aNode.myId = Number (theLabel, aNode.myIsRepeat);
        // A repeat stops here with name, kind and number. Its components are not walked again,
        // just as the conversion walks them only the first time.
        if (aNode.myIsRepeat) {
            aNode.myKind = XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents) ? 'A' : 'P';
            return aNode;
        }
        if (XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents)) {
            // No colour is recorded for an assembly, because the conversion does not carry it
            // over.
            aNode.myKind = 'A';
            for (TDF_LabelSequence::Iterator anIt (aComponents); anIt.More(); anIt.Next()) {
                aNode.myChildren.push_back (Describe (anIt.Value()));
            }
            return aNode;
        }
        aNode.myColor = LabelColor (theLabel);
        XCAFDoc_ShapeTool::GetShape (theLabel, aNode.myShape);
        TDF_LabelSequence aSubshapes;
        XCAFDoc_ShapeTool::GetSubShapes (theLabel, aSubshapes);
        for (TDF_LabelSequence::Iterator anIt (aSubshapes); anIt.More(); anIt.Next()) {
            TopoDS_Shape aShape;
            const std::string aName  = myIsFiltered ? FilteredName (anIt.Value()) : RawName (anIt.Value());
            const std::string aColor = LabelColor (anIt.Value());
            // A model keeps only sub-shapes with a name or a colour.
            if (XCAFDoc_ShapeTool::GetShape (anIt.Value(), aShape) && !aShape.IsNull() && (!aName.empty() || !aColor.empty())) {
                aNode.mySubshapes.push_back ({ aShape, { aName, aColor } });
            }
        }
        return aNode;
    }

    // The position in the list is the number. A label found there is a repeat; otherwise it is
    // appended and gets the next number, so the first one gets 0.
    int Number (const TDF_Label& theLabel, bool& theIsRepeat)
    {
        for (size_t i = 0; i < myLabels.size(); ++i) {
            if (myLabels[i].IsEqual (theLabel)) {
                theIsRepeat = true;
                return static_cast<int> (i);
            }
        }
        theIsRepeat = false;
        myLabels.push_back (theLabel);
        return static_cast<int> (myLabels.size() - 1);
    }

    std::vector<TDF_Label> myLabels;
    bool                   myIsFiltered = true;
};

//! The structure of a model in the same terms; sub-shapes in the order the
//! representation keeps them.
class ModelDescriber
{
public:
    std::vector<Node> Describe (const velto::ModelData_Model& theModel)
    {
        std::vector<Node> aResult;
        for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
            aResult.push_back (Describe (anIt.Next()));
        }
        return aResult;
    }

    // The position of an element is its number. When the trees match, the element at a position
    // stands for the label at the same position in DocumentDescriber::Labels().
    const std::vector<velto::ModelData_SceneGraphElement>& Elements() const { return myElements; }

private:
    Node Describe (const velto::ModelData_SceneGraphElement& theElement)
    {
        Node aNode;
        aNode.myName = velto::Base_UTF16String (theElement.Name()).ToUTF8().Data();
        aNode.myId   = Number (theElement, aNode.myIsRepeat);
        // A repeated part or assembly carries no colour, as in the description of a document.
        if (!aNode.myIsRepeat) {
            aNode.myColor = AppearanceColor (theElement.Appearance());
        }
        // The type is checked before each cast; what is neither an instance nor an assembly is
        // taken for a part.
        if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
            const velto::ModelData_Instance& anInstance = static_cast<const velto::ModelData_Instance&> (theElement);
            aNode.myKind = 'I';
            if (anInstance.HasTransformation()) {
                aNode.myHasPlacement = true;
                aNode.myPlacement    = static_cast<const gp_Trsf&> (anInstance.Transformation());
            }
            // What the instance refers to is described each time, and Number cuts it short when it
            // was met before.
            aNode.myChildren.push_back (Describe (anInstance.Reference()));
            return aNode;
        }
        if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
            aNode.myKind = 'A';
            // Drops a colour read above, since the document side gives none for assemblies either.
            aNode.myColor.clear();
            if (!aNode.myIsRepeat) {
                for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
                    aNode.myChildren.push_back (Describe (anIt.Next()));
                }
            }
            return aNode;
        }
        if (aNode.myIsRepeat) {
            return aNode;
        }
        const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
        // A part without a representation or without bodies keeps a null shape and no sub-shapes,
        // like a label without a shape.
        if (!aRep.IsNull() && aRep.Get().Size() > 0) {
            aNode.myShape = aRep.Get().ToOCC();
            for (velto::ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
                const velto::ModelData_Shape& aShape = anIt.Next();
                // Name and colour are stored in the same order as on the document side, with an
                // empty text for one that is missing.
                aNode.mySubshapes.push_back ({ static_cast<const TopoDS_Shape&> (aShape),
                                               { velto::Base_UTF16String (aRep.Name (aShape)).ToUTF8().Data(),
                                                 AppearanceColor (aRep.Appearance (aShape)) } });
            }
        }
        return aNode;
    }

    // Must count exactly as DocumentDescriber::Number does, or the numbers of two equal structures
    // would differ. Sharing is found through the elements' own comparison, not through their
    // names.
    int Number (const velto::ModelData_SceneGraphElement& theElement, bool& theIsRepeat)
    {
        for (size_t i = 0; i < myElements.size(); ++i) {
            if (myElements[i] == theElement) {
                theIsRepeat = true;
                return static_cast<int> (i);
            }
        }
        theIsRepeat = false;
        myElements.push_back (theElement);
        return static_cast<int> (myElements.size() - 1);
    }

    std::vector<velto::ModelData_SceneGraphElement> myElements;
};

} // namespace XDETest

#endif
