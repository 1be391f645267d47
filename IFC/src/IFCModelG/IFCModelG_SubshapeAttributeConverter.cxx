/*
 * Carries colours and layers from a body item and the items nested in it to the sub-shapes made
 * from them. Convert starts a recursive Walk that chooses the children to follow by the item's
 * type; ConvertAttributesForBody makes an item the modifier's source and then applies its layers
 * and its colour to that source. The set of visited items lives as long as the converter, so a
 * shell or face reached twice is handled once. Colours go through one lookup that lets a Boolean
 * difference take the style of the body it cuts.
 */
#include <IFCModelG_SubshapeAttributeConverter.hxx>
#include <IFCG_Helper.hxx>

#include <IFCModelG_Helper.hxx>
#include <IFCModelG_StructuredModel.hxx>

#include <IFCSchema_IfcBooleanResult.hxx>
#include <IFCSchema_IfcClosedShell.hxx>
#include <IFCSchema_IfcConnectedFaceSet.hxx>
#include <IFCSchema_IfcCsgPrimitive3D.hxx>
#include <IFCSchema_IfcExtrudedAreaSolid.hxx>
#include <IFCSchema_IfcFace.hxx>
#include <IFCSchema_IfcFaceBasedSurfaceModel.hxx>
#include <IFCSchema_IfcGeometricSet.hxx>
#include <IFCSchema_IfcHalfSpaceSolid.hxx>
#include <IFCSchema_IfcManifoldSolidBrep.hxx>
#include <IFCSchema_IfcMappedItem.hxx>
#include <IFCSchema_IfcOpenShell.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcRepresentationMap.hxx>
#include <IFCSchema_IfcRevolvedAreaSolid.hxx>
#include <IFCSchema_IfcShellBasedSurfaceModel.hxx>
#include <IFCSchema_IfcSolidModel.hxx>
#include <IFCSchema_IfcStyledItem.hxx>
#include <IFCSchema_IfcSurfaceCurveSweptAreaSolid.hxx>

#include <Base_GeneratorV2.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ModelImpl.hxx>

namespace velto {
namespace internal {

namespace {

//! Nested items (mapped representations, Boolean operands) are followed this
//! deep at most; cycles are cut on reading, this bounds a long chain.
const size_t IFCModelG_SAC_MaxDepth = 200;

//! The entity of a Boolean operand, or null.
const IFCSchema_IfcRepresentationItem* IFCModelG_SAC_Operand (const IFCSchema_IfcBooleanOperand& theOperand)
{
    // The operand is a select, so the possible types are asked for in turn and the first one held
    // is returned. The raw pointer owns nothing; the caller uses it while the Boolean result still
    // holds the operand.
    if (const auto aSolid = theOperand.IfcSolidModel()) {
        return aSolid.get();
    }
    if (const auto aHalfSpace = theOperand.IfcHalfSpaceSolid()) {
        return aHalfSpace.get();
    }
    if (const auto aBoolean = theOperand.IfcBooleanResult()) {
        return aBoolean.get();
    }
    if (const auto aPrimitive = theOperand.IfcCsgPrimitive3D()) {
        return aPrimitive.get();
    }
    return nullptr;
}

//! The styled item whose colour the item takes: its own; for a Boolean
//! result its own when that has styles, else for a difference that of its
//! first operand (a difference is coloured as the body it cuts).
boost::intrusive_ptr<IFCSchema_IfcStyledItem> IFCModelG_SAC_StyledItem (const IFCModelG_StructuredModel&        theModel,
                                                                       const IFCSchema_IfcRepresentationItem& theItem, size_t theDepth)
{
    const auto* aBoolean = dynamic_cast<const IFCSchema_IfcBooleanResult*> (&theItem);
    if (!aBoolean) {
        // An item that is no Boolean result gives its styled item as found, even one with no
        // styles, so callers test Styles as well as the pointer.
        return theModel.StyledItem (theItem);
    }
    boost::intrusive_ptr<IFCSchema_IfcStyledItem> anOwn = theModel.StyledItem (theItem);
    if (anOwn && !anOwn->Styles.empty()) {
        return anOwn;
    }
    // For an unstyled (A - B) - C the search goes on to A - B and then to A, whose styled item is
    // returned. An unstyled union or intersection ends here with null.
    if (aBoolean->Operator != IFCSchema_IfcBooleanOperator_DIFFERENCE || theDepth >= IFCModelG_SAC_MaxDepth) {
        return boost::intrusive_ptr<IFCSchema_IfcStyledItem>();
    }
    const IFCSchema_IfcRepresentationItem* aFirst = IFCModelG_SAC_Operand (aBoolean->FirstOperand);
    return aFirst ? IFCModelG_SAC_StyledItem (theModel, *aFirst, theDepth + 1) : boost::intrusive_ptr<IFCSchema_IfcStyledItem>();
}

} // namespace

// The generator is held by a shared pointer because the modifier is given only its raw pointer;
// myGenerator is declared before myModifier and so is destroyed after it. The model and the target
// are kept as references and must outlive the converter.
IFCModelG_SubshapeAttributeConverter::IFCModelG_SubshapeAttributeConverter (ModelData_BRepRepresentation&                 theRep,
                                                                            const boost::shared_ptr<Base_GeneratorV2>&    theGenerator,
                                                                            const opencascade::handle<BRepTools_ReShape>& theReShape,
                                                                            const IFCModelG_StructuredModel&              theModel,
                                                                            ModelData_ModelImpl&                          theTarget)
    : myGenerator (theGenerator),
      myModifier (theRep, theGenerator.get(), boost::intrusive_ptr<BRepTools_ReShape> (theReShape.get())),
      myModel (theModel),
      myTarget (theTarget)
{}

IFCModelG_SubshapeAttributeConverter::~IFCModelG_SubshapeAttributeConverter()
{}

void IFCModelG_SubshapeAttributeConverter::Convert (const IFCSchema_IfcRepresentationItem& theItem)
{
    if (myGenerator) {
        Walk (theItem, 0);
    }
}

void IFCModelG_SubshapeAttributeConverter::Walk (const IFCSchema_IfcRepresentationItem& theItem, size_t theDepth)
{
    // Depth counts from 0: items at levels 0 to 199 are handled, and one at level 200 is dropped
    // with all that lies below it.
    if (theDepth >= IFCModelG_SAC_MaxDepth) {
        return;
    }
    const IFCSchema_IfcRepresentationItem* p = &theItem;
    if (dynamic_cast<const IFCSchema_IfcBooleanResult*> (p) || dynamic_cast<const IFCSchema_IfcExtrudedAreaSolid*> (p)
        || dynamic_cast<const IFCSchema_IfcRevolvedAreaSolid*> (p) || dynamic_cast<const IFCSchema_IfcSurfaceCurveSweptAreaSolid*> (p)) {
        // Operands, profiles and paths keep no attributes of their own.
        ConvertAttributesForBody (theItem);
    } else if (const auto* aBrep = dynamic_cast<const IFCSchema_IfcManifoldSolidBrep*> (p)) {
        // False means that this solid was met before, so its outer shell is not entered again.
        if (ConvertAttributesForBody (theItem) && aBrep->Outer) {
            Walk (*aBrep->Outer, theDepth + 1);
        }
    } else if (const auto* aFaceModel = dynamic_cast<const IFCSchema_IfcFaceBasedSurfaceModel*> (p)) {
        if (ConvertAttributesForBody (theItem)) {
            for (const auto& aSet : aFaceModel->FbsmFaces) {
                if (aSet) {
                    Walk (*aSet, theDepth + 1);
                }
            }
        }
    } else if (const auto* aShellModel = dynamic_cast<const IFCSchema_IfcShellBasedSurfaceModel*> (p)) {
        if (ConvertAttributesForBody (theItem)) {
            // A boundary is a select of a closed or an open shell. Both are connected face sets,
            // so Walk takes either of them to the face set branch below.
            for (const IFCSchema_IfcShell& aShell : aShellModel->SbsmBoundary) {
                if (const auto aClosed = aShell.IfcClosedShell()) {
                    Walk (*aClosed, theDepth + 1);
                } else if (const auto anOpen = aShell.IfcOpenShell()) {
                    Walk (*anOpen, theDepth + 1);
                }
            }
        }
    } else if (const auto* aSet = dynamic_cast<const IFCSchema_IfcConnectedFaceSet*> (p)) {
        if (ConvertAttributesForBody (theItem)) {
            // Most faces of a large set have no colour or layer of their
            // own: handling each touched all of its faces' entities one
            // after another, a fortieth of the read of a faceted body of
            // 17,000 faces at eight threads; the maps of the model answer
            // that without them.
            for (const auto& aFace : aSet->CfsFaces) {
                // A skipped face is not entered in myVisited, which changes nothing: a later visit
                // would find nothing to apply either. A face that passes is converted directly,
                // since Walk has no children to follow below a face.
                if (aFace && HasOwnAttributes (*aFace)) {
                    ConvertAttributesForBody (*aFace);
                }
            }
        }
    } else if (dynamic_cast<const IFCSchema_IfcGeometricSet*> (p) || dynamic_cast<const IFCSchema_IfcFace*> (p)) {
        ConvertAttributesForBody (theItem);
    } else if (const auto* aMapped = dynamic_cast<const IFCSchema_IfcMappedItem*> (p)) {
        // The mapped item itself is not made a source; only the items of the representation it
        // places are walked. When two mapped items place one representation, the second finds
        // those items already visited.
        if (aMapped->MappingSource && aMapped->MappingSource->MappedRepresentation) {
            for (const auto& anItem : aMapped->MappingSource->MappedRepresentation->Items) {
                if (anItem) {
                    Walk (*anItem, theDepth + 1);
                }
            }
        }
    }
}

bool IFCModelG_SubshapeAttributeConverter::HasOwnAttributes (const IFCSchema_IfcRepresentationItem& theItem) const
{
    // This must stay the same test as in ConvertLayers, and the style test below the same as in
    // ConvertColor. If they differed, faces that have attributes could be passed over.
    if (myModel.Layers (theItem)) {
        return true;
    }
    const boost::intrusive_ptr<IFCSchema_IfcStyledItem> aStyled = IFCModelG_SAC_StyledItem (myModel, theItem, 0);
    return aStyled && !aStyled->Styles.empty();
}

bool IFCModelG_SubshapeAttributeConverter::ConvertAttributesForBody (const IFCSchema_IfcRepresentationItem& theItem)
{
    // The key is the item's address, so the items must stay alive while the converter is in use.
    if (!myVisited.insert (&theItem).second) {
        return false;
    }
    // The source comes first: SetLayers and SetColor are given no item and work on the source set
    // last. ConvertLayers and ConvertColor called on their own do not change that source.
    myModifier.SetSource (theItem);
    ConvertLayers (theItem);
    ConvertColor (theItem);
    return true;
}

void IFCModelG_SubshapeAttributeConverter::ConvertColor (const IFCSchema_IfcRepresentationItem& theItem)
{
    const boost::intrusive_ptr<IFCSchema_IfcStyledItem> aStyled = IFCModelG_SAC_StyledItem (myModel, theItem, 0);
    if (!aStyled || aStyled->Styles.empty()) {
        return;
    }
    // Opaque black is only a starting value. It is not applied when the styles yield no colour, so
    // that case leaves the sub-shapes as they were.
    ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
    if (IFCG_Helper::FindAndConvertColor (*aStyled, aColor)) {
        myModifier.SetColor (aColor, myTarget.AppearanceRepository());
    }
}

void IFCModelG_SubshapeAttributeConverter::ConvertLayers (const IFCSchema_IfcRepresentationItem& theItem)
{
    const auto aLayers = myModel.Layers (theItem);
    if (aLayers) {
        myModifier.SetLayers (IFCModelG_Helper::FindModelLayers (aLayers, myTarget));
    }
}

} // namespace internal
} // namespace velto
