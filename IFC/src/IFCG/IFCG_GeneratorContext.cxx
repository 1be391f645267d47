#include <IFCG_GeneratorContext.hxx>

#include <P21Base_Model.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <IFCGTopo_Helper.hxx>


#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace velto {
namespace internal {

namespace {

//! Entries of a table whose values are let go on this thread: fewer go
//! faster than the threads start.
const size_t THE_PARALLEL_RELEASE = 4096;

//! Applies theRelease to each value of theTable, its buckets shared among
//! several threads when it is large: the shapes a body's tables hold were
//! made and counted on the faces' threads, and dropping them one after
//! another on one thread cost a thirtieth of the read of a large faceted
//! body at eight threads. The table's own nodes go afterwards, with it.
template <typename Table, typename Release>
void ReleaseValues (Table& theTable, Release theRelease)
{
    if (theTable.size() < THE_PARALLEL_RELEASE) {
        return;
    }
    tbb::this_task_arena::isolate ([&] {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, theTable.bucket_count(), 1024), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t b = theRange.begin(); b != theRange.end(); ++b) {
                for (auto anIt = theTable.begin (b); anIt != theTable.end (b); ++anIt) {
                    theRelease (anIt->second);
                }
            }
        });
    });
}

} // namespace

size_t IFCG_GeneratorContext::UnorderedVertexPairHasher::operator() (const VertexPair& thePair) const
{
    const uintptr_t aFirst = reinterpret_cast<uintptr_t> (thePair.first);
    const uintptr_t aSecond = reinterpret_cast<uintptr_t> (thePair.second);
    uint64_t        aSeed = 0;
    Base_HashCombine (aSeed, static_cast<uint64_t> (std::min (aFirst, aSecond)));
    Base_HashCombine (aSeed, static_cast<uint64_t> (std::max (aFirst, aSecond)));
    return static_cast<size_t> (aSeed);
}

bool IFCG_GeneratorContext::UnorderedVertexPairEqual::operator() (const VertexPair& theLeft, const VertexPair& theRight) const
{
    return (theLeft.first == theRight.first && theLeft.second == theRight.second)
        || (theLeft.first == theRight.second && theLeft.second == theRight.first);
}

IFCG_GeneratorContext::IFCG_GeneratorContext (const std::shared_ptr<Base_ReaderParametersImpl>& theParameters)
    : myParameters (theParameters)
{
    myPointGrid.Step = IFCGTopo_Helper::PointGridHashTableDiscretizationStep();
    myPointGrid.Origin = gp_Pnt (0., 0., 0.);
}

void IFCG_GeneratorContext::ReleaseSharingTables()
{
    ReleaseValues (myEdgeCache, [] (TopoDS_Edge& theEdge) { theEdge.Nullify(); });
    ReleaseValues (myPointGrid.Cells, [] (PointGridType::Entries& theEntries) { PointGridType::Entries().swap (theEntries); });
    EdgeCacheType().swap (myEdgeCache);
    decltype (myPointGrid.Cells)().swap (myPointGrid.Cells);
}

void IFCG_GeneratorContext::NoteBuiltSound (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return;
    }
    std::lock_guard<std::mutex> aLock (myBuiltSoundMutex);
    myBuiltSound[theShape.TShape().get()] = theShape;
}

bool IFCG_GeneratorContext::IsBuiltSound (const TopoDS_Shape& theShape) const
{
    if (theShape.IsNull()) {
        return false;
    }
    std::lock_guard<std::mutex> aLock (myBuiltSoundMutex);
    const auto aFound = myBuiltSound.find (theShape.TShape().get());
    return aFound != myBuiltSound.end() && aFound->second.Orientation() == theShape.Orientation();
}

TopoDS_Vertex IFCG_GeneratorContext::PointGridType::MakeSharedVertex (const gp_Pnt& thePoint, const TopoDS_Vertex& theMade)
{
    const double aSquare = Step * Step;
    const double aSize = 2.0 * Step;
    // Along each axis, the point's cell and the one beside it on the side of
    // the nearer cell border; both neighbours near the cell's middle, where a
    // rounding could decide.
    Cell aCell;
    int  aNbNear[3] = {};
    int  aNear[3][2] = {};
    for (int i = 0; i < 3; ++i) {
        // Far points share the outermost cells rather than overflow the index;
        // their distances are still compared exactly.
        const double aCoord = (thePoint.Coord (i + 1) - Origin.Coord (i + 1)) / aSize;
        const double aFloor = std::floor (aCoord);
        aCell[i] = static_cast<int64_t> (std::max (-4.0e18, std::min (4.0e18, aFloor)));
        const double aFraction = aCoord - aFloor;
        if (aFraction < 0.5 + 1.e-6) {
            aNear[i][aNbNear[i]++] = -1;
        }
        if (aFraction > 0.5 - 1.e-6) {
            aNear[i][aNbNear[i]++] = 1;
        }
    }
    auto aFind = [&] (const Cell& theCell, TopoDS_Vertex& theVertex) {
        const auto aFound = Cells.find (theCell);
        if (aFound == Cells.end()) {
            return false;
        }
        for (const std::pair<gp_Pnt, TopoDS_Vertex>& anEntry : aFound->second) {
            if (anEntry.first.SquareDistance (thePoint) < aSquare) {
                theVertex = anEntry.second;
                return true;
            }
        }
        return false;
    };
    TopoDS_Vertex aVertex;
    if (aFind (aCell, aVertex)) {
        return aVertex;
    }
    // -1 stands for the point's own cell along that axis.
    for (int dx = -1; dx < aNbNear[0]; ++dx) {
        for (int dy = -1; dy < aNbNear[1]; ++dy) {
            for (int dz = -1; dz < aNbNear[2]; ++dz) {
                if (dx < 0 && dy < 0 && dz < 0) {
                    continue; // the point's own cell
                }
                Cell aNearCell = aCell;
                aNearCell[0] += dx < 0 ? 0 : aNear[0][dx];
                aNearCell[1] += dy < 0 ? 0 : aNear[1][dy];
                aNearCell[2] += dz < 0 ? 0 : aNear[2][dz];
                if (aFind (aNearCell, aVertex)) {
                    return aVertex;
                }
            }
        }
    }
    aVertex = theMade.IsNull() ? IFCGTopo_Helper::MakeVertex (thePoint) : theMade;
    Cells[aCell].emplace_back (thePoint, aVertex);
    return aVertex;
}

uint64_t IFCG_GeneratorContext::Number (const Base_HandledObject* theEntity) const
{
    const auto* anEntity = dynamic_cast<const P21Schema_BaseEntity*> (theEntity);
    return myEntities && anEntity ? myEntities->FindNumber (anEntity) : 0;
}

} // namespace internal
} // namespace velto
