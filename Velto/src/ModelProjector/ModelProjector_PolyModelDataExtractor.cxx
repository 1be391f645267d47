/*
 * Gathers the triangle meshes of a model into transformed sets and derives triangles, edge objects
 * or a compact edge table from them. The constructor walks the model once, and the extraction
 * methods only read the sets it left. Both edge methods group face sides through the same helper,
 * so entry k of the table and element k of the edge list describe the same edge. Loops can be
 * split over threads because the arrays are sized beforehand and a slot is written by one
 * iteration.
 */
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

// Collects a transformed copy of the triangle sets of visited parts. The top of the stack is the
// transformation accumulated over the instances currently entered, so a part reached through two
// instances yields two copies.
class ModelProjector_PartVisitor : public ModelData_Model::VoidElementVisitor
{
public:
    // The bottom entry gives back() something to return for a part that is not under an instance.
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
            // The exact type test is what permits the static_cast below; vertex sets of other
            // types are passed over.
            if (anElement.IsNull() || anElement.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
                continue;
            }
            const ModelData_IndexedTriangleSet& aSource = static_cast<const ModelData_IndexedTriangleSet&> (anElement);
            std::vector<ModelData_Point>        aPoints;
            aPoints.reserve (static_cast<size_t> (aSource.NumberOfVertices()));
            // Vertices are transformed in their original order, so the source's indices remain
            // valid for the copy. They are not merged by position, which matters because edges are
            // later matched by index.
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
            // Only coordinates and indices are handed over, not the normals of the source.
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
        // Pushed even when the instance has no transformation, because VisitLeave pops
        // unconditionally and the two must stay paired.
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
    // The sets keep their place in this vector from here on. Edge objects hold pointers to its
    // elements, so it may be moved as a whole, which keeps the elements where they are, but not
    // copied and dropped, or resized, while such edges are in use.
    mySets = std::move (aVisitor.mySets);
}

namespace {

//! theBody (begin, end) over [0, theEnd), in chunks on several threads or at
//! once on this one.
template <typename Index, typename Body>
void ModelProjector_PolyLoop (Index theEnd, bool theParallel, const Body& theBody)
{
    if (!theParallel) {
        // The serial path makes this call even for an empty range, so a body has to cope with
        // begin equal to end.
        theBody (Index (0), theEnd);
        return;
    }
    tbb::parallel_for (tbb::blocked_range<Index> (Index (0), theEnd),
                       [&] (const tbb::blocked_range<Index>& theRange) { theBody (theRange.begin(), theRange.end()); });
}

} // namespace

ModelProjector_TriangleVector ModelProjector_PolyModelDataExtractor::ExtractTriangles (bool theParallel) const
{
    // The total is taken first so that the result never grows while threads write to it. A
    // negative face count is taken as zero here and in the offsets, which keeps the two in step.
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
                // With sets of 12 and 8 faces, face 3 of the second set lands at index 15.
                // ExtractEdgeTable numbers faces the same way.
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

    // Places differ between the sides of a set, so no two sides compare equal and an unstable
    // sort, serial or parallel, gives one and the same order.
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
    // Holds one entry more than there are groups, the last being the number of sides.
    std::vector<uint32_t>                myStarts;
    std::vector<uint32_t>                myOrder;

    // Faces (0 1 2) and (2 1 3) give six sides. Sorted, they are (1 0), (2 0), (2 1) twice, (3 1)
    // and (3 2), so myStarts becomes 0 1 2 4 5 6. Side (3 2) has place 4 and (3 1) has place 5, so
    // myOrder is 0 1 2 4 3.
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
        // Indexed by place; the maximum value marks a side that does not open a group. Reading it
        // from front to back yields the groups in first-met order without a second sort.
        std::vector<uint32_t> aGroupAt (mySides.size(), std::numeric_limits<uint32_t>::max());
        for (size_t i = 0; i < mySides.size(); ++i) {
            // As place is the last sort key, the side that opens a group is the one with the
            // lowest place, that is, the first met.
            if (i == 0 || mySides[i].myHigh != mySides[i - 1].myHigh || mySides[i].myLow != mySides[i - 1].myLow) {
                aGroupAt[mySides[i].myPlace] = static_cast<uint32_t> (myStarts.size());
                myStarts.push_back (static_cast<uint32_t> (i));
            }
        }
        // The closing entry lets the last group find its end at g + 1. For a set without faces it
        // is the only entry, and myOrder stays empty.
        myStarts.push_back (static_cast<uint32_t> (mySides.size()));
        myOrder.reserve (myStarts.size() - 1);
        for (uint32_t aGroup : aGroupAt) {
            if (aGroup != std::numeric_limits<uint32_t>::max()) {
                myOrder.push_back (aGroup);
            }
        }
    }

    //! Face and corner pair of the side that first met edge theEdge (in order).
    void FirstSide (size_t theEdge, int& theFace, int& theCorners) const
    {
        // Reverses 3 f + c: place 5 is face 1 with corner pair 2, the corners (1 2).
        const uint32_t aPlace = mySides[myStarts[myOrder[theEdge]]].myPlace;
        theFace               = static_cast<int> (aPlace / 3);
        theCorners            = static_cast<int> (aPlace % 3);
    }

    //! Calls theVisit (face) for the faces of edge theEdge, ascending, once each.
    template <typename Visit>
    void Faces (size_t theEdge, Visit theVisit) const
    {
        // A face that repeats a vertex, such as (4 4 7), puts side (7 4) into the group twice. The
        // two are neighbours after sorting, so comparing with the last face is enough to report it
        // once.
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
        // Taken before the resize, this is where the set's edges begin; the loop then fills the
        // new null pointers by index.
        const size_t                        anOffset = aResult.size();
        aResult.resize (anOffset + aGroups.myOrder.size());
        ModelProjector_PolyLoop (aGroups.myOrder.size(), theParallel, [&] (size_t theBegin, size_t theEnd) {
            for (size_t e = theBegin; e != theEnd; ++e) {
                int f = 0, c = 0;
                aGroups.FirstSide (e, f, c);
                // The points keep the order of the first face's corners, whereas the edge stores
                // its indices as larger and smaller. For the pair (0 1), FirstPoint is vertex 0
                // but FirstIndex is 1.
                const ModelData_Point& aP1 = aSet.Coordinate (f, ModelProjector_PolyCorners[c][0]);
                const ModelData_Point& aP2 = aSet.Coordinate (f, ModelProjector_PolyCorners[c][1]);
                boost::intrusive_ptr<ModelProjector_PolyEdge> anEdge (new ModelProjector_PolyEdge (
                  gp_Pnt (aP1.X(), aP1.Y(), aP1.Z()), gp_Pnt (aP2.X(), aP2.Y(), aP2.Z()), aSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][0]),
                  aSet.CoordinateIndex (f, ModelProjector_PolyCorners[c][1]), &aSet));
                ModelProjector_PolyEdge::TriangleVector& aTriangles = anEdge->ChangeTriangles();
                aGroups.Faces (e, [&] (int theFace) {
                    // The size before push_back is the slot of the normal, so the normal has to be
                    // set first. A third or later face is listed without one, and an edge with a
                    // single face keeps a zero second normal.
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

ModelProjector_PolyEdgeTable ModelProjector_PolyModelDataExtractor::ExtractEdgeTable (bool theParallel) const
{
    ModelProjector_PolyEdgeTable aTable;
    size_t                       aFaceOffset = 0;
    for (size_t s = 0; s < mySets.size(); ++s) {
        const ModelData_IndexedTriangleSet& aSet     = mySets[s];
        const int                           aNbFaces = std::max (0, aSet.NumberOfFaces());
        // Grows between the parallel loops, not inside them, because a resize can move the normals
        // already stored.
        aTable.myNormals.resize (aFaceOffset + static_cast<size_t> (aNbFaces));
        ModelProjector_PolyLoop (aNbFaces, theParallel, [&] (int theBegin, int theEnd) {
            for (int f = theBegin; f != theEnd; ++f) {
                aTable.myNormals[aFaceOffset + static_cast<size_t> (f)] = aSet.FaceNormal (f);
            }
        });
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
                // Zero is also a valid face number, so myNbFaces tells which of the two entries
                // count.
                anEdge.myFaces[0] = anEdge.myFaces[1] = 0;
                aGroups.Faces (e, [&] (int theFace) {
                    if (anEdge.myNbFaces < 2) {
                        anEdge.myFaces[anEdge.myNbFaces] = static_cast<uint32_t> (aFaceOffset + static_cast<size_t> (theFace));
                    }
                    // Counts on past two, so an edge shared by three faces shows 3 although only
                    // the first two are stored.
                    ++anEdge.myNbFaces;
                });
            }
        });
        // Advanced only after the edges are built, since the loops above read it by reference for
        // their face numbers.
        aFaceOffset += static_cast<size_t> (aNbFaces);
    }
    return aTable;
}

} // namespace internal
} // namespace velto
