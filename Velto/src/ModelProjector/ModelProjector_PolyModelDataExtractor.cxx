#include <ModelProjector_PolyModelDataExtractor.hxx>

#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>

namespace velto {
namespace internal {

namespace {

class ModelProjector_PartVisitor : public ModelData_Model::VoidElementVisitor
{
public:
    ModelProjector_PartVisitor() { myStack.emplace_back(); }

    void operator() (const ModelData_Part& thePart) override
    {
        const ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (ModelData_RM_Any);
        if (aRep.IsNull()) {
            return;
        }
        const ModelData_PolyShapeList& aList = aRep.Get();
        if (aList.IsNull()) {
            return;
        }
        const ModelData_Transformation& aTrsf = myStack.back();
        for (size_t i = 0; i < aList.Size(); ++i) {
            const ModelData_PolyVertexSet& anElement = aList.Element (i);
            if (anElement.IsNull() || anElement.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
                continue;
            }
            const ModelData_IndexedTriangleSet& aSource = static_cast<const ModelData_IndexedTriangleSet&> (anElement);
            std::vector<ModelData_Point>        aPoints;
            aPoints.reserve (static_cast<size_t> (aSource.NumberOfVertices()));
            for (int v = 0; v < aSource.NumberOfVertices(); ++v) {
                ModelData_Point aP = aSource.Coordinate (v);
                aP.Transform (aTrsf);
                aPoints.push_back (aP);
            }
            std::vector<int> anIndices;
            anIndices.reserve (static_cast<size_t> (aSource.NumberOfFaces()) * 3);
            for (int f = 0; f < aSource.NumberOfFaces(); ++f) {
                for (int k = 0; k < 3; ++k) {
                    anIndices.push_back (aSource.CoordinateIndex (f, k));
                }
            }
            ModelData_IndexedTriangleSet aSet (ModelData_BaseObject::initialized {});
            aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
            mySets.push_back (aSet);
        }
    }

    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        ModelData_Transformation aTop = myStack.back();
        if (theInstance.HasTransformation()) {
            aTop.Multiply (theInstance.Transformation());
        }
        myStack.push_back (aTop);
        return true;
    }

    void VisitLeave (const ModelData_Instance&) override { myStack.pop_back(); }

    using ModelData_Model::VoidElementVisitor::VisitEnter;
    using ModelData_Model::VoidElementVisitor::VisitLeave;

    ModelProjector_TriangleSetVector mySets;

private:
    std::deque<ModelData_Transformation> myStack;
};

} // namespace

ModelProjector_PolyModelDataExtractor::ModelProjector_PolyModelDataExtractor (const ModelData_Model& theModel) : myModel (theModel)
{
    ModelProjector_PartVisitor aVisitor;
    theModel.Accept (aVisitor);
    mySets = std::move (aVisitor.mySets);
}

namespace {

//! theBody (begin, end) over [0, theEnd), in chunks on several threads or at
//! once on this one.
template <typename Index, typename Body>
void ModelProjector_PolyLoop (Index theEnd, bool theParallel, const Body& theBody)
{
    if (!theParallel) {
        theBody (Index (0), theEnd);
        return;
    }
    tbb::parallel_for (tbb::blocked_range<Index> (Index (0), theEnd),
                       [&] (const tbb::blocked_range<Index>& theRange) { theBody (theRange.begin(), theRange.end()); });
}

} // namespace

ModelProjector_TriangleVector ModelProjector_PolyModelDataExtractor::ExtractTriangles (bool theParallel) const
{
    size_t aTotal = 0;
    for (const ModelData_IndexedTriangleSet& aSet : mySets) {
        aTotal += static_cast<size_t> (std::max (0, aSet.NumberOfFaces()));
    }
    ModelProjector_TriangleVector aResult (aTotal);
    size_t                        anOffset = 0;
    for (const ModelData_IndexedTriangleSet& aSet : mySets) {
        const int aNbFaces = aSet.NumberOfFaces();
        ModelProjector_PolyLoop (std::max (0, aNbFaces), theParallel, [&] (int theBegin, int theEnd) {
            for (int f = theBegin; f != theEnd; ++f) {
                ModelProjector_Triangle& aTriangle = aResult[anOffset + static_cast<size_t> (f)];
                for (int k = 0; k < 3; ++k) {
                    const ModelData_Point& aP = aSet.Coordinate (f, k);
                    aTriangle[k]              = gp_Pnt (aP.X(), aP.Y(), aP.Z());
                }
            }
        });
        anOffset += static_cast<size_t> (std::max (0, aNbFaces));
    }
    return aResult;
}

namespace {

//! One side of one face: its vertex indices (larger first) and its place
//! 3 f + c among the sides, c counting the corner pairs (0 1), (0 2), (1 2).
struct ModelProjector_PolySide
{
    int      myHigh;
    int      myLow;
    uint32_t myPlace;

    bool operator< (const ModelProjector_PolySide& theOther) const
    {
        if (myHigh != theOther.myHigh) {
            return myHigh < theOther.myHigh;
        }
        if (myLow != theOther.myLow) {
            return myLow < theOther.myLow;
        }
        return myPlace < theOther.myPlace;
    }
};

} // namespace

namespace {

// Edges are told apart by their vertex indices within one set: two vertices
// at one place with different indices stay two edges, and sets never share
// edges. Sorting the sides by their indices, then by their place, groups
// each edge's sides with its faces in ascending order; a hash map per side
// did the same at ten times the cost on large meshes.
const int ModelProjector_PolyCorners[3][2] = {{0, 1}, {0, 2}, {1, 2}};

//! The sides of a set's faces grouped by edge: group g holds
//! theSides[theStarts[g] .. theStarts[g + 1]); theOrder lists the groups in
//! the order their first side is met, as a scan over the faces creates them.
struct ModelProjector_PolySideGroups
{
    std::vector<ModelProjector_PolySide> mySides;
    std::vector<uint32_t>                myStarts;
    std::vector<uint32_t>                myOrder;

    ModelProjector_PolySideGroups (const ModelData_IndexedTriangleSet& theSet, bool theParallel)
    {
        const int aNbFaces = std::max (0, theSet.NumberOfFaces());
        mySides.resize (3 * static_cast<size_t> (aNbFaces));
        ModelProjector_PolyLoop (aNbFaces, theParallel, [&] (int theBegin, int theEnd) {
            for (int f = theBegin; f != theEnd; ++f) {
                for (int c = 0; c < 3; ++c) {
                    const int anI1 = theSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][0]);
                    const int anI2 = theSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][1]);
                    mySides[3 * static_cast<size_t> (f) + static_cast<size_t> (c)] = {std::max (anI1, anI2), std::min (anI1, anI2),
                                                                                     static_cast<uint32_t> (3 * f + c)};
                }
            }
        });
        if (theParallel) {
            tbb::parallel_sort (mySides.begin(), mySides.end());
        } else {
            std::sort (mySides.begin(), mySides.end());
        }
        auto aStartsGroup = [this] (size_t i) {
            return i == 0 || mySides[i].myHigh != mySides[i - 1].myHigh || mySides[i].myLow != mySides[i - 1].myLow;
        };
        size_t aNbGroups = 0;
        for (size_t i = 0; i < mySides.size(); ++i) {
            aNbGroups += aStartsGroup (i) ? 1 : 0;
        }
        // Sized exactly: on large meshes these lists are as big as the edges.
        myStarts.reserve (aNbGroups + 1);
        std::vector<uint32_t> aGroupAt (mySides.size(), std::numeric_limits<uint32_t>::max());
        for (size_t i = 0; i < mySides.size(); ++i) {
            if (aStartsGroup (i)) {
                aGroupAt[mySides[i].myPlace] = static_cast<uint32_t> (myStarts.size());
                myStarts.push_back (static_cast<uint32_t> (i));
            }
        }
        myStarts.push_back (static_cast<uint32_t> (mySides.size()));
        myOrder.reserve (aNbGroups);
        for (uint32_t aGroup : aGroupAt) {
            if (aGroup != std::numeric_limits<uint32_t>::max()) {
                myOrder.push_back (aGroup);
            }
        }
    }

    //! Face and corner pair of the side that first met edge theEdge (in order).
    void FirstSide (size_t theEdge, int& theFace, int& theCorners) const
    {
        const uint32_t aPlace = mySides[myStarts[myOrder[theEdge]]].myPlace;
        theFace               = static_cast<int> (aPlace / 3);
        theCorners            = static_cast<int> (aPlace % 3);
    }

    //! Calls theVisit (face) for the faces of edge theEdge, ascending, once each.
    template <typename Visit>
    void Faces (size_t theEdge, Visit theVisit) const
    {
        int aLast = -1;
        for (uint32_t k = myStarts[myOrder[theEdge]]; k < myStarts[myOrder[theEdge] + 1]; ++k) {
            const int aFace = static_cast<int> (mySides[k].myPlace / 3);
            if (aFace != aLast) {
                theVisit (aFace);
                aLast = aFace;
            }
        }
    }
};

} // namespace

ModelProjector_PolyEdgeVector ModelProjector_PolyModelDataExtractor::ExtractPolyEdges (bool theParallel) const
{
    ModelProjector_PolyEdgeVector aResult;
    for (size_t s = 0; s < mySets.size(); ++s) {
        const ModelData_IndexedTriangleSet& aSet = mySets[s];
        const ModelProjector_PolySideGroups aGroups (aSet, theParallel);
        const size_t                        anOffset = aResult.size();
        aResult.resize (anOffset + aGroups.myOrder.size());
        ModelProjector_PolyLoop (aGroups.myOrder.size(), theParallel, [&] (size_t theBegin, size_t theEnd) {
            for (size_t e = theBegin; e != theEnd; ++e) {
                int f = 0, c = 0;
                aGroups.FirstSide (e, f, c);
                const ModelData_Point& aP1 = aSet.Coordinate (f, ModelProjector_PolyCorners[c][0]);
                const ModelData_Point& aP2 = aSet.Coordinate (f, ModelProjector_PolyCorners[c][1]);
                boost::intrusive_ptr<ModelProjector_PolyEdge> anEdge (new ModelProjector_PolyEdge (
                  gp_Pnt (aP1.X(), aP1.Y(), aP1.Z()), gp_Pnt (aP2.X(), aP2.Y(), aP2.Z()), aSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][0]),
                  aSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][1]), &aSet));
                ModelProjector_PolyEdge::TriangleVector& aTriangles = anEdge->ChangeTriangles();
                aGroups.Faces (e, [&] (int theFace) {
                    if (aTriangles.size() < 2) {
                        anEdge->SetFaceNormal (static_cast<int> (aTriangles.size()), aSet.FaceNormal (theFace));
                    }
                    aTriangles.push_back (theFace);
                });
                aResult[anOffset + e] = std::move (anEdge);
            }
        });
    }
    return aResult;
}

namespace {

//! Appends the edges of set theSet to theTable as a scan over its faces
//! meets them, finding each side's edge among the sides that share its
//! larger vertex. This needs a fifth of the memory of sorting all sides,
//! which matters on large meshes; false (nothing appended) when the vertex
//! indices spread too far for a slot per vertex.
bool ModelProjector_AppendEdgesByVertex (const ModelData_IndexedTriangleSet& theSet, uint32_t theSetIndex,
                                         size_t theFaceOffset, bool theParallel, ModelProjector_PolyEdgeTable& theTable)
{
    const int aNbFaces = std::max (0, theSet.NumberOfFaces());
    if (aNbFaces == 0) {
        return true;
    }
    int aMin = std::numeric_limits<int>::max(), aMax = std::numeric_limits<int>::min();
    for (int f = 0; f < aNbFaces; ++f) {
        for (int k = 0; k < 3; ++k) {
            const int anIndex = theSet.CoordinateIndex (f, k);
            aMin              = std::min (aMin, anIndex);
            aMax              = std::max (aMax, anIndex);
        }
    }
    const int64_t aRange = static_cast<int64_t> (aMax) - aMin + 1;
    if (aRange > 4 * static_cast<int64_t> (aNbFaces) + 16) {
        return false;
    }
    const size_t          aNbSlots = static_cast<size_t> (aRange);
    const size_t          aNbSides = 3 * static_cast<size_t> (aNbFaces);
    std::vector<uint32_t> aStarts (aNbSlots + 1, 0);
    for (int f = 0; f < aNbFaces; ++f) {
        for (const auto& aPair : ModelProjector_PolyCorners) {
            const int aHigh = std::max (theSet.CoordinateIndex (f, aPair[0]), theSet.CoordinateIndex (f, aPair[1]));
            ++aStarts[static_cast<size_t> (aHigh - aMin) + 1];
        }
    }
    for (size_t v = 0; v < aNbSlots; ++v) {
        aStarts[v + 1] += aStarts[v];
    }
    // The smaller vertex of each side, bucketed by the larger one; each
    // bucket is then sorted and cut to its distinct values, one per edge.
    std::vector<int>      aLows (aNbSides);
    std::vector<uint32_t> aCounts (aNbSlots, 0);
    for (int f = 0; f < aNbFaces; ++f) {
        for (const auto& aPair : ModelProjector_PolyCorners) {
            const int anI1 = theSet.CoordinateIndex (f, aPair[0]), anI2 = theSet.CoordinateIndex (f, aPair[1]);
            const size_t aSlot = static_cast<size_t> (std::max (anI1, anI2) - aMin);
            aLows[aStarts[aSlot] + aCounts[aSlot]++] = std::min (anI1, anI2);
        }
    }
    ModelProjector_PolyLoop (aNbSlots, theParallel, [&] (size_t theBegin, size_t theEnd) {
        for (size_t v = theBegin; v != theEnd; ++v) {
            const auto aFirst = aLows.begin() + static_cast<std::ptrdiff_t> (aStarts[v]);
            const auto aLast  = aFirst + static_cast<std::ptrdiff_t> (aCounts[v]);
            std::sort (aFirst, aLast);
            aCounts[v] = static_cast<uint32_t> (std::unique (aFirst, aLast) - aFirst);
        }
    });
    size_t aNbEdges = 0;
    for (size_t v = 0; v < aNbSlots; ++v) {
        aNbEdges += aCounts[v];
    }
    const uint32_t        aNone = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> anEdgeOf (aNbSides, aNone);
    theTable.myEdges.reserve (theTable.myEdges.size() + aNbEdges);
    for (int f = 0; f < aNbFaces; ++f) {
        uint32_t aSeen[3] = {aNone, aNone, aNone};
        for (int c = 0; c < 3; ++c) {
            const int    anI1 = theSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][0]);
            const int    anI2 = theSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][1]);
            const size_t aSlot = static_cast<size_t> (std::max (anI1, anI2) - aMin);
            const auto   aFirst = aLows.begin() + static_cast<std::ptrdiff_t> (aStarts[aSlot]);
            const auto   aFound = std::lower_bound (aFirst, aFirst + static_cast<std::ptrdiff_t> (aCounts[aSlot]), std::min (anI1, anI2));
            uint32_t&    anEdge = anEdgeOf[static_cast<size_t> (aFound - aLows.begin())];
            if (anEdge == aNone) {
                anEdge = static_cast<uint32_t> (theTable.myEdges.size());
                ModelProjector_PolyEdgeTable::Edge aNew;
                aNew.mySet          = theSetIndex;
                aNew.myFirstVertex  = anI1;
                aNew.mySecondVertex = anI2;
                aNew.myNbFaces      = 0;
                aNew.myFaces[0] = aNew.myFaces[1] = 0;
                theTable.myEdges.push_back (aNew);
            }
            // A face counts once for an edge even if two of its sides fall on it.
            if (anEdge == aSeen[0] || anEdge == aSeen[1]) {
                continue;
            }
            aSeen[c] = anEdge;
            ModelProjector_PolyEdgeTable::Edge& anEntry = theTable.myEdges[anEdge];
            if (anEntry.myNbFaces < 2) {
                anEntry.myFaces[anEntry.myNbFaces] = static_cast<uint32_t> (theFaceOffset + static_cast<size_t> (f));
            }
            ++anEntry.myNbFaces;
        }
    }
    return true;
}

} // namespace

ModelProjector_PolyEdgeTable ModelProjector_PolyModelDataExtractor::ExtractEdgeTable (bool theParallel) const
{
    ModelProjector_PolyEdgeTable aTable;
    size_t                       aFaceOffset = 0;
    size_t                       aNbAllFaces = 0;
    for (const ModelData_IndexedTriangleSet& aSet : mySets) {
        aNbAllFaces += static_cast<size_t> (std::max (0, aSet.NumberOfFaces()));
    }
    aTable.myNormals.reserve (aNbAllFaces);
    for (size_t s = 0; s < mySets.size(); ++s) {
        const ModelData_IndexedTriangleSet& aSet     = mySets[s];
        const int                           aNbFaces = std::max (0, aSet.NumberOfFaces());
        aTable.myNormals.resize (aFaceOffset + static_cast<size_t> (aNbFaces));
        ModelProjector_PolyLoop (aNbFaces, theParallel, [&] (int theBegin, int theEnd) {
            for (int f = theBegin; f != theEnd; ++f) {
                aTable.myNormals[aFaceOffset + static_cast<size_t> (f)] = aSet.FaceNormal (f);
            }
        });
        if (ModelProjector_AppendEdgesByVertex (aSet, static_cast<uint32_t> (s), aFaceOffset, theParallel, aTable)) {
            aFaceOffset += static_cast<size_t> (aNbFaces);
            continue;
        }
        const ModelProjector_PolySideGroups aGroups (aSet, theParallel);
        const size_t                        anOffset = aTable.myEdges.size();
        aTable.myEdges.resize (anOffset + aGroups.myOrder.size());
        ModelProjector_PolyLoop (aGroups.myOrder.size(), theParallel, [&] (size_t theBegin, size_t theEnd) {
            for (size_t e = theBegin; e != theEnd; ++e) {
                int f = 0, c = 0;
                aGroups.FirstSide (e, f, c);
                ModelProjector_PolyEdgeTable::Edge& anEdge = aTable.myEdges[anOffset + e];
                anEdge.mySet                               = static_cast<uint32_t> (s);
                anEdge.myFirstVertex                       = aSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][0]);
                anEdge.mySecondVertex                      = aSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][1]);
                anEdge.myNbFaces                           = 0;
                anEdge.myFaces[0] = anEdge.myFaces[1] = 0;
                aGroups.Faces (e, [&] (int theFace) {
                    if (anEdge.myNbFaces < 2) {
                        anEdge.myFaces[anEdge.myNbFaces] = static_cast<uint32_t> (aFaceOffset + static_cast<size_t> (theFace));
                    }
                    ++anEdge.myNbFaces;
                });
            }
        });
        aFaceOffset += static_cast<size_t> (aNbFaces);
    }
    return aTable;
}

} // namespace internal
} // namespace velto
