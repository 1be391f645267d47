// Attributes of B-rep subshapes, and layers of elements and subshapes.

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LayerImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace ModelData_SubshapeLayerTest {

using velto::Base_UTF16String;
using velto::ModelData_Appearance;
using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_Color;
using velto::ModelData_Layer;
using velto::ModelData_Part;
using velto::ModelData_Shape;

// Fixture holding one 1 x 2 x 3 box solid, a representation built from that same solid, and its
// six faces in explorer order. The faces are taken from mySolid itself, so they share their
// underlying geometry with what myRep was built on. Tests pick faces by index, where two different
// indices mean two distinct entities.
struct BoxRep
{
    // Members are initialised in declaration order, so mySolid must stay declared before myRep;
    // swapped, myRep would be built from a shape that is not constructed yet.
    BoxRep() : mySolid (BRepPrimAPI_MakeBox (1., 2., 3.).Solid()), myRep (mySolid)
    {
        for (TopExp_Explorer anExp (mySolid, TopAbs_FACE); anExp.More(); anExp.Next()) {
            myFaces.push_back (TopoDS::Face (anExp.Current()));
        }
    }

    TopoDS_Shape                 mySolid;
    ModelData_BRepRepresentation myRep;
    std::vector<TopoDS_Face>     myFaces;
};

// A record belongs to the underlying entity, so neither orientation nor location makes a second
// one.
TEST (ModelData_SubshapeLayerTest, OneRecordPerEntityWhateverOrientationOrPlace)
{
    BoxRep aBox;
    const TopoDS_Face& aFace = aBox.myFaces[0];
    aBox.myRep.SetName (aFace, Base_UTF16String ("A"));
    // Reversed() returns a shape that shares the face's entity and differs in orientation. The
    // call must therefore replace "A" in the existing record.
    aBox.myRep.SetName (aFace.Reversed(), Base_UTF16String ("B"));
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5., 0., 0.));
    // Moving by 5 along X changes the location alone, which is why the lookup with aMoved still
    // finds "B".
    const TopoDS_Shape aMoved = aFace.Moved (TopLoc_Location (aMove));
    EXPECT_EQ (aBox.myRep.NumberOfSubshapes(), 1u);
    EXPECT_TRUE (aBox.myRep.Name (aFace) == Base_UTF16String ("B"));
    EXPECT_TRUE (aBox.myRep.Name (aMoved) == Base_UTF16String ("B"));

    // Queries create nothing.
    EXPECT_TRUE (aBox.myRep.Name (aBox.myFaces[1]).IsEmpty());
    EXPECT_TRUE (aBox.myRep.Appearance (aBox.myFaces[1]).IsNull());
    EXPECT_TRUE (aBox.myRep.PropertyTable (aBox.myFaces[1]).IsNull());
    // Still the one record of face 0: the three lookups on face 1 gave empty results without
    // leaving an entry behind.
    EXPECT_EQ (aBox.myRep.NumberOfSubshapes(), 1u);
}

// A value set on a body list is spread over the bodies in it, and the list gets no record of its
// own.
TEST (ModelData_SubshapeLayerTest, BodyListStandsForItsBodies)
{
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < 3; ++i) {
        // The boxes are 1, 2 and 3 wide and built separately, so the compound holds three distinct
        // solids and not one shared three times.
        aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (i + 1., 1., 1.).Solid());
    }
    // The inner parentheses keep this a variable definition; without them the line could be parsed
    // as the declaration of a function.
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    const ModelData_Shape aList = aRep.Add (velto::ModelData_ShapeFactory::Create (aCompound));
    // Fatal on failure, because the counts below mean nothing unless the compound was turned into
    // a body list.
    ASSERT_EQ (aList.Type(), velto::ModelData_ST_BodyList);
    EXPECT_TRUE (aRep.SetAppearance (aList, ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f, 1.f))));
    // One record for each of the three solids. Had the list been recorded as well, the count would
    // be 4, and the next lookup would not be null.
    EXPECT_EQ (aRep.NumberOfSubshapes(), 3u);
    EXPECT_TRUE (aRep.Appearance (aList).IsNull());
}

// Setting a value again replaces the old one, while a null value or a null shape is refused with
// false and leaves the records as they were.
TEST (ModelData_SubshapeLayerTest, ReplacingAndRefusingValues)
{
    BoxRep aBox;
    const ModelData_Appearance aFirst (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    const ModelData_Appearance aSecond (ModelData_Color (0.f, 1.f, 0.f, 1.f));
    aBox.myRep.SetAppearance (aBox.myFaces[0], aFirst);
    aBox.myRep.SetAppearance (aBox.myFaces[0], aSecond);
    // Comparing Impl() checks that the very object set last is returned, not just one of the same
    // colour.
    EXPECT_TRUE (aBox.myRep.Appearance (aBox.myFaces[0]).Impl() == aSecond.Impl());

    EXPECT_FALSE (aBox.myRep.SetAppearance (aBox.myFaces[1], ModelData_Appearance()));
    EXPECT_FALSE (aBox.myRep.SetPropertyTable (TopoDS_Shape(), velto::ModelData_PropertyTable()));
    // The single record is that of face 0; neither refused call created one for face 1 or for the
    // null shape.
    EXPECT_EQ (aBox.myRep.NumberOfSubshapes(), 1u);
}

// Providers run when the representation is visited, and records are then met in the order in which
// they were made.
TEST (ModelData_SubshapeLayerTest, VisitorSeesProviderRecordsInOrder)
{
    class NamingProvider : public ModelData_BRepRepresentation::Provider
    {
    public:
        void Feed (ModelData_BRepRepresentation& theRep) const override
        {
            // The solid is built inside Feed, so each run yields new entities. A repeated run
            // would thus show up as extra records.
            const TopoDS_Shape aSolid = BRepPrimAPI_MakeBox (1., 1., 1.).Solid();
            theRep.Add (aSolid);
            int anIndex = 0;
            for (TopExp_Explorer anExp (aSolid, TopAbs_FACE); anExp.More(); anExp.Next(), ++anIndex) {
                // Names the faces "0" to "5" in explorer order, which lets the visitor's
                // concatenated text reveal the visiting order.
                theRep.SetName (anExp.Current(), Base_UTF16String (std::to_string (anIndex).c_str()));
            }
        }
    };
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    aRep.AddProvider (std::make_shared<NamingProvider>());
    EXPECT_FALSE (aRep.HasSubshapes()); // queries run no provider

    class Names : public ModelData_BRepRepresentation::SubshapeVisitor
    {
    public:
        explicit Names (const ModelData_BRepRepresentation& theRep) : myRep (theRep) {}
        // Looks the name up in the representation being visited, so Accept has to allow queries
        // from inside the callback.
        void operator() (const ModelData_Shape& theShape) override { myText += myRep.Name (theShape).ToUTF8().Data(); }
        const ModelData_BRepRepresentation& myRep;
        std::string myText;
    } aNames (aRep);
    // This call makes the provider run: HasSubshapes() was false just before, and six named faces
    // are visited now.
    aRep.Accept (aNames);
    EXPECT_EQ (aNames.myText, "012345");

    size_t aCount = 0;
    for (ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext(); anIt.Next()) {
        ++aCount;
    }
    // Six and not twelve: iterating after the visit did not feed the representation a second time.
    EXPECT_EQ (aCount, 6u);
}

// Membership is kept both by the representation and by the layer, and the two sides must agree
// after adding and after removing.
TEST (ModelData_SubshapeLayerTest, SubshapeLayersOnBothSides)
{
    BoxRep aBox;
    ModelData_Layer aLayer ("L");
    const TopoDS_Face& aFace = aBox.myFaces[0];
    aBox.myRep.AddToLayer (aFace, aLayer);
    // Same entity as in the line above, so this must add no second link on either side.
    aBox.myRep.AddToLayer (aFace.Reversed(), aLayer);

    size_t aCount = 0;
    // The loop header has no increment because Next() in the body both returns the layer and
    // advances.
    for (ModelData_BRepRepresentation::LayerIterator anIt (ModelData_Shape (aFace), aBox.myRep); anIt.HasNext();) {
        EXPECT_TRUE (anIt.Next() == aLayer);
        ++aCount;
    }
    EXPECT_EQ (aCount, 1u);
    EXPECT_TRUE (aBox.myRep.FindInLayer (aFace, aLayer));
    EXPECT_TRUE (aLayer.Impl()->Find (ModelData_Shape (aFace)));
    EXPECT_EQ (aLayer.Impl()->Subshapes().size(), 1u);

    // Removing through the representation also clears the layer's own list, as the next two checks
    // show from both sides.
    EXPECT_TRUE (aBox.myRep.RemoveFromLayer (aFace, aLayer));
    EXPECT_FALSE (aBox.myRep.FindInLayer (aFace, aLayer));
    EXPECT_FALSE (aLayer.Impl()->Find (ModelData_Shape (aFace)));
    EXPECT_TRUE (aBox.myRep.HasSubshapes()); // the record stays
    // With the link gone there is nothing left to remove, which is reported as false rather than
    // as an error.
    EXPECT_FALSE (aBox.myRep.RemoveFromLayer (aFace, aLayer));
}

TEST (ModelData_SubshapeLayerTest, LayerOfElements)
{
    ModelData_Part aPart ("p");
    // Default construction gives a null layer; the first Add below is what gives it content.
    ModelData_Layer aLayer;
    // The cast makes the call on a const object. A null layer reports itself as not visible, and
    // becomes visible once it has received its first element.
    EXPECT_FALSE (static_cast<const ModelData_Layer&> (aLayer).IsVisible());
    aLayer.Add (aPart);
    EXPECT_FALSE (aLayer.IsNull());
    EXPECT_TRUE (static_cast<const ModelData_Layer&> (aLayer).IsVisible());
    // Adding a member again has no effect: the part lists the layer once, as the count below
    // shows.
    aLayer.Add (aPart);
    EXPECT_TRUE (aLayer.Find (aPart));

    size_t aCount = 0;
    for (velto::ModelData_SceneGraphElement::LayerIterator anIt (aPart); anIt.HasNext(); anIt.Next()) {
        ++aCount;
    }
    EXPECT_EQ (aCount, 1u);

    ModelData_Part anOther ("other");
    // Removing an element that was never added returns false and leaves aPart in place.
    EXPECT_FALSE (aLayer.Remove (anOther));
    EXPECT_TRUE (aLayer.Remove (aPart));
    // Removal from the layer's side also takes the layer off the part's own list.
    EXPECT_FALSE (velto::ModelData_SceneGraphElement::LayerIterator (aPart).HasNext());
}

TEST (ModelData_SubshapeLayerTest, BodyListJoinsWithItsBodies)
{
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (1., 1., 1.).Solid());
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (2., 1., 1.).Solid());
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    const ModelData_Shape aList = aRep.Add (velto::ModelData_ShapeFactory::Create (aCompound));
    ModelData_Layer aLayer ("L");
    // Unlike an appearance, membership is recorded for the list itself too: the list plus its two
    // bodies makes 3 entries.
    aLayer.Impl()->Add (aList, aRep);
    EXPECT_EQ (aLayer.Impl()->Subshapes().size(), 3u);
}

// Members do not keep a layer alive, and a layer that goes away takes its links with it.
TEST (ModelData_SubshapeLayerTest, DestroyedLayerUnlinksItsMembers)
{
    ModelData_Part aPart ("p");
    BoxRep aBox;
    {
        // aLayer is the one handle to this layer, so leaving the block destroys it while aPart and
        // aBox live on.
        ModelData_Layer aLayer ("short-lived");
        aLayer.Add (aPart);
        aBox.myRep.AddToLayer (aBox.myFaces[0], aLayer);
    }
    // Both kinds of member, the element and the subshape, must now report no layer instead of a
    // dead one.
    EXPECT_FALSE (velto::ModelData_SceneGraphElement::LayerIterator (aPart).HasNext());
    EXPECT_FALSE (ModelData_BRepRepresentation::LayerIterator (ModelData_Shape (aBox.myFaces[0]), aBox.myRep).HasNext());
}

TEST (ModelData_SubshapeLayerTest, VisitingGivesElementsBeforeSubshapes)
{
    BoxRep aBox;
    ModelData_Layer aLayer ("L");
    // The face is added first on purpose of the check: "EES" below can then not be the plain order
    // of insertion.
    aBox.myRep.AddToLayer (aBox.myFaces[0], aLayer);
    // The part is a temporary, so the layer has to hold the element itself for it to be visited
    // later.
    aLayer.Add (ModelData_Part (Base_UTF16String ("a")));
    aLayer.Add (ModelData_Part (Base_UTF16String ("b")));
    class Order : public ModelData_Layer::ItemVisitor
    {
    public:
        void operator() (const velto::ModelData_SceneGraphElement&) override { myText += "E"; }
        void operator() (const ModelData_Shape&, const ModelData_BRepRepresentation&) override { myText += "S"; }
        std::string myText;
    } anOrder;
    aLayer.Accept (anOrder);
    EXPECT_EQ (anOrder.myText, "EES");

    // The model iterates the layer's elements in its stored order.
    size_t aCount = 0;
    for (velto::ModelData_Model::ElementIterator anIt (aLayer); anIt.HasNext(); anIt.Next()) {
        ++aCount;
    }
    // The face is not counted, since this iterator gives the layer's elements and not its
    // subshapes.
    EXPECT_EQ (aCount, 2u);
}

TEST (ModelData_SubshapeLayerTest, ConcurrentAdditionsKeepEachMemberOnce)
{
    std::vector<ModelData_Part> aParts;
    for (int i = 0; i < 500; ++i) {
        // The parts share the name "p", so the layer must tell its members apart by identity and
        // not by name.
        aParts.emplace_back (Base_UTF16String ("p"));
    }
    ModelData_Layer aLayer ("L");
    std::vector<std::thread> aThreads;
    // Six threads add the same 500 parts in the same order, so 3000 calls compete for 500
    // memberships.
    for (int t = 0; t < 6; ++t) {
        aThreads.emplace_back ([&aParts, &aLayer] {
            for (const ModelData_Part& aPart : aParts) {
                aLayer.Add (aPart);
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        // Joining comes before the checks, and before aParts and aLayer, which the threads use by
        // reference, go out of scope.
        aThread.join();
    }
    EXPECT_EQ (aLayer.Impl()->Elements().size(), 500u);
    for (const ModelData_Part& aPart : aParts) {
        size_t aCount = 0;
        for (velto::ModelData_SceneGraphElement::LayerIterator anIt (aPart); anIt.HasNext(); anIt.Next()) {
            ++aCount;
        }
        // The part's side is checked too: a race that doubled the back link would not show in the
        // layer's own count.
        EXPECT_EQ (aCount, 1u);
    }
}

TEST (ModelData_SubshapeLayerTest, StoredOrderFollowsTheHashDescending)
{
    BoxRep aBox;
    ModelData_Layer aLayer ("L");
    for (const TopoDS_Face& aFace : aBox.myFaces) {
        aBox.myRep.AddToLayer (aFace, aLayer);
    }
    // Starting at the largest value lets the first item pass whatever its hash is.
    uint64_t aPrevious = UINT64_MAX;
    for (const auto& anItem : aLayer.Impl()->Subshapes()) {
        // Equal neighbours are accepted because two different faces may share a hash; the size
        // check below makes sure neither is lost.
        EXPECT_LE (anItem.first, aPrevious);
        aPrevious = anItem.first;
    }
    EXPECT_EQ (aLayer.Impl()->Subshapes().size(), 6u);
}

} // namespace ModelData_SubshapeLayerTest

#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDataImpl.hxx>
#include <ModelData_PMITable.hxx>

namespace ModelData_SubshapeLayerTest {

TEST (ModelData_SubshapeLayerTest, PMIDataOnSubshapesAndTablesOnElements)
{
    BoxRep aBox;
    velto::ModelData_PMIData aData ((ModelData_BaseObject::initialized()));
    EXPECT_TRUE (aBox.myRep.AddPMIData (aBox.myFaces[0], aData));
    // The reversed face is the same entity. The call still succeeds, but the data must not be
    // listed twice.
    EXPECT_TRUE (aBox.myRep.AddPMIData (aBox.myFaces[0].Reversed(), aData));
    EXPECT_FALSE (aBox.myRep.AddPMIData (TopoDS_Shape(), aData));

    size_t aCount = 0;
    for (ModelData_BRepRepresentation::PMIDataIterator anIt (ModelData_Shape (aBox.myFaces[0]), aBox.myRep); anIt.HasNext();) {
        EXPECT_TRUE (anIt.Next() == aData);
        ++aCount;
    }
    EXPECT_EQ (aCount, 1u); // listed once on the subshape
    // The link is to one face; its neighbours in the same solid do not get it.
    EXPECT_FALSE (ModelData_BRepRepresentation::PMIDataIterator (ModelData_Shape (aBox.myFaces[1]), aBox.myRep).HasNext());

    ModelData_Part aPart ("p");
    EXPECT_TRUE (aPart.PMI().IsNull());
    velto::ModelData_PMITable aTable ((ModelData_BaseObject::initialized()));
    aPart.AddPMI (aTable);
    EXPECT_TRUE (aPart.PMI() == aTable);
    // A null table is ignored and does not clear the one already set.
    aPart.AddPMI (velto::ModelData_PMITable());
    EXPECT_TRUE (aPart.PMI() == aTable);
}

} // namespace ModelData_SubshapeLayerTest

#include <ModelData_LayerNameComparator.hxx>

namespace ModelData_SubshapeLayerTest {

// The order goes by character code, with a prefix before the longer name.
TEST (ModelData_SubshapeLayerTest, LayersOrderByName)
{
    const velto::ModelData_LayerNameComparator aLess;
    const ModelData_Layer aShort ("ab");
    const ModelData_Layer aLong ("abc");
    const ModelData_Layer anUpper ("B");
    const ModelData_Layer aHigh (Base_UTF16String ("\xC3\xA9")); // U+00E9 sorts after ASCII
    EXPECT_TRUE (aLess (aShort, aLong));
    EXPECT_FALSE (aLess (aLong, aShort));
    // 'B' is 66 and 'a' is 97, so case matters: an order that ignored case would put "ab" first.
    EXPECT_TRUE (aLess (anUpper, aShort));
    EXPECT_TRUE (aLess (aLong, aHigh));
    // A name is not less than itself, as sorted containers require of their comparator.
    EXPECT_FALSE (aLess (aShort, aShort));
}

} // namespace ModelData_SubshapeLayerTest
