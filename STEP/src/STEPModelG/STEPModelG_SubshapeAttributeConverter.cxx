#include <STEPModelG_SubshapeAttributeConverter.hxx>

#include <STEPModelG_Helper.hxx>
#include <STEPModelG_PMIContext.hxx>
#include <STEPModelG_StructuredModel.hxx>
#include <STEPG_Helper.hxx>

#include <STEPSchema_CompositeCurve.hxx>
#include <STEPSchema_ConnectedEdgeSet.hxx>
#include <STEPSchema_ConnectedFaceSet.hxx>
#include <STEPSchema_Curve.hxx>
#include <STEPSchema_CurveBoundedSurface.hxx>
#include <STEPSchema_Edge.hxx>
#include <STEPSchema_EdgeBasedWireframeModel.hxx>
#include <STEPSchema_Face.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_Path.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_VertexPoint.hxx>

#include <Base_GeneratorV2.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_ModelImpl.hxx>

namespace velto {
namespace internal {

STEPModelG_SubshapeAttributeConverter::STEPModelG_SubshapeAttributeConverter (ModelData_BRepRepresentation&                 theRep,
                                                                              const boost::shared_ptr<Base_GeneratorV2>&    theGenerator,
                                                                              const opencascade::handle<BRepTools_ReShape>& theReShape,
                                                                              ModelData_ModelImpl&                          theModel,
                                                                              const STEPModelG_StructuredModel&             theStructuredModel,
                                                                              const std::shared_ptr<STEPModelG_PMIContext>& thePMIContext,
                                                                              bool                                          theApplyBodyColors)
    : myGenerator (theGenerator),
      myModifier (theRep, theGenerator.get(), boost::intrusive_ptr<BRepTools_ReShape> (theReShape.get())),
      myModel (theModel),
      myStructuredModel (theStructuredModel),
      myPMIContext (thePMIContext),
      myApplyBodyColors (theApplyBodyColors),
      myNbUncolouredCurves (0)
{}

bool STEPModelG_SubshapeAttributeConverter::ConvertCommon (const STEPSchema_RepresentationItem& theItem)
{
    if (!RecordAsVisited (theItem)) {
        return false;
    }
    myModifier.SetSource (theItem);
    if (!theItem.name.empty()) {
        const Base_String aName = STEPModelG_Helper::Text (theItem.name).ToUTF8();
        myModifier.SetName (ModelG_SubshapeModifier::String (aName.Data(), aName.Length()));
    }
    ConvertLayers (theItem);
    return true;
}

bool STEPModelG_SubshapeAttributeConverter::ConvertBody (const STEPSchema_RepresentationItem& theItem)
{
    const bool isFirst = ConvertCommon (theItem);
    if (isFirst && myApplyBodyColors) {
        ConvertColor (theItem);
    }
    return isFirst;
}

bool STEPModelG_SubshapeAttributeConverter::ConvertEntity (const STEPSchema_RepresentationItem& theItem)
{
    const bool isFirst = ConvertCommon (theItem);
    if (isFirst) {
        ConvertColor (theItem);
        ConvertPMIElement (theItem);
    }
    return isFirst;
}

void STEPModelG_SubshapeAttributeConverter::ConvertColor (const STEPSchema_RepresentationItem& theItem)
{
    const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myStructuredModel.StyledItem (theItem);
    ModelData_Color                                   aColor (0.f, 0.f, 0.f, 1.f);
    if (aStyled && STEPG_Helper::FindAndConvertColor (*aStyled, aColor)) {
        myModifier.SetColor (aColor, myModel.AppearanceRepository());
    }
}

void STEPModelG_SubshapeAttributeConverter::ConvertLayers (const STEPSchema_RepresentationItem& theItem)
{
    const STEPModelG_StructuredModel::LayerList anAssignments = myStructuredModel.Layers (theItem);
    if (!anAssignments) {
        return;
    }
    std::vector<ModelData_Layer> aLayers;
    for (const boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment>& anAssignment : *anAssignments) {
        const Base_UTF16String aName = STEPModelG_Helper::Text (anAssignment->name);
        for (const ModelData_Layer& aLayer : myModel.Layers()) {
            if (aLayer.Name() == aName) {
                aLayers.push_back (aLayer);
                break;
            }
        }
    }
    if (!aLayers.empty()) {
        myModifier.SetLayers (aLayers);
    }
}

void STEPModelG_SubshapeAttributeConverter::ConvertPMIElement (const STEPSchema_RepresentationItem& theItem)
{
    if (!myPMIContext) {
        return;
    }
    const STEPModelG_StructuredModel::AssociationList anAssociations = myStructuredModel.Associations (theItem);
    if (!anAssociations) {
        return;
    }
    for (const std::shared_ptr<STEPModelG_PMIAssociationData>& anAssociation : *anAssociations) {
        const STEPSchema_BaseEntity* aKey = nullptr;
        if (anAssociation->myGraphicalItem) {
            aKey = anAssociation->myGraphicalItem.get();
        } else if (anAssociation->mySemanticItem && !anAssociation->mySemanticItem->myEntities.empty()) {
            aKey = anAssociation->mySemanticItem->MainSemanticEntity().get();
        }
        const auto anIt = aKey ? myPMIContext->myEntityPMIData.find (aKey) : myPMIContext->myEntityPMIData.end();
        if (anIt != myPMIContext->myEntityPMIData.end() && !anIt->second.IsNull()) {
            myModifier.SetPMIData (anIt->second);
        }
    }
}

bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_CompositeCurve& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_ConnectedEdgeSet& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_ConnectedFaceSet& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_Curve& theEntity)
{
    // Reached once per curve, at its supertype level; a composite curve
    // took its colour as an entity of its own.
    if (!dynamic_cast<const STEPSchema_CompositeCurve*> (&theEntity)) {
        const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myStructuredModel.StyledItem (theEntity);
        ModelData_Color                                   aColor (0.f, 0.f, 0.f, 1.f);
        if (aStyled && STEPG_Helper::FindAndConvertColor (*aStyled, aColor)) {
            ++myNbUncolouredCurves;
        }
    }
    return true;
}

bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_CurveBoundedSurface& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_Edge& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_EdgeBasedWireframeModel& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_Face& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_FaceBasedSurfaceModel& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_FaceBound& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_GeometricSet& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_ManifoldSolidBrep& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_Path& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_ShellBasedSurfaceModel& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_VertexPoint& theEntity) { return ConvertEntity (theEntity); }

} // namespace internal
} // namespace velto
