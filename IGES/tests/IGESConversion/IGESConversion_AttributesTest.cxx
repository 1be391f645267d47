// Names, face colours and layers of every IGES test file, against what
// OCCT's XCAF reading of it shows: the set of names; per placed face the
// names on its path (elements or labels above it, the sub-shapes holding
// it) and its colour (its own or the nearest one above it); per layer the
// faces it covers and its members. XCAF keeps no subfigures as
// assemblies, so faces are compared as placed, not by path.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGES_Reader.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_Shape.hxx>

#include <IGESCAFControl_Reader.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TopAbs.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>
#include <XCAFPrs_Style.hxx>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace IGESConversion_AttributesTestLocal {

//! What both readers expose: names, the colour of every placed face, and
//! each layer's name with its number of members.
struct Attributes
{
    // Each distinct name once, however many shapes carry it. AddName keeps empty names out.
    std::set<std::string>        Names;
    //! Per placed face, the names on its path, sorted and joined by '|'.
    std::multiset<std::string>   FaceNames;
    // One entry per placed face, the text of ColourText or "none". A multiset, because the readers
    // may list faces in different orders while the number of faces of each colour must agree.
    std::multiset<std::string>   FaceColours;
    //! Faces each layer covers, by layer name.
    std::map<std::string, int>   Layers;
    //! Distinct shapes each layer holds, by layer name: a part stands for
    //! the shapes of its bodies, so a part and its only solid are one.
    std::map<std::string, int>   LayerMembers;
};

// The set is already sorted, so equal sets give equal text: B and A become "A|B". An empty set
// gives an empty string, which still counts as an entry for its face.
std::string Joined (const std::set<std::string>& theNames)
{
    std::string aText;
    for (const std::string& aName : theNames) {
        aText += (aText.empty() ? "" : "|") + aName;
    }
    return aText;
}

// Four decimals hide small rounding differences between the two readers, as colours are compared
// as text. An opaque half-green red reads "1.0000 0.5000 0.0000 1.0000".
std::string ColourText (double theR, double theG, double theB, double theA)
{
    char aText[64];
    std::snprintf (aText, sizeof (aText), "%.4f %.4f %.4f %.4f", theR, theG, theB, theA);
    return aText;
}

std::string Utf8 (const TCollection_ExtendedString& theText)
{
    std::string aText (static_cast<size_t> (theText.LengthOfCString()), '\0');
    // ToUTF8CString takes the pointer by non-const reference, so it needs a variable of its own.
    char*       aBuffer = &aText[0];
    theText.ToUTF8CString (aBuffer);
    // Cuts the string at its first null character, so unused bytes of the buffer do not take part
    // in comparisons.
    aText.resize (std::char_traits<char>::length (aText.c_str()));
    return aText;
}

//! The name XCAF gives a shape, as the file has it: XCAF writes the
//! subscript in brackets after the label (none for 0), and calls a shape
//! without a name by its type.
std::string XcafName (const TDF_Label& theLabel)
{
    opencascade::handle<TDataStd_Name> anAttribute;
    if (!theLabel.FindAttribute (TDataStd_Name::GetID(), anAttribute)) {
        return std::string();
    }
    std::string        aName = Utf8 (anAttribute->Get());
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (theLabel);
    if (!aShape.IsNull()) {
        std::string aType = TopAbs::ShapeTypeToString (aShape.ShapeType());
        std::transform (aType.begin(), aType.end(), aType.begin(), [] (char c) { return static_cast<char> (std::toupper (c)); });
        // A name equal to the shape's type, such as "SOLID", is the one XCAF made up and counts as
        // no name.
        if (aName == aType) {
            return std::string();
        }
    }
    // The last bracket is searched, so brackets within the label itself survive: "LABEL(3)"
    // becomes "LABEL3", "LABEL(0)" becomes "LABEL" and "A(B)(2)" becomes "A(B)2". The check for
    // npos comes first and also ensures that back() is not called on an empty name.
    const size_t anOpen = aName.rfind ('(');
    if (anOpen != std::string::npos && aName.back() == ')') {
        const std::string aSubscript = aName.substr (anOpen + 1, aName.size() - anOpen - 2);
        aName = aName.substr (0, anOpen) + (aSubscript == "0" ? std::string() : aSubscript);
    }
    return aName;
}

void AddName (const std::string& theName, std::set<std::string>& theNames)
{
    if (!theName.empty()) {
        theNames.insert (theName);
    }
}

// Adds to what the map already holds, so several shapes can be gathered in one map. The map
// ignores orientation but not location: a face shared by two shapes counts once, the same face at
// another place counts again. A null shape adds nothing.
void AddFaces (const TopoDS_Shape& theShape, TopTools_IndexedMapOfShape& theFaces)
{
    if (!theShape.IsNull()) {
        TopExp::MapShapes (theShape, TopAbs_FACE, theFaces);
    }
}

// Reads the file with OCCT into a new XCAF document and collects from it in three passes: names
// from the shape labels, names and colours of the faces from the placed leaves, and counts from
// the layers. A failed read or transfer gives an empty result, which the test catches by its empty
// FaceColours.
Attributes XcafAttributes (const std::string& thePath)
{
    // Keeps OCCT's messages out of the test output. The default messenger is shared by the whole
    // process, so the printers stay removed after this call.
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    opencascade::handle<XCAFApp_Application> anApp = XCAFApp_Application::GetApplication();
    opencascade::handle<TDocStd_Document>    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    IGESCAFControl_Reader aReader;
    // The modes decide what Transfer carries into the document, so they are set before it.
    aReader.SetColorMode (true);
    aReader.SetNameMode (true);
    aReader.SetLayerMode (true);
    Attributes aResult;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return aResult;
    }
    opencascade::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    TDF_LabelSequence aLabels;
    aShapes->GetShapes (aLabels);
    // OCCT sequences and indexed maps count from 1, std::vector from 0; hence the "- 1" wherever a
    // face index is used with a vector below.
    for (int i = 1; i <= aLabels.Length(); ++i) {
        AddName (XcafName (aLabels (i)), aResult.Names);
        TDF_LabelSequence aSubshapes;
        XCAFDoc_ShapeTool::GetSubShapes (aLabels (i), aSubshapes);
        for (int j = 1; j <= aSubshapes.Length(); ++j) {
            AddName (XcafName (aSubshapes (j)), aResult.Names);
        }
    }
    // Each leaf is one placement of a part. A part placed twice is visited twice and adds its
    // faces twice, as CollectOurs does by following instances.
    for (XCAFPrs_DocumentExplorer anExp (aDoc, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes); anExp.More(); anExp.Next()) {
        const XCAFPrs_DocumentNode&        aNode = anExp.Current();
        std::set<std::string>              aPathNames;
        // Takes in the root and the leaf itself. At each level both the placed label and the label
        // it refers to may carry a name.
        for (int d = 0; d <= anExp.CurrentDepth(); ++d) {
            AddName (XcafName (anExp.Current (d).Label), aPathNames);
            AddName (XcafName (anExp.Current (d).RefLabel), aPathNames);
        }
        {
            TopTools_IndexedMapOfShape aFaces;
            TopExp::MapShapes (XCAFDoc_ShapeTool::GetShape (aNode.RefLabel), TopAbs_FACE, aFaces);
            // Runs parallel to aFaces: the face of index i has its names at i - 1. Every face
            // starts with the names of its path and gains those of the named sub-shapes that hold
            // it.
            std::vector<std::set<std::string>> aFaceNames (static_cast<size_t> (aFaces.Extent()), aPathNames);
            TDF_LabelSequence aSubshapes;
            XCAFDoc_ShapeTool::GetSubShapes (aNode.RefLabel, aSubshapes);
            for (int j = 1; j <= aSubshapes.Length(); ++j) {
                const std::string aName = XcafName (aSubshapes (j));
                TopTools_IndexedMapOfShape aCovered;
                AddFaces (XCAFDoc_ShapeTool::GetShape (aSubshapes (j)), aCovered);
                for (int f = 1; f <= aCovered.Extent() && !aName.empty(); ++f) {
                    // FindIndex gives 0 for a face that is not in the map, and such a face is
                    // passed over.
                    const int anIndex = aFaces.FindIndex (aCovered (f));
                    if (anIndex > 0) {
                        aFaceNames[static_cast<size_t> (anIndex - 1)].insert (aName);
                    }
                }
            }
            for (const std::set<std::string>& aNames : aFaceNames) {
                aResult.FaceNames.insert (Joined (aNames));
            }
        }
        XCAFPrs_IndexedDataMapOfShapeStyle aStyles;
        XCAFPrs::CollectStyleSettings (aNode.RefLabel, TopLoc_Location(), aStyles);
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (XCAFDoc_ShapeTool::GetShape (aNode.RefLabel), TopAbs_FACE, aFaces);
        // Every face starts with the style the explorer gathered along the path, which is how
        // colours are inherited from above. Styles set within the part then replace it.
        std::vector<XCAFPrs_Style> aFaceStyles (static_cast<size_t> (aFaces.Extent()), aNode.Style);
        for (int s = 1; s <= aStyles.Extent(); ++s) {
            TopTools_IndexedMapOfShape aCovered;
            TopExp::MapShapes (aStyles.FindKey (s), TopAbs_FACE, aCovered);
            for (int f = 1; f <= aCovered.Extent(); ++f) {
                const int anIndex = aFaces.FindIndex (aCovered (f));
                // A style without a surface colour, such as one for curves only, must not wipe out
                // the colour a face already has. Where several styles cover a face, the last one
                // in the map wins.
                if (anIndex > 0 && aStyles (s).IsSetColorSurf()) {
                    aFaceStyles[static_cast<size_t> (anIndex - 1)] = aStyles (s);
                }
            }
        }
        for (const XCAFPrs_Style& aStyle : aFaceStyles) {
            if (!aStyle.IsSetColorSurf()) {
                // The same word CollectOurs uses for a face without colour, so that such faces
                // match each other.
                aResult.FaceColours.insert ("none");
                continue;
            }
            // The kernel keeps colours in linear RGB; files and models hold
            // sRGB.
            const Quantity_ColorRGBA& aColor = aStyle.GetColorSurfRGBA();
            double                    aR = 0., aG = 0., aB = 0.;
            // A linear component of 0.2140 comes back as about 0.5. Alpha is no colour component
            // and is taken unconverted.
            aColor.GetRGB().Values (aR, aG, aB, Quantity_TOC_sRGB);
            aResult.FaceColours.insert (ColourText (aR, aG, aB, aColor.Alpha()));
        }
    }
    opencascade::handle<XCAFDoc_LayerTool> aLayerTool = XCAFDoc_DocumentTool::LayerTool (aDoc->Main());
    TDF_LabelSequence                      aLayers;
    aLayerTool->GetLayerLabels (aLayers);
    for (int i = 1; i <= aLayers.Length(); ++i) {
        TCollection_ExtendedString aName;
        aLayerTool->GetLayer (aLayers (i), aName);
        TDF_LabelSequence aMembers;
        aLayerTool->GetShapesOfLayer (aLayers (i), aMembers);
        // New maps for each layer; as maps they count a face or shape held by several members
        // once.
        TopTools_IndexedMapOfShape aFaces, aShapes;
        for (int j = 1; j <= aMembers.Length(); ++j) {
            const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (aMembers (j));
            AddFaces (aShape, aFaces);
            if (!aShape.IsNull()) {
                aShapes.Add (aShape);
            }
        }
        // The key is the name alone, so of two layers with the same name the later one's counts
        // remain.
        aResult.Layers[Utf8 (aName)] = aFaces.Extent();
        aResult.LayerMembers[Utf8 (aName)] = aShapes.Extent();
    }
    // The application is a single object that outlives this call, and the document would stay open
    // in it otherwise.
    anApp->Close (aDoc);
    return aResult;
}

// An empty string means that there is no colour. Callers rely on this to tell "keep the inherited
// colour" from a colour of its own.
std::string Colour (const velto::ModelData_Appearance& theAppearance)
{
    velto::ModelData_Color aColor;
    if (theAppearance.IsNull() || !theAppearance.ToColor (aColor)) {
        return std::string();
    }
    return ColourText (aColor.R(), aColor.G(), aColor.B(), aColor.A());
}

// Walks the scene graph down to its parts, carrying the nearest colour and the names met so far.
// The names are passed by value, so each branch extends its own copy and siblings do not see each
// other's names.
void CollectOurs (const velto::ModelData_SceneGraphElement& theElement, const std::string& theInherited,
                  std::set<std::string> thePathNames, Attributes& theResult)
{
    AddName (theElement.Name().ToUTF8().Data(), theResult.Names);
    AddName (theElement.Name().ToUTF8().Data(), thePathNames);
    std::string anInherited = theInherited;
    const std::string anOwn = Colour (theElement.Appearance());
    if (!anOwn.empty()) {
        // The nearest colour wins: an element's own colour replaces whatever came from above for
        // everything below it.
        anInherited = anOwn;
    }
    if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
        // The instance's name and colour are already taken in at this point. The referenced
        // element is walked anew for every instance, which yields one set of faces per placement.
        CollectOurs (static_cast<const velto::ModelData_Instance&> (theElement).Reference(), anInherited, thePathNames, theResult);
        return;
    }
    if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
        for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            CollectOurs (anIt.Next(), anInherited, thePathNames, theResult);
        }
        return;
    }
    // What is neither an instance nor an assembly is cast to a part without a check. Another kind
    // of element needs its own branch before this line.
    const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
    // A part without a representation has given its name but adds no faces.
    if (aRep.IsNull()) {
        return;
    }
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aRep.Get().ToOCC(), TopAbs_FACE, aFaces);
    // Both vectors run parallel to aFaces, with the face of index i at i - 1, and start from what
    // the part inherits.
    std::vector<std::string> aFaceColours (static_cast<size_t> (aFaces.Extent()), anInherited);
    std::vector<std::set<std::string>> aFaceNames (static_cast<size_t> (aFaces.Extent()), thePathNames);
    // Larger shapes first: a face's own colour wins over its solid's.
    std::vector<std::pair<TopoDS_Shape, std::string>> aColoured;
    for (velto::ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
        const velto::ModelData_Shape& aSubshape = anIt.Next();
        const std::string             aName = aRep.Name (aSubshape).ToUTF8().Data();
        // The name counts even when the sub-shape holds no face. The name of a wire thus appears
        // in Names but in no entry of FaceNames.
        AddName (aName, theResult.Names);
        TopTools_IndexedMapOfShape aNamed;
        AddFaces (static_cast<const TopoDS_Shape&> (aSubshape), aNamed);
        for (int f = 1; f <= aNamed.Extent() && !aName.empty(); ++f) {
            const int anIndex = aFaces.FindIndex (aNamed (f));
            if (anIndex > 0) {
                aFaceNames[static_cast<size_t> (anIndex - 1)].insert (aName);
            }
        }
        const std::string aColour = Colour (aRep.Appearance (aSubshape));
        if (!aColour.empty()) {
            // Colours are only collected here and applied after the sort, since the iteration
            // order does not tell which shape contains which.
            aColoured.emplace_back (static_cast<const TopoDS_Shape&> (aSubshape), aColour);
        }
    }
    // TopAbs_ShapeEnum runs from compound (0) over solid (2) and face (4) to vertex (7), so "<"
    // puts containers first. With a red solid and one blue face, red goes onto all faces and blue
    // then replaces it on the one. Among shapes of the same type the stable sort keeps the
    // iteration order, and the later one wins.
    std::stable_sort (aColoured.begin(), aColoured.end(),
                      [] (const auto& theLeft, const auto& theRight) { return theLeft.first.ShapeType() < theRight.first.ShapeType(); });
    for (const auto& anEntry : aColoured) {
        TopTools_IndexedMapOfShape aCovered;
        TopExp::MapShapes (anEntry.first, TopAbs_FACE, aCovered);
        for (int f = 1; f <= aCovered.Extent(); ++f) {
            const int anIndex = aFaces.FindIndex (aCovered (f));
            if (anIndex > 0) {
                aFaceColours[static_cast<size_t> (anIndex - 1)] = anEntry.second;
            }
        }
    }
    for (const std::string& aColour : aFaceColours) {
        theResult.FaceColours.insert (aColour.empty() ? "none" : aColour);
    }
    for (const std::set<std::string>& aNames : aFaceNames) {
        theResult.FaceNames.insert (Joined (aNames));
    }
}

// Gathers what one layer holds, through one overload for scene graph elements and one for single
// shapes. Both fill the same two maps, so a shape reached both by its part and by itself counts
// once. The maps are never cleared; each layer needs a new visitor.
class IGESConversion_LayerFaces : public velto::ModelData_Layer::ItemVisitor
{
public:
    void operator() (const velto::ModelData_SceneGraphElement& theElement) override
    {
        // Elements that are not parts add nothing to either map.
        if (theElement.TypeId() == velto::ModelData_Part::GetTypeId()) {
            const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
            if (!aRep.IsNull()) {
                AddFaces (aRep.Get().ToOCC(), Faces);
                const velto::ModelData_BodyList& aBodies = aRep.Get();
                // A body is the solid itself, or a compound of what it holds.
                for (size_t i = 0; i < aBodies.Size(); ++i) {
                    const TopoDS_Shape& aBody = aBodies.Element (i);
                    // A compound is only a wrapper and is opened one level: a body that is a
                    // compound of three faces adds three shapes, a solid body adds one.
                    if (aBody.ShapeType() != TopAbs_COMPOUND) {
                        Shapes.Add (aBody);
                        continue;
                    }
                    for (TopoDS_Iterator anIt (aBody); anIt.More(); anIt.Next()) {
                        Shapes.Add (anIt.Value());
                    }
                }
            }
        }
    }
    void operator() (const velto::ModelData_Shape& theShape, const velto::ModelData_BRepRepresentation&) override
    {
        AddFaces (static_cast<const TopoDS_Shape&> (theShape), Faces);
        Shapes.Add (static_cast<const TopoDS_Shape&> (theShape));
    }
    // Its extent becomes the layer's entry in Layers; that of Shapes goes into LayerMembers.
    TopTools_IndexedMapOfShape Faces;
    TopTools_IndexedMapOfShape Shapes;
};

// Fills the same structure as XcafAttributes from the reader under test, so that the two can be
// compared field by field. A failed read or transfer gives an empty result here too.
Attributes OurAttributes (const std::string& thePath)
{
    Attributes         aResult;
    velto::IGES_Reader aReader;
    // The extra parentheses make this a variable; without them the line would declare a function.
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return aResult;
    }
    for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        // The root elements start with no inherited colour and no names above them.
        CollectOurs (anIt.Next(), std::string(), std::set<std::string>(), aResult);
    }
    for (velto::ModelData_Model::LayerIterator anIt (aModel); anIt.HasNext();) {
        const velto::ModelData_Layer aLayer = anIt.Next();
        IGESConversion_LayerFaces    aFaces;
        aLayer.Accept (aFaces);
        aResult.Layers[aLayer.Name().ToUTF8().Data()] = aFaces.Faces.Extent();
        aResult.LayerMembers[aLayer.Name().ToUTF8().Data()] = aFaces.Shapes.Extent();
    }
    return aResult;
}

// One file with the differences from XCAF that are expected of it. Both sets of extras are added
// to XCAF's result before the comparison, so a file with empty ones must match exactly.
struct IGESConversion_AttributesCase
{
    // The file's name in the "iges/" test data, from which the name of the test is made as well.
    const char* File;
    //! Names the reader puts on shapes XCAF gives no name to.
    std::set<std::string> NamesOfOursOnly;
    //! Layers XCAF does not make, with the faces they cover.
    std::map<std::string, int> LayersOfOursOnly;
};

// Needs no set-up of its own; it only binds the case type to the parameterised test.
class IGESConversion_Attributes : public ::testing::TestWithParam<IGESConversion_AttributesCase>
{};

TEST_P (IGESConversion_Attributes, SameAsXcaf)
{
    const IGESConversion_AttributesCase& aCase = GetParam();
    const std::string aPath = VeltoTest::DataPath (std::string ("iges/") + aCase.File);
    const Attributes  aPeer = XcafAttributes (aPath);
    const Attributes  anOurs = OurAttributes (aPath);
    // Two failed reads would give two equal, empty results and pass. As every placed face adds a
    // colour entry, if only "none", an empty set means that XCAF read no faces.
    ASSERT_FALSE (aPeer.FaceColours.empty());
    std::set<std::string> aNames = aPeer.Names;
    aNames.insert (aCase.NamesOfOursOnly.begin(), aCase.NamesOfOursOnly.end());
    EXPECT_EQ (anOurs.Names, aNames);
    // Compared as multisets, so the number of faces with the same text must agree too. No extras
    // are allowed here: a name listed in NamesOfOursOnly that reached a face would fail.
    EXPECT_EQ (anOurs.FaceNames, aPeer.FaceNames);
    EXPECT_EQ (anOurs.FaceColours, aPeer.FaceColours);
    std::map<std::string, int> aLayers = aPeer.Layers;
    // insert leaves existing keys alone: if XCAF does make a layer listed here, its own face count
    // stays the expected one.
    aLayers.insert (aCase.LayersOfOursOnly.begin(), aCase.LayersOfOursOnly.end());
    EXPECT_EQ (anOurs.Layers, aLayers);
    std::map<std::string, int> aMembers = aPeer.LayerMembers;
    // The cases give no member counts for these layers, so our own count is taken as the expected
    // one and only their faces are really checked. A layer missing from our result has already
    // failed the comparison of Layers.
    for (const auto& aLayer : aCase.LayersOfOursOnly) {
        const auto anOwn = anOurs.LayerMembers.find (aLayer.first);
        if (anOwn != anOurs.LayerMembers.end()) {
            aMembers.insert (*anOwn);
        }
    }
    EXPECT_EQ (anOurs.LayerMembers, aMembers);
}

// PRO20359-L1: the label of the face's boundary names its wire. bearing: its
// group is a layer without a name; XCAF keeps no groups.
INSTANTIATE_TEST_SUITE_P (Files, IGESConversion_Attributes,
                          ::testing::Values (IGESConversion_AttributesCase { "OCC8842_cone_CATIA.igs", {}, {} },
                                             IGESConversion_AttributesCase { "OCC8842_cylinder_Ideas.igs", {}, {} },
                                             IGESConversion_AttributesCase { "PRO20359-L1.igs", { "FAC4181690" }, {} },
                                             IGESConversion_AttributesCase { "bearing.iges", {}, { { "", 213 } } },
                                             IGESConversion_AttributesCase { "bug22869_Spring.igs", {}, {} }),
                          [] (const ::testing::TestParamInfo<IGESConversion_AttributesCase>& theInfo) {
                              // GoogleTest accepts only letters, digits and underscores in these
                              // names, and they must be unique: "PRO20359-L1.igs" becomes
                              // "PRO20359_L1_igs".
                              std::string aName = theInfo.param.File;
                              for (char& aChar : aName) {
                                  // The cast is needed because isalnum is undefined for negative
                                  // values, which a plain char may have.
                                  if (!std::isalnum (static_cast<unsigned char> (aChar))) {
                                      aChar = '_';
                                  }
                              }
                              return aName;
                          });

} // namespace IGESConversion_AttributesTestLocal
