#include <JTBRep_Model.hxx>

#include <JTBRep_CoEdge.hxx>
#include <JTBRep_Edge.hxx>
#include <JTBRep_Face.hxx>
#include <JTBRep_Loop.hxx>
#include <JTBRep_MCSCurves.hxx>
#include <JTBRep_PCSCurves.hxx>
#include <JTBRep_Region.hxx>
#include <JTBRep_Shell.hxx>
#include <JTBRep_Surfaces.hxx>
#include <JTBRep_Vertex.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTE_WireframeRepElement.hxx>

namespace velto {
namespace internal {

namespace {

//! The inclusive range [first, last] of item i, cut to [0, theCount); empty
//! when the arrays lack the item or the range lies outside.
bool JTBRepModel_Range (const std::vector<int32_t>& theFirst,
                        const std::vector<int32_t>& theLast,
                        size_t                      theItem,
                        int32_t                     theCount,
                        int32_t&                    theFrom,
                        int32_t&                    theTo)
{
    // A range that runs past theCount is rejected whole, not shortened: 2 to 4 passes with a count
    // of 5 and fails with 4. On false the two outputs may already be overwritten, so callers must
    // not use them.
    if (theItem >= theFirst.size() || theItem >= theLast.size()) {
        return false;
    }
    theFrom = theFirst[theItem];
    theTo   = theLast[theItem];
    return theFrom >= 0 && theFrom <= theTo && theTo < theCount;
}

} // namespace

// Creates theCount entities of one kind, with indices from 0. myItems keeps plain pointers for
// lookup by index, while the handle given to Bind keeps the entity alive. A zero or negative count
// leaves the kind empty.
template <typename T>
void JTBRep_Model::MakeKind (Kind theKind, int32_t theCount)
{
    if (theCount <= 0) {
        return;
    }
    std::vector<JTBRep_Entity*>& anItems = myItems[theKind];
    anItems.resize (static_cast<size_t> (theCount));
    for (int32_t i = 0; i < theCount; ++i) {
        opencascade::handle<T> anEntity = new T (static_cast<uint64_t> (i));
        anItems[static_cast<size_t> (i)] = anEntity.get();
        // NextId is worked out afresh from the number of bound entities, so ids stay dense only if
        // each entity is bound right after it is created.
        Bind (NextId(), anEntity);
    }
}

JTBRep_Model::JTBRep_Model (const JTE_JTBRepElement* theElement, int theVersion)
    : Base_FileModel (opencascade::handle<Standard_Transient>(), -1),
      myIsWireframe (0),
      myBRep (theElement),
      myWireframe (nullptr),
      myMCSCurves (new JTBRep_MCSCurves()),
      myPCSCurves (new JTBRep_PCSCurves()),
      mySurfaces (new JTBRep_Surfaces()),
      myVersion (theVersion)
{
    // These three come first and are bound even for a null element, so they hold ids 0, 1 and 2.
    // With 4 vertices, the vertices then get 3 to 6 and the first edge 7.
    Bind (NextId(), myMCSCurves);
    Bind (NextId(), myPCSCurves);
    Bind (NextId(), mySurfaces);
    // without regions an element stores no topology, whatever its other
    // counts say: the model stays empty
    if (!theElement || theElement->TopologicalCounts.Regions <= 0) {
        return;
    }
    const JTE_JTBRepElement::TopologicalEntityCounts_type& aCounts = theElement->TopologicalCounts;
    MakeKind<JTBRep_Vertex> (Vertices, aCounts.Vertices);
    MakeKind<JTBRep_Edge> (Edges, aCounts.Edges);
    MakeKind<JTBRep_CoEdge> (CoEdges, aCounts.CoEdges);
    MakeKind<JTBRep_Loop> (Loops, aCounts.Loops);
    MakeKind<JTBRep_Face> (Faces, aCounts.Faces);
    MakeKind<JTBRep_Shell> (Shells, aCounts.Shells);
    MakeKind<JTBRep_Region> (Regions, aCounts.Regions);

    // ranges outside the arrays count as empty, as the conversion treats them
    const JTE_JTBRepElement::TopologyData_type& aTopology = theElement->Topology;
    // A face without a usable loop range, or a loop without a usable coedge range, is passed over
    // and the rest still counts. If face 0 has loop 1 and that loop has coedges 3 to 5, then 3, 4
    // and 5 map to 0.
    for (int32_t f = 0; f < aCounts.Faces; ++f) {
        int32_t aFirstLoop = 0, aLastLoop = 0;
        if (!JTBRepModel_Range (aTopology.Faces.FirstLoop, aTopology.Faces.LastLoop, static_cast<size_t> (f), aCounts.Loops, aFirstLoop,
                                aLastLoop)) {
            continue;
        }
        for (int32_t l = aFirstLoop; l <= aLastLoop; ++l) {
            int32_t aFirst = 0, aLast = 0;
            if (!JTBRepModel_Range (aTopology.Loops.FirstCoEdge, aTopology.Loops.LastCoEdge, static_cast<size_t> (l), aCounts.CoEdges,
                                    aFirst, aLast)) {
                continue;
            }
            for (int32_t c = aFirst; c <= aLast; ++c) {
                // Bind replaces an existing entry, so a coedge listed under two faces ends up with
                // the higher face index.
                myCoEdgeFaces.Bind (c, f);
            }
        }
    }
}

JTBRep_Model::JTBRep_Model (const JTE_WireframeRepElement* theElement, int theVersion)
    : Base_FileModel (opencascade::handle<Standard_Transient>(), -1),
      myIsWireframe (1),
      myBRep (nullptr),
      myWireframe (theElement),
      myMCSCurves (new JTBRep_MCSCurves()),
      myPCSCurves (nullptr),
      mySurfaces (nullptr),
      myVersion (theVersion)
{
    Bind (NextId(), myMCSCurves);
    if (theElement) {
        MakeKind<JTBRep_Edge> (Edges, theElement->NumberOfEdges);
    }
}

JTBRep_Model::~JTBRep_Model() = default;

void JTBRep_Model::ComputeRoots()
{
    for (JTBRep_Entity* anEntity : myItems[myIsWireframe != 0 ? Edges : Regions]) {
        myRoots.Append (anEntity);
    }
}

JTBRep_Entity* JTBRep_Model::Entity (Kind theKind, int64_t theIndex) const
{
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (theKind < 0 || theKind >= NbKinds || theIndex < 0 || static_cast<uint64_t> (theIndex) >= myItems[theKind].size()) {
        return nullptr;
    }
    return myItems[theKind][static_cast<size_t> (theIndex)];
}

bool JTBRep_Model::FaceOfCoEdge (int theCoEdge, int& theFace) const
{
    // Seek returns null for an unbound key, in which case theFace is left as it was.
    const int* aFace = myCoEdgeFaces.Seek (theCoEdge);
    if (!aFace) {
        return false;
    }
    theFace = *aFace;
    return true;
}

} // namespace internal
} // namespace velto
