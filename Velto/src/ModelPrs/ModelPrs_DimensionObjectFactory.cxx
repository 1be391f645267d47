/*
 * Turns picked shapes and a measurement mode into a dimension object together with the measured
 * value. The public Create checks the count against the mode and unwraps the shapes, then the
 * implementation's Create picks a builder by mode number. The builders ask
 * ModelAlgo_MeasurementHelper for the value and for the points or circles, and make a kernel
 * dimension from them. A failure at any of these steps comes back as a null object, so callers
 * test the result and not the value.
 */
#include <ModelPrs_DimensionObjectFactory.hxx>

#include <ModelPrs_DimensionObjectFactoryImpl.hxx>
#include <ModelPrs_HaloDimension.hxx>
#include <ModelPrs_View3dDimensionObjectImpl.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Vertex.hxx>

#include <Geom_Circle.hxx>
#include <PrsDim_AngleDimension.hxx>
#include <PrsDim_DiameterDimension.hxx>
#include <PrsDim_LengthDimension.hxx>
#include <PrsDim_RadiusDimension.hxx>
#include <TopoDS.hxx>
#include <gce_MakePln.hxx>
#include <gp.hxx>

#include <cmath>

namespace velto {

namespace internal {

namespace {

// theCircle must hold a geometry. The circle is returned by value, so the result does not depend
// on the handle's lifetime.
gp_Circ ModelPrs_DimensionObjectFactory_Circle (const ModelData_Circle& theCircle)
{
    const Handle(Geom_Circle)& aGeom = theCircle;
    return aGeom->Circ();
}

// Both circles of a pair are read later, whichever of them the helper filled in, so the pair
// starts with real geometry in place of null handles. The unit radius is never shown as a
// measurement: the values come from the radius pair.
ModelAlgo_MeasurementHelper::CirclePair ModelPrs_DimensionObjectFactory_NoCircles()
{
    const Handle(Geom_Circle) aUnit = new Geom_Circle (gp::XOY(), 1.0);
    return ModelAlgo_MeasurementHelper::CirclePair (ModelData_Circle (aUnit), ModelData_Circle (aUnit));
}

ModelPrs_View3dDimensionObject ModelPrs_DimensionObjectFactory_Distance (const TopoDS_Shape& theFirst,
                                                                         const TopoDS_Shape& theSecond,
                                                                         double& theValue)
{
    ModelAlgo_MeasurementHelper::PointPair aPoints;
    if (!ModelAlgo_MeasurementHelper::Distance (ModelData_ShapeFactory::Create (theFirst),
                                                ModelData_ShapeFactory::Create (theSecond), theValue, aPoints)) {
        return ModelPrs_View3dDimensionObject();
    }
    const gp_Pnt aP1 = aPoints.first;
    const gp_Pnt aP2 = aPoints.second;
    // The limit is on the squared distance, so it stands for 1e-6 in length. Points closer than
    // that give no direction for a dimension line.
    if (aP1.SquareDistance (aP2) <= 1e-12) {
        return ModelPrs_View3dDimensionObject();
    }
    // A third point that puts the dimension in a vertical plane, or beside a
    // vertical segment.
    const double aEps = 1e-6;
    // The third point must lie off the line through the first two. From (0, 0, 0) to (10, 0, 0) it
    // is (10, 0, 1); for the vertical pair (0, 0, 0) and (0, 0, 5) it is (0, 1, 5); for the
    // slanted pair (0, 0, 0) and (3, 0, 4) it is (3, 0, 0).
    const double aDx = aP1.X() - aP2.X(), aDy = aP1.Y() - aP2.Y(), aDz = aP1.Z() - aP2.Z();
    gp_Pnt aP3 = aP2;
    const bool isVertical = std::abs (aDx) < aEps && std::abs (aDy) < aEps;
    if (std::abs (aDz) < aEps && !isVertical) {
        aP3.SetZ (aP2.Z() + 1.0);
    } else if (isVertical) {
        aP3.SetY (aP1.Y() + 1.0);
    } else {
        aP3.SetZ (aP1.Z());
    }
    gce_MakePln aPlane (aP1, aP2, aP3);
    // The plane cannot be made when the three points are collinear or coincide within the kernel's
    // tolerance.
    if (!aPlane.IsDone()) {
        return ModelPrs_View3dDimensionObject();
    }
    return ModelPrs_View3dDimensionObject (new ModelPrs_HaloDimension<PrsDim_LengthDimension> (aP1, aP2, aPlane.Value()));
}

ModelPrs_View3dDimensionObject ModelPrs_DimensionObjectFactory_Radius (const TopoDS_Shape& theShape, bool theDiameter,
                                                                       double& theValue, double& theSecond)
{
    // Zero means no radius: the face branch below skips a radius that is still zero.
    ModelAlgo_MeasurementHelper::RadiusPair aRadii (0.0, 0.0);
    ModelAlgo_MeasurementHelper::CirclePair aCircles = ModelPrs_DimensionObjectFactory_NoCircles();
    ModelAlgo_MeasurementHelper::PointPair aPoints;
    const ModelData_Shape aShape = ModelData_ShapeFactory::Create (theShape);
    const bool isOk = theDiameter ? ModelAlgo_MeasurementHelper::Diameter (aShape, aRadii, aCircles, aPoints)
                                  : ModelAlgo_MeasurementHelper::Radius (aShape, aRadii, aCircles, aPoints);
    if (!isOk) {
        return ModelPrs_View3dDimensionObject();
    }
    theValue = aRadii.first;
    theSecond = aRadii.second;
    const gp_Circ aC1 = ModelPrs_DimensionObjectFactory_Circle (aCircles.first);
    const gp_Circ aC2 = ModelPrs_DimensionObjectFactory_Circle (aCircles.second);
    // A shape that is not a face, such as a circular edge, is dimensioned by the first circle
    // alone. A face may have two different radii and then gets two dimensions in one object.
    if (theShape.ShapeType() != TopAbs_FACE) {
        Handle(PrsDim_Dimension) aDimension;
        if (theDiameter) {
            aDimension = new ModelPrs_HaloDimension<PrsDim_DiameterDimension> (aC1);
        } else {
            aDimension = new ModelPrs_HaloDimension<PrsDim_RadiusDimension> (aC1, aPoints.first);
        }
        return ModelPrs_View3dDimensionObject (aDimension);
    }
    Handle(PrsDim_Dimension) aFirst, aSecond;
    if (aRadii.first > 0.0) {
        aFirst = theDiameter ? Handle(PrsDim_Dimension) (new ModelPrs_HaloDimension<PrsDim_DiameterDimension> (aC1))
                             : Handle(PrsDim_Dimension) (new ModelPrs_HaloDimension<PrsDim_RadiusDimension> (aC1));
    }
    // Radii 5 and 5 give one dimension, radii 5 and 3 give two. The comparison is exact, so radii
    // that differ by rounding are shown separately.
    if (aRadii.second > 0.0 && aRadii.second != aRadii.first) {
        aSecond = theDiameter ? Handle(PrsDim_Dimension) (new ModelPrs_HaloDimension<PrsDim_DiameterDimension> (aC2))
                              : Handle(PrsDim_Dimension) (new ModelPrs_HaloDimension<PrsDim_RadiusDimension> (aC2, aPoints.second));
    }
    if (aFirst.IsNull() && aSecond.IsNull()) {
        return ModelPrs_View3dDimensionObject();
    }
    return ModelPrs_View3dDimensionObject (new ModelPrs_View3dDimensionObjectImpl (aFirst, aSecond));
}

// Looks at the first theCount shapes and ignores further ones. The null test has to come before
// ShapeType, which cannot be asked of a null shape.
bool ModelPrs_DimensionObjectFactory_AllOfKind (const std::vector<TopoDS_Shape>& theShapes, size_t theCount,
                                                TopAbs_ShapeEnum theKind)
{
    if (theShapes.size() < theCount) {
        return false;
    }
    for (size_t i = 0; i < theCount; ++i) {
        if (theShapes[i].IsNull() || theShapes[i].ShapeType() != theKind) {
            return false;
        }
    }
    return true;
}

} // namespace

ModelPrs_View3dDimensionObject ModelPrs_DimensionObjectFactoryImpl::Create (const std::vector<TopoDS_Shape>& theShapes,
                                                                            int theMode, double& theValue, double& theSecond)
{
    // Set before anything can fail, so -1 tells the caller that there is no second value. A
    // successful radius or diameter measurement overwrites it.
    theSecond = -1.0;
    ModelPrs_View3dDimensionObject aResult;
    // Unlike ModelPrs_DimensionObjectFactory_AllOfKind this accepts shapes of any kind, leaving it
    // to the measurement helper to refuse those it cannot measure.
    const auto aNonNull = [&] (size_t theCount) {
        if (theShapes.size() < theCount) {
            return false;
        }
        for (size_t i = 0; i < theCount; ++i) {
            if (theShapes[i].IsNull()) {
                return false;
            }
        }
        return true;
    };
    // The case numbers are the values of ModelPrs_DimensionObjectFactory::MeasurementMode, which
    // the public Create casts to int. The two must be changed together.
    switch (theMode) {
        case 2:
            if (aNonNull (2)) {
                aResult = ModelPrs_DimensionObjectFactory_Distance (theShapes[0], theShapes[1], theValue);
            }
            break;
        case 3:
        case 4:
            if (aNonNull (1)) {
                aResult = ModelPrs_DimensionObjectFactory_Radius (theShapes[0], theMode == 4, theValue, theSecond);
            }
            break;
        case 5:
            // Faces only: another kind read as a face is no face.
            if (ModelPrs_DimensionObjectFactory_AllOfKind (theShapes, 2, TopAbs_FACE)) {
                const ModelData_Shape aFirst = ModelData_ShapeFactory::Create (theShapes[0]);
                const ModelData_Shape aSecond = ModelData_ShapeFactory::Create (theShapes[1]);
                // The helper supplies theValue, while the dimension is built from the original
                // faces. The object is made only when the helper succeeded, so a drawn angle comes
                // with a value.
                if (ModelAlgo_MeasurementHelper::Angle (ModelData_Face::Cast (aFirst), ModelData_Face::Cast (aSecond), theValue)) {
                    aResult = ModelPrs_View3dDimensionObject (
                        new PrsDim_AngleDimension (TopoDS::Face (theShapes[0]), TopoDS::Face (theShapes[1])));
                }
            }
            break;
        case 6:
            // The order matters: the three vertices go to the helper and to the dimension in the
            // order in which they were picked.
            if (ModelPrs_DimensionObjectFactory_AllOfKind (theShapes, 3, TopAbs_VERTEX)) {
                const ModelData_Shape aV0 = ModelData_ShapeFactory::Create (theShapes[0]);
                const ModelData_Shape aV1 = ModelData_ShapeFactory::Create (theShapes[1]);
                const ModelData_Shape aV2 = ModelData_ShapeFactory::Create (theShapes[2]);
                if (ModelAlgo_MeasurementHelper::Angle (ModelData_Vertex::Cast (aV0), ModelData_Vertex::Cast (aV1),
                                                        ModelData_Vertex::Cast (aV2), theValue)) {
                    aResult = ModelPrs_View3dDimensionObject (new PrsDim_AngleDimension (
                        TopoDS::Vertex (theShapes[0]), TopoDS::Vertex (theShapes[1]), TopoDS::Vertex (theShapes[2])));
                }
            }
            break;
        default:
            break;
    }
    // A wrapper around no kernel object would look valid to a caller, so it is turned into a plain
    // null object.
    if (aResult.Impl() && aResult.Impl()->Object().IsNull()) {
        aResult.Nullify();
    }
    return aResult;
}

ModelPrs_View3dDimensionObject ModelPrs_DimensionObjectFactoryImpl::Create (const std::vector<TopoDS_Shape>& theShapes,
                                                                            int theMode, double& theValue)
{
    // For callers that need one value; a second radius is still drawn but its number is dropped
    // here.
    double aSecond = -1.0;
    return Create (theShapes, theMode, theValue, aSecond);
}

} // namespace internal

ModelPrs_View3dDimensionObject ModelPrs_DimensionObjectFactory::Create (const ModelData_Shape* theShapes, size_t theCount,
                                                                        MeasurementMode theMode, double& theValue)
{
    const int aMode = static_cast<int> (theMode);
    // Zero marks a mode that is refused outright, which covers CoordinatesOfPoint and any number
    // outside the enumeration.
    size_t aWanted = 0;
    switch (aMode) {
        case 1: case 3: case 4: aWanted = 1; break;
        case 2: case 5:         aWanted = 2; break;
        case 6:                 aWanted = 3; break;
        default:                aWanted = 0; break;
    }
    // The count must match exactly: three shapes for a distance are refused, not cut down to two.
    if (theShapes == nullptr || theCount < 1 || theCount > 3 || aWanted == 0 || theCount != aWanted) {
        return ModelPrs_View3dDimensionObject();
    }
    std::vector<TopoDS_Shape> aShapes;
    for (size_t i = 0; i < theCount; ++i) {
        // A null entry keeps its place as a null TopoDS_Shape, so the indices still match the
        // picks and the checks in the implementation can refuse it.
        aShapes.push_back (theShapes[i].IsNull() ? TopoDS_Shape() : static_cast<const TopoDS_Shape&> (theShapes[i]));
    }
    return internal::ModelPrs_DimensionObjectFactoryImpl::Create (aShapes, aMode, theValue);
}

} // namespace velto
