// Representations placed in the scene graph become kernel objects: appearances
// and transformations combined along the path, split by body, wrapped in a
// connection only when the path moves them.

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <ModelPrs_ConnectedInteractive.hxx>
#include <ModelPrs_InteractiveObjectFactory.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <ModelPrs_View3dPolyShapeObject.hxx>
#include <X3DAIS_Geometry.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>

#include <gtest/gtest.h>

using velto::ModelData_Appearance;
using velto::ModelData_Color;
using velto::ModelPrs_InteractiveObjectFactory;
using velto::internal::ModelPrs_BRepRepresentationInteractiveObject;
using velto::internal::ModelPrs_ConnectedInteractive;

namespace {

// A box from 0 to 1 and a sphere from 4 to 6 along X, which do not touch and count as two bodies.
// The box is element 0 and the sphere element 1, the order that the split test relies on.
velto::ModelData_BRepRepresentation IOFT_TwoBodies()
{
    velto::ModelData_BRepRepresentation aRep (velto::ModelData_BaseObject::initialized{});
    aRep.Add (BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    aRep.Add (BRepPrimAPI_MakeSphere (gp_Pnt (5, 0, 0), 1).Shape());
    return aRep;
}

// Moves along X only, so that placements along a path simply add up.
velto::ModelData_Transformation IOFT_Moved (double theX)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, 0, 0));
    return velto::ModelData_Transformation (aTrsf);
}

// Reads the generic colour, which is the one set when an appearance is built from a single colour.
ModelData_Color IOFT_ColorOf (const ModelData_Appearance& theAppearance)
{
    return theAppearance.GenericColor().Get();
}

} // namespace

TEST (ModelPrs_InteractiveObjectFactoryTest, PathAppearancesAndPlacement)
{
    const velto::ModelData_BRepRepresentation aRep = IOFT_TwoBodies();
    velto::ModelData_Part                     aPart (aRep, velto::Base_UTF16String ("part"));
    velto::ModelData_Assembly                 anAssembly (velto::Base_UTF16String ("assembly"));
    // Red, green and blue are given to the assembly, the outer instance and the part, so the
    // resulting colour tells which one won.
    anAssembly.SetAppearance (ModelData_Appearance (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f)));
    velto::ModelData_Instance anOuter (anAssembly, IOFT_Moved (10.0));
    anOuter.SetAppearance (ModelData_Appearance (ModelData_Color (0.0f, 1.0f, 0.0f, 1.0f)));
    velto::ModelData_Instance anInner (aPart, IOFT_Moved (3.0));
    aPart.SetAppearance (ModelData_Appearance (ModelData_Color (0.0f, 0.0f, 1.0f, 1.0f)));

    // Runs from the root to the leaf, each instance standing just before the element it places.
    ModelPrs_InteractiveObjectFactory::PathType aPath {anOuter, anAssembly, anInner, aPart};
    // With false the bodies are not split, so both solids end up in one object.
    const auto anObjects = ModelPrs_InteractiveObjectFactory::DoCreate (aRep, aPath, false);
    ASSERT_EQ (anObjects.size(), 1u);
    // DownCast gives a null handle for any other class, so the next check proves that the object
    // was wrapped.
    Handle (ModelPrs_ConnectedInteractive) aConnected = Handle (ModelPrs_ConnectedInteractive)::DownCast (anObjects[0]);
    ASSERT_FALSE (aConnected.IsNull());
    // Both instances count: 10 from the outer one and 3 from the inner one make 13.
    EXPECT_TRUE (aConnected->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (13, 0, 0), 1e-12));
    // The connection carries the placement, while the object behind it carries the shape and the
    // appearance.
    Handle (ModelPrs_BRepRepresentationInteractiveObject) anObject =
        Handle (ModelPrs_BRepRepresentationInteractiveObject)::DownCast (aConnected->ConnectedTo());
    ASSERT_FALSE (anObject.IsNull());
    // A null body marks an object that stands for the whole representation rather than for one of
    // its bodies.
    EXPECT_TRUE (anObject->Body().IsNull());
    // The assembly's colour is ignored; the part's comes last and wins.
    EXPECT_EQ (IOFT_ColorOf (anObject->Appearance()), ModelData_Color (0.0f, 0.0f, 1.0f, 1.0f));
    // Both show the kit's shared highlight styles.
    EXPECT_EQ (aConnected->HilightAttributes(), anObject->HilightAttributes());
    EXPECT_EQ (aConnected->DynamicHilightAttributes(), anObject->DynamicHilightAttributes());
    EXPECT_NE (anObject->HilightAttributes(), anObject->DynamicHilightAttributes());
}

TEST (ModelPrs_InteractiveObjectFactoryTest, UnplacedObjectsAreNotWrapped)
{
    const velto::ModelData_BRepRepresentation aRep = IOFT_TwoBodies();
    velto::ModelData_Part                     aPart (aRep, velto::Base_UTF16String ("part"));
    // An instance whose transformation is the identity: it is part of the path but moves nothing.
    velto::ModelData_Instance                 anIdentity (aPart, velto::ModelData_Transformation (gp_Trsf()));
    // Three paths without movement: no elements at all, an identity instance, and a null element
    // at the head, which has to be passed over without failing.
    const ModelPrs_InteractiveObjectFactory::PathType THE_PATHS[] = {
        {},
        {anIdentity, aPart},
        {velto::ModelData_SceneGraphElement(), aPart},
    };
    for (const auto& aPath : THE_PATHS) {
        const auto anObjects = ModelPrs_InteractiveObjectFactory::DoCreate (aRep, aPath, true);
        ASSERT_EQ (anObjects.size(), 2u);
        for (const auto& anObject : anObjects) {
            // The cast succeeds on the object itself, so no connection stands in between.
            EXPECT_FALSE (Handle (ModelPrs_BRepRepresentationInteractiveObject)::DownCast (anObject).IsNull());
        }
        // All objects of one representation share one drawer.
        EXPECT_EQ (anObjects[0]->Attributes(), anObjects[1]->Attributes());
    }
}

TEST (ModelPrs_InteractiveObjectFactoryTest, SplitBodiesTakeTheirOwnAppearance)
{
    velto::ModelData_BRepRepresentation aRep = IOFT_TwoBodies();
    const velto::ModelData_BodyList&    aBodies = aRep.Get();
    // Only the sphere gets a colour of its own; the box is left to take whatever the path gives.
    aRep.SetAppearance (aBodies.Element (1), ModelData_Appearance (ModelData_Color (0.0f, 1.0f, 0.0f, 1.0f)));
    velto::ModelData_Part aPart (aRep, velto::Base_UTF16String ("part"));
    aPart.SetAppearance (ModelData_Appearance (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f)));

    const auto anObjects = ModelPrs_InteractiveObjectFactory::DoCreate (aRep, {aPart}, true);
    ASSERT_EQ (anObjects.size(), 2u);
    auto aFirst  = Handle (ModelPrs_BRepRepresentationInteractiveObject)::DownCast (anObjects[0]);
    auto aSecond = Handle (ModelPrs_BRepRepresentationInteractiveObject)::DownCast (anObjects[1]);
    // The objects come in the order of the body list, so an index in one serves for the other.
    EXPECT_TRUE (aFirst->Body() == aBodies.Element (0));
    EXPECT_TRUE (aSecond->Body() == aBodies.Element (1));
    // The box has no appearance of its own and takes the part's red.
    EXPECT_EQ (IOFT_ColorOf (aFirst->Appearance()), ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f));
    // The sphere's own green wins over the part's red: a body's appearance has the last word over
    // the path.
    EXPECT_EQ (IOFT_ColorOf (aSecond->Appearance()), ModelData_Color (0.0f, 1.0f, 0.0f, 1.0f));
}

TEST (ModelPrs_InteractiveObjectFactoryTest, EmptyRepresentations)
{
    const velto::ModelData_BRepRepresentation aNoBodies (velto::ModelData_BaseObject::initialized{});
    // Without splitting there is one object for the representation even when it holds no bodies;
    // with splitting there is one for each body, hence none.
    EXPECT_EQ (ModelPrs_InteractiveObjectFactory::DoCreate (aNoBodies, {}, false).size(), 1u);
    EXPECT_EQ (ModelPrs_InteractiveObjectFactory::DoCreate (aNoBodies, {}, true).size(), 0u);
    const velto::ModelData_PolyRepresentation aNoShapes;
    // Polygonal representations differ: with no shapes the result is empty even without splitting,
    // so callers cannot count on a first element.
    EXPECT_EQ (ModelPrs_InteractiveObjectFactory::DoCreate (aNoShapes, {}, false).size(), 0u);
    // A vertex set without data gives a null handle, not an empty object, so the result has to be
    // checked before use.
    EXPECT_TRUE (ModelPrs_InteractiveObjectFactory::Create (velto::ModelData_PolyVertexSet()).IsNull());
}

TEST (ModelPrs_InteractiveObjectFactoryTest, PolygonalRepresentationsBecomeX3DObjects)
{
    // Builds a right triangle with legs of length 1 whose corner lies at theX; 0 and 5 give two
    // triangles that stay apart.
    auto aTriangle = [] (double theX) {
        // The extra parentheses matter: without them the line would declare a function instead of
        // a variable.
        velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
        const velto::ModelData_Point        aPoints[] = {{theX, 0, 0}, {theX + 1, 0, 0}, {theX, 1, 0}};
        aSet.AddCoordinates (aPoints, 3);
        return aSet;
    };
    velto::ModelData_IndexedTriangleSet aFirst  = aTriangle (0.0);
    velto::ModelData_IndexedTriangleSet aSecond = aTriangle (5.0);
    // Only the second triangle has its own appearance, so sets with and without one both go
    // through the factory.
    aSecond.SetAppearance (ModelData_Appearance (ModelData_Color (0.0f, 1.0f, 0.0f, 1.0f)));
    velto::ModelData_PolyRepresentation aRep;
    aRep.Add (aFirst);
    aRep.Add (aSecond);
    velto::ModelData_Part aPart (aRep, velto::Base_UTF16String ("mesh"));
    // A real move, so that the objects of this path must come wrapped in connections.
    velto::ModelData_Instance aPlaced (aPart, IOFT_Moved (2.0));

    const auto aSplit = ModelPrs_InteractiveObjectFactory::DoCreate (aRep, {aPlaced, aPart}, true);
    ASSERT_EQ (aSplit.size(), 2u);
    for (const auto& anObject : aSplit) {
        // Each triangle set gets a connection of its own; the placement is not shared through one
        // common wrapper.
        Handle (ModelPrs_ConnectedInteractive) aConnected = Handle (ModelPrs_ConnectedInteractive)::DownCast (anObject);
        ASSERT_FALSE (aConnected.IsNull());
        EXPECT_TRUE (aConnected->ConnectedTo()->IsKind (STANDARD_TYPE (velto::internal::X3DAIS_Geometry)));
    }
    // The same two sets without splitting become one object.
    const auto aWhole = ModelPrs_InteractiveObjectFactory::DoCreate (aRep, {}, false);
    ASSERT_EQ (aWhole.size(), 1u);
    EXPECT_FALSE (aWhole[0].IsNull());
    EXPECT_FALSE (ModelPrs_InteractiveObjectFactory::Create (aSecond).IsNull());

    // The public polygonal objects and an appearance sent to an X3D object.
    velto::ModelPrs_View3dPolyShapeObject aView3d (static_cast<const velto::ModelData_PolyVertexSet&> (aFirst));
    ASSERT_FALSE (aView3d.IsNull());
    // Sent after the X3D object exists, so it has to reach the geometry that is already there.
    aView3d.SetAppearance (ModelData_Appearance (ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f)));
    Handle (velto::internal::X3DAIS_Geometry) aGeometry = Handle (velto::internal::X3DAIS_Geometry)::DownCast (aView3d.Impl()->Object());
    ASSERT_FALSE (aGeometry.IsNull());
    // Proves that the appearance arrived, not which colour it has.
    EXPECT_FALSE (aGeometry->Appearance().IsNull());
}
