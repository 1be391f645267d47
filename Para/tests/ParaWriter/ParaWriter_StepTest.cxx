// Every STEP file of the shared data read by the kit, written as XT and read
// back, with concurrency off and on for all three steps, against what the
// kernel's XDE reader makes of the STEP file: solids, faces, volume and area,
// the placed parts by the names from the root down, and the colour each face
// shows. The kit's STEP model must show XDE's names and colours; XT then
// holds them as its structure allows: a body named in the B-rep carries its
// own name rather than its part's, the bodies of a part with several become
// parts of their own (at the top, or in an unnamed assembly under an
// instance), several tops with an assembly among them go into an unnamed
// one, and instance colours are written on the faces below, so a body placed
// in two colours shows one of them. The written bytes do not depend on the
// threads.

#include <ParaReaderTest.hxx>
#include <ParaWriterTest.hxx>

#include <STEP/tests/common/STEPTestTree.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <BRep_Tool.hxx>
#include <GeomTools.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>

#include <Quantity_ColorRGBA.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>
#include <XCAFPrs_Style.hxx>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

using namespace ParaWriterTest;

struct ParaWriterStep_File
{
    const char* Name;
    //! Whether the kit's STEP reader shows the colours XDE shows; where it
    //! does not (see its own tests), XT must keep what the kit read.
    bool IsXdeColoured;
    //! Whether a body is placed in several instance colours.
    bool IsPlacedInColours;
};

//! The file's name in test listings (GoogleTest prints the bytes of a
//! structure otherwise, which change from run to run).
inline void PrintTo (const ParaWriterStep_File& theFile, std::ostream* theOut)
{
    *theOut << theFile.Name;
}

namespace {

const ParaWriterStep_File THE_FILES[] = {
    {"L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step", true, false},
    {"PQFP-240_32.1x32.1mm_P0.5mm.step", true, false},
    {"R_0603_1608Metric.step", true, false},
    {"as1-oc-214-mat.stp", true, false},
    {"as1_motor.step", true, false},
    // A closed B-spline edge bounds a face of revolution: its curve on the
    // face is written, the others are not.
    {"bspline_solid_323_faces.stp", true, false},
    // The face's own style wins over its representation's, which XDE shows.
    {"bug24283_spheres.stp", false, false},
    {"bug25381_test_assembly_invisible.step", true, true},
    {"bug32745_pmi1.stp", true, false},
    {"linkrods.step", true, false},
    {"screw.step", true, false},
    {"trj6_as1-pe-214.stp", true, false},
    {"trj7_c2-ug-214.stp", true, false},
};

//! The colours of the faces of each placed part, by its path of names.
typedef std::map<std::string, std::multiset<std::string>> ParaWriterStep_Colours;

std::string ParaWriterStep_Text (double theR, double theG, double theB, double theA)
{
    char aText[64];
    std::snprintf (aText, sizeof (aText), "%.4f %.4f %.4f %.4f", theR, theG, theB, theA);
    return aText;
}

//! What the kernel's XDE reader makes of a STEP file.
struct ParaWriterStep_Peer
{
    std::vector<STEPTest::Leaf> Leaves;
    ParaWriterStep_Colours      Colours;
    VeltoTest::ShapeMeasures    Measures;
};

ParaWriterStep_Peer ParaWriterStep_ReadPeer (const std::string& thePath)
{
    ParaWriterStep_Peer                   aPeer;
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return aPeer;
    }
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
        STEPTest::CollectXcaf (anIt.Value(), std::string(), gp_Trsf(), aPeer.Leaves);
        BRep_Builder().Add (aCompound, XCAFDoc_ShapeTool::GetShape (anIt.Value()));
    }
    STEPTest::Sort (aPeer.Leaves);
    aPeer.Measures = VeltoTest::Measure (aCompound, 1e-9);
    // Each face shows its own style, else that of the nearest shape above
    // it in the part, else the part's or its instances'.
    for (XCAFPrs_DocumentExplorer anExp (aDoc, XCAFPrs_DocumentExplorerFlags_OnlyLeafNodes); anExp.More(); anExp.Next()) {
        const XCAFPrs_DocumentNode& aNode = anExp.Current();
        std::string                 aPath;
        for (int i = 0; i <= anExp.CurrentDepth(); ++i) {
            aPath += "/" + STEPTest::LabelName (anExp.Current (i).RefLabel);
        }
        XCAFPrs_IndexedDataMapOfShapeStyle aStyles;
        XCAFPrs::CollectStyleSettings (aNode.RefLabel, TopLoc_Location(), aStyles);
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (XCAFDoc_ShapeTool::GetShape (aNode.RefLabel), TopAbs_FACE, aFaces);
        std::vector<XCAFPrs_Style> aFaceStyles (static_cast<size_t> (aFaces.Extent()), aNode.Style);
        for (int s = 1; s <= aStyles.Extent(); ++s) {
            TopTools_IndexedMapOfShape aCovered;
            TopExp::MapShapes (aStyles.FindKey (s), TopAbs_FACE, aCovered);
            for (int f = 1; f <= aCovered.Extent(); ++f) {
                const int anIndex = aFaces.FindIndex (aCovered (f));
                if (anIndex > 0 && aStyles (s).IsSetColorSurf()) {
                    aFaceStyles[static_cast<size_t> (anIndex - 1)] = aStyles (s);
                }
            }
        }
        for (const XCAFPrs_Style& aStyle : aFaceStyles) {
            std::string aText = "none";
            if (aStyle.IsSetColorSurf()) {
                // The kernel keeps linear RGB; files and models hold sRGB.
                const Quantity_ColorRGBA& aColor = aStyle.GetColorSurfRGBA();
                double                    aR = 0., aG = 0., aB = 0.;
                aColor.GetRGB().Values (aR, aG, aB, Quantity_TOC_sRGB);
                aText = ParaWriterStep_Text (aR, aG, aB, aColor.Alpha());
            }
            aPeer.Colours[aPath].insert (aText);
        }
    }
    XCAFApp_Application::GetApplication()->Close (aDoc);
    return aPeer;
}

std::string ParaWriterStep_Colour (const v::ModelData_Appearance& theAppearance)
{
    v::ModelData_Color aColor;
    if (theAppearance.IsNull() || !theAppearance.ToColor (aColor)) {
        return std::string();
    }
    return ParaWriterStep_Text (aColor.R(), aColor.G(), aColor.B(), aColor.A());
}

//! The placed parts and face colours of a model (as parts, or as the parts
//! XT makes of their bodies), in the terms of the XDE side.
struct ParaWriterStep_View
{
    std::vector<STEPTest::Leaf> Leaves;
    ParaWriterStep_Colours      Colours;
};

//! The name XT gives a body: that of its first named solid (or, in a body
//! without solids, shell), else its own, else its part's.
std::string ParaWriterStep_BodyName (const v::ModelData_BRepRepresentation& theRep, const TopoDS_Shape& theBody,
                                     const std::string& thePart)
{
    for (const TopAbs_ShapeEnum aKind : {TopAbs_SOLID, TopAbs_SHELL}) {
        TopExp_Explorer anExp (theBody, aKind);
        for (; anExp.More(); anExp.Next()) {
            const std::string aName = v::Base_UTF16String (theRep.Name (anExp.Current())).ToUTF8().Data();
            if (!aName.empty()) {
                return aName;
            }
        }
        if (TopExp_Explorer (theBody, TopAbs_SOLID).More()) {
            break;
        }
    }
    const std::string anOwn = v::Base_UTF16String (theRep.Name (theBody)).ToUTF8().Data();
    return anOwn.empty() ? thePart : anOwn;
}

//! A face's own colour, else its nearest coloured sub-shape's above it,
//! else the part's or an instance's above it.
void ParaWriterStep_Collect (const v::ModelData_SceneGraphElement& theElement, const std::string& thePath, const gp_Trsf& thePlacement,
                             const std::string& theInherited, bool theIsXT, bool theIsTop, ParaWriterStep_View& theView)
{
    const std::string anOwn       = ParaWriterStep_Colour (theElement.Appearance());
    const std::string anInherited = anOwn.empty() ? theInherited : anOwn;
    if (theElement.TypeId() == v::ModelData_Instance::GetTypeId()) {
        const v::ModelData_Instance& anInstance = static_cast<const v::ModelData_Instance&> (theElement);
        gp_Trsf                      aPlacement = thePlacement;
        if (anInstance.HasTransformation()) {
            aPlacement = aPlacement * static_cast<const gp_Trsf&> (anInstance.Transformation());
        }
        ParaWriterStep_Collect (anInstance.Reference(), thePath, aPlacement, anInherited, theIsXT, false, theView);
        return;
    }
    const std::string aName = STEPTest::Name (theElement);
    if (theElement.TypeId() == v::ModelData_Assembly::GetTypeId()) {
        for (v::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            ParaWriterStep_Collect (anIt.Next(), thePath + "/" + aName, thePlacement, anInherited, theIsXT, false, theView);
        }
        return;
    }
    const v::ModelData_BRepRepresentation aRep = static_cast<const v::ModelData_Part&> (theElement).BRepRepresentation();
    if (aRep.IsNull()) {
        // XT has no part without a body.
        if (!theIsXT) {
            theView.Leaves.push_back ({thePath + "/" + aName, thePlacement, 0});
        }
        return;
    }
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aRep.Get().ToOCC(), TopAbs_FACE, aFaces);
    std::vector<std::string> aFaceColours (static_cast<size_t> (aFaces.Extent()), anInherited);
    std::vector<std::pair<TopoDS_Shape, std::string>> aColoured;
    for (v::ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
        const v::ModelData_Shape& aSubshape = anIt.Next();
        const std::string         aColour   = ParaWriterStep_Colour (aRep.Appearance (aSubshape));
        if (!aColour.empty()) {
            aColoured.emplace_back (static_cast<const TopoDS_Shape&> (aSubshape), aColour);
        }
    }
    // Larger shapes first, so that a face's own colour is applied last.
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
    // As a part, or as XT's parts of its bodies.
    std::vector<std::pair<std::string, TopoDS_Shape>> aPieces;
    const v::ModelData_BodyList&                      aBodies = aRep.Get();
    if (!theIsXT) {
        aPieces.emplace_back (thePath + "/" + aName, aBodies.ToOCC());
    } else if (aBodies.Size() == 1) {
        aPieces.emplace_back (thePath + "/" + ParaWriterStep_BodyName (aRep, aBodies.Element (0), aName), aBodies.Element (0));
    } else {
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            aPieces.emplace_back (thePath + (theIsTop ? "/" : "//") + ParaWriterStep_BodyName (aRep, aBodies.Element (i), aName),
                                  aBodies.Element (i));
        }
    }
    for (const auto& aPiece : aPieces) {
        TopTools_IndexedMapOfShape aPieceFaces;
        TopExp::MapShapes (aPiece.second, TopAbs_FACE, aPieceFaces);
        theView.Leaves.push_back ({aPiece.first, thePlacement, aPieceFaces.Extent()});
        for (int f = 1; f <= aPieceFaces.Extent(); ++f) {
            const std::string& aColour = aFaceColours[static_cast<size_t> (aFaces.FindIndex (aPieceFaces (f)) - 1)];
            theView.Colours[aPiece.first].insert (aColour.empty() ? "none" : aColour);
        }
    }
}

//! theIsXT: as the XT file holds the model.
ParaWriterStep_View ParaWriterStep_ViewOf (const v::ModelData_Model& theModel, bool theIsXT)
{
    // XT has one top: several, an assembly among them, go into an unnamed
    // assembly.
    int  aNbTops      = 0;
    bool hasAssembly  = false;
    for (v::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        const v::ModelData_SceneGraphElement& aRoot = anIt.Next();
        if (aRoot.TypeId() == v::ModelData_Part::GetTypeId()) {
            const v::ModelData_BRepRepresentation aRep = static_cast<const v::ModelData_Part&> (aRoot).BRepRepresentation();
            aNbTops += aRep.IsNull() ? 0 : static_cast<int> (aRep.Get().Size());
        } else {
            hasAssembly = hasAssembly || aRoot.TypeId() == v::ModelData_Assembly::GetTypeId();
            ++aNbTops;
        }
    }
    const std::string   aTop = theIsXT && aNbTops > 1 && hasAssembly ? "/" : "";
    ParaWriterStep_View aView;
    for (v::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        ParaWriterStep_Collect (anIt.Next(), aTop, gp_Trsf(), std::string(), theIsXT, true, aView);
    }
    STEPTest::Sort (aView.Leaves);
    return aView;
}

//! The distinct colours of the faces of each part name, over all paths.
std::map<std::string, std::set<std::string>> ParaWriterStep_ByPart (const ParaWriterStep_Colours& theColours)
{
    std::map<std::string, std::set<std::string>> aResult;
    for (const auto& anEntry : theColours) {
        aResult[anEntry.first.substr (anEntry.first.rfind ('/') + 1)].insert (anEntry.second.begin(), anEntry.second.end());
    }
    return aResult;
}

//! Every placed part shape of a model in one compound.
TopoDS_Shape ParaWriterStep_Placed (const v::ModelData_Model& theModel)
{
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    for (const auto& aPart : PlacedParts (theModel)) {
        const TopoDS_Shape aShape = ParaReaderTest::ShapeOf (aPart.first);
        if (!aShape.IsNull()) {
            BRep_Builder().Add (aCompound, aShape.Moved (TopLoc_Location (aPart.second)));
        }
    }
    return aCompound;
}

//! Writes a placement's matrix.
void ParaWriterStep_Write (const TopLoc_Location& theLocation, std::ostream& theText)
{
    const gp_Trsf aTrsf = theLocation.Transformation();
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            theText << ' ' << aTrsf.Value (r, c);
        }
    }
    theText << '\n';
}

//! Everything of a shape the kernel's volume and area integration reads, in
//! the order it reads it: the solids, and the faces of each and of the whole
//! in the explorer's order, each with its surface, placement, orientation
//! and, edge by edge, the edge's orientation, its curve on that face with its
//! range, its 3D curve and its vertices. Two shapes with the same text
//! measure the same to the last digit, whatever order their files list
//! their curves in (the kernel's own text follows that order).
std::string ParaWriterStep_MeasuredText (const TopoDS_Shape& theShape)
{
    std::ostringstream aText;
    aText.precision (17);
    const auto aFace = [&aText] (const TopoDS_Face& theFace) {
        TopLoc_Location aLocation;
        const Handle (Geom_Surface)& aSurface = BRep_Tool::Surface (theFace, aLocation);
        aText << "F " << theFace.Orientation() << ' ' << BRep_Tool::NaturalRestriction (theFace);
        ParaWriterStep_Write (aLocation, aText);
        if (!aSurface.IsNull()) {
            GeomTools::Write (aSurface, aText);
        }
        for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            double aFirst = 0., aLast = 0.;
            const Handle (Geom2d_Curve) aCurve2d = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
            aText << "E " << anEdge.Orientation() << ' ' << BRep_Tool::Degenerated (anEdge) << ' ' << aFirst << ' ' << aLast << '\n';
            if (!aCurve2d.IsNull()) {
                GeomTools::Write (aCurve2d, aText);
            }
            TopLoc_Location aCurveLocation;
            const Handle (Geom_Curve) aCurve = BRep_Tool::Curve (anEdge, aCurveLocation, aFirst, aLast);
            aText << "C " << aFirst << ' ' << aLast;
            ParaWriterStep_Write (aCurveLocation, aText);
            if (!aCurve.IsNull()) {
                GeomTools::Write (aCurve, aText);
            }
            for (TopExp_Explorer aVertex (anEdge, TopAbs_VERTEX); aVertex.More(); aVertex.Next()) {
                const gp_Pnt aPoint = BRep_Tool::Pnt (TopoDS::Vertex (aVertex.Current()));
                aText << "V " << aVertex.Current().Orientation() << ' ' << aPoint.X() << ' ' << aPoint.Y() << ' ' << aPoint.Z() << '\n';
            }
        }
    };
    TopTools_IndexedMapOfShape aSolids;
    TopExp::MapShapes (theShape, TopAbs_SOLID, aSolids);
    for (int i = 1; i <= aSolids.Extent(); ++i) {
        aText << "S " << aSolids (i).Orientation();
        ParaWriterStep_Write (aSolids (i).Location(), aText);
        for (TopExp_Explorer anExp (aSolids (i), TopAbs_FACE); anExp.More(); anExp.Next()) {
            aFace (TopoDS::Face (anExp.Current()));
        }
    }
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    aText << "A " << aFaces.Extent() << '\n';
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFace (TopoDS::Face (anExp.Current()));
    }
    return aText.str();
}

} // namespace

class ParaWriter_Step : public ::testing::TestWithParam<ParaWriterStep_File>
{};

TEST_P (ParaWriter_Step, ReadBackAsTheKernelReadsTheFile)
{
    const std::string         aPath = VeltoTest::DataPath (std::string ("step/") + GetParam().Name);
    const ParaWriterStep_Peer aPeer = ParaWriterStep_ReadPeer (aPath);
    ASSERT_FALSE (aPeer.Leaves.empty());
    // What the measures read of the serial pass's read-back: the concurrent
    // pass measures its own only where that is not the same to the last
    // digit (measuring a B-spline-rich file takes seconds).
    std::string aSerialBack;
    for (const bool isConcurrent : {false, true}) {
        SCOPED_TRACE (isConcurrent);
        // The setting gives every reader's and writer's parameters their
        // concurrency.
        const ParaReaderTest::BoolSetting aConcurrency (v::Base_Settings::Common_ConcurrentMode, isConcurrent);
        v::STEP_Reader                    aStep;
        v::ModelData_Model                aModel;
        ASSERT_TRUE (aStep.ReadFile (v::Base_UTF16String (aPath.c_str())));
        ASSERT_TRUE (aStep.Transfer (aModel));
        const ParaWriterStep_View aKit = ParaWriterStep_ViewOf (aModel, false);
        STEPTest::ExpectSameLeaves (aKit.Leaves, aPeer.Leaves);
        if (GetParam().IsXdeColoured) {
            EXPECT_EQ (aPeer.Colours, aKit.Colours);
        }
        // One model written by a serial and a concurrent writer (without
        // the header, which holds the time of writing).
        std::string aBytes[2];
        for (const bool isWriterConcurrent : {false, true}) {
            v::Para_WriterParameters aParameters;
            aParameters.Impl()->myConcurrency = isWriterConcurrent;
            std::ostringstream aStream;
            ASSERT_TRUE (vi::Para_Writer_Private::WriteFile (Transfer (aModel, aParameters), aStream, true, true, true));
            aBytes[isWriterConcurrent] = aStream.str();
        }
        ASSERT_FALSE (aBytes[0].empty());
        EXPECT_TRUE (aBytes[0] == aBytes[1]);
        v::ModelData_Model aRead;
        ASSERT_TRUE (ParaReaderTest::ReadAndTransfer (aBytes[isConcurrent], aRead));

        const TopoDS_Shape aPlaced   = ParaWriterStep_Placed (aRead);
        const std::string  aBackText = ParaWriterStep_MeasuredText (aPlaced);
        if (!isConcurrent || aBackText != aSerialBack) {
            const VeltoTest::ShapeMeasures aBack = VeltoTest::Measure (aPlaced, 1e-9);
            EXPECT_EQ (aPeer.Measures.Solids, aBack.Solids);
            EXPECT_EQ (aPeer.Measures.Faces, aBack.Faces);
            EXPECT_NEAR (aPeer.Measures.Volume, aBack.Volume, 1e-6 * std::abs (aPeer.Measures.Volume));
            EXPECT_NEAR (aPeer.Measures.Area, aBack.Area, 1e-6 * aPeer.Measures.Area);
        }
        aSerialBack = aBackText;
        const ParaWriterStep_View anExpected = ParaWriterStep_ViewOf (aModel, true);
        const ParaWriterStep_View aBackView  = ParaWriterStep_ViewOf (aRead, false);
        STEPTest::ExpectSameLeaves (aBackView.Leaves, anExpected.Leaves);
        if (GetParam().IsPlacedInColours) {
            // Each part shows colours it shows somewhere in the source.
            const auto aShown = ParaWriterStep_ByPart (anExpected.Colours);
            for (const auto& anEntry : ParaWriterStep_ByPart (aBackView.Colours)) {
                ASSERT_TRUE (aShown.count (anEntry.first)) << anEntry.first;
                for (const std::string& aColour : anEntry.second) {
                    EXPECT_TRUE (aShown.at (anEntry.first).count (aColour)) << anEntry.first << ": " << aColour;
                }
            }
        } else {
            EXPECT_EQ (anExpected.Colours, aBackView.Colours);
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Files, ParaWriter_Step, ::testing::ValuesIn (THE_FILES),
                          [] (const ::testing::TestParamInfo<ParaWriterStep_File>& theInfo) {
                              std::string aName = theInfo.param.Name;
                              for (char& aChar : aName) {
                                  aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
                              }
                              return aName;
                          });

TEST (ParaWriter_StepFiles, EveryFileIsListed)
{
    std::set<std::string> aListed, aPresent;
    for (const ParaWriterStep_File& aFile : THE_FILES) {
        aListed.insert (aFile.Name);
    }
    for (const std::filesystem::directory_entry& anEntry : std::filesystem::directory_iterator (VeltoTest::DataPath ("step"))) {
        aPresent.insert (anEntry.path().filename().string());
    }
    EXPECT_EQ (aPresent, aListed);
}

