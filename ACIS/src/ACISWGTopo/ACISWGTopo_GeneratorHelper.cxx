/*
 * Sets up generators that turn kernel shapes and geometry into ACIS entities. Four function-local
 * statics hold the driver and binder factory tables, one pair keyed for shapes and one for
 * transient geometry objects. The Bind templates fill the driver tables with one object per driver
 * class, and CreateGenerator hands all four tables to each new generator. Since generators share
 * the tables, what belongs to a single body travels in the context instead.
 */
#include <ACISWGTopo_GeneratorHelper.hxx>

#include <ACISWGGeom_BSplineCurveDriver.hxx>
#include <ACISWGGeom_BSplineSurfaceDriver.hxx>
#include <ACISWGGeom_CircleDriver.hxx>
#include <ACISWGGeom_Curve2dDriver.hxx>
#include <ACISWGGeom_ConicalSurfaceDriver.hxx>
#include <ACISWGGeom_CylindricalSurfaceDriver.hxx>
#include <ACISWGGeom_EllipseDriver.hxx>
#include <ACISWGGeom_LineDriver.hxx>
#include <ACISWGGeom_OffsetSurfaceDriver.hxx>
#include <ACISWGGeom_PlaneDriver.hxx>
#include <ACISWGGeom_SphericalSurfaceDriver.hxx>
#include <ACISWGGeom_SurfaceOfLinearExtrusionDriver.hxx>
#include <ACISWGGeom_SurfaceOfRevolutionDriver.hxx>
#include <ACISWGGeom_ToroidalSurfaceDriver.hxx>
#include <ACISWGTopo_EdgeDriver.hxx>
#include <ACISWGTopo_FaceDriver.hxx>
#include <ACISWGTopo_GeneratorContext.hxx>
#include <ACISWGTopo_ShellDriver.hxx>
#include <ACISWGTopo_SharedGeneratorContext.hxx>
#include <ACISWGTopo_SolidDriver.hxx>
#include <ACISWGTopo_VertexDriver.hxx>
#include <ACISWGTopo_WireDriver.hxx>


namespace velto {
namespace internal {

namespace ACISWGTopo_GeneratorHelperLocal {

// D needs a default constructor, a static GetSourceType and DriverType as a base. The table finds
// the driver by that source type alone, so a driver class has no effect on the writer's shapes
// until it is bound.
template <typename D>
void BindShape (ACISWGTopo_GeneratorHelper::ShapeTraits::DriverMapType& theTable)
{
    const boost::shared_ptr<ACISWGTopo_GeneratorHelper::ShapeTraits::DriverType> aDriver (new D());
    theTable.Bind (D::GetSourceType(), aDriver);
}

template <typename D>
void BindTransient (ACISWGTopo_GeneratorHelper::TransientTraits::DriverMapType& theTable)
{
    // The pointer is made from a D*, so it deletes the driver as a D even though the table holds
    // it by its base type.
    const boost::shared_ptr<ACISWGTopo_GeneratorHelper::TransientTraits::DriverType> aDriver (new D());
    theTable.Bind (D::GetSourceType(), aDriver);
}

} // namespace ACISWGTopo_GeneratorHelperLocal

const boost::shared_ptr<ACISWGTopo_GeneratorHelper::ShapeTraits::DriverMapType>& ACISWGTopo_GeneratorHelper::ShapeDriverTable()
{
    namespace L = ACISWGTopo_GeneratorHelperLocal;
    // The lambda runs once, on the first call. Threads that call at the same time wait for it, so
    // none sees a half-filled table, and if a driver's constructor throws, the next call starts
    // again with a new map.
    static const boost::shared_ptr<ShapeTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::DriverMapType> aTable (new ShapeTraits::DriverMapType());
        L::BindShape<ACISWGTopo_VertexDriver> (*aTable);
        L::BindShape<ACISWGTopo_EdgeDriver> (*aTable);
        L::BindShape<ACISWGTopo_WireDriver> (*aTable);
        L::BindShape<ACISWGTopo_FaceDriver> (*aTable);
        L::BindShape<ACISWGTopo_ShellDriver> (*aTable);
        L::BindShape<ACISWGTopo_SolidDriver> (*aTable);
        return aTable;
    }();
    // The pointer is const but the map behind it is not: a Bind made through it would change the
    // table for every other user in the process.
    return THE_TABLE;
}

const boost::shared_ptr<ACISWGTopo_GeneratorHelper::TransientTraits::DriverMapType>& ACISWGTopo_GeneratorHelper::TransientDriverTable()
{
    namespace L = ACISWGTopo_GeneratorHelperLocal;
    // Curves, surfaces and parameter-space curves share this one table, told apart by their source
    // types. A new kind of geometry needs its own line here as well as its driver class.
    static const boost::shared_ptr<TransientTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::DriverMapType> aTable (new TransientTraits::DriverMapType());
        L::BindTransient<ACISWGGeom_LineDriver> (*aTable);
        L::BindTransient<ACISWGGeom_CircleDriver> (*aTable);
        L::BindTransient<ACISWGGeom_EllipseDriver> (*aTable);
        L::BindTransient<ACISWGGeom_BSplineCurveDriver> (*aTable);
        L::BindTransient<ACISWGGeom_PlaneDriver> (*aTable);
        L::BindTransient<ACISWGGeom_SphericalSurfaceDriver> (*aTable);
        L::BindTransient<ACISWGGeom_ConicalSurfaceDriver> (*aTable);
        L::BindTransient<ACISWGGeom_CylindricalSurfaceDriver> (*aTable);
        L::BindTransient<ACISWGGeom_ToroidalSurfaceDriver> (*aTable);
        L::BindTransient<ACISWGGeom_BSplineSurfaceDriver> (*aTable);
        L::BindTransient<ACISWGGeom_SurfaceOfLinearExtrusionDriver> (*aTable);
        L::BindTransient<ACISWGGeom_SurfaceOfRevolutionDriver> (*aTable);
        L::BindTransient<ACISWGGeom_OffsetSurfaceDriver> (*aTable);
        L::BindTransient<ACISWGGeom_Curve2dDriver> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<ACISWGTopo_GeneratorHelper::ShapeTraits::BinderFactoryMapType>& ACISWGTopo_GeneratorHelper::ShapeBinderFactoryTable()
{
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::BinderFactoryMapType> aTable (new ShapeTraits::BinderFactoryMapType());
        // The writer adds no binder factories of its own, for shapes or for geometry: both tables
        // hold just the defaults of their traits.
        ShapeTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<ACISWGTopo_GeneratorHelper::TransientTraits::BinderFactoryMapType>&
ACISWGTopo_GeneratorHelper::TransientBinderFactoryTable()
{
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::BinderFactoryMapType> aTable (new TransientTraits::BinderFactoryMapType());
        TransientTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

// theContext and its mySharedContext must both be set, as they are dereferenced without a check.
boost::shared_ptr<Base_GeneratorV2> ACISWGTopo_GeneratorHelper::CreateGenerator (const TCollection_ExtendedString&                   theName,
                                                                               const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                                                                               const std::shared_ptr<ACISWGTopo_GeneratorContext>& theContext)
{
    // Concurrency, unit and angle factors come from the shared options, so bodies whose contexts
    // point to the same options are written in the same units.
    const ACIS_WriterParametersImpl&    aParameters = theContext->mySharedContext->Impl();
    boost::shared_ptr<Base_GeneratorV2> aGenerator  = Base_GeneratorV2::Create (
        aParameters.myConcurrency, aParameters.UnitCoef(), aParameters.myAngleCoefficient, theRWInfo, theContext);

    // Both mappers are set before the generator is returned, so a caller never gets one that lacks
    // its drivers.
    aGenerator->Impl().SetTransientMapper (theName, TransientDriverTable(), TransientBinderFactoryTable());
    aGenerator->Impl().SetShapeMapper (theName, ShapeDriverTable(), ShapeBinderFactoryTable());
    return aGenerator;
}

} // namespace internal
} // namespace velto
