#ifndef _AlgoMesh_QuadTree_HeaderFile
#define _AlgoMesh_QuadTree_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <NCollection_StdAllocator.hxx>

#include <boost/container/small_vector.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
class ModelData_Box2d;
namespace internal {

//! Position of a quad tree cell against a face's boundary polygon. Only
//! Undefined and Inside leaves are cut into triangles by the tree.
enum class CellRelationType : uint8_t
{
    Undefined = 0, //!< not classified
    Outside   = 1, //!< wholly outside (passed on to children, never tested)
    Boundary  = 2, //!< the cell's neighbourhood meets or leaves the boundary
    Inside    = 3  //!< the cell's neighbourhood lies strictly inside
};

//! An adaptive forest of cells over a face's parameter domain. Points are
//! pairs of indices into two tables of iso values, so a point that two cells
//! share is one point; each point knows the cell in each of its four
//! quadrants, which lets the points that finer neighbours put on a side be
//! walked without search, and every leaf is cut into triangles that use all
//! of them: the mesh has no T-junctions.
class VELTO_EXPORT AlgoMesh_QuadTree
{
public:
    //! u grows to the right, v upward; bit 0 is set at u max, bit 1 at v max.
    enum Corner { LowerLeft = 0, LowerRight = 1, UpperLeft = 2, UpperRight = 3 };
    //! Each side runs counter-clockwise around its cell.
    enum Side { Bottom = 0, Top = 1, Left = 2, Right = 3 };
    enum SplitType { NotSplit = 0, SplitU = 1, SplitV = 2 };

    typedef uint16_t                     IsoIndex;
    typedef uint64_t                     Index;
    typedef std::pair<IsoIndex, IsoIndex> IsoPair;

    static constexpr Index    NoCell = ~Index (0);
    static constexpr IsoIndex NoIso  = 0xFFFF;
    //! Iso values per direction and the deepest level a cell may have.
    static constexpr size_t MaxIsoCount = 65535;
    static constexpr int    MaxLevel    = 31;

    struct Point
    {
        //! Cell next to the point towards corner q (0 below-left ... 3 above-right).
        std::array<Index, 4> quadrants;
        //! u index, then v index.
        IsoPair isos;
    };

    struct Cell
    {
        std::array<Index, 4> corners;
        std::array<Index, 2> children;
        //! Level in bits 0-4, split kind in bits 5-6, relation in bits 7-8.
        uint16_t bits;
        uint16_t reserved;

        int              Level() const { return bits & 0x1F; }
        SplitType        Split() const { return static_cast<SplitType> ((bits >> 5) & 0x3); }
        CellRelationType Relation() const { return static_cast<CellRelationType> ((bits >> 7) & 0x3); }
        bool             IsLeaf() const { return Split() == NotSplit; }
        void SetLevel (int theLevel) { bits = static_cast<uint16_t> ((bits & ~0x1F) | (theLevel & 0x1F)); }
        void SetSplit (SplitType theSplit) { bits = static_cast<uint16_t> ((bits & ~0x60) | ((theSplit & 0x3) << 5)); }
        void SetRelation (CellRelationType theRelation)
        {
            bits = static_cast<uint16_t> ((bits & ~0x180) | ((static_cast<int> (theRelation) & 0x3) << 7));
        }
    };

    typedef std::array<Index, 3>                                                   Triangle;
    typedef std::deque<Triangle, NCollection_StdAllocator<Triangle>>                TriangleList;
    typedef std::deque<Cell, NCollection_StdAllocator<Cell>>                        CellList;
    typedef boost::container::small_vector<Index, 16, Base_Allocator<Index>>        RootList;
    typedef boost::container::small_vector<Index, 128, Base_Allocator<Index>>       SideList;
    typedef std::vector<Point, Base_Allocator<Point>>                               PointList;
    typedef std::vector<Index, Base_Allocator<Index>>                               IndexList;
    typedef std::vector<double, NCollection_StdAllocator<double>>                   IsoValueList;

    struct IsoValueHash
    {
        size_t operator() (double theValue) const;
    };
    struct IsoPairHash
    {
        size_t operator() (const IsoPair& thePair) const { return (size_t (thePair.first) << 16) | thePair.second; }
    };
    typedef std::unordered_map<double, IsoIndex, IsoValueHash, std::equal_to<double>,
                               NCollection_StdAllocator<std::pair<const double, IsoIndex>>>
        IsoIndexMap;
    typedef std::unordered_map<IsoIndex, IndexList, std::hash<IsoIndex>, std::equal_to<IsoIndex>,
                               NCollection_StdAllocator<std::pair<const IsoIndex, IndexList>>>
        IsoPointMap;
    typedef std::unordered_map<IsoPair, Index, IsoPairHash, std::equal_to<IsoPair>,
                               NCollection_StdAllocator<std::pair<const IsoPair, Index>>>
        PointIndexMap;

    AlgoMesh_QuadTree();

    //! Adds a level-0 cell over the box; its index.
    Index StartNewRoot (const ModelData_Box2d& theBox);

    //! Cuts a leaf at its u middle, at its v middle, or at both.
    void SplitByU (Index theCell);
    void SplitByV (Index theCell);
    void SplitByUV (Index theCell);

    //! Links the points along the sides of the roots to the cells of
    //! neighbouring roots; once, after all roots are refined.
    void MergeRoots();

    //! Appends the points of a side, first corner to second, hanging points
    //! included.
    void SidePoints (const Cell& theCell, Side theSide, SideList& theOut) const;
    void SidePoints (Index theCell, Side theSide, SideList& theOut) const { SidePoints (myCells[theCell], theSide, theOut); }

    //! The points on the iso line through both points between them, ends
    //! included, by increasing parameter; empty when they share no line.
    IndexList GetPointsBetween (Index thePoint1, Index thePoint2) const;

    //! Cuts one leaf (nothing for Outside and Boundary leaves).
    void TriangulateLeaf (const Cell& theCell, TriangleList& theOut) const;

    //! The cutting pattern from the four side lists: bottom (corner 0 to 1),
    //! top (3 to 2), left (2 to 0), right (1 to 3), each of two points or more.
    static void TriangulateLeaf (const std::array<std::pair<const Index*, const Index*>, 4>& theSides, TriangleList& theOut);

    //! Every leaf of every root, depth first.
    TriangleList TriangulateTree() const;

    IsoIndex FindOrAddIso (int theDirection, double theValue);
    Index    FindOrAddPoint (const IsoPair& theIsos);
    Index    FindOrAddMidPoint (const Cell& theCell, Side theSide);
    Index    CreateCell (const std::array<Index, 4>& theCorners, int theLevel);
    Index    CreateCell (Index theC0, Index theC1, Index theC2, Index theC3, int theLevel)
    {
        return CreateCell (std::array<Index, 4> { theC0, theC1, theC2, theC3 }, theLevel);
    }
    void ConnectSplitPoint (const Cell& theCell, const std::array<Side, 2>& theSides, const std::array<Index, 2>& thePoints);

    static Corner Opposite (Corner theCorner) { return static_cast<Corner> (3 - theCorner); }
    static Corner FirstCorner (Side theSide);
    static Corner SecondCorner (Side theSide);

    void Clear();

    // Read access.
    const CellList&     Cells() const { return myCells; }
    CellList&           ChangeCells() { return myCells; }
    const Cell&         GetCell (Index theCell) const { return myCells[theCell]; }
    Cell&               ChangeCell (Index theCell) { return myCells[theCell]; }
    const RootList&     Roots() const { return myRoots; }
    const PointList&    Points() const { return myPoints; }
    const Point&        GetPoint (Index thePoint) const { return myPoints[thePoint]; }
    const IsoValueList& IsoValues (int theDirection) const { return myIsoValues[theDirection]; }
    double              U (Index thePoint) const { return myIsoValues[0][myPoints[thePoint].isos.first]; }
    double              V (Index thePoint) const { return myIsoValues[1][myPoints[thePoint].isos.second]; }

    // Text dump and leaf outlines.
    static const char* FileHeader();
    //! True when the stream has no error state after writing.
    bool Save (std::ostream& theStream) const;
    //! False on the first mismatch; counts are bounded by what the stream
    //! holds and indices are checked, so a damaged dump is refused.
    bool Open (std::istream& theStream, bool theHeaderRead = false);
    //! Writes the outlines of the leaves of one relation as a kernel BRep
    //! file; a file that cannot be written is logged as an error.
    void Save (const char* thePath, CellRelationType theRelation) const;

private:
    void Split (Index theCell, bool theByU);
    bool CheckIndices() const;

    CellList                    myCells;
    RootList                    myRoots;
    std::array<IsoValueList, 2> myIsoValues;
    std::array<IsoIndexMap, 2>  myIsoIndices;
    std::array<IsoPointMap, 2>  myIsoPoints;
    PointList                   myPoints;
    PointIndexMap               myPointIndices;
};

} // namespace internal
} // namespace velto

#endif
