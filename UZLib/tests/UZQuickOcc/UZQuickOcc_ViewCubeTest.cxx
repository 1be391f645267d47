// The desktop cube: its table passes the kit table's checks (sizes, mesh
// rules, closure), every element is picked from its own direction, and the
// pointer protocol (hover, press, click, drag) follows the cube's rules.

#include <UZQuickOcc_ViewCube.hxx>
#include <UZQuickOcc_ViewCubeHelper.hxx>

#include <Graphic3d_Camera.hxx>
#include <V3d.hxx>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>

using velto::internal::UZQuickOcc_ViewCube;
using velto::internal::UZQuickOcc_ViewCubeSide;

namespace {

// The array's lexicographic order lets it serve as a map key. Two points are the same only if
// their coordinates are exactly equal.
typedef std::array<double, 3> UZVec;

// The table stores x, y, z in a flat list: point 2 is made of the numbers 6, 7 and 8.
UZVec UZPoint (const std::vector<double>& theNumbers, size_t theIndex)
{
    return {theNumbers[3 * theIndex], theNumbers[3 * theIndex + 1], theNumbers[3 * theIndex + 2]};
}

UZVec UZCross (const UZVec& a, const UZVec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double UZDot (const UZVec& a, const UZVec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The cube seen along a direction: the camera's orientation as the cube's world matrix.
NCollection_Mat4<float> UZLookingAlong (const gp_Dir& theFromCube)
{
    Handle(Graphic3d_Camera) aCamera = new Graphic3d_Camera();
    aCamera->SetProjectionType (Graphic3d_Camera::Projection_Orthographic);
    aCamera->SetCenter (gp_Pnt (0, 0, 0));
    aCamera->SetEye (gp_Pnt (theFromCube.XYZ() * 10.));
    // The up vector must not be parallel to the view direction. Looking from the top or bottom, Z
    // is 1 or -1 and Y takes over; a corner direction has Z of about 0.577 and keeps Z as up.
    const gp_Dir anUp = std::abs (theFromCube.Z()) > 0.9 ? gp_Dir (0, 1, 0) : gp_Dir (0, 0, 1);
    aCamera->SetUp (anUp);
    // For slanted directions the chosen up vector is not yet perpendicular to the view; this step
    // makes it so.
    aCamera->OrthogonalizeUp();
    return aCamera->OrientationMatrixF();
}

} // namespace

TEST (UZQuickOcc_ViewCubeTest, TableHasTheSizesLabelsAndClosesIntoOneSurface)
{
    const char* const THE_LABELS[6] = {"Right", "Back", "Top", "Left", "Front", "Bottom"};
    std::map<UZVec, size_t> aPoints;
    // Counts each edge by its direction, over all 26 elements together. In a closed surface with
    // consistent winding an edge occurs once each way, from the two triangles that share it.
    std::map<std::pair<size_t, size_t>, int> aDirected;
    size_t aFaces = 0;
    double aVolume = 0.;
    for (int v = 0; v < 26; ++v) {
        SCOPED_TRACE (v);
        const UZQuickOcc_ViewCubeSide::CubeSideParams p = UZQuickOcc_ViewCubeSide::SideParams (v);
        // Values 0 to 5 are the faces, 6 to 17 the edges and 18 to 25 the corners: 6 + 12 + 8 =
        // 26.
        const size_t aVertices = v < 6 ? 29 : v < 18 ? 14 : 102;
        const size_t aTriangles = v < 6 ? 28 : v < 18 ? 12 : 126;
        EXPECT_EQ (p.myVertices.size(), aVertices * 3);
        EXPECT_EQ (p.myNormals.size(), aVertices * 3);
        EXPECT_EQ (p.myVertexIndices.size(), aTriangles * 3);
        EXPECT_EQ (p.myVertexIndices, p.myNormalIndices);
        if (v < 6) {
            EXPECT_EQ (p.myLabelText, THE_LABELS[v]);
            // Coord counts from 1, so sides 0 and 3 use X, 1 and 4 use Y, 2 and 5 use Z. The label
            // sits at 0.401, just outside the face at 0.4.
            EXPECT_EQ (std::abs (p.myLabelPosition.Coord (v % 3 + 1)), 0.401);
        } else {
            EXPECT_TRUE (p.myLabelText.empty());
            EXPECT_EQ (p.myLabelPosition.Modulus(), 0.);
        }
        std::vector<size_t> aGlobal;
        for (size_t i = 0; i < aVertices; ++i) {
            // A new point gets the next number and a known one keeps its own, so vertices shared
            // by neighbouring elements join up here. Without this, each element would look like a
            // separate open patch.
            aGlobal.push_back (aPoints.emplace (UZPoint (p.myVertices, i), aPoints.size()).first->second);
            // Unit normals pointing away from the centre.
            EXPECT_NEAR (std::sqrt (UZDot (UZPoint (p.myNormals, i), UZPoint (p.myNormals, i))), 1., 1e-6);
            EXPECT_GT (UZDot (UZPoint (p.myNormals, i), UZPoint (p.myVertices, i)), 0.);
        }
        for (size_t t = 0; t < p.myVertexIndices.size(); t += 3) {
            ++aFaces;
            for (int k = 0; k < 3; ++k) {
                // The modulo leads the third corner back to the first, closing the triangle.
                ++aDirected[{aGlobal[p.myVertexIndices[t + k]], aGlobal[p.myVertexIndices[t + (k + 1) % 3]]}];
            }
            const UZVec a = UZPoint (p.myVertices, p.myVertexIndices[t]), b = UZPoint (p.myVertices, p.myVertexIndices[t + 1]),
                        c = UZPoint (p.myVertices, p.myVertexIndices[t + 2]);
            // Adds the signed volume of the tetrahedron between the origin and the triangle. The
            // sum is positive only if the triangles wind outwards on the whole.
            aVolume += UZDot (a, UZCross (b, c)) / 6.;
        }
    }
    size_t anOpen = 0;
    for (const auto& e : aDirected) {
        EXPECT_EQ (e.second, 1);
        const auto aReverse = aDirected.find ({e.first.second, e.first.first});
        anOpen += (aReverse == aDirected.end() || aReverse->second != 1) ? 1 : 0;
    }
    EXPECT_EQ (anOpen, 0u);
    // Euler's formula for a closed surface without holes. The 1320 triangles have 3960 directed
    // edges, or 1980 edges, so 662 distinct points are needed: 662 - 1980 + 1320 = 2.
    EXPECT_EQ (2, static_cast<long long> (aPoints.size()) - static_cast<long long> (aDirected.size() / 2) + static_cast<long long> (aFaces));
    EXPECT_GT (aVolume, 0.45);
    // A sharp cube with sides of 0.8 has a volume of 0.512; the rounding has to take something
    // away.
    EXPECT_LT (aVolume, 0.512);
}

TEST (UZQuickOcc_ViewCubeTest, InvalidSideGivesTheEmptyRecordAndOneLine)
{
    // One below the range, the first value past it, and one far outside.
    for (int aValue : {-1, 26, 1000}) {
        testing::internal::CaptureStderr();
        const UZQuickOcc_ViewCubeSide::CubeSideParams p = UZQuickOcc_ViewCubeSide::SideParams (aValue);
        const std::string anErr = testing::internal::GetCapturedStderr();
        EXPECT_TRUE (p.myVertices.empty() && p.myVertexIndices.empty() && p.myLabelText.empty());
        EXPECT_EQ (anErr, "UZQuickOcc_ViewCube::CubeSide::SideParams (ViewCubeElement theSide): invalid cube side\n");
    }
}

TEST (UZQuickOcc_ViewCubeTest, RayTestsOfTheElements)
{
    // Straight through a face, beside the rounded corner, and onto the corner patch.
    const UZQuickOcc_ViewCubeSide aRight (V3d_Xpos), aLeft (V3d_Xneg), aCorner (V3d_XposYposZpos);
    gp_XYZ aHit;
    ASSERT_TRUE (aRight.IsIntersected (gp_XYZ (2, 0.27, 0), gp_XYZ (-2, 0.27, 0), aHit));
    EXPECT_NEAR (aHit.X(), 0.4, 1e-9);
    EXPECT_NEAR ((aHit - gp_XYZ (2, 0.27, 0)).Modulus(), 1.6, 1e-9);
    // The same segment also meets the opposite face at its far end. An element is tested on its
    // own, so taking the nearer hit is a matter for the cube's search.
    ASSERT_TRUE (aLeft.IsIntersected (gp_XYZ (2, 0.27, 0), gp_XYZ (-2, 0.27, 0), aHit));
    EXPECT_NEAR (aHit.X(), -0.4, 1e-9);
    EXPECT_FALSE (aRight.IsIntersected (gp_XYZ (2, 0.27, 0.27), gp_XYZ (-2, 0.27, 0.27), aHit));
    ASSERT_TRUE (aCorner.IsIntersected (gp_XYZ (2, 0.27, 0.27), gp_XYZ (-2, 0.27, 0.27), aHit));
    // Accepts 0.39 to 0.40, as the rounded patch lies slightly below the face plane.
    EXPECT_NEAR (aHit.X(), 0.395, 0.005);
    // That ray runs along an edge shared by two triangles of the patch: it
    // still finds the corner in front, not the one behind.
    UZQuickOcc_ViewCube aCube;
    const int aViewPort[4] = {0, 0, 100, 100};
    aCube.SetViewPort (aViewPort);
    aCube.SetWorldMat (UZLookingAlong (gp_Dir (1, 1, 1)));
    const auto* aFront = dynamic_cast<const UZQuickOcc_ViewCubeSide*> (aCube.FindElement (50, 50).get());
    ASSERT_NE (aFront, nullptr);
    EXPECT_EQ (aFront->Orientation(), V3d_XposYposZpos);

    const gp_XYZ A (0, 0, 0), B (1, 0, 0), C (0, 1, 0);
    EXPECT_TRUE (velto::internal::UZQuickOcc_ViewCubeHelper::IsPointOnTriangle (gp_XYZ (1. / 3., 1. / 3., 0), A, B, C));
    // The point lies in the triangle's plane but beyond the edge from B to C, since 1 + 1 exceeds
    // 1.
    EXPECT_FALSE (velto::internal::UZQuickOcc_ViewCubeHelper::IsPointOnTriangle (gp_XYZ (1, 1, 0), A, B, C));
    EXPECT_FALSE (velto::internal::UZQuickOcc_ViewCubeHelper::Intersect (gp_XYZ (0, 0, 1), gp_XYZ (1, 0, 1), A, B, C, aHit)); // parallel
    // The line would reach the triangle at (0.2, 0.2, 0), but the segment already ends at z = 1.
    EXPECT_FALSE (velto::internal::UZQuickOcc_ViewCubeHelper::Intersect (gp_XYZ (0.2, 0.2, 2), gp_XYZ (0.2, 0.2, 1), A, B, C, aHit)); // beyond P1
}

TEST (UZQuickOcc_ViewCubeTest, EachElementIsPickedFromItsOwnDirection)
{
    UZQuickOcc_ViewCube aCube;
    // The offset differs from zero and between x and y, so a missed or swapped offset shows up.
    // The centre is 10 + 50 = 60 and 20 + 50 = 70.
    const int aViewPort[4] = {10, 20, 100, 100};
    aCube.SetViewPort (aViewPort);
    for (int v = 0; v < 26; ++v) {
        const V3d_TypeOfOrientation anOrientation = static_cast<V3d_TypeOfOrientation> (v);
        aCube.SetWorldMat (UZLookingAlong (V3d::GetProjAxis (anOrientation)));
        const auto* aSide = dynamic_cast<const UZQuickOcc_ViewCubeSide*> (aCube.FindElement (60, 70).get());
        ASSERT_NE (aSide, nullptr) << v;
        EXPECT_EQ (aSide->Orientation(), anOrientation) << v;
    }
    // Outside every element: nothing.
    EXPECT_EQ (aCube.FindElement (12, 22), nullptr);
}

TEST (UZQuickOcc_ViewCubeTest, HoverPressClickAndDrag)
{
    UZQuickOcc_ViewCube aCube;
    const int aViewPort[4] = {0, 0, 100, 100};
    aCube.SetViewPort (aViewPort);
    aCube.SetWorldMat (UZLookingAlong (gp_Dir (0, -1, 0))); // the front face towards us
    QSignalSpy anUpdates (&aCube, &UZQuickOcc_ViewCube::updateRequired);
    QSignalSpy aSelected (&aCube, &UZQuickOcc_ViewCube::orientationSelected);

    // Hover: the face lights up once; moving over it asks for nothing more.
    EXPECT_TRUE (aCube.MouseBegin (QPoint (50, 50), Qt::NoButton, Qt::NoModifier));
    ASSERT_NE (aCube.LastDetected(), nullptr);
    EXPECT_EQ (aCube.LastDetected()->State(), 1);
    // Remembered instead of fixed to a number: the hover may ask for more than one update, but the
    // move that follows must add none.
    const int anAfterHover = anUpdates.count();
    EXPECT_GE (anAfterHover, 1);
    EXPECT_TRUE (aCube.MouseUpdate (QPoint (52, 50), Qt::NoButton, Qt::NoModifier));
    EXPECT_EQ (anUpdates.count(), anAfterHover);

    // A modifier or a point outside the rectangle: not taken. The border is inside.
    EXPECT_FALSE (aCube.MouseBegin (QPoint (50, 50), Qt::LeftButton, Qt::ShiftModifier));
    EXPECT_FALSE (aCube.MouseBegin (QPoint (101, 50), Qt::NoButton, Qt::NoModifier));

    // A click: the front face's orientation.
    EXPECT_TRUE (aCube.MouseBegin (QPoint (50, 50), Qt::LeftButton, Qt::NoModifier));
    // The state goes from 1 while hovered to 2 while pressed.
    EXPECT_EQ (aCube.LastDetected()->State(), 2);
    // One pixel away from the press is still a click.
    EXPECT_TRUE (aCube.MouseEnd (QPoint (51, 50), Qt::NoButton, Qt::NoModifier));
    ASSERT_EQ (aSelected.count(), 1);
    // takeFirst also removes the record, so the counts of 0 checked further down start from an
    // empty spy.
    EXPECT_EQ (aSelected.takeFirst().at (0).value<V3d_TypeOfOrientation>(), V3d_Yneg);

    // A drag beyond the drag distance: taken, but no turn.
    EXPECT_TRUE (aCube.MouseBegin (QPoint (50, 50), Qt::LeftButton, Qt::NoModifier));
    // The 30 pixels have to exceed the platform's drag distance for this to count as a drag.
    EXPECT_TRUE (aCube.MouseUpdate (QPoint (80, 50), Qt::LeftButton, Qt::NoModifier));
    EXPECT_TRUE (aCube.MouseEnd (QPoint (80, 50), Qt::NoButton, Qt::NoModifier));
    EXPECT_EQ (aSelected.count(), 0);

    // A second button during the press abandons it.
    EXPECT_TRUE (aCube.MouseBegin (QPoint (50, 50), Qt::LeftButton, Qt::NoModifier));
    EXPECT_FALSE (aCube.MouseUpdate (QPoint (50, 50), Qt::LeftButton | Qt::RightButton, Qt::NoModifier));
    // With the press abandoned, the release is no longer the cube's and is reported as not taken.
    EXPECT_FALSE (aCube.MouseEnd (QPoint (50, 50), Qt::NoButton, Qt::NoModifier));
    EXPECT_EQ (aSelected.count(), 0);
}
