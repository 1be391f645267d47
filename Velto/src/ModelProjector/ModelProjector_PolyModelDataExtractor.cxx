#include <ModelProjector_PolyModelDataExtractor.hxx>

#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>

#include <deque>
#include <unordered_map>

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

ModelProjector_TriangleVector ModelProjector_PolyModelDataExtractor::ExtractTriangles() const
{
    ModelProjector_TriangleVector aResult;
    for (const ModelData_IndexedTriangleSet& aSet : mySets) {
        for (int f = 0; f < aSet.NumberOfFaces(); ++f) {
            ModelProjector_Triangle aTriangle;
            for (int k = 0; k < 3; ++k) {
                const ModelData_Point& aP = aSet.Coordinate (f, k);
                aTriangle[k]              = gp_Pnt (aP.X(), aP.Y(), aP.Z());
            }
            aResult.push_back (aTriangle);
        }
    }
    return aResult;
}

namespace {

struct ModelProjector_PolyEdgeKey
{
    size_t mySet;
    int    myHigh;
    int    myLow;
    bool   operator== (const ModelProjector_PolyEdgeKey& theOther) const
    {
        return mySet == theOther.mySet && myHigh == theOther.myHigh && myLow == theOther.myLow;
    }
};

struct ModelProjector_PolyEdgeHash
{
    size_t operator() (const ModelProjector_PolyEdgeKey& theKey) const
    {
        size_t aSeed = std::hash<size_t>() (theKey.mySet);
        aSeed ^= std::hash<int>() (theKey.myHigh) + 0x9e3779b97f4a7c15ULL + (aSeed << 6) + (aSeed >> 2);
        aSeed ^= std::hash<int>() (theKey.myLow) + 0x9e3779b97f4a7c15ULL + (aSeed << 6) + (aSeed >> 2);
        return aSeed;
    }
};

} // namespace

ModelProjector_PolyEdgeVector ModelProjector_PolyModelDataExtractor::ExtractPolyEdges() const
{
    // Edges are told apart by their vertex indices within one set: two
    // vertices at one place with different indices stay two edges, and sets
    // never share edges.
    ModelProjector_PolyEdgeVector aResult;
    std::unordered_map<ModelProjector_PolyEdgeKey, size_t, ModelProjector_PolyEdgeHash> anIndex;
    anIndex.max_load_factor (1.0f);
    for (size_t s = 0; s < mySets.size(); ++s) {
        const ModelData_IndexedTriangleSet& aSet = mySets[s];
        for (int f = 0; f < aSet.NumberOfFaces(); ++f) {
            const int aCorners[3][2] = {{0, 1}, {0, 2}, {1, 2}};
            for (const auto& aPair : aCorners) {
                const int anI1 = aSet.CoordinateIndex (f, aPair[0]);
                const int anI2 = aSet.CoordinateIndex (f, aPair[1]);
                const ModelProjector_PolyEdgeKey aKey {s, std::max (anI1, anI2), std::min (anI1, anI2)};
                auto                             anIt = anIndex.find (aKey);
                if (anIt == anIndex.end()) {
                    const ModelData_Point& aP1 = aSet.Coordinate (f, aPair[0]);
                    const ModelData_Point& aP2 = aSet.Coordinate (f, aPair[1]);
                    anIt = anIndex.emplace (aKey, aResult.size()).first;
                    aResult.push_back (boost::intrusive_ptr<ModelProjector_PolyEdge> (new ModelProjector_PolyEdge (
                      gp_Pnt (aP1.X(), aP1.Y(), aP1.Z()), gp_Pnt (aP2.X(), aP2.Y(), aP2.Z()), anI1, anI2, &aSet)));
                }
                ModelProjector_PolyEdge::TriangleVector& aTriangles = aResult[anIt->second]->ChangeTriangles();
                if (aTriangles.empty() || aTriangles.back() != f) {
                    aTriangles.push_back (f);
                }
            }
        }
    }
    return aResult;
}

} // namespace internal
} // namespace velto
