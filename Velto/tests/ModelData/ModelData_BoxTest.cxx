/*
 * Checks the 3D and 2D bounding boxes: growing them by points, containment, scaling,
 * transformation and conversion to and from the kernel's Bnd_Box. Much of it turns on how a box
 * marks sides that are not set: an empty box has its corners at -DBL_MAX and DBL_MAX, while
 * coordinates of 1e100 also count as unset without making the box infinite. Operations on an empty
 * box have to leave those markers as they are. Kernel results serve as the reference wherever the
 * kernel has the same operation.
 */
#include <ModelData_Box.hxx>
#include <ModelData_Box2d.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Transformation2d.hxx>

#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cfloat>

using velto::ModelData_Box;
using velto::ModelData_Box2d;
using velto::ModelData_Point;
using velto::ModelData_Point2d;

TEST (ModelData_BoxTest, EmptyBoxIsInfiniteUntilFirstPoint)
{
    ModelData_Box aBox;
    EXPECT_TRUE (aBox.IsInfinite());
    EXPECT_EQ (aBox.MinCorner().X(), -DBL_MAX);
    // The first point replaces the infinite corners, so both corners land on it; later points only
    // widen the box.
    aBox.Add (ModelData_Point (1, 2, 3));
    EXPECT_FALSE (aBox.IsInfinite());
    EXPECT_TRUE (aBox.MinCorner().IsEqual (ModelData_Point (1, 2, 3), 0.));
    EXPECT_TRUE (aBox.MaxCorner().IsEqual (ModelData_Point (1, 2, 3), 0.));
    aBox.Add (ModelData_Point (-1, 5, 3));
    EXPECT_EQ (aBox.MinCorner().X(), -1.);
    EXPECT_EQ (aBox.MaxCorner().Y(), 5.);
    // After the second point X runs from -1 to 1 and Y from 2 to 5, hence the range 2 and the
    // centre 3.5.
    EXPECT_DOUBLE_EQ (aBox.XRange(), 2.);
    EXPECT_DOUBLE_EQ (aBox.Center().Y(), 3.5);
    aBox.Clear();
    EXPECT_TRUE (aBox.IsInfinite());
}

TEST (ModelData_BoxTest, UnsetCoordinatesAreSkippedAndReplaced)
{
    ModelData_Box aBox;
    // Each coordinate is judged by itself: X is 1e100 and is skipped, so that axis stays open,
    // while Y and Z are taken over.
    aBox.Add (ModelData_Point (1e100, 5, 5));
    EXPECT_EQ (aBox.MinCorner().X(), -DBL_MAX);
    EXPECT_EQ (aBox.MaxCorner().X(), DBL_MAX);
    EXPECT_EQ (aBox.MinCorner().Y(), 5.);

    // Open sides read from a kernel box are exactly 1e100: not infinite, yet unset.
    ModelData_Box anOpen (ModelData_Point (-1e100, 0, 0), ModelData_Point (1e100, 1, 1));
    EXPECT_FALSE (anOpen.IsInfinite());
    // Both X sides are unset and are replaced by 5, so the axis shrinks to one value. Ordinary
    // extension would have kept -1e100 and 1e100, since 5 already lies between them.
    anOpen.Add (ModelData_Point (5, 0.5, 0.5));
    EXPECT_EQ (anOpen.MinCorner().X(), 5.);
    EXPECT_EQ (anOpen.MaxCorner().X(), 5.);

    // Adding an empty box changes nothing.
    ModelData_Box aB (ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 1));
    aB.Add (ModelData_Box());
    EXPECT_EQ (aB.MaxCorner().Z(), 1.);
}

TEST (ModelData_BoxTest, KernelBoxRoundTrip)
{
    Bnd_Box aK;
    aK.Update (-1, -2, -3, 4, 5, 6);
    // Get reports the corners widened by the gap, so the box starts at X = -1.5 and ends at Z =
    // 6.5.
    aK.SetGap (0.5);
    const ModelData_Box aBox (aK);
    double a[6];
    aK.Get (a[0], a[1], a[2], a[3], a[4], a[5]);
    EXPECT_EQ (aBox.MinCorner().X(), a[0]);  // the gap is included
    EXPECT_EQ (aBox.MaxCorner().Z(), a[5]);

    const Bnd_Box aBack = aBox;
    // The gap is already part of the corners, so the box goes back with a gap of zero; carrying it
    // over would widen the box a second time.
    EXPECT_EQ (aBack.GetGap(), 0.);
    EXPECT_EQ (aBack.CornerMin().X(), a[0]);

    EXPECT_TRUE (ModelData_Box (Bnd_Box()).IsInfinite());

    Bnd_Box anOpenK;
    anOpenK.Update (0, 0, 0, 1, 1, 1);
    // Get gives 1e100 for an open side. It is copied as it is, and the box does not count as
    // infinite because its other sides are finite.
    anOpenK.OpenXmax();
    const ModelData_Box anOpen (anOpenK);
    EXPECT_EQ (anOpen.MaxCorner().X(), 1e100);
    EXPECT_FALSE (anOpen.IsInfinite());
}

TEST (ModelData_BoxTest, IsInIntersectsEnlarge)
{
    const ModelData_Box a (ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 1));
    EXPECT_TRUE (a.IsIn (ModelData_Point (1, 1, 1)));     // closed
    EXPECT_FALSE (a.IsIn (ModelData_Point (1, 1, 1.01)));
    // The boxes share only the face X = 1, which is enough because the bounds are closed.
    const ModelData_Box aTouch (ModelData_Point (1, 0, 0), ModelData_Point (2, 1, 1));
    EXPECT_TRUE (a.Intersects (aTouch));
    const ModelData_Box aFar (ModelData_Point (1.5, 0, 0), ModelData_Point (2, 1, 1));
    EXPECT_FALSE (a.Intersects (aFar));
    // Asked in both directions, since the separating gap between 1 and 1.5 must be noticed
    // whichever box is the caller.
    EXPECT_FALSE (aFar.Intersects (a));

    // Each argument is the total growth of an axis, not the growth per side: 2 on X turns 0..1
    // into -1..2, and 1 on Z makes the range 2.
    const ModelData_Box aBig = a.Enlarged (2, 0, 1);
    EXPECT_DOUBLE_EQ (aBig.MinCorner().X(), -1.);
    EXPECT_DOUBLE_EQ (aBig.MaxCorner().X(), 2.);
    EXPECT_DOUBLE_EQ (aBig.ZRange(), 2.);
}

// A negative factor mirrors the box; the corners must be swapped so that the
// box still contains the mirrored points.
TEST (ModelData_BoxTest, NegativeFactorKeepsMinBelowMax)
{
    const ModelData_Box a (ModelData_Point (1, 2, 3), ModelData_Point (4, 5, 6));
    for (double aFactor : { -1., -2.5 }) {
        // With -2.5 the X range 1..4 maps to -2.5 and -10, so the minimum has to become -10.
        const ModelData_Box m = a * aFactor;
        for (int i = 0; i < 3; ++i) {
            EXPECT_LE (m.MinCorner().Coord (i), m.MaxCorner().Coord (i)) << aFactor;
        }
        EXPECT_TRUE (m.IsIn (ModelData_Point (2, 3, 4).Scaled (ModelData_Point::Origin(), aFactor)));
    }
    ModelData_Box d = a / -2.;
    EXPECT_DOUBLE_EQ (d.MinCorner().X(), -2.);
    EXPECT_DOUBLE_EQ (d.MaxCorner().X(), -0.5);

    ModelData_Box anEmpty;
    // Plain multiplication by -1 would turn the lower marker into DBL_MAX, so an empty box must
    // come through scaling unchanged.
    anEmpty *= -1.;
    EXPECT_EQ (anEmpty.MinCorner().X(), -DBL_MAX);
    EXPECT_EQ (anEmpty.MaxCorner().X(), DBL_MAX);

    const ModelData_Box aPos = a * 2.;
    EXPECT_DOUBLE_EQ (aPos.MinCorner().Z(), 6.);
    EXPECT_DOUBLE_EQ (aPos.MaxCorner().Z(), 12.);
}

TEST (ModelData_BoxTest, TransformMatchesKernel)
{
    gp_Trsf aT;
    aT.SetRotation (gp_Ax1 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1)), 0.6);
    // Set after the rotation on purpose: SetRotation writes the translation part too and would
    // overwrite it.
    aT.SetTranslationPart (gp_Vec (10, 0, -3));
    const ModelData_Box a (ModelData_Point (0, 0, 0), ModelData_Point (1, 2, 3));
    const ModelData_Box t = a.Transformed (aT);

    Bnd_Box aK;
    aK.Update (0, 0, 0, 1, 2, 3);
    aK.SetGap (0.);
    const Bnd_Box aKT = aK.Transformed (aT);
    double k[6];
    // Get fills the three minima first and then the three maxima, so k[4] is the largest Y and
    // k[5] the largest Z.
    aKT.Get (k[0], k[1], k[2], k[3], k[4], k[5]);
    EXPECT_DOUBLE_EQ (t.MinCorner().X(), k[0]);
    EXPECT_DOUBLE_EQ (t.MaxCorner().Y(), k[4]);
    EXPECT_DOUBLE_EQ (t.MaxCorner().Z(), k[5]);

    ModelData_Box anEmpty;
    anEmpty.Transform (aT);
    EXPECT_EQ (anEmpty.MinCorner().Y(), -DBL_MAX);
}

TEST (ModelData_BoxTest, Box2d)
{
    ModelData_Box2d aBox;
    EXPECT_TRUE (aBox.IsInfinite());
    aBox.Add (ModelData_Point2d (1, 2));
    aBox.Add (ModelData_Point2d (3, -2));
    // Y spans -2 to 2, the second point having lowered the minimum and left the maximum alone.
    EXPECT_DOUBLE_EQ (aBox.YRange(), 4.);
    EXPECT_TRUE (aBox.IsIn (ModelData_Point2d (2, 0)));
    const ModelData_Box2d m = aBox * -1.;
    EXPECT_LE (m.MinCorner().X(), m.MaxCorner().X());

    gp_Trsf2d aT;
    aT.SetTranslation (gp_Vec2d (1, 1));
    const ModelData_Box2d t = aBox.Transformed (aT);
    EXPECT_DOUBLE_EQ (t.MinCorner().X(), 2.);
    const Bnd_Box2d aK = t;
    EXPECT_FALSE (aK.IsVoid());
}
