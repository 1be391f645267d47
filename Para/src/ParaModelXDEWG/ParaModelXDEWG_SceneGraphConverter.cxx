/*
 * Builds the assembly and instance nodes of a model around bodies that are already converted, and
 * links them together while a scene graph is traversed. The Map overloads make or look up the node
 * of an element, the VisitEnter overloads and operator() link that node to the innermost open
 * level, and the VisitLeave overloads close the level. The open levels are kept on stacks: myKinds
 * tells whether the innermost one is an assembly or an instance, and myAssemblies and myInstances
 * hold the nodes themselves. Enter and leave calls therefore have to come in matching pairs. The
 * linking calls share myEnds, and assemblies, bodies and part assemblies connected while no level
 * is open are collected as roots.
 */
#include <ParaModelXDEWG_SceneGraphConverter.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Transformation.hxx>
#include <ParaBase_AttributeHelper.hxx>
#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_Types.hxx>
#include <ParaModelXDEWG_SceneGraphConverterHelper.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_INSTANCE.hxx>
#include <ParaSchema_TRANSFORM.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>

#include <TColStd_HArray1OfTransient.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace ParaModelXDEWG_SceneGraphConverterLocal {

//! Puts a colour (and a translucency) on the faces and edges below a node,
//! not below them; what already has a colour keeps it.
class ColorAssigner : public ParaBase_CombinedEntityVisitor
{
public:
    // The colour is copied but the shared context is held by reference, so an assigner must not
    // outlive the context.
    ColorAssigner (const ModelData_Color& theColor, const ParaWGTopo_SharedGeneratorContext& theShared)
        : myColor (theColor), myShared (theShared)
    {}

    using ParaBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const FACE& theNode) override
    {
        Put (theNode);
        return false;
    }

    bool VisitEnter (const EDGE& theNode) override
    {
        Put (theNode);
        return false;
    }

private:
    // The visitor hands out const nodes while attributes are attached through a non-const handle,
    // hence the cast. The handle counts references inside the entity, so the node must already be
    // held by another handle; otherwise releasing this one would delete it.
    void Put (const ParaBase_Entity& theNode) const
    {
        const opencascade::handle<ParaBase_Entity> aNode (const_cast<ParaBase_Entity*> (&theNode));
        ParaBase_AttributeHelper::CreateColorAttribute (myColor, aNode, myShared.myColorDef);
        // An alpha of exactly 1 adds no translucency attribute; an alpha of 0.5 adds one next to
        // the colour.
        if (!(myColor.A() == 1.0f)) {
            ParaBase_AttributeHelper::CreateTransparencyAttribute (myColor, aNode, myShared.myTransparencyDef);
        }
    }

    ModelData_Color                          myColor;
    const ParaWGTopo_SharedGeneratorContext& myShared;
};

// Lets callers treat a part of one body and a part of several alike. A null node matches neither
// branch, so the function is not called for it.
template <typename F>
void ForEachBody (const opencascade::handle<Standard_Transient>& theNode, F theFunction)
{
    if (const opencascade::handle<BODY> aBody = opencascade::handle<BODY>::DownCast (theNode)) {
        theFunction (aBody);
    } else if (const opencascade::handle<TColStd_HArray1OfTransient> anArray = opencascade::handle<TColStd_HArray1OfTransient>::DownCast (theNode)) {
        for (int i = anArray->Lower(); i <= anArray->Upper(); ++i) {
            // An element is null where a body gave no result; it is passed over and the remaining
            // ones are still handled.
            if (const opencascade::handle<BODY> anElement = opencascade::handle<BODY>::DownCast (anArray->Value (i))) {
                theFunction (anElement);
            }
        }
    }
}

} // namespace ParaModelXDEWG_SceneGraphConverterLocal

// Both arguments are kept by reference and read during the traversal, so they must outlive the
// converter, and the results must be filled in before the first part or instance is mapped.
ParaModelXDEWG_SceneGraphConverter::ParaModelXDEWG_SceneGraphConverter (const ResultMap&                         theResults,
                                                                        const ParaWGTopo_SharedGeneratorContext& theShared)
    : myResults (theResults), myShared (theShared)
{}

opencascade::handle<Standard_Transient> ParaModelXDEWG_SceneGraphConverter::Map (const ModelData_Assembly& theAssembly)
{
    const opencascade::handle<ASSEMBLY> aNode = ParaModelXDEWG_SceneGraphConverterHelper::CreateAssembly();
    AddNameAttribute (theAssembly, aNode);
    return opencascade::handle<Standard_Transient> (aNode);
}

// Gives null for an instance that would place nothing: one without a reference, or one whose part
// has no converted node. VisitEnter and VisitLeave both ignore a null node, which keeps the stacks
// balanced. A referenced assembly is not tested for content.
opencascade::handle<Standard_Transient> ParaModelXDEWG_SceneGraphConverter::Map (const ModelData_Instance& theInstance)
{
    const ModelData_SceneGraphElement aReference = theInstance.Reference();
    if (aReference.IsNull()) {
        return nullptr;
    }
    if (aReference.TypeId() == ModelData_Part::GetTypeId() && Result (static_cast<const ModelData_Part&> (aReference)).IsNull()) {
        return nullptr;
    }
    const opencascade::handle<INSTANCE> aNode = new INSTANCE();
    aNode->type                               = 1;
    AddNameAttribute (theInstance, aNode);
    if (!theInstance.HasTransformation()) {
        return opencascade::handle<Standard_Transient> (aNode);
    }
    const gp_Trsf&                       aTrsf      = theInstance.Transformation();
    const double                         aCoef      = myShared.Impl().UnitCoef();
    const opencascade::handle<TRANSFORM> aTransform = new TRANSFORM();
    // The link is set in both directions: the transform names its instance as owner, and the
    // instance refers to the transform.
    aTransform->owner.SetEntity (aNode);
    aNode->transform.SetEntity (aTransform);
    // Collects one bit for each component found below. A placement that turns by 90 degrees, moves
    // and scales by 2 gets 2 + 1 + 4 = 7.
    int        aFlag    = 0;
    // This matrix does not include the scale factor, which is why the scale is stored separately
    // further down.
    const gp_Mat aMatrix = aTrsf.HVectorialPart();
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            const double aValue                                           = aMatrix.Value (i, j);
            // Stored row by row: the value at row 2, column 3 goes to index (2 - 1) * 3 + (3 - 1)
            // = 5.
            aTransform->rotation_matrix[static_cast<size_t> ((i - 1) * 3 + (j - 1))] = aValue;
            if (std::abs (aValue) > 1e-8) {
                aFlag |= 2;
            }
        }
    }
    if (aMatrix.Determinant() < 0.0) {
        aFlag |= 8;
    }
    // Lengths are divided by the unit coefficient: with a coefficient of 1000, an offset of 2500
    // is written as 2.5. The rotation and the scale are ratios and need no conversion.
    const gp_XYZ aTranslation = aTrsf.TranslationPart() / aCoef;
    aTransform->translation_vector.X = aTranslation.X();
    aTransform->translation_vector.Y = aTranslation.Y();
    aTransform->translation_vector.Z = aTranslation.Z();
    // The squared length is compared, so 1e-16 stands for a length of 1e-8 in the written unit. A
    // shorter offset leaves the bit unset although its components are still stored.
    if (aTranslation.SquareModulus() > 1e-16) {
        aFlag |= 1;
    }
    aTransform->scale = 1.0;
    // A factor within 1e-8 of 1 is written as exactly 1 without the bit, so rounding noise such as
    // 1.000000001 does not count as scaling.
    if (std::abs (aTrsf.ScaleFactor() - 1.0) > 1e-8) {
        aTransform->scale = aTrsf.ScaleFactor();
        aFlag |= 4;
    }
    aTransform->perspective_vector.X = aTransform->perspective_vector.Y = aTransform->perspective_vector.Z = ParaBase::THE_NULL_REAL;
    aTransform->flag                                                                                    = aFlag;
    return opencascade::handle<Standard_Transient> (aNode);
}

// Makes no new node: the name and colour go straight onto the converted bodies. For a part of
// several bodies, each non-null body gets the part's name and colour.
opencascade::handle<Standard_Transient> ParaModelXDEWG_SceneGraphConverter::Map (const ModelData_Part& thePart)
{
    const opencascade::handle<Standard_Transient> aNode = Result (thePart);
    if (aNode.IsNull() || myShared.Impl().mySkipPartAttributes) {
        return aNode;
    }
    ParaModelXDEWG_SceneGraphConverterLocal::ForEachBody (aNode, [this, &thePart] (const opencascade::handle<BODY>& theBody) {
        AddNameAttribute (thePart, theBody);
        AddColorAttributes (thePart, theBody);
    });
    return aNode;
}

// Uses find, so asking for an unknown part adds no entry; a part stored with a null node and a
// part not stored look the same to the caller.
opencascade::handle<Standard_Transient> ParaModelXDEWG_SceneGraphConverter::Result (const ModelData_Part& thePart) const
{
    const ResultMap::const_iterator anIt = myResults.find (thePart);
    return anIt == myResults.end() ? opencascade::handle<Standard_Transient>() : anIt->second;
}

void ParaModelXDEWG_SceneGraphConverter::VisitEnter (const ModelData_Assembly&, const opencascade::handle<Standard_Transient>& theNode, bool)
{
    const opencascade::handle<ASSEMBLY> anAssembly = opencascade::handle<ASSEMBLY>::DownCast (theNode);
    // The handle's static type selects the ConnectToModel overload, hence the explicit conversion
    // to the entity handle. Linking comes before the pushes because it takes the top of myKinds as
    // the parent; after them the assembly would be taken for its own parent.
    ConnectToModel (opencascade::handle<ParaBase_Entity> (anAssembly));
    myAssemblies.push_back (anAssembly.get());
    myKinds.push_back (true);
}

void ParaModelXDEWG_SceneGraphConverter::VisitEnter (const ModelData_Instance&, const opencascade::handle<Standard_Transient>& theNode, bool)
{
    const opencascade::handle<INSTANCE> anInstance = opencascade::handle<INSTANCE>::DownCast (theNode);
    // Nothing is pushed for a null instance, and VisitLeave makes the same test so that it does
    // not pop a level belonging to an outer element.
    if (anInstance.IsNull()) {
        return;
    }
    ConnectToModel (anInstance);
    myInstances.push_back (anInstance.get());
    myKinds.push_back (false);
}

void ParaModelXDEWG_SceneGraphConverter::VisitLeave (const ModelData_Assembly&, const opencascade::handle<Standard_Transient>&)
{
    if (!myAssemblies.empty()) {
        myAssemblies.pop_back();
        myKinds.pop_back();
    }
}

void ParaModelXDEWG_SceneGraphConverter::VisitLeave (const ModelData_Instance&        theInstance,
                                                     const opencascade::handle<Standard_Transient>& theNode)
{
    const opencascade::handle<INSTANCE> anInstance = opencascade::handle<INSTANCE>::DownCast (theNode);
    if (anInstance.IsNull()) {
        return;
    }
    // Done on leaving because the colour is spread by walking down from the instance, and what it
    // places is linked to it only between enter and leave.
    AddColorAttributes (theInstance, anInstance);
    if (!myInstances.empty()) {
        myInstances.pop_back();
        myKinds.pop_back();
    }
}

// An instance places one node, so several bodies under an instance are gathered in an assembly. At
// the root no instance needs it: a part of three bodies becomes three roots.
void ParaModelXDEWG_SceneGraphConverter::operator() (const ModelData_Part&, const opencascade::handle<Standard_Transient>& theNode, bool)
{
    if (const opencascade::handle<BODY> aBody = opencascade::handle<BODY>::DownCast (theNode)) {
        ConnectToModel (opencascade::handle<ParaBase_Entity> (aBody));
        return;
    }
    const opencascade::handle<TColStd_HArray1OfTransient> anArray = opencascade::handle<TColStd_HArray1OfTransient>::DownCast (theNode);
    if (anArray.IsNull()) {
        return;
    }
    if (IsAtRoot()) {
        ParaModelXDEWG_SceneGraphConverterLocal::ForEachBody (anArray, [this] (const opencascade::handle<BODY>& theBody) {
            ConnectToModel (opencascade::handle<ParaBase_Entity> (theBody));
        });
        return;
    }
    // The assembly of the part's bodies is made once, and every placement
    // of the part places it: one per placement repeated the part's bodies'
    // instances on every path (a mesh part of 1,380 bodies placed 5,000
    // times: 6.9 million instances, 465 MB).
    opencascade::handle<ASSEMBLY>& anAssembly = myPartAssemblies[anArray.get()];
    // The reference points at the map's own entry, null on first access, so the assignment below
    // is what later placements find. The key is the array's address, which stays valid while the
    // results hold the array.
    if (anAssembly.IsNull()) {
        anAssembly = ParaModelXDEWG_SceneGraphConverterHelper::CreateAssembly();
        ParaModelXDEWG_SceneGraphConverterLocal::ForEachBody (anArray, [this, &anAssembly] (const opencascade::handle<BODY>& theBody) {
            ParaModelXDEWG_SceneGraphConverterHelper::AppendToAssembly (anAssembly, theBody, &myEnds);
        });
    }
    ConnectToModel (opencascade::handle<ParaBase_Entity> (anAssembly));
}

void ParaModelXDEWG_SceneGraphConverter::ConnectToModel (const opencascade::handle<ParaBase_Entity>& theNode)
{
    if (theNode.IsNull()) {
        return;
    }
    if (IsAtRoot()) {
        myRoots.push_back (theNode);
    } else if (!myKinds.back()) {
        ParaModelXDEWG_SceneGraphConverterHelper::LinkInstanceToPart (theNode, myInstances.back(), &myEnds);
    }
}

// An instance is linked when it lies directly in an assembly; at the root it is neither linked nor
// added to the roots.
void ParaModelXDEWG_SceneGraphConverter::ConnectToModel (const opencascade::handle<INSTANCE>& theInstance)
{
    if (!IsAtRoot() && myKinds.back() && !myAssemblies.empty()) {
        ParaModelXDEWG_SceneGraphConverterHelper::LinkInstanceToAssembly (myAssemblies.back(), theInstance, &myEnds);
    }
}

void ParaModelXDEWG_SceneGraphConverter::AddNameAttribute (const ModelData_BaseObject&                 theElement,
                                                           const opencascade::handle<ParaBase_Entity>& theNode) const
{
    const Base_UTF16String aName = theElement.Name();
    if (!aName.IsEmpty()) {
        ParaBase_AttributeHelper::CreateNameAttribute (aName.ToExtendedString(), theNode, myShared.myNameDef);
    }
}

void ParaModelXDEWG_SceneGraphConverter::AddColorAttributes (const ModelData_SceneGraphElement&          theElement,
                                                             const opencascade::handle<ParaBase_Entity>& theNode) const
{
    const ModelData_Appearance anAppearance = theElement.Appearance();
    ModelData_Color            aColor;
    // The null test has to come first, as ToColor is called on the appearance; when no colour can
    // be had, the node is left as it is.
    if (anAppearance.IsNull() || !anAppearance.ToColor (aColor)) {
        return;
    }
    ParaModelXDEWG_SceneGraphConverterLocal::ColorAssigner anAssigner (aColor, myShared);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theNode), anAssigner);
}

} // namespace internal
} // namespace velto
