/*
 * Converts the bodies of a B-rep representation to IFC items one by one, sorts the items by entity
 * type and wraps each group that is not empty in a shape representation of its own. Items of
 * different bodies share a group when their kind is the same, and keep the order of the bodies
 * within it. A null representation, or one without bodies, gives an empty result.
 */
#include <IFCModelWG_BRepRepresentationConverter.hxx>

#include <Base_ProgressScope.hxx>
#include <IFC4Schema_IfcAdvancedBrep.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcGeometricSet.hxx>
#include <IFC4Schema_IfcRepresentationContext.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFC4Schema_IfcShellBasedSurfaceModel.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCWGTopo_BodyConverter.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>

#include <array>

namespace velto {
namespace internal {

std::vector<boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation>>
IFCModelWG_BRepRepresentationConverter::operator() (const ModelData_BRepRepresentation& theRep) const
{
    typedef IFCWGTopo_BodyConverter::ItemPtr ItemPtr;
    std::vector<boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation>> aResult;
    if (theRep.IsNull()) {
        return aResult;
    }
    const ModelData_BodyList& aBodies = theRep.Get();
    if (aBodies.Size() == 0) {
        return aResult;
    }
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aBodies.Size()));
    std::vector<IFCWGTopo_BodyConverter::ItemList> aKept;
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        // Opened before the null test, so a null body has its unit of the range too and the units
        // match the number of bodies.
        Base_ProgressScope    aBodyScope (aScope, 1.f);
        const ModelData_Body& aBody = aBodies.Element (i);
        if (aBody.IsNull()) {
            continue;
        }
        IFCWGTopo_BodyConverter aConverter (myStatus, aBody, theRep, myContext);
        aConverter.Convert();
        aKept.push_back (aConverter.Items());
    }

    // The position in this table is the kind number worked out below; the two must be changed
    // together.
    static const char* const THE_TYPES[4] = { "AdvancedBrep", "SurfaceModel", "GeometricSet", "PointCloud" };
    std::array<std::vector<ItemPtr>, 4> aKinds;
    for (const IFCWGTopo_BodyConverter::ItemList& anItems : aKept) {
        for (const ItemPtr& anItem : anItems) {
            const IFC4Schema_IfcRepresentationItem* anEntity = anItem.get();
            // Whatever is none of the first three types falls into kind 3. Bodies giving a solid,
            // a sheet and a solid put two items in kind 0 and one in kind 1, so two
            // representations come out.
            const size_t aKind = dynamic_cast<const IFC4Schema_IfcAdvancedBrep*> (anEntity)           ? 0
                               : dynamic_cast<const IFC4Schema_IfcShellBasedSurfaceModel*> (anEntity) ? 1
                               : dynamic_cast<const IFC4Schema_IfcGeometricSet*> (anEntity)           ? 2
                                                                                                     : 3;
            aKinds[aKind].push_back (anItem);
        }
    }
    for (size_t k = 0; k < aKinds.size(); ++k) {
        if (aKinds[k].empty()) {
            continue;
        }
        boost::intrusive_ptr<IFC4Schema_IfcShapeRepresentation> aShape = make_intrusive<IFC4Schema_IfcShapeRepresentation>();
        // The context is shared, not copied: all the representations made here point to the same
        // entity.
        aShape->ContextOfItems = myContext->RepresentationContext;
        aShape->RepresentationIdentifier = IFC4Schema_String ("Body");
        aShape->RepresentationType = IFC4Schema_String (THE_TYPES[k]);
        aShape->Items.assign (aKinds[k].begin(), aKinds[k].end());
        aResult.push_back (aShape);
    }
    return aResult;
}

} // namespace internal
} // namespace velto
