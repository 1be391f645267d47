// The view cube's element table: sizes, mesh rules, exact numbers, and the
// closure of the 26 meshes into one surface, which fails on any wrong axis map,
// a -0, or a seam point computed instead of taken from its neighbour.

#include <ModelPrs_OCCViewCubeHelper.hxx>
#include <ModelPrs_OCCViewCubeSide.hxx>

#include <V3d_TypeOfOrientation.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <vector>

using velto::ModelPrs_CameraPositionType;
using velto::internal::ModelPrs_OCCViewCubeHelper;
using velto::internal::ModelPrs_OCCViewCubeSide;

// Reads the view cube's 26 element records through Side and checks them alone, against literal
// numbers and as parts of one surface. The order of the values carries the tests: 0 to 5 are face
// panels, 6 to 17 edge strips and 18 to 25 corner caps, and THE_DIRECTIONS follows the same order.
// Shared points are compared without tolerance, because neighbouring meshes meet only where their
// numbers are identical. The asserts here tie sample values of each kind to the kernel's
// orientation enum at compile time.
static_assert (velto::ModelPrs_CPT_Xpos == static_cast<int> (V3d_Xpos), "kernel orientation values");
static_assert (velto::ModelPrs_CPT_Yneg == static_cast<int> (V3d_Yneg), "kernel orientation values");
static_assert (velto::ModelPrs_CPT_XposYpos == static_cast<int> (V3d_XposYpos), "kernel orientation values");
static_assert (velto::ModelPrs_CPT_XposYposZpos == static_cast<int> (V3d_XposYposZpos), "kernel orientation values");
static_assert (velto::ModelPrs_CPT_XnegYnegZneg == static_cast<int> (V3d_XnegYnegZneg), "kernel orientation values");

namespace {

using Params = ModelPrs_OCCViewCubeHelper::CubeSideParams;
using Vec = std::array<double, 3>;

// Signs of the axes each value names (0: not named), in value order.
const int THE_DIRECTIONS[26][3] = {
    {1, 0, 0},  {0, 1, 0},  {0, 0, 1},  {-1, 0, 0},  {0, -1, 0},  {0, 0, -1},                            // faces
    {1, 1, 0},  {1, 0, 1},  {0, 1, 1},  {-1, -1, 0}, {-1, 1, 0},  {-1, 0, -1}, {-1, 0, 1}, {0, -1, -1}, // edges
    {0, -1, 1}, {1, -1, 0}, {1, 0, -1}, {0, 1, -1},
    {1, 1, 1},  {1, -1, 1}, {1, 1, -1}, {-1, 1, 1},  {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1} // corners
};

// Taking a plain int lets the tests loop over the values and also pass ones outside the enum, such
// as -1 or 26.
Params Side (int theValue)
{
    return ModelPrs_OCCViewCubeHelper::SideParams (static_cast<ModelPrs_CameraPositionType> (theValue));
}

// Coordinates lie flat, three to a vertex: index 2 reads numbers 6, 7 and 8. The index is not
// checked, so callers must keep it below size / 3.
Vec Point (const std::vector<double>& theNumbers, size_t theIndex)
{
    return {theNumbers[3 * theIndex], theNumbers[3 * theIndex + 1], theNumbers[3 * theIndex + 2]};
}

Vec Sub (const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
// The order of the operands sets the direction: for a triangle a, b, c running counter-clockwise,
// (b - a) x (c - a) points towards the viewer.
Vec Cross (const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot (const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norm (const Vec& a) { return std::sqrt (Dot (a, a)); }

// Compares exactly, so a point that is off in its sixth decimal counts as absent. The seam test
// relies on this to tell near twins apart.
bool HasPoint (const Params& theParams, const Vec& thePoint)
{
    for (size_t i = 0; i * 3 < theParams.Vertices.size(); ++i) {
        if (Point (theParams.Vertices, i) == thePoint) {
            return true;
        }
    }
    return false;
}

// The double nearest to the number's own six-decimal literal.
bool IsSixDecimalLiteral (double theValue)
{
    char aBuf[64];
    std::snprintf (aBuf, sizeof (aBuf), "%.6f", theValue);
    // A computed value with a rounding tail fails here: 0.1 + 0.2 prints as 0.300000 and reads
    // back as 0.3, which is a different double.
    return std::strtod (aBuf, nullptr) == theValue;
}

} // namespace

TEST (ModelPrs_OCCViewCubeHelperTest, SizesLabelsAndAnchorsPerKind)
{
    const char* const aLabels[6] = {"Right", "Back", "Top", "Left", "Front", "Bottom"};
    const double aHalf = ModelPrs_OCCViewCubeSide::DefaultWidth() * 0.5;
    // Halving a double loses nothing, so a width of 0.8 gives exactly the double of 0.4 and an
    // exact comparison is possible.
    EXPECT_EQ (0.4, aHalf);
    size_t aNumbers = 0, anIndices = 0;
    for (int v = 0; v < 26; ++v) {
        SCOPED_TRACE (v);
        const Params p = Side (v);
        // Chosen by kind: panel, strip, cap. A cap's 102 vertices and 126 triangles are six
        // patches of 17 vertices and 21 triangles each.
        const size_t aVertices = v < 6 ? 29 : v < 18 ? 14 : 102;
        const size_t aTriangles = v < 6 ? 28 : v < 18 ? 12 : 126;
        EXPECT_EQ (aVertices * 3, p.Vertices.size());
        EXPECT_EQ (aVertices * 3, p.Normals.size());
        EXPECT_EQ (aTriangles * 3, p.VertexIndices.size());
        EXPECT_EQ (p.VertexIndices, p.NormalIndices);
        aNumbers += p.Vertices.size() + p.Normals.size();
        anIndices += p.VertexIndices.size();
        if (v < 6) {
            EXPECT_EQ (aLabels[v], p.Label);
            Vec anAnchor {0., 0., 0.};
            // Values 0 to 2 are +X, +Y, +Z and 3 to 5 their opposites, so v % 3 is the axis. Value
            // 4 gives axis 1 and -0.401: the Front label stands 0.001 outside the -Y panel.
            anAnchor[static_cast<size_t> (v % 3)] = v < 3 ? 0.401 : -0.401;
            EXPECT_EQ (anAnchor[0], p.LabelPosition[0]);
            EXPECT_EQ (anAnchor[1], p.LabelPosition[1]);
            EXPECT_EQ (anAnchor[2], p.LabelPosition[2]);
        } else {
            EXPECT_TRUE (p.Label.empty());
            EXPECT_EQ ((std::array<double, 3> {0., 0., 0.}), p.LabelPosition);
        }
    }
    // 6 * 29 + 12 * 14 + 8 * 102 = 1158 vertices, with six numbers each for position and normal.
    // The 6 * 28 + 12 * 12 + 8 * 126 = 1320 triangles give the 3960 indices below.
    EXPECT_EQ (6948u, aNumbers);
    EXPECT_EQ (3960u, anIndices);
}

TEST (ModelPrs_OCCViewCubeHelperTest, EveryMeshKeepsTheMeshRules)
{
    for (int v = 0; v < 26; ++v) {
        SCOPED_TRACE (v);
        const Params p = Side (v);
        const size_t aCount = p.Vertices.size() / 3;

        // Numbered by first use, every vertex used, every index in range.
        std::uint64_t aNext = 0;
        // aNext is the lowest number not seen yet. An index may repeat an earlier one or equal
        // aNext, as in 0, 1, 2, 0, 2, 3; a jump to 5 while aNext is 3 fails. Ending at aCount then
        // proves that no vertex is left unused.
        for (std::uint64_t i : p.VertexIndices) {
            ASSERT_LT (i, aCount);
            ASSERT_LE (i, aNext) << "vertex numbers must appear in order of first use";
            if (i == aNext) {
                ++aNext;
            }
        }
        EXPECT_EQ (aCount, aNext);
        // Stops before the three reads below could run past the end of an empty array.
        ASSERT_GE (p.VertexIndices.size(), 3u);
        EXPECT_EQ (0u, p.VertexIndices[0]);
        EXPECT_EQ (1u, p.VertexIndices[1]);
        EXPECT_EQ (2u, p.VertexIndices[2]);

        // Exact numbers: no -0, each the double of its six-decimal literal.
        for (const std::vector<double>* anArray : {&p.Vertices, &p.Normals}) {
            for (double x : *anArray) {
                // -0 compares equal to 0, and it also survives printing and reading back, so only
                // the sign bit can reveal it.
                EXPECT_FALSE (x == 0. && std::signbit (x)) << "a -0 in the table";
                EXPECT_TRUE (IsSixDecimalLiteral (x)) << x;
            }
        }

        // Unit normals pointing away from the centre.
        for (size_t i = 0; i < aCount; ++i) {
            const Vec n = Point (p.Normals, i);
            // Rounding each component to six decimals moves it by at most 0.5e-6, which changes
            // the length by less than 0.87e-6. The tolerance leaves just enough room for that.
            EXPECT_NEAR (1., Norm (n), 1e-6);
            // The cube is centred on the origin, so a vertex position is also the direction
            // outwards from the centre.
            EXPECT_GT (Dot (n, Point (p.Vertices, i)), 0.);
        }

        // Counter-clockwise seen from outside, none degenerate.
        const double aCos15 = std::cos (15. * M_PI / 180.);
        for (size_t t = 0; t < p.VertexIndices.size(); t += 3) {
            const Vec a = Point (p.Vertices, p.VertexIndices[t]);
            const Vec b = Point (p.Vertices, p.VertexIndices[t + 1]);
            const Vec c = Point (p.Vertices, p.VertexIndices[t + 2]);
            const Vec aCross = Cross (Sub (b, a), Sub (c, a));
            // The length is twice the triangle's area. It must be checked before the division
            // below, which would otherwise yield no usable number for a degenerate triangle.
            ASSERT_GT (Norm (aCross), 1e-9) << "triangle " << t / 3 << " has no area";
            for (int k = 0; k < 3; ++k) {
                const Vec n = Point (p.Normals, p.NormalIndices[t + k]);
                EXPECT_GE (Dot (aCross, n) / Norm (aCross), aCos15) << "triangle " << t / 3;
            }
        }
    }
}

TEST (ModelPrs_OCCViewCubeHelperTest, ElementsLieInTheExtentOfTheirKind)
{
    for (int v = 0; v < 26; ++v) {
        SCOPED_TRACE (v);
        const Params p = Side (v);
        for (size_t i = 0; i * 3 < p.Vertices.size(); ++i) {
            const Vec x = Point (p.Vertices, i);
            for (int a = 0; a < 3; ++a) {
                // A sign of 1 or -1 names an axis the element faces, and 0 an axis it only extends
                // along. The limits below depend on that difference.
                const int aSign = THE_DIRECTIONS[v][a];
                const double aMag = std::abs (x[static_cast<size_t> (a)]);
                if (aSign != 0) {
                    EXPECT_GT (aSign * x[static_cast<size_t> (a)], 0.);
                    if (v < 6) {
                        EXPECT_EQ (0.4, aMag);
                    } else if (v < 18) {
                        // A strip bends from one panel to the next: on both axes it names it runs
                        // between 0.28, where a panel's flat part ends, and 0.4, the panel's
                        // plane.
                        EXPECT_TRUE (aMag >= 0.28 && aMag <= 0.4) << aMag;
                    } else {
                        EXPECT_TRUE (aMag >= 0.16 && aMag <= 0.4) << aMag;
                    }
                } else if (v < 6) {
                    EXPECT_LE (aMag, 0.28);
                } else {
                    // Only strips get here, since a cap names all three axes. The exact comparison
                    // also means that a strip has no vertices between its two ends.
                    EXPECT_EQ (0.16, aMag) << "an edge strip ends at +-0.16 along its axis";
                }
            }
        }
    }
}

// The 26 meshes form one closed, consistently oriented surface: every edge,
// with bit-equal end points, is met once in each direction.
TEST (ModelPrs_OCCViewCubeHelperTest, ElementsCloseIntoOneSurface)
{
    // Gives each distinct point one number shared by all meshes. Vertices that two elements, or
    // two patches of a cap, hold separately fall together only if their coordinates are equal.
    std::map<Vec, size_t> aPoints;
    std::map<std::pair<size_t, size_t>, int> aDirected;
    size_t aFaces = 0;
    double aVolume = 0.;
    for (int v = 0; v < 26; ++v) {
        const Params p = Side (v);
        std::vector<size_t> aGlobal;
        for (size_t i = 0; i * 3 < p.Vertices.size(); ++i) {
            // emplace leaves an existing entry alone and returns its number. A new point gets the
            // map's size before the insertion, so numbers run from 0 without gaps.
            aGlobal.push_back (aPoints.emplace (Point (p.Vertices, i), aPoints.size()).first->second);
        }
        for (size_t t = 0; t < p.VertexIndices.size(); t += 3) {
            ++aFaces;
            for (int k = 0; k < 3; ++k) {
                const size_t a = aGlobal[p.VertexIndices[t + k]];
                // The modulo closes the triangle, giving the edges 0-1, 1-2 and 2-0 in winding
                // order.
                const size_t b = aGlobal[p.VertexIndices[t + (k + 1) % 3]];
                ++aDirected[{a, b}];
            }
            const Vec a = Point (p.Vertices, p.VertexIndices[t]);
            const Vec b = Point (p.Vertices, p.VertexIndices[t + 1]);
            const Vec c = Point (p.Vertices, p.VertexIndices[t + 2]);
            // Signed volume of the tetrahedron between the origin and the triangle. Over a closed
            // surface wound outwards the parts add up to the enclosed volume, while a triangle
            // facing inwards would subtract.
            aVolume += Dot (a, Cross (b, c)) / 6.;
        }
    }
    size_t anOpen = 0;
    for (const auto& e : aDirected) {
        EXPECT_EQ (1, e.second) << "edge met more than once in one direction";
        // Two neighbours with the same winding run along their common edge in opposite directions,
        // so each directed edge needs its reverse. A gap or a flipped triangle leaves one without
        // it.
        const auto aReverse = aDirected.find ({e.first.second, e.first.first});
        if (aReverse == aDirected.end() || aReverse->second != 1) {
            ++anOpen;
        }
    }
    EXPECT_EQ (0u, anOpen) << "border edges without their neighbour";
    // Each edge is stored once per direction, hence the half. The numbers are signed because
    // points minus edges is negative on the way to the sum.
    const long long anEdges = static_cast<long long> (aDirected.size() / 2);
    // Euler's formula for a surface without holes. With 1320 triangles there are 1320 * 3 / 2 =
    // 1980 edges, so the 1158 stored vertices must fall together into 662 points.
    EXPECT_EQ (2, static_cast<long long> (aPoints.size()) - anEdges + static_cast<long long> (aFaces));
    // A rounded cube of edge 0.8: less than the sharp cube, more than its inner cube.
    EXPECT_GT (aVolume, 0.45);
    // The sharp cube has a volume of 0.8 * 0.8 * 0.8 = 0.512, and rounding can only take away from
    // it.
    EXPECT_LT (aVolume, 0.512);
}

TEST (ModelPrs_OCCViewCubeHelperTest, TopPanelIsTheBaseFaceMesh)
{
    // The x and y of each vertex; z is 0.4 throughout and added in the comparison. The last entry
    // is the centre, number 28, around which eight triangles fan out, while five more fill each
    // rounded corner.
    const double aBase[29][2] = {
        {-0.264510, -0.222353}, {-0.246360, -0.246360}, {-0.222353, -0.264510}, {-0.193297, -0.275993},
        {-0.275993, -0.193297}, {-0.280000, -0.160000}, {-0.160000, -0.280000}, {0.264510, -0.222353},
        {0.222353, -0.264510},  {0.246360, -0.246360},  {-0.222353, 0.264510},  {-0.264510, 0.222353},
        {-0.275993, 0.193297},  {-0.246360, 0.246360},  {0.275993, -0.193297},  {0.193297, -0.275993},
        {-0.193297, 0.275993},  {0.280000, -0.160000},  {0.160000, -0.280000},  {-0.160000, 0.280000},
        {-0.280000, 0.160000},  {0.193297, 0.275993},   {0.280000, 0.160000},   {0.275993, 0.193297},
        {0.160000, 0.280000},   {0.264510, 0.222353},   {0.222353, 0.264510},   {0.246360, 0.246360},
        {0.000000, 0.000000}};
    const std::uint64_t aTriangles[] = {
        0,  1,  2,  3,  4,  0,  3,  0,  2,  5,  4,  3,  6,  5,  3,  7,  8,  9,  10, 11, 12, 10, 13, 11,
        14, 15, 8,  14, 8,  7,  16, 10, 12, 17, 18, 15, 17, 15, 14, 19, 12, 20, 19, 16, 12, 21, 22, 23,
        21, 24, 22, 25, 21, 23, 26, 21, 25, 27, 26, 25, 28, 24, 19, 28, 20, 5,  28, 6,  18, 28, 17, 22,
        28, 5,  6,  28, 18, 17, 28, 19, 20, 28, 22, 24};
    const Params p = Side (velto::ModelPrs_CPT_Zpos);
    for (size_t i = 0; i < 29; ++i) {
        EXPECT_EQ ((Vec {aBase[i][0], aBase[i][1], 0.4}), Point (p.Vertices, i)) << i;
        EXPECT_EQ ((Vec {0., 0., 1.}), Point (p.Normals, i)) << i;
    }
    EXPECT_EQ (std::vector<std::uint64_t> (std::begin (aTriangles), std::end (aTriangles)), p.VertexIndices);

    // The triangles cover the outline's area; the corner curve crosses the
    // diagonal at 0.24636.
    double anArea = 0.;
    for (size_t t = 0; t < p.VertexIndices.size(); t += 3) {
        const Vec a = Point (p.Vertices, p.VertexIndices[t]);
        // Half the length of the cross product is one triangle's area. Overlapping triangles would
        // push the sum above the outline's area and a gap would leave it below.
        anArea += Norm (Cross (Sub (Point (p.Vertices, p.VertexIndices[t + 1]), a),
                               Sub (Point (p.Vertices, p.VertexIndices[t + 2]), a))) / 2.;
    }
    EXPECT_NEAR (0.301556, anArea, 1e-6);
}

TEST (ModelPrs_OCCViewCubeHelperTest, ListedSeamPointsStandWhereTheyBelong)
{
    struct Case
    {
        int  Value;
        Vec  Point;
        // False demands that the point is missing. Each such row is a near twin of a point that
        // belongs there, so a mesh using the wrong variant of a seam fails.
        bool Present;
    };
    // The true arc has radius 0.12 about (0.28, 0.28): at 15 degrees it gives 0.28 + 0.12 *
    // 0.258819 = 0.311058 and 0.28 + 0.12 * 0.965926 = 0.395911. The inset point (0.311025,
    // 0.395824) lies slightly inside, at a radius of about 0.1199.
    const Case aCases[] = {
        // +X panel: its -Y-Z corner follows the shifted curve, the others do not.
        {0, {0.4, -0.276060, -0.193076}, true},
        {0, {0.4, -0.275993, -0.193297}, false},
        {0, {0.4, 0.275993, 0.193297}, true},
        // +X+Y strip: true-arc section at -Z, inset at +Z.
        {6, {0.311058, 0.395911, -0.16}, true},
        {6, {0.311025, 0.395824, 0.16}, true},
        {6, {0.311058, 0.395911, 0.16}, false},
        // +Y-Z strip: inset at both ends.
        {17, {0.16, 0.395824, -0.311025}, true},
        {17, {-0.16, 0.395824, -0.311025}, true},
        // +X+Y+Z cap: inset of the +X+Y strip, true arc of the +Y+Z strip.
        {18, {0.395824, 0.311025, 0.16}, true},
        {18, {0.395911, 0.311058, 0.16}, false},
        {18, {0.16, 0.395911, 0.311058}, true},
        {18, {0.337662, 0.337662, 0.337662}, true},
        // +X+Y-Z cap: shifted curve of the +Y panel, inset of the +Y-Z strip.
        {20, {0.27606, 0.4, -0.193076}, true},
        {20, {0.275993, 0.4, -0.193297}, false},
        {20, {0.16, 0.395824, -0.311025}, true},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ (c.Present, HasPoint (Side (c.Value), c.Point))
            << "value " << c.Value << " (" << c.Point[0] << ", " << c.Point[1] << ", " << c.Point[2] << ")";
    }
}

TEST (ModelPrs_OCCViewCubeHelperTest, BaseEdgeAndCornerAndTheirImages)
{
    // The base edge mesh's first vertices and its twelve triangles.
    const Params anEdge = Side (velto::ModelPrs_CPT_XposYpos);
    EXPECT_EQ ((Vec {0.311058, 0.395911, -0.16}), Point (anEdge.Vertices, 0));
    EXPECT_EQ ((Vec {0.28, 0.4, -0.16}), Point (anEdge.Vertices, 1));
    EXPECT_EQ ((Vec {0.4, 0.28, -0.16}), Point (anEdge.Vertices, 13));
    // The normal leans 15 degrees from +Y towards +X, the same angle at which this vertex lies on
    // the arc.
    EXPECT_EQ ((Vec {0.258819, 0.965926, 0.}), Point (anEdge.Normals, 0));
    const std::vector<std::uint64_t> anEdgeTriangles = {0, 1, 2, 0, 2, 3, 4, 3, 5, 4, 0, 3, 6, 7, 8, 6, 5, 7,
                                                        6, 4, 5, 9, 8, 10, 9, 6, 8, 11, 10, 12, 11, 9, 10, 13, 11, 12};
    EXPECT_EQ (anEdgeTriangles, anEdge.VertexIndices);

    // The base corner patch opens the +X+Y+Z cap.
    const Params aCap = Side (velto::ModelPrs_CPT_XposYposZpos);
    EXPECT_EQ ((Vec {0.280271, 0.376057, 0.330985}), Point (aCap.Vertices, 0));
    EXPECT_EQ ((Vec {0.16, 0.395911, 0.311058}), Point (aCap.Vertices, 16));
    EXPECT_EQ ((Vec {0.0001, 0.866049, 0.49996}), Point (aCap.Normals, 10));
    const std::vector<std::uint64_t> aPatchStart = {0, 1, 2, 0, 3, 1, 4, 3, 0};
    // Compares only the first nine indices, the patch's first three triangles.
    EXPECT_TRUE (std::equal (aPatchStart.begin(), aPatchStart.end(), aCap.VertexIndices.begin()));
    // Patch k owns indices 63k to 63k + 62 and vertices 17k to 17k + 16; patch 2 has indices 126
    // to 188 and vertices 34 to 50. Patches share no vertex numbers, even where they touch.
    for (size_t k = 0; k < 6; ++k) {
        // Each patch uses only its own 17 vertices and starts with its first three.
        EXPECT_EQ (17 * k, aCap.VertexIndices[63 * k]);
        EXPECT_EQ (17 * k + 2, aCap.VertexIndices[63 * k + 2]);
        for (size_t i = 63 * k; i < 63 * (k + 1); ++i) {
            EXPECT_TRUE (aCap.VertexIndices[i] >= 17 * k && aCap.VertexIndices[i] < 17 * (k + 1));
        }
    }

    // -X-Y is the image of +X+Y under (-x, -y, z); -X-Y-Z that of +X+Y+Z under
    // (-x, -z, -y), both including their inset points.
    struct Image
    {
        int Base, Value;
        // Component a of the image is Sign[a] times component Axis[a] of the base point.
        int Axis[3], Sign[3];
    };
    // Both maps are rotations: the first flips two axes, the second swaps two and flips all three.
    // They therefore keep the winding, and the index lists can be compared unchanged further down.
    // The cap's first vertex (0.280271, 0.376057, 0.330985) goes to (-0.280271, -0.330985,
    // -0.376057).
    const Image anImages[] = {{6, 9, {0, 1, 2}, {-1, -1, 1}}, {18, 25, {0, 2, 1}, {-1, -1, -1}}};
    for (const Image& im : anImages) {
        const Params aBase = Side (im.Base), anOther = Side (im.Value);
        ASSERT_EQ (aBase.Vertices.size(), anOther.Vertices.size());
        for (size_t i = 0; i * 3 < aBase.Vertices.size(); ++i) {
            for (const auto* anArrays : {&aBase.Vertices, &aBase.Normals}) {
                const Vec x = Point (*anArrays, i);
                Vec anImage;
                for (int a = 0; a < 3; ++a) {
                    // A sign of -1 turns 0 into -0, and adding 0. brings it back to the plain zero
                    // the table holds.
                    anImage[static_cast<size_t> (a)] = im.Sign[a] * x[static_cast<size_t> (im.Axis[a])] + 0.;
                }
                // The address tells which of the two base arrays is being walked, so that
                // positions meet positions and normals meet normals.
                const auto& anOtherArray = anArrays == &aBase.Vertices ? anOther.Vertices : anOther.Normals;
                EXPECT_EQ (anImage, Point (anOtherArray, i)) << "value " << im.Value << " vertex " << i;
            }
        }
        EXPECT_EQ (aBase.VertexIndices, anOther.VertexIndices);
    }
}

TEST (ModelPrs_OCCViewCubeHelperTest, InvalidValuesGiveTheEmptyRecordAndOneLine)
{
    // The nearest values on either side of the range, and the two extremes of int.
    for (int aValue : {-1, 26, INT_MAX, INT_MIN}) {
        SCOPED_TRACE (aValue);
        // The capture encloses exactly one call, so the full comparison of the text below also
        // proves that the message is written once.
        testing::internal::CaptureStderr();
        const Params p = Side (aValue);
        const std::string anErr = testing::internal::GetCapturedStderr();
        EXPECT_EQ ("ModelPrs_OCCViewCubeHelper::SideParams (ViewCubeElement theSide): invalid cube side\n", anErr);
        EXPECT_TRUE (p.Vertices.empty() && p.Normals.empty() && p.VertexIndices.empty() && p.NormalIndices.empty());
        EXPECT_TRUE (p.Label.empty());
        EXPECT_EQ ((std::array<double, 3> {0., 0., 0.}), p.LabelPosition);
    }
}

TEST (ModelPrs_OCCViewCubeHelperTest, RecordsAreIndependentAndThreadSafe)
{
    std::vector<Params> aReference;
    for (int v = 0; v < 26; ++v) {
        aReference.push_back (Side (v));
    }
    // Changes its own copy of the Top record. The next request must still give the original, which
    // shows that callers do not share storage with the table.
    Params aChanged = Side (2);
    aChanged.Vertices[0] = 42.;
    aChanged.Label = "x";
    EXPECT_EQ (aReference[2].Vertices, Side (2).Vertices);
    EXPECT_EQ ("Top", Side (2).Label);

    // One counter per thread, allocated before any thread starts. No two threads write to the same
    // element and the vector never grows, so no lock is needed.
    std::vector<int> aMismatches (16, 0);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 16; ++t) {
        // The vectors are captured by reference because they outlive the threads, and t by value
        // because the loop goes on changing it. Together the threads compare 16 * 20 * 26 = 8320
        // records.
        aThreads.emplace_back ([&aReference, &aMismatches, t] {
            for (int aRound = 0; aRound < 20; ++aRound) {
                for (int v = 0; v < 26; ++v) {
                    const Params p = Side (v);
                    const Params& r = aReference[static_cast<size_t> (v)];
                    if (p.Vertices != r.Vertices || p.Normals != r.Normals || p.VertexIndices != r.VertexIndices
                        || p.NormalIndices != r.NormalIndices || p.Label != r.Label
                        || p.LabelPosition != r.LabelPosition) {
                        ++aMismatches[static_cast<size_t> (t)];
                    }
                }
            }
        });
    }
    for (std::thread& t : aThreads) {
        // The counters may be read only after all threads have ended, and destroying a std::thread
        // that was not joined would end the program.
        t.join();
    }
    EXPECT_EQ (std::vector<int> (16, 0), aMismatches);
}
