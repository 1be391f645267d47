/*
 * Checks that a shape list and its X3D group stay in step: each appended set also becomes a child
 * node of the group, in the same order. Appending a list adds its elements one by one and does not
 * nest it.
 */
#include <ModelData_ImplTool.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyShapeListImpl.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>

#include <gtest/gtest.h>

using namespace velto;

namespace {

internal::ModelData_PolyShapeListImpl* PolyShapeListTest_Impl (const ModelData_PolyShapeList& theList)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyShapeListImpl> (theList);
}

} // namespace

TEST (ModelData_PolyShapeListTest, AppendMirrorsSetsInGroup)
{
    ModelData_PolyShapeList aList;
    EXPECT_EQ (aList.Size(), 0u);
    // A null set is skipped and does not initialize the list.
    aList.Append (ModelData_IndexedTriangleSet());
    EXPECT_TRUE (aList.IsNull());

    const ModelData_Point aPts[3] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0) };
    ModelData_IndexedTriangleSet aTris;
    aTris.AddCoordinates (aPts, 3);
    ModelData_PolyLineSet aLines;
    aLines.AddPolyLine (aPts, 3);
    ModelData_PolyPointSet aPoints;
    aPoints.Add (aPts, 3);

    ModelData_PolyShapeList aThree ((ModelData_BaseObject::initialized()));
    aThree.Append (aTris);
    aThree.Append (aLines);
    aThree.Append (aPoints);

    // aList is still null here, so this call must also create its object.
    aList.Append (aThree); // flattened into the empty list
    ASSERT_EQ (aList.Size(), 3u);
    EXPECT_EQ (aList.TypeId(), 2200);
    EXPECT_TRUE (aList.Element (0) == aTris);
    EXPECT_TRUE (aList.Element (2) == aPoints);
    const internal::X3DGrouping_Group& aGroup = *PolyShapeListTest_Impl (aList)->Group();
    ASSERT_EQ (aGroup.ChildrenSize(), 3u);
    auto aChild = aGroup.Children().begin();
    // Compares node addresses, so the group has to hold the sets' own nodes and not copies.
    for (size_t i = 0; i < 3; ++i, ++aChild) {
        EXPECT_EQ (aChild->get(),
                   internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyVertexSetImpl> (aList.Element (i))->ToX3D().get());
    }
    // In X3D a size of -1 marks a bounding box as not given.
    EXPECT_EQ (aGroup.BBoxSize()[0], -1.f);
    EXPECT_EQ (PolyShapeListTest_Impl (aList)->ToX3D().get(), PolyShapeListTest_Impl (aList)->Group().get());

    // The source grows while it is read, so its length has to be fixed first: 3 becomes 6. aGroup
    // was taken before this call, so the same group object must have been extended.
    aList.Append (aList); // onto itself: every set once more
    EXPECT_EQ (aList.Size(), 6u);
    EXPECT_EQ (aGroup.ChildrenSize(), 6u);
}
