/*
 * Walks the structure entities of an IGES model depth first and mirrors them, through a builder,
 * as instances, assemblies and parts. Visit drives the walk: it creates an element on first
 * meeting an entity, enters it, descends into its children and leaves it, so builder enter and
 * leave calls stay paired. A memo of finished elements lets repeated references share one element,
 * while the set of entities on the current path stops cycles. Geometry is not converted here: a
 * part only receives a provider holding its sorted entities. Loose geometry takes a separate route
 * that bypasses the walk and its memo.
 */
#include <IGESModelG_ProductStructureConverter.hxx>

#include <IGESModelG_BRepRepresentationProvider.hxx>
#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_TransformHelper.hxx>

#include <IGESSchema_Group.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>

#include <Algo_Transform.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_PropertyTable.hxx>

#include <gp_Trsf.hxx>

#include <cmath>

namespace velto {
namespace internal {

// The builder and the target model are held by reference and must outlive the converter. The
// parameters are copied, and the layer map may be null, in which case elements get no layers.
IGESModelG_ProductStructureConverter::IGESModelG_ProductStructureConverter (
    const std::shared_ptr<IGESBase_Model>&                          theModel,
    ModelG_BaseBuilder&                                             theBuilder,
    ModelData_Model&                                                theTarget,
    const IGES_ReaderParameters&                                    theParameters,
    const std::shared_ptr<IGESBase_LevelCollector::EntityLayerMap>& theLayers)
    : myModel (theModel), myBuilder (theBuilder), myTarget (theTarget), myParameters (theParameters), myLayers (theLayers), myDepth (0)
{}

// Null roots are skipped. The memo is kept from one root to the next, so a definition used under
// two roots is built once.
void IGESModelG_ProductStructureConverter::ConvertStructures (const IGESBase_SortedData::EntityList& theRoots)
{
    for (const IGESSchema_EntityPtr& aRoot : theRoots) {
        if (aRoot) {
            Visit (*aRoot);
        }
    }
}

void IGESModelG_ProductStructureConverter::Visit (const IGESSchema_BaseEntity& theEntity)
{
    // The set holds just the chain from the root to here, so two sibling instances of one
    // definition pass, while a definition D holding an instance of D stops at the second D. This
    // test must precede the memo lookup, which would otherwise find D and enter it inside itself.
    if (myPath.count (&theEntity)) {
        VELTO_LOG_WARNING ("IGES subfigure structure refers to itself; the reference is skipped");
        return;
    }
    if (myDepth >= MaxDepth) {
        // What the reference places is lost: told as lost content.
        VELTO_LOG_ERROR ("IGES subfigure structure nested deeper than " << MaxDepth << " levels; the reference is skipped");
        return;
    }
    const int aType = theEntity.EntityTypeNumber();
    if (!IGESBase_EntityHelper::IsStructure (aType, theEntity.formNumber)) {
        return;
    }
    // From here each exit has to undo both the path entry and the depth; the returns above come
    // before either was changed.
    myPath.insert (&theEntity);
    ++myDepth;
    std::unordered_map<const IGESSchema_BaseEntity*, TargetHandle>::iterator aMemo = myMemo.find (&theEntity);
    const bool isNew = aMemo == myMemo.end();
    TargetHandle aTarget;
    bool         isAssembly = false;
    const IGESSchema_Vector<IGESSchema_EntityPtr>* aMembers = nullptr;
    if (const IGESSchema_SubfigureDefinition* aDefinition = dynamic_cast<const IGESSchema_SubfigureDefinition*> (&theEntity)) {
        aMembers = &aDefinition->entities;
    } else if (const IGESSchema_Group* aGroup = dynamic_cast<const IGESSchema_Group*> (&theEntity)) {
        aMembers = &aGroup->entities;
    }
    if (isNew) {
        if (const IGESSchema_SingularSubfigureInstance* anInstance = dynamic_cast<const IGESSchema_SingularSubfigureInstance*> (&theEntity)) {
            aTarget = Map (*anInstance);
        } else if (aMembers) {
            aTarget = MapComposite (theEntity, *aMembers, isAssembly);
        }
        // A structure that is neither an instance, a definition nor a group yields no element, so
        // the builder is not entered and nothing is remembered.
        if (aTarget.IsNull()) {
            --myDepth;
            myPath.erase (&theEntity);
            return;
        }
        myMemo.emplace (&theEntity, aTarget);
    } else {
        aTarget = aMemo->second;
    }
    // An element met before is entered with false and its children are not walked again, since
    // they were attached the first time. With instances A and B of definition D, D's content is
    // built under A, and B just refers to it.
    myBuilder.VisitEnter (aTarget, isNew);
    if (isNew) {
        if (const IGESSchema_SingularSubfigureInstance* anInstance = dynamic_cast<const IGESSchema_SingularSubfigureInstance*> (&theEntity)) {
            if (anInstance->definition) {
                Visit (*anInstance->definition);
            }
        } else if (isAssembly) {
            for (const IGESSchema_EntityPtr& aMember : *aMembers) {
                if (aMember) {
                    Visit (*aMember);
                }
            }
        }
    }
    myBuilder.VisitLeave();
    --myDepth;
    myPath.erase (&theEntity);
}

// A point p ends up at scale * R * p + move, where R is the rotation of the entity's matrix and
// move adds the instance's translation to the matrix's own.
IGESModelG_ProductStructureConverter::TargetHandle IGESModelG_ProductStructureConverter::Map (
    const IGESSchema_SingularSubfigureInstance& theInstance)
{
    TargetHandle aTarget = myBuilder.CreateInstance (IGESBase_EntityHelper::UTF16Name (theInstance).ToExtendedString());
    ConvertAttributes (aTarget, theInstance);
    const double k = myParameters.Impl()->myLengthCoefficient;
    gp_Trsf      aTrsf;
    if (theInstance.transformation && !IGESBase_TransformHelper::ConvertTrsf (theInstance, k, aTrsf, false)) {
        VELTO_LOG_WARNING ("The transformation matrix of a subfigure instance is not a rigid motion with uniform scale; it is ignored");
    }
    const std::array<double, 3>& aT = theInstance.translation;
    // The instance's translation is brought to target units by k here; it is neither rotated nor
    // scaled by the matrix. With k = 0.001, a translation of 10 along X and a matrix part of 0.002
    // give 0.012.
    const gp_XYZ                 aMove = gp_XYZ (aT[0], aT[1], aT[2]) * k + aTrsf.TranslationPart();
    double                       aScale = theInstance.scale;
    // If a component is infinite or NaN, the matrix's own translation stays in place.
    if (std::isfinite (aMove.X()) && std::isfinite (aMove.Y()) && std::isfinite (aMove.Z())) {
        aTrsf.SetTranslationPart (gp_Vec (aMove));
    }
    // A scale of 0 or NaN becomes 1, as it would collapse or corrupt the placed shape. Negative
    // scales such as -1 pass, because the magnitude is tested.
    if (!std::isfinite (aScale) || std::fabs (aScale) < 1e-12) {
        VELTO_LOG_WARNING ("A subfigure instance has the scale " << aScale << "; 1 is used");
        aScale = 1.;
    }
    // The two scales multiply, 2 and 3 giving 6. SetScaleFactor leaves the translation part as it
    // is, so the move set above is not scaled.
    aTrsf.SetScaleFactor (aScale * aTrsf.ScaleFactor());
    if (!Algo_Transform::IsIdentity (aTrsf)) {
        myBuilder.SetTransformation (aTarget, aTrsf);
    }
    return aTarget;
}

// Sorting the members decides the kind: one structure among them makes an assembly, whose sorted
// data is dropped because Visit walks the members itself. Without one, the same data becomes the
// part's geometry.
IGESModelG_ProductStructureConverter::TargetHandle IGESModelG_ProductStructureConverter::MapComposite (
    const IGESSchema_BaseEntity& theEntity, const IGESSchema_Vector<IGESSchema_EntityPtr>& theMembers, bool& theIsAssembly)
{
    const std::shared_ptr<IGESBase_SortedData> aData = std::make_shared<IGESBase_SortedData>();
    for (const IGESSchema_EntityPtr& aMember : theMembers) {
        // An instance of no definition (its reference closed a cycle and was
        // dropped) places nothing: it does not make the definition an
        // assembly, which would show none of its other members.
        const IGESSchema_SingularSubfigureInstance* anInstance = dynamic_cast<const IGESSchema_SingularSubfigureInstance*> (aMember.get());
        if (aMember && (!anInstance || anInstance->definition)) {
            aData->AddEntity (*aMember);
        }
    }
    theIsAssembly = !aData->List (IGESBase_SortedData::Structures).empty();
    if (!theIsAssembly) {
        return CreatePartFromStructure (&theEntity, aData);
    }
    TargetHandle aTarget = myBuilder.CreateAssembly (IGESBase_EntityHelper::UTF16Name (theEntity).ToExtendedString());
    ConvertAttributes (aTarget, theEntity);
    return aTarget;
}

// A null entity gives a part with no name and no attributes, as used for lists of loose surfaces
// or curves.
IGESModelG_ProductStructureConverter::TargetHandle IGESModelG_ProductStructureConverter::CreatePartFromStructure (
    const IGESSchema_BaseEntity* theEntity, const std::shared_ptr<IGESBase_SortedData>& theData)
{
    TargetHandle aTarget =
        myBuilder.CreatePart (theEntity ? IGESBase_EntityHelper::UTF16Name (*theEntity).ToExtendedString() : TCollection_ExtendedString());
    if (theEntity) {
        ConvertAttributes (aTarget, *theEntity);
    }
    // The provider shares ownership of the IGES model and the sorted data, so both survive this
    // converter, but it keeps a plain reference to the target's implementation.
    myBuilder.SetProvider (aTarget, std::make_shared<IGESModelG_BRepRepresentationProvider> (*myTarget.Impl(), myModel, theData,
                                                                                             myParameters, myLayers));
    return aTarget;
}

// Relies on the category values running without gaps from Solids to Points. Two solids, five
// surfaces and three points give 2 + 1 + 3 = 6 parts; an empty category gives none.
void IGESModelG_ProductStructureConverter::CreatePartFromSortedData (const IGESBase_SortedData& theRoots)
{
    for (int aCategory = IGESBase_SortedData::Solids; aCategory <= IGESBase_SortedData::Points; ++aCategory) {
        const IGESBase_SortedData::EntityList& aList = theRoots.List (aCategory);
        if (aList.empty()) {
            continue;
        }
        if (aCategory == IGESBase_SortedData::Solids || aCategory == IGESBase_SortedData::Points) {
            for (const IGESSchema_EntityPtr& anEntity : aList) {
                const std::shared_ptr<IGESBase_SortedData> aData = std::make_shared<IGESBase_SortedData>();
                aData->AddEntity (*anEntity);
                const TargetHandle aPart = CreatePartFromStructure (anEntity.get(), aData);
                // Enter and leave attach the part under the builder's current element; it has no
                // children to visit between them.
                myBuilder.VisitEnter (aPart, true);
                myBuilder.VisitLeave();
            }
            continue;
        }
        const std::shared_ptr<IGESBase_SortedData> aData = std::make_shared<IGESBase_SortedData>();
        for (const IGESSchema_EntityPtr& anEntity : aList) {
            aData->AddEntity (*anEntity);
        }
        const TargetHandle aPart = CreatePartFromStructure (nullptr, aData);
        myBuilder.VisitEnter (aPart, true);
        myBuilder.VisitLeave();
    }
}

void IGESModelG_ProductStructureConverter::ConvertAttributes (TargetHandle& theTarget, const IGESSchema_BaseEntity& theEntity)
{
    ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
    // The black set above is just a starting value: without a converted colour no appearance is
    // assigned.
    if (IGESBase_EntityHelper::ConvertColor (theEntity, aColor)) {
        myBuilder.SetAppearance (theTarget, myTarget.Impl()->AppearanceRepository().Insert (aColor));
    }
    if (myLayers) {
        const IGESBase_LevelCollector::EntityLayerMap::const_iterator aLayers = myLayers->find (&theEntity);
        if (aLayers != myLayers->end()) {
            for (ModelData_Layer aLayer : aLayers->second) {
                aLayer.Add (theTarget->Element());
            }
        }
    }
    ModelData_PropertyTable aTable;
    if (IGESBase_EntityHelper::ConvertProperties (theEntity, aTable)) {
        ModelData_SceneGraphElement anElement = theTarget->Element();
        anElement.AddProperties (aTable);
    }
}

} // namespace internal
} // namespace velto
