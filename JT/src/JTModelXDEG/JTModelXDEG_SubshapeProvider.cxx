#include <JTModelXDEG_SubshapeProvider.hxx>

#include <map>

#include <JTBRepGTopo_GeneratorHelper.hxx>
#include <JTBRep_Model.hxx>
#include <JTE_JTBRepElement.hxx>

#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_NodeEntity.hxx>
#include <ParaSchema_TopoEntity.hxx>

#include <Base_GeneratorHelper.hxx>
#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

JTModelXDEG_SubshapeProvider::JTModelXDEG_SubshapeProvider (const JTModelXDEG_BodyRecords* theRecords)
    : myRecords (theRecords), myIsFilled (false)
{}

void JTModelXDEG_SubshapeProvider::EnsureFilled() const
{
    if (!myIsFilled) {
        const_cast<JTModelXDEG_SubshapeProvider*> (this)->Fill();
        myIsFilled = true;
    }
}

bool JTModelXDEG_SubshapeProvider::EntityIds (ModelData_ShapeType theType, std::vector<int32_t>& theIds) const
{
    EnsureFilled();
    const std::vector<int32_t>& anIds = theType == ModelData_ST_Face ? myFaceIds : myEdgeIds;
    const size_t                aSize = theType == ModelData_ST_Face ? myFaces.size() : myEdges.size();
    if (anIds.size() != aSize || anIds.empty()) {
        return false;
    }
    theIds = anIds;
    return true;
}

bool JTModelXDEG_SubshapeProvider::Get (ModelData_ShapeType theType, uint64_t theIndex, TopoDS_Shape& theShape, bool& theSplit) const
{
    EnsureFilled();
    const std::vector<opencascade::handle<Standard_Transient> >& aList = theType == ModelData_ST_Face ? myFaces : myEdges;
    return DoGet (aList, theIndex, ComputeBodyIndex (theType, theIndex), theShape, theSplit);
}

uint64_t JTModelXDEG_SubshapeProvider::ComputeBodyIndex (ModelData_ShapeType theType, uint64_t theIndex) const
{
    if (myCounts.size() < 2) {
        return 0;
    }
    uint64_t aRunning = theIndex;
    for (size_t i = 0; i < myCounts.size(); ++i) {
        const uint64_t aCount = theType == ModelData_ST_Face ? myCounts[i].first : myCounts[i].second;
        if (aRunning < aCount) {
            return i;
        }
        aRunning -= aCount;
    }
    return 0;
}

bool JTModelXDEG_SubshapeProvider::DoGet (const std::vector<opencascade::handle<Standard_Transient> >& theList,
                                          uint64_t                                                     theIndex,
                                          uint64_t                                                     theBody,
                                          TopoDS_Shape&                                                theShape,
                                          bool&                                                        theSplit) const
{
    if (theIndex >= theList.size()) {
        return false;
    }
    theSplit = false;
    theShape.Nullify();
    if (!myRecords || theBody >= myRecords->size() || !(*myRecords)[theBody].Generator || theList[theIndex].IsNull()) {
        return true;
    }
    const JTModelXDEG_BodyRecord& aRecord = (*myRecords)[theBody];
    theShape = Base_GeneratorHelper::ResultingShape (theList[theIndex], *aRecord.Generator, aRecord.ReShape, theSplit);
    return true;
}

JTBRepShapeProvider::JTBRepShapeProvider (const std::shared_ptr<JTBRep_Model>& theModel, const JTModelXDEG_BodyRecords* theRecords)
    : JTModelXDEG_SubshapeProvider (theRecords), myModel (&theModel)
{}

void JTBRepShapeProvider::Fill()
{
    JTBRep_Model* aModel = myModel ? myModel->get() : nullptr;
    if (!aModel) {
        return;
    }
    if (aModel->IsWireframe()) {
        const JTBRep_Model::RootVector& aRoots = JTBRepGTopo_GeneratorHelper::Roots (*aModel);
        for (int i = 0; i < aRoots.Length(); ++i) {
            myEdges.push_back (aRoots.Value (i));
            myCounts.emplace_back (0, 1);
        }
        return;
    }
    const JTE_JTBRepElement* anElement = aModel->JTBRepElement();
    if (!anElement) {
        return;
    }
    for (size_t i = 0; i < aModel->NbEntities (JTBRep_Model::Faces); ++i) {
        myFaces.emplace_back (aModel->Entity (JTBRep_Model::Faces, static_cast<int64_t> (i)));
    }
    for (size_t i = 0; i < aModel->NbEntities (JTBRep_Model::Edges); ++i) {
        myEdges.emplace_back (aModel->Entity (JTBRep_Model::Edges, static_cast<int64_t> (i)));
    }
    for (size_t r = 0; r < aModel->NbEntities (JTBRep_Model::Regions); ++r) {
        Collect (0, static_cast<int> (r));
        myCounts.emplace_back (myFaceIndices.size(), myEdgeIndices.size());
        myFaceIndices.clear();
        myEdgeIndices.clear();
    }
}

namespace {

//! The inclusive child range of item theIndex in a pair of first/last
//! arrays; empty when the item or its range is not there.
bool JTBRepShapeProvider_Range (const std::vector<int32_t>& theFirst, const std::vector<int32_t>& theLast, int theIndex, int& theFrom, int& theTo)
{
    if (theIndex < 0 || static_cast<size_t> (theIndex) >= theFirst.size() || static_cast<size_t> (theIndex) >= theLast.size()) {
        return false;
    }
    theFrom = std::max (0, theFirst[static_cast<size_t> (theIndex)]);
    theTo   = theLast[static_cast<size_t> (theIndex)];
    return theFrom <= theTo;
}

} // namespace

void JTBRepShapeProvider::Collect (int theLevel, int theIndex)
{
    const JTE_JTBRepElement* anElement = (*myModel)->JTBRepElement();
    if (theIndex < 0 || theLevel > 4 || !anElement) {
        return;
    }
    const JTE_JTBRepElement::TopologyData_type& aTopo = anElement->Topology;
    int                                         aFrom = 0, aTo = -1;
    switch (theLevel) {
        case 0:
            if (JTBRepShapeProvider_Range (aTopo.Regions.FirstShell, aTopo.Regions.LastShell, theIndex, aFrom, aTo)) {
                for (int s = aFrom; s <= aTo && static_cast<size_t> (s) < aTopo.Shells.FirstFace.size(); ++s) {
                    Collect (1, s);
                }
            }
            break;
        case 1:
            if (JTBRepShapeProvider_Range (aTopo.Shells.FirstFace, aTopo.Shells.LastFace, theIndex, aFrom, aTo)) {
                for (int f = aFrom; f <= aTo && static_cast<size_t> (f) < aTopo.Faces.FirstLoop.size(); ++f) {
                    Collect (2, f);
                }
            }
            break;
        case 2:
            if (myFaceIndices.insert (theIndex).second
                && JTBRepShapeProvider_Range (aTopo.Faces.FirstLoop, aTopo.Faces.LastLoop, theIndex, aFrom, aTo)) {
                for (int l = aFrom; l <= aTo && static_cast<size_t> (l) < aTopo.Loops.FirstCoEdge.size(); ++l) {
                    Collect (3, l);
                }
            }
            break;
        case 3:
            if (JTBRepShapeProvider_Range (aTopo.Loops.FirstCoEdge, aTopo.Loops.LastCoEdge, theIndex, aFrom, aTo)) {
                for (int c = aFrom; c <= aTo && static_cast<size_t> (c) < aTopo.CoEdges.Edge.size(); ++c) {
                    Collect (4, c);
                }
            }
            break;
        case 4:
            if (static_cast<size_t> (theIndex) < aTopo.CoEdges.Edge.size() && aTopo.CoEdges.Edge[static_cast<size_t> (theIndex)] >= 0) {
                myEdgeIndices.insert (aTopo.CoEdges.Edge[static_cast<size_t> (theIndex)]);
            }
            break;
        default:
            break;
    }
}

namespace {

//! The faces and edges of one XT body by node identifier; geometry and
//! attributes are not walked, nor what lies below an edge.
class NodeEntityCollector : public ParaBase_CombinedEntityVisitor
{
public:
    std::map<int, opencascade::handle<Standard_Transient> > Faces;
    std::map<int, opencascade::handle<Standard_Transient> > Edges;

    using ParaBase_CombinedEntityVisitor::DoVisit;
    using ParaBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const FACE& theNode) override
    {
        Faces.emplace (theNode.node_id, opencascade::handle<Standard_Transient> (&theNode));
        return true;
    }

    bool VisitEnter (const EDGE& theNode) override
    {
        Edges.emplace (theNode.node_id, opencascade::handle<Standard_Transient> (&theNode));
        return false;
    }

    bool DoVisit (const NodeEntity&) override { return false; }
    bool DoVisit (const TopoEntity&) override { return true; }
};

} // namespace

XTBRepShapesProvider::XTBRepShapesProvider (const BodyList& theBodies, const JTModelXDEG_BodyRecords* theRecords)
    : JTModelXDEG_SubshapeProvider (theRecords), myBodies (theBodies)
{}

void XTBRepShapesProvider::Fill()
{
    for (const BODY* aBody : myBodies) {
        NodeEntityCollector aCollector;
        if (aBody) {
            ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (opencascade::handle<ParaBase_Entity> (const_cast<BODY*> (aBody))), aCollector);
        }
        for (const auto& aFace : aCollector.Faces) {
            myFaces.push_back (aFace.second);
            myFaceIds.push_back (aFace.first);
        }
        for (const auto& anEdge : aCollector.Edges) {
            myEdges.push_back (anEdge.second);
            myEdgeIds.push_back (anEdge.first);
        }
        myCounts.emplace_back (aCollector.Faces.size(), aCollector.Edges.size());
    }
}

} // namespace internal
} // namespace velto
