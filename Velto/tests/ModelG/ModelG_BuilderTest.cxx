// The reader-side scene-graph builder and the writer-side flattening, on a
// three-level assembly with shared parts.

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_ModelBuilder.hxx>
#include <ModelG_SGEBuilder.hxx>
#include <ModelG_WriterHelper.hxx>

#include <Standard_Failure.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ModelG_BuilderTest {

using velto::Base_UTF16String;
using velto::ModelData_Appearance;
using velto::ModelData_Assembly;
using velto::ModelData_BaseObject;
using velto::ModelData_Color;
using velto::ModelData_Instance;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::ModelData_SceneGraphElement;
using velto::internal::ModelG_BaseBuilder;
using velto::internal::ModelG_ModelBuilder;
using velto::internal::ModelG_WriterHelper;

// Handle to something the builder made: Element() is the part, assembly or instance itself, and
// ConnectingElement() is what gets attached to the parent, which can be an instance wrapped around
// the element.
typedef ModelG_BaseBuilder::TargetHandle Target;

// Converts a path to UTF-8 for comparison with literals. The text is copied into the returned
// string before the temporaries that own the buffer are destroyed.
std::string Utf8 (const TCollection_ExtendedString& theText)
{
    return Base_UTF16String (theText).ToUTF8().Data();
}

gp_Trsf Move (double theX, double theY, double theZ)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, theY, theZ));
    return aTrsf;
}

// The colours live at namespace scope because the table of expected values below keeps pointers to
// them.
const ModelData_Color THE_RED (1.f, 0.f, 0.f, 1.f);
const ModelData_Color THE_BLUE (0.f, 0.f, 1.f, 1.f);

//! Builds, as a reader would:
//!   Top (assembly)
//!     Sub at (10,0,0), red      -> assembly Sub (one object, entered twice)
//!       Bolt at (0,1,0)         -> part Bolt (blue)
//!       Bolt at (0,2,0)
//!     Sub at (20,0,0)
//!     Nut (part, no placement)
struct ThreeLevels
{
    ThreeLevels() : myModel ("three levels")
    {
        // The builder lives only as long as this constructor; the finished graph stays in myModel.
        ModelG_ModelBuilder aBuilder (myModel);
        Target aTop = aBuilder.CreateAssembly ("Top");
        // The second argument is true on the first visit to an element, when its content is still
        // to be supplied.
        aBuilder.VisitEnterAssembly (aTop, true);

        Target aSub  = aBuilder.CreateAssembly ("Sub");
        Target aBolt = aBuilder.CreatePart ("Bolt");
        aBuilder.SetAppearance (aBolt, ModelData_Appearance (THE_BLUE));
        for (int aUse = 0; aUse < 2; ++aUse) {
            // Each use starts from a fresh copy of the handle. The placement and the red given to
            // the first use thus stay off the second, which must turn out blue.
            Target aSubUse = aSub;
            // Gives x = 10 for the first use and x = 20 for the second.
            aBuilder.SetTransformation (aSubUse, Move (10. * (aUse + 1), 0., 0.));
            if (aUse == 0) {
                aBuilder.SetAppearance (aSubUse, ModelData_Appearance (THE_RED));
            }
            // Passing false the second time says that the assembly is already filled, and it is
            // referred to again.
            aBuilder.VisitEnterAssembly (aSubUse, aUse == 0);
            // Both uses refer to one assembly object, so adding the bolts on the second visit as
            // well would double them in both places.
            if (aUse == 0) {
                for (int aBoltUse = 0; aBoltUse < 2; ++aBoltUse) {
                    // The instance has no name, so it leaves no trace in paths, which read
                    // "Top/Sub/Bolt".
                    Target anInstance = aBuilder.CreateInstance ("");
                    // The bolts sit at y = 1 and y = 2 within Sub.
                    aBuilder.SetTransformation (anInstance, Move (0., aBoltUse + 1., 0.));
                    aBuilder.VisitEnterInstance (anInstance, true);
                    aBuilder.VisitEnterPart (aBolt, aBoltUse == 0);
                    // Levels are closed in the reverse of the order in which they were entered,
                    // the part before its instance.
                    aBuilder.VisitLeavePart();
                    aBuilder.VisitLeaveInstance();
                }
            }
            aBuilder.VisitLeaveAssembly();
        }
        Target aNut = aBuilder.CreatePart ("Nut");
        aBuilder.VisitEnterPart (aNut, true);
        // Has to be read while the nut is the current level, because leaving it shortens the path
        // again.
        myNutPath = Utf8 (aBuilder.CurrentPath());
        aBuilder.VisitLeavePart();

        aBuilder.VisitLeaveAssembly();
        // True if the calls above closed as many levels as they opened.
        myIsBalanced = aBuilder.IsAtRoot();
    }

    ModelData_Model myModel;
    std::string     myNutPath;
    bool            myIsBalanced = false;
};

TEST (ModelG_BuilderTest, BuildsTheGraphWithSharedElements)
{
    ThreeLevels aGraph;
    EXPECT_TRUE (aGraph.myIsBalanced);
    ASSERT_EQ (aGraph.myModel.NumberOfRoots(), 1u);
    EXPECT_EQ (aGraph.myNutPath, "Top/Nut");

    ModelG_WriterHelper::NamedPartList aUnique;
    // The last argument asks for unique parts: a part is listed at its first occurrence and
    // skipped afterwards.
    ModelG_WriterHelper::AccumulateParts (aGraph.myModel, velto::internal::ModelData_SceneGraphElementAnyFilter(), aUnique, true);
    ASSERT_EQ (aUnique.size(), 2u); // Bolt and Nut, each once
    // The order is that of the traversal, so the bolt inside Sub comes before the nut that was
    // added after it.
    EXPECT_EQ (Utf8 (aUnique[0].second), "Top/Sub/Bolt");
    EXPECT_EQ (Utf8 (aUnique[1].second), "Top/Nut");

    ModelG_WriterHelper::NamedPartList anAll;
    ModelG_WriterHelper::AccumulateParts (aGraph.myModel, velto::internal::ModelData_SceneGraphElementAnyFilter(), anAll, false);
    EXPECT_EQ (anAll.size(), 5u); // two subs of two bolts, and the nut
    // The first bolt of the first Sub and the second bolt of the second one are the same element,
    // listed under different uses.
    EXPECT_TRUE (anAll[0].first == anAll[3].first);
}

// Flattening multiplies the placements on the way down to a part and picks the appearance that
// takes effect there.
TEST (ModelG_BuilderTest, FlatteningGivesPlacementsAndEffectiveAppearances)
{
    ThreeLevels aGraph;
    ModelG_WriterHelper::PlacedPartList aPlaced;
    aPlaced.emplace_back(); // existing entries are kept
    ModelG_WriterHelper::AccumulateParts (aGraph.myModel, velto::internal::ModelData_SceneGraphElementAnyFilter(), aPlaced);
    // The entry put in beforehand plus five occurrences; the loop below therefore reads at i + 1.
    ASSERT_EQ (aPlaced.size(), 6u);

    // Positions add up along the path: Sub at x = 10 and a bolt at y = 1 give (10, 1). A null
    // colour pointer means that no appearance is expected.
    const struct Expected { double myX, myY; const ModelData_Color* myColor; const char* myPath; } THE_EXPECTED[] = {
        { 10., 1., &THE_RED, "Top/Sub/Bolt" },  // the instance's red wins over the part's blue
        { 10., 2., &THE_RED, "Top/Sub/Bolt" },
        { 20., 1., &THE_BLUE, "Top/Sub/Bolt" }, // no appearance on the way: a copy of the part's
        { 20., 2., &THE_BLUE, "Top/Sub/Bolt" },
        { 0., 0., nullptr, "Top/Nut" },
    };
    for (size_t i = 0; i < 5; ++i) {
        // An entry pairs the part and its path with the placement and the appearance.
        const auto& anEntry = aPlaced[i + 1];
        const gp_XYZ& aMove = anEntry.second.first.TranslationPart();
        EXPECT_NEAR (aMove.X(), THE_EXPECTED[i].myX, 1e-12) << i;
        EXPECT_NEAR (aMove.Y(), THE_EXPECTED[i].myY, 1e-12) << i;
        EXPECT_EQ (Utf8 (anEntry.first.second), THE_EXPECTED[i].myPath) << i;
        ModelData_Color aColor;
        if (THE_EXPECTED[i].myColor) {
            ASSERT_TRUE (anEntry.second.second.ToColor (aColor)) << i;
            EXPECT_TRUE (aColor == *THE_EXPECTED[i].myColor) << i;
        } else {
            EXPECT_TRUE (anEntry.second.second.IsNull()) << i;
        }
    }
    // A copy, not the part's own appearance object.
    EXPECT_FALSE (aPlaced[3].second.second.Impl() == aPlaced[3].first.first.Appearance().Impl());
}

TEST (ModelG_BuilderTest, ElementPathsStartWithThePrefix)
{
    ThreeLevels aGraph;
    const ModelData_SceneGraphElement& aTop = ModelData_Model::ElementIterator (aGraph.myModel).Next();
    // The two parts merely stand for elements above aTop; their names make them easy to find again
    // in the result.
    ModelG_WriterHelper::ElementPath aPrefix { ModelData_Part (Base_UTF16String ("E1")), ModelData_Part (Base_UTF16String ("E2")) };
    ModelG_WriterHelper::PathPartList aParts;
    ModelG_WriterHelper::AccumulateParts (aTop, aPrefix, velto::internal::ModelData_SceneGraphElementAnyFilter(), aParts, true);
    ASSERT_EQ (aParts.size(), 2u);
    // E1, E2, Top, instance of Sub, Sub, instance of Bolt, Bolt
    const ModelG_WriterHelper::ElementPath& aPath = aParts[0].second;
    // Two elements of prefix and five of the structure. Instances appear here even though they
    // have no name, unlike in name paths.
    ASSERT_EQ (aPath.size(), 7u);
    EXPECT_TRUE (aPath[0].Name() == Base_UTF16String ("E1"));
    EXPECT_TRUE (aPath[2] == aTop);
    // The path ends with the part itself, so its last element equals the first member of the pair.
    EXPECT_TRUE (aPath[6] == aParts[0].first);
}

TEST (ModelG_BuilderTest, RootPartWithPlacementBecomesAnInstance)
{
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    Target aPart = aBuilder.CreatePart ("P");
    // A part has no placement of its own, so the builder has to put an instance around it to carry
    // this one.
    aBuilder.SetTransformation (aPart, Move (1., 2., 3.));
    aBuilder.VisitEnterPart (aPart, true);
    aBuilder.VisitLeavePart();

    ASSERT_EQ (aModel.NumberOfRoots(), 1u);
    // The model wraps a root instance into an unnamed assembly.
    const ModelData_SceneGraphElement& aRoot = ModelData_Model::ElementIterator (aModel).Next();
    // Fatal on failure, since the lines below step into this element as an assembly and then cast
    // its child to an instance.
    ASSERT_EQ (aRoot.TypeId(), ModelData_Assembly::GetTypeId());
    const ModelData_SceneGraphElement& anInstance = ModelData_Model::ElementIterator (aRoot).Next();
    ASSERT_EQ (anInstance.TypeId(), ModelData_Instance::GetTypeId());
    // The instance refers to the part that was created first, not to a copy of it.
    EXPECT_TRUE (static_cast<const ModelData_Instance&> (anInstance).Reference() == aPart->Element());
}

// An appearance given to an assembly goes on the instance that refers to it, so other uses of the
// same assembly do not take on the colour.
TEST (ModelG_BuilderTest, AssemblyAppearanceGoesOnTheWrappingInstance)
{
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    Target anAssembly = aBuilder.CreateAssembly ("A");
    // Taken before the appearance is set, so the checks look at the assembly itself whatever is
    // wrapped around it later.
    const ModelData_SceneGraphElement anElement = anAssembly->Element();
    aBuilder.SetAppearance (anAssembly, ModelData_Appearance (THE_RED));
    EXPECT_TRUE (anElement.Appearance().IsNull());
    EXPECT_FALSE (anAssembly->ConnectingElement().Appearance().IsNull());
    EXPECT_EQ (anAssembly->ConnectingElement().TypeId(), ModelData_Instance::GetTypeId());
}

TEST (ModelG_BuilderTest, EqualAppearancesAreShared)
{
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    Target aFirst  = aBuilder.CreatePart ("1");
    Target aSecond = aBuilder.CreatePart ("2");
    aBuilder.SetAppearance (aFirst, ModelData_Appearance (THE_RED));
    // A separate appearance object of equal colour. The builder looks it up in the model's
    // repository and uses the one stored for the first part.
    aBuilder.SetAppearance (aSecond, ModelData_Appearance (THE_RED));
    // Parts carry the appearance directly, so both elements must point to one and the same object.
    EXPECT_TRUE (aFirst->Element().Appearance().Impl() == aSecond->Element().Appearance().Impl());
    EXPECT_EQ (aModel.Impl()->AppearanceRepository().AppearanceSet().size(), 1u);
}

// An instance has one parent. Entering it under a second one makes a copy there, so that the first
// parent keeps its child.
TEST (ModelG_BuilderTest, InstanceTakenAgainIsCopiedNotReparented)
{
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    Target aRoot = aBuilder.CreateAssembly ("root");
    aBuilder.VisitEnterAssembly (aRoot, true);
    Target aPart     = aBuilder.CreatePart ("p");
    Target anInstance = aBuilder.CreateInstance ("i");
    for (int aUse = 0; aUse < 2; ++aUse) {
        // Each round makes a new assembly, although both are called "parent".
        Target aParent = aBuilder.CreateAssembly ("parent");
        aBuilder.VisitEnterAssembly (aParent, true);
        // The same handle is entered again, now with false as it was seen before.
        aBuilder.VisitEnterInstance (anInstance, aUse == 0);
        aBuilder.VisitEnterPart (aPart, aUse == 0);
        aBuilder.VisitLeavePart();
        aBuilder.VisitLeaveInstance();
        aBuilder.VisitLeaveAssembly();
    }
    aBuilder.VisitLeaveAssembly();

    const ModelData_Assembly& aTop = static_cast<const ModelData_Assembly&> (ModelData_Model::ElementIterator (aModel).Next());
    ModelData_Model::ElementIterator aParents (aTop);
    // The iterator gives the instances that hold the two parents, in the order of entering; each
    // call to Next() moves on by one.
    const ModelData_Instance& aFirstParentUse  = static_cast<const ModelData_Instance&> (aParents.Next());
    const ModelData_Instance& aSecondParentUse = static_cast<const ModelData_Instance&> (aParents.Next());
    const ModelData_SceneGraphElement aFirstInstance =
        ModelData_Model::ElementIterator (aFirstParentUse.Reference()).Next();
    const ModelData_SceneGraphElement aSecondInstance =
        ModelData_Model::ElementIterator (aSecondParentUse.Reference()).Next();
    // The original stays where it was first put.
    EXPECT_TRUE (aFirstInstance == anInstance->Element());
    // Under the second parent there is a different object that has taken over the name.
    EXPECT_FALSE (aSecondInstance == anInstance->Element());
    EXPECT_TRUE (aSecondInstance.Name() == Base_UTF16String ("i"));
}

// A level without a name adds neither text nor a separator: the path stays "A" and then becomes
// "A/P", not "A//P".
TEST (ModelG_BuilderTest, PathsSkipEmptyNames)
{
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    Target anAssembly = aBuilder.CreateAssembly ("A");
    aBuilder.VisitEnterAssembly (anAssembly, true);
    EXPECT_EQ (Utf8 (aBuilder.CurrentPath()), "A");
    Target anInstance = aBuilder.CreateInstance ("");
    aBuilder.VisitEnterInstance (anInstance, true);
    EXPECT_EQ (Utf8 (aBuilder.CurrentPath()), "A");
    Target aPart = aBuilder.CreatePart ("P");
    aBuilder.VisitEnterPart (aPart, true);
    EXPECT_EQ (Utf8 (aBuilder.CurrentPath()), "A/P");
}

TEST (ModelG_BuilderTest, PathsOfDeepStructures)
{
    // the path grows and shrinks with the stack; a message shows its end
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    // Deep enough that rebuilding the whole path at each step, or walking the structure
    // recursively, would show in time or stack.
    const int aDepth = 200000;
    std::vector<Target> aTargets;
    for (int i = 0; i < aDepth; ++i) {
        // Every second level has an empty name, so 100000 names remain in the path.
        aTargets.push_back (aBuilder.CreateAssembly (i % 2 == 0 ? "abc" : ""));
        aBuilder.VisitEnterAssembly (aTargets.back(), true);
    }
    // 100000 names of 3 characters with a separator each, less the one that is not needed at the
    // start: 399999.
    EXPECT_EQ (static_cast<size_t> (aDepth / 2 * 4 - 1), Utf8 (aBuilder.CurrentPath()).size());
    // The bound applies to the kept names and not to the leading ".../". Two names take 7
    // characters, and a third would make 11, which is over 10.
    EXPECT_EQ (".../abc/abc", Utf8 (aBuilder.CurrentPath (10)));
    EXPECT_EQ (".../abc", Utf8 (aBuilder.CurrentPath (3)));
    // Even a bound of 0 keeps the last name, so the result still tells where the builder is.
    EXPECT_EQ (".../abc", Utf8 (aBuilder.CurrentPath (0)));
    // Three levels stay open, named "abc", "" and "abc".
    for (int i = 0; i < aDepth - 3; ++i) {
        aBuilder.VisitLeaveAssembly();
    }
    EXPECT_EQ ("abc/abc", Utf8 (aBuilder.CurrentPath()));
    // The whole path has exactly 7 characters and fits, so it is not marked as shortened; with 6
    // it is.
    EXPECT_EQ ("abc/abc", Utf8 (aBuilder.CurrentPath (7)));
    EXPECT_EQ (".../abc", Utf8 (aBuilder.CurrentPath (6)));

    // a chain of instances, each under the one before: every level is
    // logged with the end of the path, not with all of it
    ModelData_Model aChainModel;
    ModelG_ModelBuilder aChain (aChainModel);
    // Collects the log lines written from here on.
    VeltoTest::LogCapture aLog;
    for (int i = 0; i < 20000; ++i) {
        aChain.VisitEnterInstance (aChain.CreateInstance ("instance"), true);
    }
    // The first instance has no instance above it, which leaves 19999 of the 20000 to be reported.
    EXPECT_EQ (19999u, aLog.Count ("referring to another instance"));
    size_t aLongest = 0;
    for (const std::string& aLine : aLog.Lines()) {
        aLongest = std::max (aLongest, aLine.size());
    }
    // Written out in full, the deepest path would be 20000 names of 8 letters plus separators,
    // about 180000 characters.
    EXPECT_GT (1200u, aLongest);
    // The count stays below 19999 because the upper levels have paths short enough to be logged
    // whole, without the leading dots.
    EXPECT_LT (19000u, aLog.Count ("Instance (.../instance/"));
}

// An instance cannot refer directly to another one, so the builder puts an assembly in between to
// hold the inner instance.
TEST (ModelG_BuilderTest, InstanceUnderInstanceGetsAnAssemblyBetween)
{
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    Target anOuter = aBuilder.CreateInstance ("outer");
    aBuilder.VisitEnterInstance (anOuter, true);
    Target anInner = aBuilder.CreateInstance ("inner");
    aBuilder.VisitEnterInstance (anInner, true);
    const ModelData_SceneGraphElement aReference = static_cast<const ModelData_Instance&> (anOuter->Element()).Reference();
    ASSERT_EQ (aReference.TypeId(), ModelData_Assembly::GetTypeId());
    // The assembly's child is the inner instance itself, not a copy.
    EXPECT_TRUE (ModelData_Model::ElementIterator (aReference).Next() == anInner->Element());
}

TEST (ModelG_BuilderTest, MisuseFailsInsteadOfCorrupting)
{
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    // Nothing has been entered yet, so there is no level to leave.
    EXPECT_THROW (aBuilder.VisitLeave(), Standard_Failure);

    Target aPart = aBuilder.CreatePart ("P");
    aBuilder.VisitEnterPart (aPart, true);
    aBuilder.VisitLeavePart();
    EXPECT_THROW (aBuilder.VisitLeavePart(), Standard_Failure); // one level too many
    // The failed call changed nothing, and the builder can go on being used.
    EXPECT_TRUE (aBuilder.IsAtRoot());

    aBuilder.VisitEnterPart (aPart, true);
    Target anUnder = aBuilder.CreatePart ("under");
    // A part cannot contain another part.
    EXPECT_THROW (aBuilder.VisitEnterPart (anUnder, true), Standard_Failure);

    Target anAssembly = aBuilder.CreateAssembly ("A");
    // Providers of geometry belong to parts. The pointer is empty, but its type selects the
    // overload for B-rep providers, and an assembly is refused there.
    EXPECT_THROW (aBuilder.SetProvider (anAssembly, std::shared_ptr<velto::ModelData_BRepRepresentation::Provider>()),
                  Standard_Failure);
}

// This builder fills an assembly that exists already instead of the roots of a model.
TEST (ModelG_BuilderTest, SGEBuilderHandsOutThePresetFirst)
{
    ModelData_Assembly anExisting ("existing");
    velto::internal::ModelData_AppearanceRepository aRepository;
    velto::internal::ModelG_SGEBuilder aBuilder (anExisting, aRepository);
    // The first assembly asked for is the preset one, and the name "whatever" does not matter for
    // which object is returned.
    Target aFirst = aBuilder.CreateAssembly ("whatever");
    EXPECT_TRUE (aFirst->Element() == anExisting);
    // The preset is handed out once; from then on assemblies are created anew.
    Target aSecond = aBuilder.CreateAssembly ("new");
    EXPECT_FALSE (aSecond->Element() == anExisting);

    aBuilder.VisitEnterAssembly (aFirst, true);
    Target aPart = aBuilder.CreatePart ("p");
    aBuilder.VisitEnterPart (aPart, true);
    aBuilder.VisitLeavePart();
    aBuilder.VisitLeaveAssembly();
    // The part went into the existing assembly. aSecond was created but not entered, so it adds
    // nothing to the count.
    EXPECT_EQ (anExisting.NumberOfInstances(), 1u);
}

} // namespace ModelG_BuilderTest

#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>

namespace ModelG_BuilderTest {

TEST (ModelG_BuilderTest, PolygonalRepresentationsGoToTheCurrentPart)
{
    // Provider that adds no geometry and just counts its runs. The counter is mutable because Feed
    // is const.
    class Counting : public velto::ModelData_PolyRepresentation::Provider
    {
    public:
        void Feed (velto::ModelData_PolyRepresentation&) const override { ++myRuns; }
        mutable int myRuns = 0;
    };
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder (aModel);
    auto aProvider = std::make_shared<Counting>();

    // Outside a part nothing is added and providers go nowhere.
    aBuilder.VisitEnterPolyRepresentation (ModelG_BaseBuilder::CreatePolyRepresentation());
    aBuilder.AddProvider (aProvider);

    Target aPart = aBuilder.CreatePart ("P");
    // Gives the part a representation of its own with this provider. The conversion to the base
    // type settles which kind of provider is meant.
    aBuilder.SetProvider (aPart, std::shared_ptr<velto::ModelData_PolyRepresentation::Provider> (aProvider));
    aBuilder.VisitEnterPart (aPart, true);
    // Opens a second representation in the current part, and AddProvider goes to it until it is
    // left.
    aBuilder.VisitEnterPolyRepresentation (ModelG_BaseBuilder::CreatePolyRepresentation());
    aBuilder.AddProvider (aProvider);
    // The same provider object is added twice and counts twice; it is not filtered out as a
    // duplicate.
    aBuilder.AddProvider (aProvider);
    aBuilder.VisitLeavePolyRepresentation();
    aBuilder.AddProvider (aProvider); // closed: ignored
    aBuilder.VisitLeavePart();

    const ModelData_Part& aBuilt = static_cast<const ModelData_Part&> (aPart->Element());
    // One representation from SetProvider and one entered explicitly. The one entered outside the
    // part is not here.
    EXPECT_EQ (aBuilt.Impl()->Representations().size(), 2u);
    aBuilt.PolyRepresentation (velto::ModelData_RM_FineLOD).Get();
    aBuilt.PolyRepresentation (velto::ModelData_RM_CoarseLOD).Get();
    // One run from SetProvider and two from the opened representation make 3. The calls made
    // outside the part and after closing would have raised this.
    EXPECT_EQ (aProvider->myRuns, 3);
}

} // namespace ModelG_BuilderTest

namespace ModelG_BuilderTest {

// A chain of assemblies with long names, a part at every level: each name
// path the writers get is the end of the names on the way, of about the
// bound's length, ending in the part's own name, so that the paths grow with
// the depth and not with its square; a shallow path is whole.
TEST (ModelG_BuilderTest, WriterPathsOfDeepStructuresAreBounded)
{
    const int         aDepth = 480;
    // With 300 characters in each name, a handful of levels is enough to pass the bound.
    const std::string aLong (300, 'n');
    ModelData_Model   aModel;
    ModelData_Assembly aLevel ((Base_UTF16String ("top")));
    aModel.AddRoot (aLevel);
    for (int i = 1; i < aDepth; ++i) {
        // The part is added before the next assembly, so a depth-first walk meets part1, part2 and
        // so on, and part i lands at index i - 1.
        aLevel.AddInstance (ModelData_Part (Base_UTF16String (("part" + std::to_string (i)).c_str())), Base_UTF16String());
        ModelData_Assembly aNext ((Base_UTF16String ((aLong + std::to_string (i)).c_str())));
        aLevel.AddInstance (aNext, Base_UTF16String());
        // aLevel now refers to the new assembly. It is filled after having been added to its
        // parent, which works because the handle and the parent share one object.
        aLevel = aNext;
    }
    // Names are kept whole, so a path may exceed the bound by about one long name; the 16 leaves
    // room for the dots, the separators and the part's short name.
    const size_t aMost = ModelG_WriterHelper::MaxPathLength + aLong.size() + 16;
    const auto   aCheck = [&] (const TCollection_ExtendedString& thePath, size_t theIndex) {
        const std::string aPath = Utf8 (thePath);
        const std::string anOwn = "part" + std::to_string (theIndex + 1);
        EXPECT_GE (aMost, aPath.size()) << theIndex;
        // The minimum keeps the start position from wrapping around when the path is shorter than
        // the expected ending.
        EXPECT_EQ (anOwn, aPath.substr (aPath.size() - std::min (aPath.size(), anOwn.size()))) << theIndex;
        if (theIndex == 0) {
            EXPECT_EQ ("top/part1", aPath);
        } else if (theIndex > 3) {
            // Indices 1 to 3 lie near the point where shortening sets in and get only the general
            // checks above.
            EXPECT_EQ (".../", aPath.substr (0, 4)) << theIndex;
            // A lower limit as well: cutting down to the bare part name would pass the other
            // checks.
            EXPECT_LT (ModelG_WriterHelper::MaxPathLength / 2, aPath.size()) << theIndex;
        }
    };
    // No part is used twice here, so both modes must give the same 479 entries.
    for (const bool isUnique : { true, false }) {
        ModelG_WriterHelper::NamedPartList aParts;
        ModelG_WriterHelper::AccumulateParts (aModel, velto::internal::ModelData_SceneGraphElementAnyFilter(), aParts, isUnique);
        ASSERT_EQ (static_cast<size_t> (aDepth - 1), aParts.size());
        for (size_t i = 0; i < aParts.size(); ++i) {
            aCheck (aParts[i].second, i);
        }
    }
    ModelG_WriterHelper::PlacedPartList aPlaced;
    // The flattening with placements builds its paths under the same bound, so the same checks
    // apply to it.
    ModelG_WriterHelper::AccumulateParts (aModel, velto::internal::ModelData_SceneGraphElementAnyFilter(), aPlaced);
    ASSERT_EQ (static_cast<size_t> (aDepth - 1), aPlaced.size());
    for (size_t i = 0; i < aPlaced.size(); ++i) {
        aCheck (aPlaced[i].first.second, i);
    }
}

} // namespace ModelG_BuilderTest
