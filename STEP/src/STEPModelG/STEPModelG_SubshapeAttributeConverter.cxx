/*
 * Walks the STEP entities of a body and puts their names, layers, colours and PMI data on the
 * shapes made from them. Each VisitEnter hands its entity to ConvertBody or ConvertEntity, or does
 * the like itself, and ConvertCommon under them first records the visit and points myModifier at
 * the entity. The setters called on myModifier afterwards name no entity, so that order has to
 * stay. Bare members of a geometric set take another path: they are matched to shapes by geometry
 * and written straight to myRep. Plain curves are merely counted when their colour reached no
 * shape.
 */
#include <STEPModelG_SubshapeAttributeConverter.hxx>

#include <STEPSchema_OrientedEdge.hxx>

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

#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>
#include <Base_Binder.hxx>
#include <Base_GeneratorHelper.hxx>
#include <Base_GeneratorImplV2.hxx>
#include <Base_GeneratorV2.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <STEPSchema_GeometricSetSelect.hxx>
#include <STEPSchema_StyledItem.hxx>

#include <BRep_Tool.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS.hxx>

#include <ModelData_Layer.hxx>
#include <ModelData_ModelImpl.hxx>

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

// The representation, the model and the structured model are kept by reference and have to outlive
// the converter, while the generator, the reshaper and the PMI context are shared. The PMI context
// may be null, which turns the PMI step off.
STEPModelG_SubshapeAttributeConverter::STEPModelG_SubshapeAttributeConverter (ModelData_BRepRepresentation&                 theRep,
                                                                              const boost::shared_ptr<Base_GeneratorV2>&    theGenerator,
                                                                              const opencascade::handle<BRepTools_ReShape>& theReShape,
                                                                              ModelData_ModelImpl&                          theModel,
                                                                              const STEPModelG_StructuredModel&             theStructuredModel,
                                                                              const std::shared_ptr<STEPModelG_PMIContext>& thePMIContext,
                                                                              bool                                          theApplyBodyColors)
    : myGenerator (theGenerator),
      myRep (theRep),
      myReShape (theReShape.get()),
      myModifier (theRep, theGenerator.get(), boost::intrusive_ptr<BRepTools_ReShape> (theReShape.get())),
      myModel (theModel),
      myStructuredModel (theStructuredModel),
      myPMIContext (thePMIContext),
      myApplyBodyColors (theApplyBodyColors),
      myNbUncolouredCurves (0)
{}

// The step shared by bodies and entities. It returns true on the first visit of an item and false
// on later ones; the callers do their colour and PMI work on true alone and pass the value on as
// the result of VisitEnter.
bool STEPModelG_SubshapeAttributeConverter::ConvertCommon (const STEPSchema_RepresentationItem& theItem, bool theIsNamed)
{
    // This test stands before SetSource, so a repeated item leaves the modifier's source as it was
    // and sets nothing twice.
    if (!RecordAsVisited (theItem)) {
        return false;
    }
    // From here on SetName, SetLayers, SetColor and SetPMIData refer to this item, so the source
    // has to be set before any of them.
    myModifier.SetSource (theItem);
    // An empty name is not passed on, so an unnamed entity makes no call to SetName.
    if (theIsNamed && !theItem.name.empty()) {
        // The UTF-8 text stays in a local because the modifier is handed a pointer and a length
        // into it.
        const Base_String aName = STEPModelG_Helper::Text (theItem.name).ToUTF8();
        myModifier.SetName (ModelG_SubshapeModifier::String (aName.Data(), aName.Length()));
    }
    // Layers are carried even where theIsNamed held the name back.
    ConvertLayers (theItem);
    return true;
}

// Name and layers are carried in every case, the colour only with myApplyBodyColors. PMI data is
// not looked up for a body.
bool STEPModelG_SubshapeAttributeConverter::ConvertBody (const STEPSchema_RepresentationItem& theItem)
{
    const bool isFirst = ConvertCommon (theItem);
    if (isFirst && myApplyBodyColors) {
        ConvertColor (theItem);
    }
    return isFirst;
}

// Unlike a body, an entity below it takes its colour whatever myApplyBodyColors says, and its PMI
// data as well.
bool STEPModelG_SubshapeAttributeConverter::ConvertEntity (const STEPSchema_RepresentationItem& theItem)
{
    const bool isFirst = ConvertCommon (theItem);
    if (isFirst) {
        ConvertColor (theItem);
        ConvertPMIElement (theItem);
    }
    return isFirst;
}

// Colours the modifier's current source, not theItem as such: ConvertCommon must have run for the
// same item just before.
void STEPModelG_SubshapeAttributeConverter::ConvertColor (const STEPSchema_RepresentationItem& theItem)
{
    const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myStructuredModel.StyledItem (theItem);
    // Opaque black is just a start value. It reaches no shape unless the style itself yields it,
    // as SetColor is called on success alone.
    ModelData_Color                                   aColor (0.f, 0.f, 0.f, 1.f);
    if (aStyled && STEPG_Helper::FindAndConvertColor (*aStyled, aColor)) {
        myModifier.SetColor (aColor, myModel.AppearanceRepository());
    }
}

// Joins the item's layer assignments to the model's layers by name. Assignments "A", "X", "B"
// against model layers "B", "A" give A, then B: the order is that of the assignments, and "X",
// which the model lacks, is dropped rather than created. Two assignments of one name give the
// layer twice.
std::vector<ModelData_Layer> STEPModelG_SubshapeAttributeConverter::LayersOf (const STEPSchema_RepresentationItem& theItem) const
{
    std::vector<ModelData_Layer>                      aLayers;
    const STEPModelG_StructuredModel::LayerList anAssignments = myStructuredModel.Layers (theItem);
    if (!anAssignments) {
        return aLayers;
    }
    for (const boost::intrusive_ptr<STEPSchema_PresentationLayerAssignment>& anAssignment : *anAssignments) {
        // The name is converted once for each assignment, ahead of the inner loop, and into the
        // UTF-16 form in which layer names are compared.
        const Base_UTF16String aName = STEPModelG_Helper::Text (anAssignment->name);
        for (const ModelData_Layer& aLayer : myModel.Layers()) {
            if (aLayer.Name() == aName) {
                aLayers.push_back (aLayer);
                // The first layer of that name wins; a second one with the same name is not added.
                break;
            }
        }
    }
    return aLayers;
}

// With no matching layer SetLayers is not called at all, rather than called with an empty list.
void STEPModelG_SubshapeAttributeConverter::ConvertLayers (const STEPSchema_RepresentationItem& theItem)
{
    const std::vector<ModelData_Layer> aLayers = LayersOf (theItem);
    if (!aLayers.empty()) {
        myModifier.SetLayers (aLayers);
    }
}

// Finds the PMI data of each association through the entity it was stored under, and gives it to
// the modifier's current source, which ConvertCommon has set to theItem.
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
        // The graphical item takes precedence as the key. The semantic entity is used only where
        // there is no graphical item, not where the graphical one is missing from the map.
        if (anAssociation->myGraphicalItem) {
            aKey = anAssociation->myGraphicalItem.get();
        } else if (anAssociation->mySemanticItem && !anAssociation->mySemanticItem->myEntities.empty()) {
            aKey = anAssociation->mySemanticItem->MainSemanticEntity().get();
        }
        // Without a key the iterator is the end of the map, so "no key" and "key not found" fall
        // under the one test below, which also passes over entries holding null data.
        const auto anIt = aKey ? myPMIContext->myEntityPMIData.find (aKey) : myPMIContext->myEntityPMIData.end();
        if (anIt != myPMIContext->myEntityPMIData.end() && !anIt->second.IsNull()) {
            myModifier.SetPMIData (anIt->second);
        }
    }
}

namespace {

// Strips trims until a curve that is no trim is left, so a trim of a trim of a line gives the
// line. A null handle fails the cast and comes back null. Both sides of the lookup in
// ConvertSetMembers go through this, since they compare geometry by address.
opencascade::handle<Geom_Curve> STEPModelG_SubshapeAttributeConverter_Basis (opencascade::handle<Geom_Curve> theCurve)
{
    while (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (theCurve.get())) {
        theCurve = aTrimmed->BasisCurve();
    }
    return theCurve;
}

// The same for surfaces: nested rectangular trims are peeled off down to the basis surface, and
// null stays null.
opencascade::handle<Geom_Surface> STEPModelG_SubshapeAttributeConverter_Basis (opencascade::handle<Geom_Surface> theSurface)
{
    while (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (theSurface.get())) {
        theSurface = aTrimmed->BasisSurface();
    }
    return theSurface;
}

} // namespace

// Works in two passes: the first indexes the shapes of the set by their geometry, the second looks
// up each member's own conversion result there. Attributes go to myRep directly, because the
// modifier's source is still the set as a whole.
void STEPModelG_SubshapeAttributeConverter::ConvertSetMembers (const STEPSchema_GeometricSet& theSet)
{
    // A bare point, curve or surface of the set is no shape of the file's: the set
    // made a vertex, an edge or a face of it, which is found by the geometry it
    // carries and takes the member's name, layers and colour, as a body
    // would.
    const Base_GeneratorHelper::ResultShapes aSetShapes =
        Base_GeneratorHelper::ResultingShapes (boost::intrusive_ptr<Base_HandledObject> (const_cast<STEPSchema_GeometricSet*> (&theSet)),
                                               *myGenerator, myReShape);
    // The set's edges and faces by the geometry they carry, gathered once:
    // a set may hold many thousand members.
    std::unordered_map<const Standard_Transient*, std::vector<TopoDS_Shape>> aByGeometry;
    // A point makes a vertex of the same coordinates, the set's own.
    std::map<std::array<double, 3>, std::vector<TopoDS_Shape>> aPoints;
    // Coordinates are compared exactly, with no tolerance: a vertex at (1, 2, 3) is found by a
    // point with those very values and not by one 1e-9 away. Several vertices at one place share
    // an entry and are all given the attributes.
    const auto aKey = [] (const gp_Pnt& thePoint) { return std::array<double, 3> { thePoint.X(), thePoint.Y(), thePoint.Z() }; };
    for (const TopoDS_Shape& aSetShape : aSetShapes) {
        if (aSetShape.ShapeType() == TopAbs_VERTEX) {
            aPoints[aKey (BRep_Tool::Pnt (TopoDS::Vertex (aSetShape)))].push_back (aSetShape);
        }
        // Only direct children of a compound are read. An explorer would also bring in the end
        // vertices of edges, and a point of the set lying on such an end would then mark them too.
        for (TopoDS_Iterator aMembers (aSetShape); aSetShape.ShapeType() == TopAbs_COMPOUND && aMembers.More(); aMembers.Next()) {
            if (aMembers.Value().ShapeType() == TopAbs_VERTEX) {
                aPoints[aKey (BRep_Tool::Pnt (TopoDS::Vertex (aMembers.Value())))].push_back (aMembers.Value());
            }
        }
        // The explorer goes down to the edges bounding faces as well, and meets an edge once for
        // each use, so a list may hold the same edge more than once.
        for (TopExp_Explorer anEdges (aSetShape, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            double f = 0., l = 0.;
            const opencascade::handle<Geom_Curve> aCurve = STEPModelG_SubshapeAttributeConverter_Basis (BRep_Tool::Curve (TopoDS::Edge (anEdges.Current()), f, l));
            // An edge may have no 3D curve; it then has no geometry to be found by and is left
            // out.
            if (!aCurve.IsNull()) {
                aByGeometry[aCurve.get()].push_back (anEdges.Current());
            }
        }
        for (TopExp_Explorer aFaces (aSetShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            const opencascade::handle<Geom_Surface> aSurface = STEPModelG_SubshapeAttributeConverter_Basis (BRep_Tool::Surface (TopoDS::Face (aFaces.Current())));
            if (!aSurface.IsNull()) {
                aByGeometry[aSurface.get()].push_back (aFaces.Current());
            }
        }
    }
    for (const STEPSchema_GeometricSetSelect& anElement : theSet.elements) {
        // An element that is no representation item has no name or style to carry and is passed
        // over.
        const STEPSchema_RepresentationItem* anItem = dynamic_cast<const STEPSchema_RepresentationItem*> (anElement.Entity().get());
        if (!anItem) {
            continue;
        }
        const boost::intrusive_ptr<Base_Binder> aBinder =
            myGenerator->Impl().Result (boost::intrusive_ptr<Base_HandledObject> (const_cast<STEPSchema_RepresentationItem*> (anItem)));
        // A member without a binder gives a null result. All the casts below then fail, no shape
        // is found and the member is skipped.
        const opencascade::handle<Standard_Transient> aResult = aBinder ? aBinder->Result() : opencascade::handle<Standard_Transient>();
        const Standard_Transient* aGeometry = nullptr;
        if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aResult.get())) {
            // The member is reduced to its basis just as the edges were. If it is a trim of line L
            // and its edge lies on L, both sides arrive at L and the addresses match.
            aGeometry = STEPModelG_SubshapeAttributeConverter_Basis (aCurve->Curve()).get();
        } else if (const BaseGGeom_Surface* aSurface = dynamic_cast<const BaseGGeom_Surface*> (aResult.get())) {
            aGeometry = STEPModelG_SubshapeAttributeConverter_Basis (aSurface->Surface()).get();
        }
        std::vector<TopoDS_Shape> aShapes;
        // Points are looked up by coordinates, curves and surfaces by address.
        if (const Geom_CartesianPoint* aPoint = dynamic_cast<const Geom_CartesianPoint*> (aResult.get())) {
            const auto aFound = aPoints.find (aKey (aPoint->Pnt()));
            if (aFound != aPoints.end()) {
                aShapes = aFound->second;
            }
        } else if (const auto aFound = aGeometry ? aByGeometry.find (aGeometry) : aByGeometry.end(); aFound != aByGeometry.end()) {
            aShapes = aFound->second;
        }
        // A member that matched no shape leaves here, before it can enter myStyledMembers, so a
        // coloured curve among them is still counted as uncoloured.
        if (aShapes.empty()) {
            continue;
        }
        if (!anItem->name.empty()) {
            const Base_UTF16String aName = STEPModelG_Helper::Text (anItem->name);
            for (const TopoDS_Shape& aShape : aShapes) {
                myRep.SetName (aShape, aName);
            }
        }
        // LayersOf is used rather than ConvertLayers, which would put the layers on the modifier's
        // source, the set.
        for (const ModelData_Layer& aLayer : LayersOf (*anItem)) {
            for (const TopoDS_Shape& aShape : aShapes) {
                myRep.AddToLayer (aShape, aLayer);
            }
        }
        // The member's colour is applied without regard to myApplyBodyColors, which governs the
        // set's own colour in ConvertBody.
        const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myStructuredModel.StyledItem (*anItem);
        ModelData_Color                                   aColor (0.f, 0.f, 0.f, 1.f);
        if (aStyled && STEPG_Helper::FindAndConvertColor (*aStyled, aColor)) {
            // The colour is inserted into the repository once and the one appearance is given to
            // every shape of the member.
            const ModelData_Appearance& anAppearance = myModel.AppearanceRepository().Insert (aColor);
            for (const TopoDS_Shape& aShape : aShapes) {
                myRep.SetAppearance (aShape, anAppearance);
            }
            // Keeps the curve visitor from counting this member. That works only if the set is
            // entered before its curves.
            myStyledMembers.insert (anItem);
        }
    }
}

bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_CompositeCurve& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_ConnectedEdgeSet& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_ConnectedFaceSet& theEntity) { return ConvertEntity (theEntity); }
// Carries nothing to a shape; it counts the curves whose colour was lost. It does not call
// ConvertCommon, and it returns true whatever it finds.
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_Curve& theEntity)
{
    // Reached once per curve, at its supertype level; a composite curve
    // took its colour as an entity of its own.
    if (!dynamic_cast<const STEPSchema_CompositeCurve*> (&theEntity) && !myStyledMembers.count (&theEntity)) {
        // A style alone is not enough to count: it has to yield a colour, by the same test
        // ConvertColor uses.
        const boost::intrusive_ptr<STEPSchema_StyledItem> aStyled = myStructuredModel.StyledItem (theEntity);
        ModelData_Color                                   aColor (0.f, 0.f, 0.f, 1.f);
        if (aStyled && STEPG_Helper::FindAndConvertColor (*aStyled, aColor)) {
            ++myNbUncolouredCurves;
        }
    }
    return true;
}

bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_CurveBoundedSurface& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_Edge& theEntity)
{
    // An ORIENTED_EDGE is a use of its edge in one loop, the same edge of
    // the body: its own name (some writers name each use after its face)
    // gives the edge a name only when the edge has none.
    const STEPSchema_OrientedEdge* anOriented = dynamic_cast<const STEPSchema_OrientedEdge*> (&theEntity);
    // True for a plain edge, and for an oriented one whose edge_element is absent or unnamed. With
    // a use named "F1" over an edge named "E7" it is false, and "F1" is not set.
    const bool isNamed = !anOriented || !anOriented->edge_element || anOriented->edge_element->name.empty();
    // Holding the name back affects the name alone: layers, colour and PMI data of the use are
    // still carried.
    const bool isFirst = ConvertCommon (theEntity, isNamed);
    if (isFirst) {
        ConvertColor (theEntity);
        ConvertPMIElement (theEntity);
    }
    return isFirst;
}
// The wireframe, surface and solid models go through ConvertBody, so their colour depends on
// myApplyBodyColors.
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_EdgeBasedWireframeModel& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_Face& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_FaceBasedSurfaceModel& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_FaceBound& theEntity) { return ConvertEntity (theEntity); }
// ConvertBody comes first since it records the set; a set met again returns false and its members
// are not matched a second time.
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_GeometricSet& theEntity)
{
    const bool isFirst = ConvertBody (theEntity);
    if (isFirst) {
        ConvertSetMembers (theEntity);
    }
    return isFirst;
}
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_ManifoldSolidBrep& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_Path& theEntity) { return ConvertEntity (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_ShellBasedSurfaceModel& theEntity) { return ConvertBody (theEntity); }
bool STEPModelG_SubshapeAttributeConverter::VisitEnter (const STEPSchema_VertexPoint& theEntity) { return ConvertEntity (theEntity); }

} // namespace internal
} // namespace velto
