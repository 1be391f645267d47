/*
 * Decodes a shape LOD segment into polygonal shapes when a representation is fed, and keeps the
 * shapes so that later feeds reuse them. Feed loads the element, runs a generator over it, turns
 * the resulting geometry or group of shapes into model shapes and compares the vertices found with
 * the expected count. Providers of the same segment share a mutex and a counter, so they decode
 * one at a time and the segment's data can be dropped after the last of them. Losses are logged
 * through Fail.
 */
#include <JTModelXDEG_PolyRepresentationProvider.hxx>

#include <JTGMesh_GeneratorHelper.hxx>

#include <JTDS_SingleElementSegment.hxx>
#include <JTE_VertexShapeLODElement.hxx>

#include <Base_GDriverContext.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_PolyShapeFactory.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_MaterialHelper.hxx>
#include <X3DShape_Shape.hxx>

#include <algorithm>
#include <sstream>

namespace velto {
namespace internal {

JTModelXDEG_PolyRepresentationProvider::JTModelXDEG_PolyRepresentationProvider (const ModelData_Appearance&                           theAppearance,
                                                                                const opencascade::handle<JTDS_SingleElementSegment>& theSegment,
                                                                                const JT_ReaderParameters&                            theParameters,
                                                                                const std::shared_ptr<Base_RWInfo>&                   theInfo,
                                                                                double                                                theUnitCoef,
                                                                                const TCollection_ExtendedString&                     theName,
                                                                                int                                                   theVertexCount)
    : myAppearance (theAppearance),
      mySegment (theSegment),
      myParameters (theParameters),
      myInfo (theInfo),
      myUnitCoef (theUnitCoef),
      myName (theName),
      myVertexCount (theVertexCount),
      myDecoders (std::make_shared<Decoders>()),
      myHasDecoded (false),
      myHasFailed (false)
{}

// Has to run before either provider is fed: it swaps the shared state without taking myMutex, and
// the counter must include each user of the segment before the first one finishes. Otherwise the
// segment could be discarded while this provider still needs it.
void JTModelXDEG_PolyRepresentationProvider::ShareSegmentWith (const JTModelXDEG_PolyRepresentationProvider& theOther)
{
    myDecoders = theOther.myDecoders;
    std::lock_guard<std::mutex> aLock (myDecoders->Mutex);
    ++myDecoders->Count;
}

JTModelXDEG_PolyRepresentationProvider::~JTModelXDEG_PolyRepresentationProvider() {}

void JTModelXDEG_PolyRepresentationProvider::Feed (ModelData_PolyRepresentation& theRep) const
{
    // Two locks, taken in this order: myMutex guards this provider's shapes and flags, and the
    // shared one below keeps other providers of the segment from loading or discarding it
    // meanwhile.
    std::lock_guard<std::mutex> aLock (myMutex);
    // Once shapes are kept the segment is not touched again, which is what allows it to be
    // discarded.
    if (!myShapes.IsNull()) {
        theRep.Add (myShapes);
        return;
    }
    if (mySegment.IsNull()) {
        return;
    }
    std::lock_guard<std::mutex> aSegmentLock (myDecoders->Mutex);
    VELTO_LOG_TRACE ("Converting Shape LOD data segment, guid: " << mySegment->SegmentId().ToString());
    const opencascade::handle<JTBase_Element> anElement = mySegment->Element();
    if (anElement.IsNull()) {
        // the part's mesh lies in this segment alone: a segment that does not
        // read leaves the part empty, which the user must be told as a loss
        if (!mySegment->IsLoaded()) {
            Fail ("could not be read", 0);
        }
        return;
    }
    // an 8.x vertex-based LOD counts, as its shape node does, one vertex per
    // position of its strips, while it decodes to the unique coordinates
    // those reach: its decoded mesh holds all the positions, or none
    int aPositions = -1;
    if (const JTE_VertexShapeLODElement* aLOD = dynamic_cast<const JTE_VertexShapeLODElement*> (anElement.get())) {
        if (const JTE_VertexShapeLODElement::DataV8* aData = dynamic_cast<const JTE_VertexShapeLODElement::DataV8*> (aLOD->Data.get())) {
            const std::vector<int>& anIndices = aData->Representation.PrimitiveListIndices;
            aPositions = anIndices.empty() ? 0 : std::max (0, anIndices.back() - anIndices.front());
        }
    }
    // Puts the decoded count on the scale of the shape node: 6 unique coordinates from strips with
    // 9 positions count as 9, while 0 stays 0 so that a missing mesh is still noticed. For other
    // elements the count passes unchanged.
    auto aDecoded = [aPositions] (long long theVertices) { return aPositions < 0 || theVertices == 0 ? theVertices : aPositions; };
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator (myName, myInfo);
    aGenerator->UnitCoef()                                = myUnitCoef;
    opencascade::handle<Standard_Transient> aResult;
    // On failure nothing is kept and the counter is untouched, so a later Feed tries the
    // conversion again.
    if (!aGenerator->Paste (opencascade::handle<Standard_Transient> (anElement), aResult, false)) {
        aGenerator->AddFail (opencascade::handle<Standard_Transient> (anElement), "Failed to convert a LOD element");
        return;
    }
    if (const X3DRendering_X3DGeometryNode* aGeometry = dynamic_cast<const X3DRendering_X3DGeometryNode*> (aResult.get())) {
        const int aVertices = aGeometry->NumberOfVertices();
        // Checked before the return for an empty mesh, so that a LOD that decodes to nothing is
        // reported when vertices were expected.
        CheckVertices (aDecoded (aVertices));
        if (aVertices == 0) {
            return;
        }
        ModelData_PolyVertexSet aShape = ModelData_PolyShapeFactory::Create (opencascade::handle<X3DRendering_X3DGeometryNode> (aGeometry));
        if (!aShape.IsNull()) {
            aShape.SetAppearance (myAppearance);
            theRep.Add (aShape);
            myShapes.Append (aShape);
        }
    } else if (const X3DGrouping_Group* aGroup = dynamic_cast<const X3DGrouping_Group*> (aResult.get())) {
        ModelData_PolyShapeList aList;
        long long               aVertices = 0;
        for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : aGroup->Children()) {
            const X3DShape_Shape* aShapeNode = dynamic_cast<const X3DShape_Shape*> (aChild.get());
            if (!aShapeNode || aShapeNode->Geometry().IsNull()) {
                continue;
            }
            // Vertices are summed over the children, since the expected count covers the whole
            // LOD; a child is counted even if no model shape can be made from it.
            aVertices += aShapeNode->Geometry()->NumberOfVertices();
            ModelData_PolyVertexSet aShape = ModelData_PolyShapeFactory::Create (aShapeNode->Geometry());
            if (aShape.IsNull()) {
                continue;
            }
            // A child's own material takes precedence, of which only the diffuse colour is used;
            // children without one get the appearance given to the provider.
            ModelData_Appearance anAppearance = myAppearance;
            const X3DShape_Appearance* aNode  = dynamic_cast<const X3DShape_Appearance*> (aShapeNode->Appearance().get());
            const X3DShape_Material*   aMaterial = aNode ? dynamic_cast<const X3DShape_Material*> (aNode->Material().get()) : nullptr;
            if (aMaterial) {
                ModelData_Material aModelMaterial;
                X3DShape_MaterialHelper::Convert (*aMaterial, aModelMaterial);
                anAppearance = ModelData_Appearance (aModelMaterial.DiffuseColor());
            }
            aShape.SetAppearance (anAppearance);
            aList.Append (aShape);
        }
        CheckVertices (aDecoded (aVertices));
        theRep.Add (aList);
        myShapes = aList;
    }
    // another provider of the segment may still need its element
    if (!myHasDecoded) {
        myHasDecoded = true;
        if (--myDecoders->Count == 0 && myParameters.JTImpl().myDiscardDataSegments) {
            mySegment->Discard();
        }
    }
}

// Only a shortfall is reported: with 120 expected, 96 is logged and 130 is not. An expected count
// of 0 turns the check off, as decoded counts are not negative.
void JTModelXDEG_PolyRepresentationProvider::CheckVertices (long long theVertices) const
{
    // the shape node counts what its LOD holds: a LOD that decodes to fewer
    // vertices was damaged, and the part shows less than the file had
    if (theVertices < myVertexCount) {
        std::ostringstream aWhat;
        aWhat << "decodes to " << theVertices << " of the " << myVertexCount << " vertices its shape node counts";
        Fail (aWhat.str(), theVertices);
    }
}

// The vertex count only selects the ending of the message: above 0 the mesh is called incomplete,
// otherwise missing. The name is left out when empty. The flag is set without a lock of its own,
// as Feed holds myMutex whenever it gets here.
void JTModelXDEG_PolyRepresentationProvider::Fail (const std::string& theWhat, long long theVertices) const
{
    // told once, however many representations show the segment
    if (myHasFailed) {
        return;
    }
    myHasFailed = true;
    const std::string aName = myName.IsEmpty() ? std::string() : std::string (" of '") + Base_UTF16String (myName).ToUTF8().Data() + "'";
    VELTO_LOG_ERROR ("JT: the shape LOD segment " << mySegment->SegmentId().ToString() << " at byte "
                                                  << static_cast<unsigned long long> (mySegment->SourceLocation().Offset) << " " << theWhat
                                                  << "; the mesh" << aName << (theVertices > 0 ? " is incomplete" : " is missing"));
}

// Passes the call to the provider it refers to, so several representations draw on one decoding
// and one set of kept shapes. Without a provider the representation is left as it is.
void JTModelXDEG_PolyRepresentationSharedProvider::Feed (ModelData_PolyRepresentation& theRep) const
{
    if (myProvider) {
        myProvider->Feed (theRep);
    }
}

} // namespace internal
} // namespace velto
