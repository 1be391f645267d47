#include <AlgoMesh_TriangulationDataHelper.hxx>

#include <AlgoMesh_DelaunayHelper.hxx>
#include <AlgoMesh_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerLocationInfo.hxx>
#include <Base_LoggerMessageConverter.hxx>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace velto {
namespace internal {

void AlgoMesh_TriangulationDataHelper::AddPointToTriangulation (const ModelData_Point2d& thePoint, uint32_t& theStart,
                                                                AlgoMesh_TriangulationData& theData, AlgoMesh_SplitResult& theOut,
                                                                bool theRepair)
{
    AlgoMesh_DelaunayHelper::LocationStatus aStatus = AlgoMesh_DelaunayHelper::Undefined;
    size_t                                  aSlot   = 0;
    const uint32_t t = AlgoMesh_DelaunayHelper::FindTargetTriangle (theData, thePoint, theStart, aStatus, aSlot);
    theStart         = t;
    switch (aStatus) {
        case AlgoMesh_DelaunayHelper::OnVertex:
            theOut.Point = theData.Triangle (t).Points[aSlot];
            return;
        case AlgoMesh_DelaunayHelper::Inside:
            theData.SplitTriangleByInternalPoint (t, thePoint, theOut);
            break;
        case AlgoMesh_DelaunayHelper::OnEdge:
            if (theData.Edge (t, aSlot).Constraint != AlgoMesh_Constraint::Free) {
                return;
            }
            theData.SplitEdge (t, aSlot, thePoint, theOut);
            break;
        default:
            break;
    }
    if (theRepair) {
        AlgoMesh_DelaunayHelper::FixDelaunay (theData, theOut.NewTriangles, theOut.OuterSlots);
    }
}

int32_t AlgoMesh_TriangulationDataHelper::AddFixedEdgeToTriangulation (const AlgoMesh_SplitResult& theFrom, uint32_t theTo,
                                                                       AlgoMesh_Constraint theKind, AlgoMesh_TriangulationData& theData)
{
    theFrom.Refresh();
    for (int32_t c : theFrom.FanEdges) {
        if (c == 0) {
            continue;
        }
        AlgoMesh_Edge& anEdge = theData.Edge (c);
        if (anEdge.IsSame (theFrom.Point, theTo)) {
            if (anEdge.Constraint == AlgoMesh_Constraint::Free) {
                anEdge.Constraint = theKind;
            }
            const int32_t anAbs = std::abs (c);
            return anEdge.Points[0] == theTo ? anAbs : -anAbs;
        }
    }
    return -AddFixedEdgeWithRemoval (theData, theFrom, theTo, theKind);
}

int32_t AlgoMesh_TriangulationDataHelper::AddFixedEdgeWithRemoval (AlgoMesh_TriangulationData& theData, const AlgoMesh_SplitResult& theFrom,
                                                                   uint32_t theTo, AlgoMesh_Constraint theKind)
{
    AlgoMesh_Helper::TriangleList aCrossed;
    if (!AlgoMesh_Helper::IntersectTriangles (theData, theFrom, theTo, aCrossed)) {
        return 0;
    }
    AlgoMesh_Helper::TriangleList aNew;
    const int32_t anEdge = AlgoMesh_Helper::RemoveAndBuild (theData, theFrom.Point, theTo, aCrossed, aNew);
    theData.Edge (anEdge).Constraint = theKind;
    for (uint32_t t : theFrom.FanTriangles) {
        aNew.push_back (t);
    }
    AlgoMesh_DelaunayHelper::FixDelaunayForTriangles (theData, aNew.data(), aNew.data() + aNew.size());
    return anEdge;
}

void AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation (const GridBoundary& theBoundary, AlgoMesh_Constraint theKind,
                                                                   OutsideEdges& theOutside, AlgoMesh_TriangulationData& theData,
                                                                   AlgoMesh_QuadTree& theTree, GridSplitMap& theSplits)
{
    AlgoMesh_SplitResult aCurrent (theData);
    AlgoMesh_SplitResult aPrevious (theData);
    uint32_t             aStart = 1;
    if (theBoundary.size() <= 2) {
        theOutside.push_back (0);
        return;
    }
    uint32_t aPrevPoint  = 0;
    uint32_t aFirstPoint = 0;
    for (size_t i = 0; i + 1 < theBoundary.size(); ++i) {
        const AlgoMesh_QuadTree::Index q = theBoundary[i];
        aCurrent.Clear();
        const ModelData_Point2d aP (theTree.U (q), theTree.V (q));
        aStart = FindStartTriangle (aP, theData, aStart);
        AddPointToTriangulation (aP, aStart, theData, aCurrent, true);
        aPrevious = aCurrent;
        if (i > 0 && aCurrent.Point != 0 && aPrevPoint != 0) {
            if (AddFixedEdgeToTriangulation (aPrevious, aPrevPoint, theKind, theData) == 0) {
                theOutside.push_back (0);
                throw std::string (
                    "AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation(GridBoundary): Fixed edge hasn't been added.");
            }
        }
        aPrevPoint = aCurrent.Point;
        if (i == 0) {
            aFirstPoint = aCurrent.Point;
        }
        const auto anIt = theSplits.find (q);
        if (anIt != theSplits.end()) {
            anIt->second = aCurrent;
        }
        theData.FlushState();
    }
    const int32_t anEdge = -AddFixedEdgeToTriangulation (aPrevious, aFirstPoint, theKind, theData);
    if (anEdge == 0) {
        throw std::string (
            "AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation(GridBoundary): Last fixed edge hasn't been added.");
    }
    theOutside.push_back (anEdge);
}

void AlgoMesh_TriangulationDataHelper::AddWireToTriangulation (const AlgoMesh_Polygon::EdgesDataType& theWires, OutsideEdges& theOutside,
                                                               AlgoMesh_TriangulationData& theData, PolygonSplitMap& theSplits,
                                                               EdgeMapType& theEdgeNodes)
{
    AlgoMesh_SplitResult aCurrent (theData);
    AlgoMesh_SplitResult aPrevious (theData);
    for (const AlgoMesh_Polygon::WireData& aWire : theWires) {
        if (aWire.empty()) {
            continue;
        }
        uint32_t aStart      = 1;
        bool     aFirst      = true;
        uint32_t aFirstPoint = 0;
        for (size_t j = 0; j < aWire.size(); ++j) {
            const AlgoMesh_Polygon::EdgeData& anEdge = aWire[j];
            const size_t                      n      = anEdge.UVPoints.size();
            std::vector<size_t>               aNodes;
            aNodes.reserve (n);
            const bool   aLast  = j + 1 == aWire.size();
            const size_t aCount = aLast ? (n == 0 ? 0 : n - 1) : n;
            for (size_t k = 0; k < aCount; ++k) {
                if (k == 0 && j > 0) {
                    aNodes.push_back (static_cast<size_t> (aPrevious.Point) - 3);
                    continue;
                }
                aCurrent.Clear();
                const AlgoMesh_Polygon::PointType& aUV = anEdge.UVPoints[k];
                AddPointToTriangulation (ModelData_Point2d (aUV.get<0>(), aUV.get<1>()), aStart, theData, aCurrent, true);
                aNodes.push_back (static_cast<size_t> (aCurrent.Point) - 3);
                int32_t aFixed = 0;
                if (aFirst) {
                    aFirstPoint = aCurrent.Point;
                } else if (aPrevious.Point != 0) {
                    const uint32_t p = aPrevious.Point;
                    if (p == aCurrent.Point) {
                        continue;
                    }
                    aFixed = AddFixedEdgeToTriangulation (aCurrent, p, AlgoMesh_Constraint::Loop, theData);
                    if (aFixed == 0 && p >= 2) {
                        aFixed = AddFixedEdgeToTriangulation (aCurrent, p - 1, AlgoMesh_Constraint::Loop, theData);
                    }
                    if (aFixed == 0) {
                        if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::WARNING)) {
                            const Base_LoggerMessageConverter aText (std::string ("Fixed edge hasn't been added"));
                            Base_Logger::GlobalInstance().ForcedLog (
                                Base_Logger::WARNING, aText.Data(),
                                Base_LoggerLocationInfo ("AlgoMesh/AlgoMesh_TriangulationDataHelper", __PRETTY_FUNCTION__, __LINE__));
                        }
                        continue;
                    }
                }
                aPrevious       = aCurrent;
                const auto anIt = theSplits.find (&aUV);
                if (anIt != theSplits.end()) {
                    anIt->second = aCurrent;
                }
                theOutside.push_back (aFixed);
                aFirst = false;
            }
            if (aLast) {
                aNodes.push_back (static_cast<size_t> (aFirstPoint) - 3);
            }
            if (!anEdge.IsForward) {
                std::reverse (aNodes.begin(), aNodes.end());
            }
            theEdgeNodes.emplace (anEdge.Edge, std::move (aNodes));
        }
        if (aPrevious.Point == 0 || aFirstPoint == 0) {
            throw std::string ("AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation(Loop): Either start or terminate point "
                               "for last fixed edge is NULL.");
        }
        int32_t aClosing = 0;
        for (size_t c = aFirstPoint; c <= theData.PointsCount() && aClosing == 0; ++c) {
            aClosing = -AddFixedEdgeToTriangulation (aPrevious, static_cast<uint32_t> (c), AlgoMesh_Constraint::Loop, theData);
        }
        if (aClosing == 0) {
            throw std::string (
                "AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation(Loop): Last fixed edge hasn't been added.");
        }
        theOutside.push_back (aClosing);
    }
}

bool AlgoMesh_TriangulationDataHelper::IsEdgeFlippable (const AlgoMesh_TriangulationData& theData, int32_t theEdge)
{
    const AlgoMesh_Edge& anEdge = theData.Edge (theEdge);
    return anEdge.Triangles[0] != 0 && anEdge.Triangles[1] != 0 && IsEdgeFlippable (anEdge.Constraint);
}

bool AlgoMesh_TriangulationDataHelper::CheckTriangleValidity (const AlgoMesh_TriangulationData& theData, uint32_t theTriangle)
{
    const AlgoMesh_Triangle& aTri = theData.Triangle (theTriangle);
    if (aTri.IsDeleted()) {
        for (size_t k = 0; k < 3; ++k) {
            if (aTri.Points[k] != 0 || aTri.Edges[k] != 0 || aTri.Triangles[k] != 0) {
                return false;
            }
        }
        return true;
    }
    for (size_t k = 0; k < 3; ++k) {
        const size_t k1 = (k + 1) % 3;
        if (aTri.Points[k1] == aTri.Points[k] || aTri.Edges[k] == 0 || aTri.Edges[k] == aTri.Edges[k1]) {
            return false;
        }
        const AlgoMesh_Edge& anEdge    = theData.Edge (aTri.Edges[k]);
        const bool           aPositive = aTri.Edges[k] > 0;
        if (anEdge.Triangles[aPositive ? 0 : 1] != theTriangle) {
            return false;
        }
        const uint32_t aFirst  = aPositive ? aTri.Points[k] : aTri.Points[k1];
        const uint32_t aSecond = aPositive ? aTri.Points[k1] : aTri.Points[k];
        if (anEdge.Points[0] != aFirst || anEdge.Points[1] != aSecond) {
            return false;
        }
        const uint32_t anOther = anEdge.Triangles[aPositive ? 1 : 0];
        if (aTri.Triangles[k] != anOther) {
            return false;
        }
        if (anOther != 0) {
            const AlgoMesh_Triangle& aNeighbour = theData.Triangle (anOther);
            const size_t             aSlot      = aNeighbour.EdgeSlot (-aTri.Edges[k]);
            if (aSlot == AlgoMesh_Triangle::NotFound || aNeighbour.Triangles[aSlot] != theTriangle) {
                return false;
            }
        }
    }
    return true;
}

bool AlgoMesh_TriangulationDataHelper::CheckValidity (const AlgoMesh_TriangulationData& theData)
{
    for (uint32_t t = 1; t <= theData.TrianglesCount(); ++t) {
        if (!CheckTriangleValidity (theData, t)) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
