/*
 * Turns shapes into measurements by running the measurement helper and storing its result together
 * with the measured shapes. Distances and angles are computed afresh on every call and use no
 * factory state. The four radius and diameter requests go through CreateRadius, where one helper
 * run yields both the minor and the major value: the wanted one is returned and the other is kept
 * for the next request. The cache has a single slot, so each successful run replaces what was
 * there. A null input or a failed helper gives a null measurement.
 */
#include <ModelPrs_MeasurementFactory.hxx>

#include <ModelPrs_MeasurementFactoryImpl.hxx>

#include <ModelAlgo_MeasurementHelper.hxx>
#include <ModelData_Face.hxx>
#include <ModelData_Vertex.hxx>

#include <Geom_Circle.hxx>
#include <gp.hxx>

namespace velto {

namespace internal {

namespace {

// The helper writes its outputs only on success; these are placeholders.
ModelAlgo_MeasurementHelper::CirclePair ModelPrs_MeasurementFactory_NoCircles()
{
    // The size of this circle never reaches a measurement, because CreateRadius returns before
    // reading the pair when the helper fails.
    const Handle(Geom_Circle) aUnit = new Geom_Circle (gp::XOY(), 1.0);
    return ModelAlgo_MeasurementHelper::CirclePair (ModelData_Circle (aUnit), ModelData_Circle (aUnit));
}

} // namespace

ModelPrs_Measurement ModelPrs_MeasurementFactoryImpl::CreateRadius (const ModelData_Shape& theShape,
                                                                    ModelPrs_MeasurementType theType, bool theMajor)
{
    // A hit needs the same shape, the same type and the same side. After a minor radius request
    // the slot holds the major radius, so a major radius request hits, while a major diameter or a
    // repeated minor radius runs the helper again. A hit hands out the cached object itself, so
    // units and sizes set on it earlier are still in place.
    if (myCached && myCachedIsMajor == theMajor && myCached->myType == theType
        && !myCached->myShapes.empty() && myCached->myShapes.front().IsEqual (theShape)) {
        return ModelPrs_Measurement (myCached.get());
    }
    if (theShape.IsNull()) {
        return ModelPrs_Measurement();
    }

    ModelAlgo_MeasurementHelper::RadiusPair aRadii (0.0, 0.0);
    ModelAlgo_MeasurementHelper::CirclePair aCircles = ModelPrs_MeasurementFactory_NoCircles();
    ModelAlgo_MeasurementHelper::PointPair aPoints;
    ++myHelperRuns;
    const bool isOk = theType == ModelPrs_MT_Diameter
                          ? ModelAlgo_MeasurementHelper::Diameter (theShape, aRadii, aCircles, aPoints)
                          : ModelAlgo_MeasurementHelper::Radius (theShape, aRadii, aCircles, aPoints);
    // A failed run leaves the cache as it was.
    if (!isOk) {
        return ModelPrs_Measurement();
    }

    // The first of each pair is the minor value and the second the major one. For radii (3, 5), a
    // minor request returns 3 and caches 5.
    const double aWanted = theMajor ? aRadii.second : aRadii.first;
    const double anOther = theMajor ? aRadii.first : aRadii.second;
    boost::intrusive_ptr<ModelPrs_RadiusMeasurementImpl> aResult (new ModelPrs_RadiusMeasurementImpl (
        theType, aWanted, theMajor ? aCircles.second : aCircles.first, theMajor ? aPoints.second : aPoints.first));
    aResult->myShapes.push_back (theShape);
    // With equal values, as for radii (4, 4), the returned object also becomes the cached one, so
    // the request for the other side gives the same measurement.
    if (std::abs (anOther - aWanted) <= 1e-7) {
        myCached = aResult;
    } else {
        myCached = new ModelPrs_RadiusMeasurementImpl (theType, anOther, theMajor ? aCircles.first : aCircles.second,
                                                       theMajor ? aPoints.first : aPoints.second);
        myCached->myShapes.push_back (theShape);
    }
    // The slot now holds the side that was not asked for, so the flag has to be the opposite of
    // the request.
    myCachedIsMajor = !theMajor;
    // The reference count lives in the object, so the raw pointer can be given a second owner
    // while aResult still holds it.
    return ModelPrs_Measurement (aResult.get());
}

} // namespace internal

ModelPrs_MeasurementFactory::ModelPrs_MeasurementFactory()
    : Base_PublicObject (new internal::ModelPrs_MeasurementFactoryImpl())
{}

internal::ModelPrs_MeasurementFactoryImpl* ModelPrs_MeasurementFactory::Impl() const
{
    return static_cast<internal::ModelPrs_MeasurementFactoryImpl*> (Base_PublicObject::Impl());
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateDistance (const ModelData_Shape& theFirst,
                                                                  const ModelData_Shape& theSecond)
{
    if (theFirst.IsNull() || theSecond.IsNull()) {
        return ModelPrs_Measurement();
    }
    double aDistance = 0.0;
    internal::ModelAlgo_MeasurementHelper::PointPair aPoints;
    if (!internal::ModelAlgo_MeasurementHelper::Distance (theFirst, theSecond, aDistance, aPoints)) {
        return ModelPrs_Measurement();
    }
    const gp_Pnt& aP1 = aPoints.first;
    const gp_Pnt& aP2 = aPoints.second;
    // The limit applies to the square, so it means a distance of 1e-6. Points 1e-7 apart give
    // 1e-14 and no measurement; points 1e-5 apart give 1e-10 and pass. A dimension needs two
    // distinct points to span.
    if (aP1.SquareDistance (aP2) <= 1e-12) {
        return ModelPrs_Measurement();
    }
    internal::ModelPrs_DistanceMeasurementImpl* anImpl =
        new internal::ModelPrs_DistanceMeasurementImpl (aDistance, aPoints.first, aPoints.second);
    anImpl->myShapes.push_back (theFirst);
    anImpl->myShapes.push_back (theSecond);
    return ModelPrs_Measurement (anImpl);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateAngle (const ModelData_Face& theFirst,
                                                               const ModelData_Face& theSecond)
{
    double anAngle = 0.0;
    // The null tests stand before the helper call, so short-circuiting keeps null faces from
    // reaching it.
    if (theFirst.IsNull() || theSecond.IsNull()
        || !internal::ModelAlgo_MeasurementHelper::Angle (theFirst, theSecond, anAngle)) {
        return ModelPrs_Measurement();
    }
    internal::ModelPrs_MeasurementImpl* anImpl = new internal::ModelPrs_AngleBetweenPlanesMeasurementImpl (anAngle);
    anImpl->myShapes.push_back (theFirst);
    anImpl->myShapes.push_back (theSecond);
    return ModelPrs_Measurement (anImpl);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateAngle (const ModelData_Vertex& theFirst,
                                                               const ModelData_Vertex& theSecond,
                                                               const ModelData_Vertex& theThird)
{
    double anAngle = 0.0;
    if (theFirst.IsNull() || theSecond.IsNull() || theThird.IsNull()
        || !internal::ModelAlgo_MeasurementHelper::Angle (theFirst, theSecond, theThird, anAngle)) {
        return ModelPrs_Measurement();
    }
    internal::ModelPrs_MeasurementImpl* anImpl = new internal::ModelPrs_AngleBetweenVertexesMeasurementImpl (anAngle);
    // The shapes are stored in argument order, which puts the vertex of the angle in the middle.
    // Equality of measurements depends on this order.
    anImpl->myShapes.push_back (theFirst);
    anImpl->myShapes.push_back (theSecond);
    anImpl->myShapes.push_back (theThird);
    return ModelPrs_Measurement (anImpl);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateMinorRadius (const ModelData_Shape& theShape)
{
    // The null test is on the factory itself, since the cache lives in its implementation;
    // CreateRadius deals with a null shape.
    return IsNull() ? ModelPrs_Measurement() : Impl()->CreateRadius (theShape, ModelPrs_MT_Radius, false);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateMajorRadius (const ModelData_Shape& theShape)
{
    return IsNull() ? ModelPrs_Measurement() : Impl()->CreateRadius (theShape, ModelPrs_MT_Radius, true);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateMinorDiameter (const ModelData_Shape& theShape)
{
    return IsNull() ? ModelPrs_Measurement() : Impl()->CreateRadius (theShape, ModelPrs_MT_Diameter, false);
}

ModelPrs_Measurement ModelPrs_MeasurementFactory::CreateMajorDiameter (const ModelData_Shape& theShape)
{
    return IsNull() ? ModelPrs_Measurement() : Impl()->CreateRadius (theShape, ModelPrs_MT_Diameter, true);
}

} // namespace velto
