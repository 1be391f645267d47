// The colours of the testdata files as XCAF shows them: for each placed
// part, the effective colour of each of its faces (its own, or its
// body's, or the part's, or the nearest instance's above it).

#include <STEPTestTree.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>

#include <Quantity_ColorRGBA.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>
#include <XCAFPrs_Style.hxx>

#include <map>

namespace STEP_ReaderColoursTestLocal {

// Rounding to four decimals lets colours that reach the test by two different routes compare as
// plain strings: 0, 0.5, 1 and 1 become "0.0000 0.5000 1.0000 1.0000". Four components between 0
// and 1 take 27 characters, well within the buffer.
std::string Text (double theR, double theG, double theB, double theA)
{
    char aText[64];
    std::snprintf (aText, sizeof (aText), "%.4f %.4f %.4f %.4f", theR, theG, theB, theA);
    return aText;
}

//! Face colours per placed part path, sorted.
typedef std::map<std::string, std::multiset<std::string>> ColourMap;

// Answers an empty map when the file does not read or transfer. The caller has to check for that,
// because a failed read otherwise looks like a file without parts.
ColourMap XcafColours (const std::string& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    // Names are needed as much as colours here: the keys of the result are built from label names.
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    ColourMap aResult;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return aResult;
    }
    for (XCAFPrs_DocumentExplorer anExp (aDoc, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes); anExp.More(); anExp.Next()) {
        const XCAFPrs_DocumentNode& aNode = anExp.Current();
        std::string                 aPath;
        // Walks from the root at depth 0 down to the current leaf. RefLabel is the product an
        // instance refers to, not the instance itself, which matches CollectOurs, where an
        // instance adds no step to the path.
        for (int i = 0; i <= anExp.CurrentDepth(); ++i) {
            aPath += "/" + STEPTest::LabelName (anExp.Current (i).RefLabel);
        }
        XCAFPrs_IndexedDataMapOfShapeStyle aStyles;
        // The identity location keeps the styled shapes in the same frame as aShape below. The
        // shape maps tell shapes apart by location too, so a placement applied on one side alone
        // would make FindIndex miss the faces.
        XCAFPrs::CollectStyleSettings (aNode.RefLabel, TopLoc_Location(), aStyles);
        const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (aNode.RefLabel);
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
        // Faces start with the style the explorer worked out for the node, inherited colours
        // included; the loop below replaces it only where the part holds styles of its own.
        std::vector<XCAFPrs_Style> aFaceStyles (static_cast<size_t> (aFaces.Extent()), aNode.Style);
        // A later entry overwrites an earlier one on a face they share, so the order of aStyles
        // matters. These maps count from 1, the vector from 0.
        for (int s = 1; s <= aStyles.Extent(); ++s) {
            TopTools_IndexedMapOfShape aCovered;
            TopExp::MapShapes (aStyles.FindKey (s), TopAbs_FACE, aCovered);
            for (int f = 1; f <= aCovered.Extent(); ++f) {
                const int anIndex = aFaces.FindIndex (aCovered (f));
                // FindIndex gives 0 for a face that is not in this part. A style without a surface
                // colour, such as one for curves alone, must not wipe out the colour already
                // found.
                if (anIndex > 0 && aStyles (s).IsSetColorSurf()) {
                    aFaceStyles[static_cast<size_t> (anIndex - 1)] = aStyles (s);
                }
            }
        }
        for (const XCAFPrs_Style& aStyle : aFaceStyles) {
            if (aStyle.IsSetColorSurf()) {
                // The kernel keeps colours in linear RGB; files and models
                // hold sRGB.
                const Quantity_ColorRGBA& aColor = aStyle.GetColorSurfRGBA();
                double aR = 0., aG = 0., aB = 0.;
                aColor.GetRGB().Values (aR, aG, aB, Quantity_TOC_sRGB);
                aResult[aPath].insert (Text (aR, aG, aB, aColor.Alpha()));
            } else {
                // An uncoloured face is still counted, under the same word CollectOurs uses, so
                // the number of faces is compared along with their colours.
                aResult[aPath].insert ("none");
            }
        }
    }
    anApp->Close (aDoc);
    return aResult;
}

// An empty string means "no colour here", both for a null appearance and for one that gives no
// colour; CollectOurs then keeps the inherited colour.
std::string Colour (const velto::ModelData_Appearance& theAppearance)
{
    velto::ModelData_Color aColor;
    if (theAppearance.IsNull() || !theAppearance.ToColor (aColor)) {
        return std::string();
    }
    return Text (aColor.R(), aColor.G(), aColor.B(), aColor.A());
}

// Goes down the tree carrying the nearest colour found so far. An element's own colour replaces
// the inherited one, so the deepest wins: a red instance of an uncoloured part gives red faces, of
// a blue part blue ones.
void CollectOurs (const velto::ModelData_SceneGraphElement& theElement, const std::string& thePath, const std::string& theInherited,
                  ColourMap& theResult)
{
    std::string anInherited = theInherited;
    const std::string anOwn = Colour (theElement.Appearance());
    if (!anOwn.empty()) {
        anInherited = anOwn;
    }
    // An instance passes its colour on but leaves the path as it is; the element it refers to adds
    // the name.
    if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
        CollectOurs (static_cast<const velto::ModelData_Instance&> (theElement).Reference(), thePath, anInherited, theResult);
        return;
    }
    const std::string aPath = thePath + "/" + STEPTest::Name (theElement);
    if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
        for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            CollectOurs (anIt.Next(), aPath, anInherited, theResult);
        }
        return;
    }
    // What is neither an instance nor an assembly is taken to be a part; the cast has no check of
    // its own, so a further element type would need a branch above.
    const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
    if (aRep.IsNull()) {
        return;
    }
    const TopoDS_Shape         aShape = aRep.Get().ToOCC();
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    std::vector<std::string> aFaceColours (static_cast<size_t> (aFaces.Extent()), anInherited);
    // Larger shapes first: a face's own colour wins over its solid's.
    std::vector<std::pair<TopoDS_Shape, std::string>> aColoured;
    for (velto::ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
        const velto::ModelData_Shape& aSubshape = anIt.Next();
        const std::string             aColour   = Colour (aRep.Appearance (aSubshape));
        if (!aColour.empty()) {
            aColoured.emplace_back (static_cast<const TopoDS_Shape&> (aSubshape), aColour);
        }
    }
    // ShapeType grows from compound (0) over solid (2) to face (4). With a cyan solid and a yellow
    // face of it, cyan is written first and yellow then replaces it on that face. The stable sort
    // leaves shapes of one type in the iterator's order.
    std::stable_sort (aColoured.begin(), aColoured.end(),
                      [] (const auto& theLeft, const auto& theRight) { return theLeft.first.ShapeType() < theRight.first.ShapeType(); });
    for (const auto& anEntry : aColoured) {
        const TopoDS_Shape& aSubshape = anEntry.first;
        const std::string&  aColour   = anEntry.second;
        TopTools_IndexedMapOfShape aCovered;
        // A coloured edge or vertex contains no faces, so it changes nothing here.
        TopExp::MapShapes (aSubshape, TopAbs_FACE, aCovered);
        for (int f = 1; f <= aCovered.Extent(); ++f) {
            const int anIndex = aFaces.FindIndex (aCovered (f));
            if (anIndex > 0) {
                aFaceColours[static_cast<size_t> (anIndex - 1)] = aColour;
            }
        }
    }
    for (const std::string& aColour : aFaceColours) {
        theResult[aPath].insert (aColour.empty() ? "none" : aColour);
    }
}

class STEP_ReaderColours : public ::testing::TestWithParam<const char*>
{};

TEST_P (STEP_ReaderColours, SameFaceColoursAsXcaf)
{
    const std::string aPath = VeltoTest::DataPath (std::string ("step/") + GetParam());
    velto::STEP_Reader aReader;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    ColourMap anOurs;
    for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        CollectOurs (anIt.Next(), std::string(), std::string(), anOurs);
    }
    const ColourMap aPeer = XcafColours (aPath);
    // Without this, a failed XCAF read would leave the loop below with nothing to compare.
    ASSERT_FALSE (aPeer.empty());
    // The loop visits only the paths XCAF knows; the sizes show up a path that is ours alone.
    EXPECT_EQ (anOurs.size(), aPeer.size());
    for (const auto& anEntry : aPeer) {
        const auto anIt = anOurs.find (anEntry.first);
        ASSERT_NE (anIt, anOurs.end()) << anEntry.first;
        // Multisets ignore the order of the faces but not their number: two red faces and one blue
        // do not equal one red and two blue.
        EXPECT_EQ (anIt->second, anEntry.second) << anEntry.first;
    }
}

INSTANTIATE_TEST_SUITE_P (Files, STEP_ReaderColours,
                          ::testing::Values ("R_0603_1608Metric.step", "as1-oc-214-mat.stp", "as1_motor.step", "bug32745_pmi1.stp", "screw.step",
                                             "trj6_as1-pe-214.stp", "trj7_c2-ug-214.stp",
                                             "bug25381_test_assembly_invisible.step"));

// bug24283_spheres.stp styles its representation grey-blue, its solid cyan
// and the solid's only face, bounded by its sphere alone, yellow. The face's
// own style is the most particular and wins; XCAF shows the
// representation's grey-blue on that face instead (it loses the face's
// style when healing rebuilds the boundless face).
TEST (STEP_ReaderColours, OwnColourOfABoundlessFace)
{
    const std::string  aPath = VeltoTest::DataPath ("step/bug24283_spheres.stp");
    velto::STEP_Reader aReader;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    ASSERT_TRUE (aReader.Transfer (aModel));
    ColourMap anOurs;
    for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        CollectOurs (anIt.Next(), std::string(), std::string(), anOurs);
    }
    const std::string aYellow = Text (1., 1., 0., 1.);
    // Yellow stands twice because two faces are collected under the same path; a plain set would
    // hide the loss of one.
    const ColourMap   anExpected { { "/spheres/Part2^Assem2", { aYellow, aYellow } } };
    EXPECT_EQ (anOurs, anExpected);
}

} // namespace STEP_ReaderColoursTestLocal
