/*
 * Removes crossings between the polygons that the edges' parameters form in a face's parameter
 * plane, by adding parameters where chords cross. CheckIntersection treats wires one by one, then
 * against each other; bounding boxes pick the edge pairs, and AlgoMesh_Checks_Pair finds the
 * crossing segments of a pair and halves them. New parameters gather in tables keyed by segment
 * and are merged into the lists of theDiscrEdges, which the calls share, so the order of the pairs
 * shapes the result. An exception, from a run grown too long or from AlgoMesh_FaceBudget::Poll,
 * leaves earlier merges in the map.
 */
#include <AlgoMesh_EdgeDiscretizer.hxx>
#include <AlgoMesh_PCurveCache.hxx>

#include <AlgoMesh_BoxOverlaps.hxx>
#include <AlgoMesh_FaceBudget.hxx>

#include <BRep_Tool.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

// A run of parameters of one edge around a crossing segment, with the
// deque indices of its ends.
struct AlgoMesh_Checks_Refinement
{
    // A list, because Subdivide inserts while it holds iterators to the neighbouring parameters,
    // and these must stay valid.
    std::list<double, Base_Allocator<double>> Params;
    // Low and High are moved outward by Widen, one index for each neighbour taken in; parameters
    // inserted between them have no index in the edge's list.
    unsigned long                             Low  = 0;
    unsigned long                             High = 0;
};

// Keyed by the segment a run started from; segment k spans the parameters k and k + 1.
typedef std::unordered_map<unsigned long, AlgoMesh_Checks_Refinement> AlgoMesh_Checks_Table;

struct AlgoMesh_Checks_Edge
{
    TopoDS_Edge                       Edge;
    // Points into the discretisation map, so a merge through one holder is seen by the others. The
    // map must keep its values in place while this is held.
    AlgoMesh_ParameterList*           Params = nullptr;
    opencascade::handle<Geom2d_Curve> PCurve;
    Bnd_Box2d                         Box;
};

AlgoMesh_Checks_Edge AlgoMesh_Checks_Make (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, DiscrEdgeMapType& theMap)
{
    AlgoMesh_Checks_Edge aResult;
    aResult.Edge = theEdge;
    double aF = 0., aL = 0.;
    aResult.PCurve = AlgoMesh_PCurveCache::PCurve (theEdge, theFace, aF, aL);
    aResult.Params = &theMap[AlgoMesh_EdgeKey (theEdge)];
    // The box is convex, so it holds the chords between points of the curve as well: edges whose
    // boxes are apart cannot cross. Without a pcurve the box stays void, which Bnd_Box2d::IsOut
    // reports as outside.
    if (!aResult.PCurve.IsNull()) {
        BndLib_Add2dCurve::Add (aResult.PCurve, aF, aL, 1e-7, aResult.Box);
    }
    return aResult;
}

bool AlgoMesh_Checks_IsLine (const AlgoMesh_Checks_Edge& theEdge)
{
    return !theEdge.PCurve.IsNull() && theEdge.PCurve->IsKind (STANDARD_TYPE (Geom2d_Line));
}

// Mixes the runs of a table into an edge's parameters by appending, sorting and dropping near
// duplicates: 0, 1, 2 with the run 0, 0.5, 1 gives 0, 0.5, 1, 2. The list must ascend, since its
// ends serve as the range that values are kept to.
void AlgoMesh_Checks_Merge (const AlgoMesh_Checks_Table& theTable, AlgoMesh_ParameterList& theParams)
{
    if (theTable.empty() || theParams.empty()) {
        return;
    }
    // Copies, since the inserts below can move the elements.
    const double aFirst = theParams.front();
    const double aLast  = theParams.back();
    for (const auto& anEntry : theTable) {
        theParams.insert (theParams.end(), anEntry.second.Params.begin(), anEntry.second.Params.end());
    }
    std::vector<double> aValues;
    for (double aV : theParams) {
        // A projected parameter can lie beyond the edge's ends; it is dropped here so that the
        // edge keeps its range.
        if (aV >= aFirst && aV <= aLast) {
            aValues.push_back (aV);
        }
    }
    std::sort (aValues.begin(), aValues.end());
    theParams.clear();
    for (double aV : aValues) {
        // Runs repeat the parameters they started from, so duplicates are normal; of values closer
        // than 1e-9 the first stays.
        if (theParams.empty() || std::fabs (aV - theParams.back()) >= 1e-7 / 100.) {
            theParams.push_back (aV);
        }
    }
}

// Checks one pair of edges. It keeps references to both, so they must outlive it. theNonAdjacent
// tells that the edges share no vertex, so that their end segments can be tested like the others.
class AlgoMesh_Checks_Pair
{
public:
    AlgoMesh_Checks_Pair (const AlgoMesh_Checks_Edge& theA, const AlgoMesh_Checks_Edge& theB, bool theNonAdjacent)
        : myA (theA), myB (theB), myNonAdjacent (theNonAdjacent)
    {
    }

    // Collects the crossing segment pairs first and refines them afterwards. The runs of A go to
    // the caller's table, which the caller has to merge; those of B are merged here at the end.
    void Run (AlgoMesh_Checks_Table& theTableA)
    {
        // Two straight pcurves coincide with their chords, so more parameters would not part them.
        // One list shared by both edges, as for a seam, cannot be refined as two.
        if (myA.Params == myB.Params || (AlgoMesh_Checks_IsLine (myA) && AlgoMesh_Checks_IsLine (myB)) || myA.Params->size() < 2
            || myB.Params->size() < 2 || myA.PCurve.IsNull() || myB.PCurve.IsNull()) {
            return;
        }
        const AlgoMesh_ParameterList& aDA = *myA.Params;
        const AlgoMesh_ParameterList& aDB = *myB.Params;
        const long                    nA  = static_cast<long> (aDA.size());
        const long                    nB  = static_cast<long> (aDB.size());
        std::vector<std::pair<long, long>> aPairs;
        // The points of both polygons, each evaluated where it is first
        // asked for and kept: every segment of the one is tried against
        // every segment of the other.
        std::vector<std::optional<gp_Pnt2d>> aPA (static_cast<size_t> (nA)), aPB (static_cast<size_t> (nB));
        // The index stays tied to its parameter because neither list changes before the merge at
        // the end of Run.
        auto aPointA = [&] (long k) -> const gp_Pnt2d& {
            std::optional<gp_Pnt2d>& aP = aPA[static_cast<size_t> (k)];
            if (!aP) {
                aP = myA.PCurve->Value (aDA[k]);
            }
            return *aP;
        };
        auto aPointB = [&] (long m) -> const gp_Pnt2d& {
            std::optional<gp_Pnt2d>& aP = aPB[static_cast<size_t> (m)];
            if (!aP) {
                aP = myB.PCurve->Value (aDB[m]);
            }
            return *aP;
        };
        auto aSegA = [&] (long k, gp_Pnt2d& theP, gp_Pnt2d& theQ) {
            theP = aPointA (k);
            theQ = aPointA (k + 1);
        };
        auto aSegB = [&] (long m, gp_Pnt2d& theP, gp_Pnt2d& theQ) {
            theP = aPointB (m);
            theQ = aPointB (m + 1);
        };
        auto aCross = [&] (long k, long m) {
            AlgoMesh_FaceBudget::Poll();
            gp_Pnt2d a, b, c, d;
            aSegA (k, a, b);
            aSegB (m, c, d);
            return AlgoMesh_Helper::IntersectingSegSeg (a, b, c, d);
        };
        if (myNonAdjacent) {
            for (long k = 0; k + 2 <= nA; ++k) {
                for (long m = 0; m + 2 <= nB; ++m) {
                    if (aCross (k, m)) {
                        aPairs.emplace_back (k, m);
                    }
                }
            }
        } else {
            // Adjacent edges meet at a vertex, so two end segments would count as crossing there
            // and are not tried against each other. With 5 parameters on A and 4 on B, segments 1
            // and 2 of A meet all three of B here, and segments 0 and 3 meet only segment 1 of B
            // in the last loop.
            for (long k = 1; k <= nA - 3; ++k) {
                for (long m = 0; m + 2 <= nB; ++m) {
                    if (aCross (k, m)) {
                        aPairs.emplace_back (k, m);
                    }
                }
            }
            // The end segments left out can still overlap, which shows when the inner point of B
            // next to its end lies on an end segment of A. With two parameters B has no inner
            // point.
            if (nB != 2) {
                gp_Pnt2d a, b;
                aSegA (0, a, b);
                if (AlgoMesh_Helper::IsPointOnSegment (a, b, aPointB (nB - 2))) {
                    // The segment of B that ends at the tested point.
                    aPairs.emplace_back (0, nB - 3);
                }
                aSegA (nA - 2, a, b);
                if (AlgoMesh_Helper::IsPointOnSegment (a, b, aPointB (1))) {
                    aPairs.emplace_back (nA - 2, 1);
                }
            }
            // When A has one segment, 0 and nA - 2 are the same and a pair can be listed twice;
            // the second time Start resumes from the stored run.
            for (long m = 1; m <= nB - 3; ++m) {
                if (aCross (0, m)) {
                    aPairs.emplace_back (0, m);
                }
                if (aCross (nA - 2, m)) {
                    aPairs.emplace_back (nA - 2, m);
                }
            }
        }
        if (aPairs.empty()) {
            return;
        }
        AlgoMesh_Checks_Table aTableB;
        for (const auto& aPair : aPairs) {
            if (aPair.first < 0 || aPair.second < 0 || aPair.first + 1 >= nA || aPair.second + 1 >= nB) {
                continue;
            }
            // Start hands out copies, so a throw from Subdivide leaves both tables as they were
            // before this pair.
            AlgoMesh_Checks_Refinement aLA = Start (theTableA, aDA, static_cast<unsigned long> (aPair.first));
            AlgoMesh_Checks_Refinement aLB = Start (aTableB, aDB, static_cast<unsigned long> (aPair.second));
            Subdivide (aLA, aLB);
            WriteBack (theTableA, static_cast<unsigned long> (aPair.first), aLA);
            WriteBack (aTableB, static_cast<unsigned long> (aPair.second), aLB);
        }
        AlgoMesh_Checks_Merge (aTableB, *myB.Params);
    }

private:
    // Resumes the run that an earlier crossing of this segment left in the table, or begins one
    // with the segment's two ends.
    static AlgoMesh_Checks_Refinement Start (const AlgoMesh_Checks_Table& theTable, const AlgoMesh_ParameterList& theParams,
                                             unsigned long theSegment)
    {
        const auto anIt = theTable.find (theSegment);
        if (anIt != theTable.end()) {
            return anIt->second;
        }
        AlgoMesh_Checks_Refinement aList;
        aList.Params.push_back (theParams[theSegment]);
        aList.Params.push_back (theParams[theSegment + 1]);
        aList.Low  = theSegment;
        aList.High = theSegment + 1;
        return aList;
    }

    static void WriteBack (AlgoMesh_Checks_Table& theTable, unsigned long theSegment, const AlgoMesh_Checks_Refinement& theList)
    {
        const auto anIt = theTable.find (theSegment);
        if (anIt == theTable.end()) {
            theTable.emplace (theSegment, theList);
        } else if (anIt->second.Params.size() < theList.Params.size()) {
            // The list began as a copy of this entry and can only have grown; equal sizes mean
            // that nothing was inserted.
            anIt->second = theList;
        }
    }

    // Takes the next parameter of the edge into the run when the segment just split lay at the
    // run's end, since the moved chord may now cross what the neighbouring segment meets.
    void Widen (AlgoMesh_Checks_Refinement& theList, const AlgoMesh_ParameterList& theParams, bool theWasFirst, bool theWasLast) const
    {
        const unsigned long n       = static_cast<unsigned long> (theParams.size());
        // For adjacent edges the run is not widened into the end segments, which touch the shared
        // vertex. Of 6 parameters, a run over 2 to 3 can grow to 1 to 4 at most.
        const unsigned long aLowest  = myNonAdjacent ? 0 : 1;
        const unsigned long aHighest = myNonAdjacent ? n - 1 : n - 2;
        if (theWasFirst && theList.Low > aLowest) {
            --theList.Low;
            theList.Params.push_front (theParams[theList.Low]);
        }
        if (theWasLast && theList.High < aHighest) {
            ++theList.High;
            theList.Params.push_back (theParams[theList.High]);
        }
    }

    // Halves the first crossing pair of segments in both runs and scans again from the start,
    // until a scan finds no crossing. It ends early at a tiny segment or where three of the four
    // end points are in line.
    void Subdivide (AlgoMesh_Checks_Refinement& theA, AlgoMesh_Checks_Refinement& theB) const
    {
        for (;;) {
            // Bounds the loop for curves that really cross, which no halving parts. A run of 2
            // grows to at most 5 in the first split, then by one or two each time.
            if (theA.Params.size() > 10 || theB.Params.size() > 10) {
                throw std::exception();
            }
            bool aSplit = false;
            for (auto anA = theA.Params.begin(); std::next (anA) != theA.Params.end() && !aSplit; ++anA) {
                const auto anA1 = std::next (anA);
                for (auto aB = theB.Params.begin(); std::next (aB) != theB.Params.end(); ++aB) {
                    const auto     aB1 = std::next (aB);
                    const gp_Pnt2d aP0 = myA.PCurve->Value (*anA), aP1 = myA.PCurve->Value (*anA1);
                    const gp_Pnt2d aQ0 = myB.PCurve->Value (*aB), aQ1 = myB.PCurve->Value (*aB1);
                    // Chords this short have no usable direction, and halving them further would
                    // gain nothing.
                    if (aP0.Distance (aP1) <= 1e-7 || aQ0.Distance (aQ1) <= 1e-7) {
                        return;
                    }
                    if (!AlgoMesh_Helper::IntersectingSegSeg (aP0, aP1, aQ0, aQ1)) {
                        continue;
                    }
                    // Each three successive points of this cycle are one whole segment and an end
                    // of the other: t = 0 takes aP0, aP1 and aQ0, t = 1 takes aP1, aQ0 and aQ1.
                    const gp_Pnt2d aCycle[4] = { aP0, aP1, aQ0, aQ1 };
                    for (int t = 0; t < 4; ++t) {
                        const gp_Pnt2d& aX = aCycle[t];
                        const gp_Pnt2d& aY = aCycle[(t + 1) % 4];
                        const gp_Pnt2d& aZ = aCycle[(t + 2) % 4];
                        const double    aCr = (aY.X() - aX.X()) * (aZ.Y() - aX.Y()) - (aY.Y() - aX.Y()) * (aZ.X() - aX.X());
                        // The cross product is twice the triangle's area; near zero, the three
                        // points are in line and one segment's end touches the other's line.
                        if (std::fabs (aCr) > 1e-7 * 1e-7) {
                            continue;
                        }
                        // The point of the triple that lies on the other segment.
                        static const int THE_OTHER[4] = { 2, 1, 0, 3 };
                        // For t = 0 this is 2, so aQ0 of B is projected onto the curve of A; for t
                        // = 1 it is 1, so aP1 of A goes onto the curve of B.
                        const int        anIndex      = THE_OTHER[t];
                        const bool       aOfA         = anIndex <= 1;
                        const AlgoMesh_Checks_Edge& aTarget = aOfA ? myB : myA;
                        // On a straight pcurve a further parameter would leave the chord where it
                        // is, so none is added.
                        if (!AlgoMesh_Checks_IsLine (aTarget)) {
                            Geom2dAPI_ProjectPointOnCurve aProj (aCycle[anIndex], aTarget.PCurve);
                            if (aProj.NbPoints() > 0) {
                                const double aT = aProj.LowerDistanceParameter();
                                if (aOfA) {
                                    // The projection runs over the whole curve, so aT need not lie
                                    // between the segment's ends; AlgoMesh_Checks_Merge sorts it
                                    // later.
                                    theB.Params.insert (aB1, aT);
                                } else {
                                    theA.Params.insert (anA1, aT);
                                }
                            }
                        }
                        return;
                    }
                    const bool aFirstA = anA == theA.Params.begin();
                    const bool aLastA  = std::next (anA1) == theA.Params.end();
                    const bool aFirstB = aB == theB.Params.begin();
                    const bool aLastB  = std::next (aB1) == theB.Params.end();
                    theA.Params.insert (anA1, (*anA + *anA1) * 0.5);
                    theB.Params.insert (aB1, (*aB + *aB1) * 0.5);
                    Widen (theA, *myA.Params, aFirstA, aLastA);
                    Widen (theB, *myB.Params, aFirstB, aLastB);
                    aSplit = true;
                    break;
                }
            }
            if (!aSplit) {
                return;
            }
        }
    }

    const AlgoMesh_Checks_Edge& myA;
    const AlgoMesh_Checks_Edge& myB;
    bool                        myNonAdjacent;
};

//! The vertices of an edge, located as an explorer of them finds them (an
//! edge holds vertices alone). Taken once per edge of a wire: the explorers
//! made for each pair of edges that meet cost more than the pair's check.
typedef boost::container::small_vector<TopoDS_Shape, 2> AlgoMesh_Checks_Vertices;

AlgoMesh_Checks_Vertices AlgoMesh_Checks_VerticesOf (const TopoDS_Edge& theEdge)
{
    AlgoMesh_Checks_Vertices aVertices;
    for (TopoDS_Iterator anIt (theEdge); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() == TopAbs_VERTEX) {
            aVertices.push_back (anIt.Value());
        }
    }
    return aVertices;
}

// IsSame ignores orientation, which matters because a vertex can end one edge and begin the next.
// An edge without vertices is adjacent to none.
bool AlgoMesh_Checks_Adjacent (const AlgoMesh_Checks_Vertices& theA, const AlgoMesh_Checks_Vertices& theB)
{
    for (const TopoDS_Shape& anA : theA) {
        for (const TopoDS_Shape& aB : theB) {
            if (anA.IsSame (aB)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The degenerate check follows the self-intersection check because it counts the parameters that
// one leaves. Wires flagged convex skip both, but still take part in the check between wires.
void AlgoMesh_EdgeDiscretizer::CheckIntersection (const TopoDS_Face& theFace, DiscrEdgeMapType& theDiscrEdges)
{
    const AlgoMesh_Helper::WireList aWires = AlgoMesh_Helper::GetSortedWires (theFace);
    for (const TopoDS_Wire& aWire : aWires) {
        if (!aWire.Convex()) {
            CheckSelfIntersection (aWire, theFace, theDiscrEdges);
            CheckDegeneratedWires (theFace, aWire, theDiscrEdges);
        }
    }
    if (aWires.size() >= 2) {
        CheckIntersectionBetweenWires (theFace, aWires, theDiscrEdges);
    }
}

// Gives a wire whose polygon would only run forth and back between two points a middle parameter
// on its curved edges, so that it can enclose an area.
void AlgoMesh_EdgeDiscretizer::CheckDegeneratedWires (const TopoDS_Face& theFace, const TopoDS_Wire& theWire, DiscrEdgeMapType& theDiscrEdges)
{
    size_t anEdges = 0;
    size_t aSum    = 0;
    for (TopExp_Explorer anExp (theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const AlgoMesh_ParameterList& aParams = theDiscrEdges[AlgoMesh_EdgeKey (anExp.Current())];
        if (aParams.size() < 2) {
            return;
        }
        ++anEdges;
        aSum += aParams.size();
    }
    // Each edge has at least two parameters here, so a sum of 4 means two edges of two each. An
    // edge that the wire holds twice counts twice.
    if (!((aSum <= 4 && anEdges >= 2) || (anEdges == 1 && aSum == 2))) {
        return;
    }
    for (TopExp_Explorer anExp (theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        double                                  aF, aL;
        const opencascade::handle<Geom2d_Curve> aPCurve = AlgoMesh_PCurveCache::PCurve (TopoDS::Edge (anExp.Current()), theFace, aF, aL);
        if (!aPCurve.IsNull() && aPCurve->IsKind (STANDARD_TYPE (Geom2d_Line))) {
            continue;
        }
        AlgoMesh_ParameterList& aParams = theDiscrEdges[AlgoMesh_EdgeKey (anExp.Current())];
        // Turns 0, 2 into 0, 1, 2. The size test also keeps an edge met a second time in the wire
        // from being halved again.
        if (aParams.size() == 2) {
            aParams.push_back (aParams[1]);
            aParams[1] = (aParams[0] + aParams[2]) * 0.5;
        }
    }
}

// Checks the edges of one wire pairwise, telling the pair check whether the two share a vertex.
void AlgoMesh_EdgeDiscretizer::CheckSelfIntersection (const TopoDS_Wire& theWire, const TopoDS_Face& theFace, DiscrEdgeMapType& theDiscrEdges)
{
    const AlgoMesh_Helper::EdgeList anEdges = AlgoMesh_Helper::GetEdges (theWire);
    const size_t                    n       = anEdges.size();
    if (n == 0) {
        return;
    }
    std::vector<AlgoMesh_Checks_Edge>     aData;
    std::vector<AlgoMesh_Checks_Vertices> aVertices;
    aData.reserve (n);
    aVertices.reserve (n);
    for (const TopoDS_Edge& anEdge : anEdges) {
        aData.push_back (AlgoMesh_Checks_Make (anEdge, theFace, theDiscrEdges));
        aVertices.push_back (AlgoMesh_Checks_VerticesOf (anEdge));
    }
    std::vector<Bnd_Box2d> aBoxes;
    aBoxes.reserve (n);
    for (const AlgoMesh_Checks_Edge& anEdge : aData) {
        aBoxes.push_back (anEdge.Box);
    }
    // The pairs whose boxes meet, in the order of a walk over every pair:
    // a pair's refinement changes the parameters the later pairs start from.
    const AlgoMesh_BoxOverlaps anOverlaps (aBoxes);
    std::vector<size_t>        aMeeting;
    for (size_t i = 0; i < n; ++i) {
        AlgoMesh_Checks_Table aTable;
        anOverlaps.Meeting (aData[i].Box, i + 1, aMeeting);
        for (const size_t j : aMeeting) {
            // A seam occurs twice in the wire with one parameter list, so it is not checked
            // against itself.
            if (aData[j].Edge.IsSame (aData[i].Edge)) {
                continue;
            }
            const bool anAdjacent = AlgoMesh_Checks_Adjacent (aVertices[i], aVertices[j]);
            AlgoMesh_Checks_Pair (aData[i], aData[j], !anAdjacent).Run (aTable);
            // Merged after each pair, so that the next one starts from the refined list; values
            // merged before fall out as duplicates.
            AlgoMesh_Checks_Merge (aTable, *aData[i].Params);
        }
    }
}

void AlgoMesh_EdgeDiscretizer::CheckIntersectionBetweenWires (const TopoDS_Face& theFace, const AlgoMesh_Helper::WireList& theWires,
                                                              DiscrEdgeMapType& theDiscrEdges)
{
    // Must hold one box per wire, in the order of theWires, since both are read with the same
    // index.
    const AlgoMesh_Helper::BoxList aWireBoxes = AlgoMesh_Helper::CollectBBoxes (theFace, theWires);
    // The edges of each inner wire with their curves and boxes, each made
    // where the walk first comes to it and kept for the edges of the other
    // wires: made again for every edge it was checked against, the boxes of
    // the curves cost more than the checks.
    std::vector<AlgoMesh_Helper::EdgeList>                        anEdgesOf (theWires.size());
    std::vector<std::vector<std::optional<AlgoMesh_Checks_Edge>>> aMadeOf (theWires.size());
    std::vector<char>                                             aListed (theWires.size(), 0);
    for (size_t w = 0; w < theWires.size(); ++w) {
        for (TopExp_Explorer anExp (theWires[w], TopAbs_EDGE); anExp.More(); anExp.Next()) {
            // Each edge is boxed against every other wire: of a face with
            // thousands of holes, seconds.
            AlgoMesh_FaceBudget::Poll();
            const AlgoMesh_Checks_Edge anE = AlgoMesh_Checks_Make (TopoDS::Edge (anExp.Current()), theFace, theDiscrEdges);
            // The wire at index 0 is only walked from, never checked against. Three wires give the
            // pairs 0-1, 0-2, 1-2 and 2-1, so two inner wires are compared both ways.
            for (size_t v = 1; v < theWires.size(); ++v) {
                if (v == w || anE.Box.IsOut (aWireBoxes[v])) {
                    continue;
                }
                AlgoMesh_Checks_Table aTable;
                if (!aListed[v]) {
                    anEdgesOf[v] = AlgoMesh_Helper::GetEdges (theWires[v]);
                    aMadeOf[v].resize (anEdgesOf[v].size());
                    aListed[v] = 1;
                }
                for (size_t g = 0; g < anEdgesOf[v].size(); ++g) {
                    std::optional<AlgoMesh_Checks_Edge>& aMade = aMadeOf[v][g];
                    if (!aMade) {
                        // Only the curve and the box are kept as made; the parameters are reached
                        // through the pointer, so refinements made since are seen.
                        aMade = AlgoMesh_Checks_Make (anEdgesOf[v][g], theFace, theDiscrEdges);
                    }
                    const AlgoMesh_Checks_Edge& aGData = *aMade;
                    if (anE.Box.IsOut (aGData.Box)) {
                        continue;
                    }
                    // Edges of different wires are taken as not adjacent without a look at their
                    // vertices, so their end segments are tested too.
                    AlgoMesh_Checks_Pair (anE, aGData, true).Run (aTable);
                    AlgoMesh_Checks_Merge (aTable, *anE.Params);
                }
            }
        }
    }
}

} // namespace internal
} // namespace velto
