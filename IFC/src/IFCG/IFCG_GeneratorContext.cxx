#include <IFCG_GeneratorContext.hxx>

#include <IFCGTopo_Helper.hxx>


#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace velto {
namespace internal {

namespace IFCG_GeneratorContextLocal {

size_t VertexHash (const TopoDS_Vertex& theVertex)
{
    uint64_t aSeed = 0;
    Base_HashCombine (aSeed, static_cast<uint64_t> (reinterpret_cast<uintptr_t> (theVertex.TShape().get())));
    Base_HashCombine (aSeed, static_cast<uint64_t> (theVertex.Location().HashCode (INT_MAX)));
    return static_cast<size_t> (aSeed);
}

} // namespace IFCG_GeneratorContextLocal

size_t IFCG_GeneratorContext::UnorderedVertexPairHasher::operator() (const VertexPair& thePair) const
{
    const size_t aFirst = IFCG_GeneratorContextLocal::VertexHash (thePair.first);
    const size_t aSecond = IFCG_GeneratorContextLocal::VertexHash (thePair.second);
    uint64_t     aSeed = 0;
    Base_HashCombine (aSeed, std::min (aFirst, aSecond));
    Base_HashCombine (aSeed, std::max (aFirst, aSecond));
    return static_cast<size_t> (aSeed);
}

bool IFCG_GeneratorContext::UnorderedVertexPairEqual::operator() (const VertexPair& theLeft, const VertexPair& theRight) const
{
    return (theLeft.first.IsSame (theRight.first) && theLeft.second.IsSame (theRight.second))
        || (theLeft.first.IsSame (theRight.second) && theLeft.second.IsSame (theRight.first));
}

IFCG_GeneratorContext::IFCG_GeneratorContext (const std::shared_ptr<Base_ReaderParametersImpl>& theParameters)
    : myParameters (theParameters)
{
    myPointGrid.Step = IFCGTopo_Helper::PointGridHashTableDiscretizationStep();
    myPointGrid.Origin = gp_Pnt (0., 0., 0.);
}

void IFCG_GeneratorContext::ReleaseSharingTables()
{
    EdgeCacheType().swap (myEdgeCache);
    decltype (myPointGrid.Cells)().swap (myPointGrid.Cells);
}

TopoDS_Vertex IFCG_GeneratorContext::PointGridType::MakeSharedVertex (const gp_Pnt& thePoint)
{
    const double aSquare = Step * Step;
    Cell         aCell;
    for (int i = 0; i < 3; ++i) {
        // Far points share the outermost cells rather than overflow the index;
        // their distances are still compared exactly.
        const double aCoord = std::floor ((thePoint.Coord (i + 1) - Origin.Coord (i + 1)) / Step);
        aCell[i] = static_cast<int64_t> (std::max (-4.0e18, std::min (4.0e18, aCoord)));
    }
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dz = -1; dz <= 1; ++dz) {
                Cell aNear = aCell;
                aNear[0] += dx;
                aNear[1] += dy;
                aNear[2] += dz;
                const auto aFound = Cells.find (aNear);
                if (aFound == Cells.end()) {
                    continue;
                }
                for (const std::pair<gp_Pnt, TopoDS_Vertex>& anEntry : aFound->second) {
                    if (anEntry.first.SquareDistance (thePoint) < aSquare) {
                        return anEntry.second;
                    }
                }
            }
        }
    }
    const TopoDS_Vertex aVertex = IFCGTopo_Helper::MakeVertex (thePoint);
    Cells[aCell].emplace_back (thePoint, aVertex);
    return aVertex;
}

} // namespace internal
} // namespace velto
