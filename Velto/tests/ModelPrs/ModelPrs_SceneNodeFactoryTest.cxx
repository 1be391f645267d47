// The scene node factory: tree shapes on small hand-made models, and on a
// real STEP assembly the sharing of one geometry per part and a tree that
// does not depend on the number of threads.

#include <ModelPrs_BRepRepGeometry.hxx>
#include <ModelPrs_GeometryImpl.hxx>
#include <ModelPrs_SceneNodeFactory.hxx>
#include <ModelPrs_SceneNodeImpl.hxx>
#include <ModelPrs_SceneNodeVisitor.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Solid.hxx>
#include <STEP_Reader.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Trsf.hxx>

#include <VeltoTest.hxx>

#include <tbb/global_control.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <unordered_set>

using namespace velto;
using namespace velto::internal;

namespace {

// The part holds a B-rep and no polygonal representation. Each call builds a new shape and a new
// part, so a test that wants sharing has to add one returned part twice, not call this twice.
ModelData_Part FactoryTestBoxPart (const char* theName)
{
    const ModelData_BRepRepresentation aRep (BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    return ModelData_Part (aRep, Base_UTF16String (theName));
}

ModelData_Transformation FactoryTestShift (double theX)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, 0., 0.));
    return ModelData_Transformation (aTrsf);
}

// The selector passed here lets B-rep representations through, which the default parameters do
// not. Without decomposition a representation becomes one node with one geometry; with it, the
// representation node gets a child for each body.
ModelPrs_SceneNodeFactory FactoryTestBRepFactory (bool theDecomposition = false)
{
    return ModelPrs_SceneNodeFactory (ModelPrs_SceneNodeFactoryParameters (
        std::make_shared<ModelData_RepresentationMaskSelector> (1), theDecomposition, ModelAlgo_BRepMesherParameters()));
}

// Reads the child list straight from the implementation, so marked children would be listed too.
// The node must not be null and has to outlive the use of the returned reference.
const ModelPrs_SceneNodeImpl::ChildList& FactoryTestChildren (const ModelPrs_SceneNode& theNode)
{
    return theNode.NodeImpl()->Children();
}

//! The tree as text: structure, placements and geometries, each geometry
//! named by the order in which its representation is first met.
class FactoryTestPrinter : public ModelPrs_SceneNodeVisitor
{
public:
    // Writes one opening bracket with the node's attributes in the fixed order t, a, g; VisitLeave
    // closes it after the children. A node without appearance, shifted by 10 along X and holding
    // the first geometry met, prints as "(t10,0,0g0)" when it has no children.
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        myText << "(";
        const gp_XYZ aShift = static_cast<const gp_Trsf&> (theNode.Transformation()).TranslationPart();
        // Only the translation is written, but any transformation other than identity gets the
        // mark: a pure rotation about the origin prints as "t0,0,0".
        if (!theNode.Transformation().IsIdentity()) {
            myText << "t" << aShift.X() << "," << aShift.Y() << "," << aShift.Z();
        }
        // Only the presence of an appearance is recorded, so two trees that differ just in a
        // colour print the same text.
        if (!theNode.Appearance().IsNull()) {
            myText << "a";
        }
        const ModelPrs_Geometry aGeometry = theNode.Geometry();
        if (!aGeometry.IsNull()) {
            const void* aKey = aGeometry.Impl();
            // The size is taken before the insertion and emplace leaves a known key alone, so the
            // first geometry gets 0, the second 1, and a repeat of the first gets 0 again.
            // Addresses can change from one run to the next; these numbers depend only on the
            // order of the walk, which makes the texts comparable.
            const auto anInserted = myIds.emplace (aKey, myIds.size());
            myText << "g" << anInserted.first->second;
            // Counts nodes that carry a geometry, including repeats, while myIds counts distinct
            // geometries.
            ++myGeometryNodes;
        }
        return true;
    }

    void VisitLeave (const ModelPrs_SceneNode&) override { myText << ")"; }

    std::ostringstream          myText;
    std::map<const void*, size_t> myIds;
    size_t                      myGeometryNodes = 0;
};

}

TEST (ModelPrs_SceneNodeFactoryTest, RootsOfAModel)
{
    const ModelPrs_SceneNodeFactory aFactory = FactoryTestBRepFactory();
    // A model without roots gives a null node, not an empty one, so a caller has to test the
    // result before using its implementation.
    EXPECT_TRUE (aFactory.Create (ModelData_Model (Base_UTF16String ("empty"))).IsNull());

    ModelData_Model aModel (Base_UTF16String ("one"));
    ModelData_Assembly anAssembly (Base_UTF16String ("top"));
    aModel.AddRoot (anAssembly);
    const ModelPrs_SceneNode aOne = aFactory.Create (aModel);
    ASSERT_FALSE (aOne.IsNull());
    EXPECT_TRUE (FactoryTestChildren (aOne).empty()); // the root's own node, no extra level

    const ModelData_Part aPart = FactoryTestBoxPart ("box");
    aModel.AddRoot (aPart);
    // With two roots a common node appears above them, and its children follow the order in which
    // the roots were added. The same factory object serves both calls.
    const ModelPrs_SceneNode aTwo = aFactory.Create (aModel);
    ASSERT_EQ (FactoryTestChildren (aTwo).size(), 2u);
    EXPECT_TRUE (FactoryTestChildren (FactoryTestChildren (aTwo)[0]).empty()); // the assembly first
    EXPECT_EQ (FactoryTestChildren (FactoryTestChildren (aTwo)[1]).size(), 1u); // the part with its representation
}

TEST (ModelPrs_SceneNodeFactoryTest, OccurrencesShareOneGeometry)
{
    const ModelData_Part aPart = FactoryTestBoxPart ("box");
    ModelData_Assembly anAssembly (Base_UTF16String ("top"));
    // The same part object is placed twice, which is what allows the geometry to be shared.
    anAssembly.AddInstance (aPart, FactoryTestShift (10.), Base_UTF16String ("moved"));
    anAssembly.AddInstance (aPart, ModelData_Transformation(), Base_UTF16String ("in place"));

    const ModelPrs_SceneNode aTop = FactoryTestBRepFactory().Create (anAssembly);
    ASSERT_EQ (FactoryTestChildren (aTop).size(), 2u);
    const ModelPrs_SceneNode aMoved = FactoryTestChildren (aTop)[0];
    const ModelPrs_SceneNode anInPlace = FactoryTestChildren (aTop)[1];
    EXPECT_FALSE (aMoved.Transformation().IsIdentity());
    EXPECT_TRUE (anInPlace.Transformation().IsIdentity()); // an identity sets nothing

    // Two levels down from the instance: its child is the part's node, and the child of that is
    // the representation's node, which holds the geometry.
    const ModelPrs_SceneNode aRep1 = FactoryTestChildren (FactoryTestChildren (aMoved)[0])[0];
    const ModelPrs_SceneNode aRep2 = FactoryTestChildren (FactoryTestChildren (anInPlace)[0])[0];
    EXPECT_FALSE (aRep1.Geometry().IsNull());
    EXPECT_EQ (aRep1.Geometry(), aRep2.Geometry());
    // The nodes themselves cannot be shared, because a node has a single parent and adding it
    // elsewhere would move it.
    EXPECT_NE (aRep1, aRep2);

    // The default parameters show polygonal representations only: a B-rep-only part shows nothing.
    const ModelPrs_SceneNode aDefault = ModelPrs_SceneNodeFactory().Create (aPart);
    EXPECT_TRUE (FactoryTestChildren (aDefault).empty());
}

TEST (ModelPrs_SceneNodeFactoryTest, DecompositionGivesOneNodePerBody)
{
    const ModelData_Solid aSolid1 (BRepPrimAPI_MakeBox (1., 1., 1.).Solid());
    const ModelData_Solid aSolid2 (BRepPrimAPI_MakeBox (gp_Pnt (5., 0., 0.), 1., 1., 1.).Solid());
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    aRep.Add (ModelData_Body::Create (aSolid1));
    aRep.Add (ModelData_Body::Create (aSolid2));
    // Only the second body is coloured. The expectations on children 0 and 1 therefore check that
    // the nodes keep the order of the bodies as well as that the colour lands on the right one.
    aRep.SetAppearance (aRep.Get().Element (1), ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)));

    const ModelPrs_SceneNode aNode = FactoryTestBRepFactory (true).Create (ModelData_Part (aRep, Base_UTF16String ("two")));
    const ModelPrs_SceneNode aRepNode = FactoryTestChildren (aNode)[0];
    // With decomposition the geometry sits on the body nodes, and the representation's node only
    // groups them.
    EXPECT_TRUE (aRepNode.Geometry().IsNull());
    ASSERT_EQ (FactoryTestChildren (aRepNode).size(), 2u);
    EXPECT_TRUE (FactoryTestChildren (aRepNode)[0].Appearance().IsNull());
    EXPECT_FALSE (FactoryTestChildren (aRepNode)[1].Appearance().IsNull());
}

TEST (ModelPrs_SceneNodeFactoryTest, CancelledSerialRunBuildsStructureOnly)
{
    const std::shared_ptr<Base_Settings>& aSettings = Base_Settings::Default();
    // Base_Settings::Default() is shared by the other tests of the process, so the old value is
    // kept and put back right after Create. That comes before the first ASSERT, which leaves the
    // function on failure and would otherwise leave serial mode switched on.
    const bool aConcurrent = aSettings->BoolValue (Base_Settings::Common_ConcurrentMode, true);
    aSettings->SetValue (Base_Settings::Common_ConcurrentMode, false);

    ModelData_Assembly anAssembly (Base_UTF16String ("top"));
    anAssembly.AddInstance (FactoryTestBoxPart ("a"), ModelData_Transformation(), Base_UTF16String ("1"));
    anAssembly.AddInstance (FactoryTestBoxPart ("b"), ModelData_Transformation(), Base_UTF16String ("2"));
    ModelPrs_SceneNodeFactory aFactory = FactoryTestBRepFactory();
    Base_ProgressStatus aStatus;
    // Cancelled before Create starts, so the outcome does not depend on timing.
    aStatus.Cancel();
    aFactory.Parameters().SetProgressStatus (aStatus);
    const ModelPrs_SceneNode aTop = aFactory.Create (anAssembly);
    aSettings->SetValue (Base_Settings::Common_ConcurrentMode, aConcurrent);

    ASSERT_EQ (FactoryTestChildren (aTop).size(), 2u);
    for (const ModelPrs_SceneNode& anInstance : FactoryTestChildren (aTop)) {
        ASSERT_EQ (FactoryTestChildren (anInstance).size(), 1u);
        // The instance and part nodes are there, but the part has no representation node below it.
        EXPECT_TRUE (FactoryTestChildren (FactoryTestChildren (anInstance)[0]).empty());
    }
}

TEST (ModelPrs_SceneNodeFactoryTest, StepAssemblySharesGeometryAndIsStableAcrossThreads)
{
    STEP_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (VeltoTest::DataPath ("step/as1-oc-214-mat.stp").c_str())));
    ModelData_Model aModel (Base_UTF16String ("as1"));
    ASSERT_TRUE (aReader.Transfer (aModel));

    // Distinct parts and part occurrences of the model.
    struct PartCounter : public ModelData_Model::VoidElementVisitor
    {
        void operator() (const ModelData_Part& thePart) override
        {
            // Keyed by the implementation, so handles to one part count once: a part placed twice
            // adds 1 to myParts and 2 to myOccurrences.
            myParts.insert (thePart.Impl());
            ++myOccurrences;
        }
        std::unordered_set<const void*> myParts;
        size_t                          myOccurrences = 0;
    } aCounter;
    aModel.Accept (aCounter);
    // If no part were repeated, a factory making a new geometry for each occurrence would pass the
    // counts below as well.
    ASSERT_GT (aCounter.myOccurrences, aCounter.myParts.size()); // the assembly repeats parts

    const ModelPrs_SceneNodeFactory aFactory = FactoryTestBRepFactory();
    std::string aReference;
    for (const int aThreads : { 1, 8 }) {
        // The limit holds while aLimit lives, that is for one pass of the outer loop. It is an
        // upper bound: 8 allows up to eight threads but does not promise them.
        const tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, aThreads);
        // Repeated because an order that depends on thread timing may show up only now and then;
        // 40 trees are built in all.
        for (int aRun = 0; aRun < 20; ++aRun) {
            FactoryTestPrinter aPrinter;
            aFactory.Create (aModel).Accept (aPrinter);
            // The first run, limited to one thread, supplies the reference, and the counts are
            // checked only there. Later runs need no recount, as equal text means the same
            // geometry numbers on the same nodes.
            if (aReference.empty()) {
                aReference = aPrinter.myText.str();
                EXPECT_EQ (aPrinter.myIds.size(), aCounter.myParts.size());
                EXPECT_EQ (aPrinter.myGeometryNodes, aCounter.myOccurrences);
            }
            ASSERT_EQ (aPrinter.myText.str(), aReference) << aThreads << " threads, run " << aRun;
        }
    }
}
