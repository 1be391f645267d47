// The two shared highlight styles: one drawer each, whoever asks first and
// from however many threads, with the colours and aspects objects rely on.

#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <ModelPrs_NamedColor.hxx>

#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using velto::internal::ModelPrs_InteractiveObjectFactoryHelper;
using velto::internal::ModelPrs_NamedColor;

namespace {

// Calls the accessor from eight threads at once and checks that all of them got the same drawer.
// The accessor must return a reference to a handle, since the last check takes its address.
template <typename Accessor>
void ModelPrsIOFHelperTest_CheckSharedAcrossThreads (Accessor theAccessor)
{
    // Sized before any thread starts, and each thread writes only its own element, so no lock is
    // needed.
    std::vector<const Prs3d_Drawer*> aSeen (8, nullptr);
    std::vector<std::thread>         aThreads;
    for (size_t i = 0; i < aSeen.size(); ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        aThreads.emplace_back ([&aSeen, i, theAccessor] { aSeen[i] = theAccessor().get(); });
    }
    // All writes must be finished before the results are read.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (const Prs3d_Drawer* aDrawer : aSeen) {
        // Checked separately, since eight nulls would also be equal to each other.
        EXPECT_NE (aDrawer, nullptr);
        EXPECT_EQ (aDrawer, aSeen.front());
    }
    EXPECT_EQ (&theAccessor(), &theAccessor()) << "callers get a reference to one handle";
}

} // namespace

TEST (ModelPrs_InteractiveObjectFactoryHelper, StylesAreBuiltOnceAndShared)
{
    // Threads first, so that the concurrent calls are the first ones.
    ModelPrsIOFHelperTest_CheckSharedAcrossThreads (&ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle);
    ModelPrsIOFHelperTest_CheckSharedAcrossThreads (&ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle);
    // Handles compare by the object they point to, so this asks for two separate drawers, not for
    // different settings.
    EXPECT_NE (ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle(),
               ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle());
}

TEST (ModelPrs_InteractiveObjectFactoryHelper, SelectionStyle)
{
    // The drawer is shared by everyone who asks for this style, so the tests only read it.
    const opencascade::handle<Prs3d_Drawer>& aStyle = ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle();
    EXPECT_TRUE (aStyle->Color().IsEqual (ModelPrs_NamedColor::Get (45)));
    EXPECT_EQ (aStyle->ZLayer(), Graphic3d_ZLayerId_Default);
    EXPECT_EQ (aStyle->Method(), Aspect_TOHM_COLOR);
}

TEST (ModelPrs_InteractiveObjectFactoryHelper, HoverStyleSharesItsLineAndIsoAspects)
{
    const opencascade::handle<Prs3d_Drawer>& aStyle = ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle();
    const Quantity_Color                     aColor = ModelPrs_NamedColor::Get (46);
    EXPECT_TRUE (aStyle->Color().IsEqual (aColor));
    EXPECT_FALSE (aColor.IsEqual (ModelPrs_NamedColor::Get (45))) << "hover and selection must look different";
    EXPECT_EQ (aStyle->ZLayer(), Graphic3d_ZLayerId_Default);
    EXPECT_EQ (aStyle->Method(), Aspect_TOHM_COLOR);

    // Checks that the aspect is set on this drawer itself; the getter alone could return one from
    // a linked drawer.
    ASSERT_TRUE (aStyle->HasOwnFreeBoundaryAspect());
    // One and the same aspect object, so a change to one shows in the other, and the colour, type
    // and width checked next on the wire aspect hold for free boundaries too.
    EXPECT_EQ (aStyle->FreeBoundaryAspect(), aStyle->WireAspect());
    EXPECT_TRUE (aStyle->WireAspect()->Aspect()->Color().IsEqual (aColor));
    EXPECT_EQ (aStyle->WireAspect()->Aspect()->Type(), Aspect_TOL_SOLID);
    EXPECT_FLOAT_EQ (aStyle->WireAspect()->Aspect()->Width(), 2.0f);

    // Shared in the same way: checking U is enough for V.
    EXPECT_EQ (aStyle->UIsoAspect(), aStyle->VIsoAspect());
    EXPECT_EQ (aStyle->UIsoAspect()->Number(), 1);
    EXPECT_FLOAT_EQ (aStyle->UIsoAspect()->Aspect()->Width(), 2.0f);
    EXPECT_TRUE (aStyle->UIsoAspect()->Aspect()->Color().IsEqual (aColor));
}
