// Ending an import: every pending provider of the scope runs once, unless
// conversion is delayed.

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace ModelG_ReaderHelperTest {

using velto::Base_UTF16String;
using velto::ModelData_Assembly;
using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::ModelData_PolyRepresentation;
using velto::ModelData_PropertyTable;
using velto::internal::Base_ReaderParametersImpl;
using velto::internal::ModelG_ReaderHelper;

// Tallies how often each kind of provider was fed. The fields are atomic because a concurrent
// import may run providers on several threads, and a plain int could then lose increments.
struct Counters
{
    std::atomic<int> myBRep {0};
    std::atomic<int> myPoly {0};
    std::atomic<int> myProps {0};
};

// Feed() is const, so the count goes through a reference to counters owned elsewhere. Those
// counters must outlive each provider bound to them.
class BoxProvider : public ModelData_BRepRepresentation::Provider
{
public:
    explicit BoxProvider (Counters& theCounters) : myCounters (theCounters) {}
    void Feed (ModelData_BRepRepresentation& theRep) const override
    {
        // A real solid is added, so the representation has content once its provider has run.
        theRep.Add (BRepPrimAPI_MakeBox (1., 2., 3.).Solid());
        ++myCounters.myBRep;
    }
    Counters& myCounters;
};

class PolyProvider : public ModelData_PolyRepresentation::Provider
{
public:
    explicit PolyProvider (Counters& theCounters) : myCounters (theCounters) {}
    // Counts the call and leaves the representation empty, so having been loaded cannot be told
    // from the triangulation itself.
    void Feed (ModelData_PolyRepresentation&) const override { ++myCounters.myPoly; }
    Counters& myCounters;
};

class PropertyProvider : public ModelData_PropertyTable::Provider
{
public:
    explicit PropertyProvider (Counters& theCounters) : myCounters (theCounters) {}
    void Feed (ModelData_PropertyTable& theTable) const override
    {
        theTable.Add (Base_UTF16String ("fed"), 1);
        ++myCounters.myProps;
    }
    Counters& myCounters;
};

//! root -> 2 x sub -> 3 x the same part, plus a second part under the root.
//! Every part has a pending B-rep and polygonal representation; the root,
//! the sub-assembly and the parts have pending property tables.
struct ImportedModel
{
    // Builds the graph with everything still pending: two B-rep providers, two polygonal ones and
    // four property ones. The tests take their expected counts from these numbers.
    ImportedModel()
    {
        myRoot = ModelData_Assembly (Base_UTF16String ("root"));
        mySub  = ModelData_Assembly (Base_UTF16String ("sub"));
        // Both parts get the same name, so the tests tell them apart by index: myParts[0] is the
        // shared one and myParts[1] hangs directly under the root.
        for (int i = 0; i < 2; ++i) {
            ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
            aBRep.AddProvider (std::make_shared<BoxProvider> (myCounters));
            ModelData_PolyRepresentation aPoly ((ModelData_BaseObject::initialized()));
            aPoly.AddProvider (std::make_shared<PolyProvider> (myCounters));
            myParts.emplace_back (aBRep, aPoly, Base_UTF16String ("part"));
        }
        // Three instances here, times the two instances of the sub-assembly below, give six
        // occurrences of myParts[0], all referring to one part with one set of providers.
        for (int i = 0; i < 3; ++i) {
            mySub.AddInstance (myParts[0], Base_UTF16String());
        }
        myRoot.AddInstance (mySub, Base_UTF16String());
        myRoot.AddInstance (mySub, Base_UTF16String());
        myRoot.AddInstance (myParts[1], Base_UTF16String());
        // The loop variable is a copy, yet the table reaches the original because copies refer to
        // the same underlying object. The scope test relies on this when it finds the root's
        // pending table through myRoot.
        for (velto::ModelData_SceneGraphElement anElement : { velto::ModelData_SceneGraphElement (myRoot),
                                                              velto::ModelData_SceneGraphElement (mySub),
                                                              velto::ModelData_SceneGraphElement (myParts[0]),
                                                              velto::ModelData_SceneGraphElement (myParts[1]) }) {
            ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
            aTable.AddProvider (std::make_shared<PropertyProvider> (myCounters));
            anElement.AddProperties (aTable);
        }
        myModel.AddRoot (myRoot);
    }

    // Judges by the absence of pending providers, not by content. True means all three kinds are
    // done, while false means just that at least one is still pending.
    static bool IsLoaded (const ModelData_Part& thePart)
    {
        return !thePart.BRepRepresentation().Impl()->HasProviders()
            && !thePart.PolyRepresentation (velto::ModelData_RM_Any).Impl()->HasProviders()
            && !thePart.Properties().Impl()->HasProviders();
    }

    // Declared first so that it is destroyed last, after the model objects whose providers refer
    // to it. The atomics also make the struct non-copyable, so no copy can end up with providers
    // bound to another object's counters.
    Counters                    myCounters;
    ModelData_Model             myModel;
    ModelData_Assembly          myRoot;
    ModelData_Assembly          mySub;
    std::vector<ModelData_Part> myParts;
};

TEST (ModelG_ReaderHelperTest, DelayedConversionRunsNothing)
{
    ImportedModel anImport;
    Base_ReaderParametersImpl aParameters;
    aParameters.myDelayedConversion = true;
    ModelG_ReaderHelper::FinalizeImport (anImport.myModel, aParameters, velto::Base_ProgressStatus());
    // The zero counts show that no provider ran at all; the IsLoaded() check alone would also hold
    // with a single one left pending.
    EXPECT_EQ (anImport.myCounters.myBRep, 0);
    EXPECT_EQ (anImport.myCounters.myPoly, 0);
    EXPECT_EQ (anImport.myCounters.myProps, 0);
    EXPECT_FALSE (ImportedModel::IsLoaded (anImport.myParts[0]));
}

TEST (ModelG_ReaderHelperTest, EveryProviderRunsOnceSequentialOrParallel)
{
    for (const bool isConcurrent : { false, true }) {
        // Each pass needs a fresh import, since finalizing uses up the providers and a second run
        // on the same model would have nothing to feed.
        ImportedModel anImport;
        Base_ReaderParametersImpl aParameters;
        aParameters.myDelayedConversion = false;
        aParameters.myConcurrency       = isConcurrent;
        ModelG_ReaderHelper::FinalizeImport (anImport.myModel, aParameters, velto::Base_ProgressStatus());
        // The shared part is loaded once although it occurs six times.
        EXPECT_EQ (anImport.myCounters.myBRep, 2) << isConcurrent;
        EXPECT_EQ (anImport.myCounters.myPoly, 2) << isConcurrent;
        // One table each for the root, the sub-assembly and the two parts. The streamed flag shows
        // in a failure message which pass it came from.
        EXPECT_EQ (anImport.myCounters.myProps, 4) << isConcurrent;
        EXPECT_TRUE (ImportedModel::IsLoaded (anImport.myParts[0]));
        EXPECT_TRUE (ImportedModel::IsLoaded (anImport.myParts[1]));
        EXPECT_EQ (anImport.myRoot.Properties().Impl()->HasProviders(), false);
    }
}

TEST (ModelG_ReaderHelperTest, ElementScopeLoadsOnlyWhatIsBelowIt)
{
    ImportedModel anImport;
    Base_ReaderParametersImpl aParameters;
    aParameters.myDelayedConversion = false;
    // With the sub-assembly as scope, the traversal goes downwards and reaches just the shared
    // part. The second part and the root's own table lie outside it and must stay pending.
    ModelG_ReaderHelper::FinalizeImport (anImport.mySub, aParameters, velto::Base_ProgressStatus());
    EXPECT_TRUE (ImportedModel::IsLoaded (anImport.myParts[0]));
    EXPECT_FALSE (ImportedModel::IsLoaded (anImport.myParts[1]));
    EXPECT_TRUE (anImport.myRoot.Properties().Impl()->HasProviders());
    EXPECT_EQ (anImport.myCounters.myProps, 2); // the sub-assembly's and the shared part's

    // A null scope is not an error.
    ModelG_ReaderHelper::FinalizeImport (velto::ModelData_SceneGraphElement(), aParameters, velto::Base_ProgressStatus());
}

} // namespace ModelG_ReaderHelperTest
