/*
 * Checks the ModelData points, vectors, directions, placements and transformations against their
 * gp counterparts. Most tests build the same input on both sides, run the same operation and
 * compare coordinates, while a few check rules of the ModelData side alone, such as defaults, zero
 * vectors and tolerances. SomeTrsf supplies the spatial transformation and ExpectSamePoint the
 * point comparison. The global operator new and delete are replaced for the whole program, so that
 * the last test can tell from a per-thread counter whether a heap allocation went through them.
 */
#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Axis2Placement.hxx>
#include <ModelData_BaseVector.hxx>
#include <ModelData_BasePoint.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Direction2d.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Transformation2d.hxx>
#include <ModelData_Vector.hxx>
#include <ModelData_Vector2d.hxx>
#include <ModelData_XYZ.hxx>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>

namespace ModelData_GeomValuesTestCounter {
// One count per thread, so allocations made by another thread cannot disturb a before/after
// comparison.
thread_local long THE_GLOBAL_NEWS = 0;
}

// The program's global allocation functions, counting.
void* operator new (std::size_t theSize)
{
    // Counts requests rather than successes: the increment comes before malloc can fail.
    ++ModelData_GeomValuesTestCounter::THE_GLOBAL_NEWS;
    // malloc(0) may return null, which would be taken for exhaustion here, so an empty request
    // asks for one byte.
    if (void* aPtr = std::malloc (theSize ? theSize : 1)) {
        return aPtr;
    }
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both the plain and the sized form of
// delete must hand it to free. The default array forms forward to these functions, so they need no
// replacement of their own.
void operator delete (void* thePtr) noexcept { std::free (thePtr); }
void operator delete (void* thePtr, std::size_t) noexcept { std::free (thePtr); }

using velto::ModelData_Axis1Placement;
using velto::ModelData_Axis2Placement;
using velto::ModelData_Direction;
using velto::ModelData_Point;
using velto::ModelData_Transformation;
using velto::ModelData_Vector;

namespace {

// EXPECT_DOUBLE_EQ allows 4 units in the last place, so the two sides may round differently but
// not use different formulas unnoticed. A failure is reported here, not at the caller's line.
void ExpectSamePoint (const ModelData_Point& theP, const gp_Pnt& theK)
{
    EXPECT_DOUBLE_EQ (theP.X(), theK.X());
    EXPECT_DOUBLE_EQ (theP.Y(), theK.Y());
    EXPECT_DOUBLE_EQ (theP.Z(), theK.Z());
}

// Gives a rotation combined with a scale of 1.5, so that tests notice a dropped scale as well as a
// dropped rotation. Multiply appends aS on the right, which means that the scale acts before the
// rotation. SetTranslationPart then overwrites the translation that came from the two off-origin
// centres, leaving exactly (4, -5, 6).
gp_Trsf SomeTrsf()
{
    gp_Trsf aT;
    aT.SetRotation (gp_Ax1 (gp_Pnt (1, 2, 3), gp_Dir (1, 1, 0)), 0.7);
    gp_Trsf aS;
    aS.SetScale (gp_Pnt (0, 1, 0), 1.5);
    aT.Multiply (aS);
    aT.SetTranslationPart (gp_Vec (4, -5, 6));
    return aT;
}

} // namespace

TEST (ModelData_GeomValuesTest, KernelLayoutAndConversion)
{
    ModelData_Point aP (1, 2, 3);
    const gp_Pnt& aK = aP;
    // Equal addresses prove that the conversion yields the point itself and not a temporary copy;
    // the write through aMod below depends on the same property.
    EXPECT_EQ (static_cast<const void*> (&aK), static_cast<const void*> (&aP));
    gp_Pnt& aMod = aP;
    aMod.SetX (7);
    EXPECT_EQ (aP.X(), 7);

    ModelData_Point aFromK (gp_Pnt (4, 5, 6));
    EXPECT_EQ (aFromK.Z(), 6);
    aFromK = gp_Pnt (-1, -2, -3);
    EXPECT_EQ (aFromK.Y(), -2);
}

TEST (ModelData_GeomValuesTest, DefaultsAndStatics)
{
    EXPECT_EQ (ModelData_Direction().X(), 0.);
    EXPECT_EQ (ModelData_Direction().Z(), 0.); // not normalised
    EXPECT_EQ (ModelData_Direction::ZDir().Z(), 1.);
    EXPECT_EQ (ModelData_Point::Origin().X(), 0.);
    EXPECT_EQ (velto::ModelData_Direction2d::YDir().Y(), 1.);
    // Equal addresses on two calls mean that the static returns a reference to one lasting object.
    EXPECT_EQ (&ModelData_Direction::XDir(), &ModelData_Direction::XDir());
}

TEST (ModelData_GeomValuesTest, NormalizeZeroIsLeftUnchanged)
{
    ModelData_Vector aZero;
    aZero.Normalize();
    EXPECT_EQ (aZero.X(), 0.);
    EXPECT_EQ (aZero.Modulus(), 0.);

    // 1e-39f is not zero but lies below the smallest normal float, about 1.18e-38. Its square
    // underflows to 0 in single precision, so it must be left alone just as a true zero is.
    velto::internal::ModelData_BaseVector<float> aTiny (1e-39f, 0.f, 0.f);
    aTiny.Normalize();
    EXPECT_EQ (aTiny.X(), 1e-39f);

    ModelData_Vector aV (3, 0, 4);
    EXPECT_DOUBLE_EQ (aV.Normalized().Modulus(), 1.);
    // The length of (3, 0, 4) is 5, hence Z becomes 4 / 5 = 0.8.
    EXPECT_DOUBLE_EQ (aV.Normalized().Z(), 0.8);
}

TEST (ModelData_GeomValuesTest, IsEqualUsesEuclideanDistance)
{
    ModelData_Point a (0, 0, 0);
    // Each coordinate differs by at most 0.4, so a coordinate-wise test would accept 0.5; the
    // distance sqrt (0.16 + 0.16) does not.
    ModelData_Point b (0.4, 0.4, 0);
    EXPECT_FALSE (a.IsEqual (b, 0.5));  // distance 0.566
    EXPECT_TRUE (a.IsEqual (b, 0.6));
    // A tolerance of 0 is valid and inclusive: identical points are equal, while a gap of 1e-10 is
    // already too much.
    EXPECT_TRUE (a.IsEqual (a, 0.));
    EXPECT_FALSE (a.IsEqual (ModelData_Point (0, 0, 1e-10), 0.));
}

TEST (ModelData_GeomValuesTest, IsParallel)
{
    // Opposite directions count as parallel.
    EXPECT_TRUE (ModelData_Direction (0, 0, 1).IsParallel (ModelData_Direction (0, 0, -1), 1e-9));
    EXPECT_FALSE (ModelData_Direction (0, 0, 1).IsParallel (ModelData_Direction (1, 0, 0), 1e-9));
    // Vectors are normalised before the test.
    EXPECT_TRUE (ModelData_Vector (0, 0, 5).IsParallel (ModelData_Vector (0, 0, -2), 1e-9));
}

TEST (ModelData_GeomValuesTest, ArithmeticMatchesKernel)
{
    const ModelData_Vector a (1, 2, 3), b (-4, 5, 0.5);
    const gp_Vec ka (1, 2, 3), kb (-4, 5, 0.5);
    // By hand the cross product is (2*0.5 - 3*5, 3*-4 - 1*0.5, 1*5 - 2*-4) = (-14, -12.5, 13), and
    // the dot product is -4 + 10 + 1.5 = 7.5.
    const ModelData_Vector aCross = a.Crossed (b);
    const gp_Vec kCross = ka.Crossed (kb);
    EXPECT_DOUBLE_EQ (aCross.X(), kCross.X());
    EXPECT_DOUBLE_EQ (aCross.Y(), kCross.Y());
    EXPECT_DOUBLE_EQ (aCross.Z(), kCross.Z());
    EXPECT_DOUBLE_EQ (a.Dot (b), ka.Dot (kb));
    EXPECT_DOUBLE_EQ ((a + b).Y(), 7.);
    EXPECT_DOUBLE_EQ ((a * 2.).Z(), 6.);
    EXPECT_DOUBLE_EQ ((-a).X(), -1.);
}

TEST (ModelData_GeomValuesTest, PointOperationsMatchKernel)
{
    const gp_Trsf aT = SomeTrsf();
    const ModelData_Transformation aMT (aT);
    const gp_Ax1 anAx1 (gp_Pnt (1, 0, 2), gp_Dir (0, 1, 1));
    // The X direction is built as a cross product with the main direction, so it is perpendicular
    // to it from the start.
    const gp_Ax2 anAx2 (gp_Pnt (0, 0, 1), gp_Dir (1, 2, 3), gp_Dir (1, 0, 0).Crossed (gp_Dir (1, 2, 3)));
    const ModelData_Axis1Placement aMAx1 (anAx1);
    const ModelData_Axis2Placement aMAx2 (anAx2);

    const ModelData_Point aP (3, -1, 2);
    const gp_Pnt aK (3, -1, 2);

    ExpectSamePoint (aP.Transformed (aMT), aK.Transformed (aT));
    ExpectSamePoint (aP.Rotated (aMAx1, 0.3), aK.Rotated (anAx1, 0.3));
    {
        // Mirror changes the point in place, so aM is reset from aP before each variant.
        ModelData_Point aM = aP; aM.Mirror (aMAx1);
        ExpectSamePoint (aM, aK.Mirrored (anAx1));
        aM = aP; aM.Mirror (aMAx2);
        ExpectSamePoint (aM, aK.Mirrored (anAx2));
        aM = aP; aM.Mirror (ModelData_Point (1, 1, 1));
        ExpectSamePoint (aM, aK.Mirrored (gp_Pnt (1, 1, 1)));
    }
    ExpectSamePoint (aP.Translated (ModelData_Vector (1, 2, 3)), aK.Translated (gp_Vec (1, 2, 3)));
    ExpectSamePoint (aP.Scaled (ModelData_Point (1, 1, 1), 2.5), aK.Scaled (gp_Pnt (1, 1, 1), 2.5));

    // Scale edge cases: factor 1 keeps, 0 collapses onto the centre, -1 mirrors.
    const ModelData_Point aC (5, 6, 7);
    EXPECT_TRUE (aP.Scaled (aC, 1.).IsEqual (aP, 0.));
    EXPECT_TRUE (aP.Scaled (aC, 0.).IsEqual (aC, 0.));
    // Both sides should give 2 * (5, 6, 7) - (3, -1, 2) = (7, 13, 12). Unlike the factors 1 and 0,
    // which must be exact, this one is allowed rounding.
    EXPECT_TRUE (aP.Scaled (aC, -1.).IsEqual (aP.Mirrored (aC), 1e-12));

    EXPECT_DOUBLE_EQ (aP.Distance (ModelData_Point (3, 2, 6)), 5.);
}

TEST (ModelData_GeomValuesTest, VectorAndDirectionOperationsMatchKernel)
{
    const gp_Trsf aT = SomeTrsf();
    const ModelData_Transformation aMT (aT);
    const gp_Ax1 anAx1 (gp_Pnt (1, 0, 2), gp_Dir (0, 1, 1));

    const ModelData_Vector aV (3, -1, 2);
    const gp_Vec aKV (3, -1, 2);
    const ModelData_Vector aTV = aV.Transformed (aMT);
    const gp_Vec aKTV = aKV.Transformed (aT); // translation ignored
    EXPECT_DOUBLE_EQ (aTV.X(), aKTV.X());
    EXPECT_DOUBLE_EQ (aTV.Z(), aKTV.Z());

    const ModelData_Vector aRV = aV.Rotated (ModelData_Axis1Placement (anAx1), 1.1);
    const gp_Vec aKRV = aKV.Rotated (anAx1, 1.1);
    EXPECT_DOUBLE_EQ (aRV.Y(), aKRV.Y());

    ModelData_Vector aMV = aV;
    // Mirroring about the Z axis keeps Z and negates the rest: (3, -1, 2) becomes (-3, 1, 2).
    aMV.Mirror (ModelData_Vector (0, 0, 1));
    const gp_Vec aKMV = aKV.Mirrored (gp_Vec (0, 0, 1));
    EXPECT_DOUBLE_EQ (aMV.X(), aKMV.X());
    EXPECT_DOUBLE_EQ (aMV.Z(), aKMV.Z());

    // Transforming a direction keeps it a unit direction, as the kernel does.
    const ModelData_Direction aD = ModelData_Direction (0, 0, 1).Transformed (aMT);
    const gp_Dir aKD = gp_Dir (0, 0, 1).Transformed (aT);
    EXPECT_NEAR (aD.X(), aKD.X(), 1e-15);
    // aT scales by 1.5, so a length of 1 shows that the scale was taken out again.
    EXPECT_NEAR (std::sqrt (aD.X() * aD.X() + aD.Y() * aD.Y() + aD.Z() * aD.Z()), 1., 1e-15);
}

TEST (ModelData_GeomValuesTest, SinglePrecisionGoesThroughDoubleKernel)
{
    const gp_Trsf aT = SomeTrsf();
    velto::internal::ModelData_BaseVector<float> aN (0.f, 0.6f, 0.8f);
    aN.Transform (ModelData_Transformation (aT));
    // The kernel input is the widened 0.6f, not 0.6, because the two differ as doubles. With
    // identical input, the exact comparisons below hold if the work is done in double and rounded
    // to float once at the end.
    const gp_Vec aK = gp_Vec (0., double (0.6f), double (0.8f)).Transformed (aT);
    EXPECT_EQ (aN.X(), float (aK.X()));
    EXPECT_EQ (aN.Y(), float (aK.Y()));

    velto::internal::ModelData_BasePoint<float> aP (1.f, 2.f, 3.f);
    aP.Transform (ModelData_Transformation (aT));
    const gp_Pnt aKP = gp_Pnt (1, 2, 3).Transformed (aT);
    EXPECT_EQ (aP.Z(), float (aKP.Z()));
}

TEST (ModelData_GeomValuesTest, TwoDimensionalTransforms)
{
    gp_Trsf2d aT;
    // A centre away from the origin gives the transformation a translation part, which the point
    // must follow and the vector must ignore: the vector's Y is just sin (0.5).
    aT.SetRotation (gp_Pnt2d (1, 1), 0.5);
    const velto::ModelData_Transformation2d aMT (aT);
    const velto::ModelData_Point2d aP (2, 3);
    const gp_Pnt2d aK = gp_Pnt2d (2, 3).Transformed (aT);
    EXPECT_DOUBLE_EQ (aP.Transformed (aMT).X(), aK.X());
    EXPECT_DOUBLE_EQ (aP.Transformed (aMT).Y(), aK.Y());
    const velto::ModelData_Vector2d aV (1, 0);
    EXPECT_DOUBLE_EQ (aV.Transformed (aMT).Y(), gp_Vec2d (1, 0).Transformed (aT).Y());
}

// Heap instances of the kit's values come from the kit's allocator, never
// from the global operator new (which this test program replaces by one
// that counts its calls on the calling thread).
TEST (ModelData_GeomValuesTest, HeapInstancesUseKitAllocator)
{
    // Earlier code on this thread has already allocated, so only the difference from this reading
    // counts.
    const long aBefore = ModelData_GeomValuesTestCounter::THE_GLOBAL_NEWS;
    ModelData_Point* aP = new ModelData_Point (1, 2, 3);
    // Covers the array form too; an array new without a class allocator would end up in the
    // counted operator.
    velto::ModelData_Point2d* anArr = new velto::ModelData_Point2d[4];
    EXPECT_EQ (ModelData_GeomValuesTestCounter::THE_GLOBAL_NEWS, aBefore);
    EXPECT_EQ (aP->Y(), 2.);
    EXPECT_EQ (anArr[3].X(), 0.);
    delete aP;
    delete[] anArr;

    // The counter sees what does go through the global operator new.
    int* anInt = new int (7);
    // Still measured from aBefore, so the two deletes in between must not have allocated globally
    // either.
    EXPECT_EQ (ModelData_GeomValuesTestCounter::THE_GLOBAL_NEWS, aBefore + 1);
    delete anInt;
}
