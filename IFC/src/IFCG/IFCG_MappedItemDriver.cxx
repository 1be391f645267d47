// The mapped item driver: the items of a representation map, converted once
// per generator and placed by the mapping as a location.

#include <IFCG_Driver.hxx>

#include <IFCGGeom_Helper.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFCSchema_IfcMappedItem.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcRepresentationItem.hxx>
#include <IFCSchema_IfcRepresentationMap.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <gp_GTrsf.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Standard_Failure.hxx>
#include <BRep_Builder.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>

#include <cmath>
#include <vector>

namespace velto {
namespace internal {

namespace IFCG_MappedItemDriverLocal {

//! Whether theShape scaled by theScaling stays a body of the model: within
//! the bound of positions, and no thinner along any of its axes than the
//! tolerance where it was not. A scale of 1e300 made a body of infinite
//! volume, one of 1e-300 a body of none, each read without a word.
bool IsPlausiblyScaled (const TopoDS_Shape& theShape, const gp_GTrsf& theScaling)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox, false);
    if (aBox.IsVoid() || aBox.IsOpen()) {
        return false;
    }
    double aMin[3], aMax[3];
    aBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int aCorner = 0; aCorner < 8; ++aCorner) {
        gp_XYZ aPoint ((aCorner & 1) ? aMax[0] : aMin[0], (aCorner & 2) ? aMax[1] : aMin[1], (aCorner & 4) ? aMax[2] : aMin[2]);
        theScaling.Transforms (aPoint);
        for (int i = 1; i <= 3; ++i) {
            if (!(std::abs (aPoint.Coord (i)) <= IFCGGeom_Helper::THE_MAX_POSITION)) {
                return false;
            }
        }
    }
    // The columns are the images of the item's axes: their lengths the
    // scales along them.
    const double aSize = gp_XYZ (aMax[0] - aMin[0], aMax[1] - aMin[1], aMax[2] - aMin[2]).Modulus();
    for (int c = 1; c <= 3; ++c) {
        const double aStretch = gp_XYZ (theScaling.Value (1, c), theScaling.Value (2, c), theScaling.Value (3, c)).Modulus();
        if (aSize > Precision::Confusion() && aStretch * aSize < Precision::Confusion()) {
            return false;
        }
    }
    return true;
}

} // namespace IFCG_MappedItemDriverLocal

template <>
void IFCG_Driver<IFCSchema_IfcMappedItem>::Paste (const boost::intrusive_ptr<IFCSchema_IfcMappedItem>& theEntity,
                                                  opencascade::handle<Standard_Transient>&           theResult,
                                                  Base_GDriverContext&                               theContext)
{
    Base_GeneratorV2& aGenerator = *theContext.Generator();
    const IFCSchema_IfcRepresentation* aRepresentation =
        theEntity->MappingSource ? theEntity->MappingSource->MappedRepresentation.get() : nullptr;
    std::vector<TopoDS_Shape> aShapes;
    if (aRepresentation) {
        for (size_t i = 0; i < aRepresentation->Items.size(); ++i) {
            // The items are converted free of whatever context reached this item.
            Base_GDriverContext                     aPlain (&aGenerator);
            opencascade::handle<Standard_Transient> anItem;
            boost::intrusive_ptr<Base_Binder>       aBinder;
            const boost::intrusive_ptr<IFCSchema_IfcRepresentationItem>& aSource = aRepresentation->Items[i];
            const TopoDS_HShape* aShape = nullptr;
            if (aSource && aGenerator.Impl().Paste (boost::intrusive_ptr<Base_HandledObject> (aSource.get()), anItem, aBinder, aPlain, true)) {
                aShape = dynamic_cast<const TopoDS_HShape*> (anItem.get());
            }
            if (!aShape || aShape->Shape().IsNull()) {
                aGenerator.AddFail (theEntity, "Failed to convert an item of mapped representation");
                continue;
            }
            aShapes.push_back (aShape->Shape());
        }
    }
    if (aShapes.empty()) {
        aGenerator.AddFail (theEntity, "Failed to convert a mapped item");
        return;
    }
    TopoDS_Shape aShape;
    if (aShapes.size() == 1) {
        aShape = aShapes.front();
    } else {
        BRep_Builder    aBuilder;
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        for (const TopoDS_Shape& anItem : aShapes) {
            aBuilder.Add (aCompound, anItem);
        }
        aShape = aCompound;
    }
    const IFCGGeom_Reporter aReporter (&aGenerator, theEntity.get());
    if (IFCGGeom_Helper::IsNonUniform (*theEntity)) {
        // Scaled along its axes unlike the others: the geometry is made anew
        // (of B-spline faces), since no location can carry such a scaling.
        gp_GTrsf aGTrsf;
        TopoDS_Shape aScaled;
        if (IFCGGeom_Helper::ConvertMappedItemScaling (*theEntity, aGenerator.UnitCoef(), aGTrsf, aReporter)
            && IFCG_MappedItemDriverLocal::IsPlausiblyScaled (aShape, aGTrsf)) {
            try {
                BRepBuilderAPI_GTransform aTransform (aShape, aGTrsf, true);
                if (aTransform.IsDone()) {
                    aScaled = aTransform.Shape();
                }
            } catch (const Standard_Failure&) {
                aScaled.Nullify();
            }
        }
        if (aScaled.IsNull()) {
            aGenerator.AddFail (theEntity, "Failed to place a mapped item: the scales of its transformation operator cannot be applied");
            return;
        }
        theResult = new TopoDS_HShape (aScaled);
        return;
    }
    const gp_Trsf aTrsf = IFCGGeom_Helper::ConvertMappedItemTransformation (*theEntity, aGenerator.UnitCoef(), aReporter);
    if (std::abs (aTrsf.ScaleFactor() - 1.0) <= 1e-12 && !aTrsf.IsNegative()) {
        aShape = aShape.Moved (TopLoc_Location (aTrsf));
    } else {
        // A location may not scale or mirror: such a mapping gets its own geometry.
        aShape = BRepBuilderAPI_Transform (aShape, aTrsf, true).Shape();
    }
    theResult = new TopoDS_HShape (aShape);
}

} // namespace internal
} // namespace velto
