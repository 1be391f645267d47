#include <JTModelXDEG_PolyRepresentationProvider.hxx>

#include <JTGMesh_GeneratorHelper.hxx>

#include <JTDS_SingleElementSegment.hxx>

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

namespace velto {
namespace internal {

JTModelXDEG_PolyRepresentationProvider::JTModelXDEG_PolyRepresentationProvider (const ModelData_Appearance&                           theAppearance,
                                                                                const opencascade::handle<JTDS_SingleElementSegment>& theSegment,
                                                                                const JT_ReaderParameters&                            theParameters,
                                                                                const std::shared_ptr<Base_RWInfo>&                   theInfo,
                                                                                double                                                theUnitCoef,
                                                                                const TCollection_ExtendedString&                     theName)
    : myAppearance (theAppearance),
      mySegment (theSegment),
      myParameters (theParameters),
      myInfo (theInfo),
      myUnitCoef (theUnitCoef),
      myName (theName),
      myDecoders (std::make_shared<Decoders>()),
      myHasDecoded (false),
      myHasFailed (false)
{}

void JTModelXDEG_PolyRepresentationProvider::ShareSegmentWith (const JTModelXDEG_PolyRepresentationProvider& theOther)
{
    myDecoders = theOther.myDecoders;
    std::lock_guard<std::mutex> aLock (myDecoders->Mutex);
    ++myDecoders->Count;
}

JTModelXDEG_PolyRepresentationProvider::~JTModelXDEG_PolyRepresentationProvider() {}

void JTModelXDEG_PolyRepresentationProvider::Feed (ModelData_PolyRepresentation& theRep) const
{
    std::lock_guard<std::mutex> aLock (myMutex);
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
        if (!mySegment->IsLoaded() && !myHasFailed) {
            myHasFailed = true;
            const std::string aName = myName.IsEmpty() ? std::string() : std::string (" of '") + Base_UTF16String (myName).ToUTF8().Data() + "'";
            VELTO_LOG_ERROR ("JT: the shape LOD segment " << mySegment->SegmentId().ToString() << " at byte "
                                                          << static_cast<unsigned long long> (mySegment->LateLoadingData().Offset)
                                                          << " could not be read; the mesh" << aName << " is missing");
        }
        return;
    }
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTGMesh_GeneratorHelper::CreateGenerator (myName, myInfo);
    aGenerator->UnitCoef()                                = myUnitCoef;
    opencascade::handle<Standard_Transient> aResult;
    if (!aGenerator->Paste (opencascade::handle<Standard_Transient> (anElement), aResult, false)) {
        aGenerator->AddFail (opencascade::handle<Standard_Transient> (anElement), "Failed to convert a LOD element");
        return;
    }
    if (const X3DRendering_X3DGeometryNode* aGeometry = dynamic_cast<const X3DRendering_X3DGeometryNode*> (aResult.get())) {
        if (aGeometry->NumberOfVertices() == 0) {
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
        for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : aGroup->Children()) {
            const X3DShape_Shape* aShapeNode = dynamic_cast<const X3DShape_Shape*> (aChild.get());
            if (!aShapeNode || aShapeNode->Geometry().IsNull()) {
                continue;
            }
            ModelData_PolyVertexSet aShape = ModelData_PolyShapeFactory::Create (aShapeNode->Geometry());
            if (aShape.IsNull()) {
                continue;
            }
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

void JTModelXDEG_PolyRepresentationSharedProvider::Feed (ModelData_PolyRepresentation& theRep) const
{
    if (myProvider) {
        myProvider->Feed (theRep);
    }
}

} // namespace internal
} // namespace velto
