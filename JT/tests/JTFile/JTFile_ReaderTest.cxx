// The JT reader on conrod.jt and on files made through the element
// writers: the model's structure, names, placements, units, appearances
// (texture files taken from the file's folder only), properties, polygonal
// representations and the options that change them.

#include <JTFixtureBuilder.hxx>
#include <JTReaderTest.hxx>

#include <JT_Reader_Private.hxx>

#include <Base_RWInfo.hxx>

#include <JTE_TextureImageAttributeElement.hxx>

#include <ModelData_FileTexture.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITableImpl.hxx>
#include <ModelData_TextureSet.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace velto;

namespace {

//! The box of the first shape of a part's first polygonal representation,
//! in the part's frame.
ModelData_Box PolyBox (const ModelData_Part& thePart, size_t& theShapes)
{
    ModelData_Box aBox;
    // The count is cleared before the loop, so a part without a polygonal representation gives 0
    // shapes and the box as it was default-constructed, whatever the caller passed in.
    theShapes = 0;
    for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
        const ModelData_Representation& aRep = anIt.Next();
        // B-rep and polygonal representations can lie side by side in a part. The exact type is
        // compared before the static_cast below, which does no check of its own.
        if (aRep.TypeId() != ModelData_PolyRepresentation::GetTypeId()) {
            continue;
        }
        const ModelData_PolyShapeList& aList = static_cast<const ModelData_PolyRepresentation&> (aRep).Get();
        theShapes                            = aList.IsNull() ? 0 : aList.Size();
        // The bound is 0 for an empty list and 1 otherwise, so Element (0) is asked for when there
        // is one, while theShapes still tells the caller how many shapes the list has.
        for (size_t i = 0; i < std::min<size_t> (theShapes, 1); ++i) {
            const ModelData_IndexedTriangleSet& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aList.Element (i));
            for (int f = 0; f < aSet.NumberOfFaces(); ++f) {
                for (int c = 0; c < 3; ++c) {
                    aBox.Add (aSet.Coordinate (f, c));
                }
            }
        }
        // Leaving after the first polygonal representation means that further levels of detail are
        // not measured, even when the first one is empty. A test that wants the size of a later
        // level has to put it alone into a part, as LevelsOfDetailAndSharedNodes does.
        break;
    }
    return aBox;
}

//! Every part, with the name of its nearest named ancestor.
class PartFinder : public JTReaderTest::Census
{
public:
    // One part per name: emplace leaves an entry that is already there, so of several parts under
    // the same name the first one visited is kept.
    std::map<std::string, ModelData_Part> Found;
    // Parts and assemblies in the order of the visit, added at each call without a look at what is
    // there already. Instances are not recorded. Use this list rather than Found where parts may
    // share a name.
    std::vector<ModelData_SceneGraphElement> Elements;
    void operator() (const ModelData_Part& thePart) override
    {
        std::string aName;
        // The walk goes from the innermost name outwards and passes over empty ones: a path of
        // "lever_SOLIDS" followed by an empty name gives "lever_SOLIDS". If no name on the path
        // has text, the key is the empty string.
        for (auto anIt = Path.rbegin(); aName.empty() && anIt != Path.rend(); ++anIt) {
            aName = *anIt;
        }
        Found.emplace (aName, thePart);
        Elements.push_back (thePart);
        // The base class must see the part too: the counts the tests read from a PartFinder, such
        // as Parts and PlacedParts, belong to Census and would miss it otherwise.
        Census::operator() (thePart);
    }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        // Recorded before the base class is called, so an assembly stands in Elements ahead of
        // what lies below it. Whether the walk goes down is left to the value Census returns.
        Elements.push_back (theAssembly);
        return Census::VisitEnter (theAssembly);
    }
};

} // namespace

TEST (JTFile_Reader, ConrodModel)
{
    // The capture is opened before the read and looked at in the last line of the test, so it
    // spans the read, the walks over the model and the flushing of the PMI providers.
    VeltoTest::LogCapture aLog (Base_Logger::WARNING);
    ModelData_Model       aModel;
    ASSERT_TRUE (JTReaderTest::Read (JTTest::ConrodPath(), aModel, [] (JT_Reader& theReader) { theReader.Parameters().ReadPMI() = true; }));
    EXPECT_EQ ("conrod", JTReaderTest::Text (aModel.Name()));

    PartFinder aCensus;
    aModel.Accept (aCensus);
    // Parts counts distinct parts while PlacedParts counts them once per placement: 8 parts stand
    // at 25 places, as the names below add up to 8 + 4 + 4 + 4 + 2 + 1 + 1 + 1.
    EXPECT_EQ (8u, aCensus.Parts.size());
    EXPECT_EQ (22u, aCensus.Assemblies.size());
    EXPECT_EQ (25, aCensus.PlacedParts);
    EXPECT_EQ (56669, aCensus.PlacedTriangles);
    const std::map<std::string, int> anExpected = {{"lever_SOLIDS", 8},    {"cyl_1_SOLIDS", 4}, {"conn_rod_new_SOLIDS", 4}, {"rod-axis_SOLIDS", 4},
                                                   {"cyl_2_SOLIDS", 2},    {"end_1_SOLIDS", 1}, {"end_2_SOLIDS", 1},        {"cyl_3_SOLIDS", 1}};
    EXPECT_EQ (anExpected, aCensus.Placed);

    // JT suffixes removed from names: the instance node "lever.asm;28;0:"
    const std::string aDump = JTReaderTest::Dump (aModel, false);
    // The blank after the name matters: without it the search would also be met by a longer name
    // that starts the same way, such as lever_SOLIDS.
    EXPECT_NE (std::string::npos, aDump.find ("instance lever "));
    EXPECT_NE (std::string::npos, aDump.find ("assembly lever_SOLIDS "));
    EXPECT_EQ (std::string::npos, aDump.find (".asm;"));
    EXPECT_EQ (std::string::npos, aDump.find (".part;"));

    // user properties lose "::", reserved keys stay out, dates are dates
    const ModelData_Part& aLever = aCensus.Found.at ("lever_SOLIDS");
    Base_UTF16String      aSource, aChordal;
    ModelData_PropertyTable::TimeType aDate;
    EXPECT_TRUE (aLever.Properties().FindProperty (Base_UTF16String ("CAD Source"), aSource, true));
    EXPECT_EQ ("Unigraphics NX (internal)", JTReaderTest::Text (aSource));
    // The type of aDate picks the overload, so this asks for a time value. A date kept as plain
    // text is what the check is there to catch.
    EXPECT_TRUE (aLever.Properties().FindProperty (Base_UTF16String ("Translation Date"), aDate, true));
    EXPECT_EQ (1062513798, static_cast<long long> (aDate.myValue));
    EXPECT_TRUE (aLever.Properties().FindProperty (Base_UTF16String ("Chordal"), aChordal, true));
    for (const ModelData_SceneGraphElement& anElement : aCensus.Elements) {
        const std::string aProperties = JTReaderTest::Properties (anElement);
        EXPECT_EQ (std::string::npos, aProperties.find ("::")) << aProperties;
        EXPECT_EQ (std::string::npos, aProperties.find ("JT_PROP")) << aProperties;
    }

    // conn_rod_new: inches, placed by transforms of scale 25.4 that stay in
    // its placement, two shapes; its first shape's stored box has x from
    // -8.029 to 1.204 inches, -203.9 to 30.6 mm once placed
    size_t              aShapes = 0;
    const ModelData_Box aBox    = PolyBox (aCensus.Found.at ("conn_rod_new_SOLIDS"), aShapes);
    EXPECT_EQ (2u, aShapes);
    EXPECT_NEAR (-8.029, aBox.MinCorner().X(), 0.01);
    EXPECT_NEAR (1.204, aBox.MaxCorner().X(), 0.01);

    // the PMI tables hold nothing, and reading them says nothing
    std::set<const void*> aTables;
    for (const ModelData_SceneGraphElement& anElement : aCensus.Elements) {
        ModelData_PMITable aTable = anElement.PMI();
        // Elements can share one table, so the implementation pointer tells tables apart: insert
        // reports false for one seen before, and it is passed over. Elements without a table are
        // left out too, and 8 distinct tables remain.
        if (aTable.IsNull() || !aTables.insert (aTable.Impl()).second) {
            continue;
        }
        // The providers are run here explicitly, so that anything they have to log arrives while
        // aLog is listening and before its errors are counted at the end.
        static_cast<internal::ModelData_PMITableImpl*> (aTable.Impl())->FlushProviders();
        EXPECT_EQ (0u, aTable.NumberOfPMIData());
    }
    EXPECT_EQ (8u, aTables.size());
    EXPECT_EQ (0u, aLog.Count ("ERROR")) << aLog.All();
}

namespace {

using namespace velto::internal;

//! Root > assembly "asm" > instance "inst" > part "part" > range LOD >
//! group > tetrahedron, in the units given to the assembly.
struct Scene
{
    // The handles below refer to nodes of this builder's graph. A test changes the scene through
    // them after construction and then either writes Build to a file or hands Build.Model to
    // Transfer.
    JTTest::Builder                               Build;
    opencascade::handle<JTE_MetaDataNodeElement>  Assembly;
    opencascade::handle<JTE_InstanceNodeElement>  Instance;
    opencascade::handle<JTE_PartNodeElement>      Part;
    opencascade::handle<JTE_RangeLODNodeElement>  LOD;
    opencascade::handle<JTE_GroupNodeElement>     Group;

    // The graph is made from the top down, because each node is created below a parent that must
    // exist by then. The instance between assembly and part gives tests a node to place the part
    // with. The tetrahedron has size 1 and 4 triangles, numbers which the tests below multiply by
    // unit factors and placements.
    explicit Scene (const std::string& theUnits = "Millimeters", const std::string& theFile = "scene.jt") : Build (905, theFile)
    {
        Assembly = Build.Node<JTE_MetaDataNodeElement> (Build.Root);
        // Names are given with the JT suffixes a file would have. The reader is expected to cut
        // them, so tests look for "asm", "inst" and "part".
        Build.Name (Assembly, "asm.asm;0;0:");
        Build.Units (Assembly, theUnits);
        Instance = Build.Node<JTE_InstanceNodeElement> (Assembly);
        Build.Name (Instance, "inst.asm;0;1:");
        Part = Build.Node<JTE_PartNodeElement> (Instance);
        Build.Name (Part, "part.part;0;0:");
        LOD   = Build.Node<JTE_RangeLODNodeElement> (Part);
        Group = Build.Node<JTE_GroupNodeElement> (LOD);
        Build.Tetrahedron (Group);
    }
};

//! Reads an in-memory model through the reader's model-level transfer.
ModelData_Model Transfer (const JTTest::ModelPtr& theModel, const JT_ReaderParameters& theParameters = JT_ReaderParameters())
{
    ModelData_Model aModel;
    // EXPECT is used because the ASSERT macros of GoogleTest return without a value and so do not
    // compile in a function that returns one. After a failure the caller goes on with whatever the
    // model holds.
    EXPECT_TRUE (JT_Reader_Private::Transfer (TCollection_ExtendedString(), theModel, aModel, theParameters, Base_RWInfo::Create()));
    return aModel;
}

//! The only part, its placement through the instances above, and its boxes.
struct PartView
{
    ModelData_Part Part;
    // The product of the instance transformations from the root down to the part. With several
    // placements it is that of the last one visited, while Placements counts them all.
    gp_Trsf        Placement;
    int            Placements = 0;
    // Measured before Placement is applied, so it shows the size of the mesh itself. Both Box and
    // Shapes describe the first polygonal representation; PolyReps counts how many there are.
    ModelData_Box  Box;
    size_t         Shapes = 0;
    size_t         PolyReps = 0;
};

PartView FindPart (const ModelData_Model& theModel)
{
    struct Finder : ModelData_Model::ElementVisitor
    {
        PartView             View;
        // The stack starts with an identity, so back() is valid for a part that has no instance
        // above it.
        std::vector<gp_Trsf> Stack {gp_Trsf()};
        void operator() (const ModelData_Part& thePart) override
        {
            View.Part      = thePart;
            View.Placement = Stack.back();
            ++View.Placements;
        }
        bool VisitEnter (const ModelData_Assembly&) override { return true; }
        void VisitLeave (const ModelData_Assembly&) override {}
        bool VisitEnter (const ModelData_Instance& theInstance) override
        {
            // The parent's transformation stands on the left, so the instance's own is applied
            // first. A parent with scale 2 and translation (5, 0, 0) over a child moved by (0, 0,
            // 3) gives (5, 0, 6). An instance without a transformation pushes a copy of the top,
            // which keeps the pop in VisitLeave in step.
            Stack.push_back (theInstance.HasTransformation() ? Stack.back() * static_cast<const gp_Trsf&> (theInstance.Transformation()) : Stack.back());
            return true;
        }
        void VisitLeave (const ModelData_Instance&) override { Stack.pop_back(); }
    } aFinder;
    theModel.Accept (aFinder);
    PartView aView = aFinder.View;
    // A model without a part gives a view with a null Part and zero counts. Callers that may meet
    // this check Part before using the rest.
    if (!aView.Part.IsNull()) {
        aView.Box = PolyBox (aView.Part, aView.Shapes);
        for (ModelData_Part::RepresentationIterator anIt (aView.Part); anIt.HasNext();) {
            aView.PolyReps += anIt.Next().TypeId() == ModelData_PolyRepresentation::GetTypeId() ? 1 : 0;
        }
    }
    return aView;
}

} // namespace

// The unit factor has to reach two separate things, the translations of the placements and the
// coordinates of the meshes. For "Inches" the instance's z of 3 becomes 76.2 and the tetrahedron's
// size of 1 becomes 25.4. An unknown unit name counts as millimetres, factor 1.
TEST (JTFile_Reader, UnitsScaleTranslationsAndMeshes)
{
    struct Case
    {
        const char* Units;
        double      Coef;
    } THE_CASES[] = {{"Millimeters", 1.}, {"Centimeters", 10.}, {"Inches", 25.4}, {"Meters", 1000.}, {"nonsense", 1.}};
    for (const Case& aCase : THE_CASES) {
        Scene aScene (aCase.Units);
        // Set once, before both ways of reading, so the file and the in-memory transfer start from
        // the same graph and must meet the same expectations.
        aScene.Build.Transform (aScene.Instance, {1., 2., 3.});
        // through a file and in memory
        for (int aWay = 0; aWay < 2; ++aWay) {
            ModelData_Model aModel;
            if (aWay == 0) {
                ASSERT_TRUE (JTReaderTest::Read (aScene.Build.Write (std::string ("units_") + aCase.Units + ".jt"), aModel));
            } else {
                aModel = Transfer (aScene.Build.Model);
            }
            const PartView aPart = FindPart (aModel);
            ASSERT_FALSE (aPart.Part.IsNull()) << aCase.Units;
            EXPECT_EQ ("part", JTReaderTest::Text (aPart.Part.Name()));
            EXPECT_NEAR (3. * aCase.Coef, aPart.Placement.TranslationPart().Z(), 1e-9) << aCase.Units;
            // The tolerance grows with the factor, as the error of a mesh coordinate is scaled
            // together with the coordinate.
            EXPECT_NEAR (aCase.Coef, aPart.Box.MaxCorner().X(), 1e-5 * aCase.Coef) << aCase.Units;
            EXPECT_NEAR (0., aPart.Box.MinCorner().X(), 1e-9) << aCase.Units;
        }
    }
}

TEST (JTFile_Reader, ScaledPlacementsScaleWhatLiesBelow)
{
    // a scale of 2 (or a mirror) on the assembly stays in the placements:
    // it doubles the translations below, the meshes keep their own size
    for (const double aFactor : {2., -2.}) {
        Scene aScene;
        aScene.Build.Transform (aScene.Assembly, {5., 0., 0.}, aFactor);
        aScene.Build.Transform (aScene.Instance, {0., 0., 3.});
        const ModelData_Model aModel = Transfer (aScene.Build.Model);
        const PartView        aPart  = FindPart (aModel);
        EXPECT_NEAR (aFactor, aPart.Placement.ScaleFactor(), 1e-12);
        // The assembly's own translation is not multiplied by its own scale and stays 5. The
        // instance's z of 3 lies below that scale and becomes 6, or -6 for the mirror.
        EXPECT_NEAR (5., aPart.Placement.TranslationPart().X(), 1e-9);
        EXPECT_NEAR (3. * aFactor, aPart.Placement.TranslationPart().Z(), 1e-9);
        EXPECT_NEAR (1., aPart.Box.MaxCorner().X(), 1e-5);
    }
}

TEST (JTFile_Reader, IncompliantStructuresAreReported)
{
    struct Case
    {
        const char* Name;
        const char* Warning;
        // Polygonal representations expected on the part, the scene's regular level included. A
        // skipped shape leaves 1, and a shape that is still processed makes a level of its own and
        // gives 2.
        size_t      PolyReps;
        std::function<void (Scene&)> Change;
    } THE_CASES[] = {
        {"shape outside a range LOD", "a shape node not owned by a range LOD node. Skipped", 1,
         [] (Scene& s) { s.Build.Tetrahedron (s.Part); }},
        {"shape straight below the range LOD", "a shape node not owned by a group node. Still processing", 2,
         [] (Scene& s) { s.Build.Tetrahedron (s.LOD); }},
        {"group in a part", "a group node owned by a part node. Skipped", 2,
         [] (Scene& s) {
             // Only the group node itself is passed over. The range LOD below it is still read and
             // adds its level to the part, hence 2 representations in spite of the word "Skipped"
             // in the message.
             auto aGroup = s.Build.Node<JTE_GroupNodeElement> (s.Part);
             auto aLOD   = s.Build.Node<JTE_RangeLODNodeElement> (aGroup);
             s.Build.Tetrahedron (s.Build.Node<JTE_GroupNodeElement> (aLOD));
         }},
    };
    for (const Case& aCase : THE_CASES) {
        Scene aScene;
        // The scene is changed before the capture is opened, and the transfer is the one step that
        // runs under it, so the single message counted below comes from reading the structure.
        aCase.Change (aScene);
        VeltoTest::LogCapture aLog (Base_Logger::WARNING);
        const ModelData_Model aModel = Transfer (aScene.Build.Model);
        EXPECT_EQ (1u, aLog.Count (std::string ("Incompliant JT file structure: ") + aCase.Warning)) << aCase.Name << "\n" << aLog.All();
        EXPECT_EQ (aCase.PolyReps, FindPart (aModel).PolyReps) << aCase.Name;
    }
}

TEST (JTFile_Reader, LevelsOfDetailAndSharedNodes)
{
    // three groups below the range LOD: three representations in order
    Scene aScene;
    // The new groups come after the scene's own unnamed group of size 1, so the expected order is
    // sizes 1, 2, 3 with names "", "lod2", "lod3".
    for (float aSize : {2.f, 3.f}) {
        auto aGroup = aScene.Build.Node<JTE_GroupNodeElement> (aScene.LOD);
        aScene.Build.Name (aGroup, "lod" + std::to_string (static_cast<int> (aSize)));
        aScene.Build.Tetrahedron (aGroup, {0.f, 0.f, 0.f}, aSize);
    }
    // a second instance of the part
    auto aSecond = aScene.Build.Node<JTE_InstanceNodeElement> (aScene.Assembly);
    aScene.Build.Transform (aSecond, {10., 0., 0.});
    // The part node gets a second parent instead of a copy. The reader has to recognise it: one
    // distinct part in the census, two placements in the view.
    aScene.Build.Share (aSecond, aScene.Part);
    const ModelData_Model aModel = Transfer (aScene.Build.Model);
    const PartView        aPart  = FindPart (aModel);
    EXPECT_EQ (2, aPart.Placements);
    JTReaderTest::Census aCensus;
    aModel.Accept (aCensus);
    EXPECT_EQ (1u, aCensus.Parts.size());
    std::vector<std::string> aNames;
    std::vector<double>      aSizes;
    for (ModelData_Part::RepresentationIterator anIt (aPart.Part); anIt.HasNext();) {
        const ModelData_Representation& aRep = anIt.Next();
        aNames.push_back (JTReaderTest::Text (aRep.Name()));
        // PolyBox looks at the first polygonal representation of a part, so each level is put
        // alone into a temporary part to be measured.
        ModelData_Part aSingle ((Base_UTF16String()));
        aSingle.AddRepresentation (aRep);
        size_t aShapes = 0;
        aSizes.push_back (PolyBox (aSingle, aShapes).MaxCorner().X());
    }
    EXPECT_EQ ((std::vector<std::string> {"", "lod2", "lod3"}), aNames);
    ASSERT_EQ (3u, aSizes.size());
    EXPECT_NEAR (1., aSizes[0], 1e-5);
    EXPECT_NEAR (2., aSizes[1], 1e-5);
    EXPECT_NEAR (3., aSizes[2], 1e-5);
}

TEST (JTFile_Reader, PartNodesNamingOneLODShareAPartWhenNothingElseDiffers)
{
    // two part nodes below one assembly, the second's shape node naming the
    // first's LOD segment: one part placed twice when only their names and
    // placements differ; two parts when anything the part holds differs
    struct Case
    {
        const char*                                                                        Name;
        std::function<void (JTTest::Builder&, const opencascade::handle<JTE_PartNodeElement>&,
                            const opencascade::handle<JTE_GroupNodeElement>&,
                            const opencascade::handle<JTE_TriStripSetShapeNodeElement>&)> Change;
        // Distinct parts expected: 1 when the second node can reuse the part made for the first, 2
        // when it cannot. The number of placements is 2 in either case.
        size_t                                                                             Parts;
        // Part number given to the first part node, or null to leave it without one. Together with
        // Change this covers equal values, different values, and a value on one side only.
        const char*                                                                        FirstPartNumber;
    };
    auto aPartNumber = [] (const char* theNumber) {
        // The inner function captures the pointer, not the text, so the argument must outlive the
        // case. The string literals passed below do.
        return [theNumber] (JTTest::Builder& b, auto thePart, auto, auto) { b.Text (thePart, "PartNumber::", theNumber); };
    };
    const Case aCases[] = {
        {"placed elsewhere", [] (JTTest::Builder& b, auto thePart, auto, auto) { b.Transform (thePart, {10., 0., 0.}); }, 1, nullptr},
        {"the same properties", aPartNumber ("A-12"), 1, "A-12"},
        {"a property of its own", aPartNumber ("A-12"), 2, nullptr},
        {"another property value", aPartNumber ("B-7"), 2, "A-12"},
        {"a material of its own", [] (JTTest::Builder& b, auto thePart, auto, auto) { b.Material (thePart, 1.f, 0.f, 0.f); }, 2, nullptr},
        {"a named level", [] (JTTest::Builder& b, auto, auto theGroup, auto) { b.Name (theGroup, "lod"); }, 2, nullptr},
        {"a material on the shape", [] (JTTest::Builder& b, auto, auto, auto theShape) { b.Material (theShape, 0.f, 1.f, 0.f); }, 2, nullptr},
        {"another box", [] (JTTest::Builder&, auto, auto, auto theShape) { theShape->UntransformedBox.Max.x = 5.f; }, 2, nullptr},
    };
    for (const Case& aCase : aCases) {
        Scene aScene;
        JTTest::Builder& b     = aScene.Build;
        // This part hangs straight below the assembly with no instance node between. The reader
        // still has to make an instance for it, and that instance takes the name "second" when the
        // part is shared.
        auto             aPart = b.Node<JTE_PartNodeElement> (aScene.Assembly);
        b.Name (aPart, "second.part;0;0:");
        auto aGroup = b.Node<JTE_GroupNodeElement> (b.Node<JTE_RangeLODNodeElement> (aPart));
        auto aShape = b.Node<JTE_TriStripSetShapeNodeElement> (aGroup);
        // The first child of the scene's group is the shape node made by Tetrahedron. The cast is
        // to a reference, so a node of another type would throw std::bad_cast rather than give a
        // null to check.
        const auto& aFirst = dynamic_cast<const JTE_TriStripSetShapeNodeElement&> (*aScene.Group->Children.front().get());
        // The box is copied so that the two shape nodes start out equal. Otherwise the cases that
        // expect one part would already differ here, whatever Change does.
        aShape->UntransformedBox = aFirst.UntransformedBox;
        // Copying the shape's property entries makes the second shape node name the same LOD
        // segment. No geometry is added for it, and sharing a part depends on that common segment.
        b.LSG->PropertyTable.Append (aShape->ObjectId()) = b.LSG->PropertyTable.Properties (aFirst.ObjectId());
        if (aCase.FirstPartNumber) {
            b.Text (aScene.Part, "PartNumber::", aCase.FirstPartNumber);
        }
        // Runs after the box and the properties were copied, since a case may alter just these:
        // "another box" sets a new Max.x that the copy would overwrite if it came later.
        aCase.Change (b, aPart, aGroup, aShape);
        ModelData_Model aModel;
        ASSERT_TRUE (JTReaderTest::Read (b.Write ("shared_lod.jt"), aModel)) << aCase.Name;
        JTReaderTest::Census aCensus;
        aModel.Accept (aCensus);
        EXPECT_EQ (aCase.Parts, aCensus.Parts.size()) << aCase.Name;
        EXPECT_EQ (2, aCensus.PlacedParts) << aCase.Name;
        // Two placements of a tetrahedron with 4 triangles make 8, whether they come from one part
        // or from two. A part that lost its geometry through sharing would show up here.
        EXPECT_EQ (8, aCensus.PlacedTriangles) << aCase.Name;
        if (aCase.Parts == 1) {
            // the part keeps the first node's name, the instance the second's
            EXPECT_EQ (2, aCensus.Placed["part"]);
            const std::string aDump = JTReaderTest::Dump (aModel, false);
            EXPECT_NE (std::string::npos, aDump.find ("instance second ")) << aDump;
        }
    }
}

TEST (JTFile_Reader, AppearancesNamesAndBoxes)
{
    Scene aScene ("Centimeters");
    // a group keeps no appearance; parts with equal materials share one
    aScene.Build.Material (aScene.Group, 1.f, 0.f, 0.f);
    // The group's red and the part's green compete for one part. The dump must show no red, and
    // the equal green on the second part must lead to the very same appearance object.
    aScene.Build.Material (aScene.Part, 0.f, 1.f, 0.f);
    auto anOther = aScene.Build.Node<JTE_PartNodeElement> (aScene.Build.Node<JTE_InstanceNodeElement> (aScene.Assembly));
    aScene.Build.Material (anOther, 0.f, 1.f, 0.f);
    opencascade::handle<JTE_LinestyleAttributeElement> aStyle = new JTE_LinestyleAttributeElement (900);
    aStyle->DataFlags = 5;
    // The sign is not carried over: a width of -2 is expected as a width scale factor of 2 below.
    aStyle->LineWidth = -2.f;
    auto aThird = aScene.Build.Node<JTE_PartNodeElement> (aScene.Build.Node<JTE_InstanceNodeElement> (aScene.Assembly));
    aScene.Build.Attribute (aThird, aStyle);
    // a second level of detail twice the size, and a child of the root
    // without a name of its own
    aScene.Build.Tetrahedron (aScene.Build.Node<JTE_GroupNodeElement> (aScene.LOD), {0.f, 0.f, 0.f}, 2.f);
    aScene.Build.Name (aScene.Build.Root, "rootname.asm;0;0:");
    aScene.Build.Node<JTE_MetaDataNodeElement> (aScene.Build.Root);
    aScene.Build.Root->PartitionFlags   = 1;
    // Given in the file's centimetres, so the box that reaches the unnamed assembly below the root
    // is 10 times as large: 30, 40, 50.
    aScene.Build.Root->UntransformedBox = BBoxF32 {{0.f, 0.f, 0.f}, {3.f, 4.f, 5.f}};

    JT_ReaderParameters aParameters;
    // Boxes are asked for through this option; the box properties looked up below depend on it.
    aParameters.JTImpl().myComputeBoundingBox = true;
    const ModelData_Model aModel = Transfer (aScene.Build.Model, aParameters);
    const std::string     aDump  = JTReaderTest::Dump (aModel, false);
    EXPECT_EQ ("rootname", JTReaderTest::Text (aModel.Name())) << aDump;

    PartFinder aParts;
    aModel.Accept (aParts);
    ASSERT_EQ (3u, aParts.Parts.size()) << aDump;
    std::vector<ModelData_Part> aList;
    // The parts are taken from Elements because the second and third have no names of their own
    // and could fall under one key in Found. The visit follows the order of creation: 0 is the
    // scene's part, 1 the one with the same material, 2 the one with the line style.
    for (const ModelData_SceneGraphElement& anElement : aParts.Elements) {
        if (anElement.TypeId() == ModelData_Part::GetTypeId()) {
            aList.push_back (static_cast<const ModelData_Part&> (anElement));
        }
    }
    ASSERT_EQ (3u, aList.size());
    EXPECT_FALSE (aList[0].Appearance().IsNull());
    // The implementation pointers are compared, not the colours: two separate appearances with
    // equal content would fail.
    EXPECT_EQ (aList[0].Appearance().Impl(), aList[1].Appearance().Impl()) << "equal materials share one appearance";
    EXPECT_EQ (std::string::npos, aDump.find ("diffuse 1 0 0")) << "the group's material is not converted\n" << aDump;
    ASSERT_TRUE (aList[2].Appearance().HasLineProperties());
    EXPECT_EQ (ModelData_LineProperties::Solid, aList[2].Appearance().LineProperties().Type());
    EXPECT_FLOAT_EQ (2.f, aList[2].Appearance().LineProperties().WidthScaleFactor());

    // the part's box grows over both levels of detail, in millimetres
    ModelData_Box aBox;
    ASSERT_TRUE (aList[0].Properties().FindProperty (ModelData_PropertyTable::BoundingBoxPropertyName(), aBox));
    // The two levels have sizes of 1 and 2 centimetres from the same corner. Their common box ends
    // at 20 mm, where the first level alone would end at 10.
    EXPECT_NEAR (20., aBox.MaxCorner().X(), 1e-9);
    EXPECT_NEAR (0., aBox.MinCorner().Z(), 1e-9);
    // the unnamed child of the root is named after the root and carries
    // the root partition's box; the named one got its box too
    EXPECT_NE (std::string::npos, aDump.find ("assembly rootname {" + std::string (ModelData_PropertyTable::BoundingBoxPropertyName().ToUTF8().Data()) + "=[0 0 0 30 40 50];}"))
        << aDump;
}

TEST (JTFile_Reader, PropertiesOfTheSceneGraphAndOfMetaData)
{
    Scene aScene ("Centimeters");
    JTTest::Builder& b = aScene.Build;
    // Keys ending in "::" are user keys and lose that ending. Of the keys without it, the one
    // containing REFSET is expected to stay and RESERVED_INT to disappear.
    b.Text (aScene.Part, "PartNumber::", "A-12");
    b.Integer (aScene.Part, "MY_REFSET_KEY", 3);
    b.Integer (aScene.Part, "RESERVED_INT", 4);
    // Mass properties are converted with the unit as well, each by its dimension: the volume by
    // the cube, 2 * 10 * 10 * 10 = 2000, and the centre of gravity linearly, 1 2 3 to 10 20 30.
    b.Text (aScene.Part, "CAD_VOLUME", "2.0");
    b.Text (aScene.Part, "CAD_CENTER_OF_GRAVITY", "1 2 3");
    // The same numbers as on the part but with commas between them, a form that does not convert.
    // The instance must end up with an empty property list instead of a wrong point.
    b.Text (aScene.Instance, "CAD_CENTER_OF_GRAVITY", "1,2,3");
    b.Text (aScene.Instance, "CAD_VOLUME::", "not a number");
    opencascade::handle<JTE_PropertyProxyMetaDataElement> aMeta = new JTE_PropertyProxyMetaDataElement (800);
    aMeta->Properties.emplace_back ("Weight::", JTE_PropertyProxyMetaDataElement::ValueType (7));
    aMeta->Properties.emplace_back ("RESERVED", JTE_PropertyProxyMetaDataElement::ValueType (8));
    // The same key and text as on the instance above, but in meta data. There it is treated as a
    // plain user property and kept as text, while on the scene graph node it is dropped.
    aMeta->Properties.emplace_back ("CAD_VOLUME::", JTE_PropertyProxyMetaDataElement::ValueType (TCollection_ExtendedString ("not a number")));
    aMeta->Properties.emplace_back (TCollection_ExtendedString (ModelData_PropertyTable::BoundingBoxPropertyName().ToExtendedString()),
                                    JTE_PropertyProxyMetaDataElement::ValueType (TCollection_ExtendedString ("0 0 0 1 2 3")));
    // The segment is attached to the assembly, so its properties must appear on asm. The box text
    // 0 0 0 1 2 3 has to come out as a box in millimetres, 0 0 0 10 20 30.
    b.Segment<JTDS_MetaDataSegment> (aScene.Assembly, "JT_LLPROP_METADATA", aMeta);

    for (int aWay = 0; aWay < 2; ++aWay) {
        ModelData_Model aModel;
        if (aWay == 0) {
            ASSERT_TRUE (JTReaderTest::Read (b.Write ("properties.jt"), aModel));
        } else {
            aModel = Transfer (b.Model);
        }
        PartFinder aParts;
        aModel.Accept (aParts);
        const std::string aDump = JTReaderTest::Dump (aModel, false);
        EXPECT_NE (std::string::npos, aDump.find ("PartNumber=A-12;MY_REFSET_KEY=3;" + JTReaderTest::Text (ModelData_PropertyTable::VolumePropertyName())
                                                  + "=2000;" + JTReaderTest::Text (ModelData_PropertyTable::CentroidPropertyName()) + "=(10 20 30);}"))
            << aDump;
        EXPECT_EQ (std::string::npos, aDump.find ("RESERVED")) << aDump;
        EXPECT_EQ (std::string::npos, aDump.find ("not a number);")) << aDump;
        EXPECT_NE (std::string::npos, aDump.find ("instance inst identity {}")) << "a centroid that does not convert and a mass property key in the scene graph give nothing\n" << aDump;
        EXPECT_NE (std::string::npos, aDump.find ("assembly asm {Weight=7;CAD_VOLUME=not a number;" + JTReaderTest::Text (ModelData_PropertyTable::BoundingBoxPropertyName())
                                                  + "=[0 0 0 10 20 30];}"))
            << aDump;
    }
}

namespace {

//! A partition naming an external file below theParent, with its raw name.
opencascade::handle<JTE_PartitionNodeElement> External (JTTest::Builder& theBuild, const opencascade::handle<JTBase_Element>& theParent,
                                                         const std::string& theFile, const std::string& theName)
{
    opencascade::handle<JTE_PartitionNodeElement> aPartition = theBuild.Node<JTE_PartitionNodeElement> (theParent);
    // The flag makes the constructor decode the bytes as UTF-8 instead of taking each byte as a
    // character.
    aPartition->FileName = TCollection_ExtendedString (theFile.c_str(), Standard_True);
    theBuild.Name (aPartition, theName);
    // Handed back so that the caller can give the partition a placement of its own.
    return aPartition;
}

//! Writes a builder's model to thePath (folders made as needed).
void WriteTo (JTTest::Builder& theBuild, const std::string& thePath)
{
    JTBase_Formatter aFormatter;
    EXPECT_TRUE (aFormatter.Format (*theBuild.Model, TCollection_ExtendedString (thePath.c_str(), Standard_True))) << thePath;
}

//! The elements below the root assembly: name -> (kind, instances, box x).
struct ExternalView
{
    std::string Kind;
    // How often the walk met an element of this name. Two partitions naming one file share an
    // element, so they add up under a single entry.
    int         Placed = 0;
    // Stays 0 for assemblies; it is measured for parts only.
    double      MaxX   = 0.;
    const void* Impl   = nullptr;
    gp_XYZ      Translation;
};

} // namespace

TEST (JTFile_Reader, ExternalFilesOfAShatteredAssembly)
{
    const std::string aDir = VeltoTest::TempDir() + "/shattered";
    // The folder is removed first because symlink and mkfifo below fail when their target name is
    // left over from an earlier run. The folder outside lies beside shattered, not in it, to serve
    // as a target that must not be reached.
    ASSERT_EQ (0, system (("rm -rf '" + aDir + "' && mkdir -p '" + aDir + "/parts' '" + aDir + "/sub' '" + aDir + "/../outside'").c_str()));
    // a millimetre part, placed twice, under an inch master: it keeps its
    // own units; the partition's placement goes on the element's instance
    {
        // the layout of a part file: the part straight below the root
        JTTest::Builder aPart (905, "a.jt");
        auto            aPartNode = aPart.Node<JTE_PartNodeElement> (aPart.Root);
        aPart.Name (aPartNode, "a.part;0;0:");
        aPart.Units (aPartNode, "Millimeters");
        aPart.Tetrahedron (aPart.Node<JTE_GroupNodeElement> (aPart.Node<JTE_RangeLODNodeElement> (aPartNode)));
        WriteTo (aPart, aDir + "/parts/a.jt");
        Scene anOutside ("Millimeters", "outside.jt");
        WriteTo (anOutside.Build, aDir + "/../outside/outside.jt");
        // b names c beside itself, c names b back: a ring
        JTTest::Builder aB (905, "b.jt"), aC (905, "c.jt");
        auto aBRoot = aB.Node<JTE_MetaDataNodeElement> (aB.Root);
        aB.Name (aBRoot, "b.asm;0;0:");
        // The name is relative to b.jt, so it has to resolve to sub/c.jt and not to a c.jt beside
        // the master. The partition in c.jt that names b.jt closes the ring.
        External (aB, aBRoot, "c.jt", "c.asm;0;1:");
        auto aCRoot = aC.Node<JTE_MetaDataNodeElement> (aC.Root);
        aC.Name (aCRoot, "c.asm;0;0:");
        External (aC, aCRoot, "b.jt", "b.asm;0;1:");
        WriteTo (aB, aDir + "/sub/b.jt");
        WriteTo (aC, aDir + "/sub/c.jt");
    }
    // The name link.jt has nothing suspicious in it; just the resolved path shows that it leads
    // out of the folder.
    ASSERT_EQ (0, symlink ((aDir + "/../outside/outside.jt").c_str(), (aDir + "/link.jt").c_str()));
    // Opening a FIFO for reading blocks until somebody writes to it. The reader has to look at the
    // kind of file before it opens it, or the test would hang.
    ASSERT_EQ (0, mkfifo ((aDir + "/fifo.jt").c_str(), 0600));

    JTTest::Builder aMaster (905, "master.jt");
    auto            anAssembly = aMaster.Node<JTE_MetaDataNodeElement> (aMaster.Root);
    aMaster.Name (anAssembly, "master.asm;0;0:");
    aMaster.Units (anAssembly, "Inches");
    // Two units meet here. The placement belongs to the master, so 1 inch becomes 25.4, while the
    // mesh belongs to a.jt and keeps its size of 1 mm.
    aMaster.Transform (External (aMaster, anAssembly, "parts/a.jt", "a.part;0;1:"), {1., 0., 0.});
    // The same file as above, spelled with a backslash. The reader has to see that and reuse the
    // element, so "again" may not turn up as the name of an element.
    External (aMaster, anAssembly, "parts\\a.jt", "again.part;0;2:");
    External (aMaster, anAssembly, "missing.jt", "gone.asm;0;3:");
    External (aMaster, anAssembly, "/etc/hostname", "absolute.asm;0;4:");
    External (aMaster, anAssembly, "parts/../../outside/outside.jt", "climbing.asm;0;5:");
    External (aMaster, anAssembly, "link.jt", "link.asm;0;6:");
    External (aMaster, anAssembly, "fifo.jt", "fifo.asm;0;7:");
    External (aMaster, anAssembly, "master.jt", "self.asm;0;8:");
    External (aMaster, anAssembly, "sub/b.jt", "b.asm;0;9:");
    WriteTo (aMaster, aDir + "/master.jt");

    VeltoTest::LogCapture aLog (Base_Logger::WARNING);
    ModelData_Model       aModel;
    // With delayed conversion the read only notes the external files. That lets the two counts
    // below tell what is found at once, the master naming itself, from what needs a file to be
    // opened.
    ASSERT_TRUE (JTReaderTest::Read (aDir + "/master.jt", aModel, [] (JT_Reader& theReader) { theReader.Parameters().DelayedConversion() = true; }));
    EXPECT_EQ (1u, aLog.Count ("is already being converted")) << "the master naming itself, at once\n" << aLog.All();
    EXPECT_EQ (0u, aLog.Count ("missing.jt")) << "nothing is opened before it is needed\n" << aLog.All();

    // opening the elements reads the files
    const std::string aDump = JTReaderTest::Dump (aModel, false);
    std::map<std::string, ExternalView> aViews;
    struct Walker : ModelData_Model::ElementVisitor
    {
        std::map<std::string, ExternalView>* Views;
        int                                  Depth = 0;
        gp_XYZ                               Translation;
        void Record (const ModelData_SceneGraphElement& theElement, const char* theKind)
        {
            // Depth is the number of assemblies entered above the element. The root assembly is
            // met at 0 and left out, and its direct children are met at 1 and recorded.
            if (Depth != 1) {
                return;
            }
            ExternalView& aView = (*Views)[JTReaderTest::Text (theElement.Name())];
            aView.Kind          = theKind;
            aView.Impl          = theElement.Impl();
            aView.Translation   = Translation;
            ++aView.Placed;
            if (theElement.TypeId() == ModelData_Part::GetTypeId()) {
                size_t aShapes = 0;
                aView.MaxX     = PolyBox (static_cast<const ModelData_Part&> (theElement), aShapes).MaxCorner().X();
            }
        }
        void operator() (const ModelData_Part& thePart) override { Record (thePart, "part"); }
        bool VisitEnter (const ModelData_Assembly& theAssembly) override
        {
            Record (theAssembly, "assembly");
            ++Depth;
            // True for the root assembly, where Depth has just become 1, and false for those below
            // it. The contents of b.jt are therefore not walked here; the dump is searched for
            // them instead.
            return Depth <= 1;
        }
        void VisitLeave (const ModelData_Assembly&) override { --Depth; }
        bool VisitEnter (const ModelData_Instance& theInstance) override
        {
            // Set anew at every instance, with zero for one without a transformation, so that a
            // translation met earlier is not carried over to the next element.
            Translation = theInstance.HasTransformation() ? static_cast<const gp_Trsf&> (theInstance.Transformation()).TranslationPart() : gp_XYZ();
            return true;
        }
        void VisitLeave (const ModelData_Instance&) override {}
    } aWalker;
    // Record writes through this pointer, so it must be set before the walk starts.
    aWalker.Views = &aViews;
    aModel.Accept (aWalker);

    // Counted before the map is indexed, since operator[] would create an empty entry for a
    // missing name and the later checks would then compare defaults.
    ASSERT_EQ (1u, aViews.count ("a")) << aDump;
    EXPECT_EQ ("part", aViews["a"].Kind);
    EXPECT_EQ (2, aViews["a"].Placed) << "one element for one file, placed twice\n" << aDump;
    EXPECT_NEAR (1., aViews["a"].MaxX, 1e-5) << "the part's own millimetres, not the master's inches";
    EXPECT_EQ (0u, aViews.count ("again"));
    EXPECT_NE (std::string::npos, aDump.find ("instance  1 0 0 25.4 0 1 0 0 0 0 1 0  {} \n    part a")) << "the partition's placement, in the master's inches\n" << aDump;
    // A file that cannot be found does not remove its place in the structure: an assembly with the
    // partition's name stands there, and the read as a whole succeeds.
    EXPECT_EQ ("assembly", aViews["gone"].Kind);
    EXPECT_EQ (1u, aLog.Count ("missing.jt is not read: it was not found")) << aLog.All();
    for (const char* aRefused : {"/etc/hostname is not read: its name is an absolute path", "outside.jt is not read: its name climbs out",
                                 "link.jt is not read: its real path", "fifo.jt is not read: it is not a regular file"}) {
        EXPECT_EQ (1u, aLog.Count (aRefused)) << aRefused << "\n" << aLog.All();
    }
    // sub/b.jt names c.jt beside itself; c.jt names b.jt back, which is refused
    EXPECT_NE (std::string::npos, aDump.find ("assembly b ")) << aDump;
    EXPECT_NE (std::string::npos, aDump.find ("assembly c ")) << aDump;
    // One message came from the master naming itself during the read, the second from c.jt naming
    // b.jt back while b is being converted. Each cycle is cut where it closes.
    EXPECT_EQ (2u, aLog.Count ("is already being converted")) << aLog.All();
}

TEST (JTFile_Reader, LayerFiltersAndReferenceSets)
{
    // three parts on layers 1, "2 " and 3, the root naming two filters;
    // a part named bolt and one named nut in a reference set
    auto aMake = [] (const std::vector<std::string>& theLayers) {
        std::unique_ptr<Scene> aScene (new Scene());
        JTTest::Builder&       b = aScene->Build;
        // layer keys are user keys; reference set keys are reserved ones
        // the reader keeps
        b.Text (aScene->Assembly, "LAYERFILTER1::", "Visible=1,2");
        b.Text (aScene->Assembly, "LAYERFILTER2::", "Hidden=3");
        // A second filter with the name Visible. It must not give a second layer in the result,
        // and its member x is the one that sets off the warning checked at the end.
        b.Text (aScene->Assembly, "LAYERFILTER3::", "Visible=4,x");
        b.Text (aScene->Assembly, "ACTIVELAYERFILTER::", "Visible");
        b.Text (aScene->Assembly, "REFSET1", "Lite=[1]bolt,[2]nut");
        b.Text (aScene->Assembly, "REFSET_CURRENT", "Lite");
        const char* const aNames[] = {"bolt.part;0;0:", "nut.part;0;0:", "[1]bolt.part;0;0:"};
        // theLayers may have at most three entries, the number of names in aNames.
        for (size_t i = 0; i < theLayers.size(); ++i) {
            auto aPart = b.Node<JTE_PartNodeElement> (b.Node<JTE_InstanceNodeElement> (aScene->Assembly));
            b.Name (aPart, aNames[i]);
            b.Text (aPart, "LAYER::", theLayers[i]);
        }
        return aScene;
    };
    struct Case
    {
        int         Mode;
        // Expected layers as text, in the order of the model, with the members of each sorted by
        // name.
        std::string Layers;
        // Properties that remain on the assembly. A mode that turns filters or reference sets into
        // layers takes their keys out of the properties; modes 0 and 3 convert neither and leave
        // both groups in place.
        std::string Left;
    } THE_CASES[] = {
        {1, "Visible: bolt nut | Hidden: [1]bolt | ", "REFSET1=Lite=[1]bolt,[2]nut;REFSET_CURRENT=Lite;"},
        {2, "Lite: bolt nut | ", "LAYERFILTER1=Visible=1,2;LAYERFILTER2=Hidden=3;LAYERFILTER3=Visible=4,x;ACTIVELAYERFILTER=Visible;"},
        {0, "", "LAYERFILTER1=Visible=1,2;LAYERFILTER2=Hidden=3;LAYERFILTER3=Visible=4,x;ACTIVELAYERFILTER=Visible;REFSET1=Lite=[1]bolt,[2]nut;REFSET_CURRENT=Lite;"},
        {3, "", "LAYERFILTER1=Visible=1,2;LAYERFILTER2=Hidden=3;LAYERFILTER3=Visible=4,x;ACTIVELAYERFILTER=Visible;REFSET1=Lite=[1]bolt,[2]nut;REFSET_CURRENT=Lite;"},
    };
    for (const Case& aCase : THE_CASES) {
        // A new scene per case. The layer values carry an empty member and stray blanks, which
        // must not keep parts from their layers: "1,,2 " puts nut into Visible, and " 3" puts the
        // third part into Hidden.
        std::unique_ptr<Scene> aScene = aMake ({"1", "1,,2 ", " 3"});
        JT_ReaderParameters    aParameters;
        aParameters.LayerConversionMode() = aCase.Mode;
        VeltoTest::LogCapture aLog (Base_Logger::WARNING);
        const ModelData_Model aModel = Transfer (aScene->Build.Model, aParameters);
        std::string           aLayers;
        for (ModelData_Model::LayerIterator anIt (aModel); anIt.HasNext();) {
            const ModelData_Layer& aLayer = anIt.Next();
            aLayers += JTReaderTest::Text (aLayer.Name()) + ":";
            // A set gives the names in a fixed order and once each, so the comparison does not
            // depend on the order of the members or on nut matching both 1 and 2.
            std::set<std::string> aMembers;
            for (ModelData_Model::ElementIterator anElements (aLayer); anElements.HasNext();) {
                aMembers.insert (JTReaderTest::Text (anElements.Next().Name()));
            }
            for (const std::string& aMember : aMembers) {
                aLayers += " " + aMember;
            }
            aLayers += " | ";
        }
        EXPECT_EQ (aCase.Layers, aLayers) << aCase.Mode;
        const std::string aDump = JTReaderTest::Dump (aModel, false);
        EXPECT_NE (std::string::npos, aDump.find ("assembly asm {" + aCase.Left + "}")) << aCase.Mode << "\n" << aDump;
        // a member that is not a number, even after its blanks are cut, is
        // passed over with a WARNING (it threw out of the transfer before)
        EXPECT_EQ (aCase.Mode == 1 ? 1u : 0u, aLog.Count ("Layer number \"x\" is not a number")) << aLog.All();
    }
}

TEST (JTFile_Reader, FailedReadsTransferNothing)
{
    const std::string aPath = VeltoTest::TempDir() + "/truncated.jt";
    std::vector<char> aBytes = JTTest::ReadBytes (JTTest::ConrodPath());
    aBytes.resize (700);
    JTTest::WriteBytes (aPath, aBytes);
    // One reader is used for the whole sequence on purpose: it first holds nothing, then a good
    // file, then a failed one. A new reader for the last step could not show that the earlier file
    // is forgotten.
    JT_Reader       aReader;
    ModelData_Model aModel;
    EXPECT_FALSE (aReader.Transfer (aModel)) << "nothing read yet";
    EXPECT_TRUE (aReader.ReadFile (Base_UTF16String (JTTest::ConrodPath().c_str())));
    // a failed read leaves no trace of the file read before
    EXPECT_FALSE (aReader.ReadFile (Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (aReader.Transfer (aModel));
    // The same model went through both refused transfers, so this covers the one before the first
    // read as well.
    EXPECT_TRUE (aModel.IsEmpty());
}

TEST (JTFile_Reader, OptionsChangeNothingOfTheModel)
{
    // delayed parsing, delayed conversion, discarding and concurrency,
    // each on and off, give one model: the defaults (parsing delayed,
    // discarding, concurrency), then each switched alone
    std::string aReference;
    // Bits of the mask: 1 delayed parsing, 2 delayed conversion, 4 discarding, 8 concurrency. 13
    // is 8 + 4 + 1, the defaults; 12, 15, 9 and 5 each differ from it in one bit. The defaults
    // must come first, as the first dump becomes the reference.
    for (int aMask : {13, 12, 15, 9, 5}) {
        // Concurrency is switched in two places, this global setting and the reader's own
        // parameter below, and both follow the same bit.
        JTTest::BoolSetting aConcurrency (Base_Settings::Common_ConcurrentMode, (aMask & 8) != 0);
        ModelData_Model     aModel;
        ASSERT_TRUE (JTReaderTest::Read (JTTest::ConrodPath(), aModel, [aMask] (JT_Reader& theReader) {
            theReader.Parameters().JTImpl().myDelayedParsing      = (aMask & 1) != 0;
            theReader.Parameters().DelayedConversion()            = (aMask & 2) != 0;
            theReader.Parameters().JTImpl().myDiscardDataSegments = (aMask & 4) != 0;
            theReader.Parameters().Impl()->myConcurrency          = (aMask & 8) != 0;
        }));
        const std::string aDump = JTReaderTest::Dump (aModel);
        if (aReference.empty()) {
            aReference = aDump;
        }
        EXPECT_EQ (aReference, aDump) << "options " << aMask;
    }
}

TEST (JTFile_Reader, ParallelReadsAgree)
{
    ModelData_Model aFirst;
    ASSERT_TRUE (JTReaderTest::Read (JTTest::ConrodPath(), aFirst));
    const std::string        aReference = JTReaderTest::Dump (aFirst);
    // Sized before the threads start, so the vector does not move while they run, and each thread
    // writes to its own element without a lock.
    std::vector<std::string> aDumps (20);
    std::vector<std::thread> aThreads;
    for (size_t i = 0; i < aDumps.size(); ++i) {
        // The index is captured by value because the loop goes on changing it. The dumps are
        // captured by reference, which holds because the threads are joined before the vector goes
        // away.
        aThreads.emplace_back ([&aDumps, i] {
            ModelData_Model aModel;
            // half of them convert late, on first access, from this thread
            if (JTReaderTest::Read (JTTest::ConrodPath(), aModel, [i] (JT_Reader& theReader) { theReader.Parameters().DelayedConversion() = (i % 2) != 0; })) {
                // A read that fails leaves the string empty, and the comparison after the join
                // then reports it on the main thread.
                aDumps[i] = JTReaderTest::Dump (aModel);
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        // The dumps may be read once their threads are joined, not before; a std::thread that is
        // still joinable when destroyed would also end the program.
        aThread.join();
    }
    for (const std::string& aDump : aDumps) {
        EXPECT_EQ (aReference, aDump);
    }
}

TEST (JTFile_Reader, DamagedFilesGiveFalseOrLess)
{
    // conrod cut at 20 offsets and with bytes flipped: false or a smaller
    // model, never a crash or a hang
    const std::vector<char> aBytes = JTTest::ReadBytes (JTTest::ConrodPath());
    ModelData_Model         aWhole;
    ASSERT_TRUE (JTReaderTest::Read (JTTest::ConrodPath(), aWhole));
    int aWholeTriangles = 0;
    JTReaderTest::Dump (aWhole, false, &aWholeTriangles);
    const std::string aPath = VeltoTest::TempDir() + "/damaged.jt";
    for (int k = 0; k < 40; ++k) {
        std::vector<char> aDamaged = aBytes;
        if (k < 20) {
            // The cuts are spread evenly: k = 0 keeps 1/21 of the file and k = 19 keeps 20/21, so
            // the whole file is not among them.
            aDamaged.resize (static_cast<size_t> (aBytes.size() * (k + 1) / 21));
        } else {
            // Seeded with k, so a case that fails damages the same bytes in the same way when it
            // is run again.
            std::mt19937 aRandom (static_cast<unsigned> (k));
            for (int j = 0; j < 16; ++j) {
                // The mask lies between 1 and 255. Zero is left out because XOR with it would
                // leave the byte as it is.
                aDamaged[aRandom() % aDamaged.size()] ^= static_cast<char> (1 + aRandom() % 255);
            }
        }
        JTTest::WriteBytes (aPath, aDamaged);
        ModelData_Model aModel;
        if (!JTReaderTest::Read (aPath, aModel)) {
            continue;
        }
        int aTriangles = 0;
        // A read that returns true is not the end of the case: the dump goes through the model, so
        // damage that shows up only when content is converted is met as well.
        JTReaderTest::Dump (aModel, false, &aTriangles);
        EXPECT_LE (aTriangles, aWholeTriangles) << k;
    }
}

TEST (JTFile_Reader, TextureFilesComeFromTheFilesFolderOnly)
{
    // the JT files lie in textures/, with wood.png beside them, sub/inner.png
    // below them, and outside.png next to the folder (link.png leads there)
    const std::string aFolder = VeltoTest::TempDir() + "/textures";
    std::string       anOutput;
    // The folder is removed first, since ln would fail on a link.png left from an earlier run. The
    // link's target is relative to the link itself, so it leads to outside.png one level up.
    JTTest::Run ("rm -rf '" + aFolder + "' && mkdir -p '" + aFolder + "/sub' && touch '" + aFolder + "/wood.png' '" + aFolder
                     + "/sub/inner.png' '" + VeltoTest::TempDir() + "/outside.png' && ln -s ../outside.png '" + aFolder + "/link.png'",
                 anOutput);
    const struct
    {
        std::string Name;
        std::string Found; //!< below the folder; empty: left out
    } THE_CASES[] = {
        {"wood.png", "wood.png"},
        {"sub/inner.png", "sub/inner.png"},
        {"sub\\inner.png", "sub/inner.png"},
        {"../outside.png", ""},
        {VeltoTest::TempDir() + "/outside.png", ""},
        // an absolute name elsewhere is looked for by its file name, inside
        {"/nowhere/wood.png", "wood.png"},
        {"link.png", ""},
        {"missing.png", ""},
    };
    int k = 0;
    for (const auto& aCase : THE_CASES) {
        JTTest::Builder aBuild (905, "t.jt");
        auto            aPart = aBuild.Node<JTE_PartNodeElement> (aBuild.Root);
        aBuild.Name (aPart, "textured.part;0;0:");
        opencascade::handle<JTE_TextureImageAttributeElement> aTexture = new JTE_TextureImageAttributeElement (9000);
        const auto                                             aData    = std::make_shared<JTE_TextureImageAttributeElement::TextureDataV9_1>();
        aData->JTTextureType                                            = 2;
        aData->ImageFileNames                                           = {TCollection_ExtendedString (aCase.Name.c_str(), Standard_True)};
        aTexture->TextureData                                           = aData;
        aBuild.Attribute (aPart, aTexture);
        // Written into the textures folder, because the folder of the JT file is what the image
        // names are resolved against.
        const std::string aPath = aBuild.Write ("textures/case" + std::to_string (k++) + ".jt");

        VeltoTest::LogCapture aLog (Base_Logger::WARNING);
        ModelData_Model       aModel;
        ASSERT_TRUE (JTReaderTest::Read (aPath, aModel)) << aCase.Name;
        PartFinder aParts;
        aModel.Accept (aParts);
        ASSERT_EQ (1u, aParts.Found.size()) << aCase.Name;
        const ModelData_Appearance anAppearance = aParts.Found.begin()->second.Appearance();
        std::vector<std::string>   aFiles;
        // A texture that was left out can show as a missing appearance or as an appearance without
        // a texture set. Both are accepted and give an empty list.
        if (!anAppearance.IsNull() && !anAppearance.TextureSet().IsNull()) {
            for (ModelData_TextureSet::TextureIterator anIt (anAppearance.TextureSet()); anIt.HasNext();) {
                const ModelData_Texture& aModelTexture = anIt.Next();
                if (aModelTexture.TypeId() == ModelData_FileTexture::GetTypeId()) {
                    aFiles.push_back (static_cast<const ModelData_FileTexture&> (aModelTexture).FilePath().ToUTF8().Data());
                }
            }
        }
        if (aCase.Found.empty()) {
            EXPECT_TRUE (aFiles.empty()) << aCase.Name;
            // The message is the same for a name that leads out, a link that leads out and a file
            // that does not exist.
            EXPECT_EQ (1u, aLog.Count ("is not in the folder of the JT file")) << aCase.Name << "\n" << aLog.All();
        } else {
            ASSERT_EQ (1u, aFiles.size()) << aCase.Name;
            // Both paths are resolved before they are compared, so that different spellings of one
            // file count as equal. realpath returns null for a file that does not exist, and
            // otherwise memory that the caller has to free.
            char* aReal = ::realpath ((aFolder + "/" + aCase.Found).c_str(), nullptr);
            char* aGot  = ::realpath (aFiles.front().c_str(), nullptr);
            ASSERT_TRUE (aReal && aGot) << aCase.Name << " " << aFiles.front();
            EXPECT_EQ (std::string (aReal), std::string (aGot)) << aCase.Name;
            std::free (aReal);
            std::free (aGot);
            EXPECT_EQ (0u, aLog.Count ("")) << aCase.Name << "\n" << aLog.All();
        }
    }
}
