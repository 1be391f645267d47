// Parts, assemblies, instances, their attributes and visiting.

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_AssemblyImpl.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_InstanceImpl.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationNameSelector.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_Transformation.hxx>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ModelData_SceneGraphTest {

using velto::Base_UTF16String;
using velto::ModelData_Appearance;
using velto::ModelData_Assembly;
using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_Instance;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::ModelData_PolyRepresentation;
using velto::ModelData_SceneGraphElement;
using velto::ModelData_Transformation;

// ToUTF8 gives a temporary that owns the bytes behind Data(). They are copied into the returned
// string before that temporary goes away at the end of the statement.
std::string Utf8 (const Base_UTF16String& theText)
{
    return theText.ToUTF8().Data();
}

//! Writes the walk as text: "A{ I{ P } }" style.
class Tracer : public ModelData_Model::ElementVisitor
{
public:
    explicit Tracer (bool theEnterAssemblies = true) : myEnterAssemblies (theEnterAssemblies) {}

    void operator() (const ModelData_Part& thePart) override { myText += "P:" + Utf8 (thePart.Name()) + " "; }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        myText += "A:" + Utf8 (theAssembly.Name()) + "{ ";
        // The result decides whether the children are visited. VisitLeave is called even after
        // false, so the closing brace is written and a walk that stays out reads "A:root{ } ".
        return myEnterAssemblies;
    }
    void VisitLeave (const ModelData_Assembly&) override { myText += "} "; }
    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        myText += "I:" + Utf8 (theInstance.Name()) + "{ ";
        return true;
    }
    void VisitLeave (const ModelData_Instance&) override { myText += "} "; }

    bool        myEnterAssemblies;
    std::string myText;
};

TEST (ModelData_SceneGraphTest, VisitingIsDepthFirstOncePerPath)
{
    ModelData_Part     aPart ("p");
    ModelData_Assembly aRoot ("root");
    aRoot.AddInstance (aPart, Base_UTF16String ("i1"));
    // Both instances refer to the same part, so the part is met twice, once along each path.
    aRoot.AddInstance (aPart, Base_UTF16String ("i2"));

    Tracer aTracer;
    aRoot.Accept (aTracer);
    EXPECT_EQ (aTracer.myText, "A:root{ I:i1{ P:p } I:i2{ P:p } } ");

    // Refusing the root assembly leaves out everything below it, the instances included.
    Tracer aShallow (false);
    aRoot.Accept (aShallow);
    EXPECT_EQ (aShallow.myText, "A:root{ } ");
}

//! Counts what a walk meets and how deep it goes.
class DepthCounter : public ModelData_Model::ElementVisitor
{
public:
    void operator() (const ModelData_Part&) override { ++myParts; }
    bool VisitEnter (const ModelData_Assembly&) override { return Enter(); }
    void VisitLeave (const ModelData_Assembly&) override { --myDepth; }
    bool VisitEnter (const ModelData_Instance&) override { return Enter(); }
    void VisitLeave (const ModelData_Instance&) override { --myDepth; }

    bool Enter()
    {
        // The depth is raised before it is compared, so the element just entered counts: the root
        // gives 1, its instance 2.
        myMaxDepth = std::max (myMaxDepth, ++myDepth);
        return true;
    }

    // myDepth goes up on enter and down on leave, so it is back at 0 after a walk in which each
    // enter had its leave.
    size_t myParts = 0, myDepth = 0, myMaxDepth = 0;
};

TEST (ModelData_SceneGraphTest, VisitsAnyDepthAFileCanHold)
{
    // a reader lets through what the bytes of a file hold: a chain of a
    // million assemblies, each the only child of the one above, visited
    // and released without the call stack growing with it
    const size_t       aDepth = 1000000;
    ModelData_Part     aPart ("p");
    ModelData_Assembly aRoot ("root");
    {
        // Copying the handle shares the assembly, so what is added to aBottom in the first turn
        // lands in aRoot.
        ModelData_Assembly aBottom = aRoot;
        for (size_t i = 0; i < aDepth; ++i) {
            ModelData_Assembly aNext ((ModelData_BaseObject::initialized()));
            aBottom.AddInstance (aNext, Base_UTF16String());
            // Moves one level down. The new assembly is already held by its parent's instance, so
            // giving up the handle to the parent loses nothing.
            aBottom = aNext;
        }
        aBottom.AddInstance (aPart, Base_UTF16String ("i"));
    }
    DepthCounter aCounter;
    aRoot.Accept (aCounter);
    EXPECT_EQ (1u, aCounter.myParts);
    // The root gives 1, each level adds 2 and the last instance 1, which makes 2000002. The part
    // is not entered and adds no depth.
    EXPECT_EQ (2 * aDepth + 2, aCounter.myMaxDepth); // the root, an instance and an assembly per level, the last instance
    EXPECT_EQ (0u, aCounter.myDepth);

    ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    DepthCounter aModelCounter;
    aModel.Accept (aModelCounter);
    EXPECT_EQ (1u, aModelCounter.myParts);
    // Once this handle is let go, the model is the last owner of the chain. Clear below then
    // releases all levels at once, which must not recurse any more than the visit does.
    aRoot = ModelData_Assembly();
    aModel.Clear();
}

TEST (ModelData_SceneGraphTest, AddInstanceKeepsInstancesAndWrapsOthers)
{
    ModelData_Part     aPart ("p");
    ModelData_Instance anInstance (aPart, Base_UTF16String ("mine"));
    // A null assembly answers 0, and the first AddInstance creates the assembly behind the handle.
    ModelData_Assembly anAssembly;
    EXPECT_EQ (anAssembly.NumberOfInstances(), 0u);

    // What is passed in is already an instance, so it is stored itself and keeps its own name; the
    // name argument has no effect.
    const ModelData_Instance& aKept = anAssembly.AddInstance (anInstance, Base_UTF16String ("ignored"));
    EXPECT_TRUE (aKept == anInstance);
    EXPECT_TRUE (aKept.Name() == Base_UTF16String ("mine"));

    // A part is no instance, so a new one is made around it with the given name.
    const ModelData_Instance& aMade = anAssembly.AddInstance (aPart, Base_UTF16String ("made"));
    EXPECT_TRUE (aMade.Name() == Base_UTF16String ("made"));
    EXPECT_TRUE (aMade.Reference() == aPart);
    EXPECT_EQ (anAssembly.NumberOfInstances(), 2u);
}

TEST (ModelData_SceneGraphTest, ReferenceOfAnInstanceIsTakenOneLevel)
{
    ModelData_Part     aPart ("p");
    ModelData_Instance anInner (aPart, Base_UTF16String ("inner"));
    ModelData_Instance anOuter;
    // An instance is never kept as the reference here: what it refers to is stored instead, so the
    // outer one leads straight to the part.
    anOuter.SetReference (anInner);
    EXPECT_TRUE (anOuter.Reference() == aPart);
    // A null element is accepted and clears the reference.
    anOuter.SetReference (ModelData_SceneGraphElement());
    EXPECT_TRUE (anOuter.Reference().IsNull());
}

TEST (ModelData_SceneGraphTest, TransformationRules)
{
    ModelData_Part     aPart ("p");
    ModelData_Instance aPlain (aPart, Base_UTF16String());
    EXPECT_FALSE (aPlain.HasTransformation());
    // Reading a missing transformation stores an identity in the instance. That is why
    // HasTransformation is false before this line and true after it; the order of these checks
    // matters.
    const gp_Trsf& anIdentity = aPlain.Transformation();
    EXPECT_EQ (anIdentity.Form(), gp_Identity);
    EXPECT_TRUE (aPlain.HasTransformation());

    // An identity that was given explicitly counts as a transformation, although it moves nothing.
    ModelData_Instance aWithIdentity (aPart, ModelData_Transformation(), Base_UTF16String());
    EXPECT_TRUE (aWithIdentity.HasTransformation());

    // A null instance has nowhere to store an identity, so the read throws, while the plain
    // question below answers false.
    EXPECT_THROW (ModelData_Instance().Transformation(), Standard_Failure);
    EXPECT_FALSE (ModelData_Instance().HasTransformation());
}

TEST (ModelData_SceneGraphTest, IdentityStoredOnceUnderConcurrentReaders)
{
    for (int aRound = 0; aRound < 50; ++aRound) {
        ModelData_Instance anInstance ((ModelData_BaseObject::initialized()));
        std::vector<const void*> aSeen (8, nullptr);
        std::vector<std::thread> aThreads;
        for (int t = 0; t < 8; ++t) {
            // The address is recorded, not the value. If two threads each stored an identity of
            // their own, the values would be equal but the addresses would differ.
            aThreads.emplace_back ([&anInstance, &aSeen, t] { aSeen[t] = &anInstance.Transformation(); });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        for (const void* aPtr : aSeen) {
            EXPECT_EQ (aPtr, aSeen[0]);
        }
    }
}

TEST (ModelData_SceneGraphTest, LevelOfDetailSelection)
{
    // All four representations are empty, so the checks below can tell them apart just by which
    // object the handle refers to.
    ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
    ModelData_PolyRepresentation aFine ((ModelData_BaseObject::initialized()));
    ModelData_PolyRepresentation aMedium ((ModelData_BaseObject::initialized()));
    ModelData_PolyRepresentation aCoarse ((ModelData_BaseObject::initialized()));
    ModelData_Part aThree (aBRep, aFine, aMedium, aCoarse, Base_UTF16String ("three"));

    EXPECT_TRUE (aThree.PolyRepresentation (velto::ModelData_RM_FineLOD) == aFine);
    EXPECT_TRUE (aThree.PolyRepresentation (velto::ModelData_RM_MediumLOD) == aMedium);
    EXPECT_TRUE (aThree.PolyRepresentation (velto::ModelData_RM_CoarseLOD) == aCoarse);
    // The B-rep bit matches no polygonal representation, so the answer is null and not the finest
    // one.
    EXPECT_TRUE (aThree.PolyRepresentation (velto::ModelData_RM_BRep).IsNull());
    EXPECT_TRUE (aThree.BRepRepresentation() == aBRep);

    ModelData_Part aTwo (aBRep, aFine, aMedium, Base_UTF16String ("two"));
    EXPECT_TRUE (aTwo.PolyRepresentation (velto::ModelData_RM_MediumLOD) == aMedium);
    // With two levels stored there is no third, and the coarse request falls back to the coarsest
    // one present.
    EXPECT_TRUE (aTwo.PolyRepresentation (velto::ModelData_RM_CoarseLOD) == aMedium);

    // A selector of exactly the B-rep bit picks the B-rep; any other mask a
    // polygonal representation, never the B-rep.
    const auto anAny = std::make_shared<velto::ModelData_RepresentationMaskSelector> (velto::ModelData_RM_Any);
    // The mask covers all representations, and the finest polygonal one is returned.
    EXPECT_TRUE (aThree.Impl()->Representation (anAny) == aFine);
    const auto aBRepOnly = std::make_shared<velto::ModelData_RepresentationMaskSelector> (velto::ModelData_RM_BRep);
    EXPECT_TRUE (aThree.Impl()->Representation (aBRepOnly) == aBRep);

    // Named after the part was built. The part shares the representation, so the name selector
    // finds it all the same.
    aCoarse.SetName ("coarse");
    const auto aByName = std::make_shared<velto::ModelData_RepresentationNameSelector> (Base_UTF16String ("coarse"));
    EXPECT_TRUE (aThree.Impl()->Representation (aByName) == aCoarse);
    // Leaves the B-rep, the fine and the medium one. The coarse request now falls back to the
    // medium one, as in the part with two levels.
    aThree.Impl()->RemoveRepresentation (aByName);
    EXPECT_TRUE (aThree.PolyRepresentation (velto::ModelData_RM_CoarseLOD) == aMedium);
    aThree.Impl()->RemoveRepresentation (aByName); // finds nothing: no change
    EXPECT_EQ (aThree.Impl()->Representations().size(), 3u);
}

TEST (ModelData_SceneGraphTest, SelectorEquality)
{
    const velto::ModelData_RepresentationMaskSelector aPoly (velto::ModelData_RM_Poly);
    const velto::ModelData_RepresentationMaskSelector a112 (112);
    const velto::ModelData_RepresentationNameSelector aName (Base_UTF16String ("x"));
    // Mask selectors are equal when their masks are, so this also pins the value of
    // ModelData_RM_Poly to 112.
    EXPECT_TRUE (aPoly.IsEqual (a112));
    // Selectors of different types are unequal, and the answer must be the same from either side.
    EXPECT_FALSE (aPoly.IsEqual (aName));
    EXPECT_FALSE (aName.IsEqual (aPoly));
    EXPECT_TRUE (aName.IsEqual (velto::ModelData_RepresentationNameSelector (Base_UTF16String ("x"))));
}

TEST (ModelData_SceneGraphTest, PropertiesAreSharedAndMerged)
{
    ModelData_Part aPart ("p");
    // Adding a null table is ignored and does not give the part an empty one.
    aPart.AddProperties (velto::ModelData_PropertyTable());
    EXPECT_TRUE (aPart.Properties().IsNull());

    velto::ModelData_PropertyTable aTable;
    aTable.Add ("a", 1);
    // The part has no table yet, so it takes this one over by sharing and not by copying.
    aPart.AddProperties (aTable);
    aTable.Add ("b", 2); // the caller's table is the element's table
    EXPECT_EQ (aPart.Properties().Size(), 2u);

    velto::ModelData_PropertyTable anOther;
    anOther.Add ("c", 3);
    // Now the part has a table, so "c" is merged into it. That table is also aTable, which
    // therefore grows to a, b and c.
    aPart.AddProperties (anOther);
    EXPECT_EQ (aTable.Size(), 3u);
}

TEST (ModelData_SceneGraphTest, ShallowCopySharesDatumsNotLists)
{
    ModelData_Part     aPart ("p");
    ModelData_Instance anInstance (aPart, ModelData_Transformation (gp_Trsf()), Base_UTF16String ("name"));
    // The copy comes back as a general element. The downcast is unchecked and holds because the
    // source is an instance.
    const ModelData_Instance aCopy =
        static_cast<const ModelData_Instance&> (static_cast<const ModelData_SceneGraphElement&> (anInstance.Impl()->ShallowCopy()));
    EXPECT_FALSE (aCopy == anInstance);
    EXPECT_TRUE (aCopy.Reference() == aPart);

    // SetName writes into the datum that both instances share, so the copy is renamed as well.
    anInstance.SetName ("renamed"); // the name datum is shared
    EXPECT_TRUE (aCopy.Name() == Base_UTF16String ("renamed"));

    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (1., 0., 0.));
    anInstance.SetTransformation (ModelData_Transformation (aMove)); // the transformation is not
    // SetTransformation gave the original another datum and left the copy's list alone, so the
    // copy still has the identity and its X is 0, not 1.
    EXPECT_EQ (static_cast<const gp_Trsf&> (aCopy.Transformation()).TranslationPart().X(), 0.);
}

//! Fills an assembly with instances of parts; counts its runs.
class AssemblyProvider : public velto::internal::ModelData_SceneGraphElementImpl::Provider
{
public:
    explicit AssemblyProvider (int theParts, bool theFail = false) : myParts (theParts), myFail (theFail) {}

    void Feed (ModelData_SceneGraphElement& theElement) const override
    {
        ++myRuns;
        // Unchecked, so this provider must be set on assemblies alone.
        ModelData_Assembly& anAssembly = static_cast<ModelData_Assembly&> (theElement);
        for (int i = 0; i < myParts; ++i) {
            anAssembly.AddInstance (ModelData_Part (Base_UTF16String ("fed")), Base_UTF16String());
            // Throws right after the first child is added, so the element is half filled at that
            // moment. This needs at least one part, as with 0 the loop body does not run.
            if (myFail && i == 0) {
                throw std::runtime_error ("cannot read the rest");
            }
        }
        anAssembly.SetName ("fed assembly");
        // A provider may visit its own element: it is not fed again.
        Tracer aTracer;
        anAssembly.Accept (aTracer);
    }

    int                      myParts;
    bool                     myFail;
    mutable std::atomic<int> myRuns {0};
};

TEST (ModelData_SceneGraphTest, ElementProviderFeedsOnFirstVisitOnly)
{
    ModelData_Assembly anAssembly ((ModelData_BaseObject::initialized()));
    auto aProvider = std::make_shared<AssemblyProvider> (2);
    anAssembly.Impl()->SetProvider (aProvider);
    EXPECT_TRUE (anAssembly.Impl()->HasProvider());
    // Asking for the number of instances does not run the provider; visiting does.
    EXPECT_EQ (anAssembly.NumberOfInstances(), 0u);

    Tracer aTracer;
    anAssembly.Accept (aTracer);
    anAssembly.Accept (aTracer);
    EXPECT_EQ (aProvider->myRuns, 1);
    EXPECT_EQ (anAssembly.NumberOfInstances(), 2u);
    // After feeding, the provider is removed from the element altogether, so the second visit
    // above had nothing to run.
    EXPECT_FALSE (anAssembly.Impl()->HasProviderDatum());
}

TEST (ModelData_SceneGraphTest, ElementWithChildrenIsNotFed)
{
    ModelData_Assembly anAssembly ("a");
    // Feeding is meant for an element without children, so this one child is enough to keep the
    // provider from running on the visit below.
    anAssembly.AddInstance (ModelData_Part (Base_UTF16String ("p")), Base_UTF16String());
    auto aProvider = std::make_shared<AssemblyProvider> (2);
    anAssembly.Impl()->SetProvider (aProvider);
    Tracer aTracer;
    anAssembly.Accept (aTracer);
    EXPECT_EQ (aProvider->myRuns, 0);
}

TEST (ModelData_SceneGraphTest, FailingElementProviderLeavesTheElementAsItWas)
{
    ModelData_Assembly anAssembly ("before");
    auto aProvider = std::make_shared<AssemblyProvider> (3, true);
    anAssembly.Impl()->SetProvider (aProvider);

    Tracer aTracer;
    // The provider adds one child and then throws. The exception reaches the visitor's caller, and
    // the child is taken back.
    EXPECT_THROW (anAssembly.Accept (aTracer), std::runtime_error);
    EXPECT_EQ (anAssembly.NumberOfInstances(), 0u); // nothing half-filled
    EXPECT_TRUE (anAssembly.Name() == Base_UTF16String ("before"));

    // Not fed again: the element stays empty and consistent.
    anAssembly.Accept (aTracer);
    // Unlike the providers of representations, which are tried again after a failure, an element's
    // provider gets a single attempt.
    EXPECT_EQ (aProvider->myRuns, 1);
}

TEST (ModelData_SceneGraphTest, ElementProviderRunsOnceUnderConcurrentVisits)
{
    for (int aRound = 0; aRound < 20; ++aRound) {
        ModelData_Assembly anAssembly ((ModelData_BaseObject::initialized()));
        // Fifty parts make the feeding last longer, so other threads are more likely to arrive
        // before it ends.
        auto aProvider = std::make_shared<AssemblyProvider> (50);
        anAssembly.Impl()->SetProvider (aProvider);

        std::vector<size_t> aCounts (8, 0);
        std::vector<std::thread> aThreads;
        for (int t = 0; t < 8; ++t) {
            aThreads.emplace_back ([&anAssembly, &aCounts, t] {
                size_t aCount = 0;
                // Starting an iterator feeds the element just as visiting does. The loop counts
                // direct children, and less than 50 would mean that a thread saw a half-filled
                // assembly.
                for (ModelData_Model::ElementIterator anIt (anAssembly); anIt.HasNext(); anIt.Next()) {
                    ++aCount;
                }
                aCounts[t] = aCount;
            });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        EXPECT_EQ (aProvider->myRuns, 1);
        for (size_t aCount : aCounts) {
            EXPECT_EQ (aCount, 50u);
        }
    }
}

TEST (ModelData_SceneGraphTest, ElementIteratorOverEachKind)
{
    ModelData_Part     aPart ("p");
    // An instance always offers one place, its reference, even when that is not set. The first
    // Next therefore gives a null element, and the second throws because it is past the end.
    ModelData_Instance anEmpty ((ModelData_BaseObject::initialized()));
    ModelData_Model::ElementIterator anInstanceIt (anEmpty);
    ASSERT_TRUE (anInstanceIt.HasNext());
    EXPECT_TRUE (anInstanceIt.Next().IsNull());
    EXPECT_FALSE (anInstanceIt.HasNext());
    EXPECT_THROW (anInstanceIt.Next(), std::out_of_range);

    // A part has no children to offer, and a null element is treated the same way below.
    ModelData_Model::ElementIterator aPartIt (aPart);
    EXPECT_FALSE (aPartIt.HasNext());
    ModelData_Model::ElementIterator aNullIt ((ModelData_SceneGraphElement()));
    EXPECT_FALSE (aNullIt.HasNext());
}

TEST (ModelData_SceneGraphTest, AppearanceOfElements)
{
    ModelData_Part aPart ("p");
    EXPECT_TRUE (aPart.Appearance().IsNull());
    const ModelData_Appearance aRed (velto::ModelData_Color (1.f, 0.f, 0.f, 1.f));
    aPart.SetAppearance (aRed);
    // Comparing the implementations shows that the part holds the very appearance it was given and
    // not an equal copy.
    EXPECT_TRUE (aPart.Appearance().Impl() == aRed.Impl());
    aPart.Impl()->RemoveAppearance();
    EXPECT_TRUE (aPart.Appearance().IsNull());
    // Asking a null part is allowed and gives a null appearance.
    EXPECT_TRUE (ModelData_Part().Appearance().IsNull());
}

} // namespace ModelData_SceneGraphTest
