/*
 * Checks the saved view and camera handles: when a null handle gains an object, which arguments
 * are ignored, and what is shared between copies. A view starts null and is created by the first
 * non-null graphical element given to it, while null cameras and null elements leave it as it is.
 * Elements are kept in insertion order and told apart by object identity, not by content. A camera
 * is held by reference, so a change made through one view is seen by the others that use it.
 */
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMISavedViewImpl.hxx>

#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

namespace PMISavedViewTest {

using namespace velto;

namespace {

// Compares exactly, without a tolerance, because the values are expected to come back just as they
// were stored.
void ExpectXYZ (double theX, double theY, double theZ, double theEX, double theEY, double theEZ)
{
    EXPECT_EQ (theX, theEX);
    EXPECT_EQ (theY, theEY);
    EXPECT_EQ (theZ, theEZ);
}

} // namespace

TEST (ModelData_PMISavedViewTest, NullViewAndLazyCreation)
{
    ModelData_PMISavedView aView;
    // Reading from a null view gives a null camera, a zero count and an exhausted iterator instead
    // of an exception.
    EXPECT_TRUE (aView.Camera().IsNull());
    EXPECT_EQ (aView.NumberOfGraphicalElements(), 0u);
    EXPECT_FALSE (ModelData_PMISavedView::GraphicalElementIterator (aView).HasNext());

    aView.SetCamera (ModelData_PMICamera());
    EXPECT_TRUE (aView.IsNull());
    aView.AddGraphicalElement (ModelData_PMIGraphicalElement());
    EXPECT_TRUE (aView.IsNull());

    const ModelData_PMIGraphicalElement anElement ((ModelData_BaseObject::initialized()));
    aView.AddGraphicalElement (anElement);
    ASSERT_FALSE (aView.IsNull());
    EXPECT_EQ (aView.TypeId(), 1135);
    EXPECT_EQ (aView.NumberOfGraphicalElements(), 1u);
    // No camera was ever set, yet the view created by AddGraphicalElement() already has one. Its
    // location and up direction are all zeros, so the up direction is not a usable unit vector
    // until it is set.
    const ModelData_PMICamera aCamera = aView.Camera();
    ASSERT_FALSE (aCamera.IsNull());
    ExpectXYZ (aCamera.Location().X(), aCamera.Location().Y(), aCamera.Location().Z(), 0, 0, 0);
    ExpectXYZ (aCamera.UpDirection().X(), aCamera.UpDirection().Y(), aCamera.UpDirection().Z(), 0, 0, 0);
}

TEST (ModelData_PMISavedViewTest, ElementsByIdentity)
{
    ModelData_PMISavedView aView ((ModelData_BaseObject::initialized()));
    const ModelData_PMIGraphicalElement aE1 ((ModelData_BaseObject::initialized()));
    const ModelData_PMIGraphicalElement aE2 ((ModelData_BaseObject::initialized()));
    const ModelData_PMIGraphicalElement aE3 ((ModelData_BaseObject::initialized()));
    aView.AddGraphicalElement (aE1);
    // Adding the same object again is ignored, so four calls leave three elements.
    aView.AddGraphicalElement (aE1);
    aView.AddGraphicalElement (aE2); // equal content, another object
    aView.AddGraphicalElement (aE3);
    EXPECT_EQ (aView.NumberOfGraphicalElements(), 3u);

    // Removal is called on the implementation object, hence the cast from the handle's Impl().
    auto* anImpl = static_cast<internal::ModelData_PMISavedViewImpl*> (aView.Impl());
    // This element is freshly made and was never added, so it matches none by identity and the
    // count stays at 3.
    anImpl->RemoveGraphicalElement (ModelData_PMIGraphicalElement (ModelData_BaseObject::initialized()));
    EXPECT_EQ (aView.NumberOfGraphicalElements(), 3u);
    anImpl->RemoveGraphicalElement (aE2);
    ModelData_PMISavedView::GraphicalElementIterator anIt (aView);
    EXPECT_TRUE (anIt.Next() == aE1);
    EXPECT_TRUE (anIt.Next() == aE3);
    EXPECT_FALSE (anIt.HasNext());
}

TEST (ModelData_PMISavedViewTest, SharedCamera)
{
    const ModelData_PMICamera aCamera (ModelData_Point (1, 2, 3), ModelData_Point (0, 0, 0),
                                       ModelData_Direction (0, 0, 1), "cam");
    EXPECT_TRUE (aCamera.Name() == Base_UTF16String ("cam"));
    EXPECT_EQ (aCamera.TypeId(), 1150);
    const ModelData_PMISavedView aV1 (aCamera, "front");
    const ModelData_PMISavedView aV2 (aCamera);
    EXPECT_TRUE (aV1.Name() == Base_UTF16String ("front"));
    // Camera() hands out a handle to the shared object, so setting the location through the
    // temporary changes what aV2 reads, even though aV1 is const.
    aV1.Camera().SetLocation (ModelData_Point (7, 8, 9));
    EXPECT_EQ (aV2.Camera().Location().X(), 7.0);

    ModelData_PMISavedView aV3 (aCamera);
    aV3.SetCamera (ModelData_PMICamera());
    // A null camera does not clear the one already set; the previous camera stays.
    EXPECT_TRUE (aV3.Camera() == aCamera);
    EXPECT_TRUE (ModelData_PMISavedView (ModelData_PMICamera()).Camera().IsNull());
}

TEST (ModelData_PMISavedViewTest, CameraStoresValuesAsGiven)
{
    const ModelData_PMICamera aDefault ((ModelData_BaseObject::initialized()));
    ExpectXYZ (aDefault.TargetPoint().X(), aDefault.TargetPoint().Y(), aDefault.TargetPoint().Z(), 0, 0, 0);
    ExpectXYZ (aDefault.UpDirection().X(), aDefault.UpDirection().Y(), aDefault.UpDirection().Z(), 0, 0, 0);

    ModelData_PMICamera aCamera;
    // Unlike the getters of a null view, a camera getter on a null handle throws. The first setter
    // call creates the object, with the other values left at zero.
    EXPECT_THROW (aCamera.Location(), Standard_Failure);
    aCamera.SetUpDirection (ModelData_Direction (0.0, 3.0, 4.0)); // not normalised
    ASSERT_FALSE (aCamera.IsNull());
    // The given vector has length 5. Had it been normalised it would read back as (0, 0.6, 0.8).
    ExpectXYZ (aCamera.UpDirection().X(), aCamera.UpDirection().Y(), aCamera.UpDirection().Z(), 0, 3, 4);
    ExpectXYZ (aCamera.Location().X(), aCamera.Location().Y(), aCamera.Location().Z(), 0, 0, 0);
    aCamera.SetTargetPoint (ModelData_Point (1, 1, 1));
    ExpectXYZ (aCamera.TargetPoint().X(), aCamera.TargetPoint().Y(), aCamera.TargetPoint().Z(), 1, 1, 1);
}

} // namespace PMISavedViewTest
