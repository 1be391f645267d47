#include <AlgoMesh_BoxOverlaps.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

using velto::internal::AlgoMesh_BoxOverlaps;

namespace {

Bnd_Box2d AlgoMeshBoxOverlaps_Box (double theX0, double theY0, double theX1, double theY1, double theGap = 0.)
{
    Bnd_Box2d aBox;
    aBox.Update (std::min (theX0, theX1), std::min (theY0, theY1), std::max (theX0, theX1), std::max (theY0, theY1));
    aBox.SetGap (theGap);
    return aBox;
}

//! Every box of a set against every later one, by the answer of every pair
//! and of the search, the one the wire check walks.
void AlgoMeshBoxOverlaps_Compare (const std::vector<Bnd_Box2d>& theBoxes, const char* theName)
{
    const AlgoMesh_BoxOverlaps anOverlaps (theBoxes);
    std::vector<size_t>        aFound;
    for (size_t i = 0; i < theBoxes.size(); ++i) {
        std::vector<size_t> anExpected;
        for (size_t j = i + 1; j < theBoxes.size(); ++j) {
            if (!theBoxes[i].IsOut (theBoxes[j])) {
                anExpected.push_back (j);
            }
        }
        anOverlaps.Meeting (theBoxes[i], i + 1, aFound);
        ASSERT_EQ (aFound, anExpected) << theName << ", box " << i;
    }
    // From the start as well, the query box not one of the set.
    const Bnd_Box2d aQuery = AlgoMeshBoxOverlaps_Box (0.25, 0.25, 0.5, 0.75);
    std::vector<size_t> anExpected;
    for (size_t j = 0; j < theBoxes.size(); ++j) {
        if (!aQuery.IsOut (theBoxes[j])) {
            anExpected.push_back (j);
        }
    }
    anOverlaps.Meeting (aQuery, 0, aFound);
    EXPECT_EQ (aFound, anExpected) << theName << ", outer query";
}

} // namespace

// The search finds what the test of every pair finds, in the same order, on
// random sets and on the sets a sweep gets wrong first: boxes on one line
// (flat, one above the other), boxes that only touch or meet within their
// gap, copies of one box, one box over all others, void and open boxes.
TEST (AlgoMesh_BoxOverlapsTest, SameAsEveryPair)
{
    std::mt19937                           aRandom (20240611);
    std::uniform_real_distribution<double> aUnit (0., 1.);
    const auto aRandomSet = [&] (size_t theCount, double theSize) {
        std::vector<Bnd_Box2d> aBoxes;
        for (size_t i = 0; i < theCount; ++i) {
            const double x = aUnit (aRandom), y = aUnit (aRandom);
            aBoxes.push_back (AlgoMeshBoxOverlaps_Box (x, y, x + theSize * aUnit (aRandom), y + theSize * aUnit (aRandom), 1e-7));
        }
        return aBoxes;
    };
    const auto aPolygon = [] (size_t theCount) {
        // The boxes of a fine polygon's sides, as a slab's profile gives.
        std::vector<Bnd_Box2d> aBoxes;
        for (size_t i = 0; i < theCount; ++i) {
            const double a = 2. * M_PI * static_cast<double> (i) / static_cast<double> (theCount);
            const double b = 2. * M_PI * static_cast<double> (i + 1) / static_cast<double> (theCount);
            aBoxes.push_back (AlgoMeshBoxOverlaps_Box (std::cos (a), std::sin (a), std::cos (b), std::sin (b), 1e-7));
        }
        return aBoxes;
    };
    struct Case
    {
        const char*                            myName;
        std::function<std::vector<Bnd_Box2d>()> myMake;
    };
    const Case aCases[] = {
        { "empty", [] { return std::vector<Bnd_Box2d>(); } },
        { "random small", [&] { return aRandomSet (400, 0.05); } },
        { "random large", [&] { return aRandomSet (300, 0.8); } },
        { "polygon", [&] { return aPolygon (500); } },
        { "collinear along X",
          [] {
              std::vector<Bnd_Box2d> aBoxes;
              for (int i = 0; i < 200; ++i) {
                  aBoxes.push_back (AlgoMeshBoxOverlaps_Box (0.01 * i, 0.5, 0.01 * (i + 1), 0.5));
              }
              return aBoxes;
          } },
        { "stacked along Y",
          [] {
              std::vector<Bnd_Box2d> aBoxes;
              for (int i = 0; i < 200; ++i) {
                  aBoxes.push_back (AlgoMeshBoxOverlaps_Box (0., 0.01 * i, 1., 0.01 * i + 0.004));
              }
              return aBoxes;
          } },
        { "touching and within the gap",
          [] {
              std::vector<Bnd_Box2d> aBoxes;
              for (int i = 0; i < 100; ++i) {
                  // Every other pair is apart by exactly the two gaps, or just more.
                  const double x = 0.1 * (i / 2) + (i % 2 == 0 ? 0. : 0.05 + 2e-3 + (i % 4 == 1 ? 0. : 1e-9));
                  aBoxes.push_back (AlgoMeshBoxOverlaps_Box (x, 0., x + 0.05, 0.05, 1e-3));
              }
              aBoxes.push_back (AlgoMeshBoxOverlaps_Box (0.05, 0.05, 0.1, 0.1)); // corner to corner
              return aBoxes;
          } },
        { "copies",
          [] { return std::vector<Bnd_Box2d> (60, AlgoMeshBoxOverlaps_Box (0.2, 0.2, 0.3, 0.3, 1e-7)); } },
        { "points",
          [] {
              std::vector<Bnd_Box2d> aBoxes;
              for (int i = 0; i < 100; ++i) {
                  aBoxes.push_back (AlgoMeshBoxOverlaps_Box (0.01 * (i % 10), 0.01 * (i % 7), 0.01 * (i % 10), 0.01 * (i % 7)));
              }
              return aBoxes;
          } },
        { "one over all",
          [&] {
              std::vector<Bnd_Box2d> aBoxes = aRandomSet (200, 0.02);
              aBoxes.insert (aBoxes.begin() + 100, AlgoMeshBoxOverlaps_Box (-1., -1., 2., 2.));
              return aBoxes;
          } },
        { "void and open",
          [&] {
              std::vector<Bnd_Box2d> aBoxes = aRandomSet (100, 0.1);
              aBoxes.insert (aBoxes.begin() + 10, Bnd_Box2d());
              Bnd_Box2d anOpen = AlgoMeshBoxOverlaps_Box (0.4, 0.4, 0.6, 0.6);
              anOpen.OpenXmax();
              aBoxes.insert (aBoxes.begin() + 20, anOpen);
              Bnd_Box2d aWhole;
              aWhole.SetWhole();
              aBoxes.insert (aBoxes.begin() + 30, aWhole);
              aBoxes.push_back (Bnd_Box2d());
              return aBoxes;
          } },
    };
    for (const Case& aCase : aCases) {
        AlgoMeshBoxOverlaps_Compare (aCase.myMake(), aCase.myName);
    }
}
